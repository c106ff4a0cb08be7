/*
 * Loads the runtime word list once in initTestCase and splits its bytes into lines at CR LF.
 * Everything after three header lines is parsed as alternating quoted word and definition lines.
 * Each later slot reads only the shared members that this step fills. QtTest runs initTestCase
 * before the other slots, and a failure there skips them. The checks cover line endings, the
 * header's counts, the shape, uniqueness and order of the words, and definitions that must not
 * hold their own word.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The sample list WORDS.DAT as it lies beside the program, read byte by byte so that
// the file's format is checked here independently of the program's loader.
class TestSampleWordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyLineEndsWithCarriageReturnAndLineFeed();
    void headerDescribesTheEntries();
    void wordsArePlayableAndSortedIgnoringCase();
    void definitionsHintWithoutGivingTheWordAway();

private:
    // Raw file content, so the line-ending check sees bytes that no string conversion has touched.
    QByteArray m_bytes;
    // Every line of the file without its CR LF; indexes 0 to 2 are the header.
    QStringList m_lines;
    // Parallel to m_definitions: m_definitions.at(i) belongs to m_words.at(i).
    QStringList m_words;
    QStringList m_definitions;
};

namespace {

// Strips one pair of surrounding double quotes, so a field of quote, cat, quote gives cat. A field
// shorter than two characters, or one not quoted at both ends, gives an empty string, which the
// caller rejects as a malformed line.
QString unquoted(const QString &field)
{
    if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"'))
        return {};
    return field.mid(1, field.size() - 2);
}

} // namespace

void TestSampleWordList::initTestCase()
{
    QFile file(QStringLiteral(HANGMAN_RUNTIME_DIR "/WORDS.DAT"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    m_bytes = file.readAll();
    // A final CR LF makes split yield a trailing empty element, which is dropped just below.
    QVERIFY(m_bytes.endsWith("\r\n"));
    // Windows-1252 agrees with Latin-1 on every character a word list may hold.
    m_lines = QString::fromLatin1(m_bytes).split(QStringLiteral("\r\n"));
    // For example, "3\r\nA\r\n" splits into "3", "A" and "", and the "" goes.
    m_lines.removeLast(); // after the last line end
    QVERIFY(m_lines.size() > 3);
    // Three header lines plus two lines per entry is 3 + 2n, always odd; together with the size
    // check above, this means at least one entry.
    QVERIFY2(m_lines.size() % 2 == 1, "three header lines, then a word and a definition per entry");

    // Entry k has its word at index 3 + 2k and its definition at 4 + 2k; the i + 1 bound keeps the
    // definition in range.
    for (int i = 3; i + 1 < m_lines.size(); i += 2) {
        const QString word = unquoted(m_lines.at(i));
        const QString definition = unquoted(m_lines.at(i + 1));
        // An empty result also catches a line without quotes, since unquoted returns empty for it.
        QVERIFY2(!word.isEmpty() && !word.contains(u'"'), qPrintable(m_lines.at(i)));
        QVERIFY2(!definition.isEmpty() && !definition.contains(u'"'), qPrintable(m_lines.at(i + 1)));
        m_words.append(word);
        m_definitions.append(definition);
    }
}

void TestSampleWordList::everyLineEndsWithCarriageReturnAndLineFeed()
{
    // Equal counts mean each LF and each CR belongs to a CR LF pair, so no bare CR or LF occurs
    // anywhere.
    QCOMPARE(m_bytes.count('\n'), m_bytes.count("\r\n"));
    QCOMPARE(m_bytes.count('\r'), m_bytes.count("\r\n"));
}

void TestSampleWordList::headerDescribesTheEntries()
{
    qsizetype longestWord = 0;
    qsizetype longestDefinition = 0;
    for (const QString &word : std::as_const(m_words))
        longestWord = std::max(longestWord, word.size());
    for (const QString &definition : std::as_const(m_definitions))
        longestDefinition = std::max(longestDefinition, definition.size());

    QCOMPARE(m_lines.at(0), QString::number(longestWord));
    QCOMPARE(m_lines.at(1), QString::number(longestDefinition));
    QCOMPARE(m_lines.at(2), QString::number(m_words.size()));
    QVERIFY(m_words.size() >= 200);
}

void TestSampleWordList::wordsArePlayableAndSortedIgnoringCase()
{
    // Letter runs joined by single spaces or hyphens: "ice cream" and "x-ray" match, but "ice
    // cream", "-cat" and "cat " do not.
    static const QRegularExpression playable(QStringLiteral("^[A-Za-z]+([ -][A-Za-z]+)*$"));
    QSet<QString> seen;
    bool someWithSpace = false;
    bool someWithHyphen = false;
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        const QString &word = m_words.at(i);
        QVERIFY2(word.size() >= 3 && word.size() <= 20, qPrintable(word));
        QVERIFY2(playable.match(word).hasMatch(), qPrintable(word));
        // Duplicates are judged on lower case, so "Cat" after "cat" fails.
        QVERIFY2(!seen.contains(word.toLower()), qPrintable(word));
        seen.insert(word.toLower());
        // Each word must sort strictly after the one before it, ignoring case, which also rejects
        // equal neighbours.
        if (i > 0)
            QVERIFY2(QString::compare(m_words.at(i - 1), word, Qt::CaseInsensitive) < 0, qPrintable(word));
        // At least one word with a space and one with a hyphen must exist, so the rules on
        // multi-part words are exercised.
        someWithSpace |= word.contains(u' ');
        someWithHyphen |= word.contains(u'-');
    }
    QVERIFY(someWithSpace);
    QVERIFY(someWithHyphen);
}

// The hint shows the definition, so it must not hold the word, nor any part of a
// word of several parts (ice cream: neither "ice" nor "cream").
void TestSampleWordList::definitionsHintWithoutGivingTheWordAway()
{
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        const QString definition = m_definitions.at(i);
        QVERIFY2(definition.size() <= 110, qPrintable(definition));
        // The word is split at spaces and hyphens, and the whole word is appended so that it is
        // also checked.
        QStringList parts = m_words.at(i).split(QRegularExpression(QStringLiteral("[ -]")));
        parts.append(m_words.at(i));
        for (const QString &part : std::as_const(parts)) {
            // Parts shorter than three characters and "the" are not searched for.
            if (part.size() < 3 || part.compare(QStringLiteral("the"), Qt::CaseInsensitive) == 0)
                continue;
            // The \b anchors restrict a hit to whole words, so "cat" is not found in "category";
            // escape makes the part match literally.
            const QRegularExpression whole(QStringLiteral("\\b") + QRegularExpression::escape(part) + QStringLiteral("\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!whole.match(definition).hasMatch(),
                     qPrintable(m_words.at(i) + QStringLiteral(": ") + definition));
        }
    }
}

QTEST_GUILESS_MAIN(TestSampleWordList)
#include "tst_samplewordlist.moc"
