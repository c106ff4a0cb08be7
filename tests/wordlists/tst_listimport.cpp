#include "wordlists/listimport.h"
#include "wordlists/tableencoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Records = QList<WordRecord>;

ListImport::Entry entry(const QString &word, const QString &definition)
{
    return {QString(), 1, WordRecord{word, definition, false}};
}

QStringList wordsOf(const Records &records)
{
    QStringList words;
    for (const WordRecord &record : records)
        words << record.Word;
    return words;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)

// The encodings of tables and what an import adds to an open list.
class TestListImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names users give encodings on a command line, and names no page offered has.
    void encodingsAreKnownByTheirUsualNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("encoding");
        QTest::addRow("windows_name") << u"windows-1250"_s << std::optional(u"windows-1250"_s);
        QTest::addRow("any_case") << u"Windows-1251"_s << std::optional(u"windows-1251"_s);
        QTest::addRow("code_page_number") << u"1253"_s << std::optional(u"windows-1253"_s);
        QTest::addRow("cp_prefix") << u"CP1254"_s << std::optional(u"windows-1254"_s);
        QTest::addRow("iso_without_dash") << u"iso8859-2"_s << std::optional(u"ISO-8859-2"_s);
        QTest::addRow("latin_number") << u"latin2"_s << std::optional(u"ISO-8859-2"_s);
        QTest::addRow("latin9_is_8859_15") << u"Latin9"_s << std::optional(u"ISO-8859-15"_s);
        QTest::addRow("utf8") << u"utf8"_s << std::optional(u"UTF-8"_s);
        QTest::addRow("unknown_windows_page") << u"windows-1260"_s << std::optional<QString>();
        QTest::addRow("never_made") << u"ISO-8859-12"_s << std::optional<QString>();
        QTest::addRow("latin_past_the_last") << u"latin10"_s << std::optional<QString>();
        QTest::addRow("utf16_has_its_mark") << u"UTF-16"_s << std::optional<QString>();
    }
    void encodingsAreKnownByTheirUsualNames()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, encoding);
        QCOMPARE(TableEncoding::named(name), encoding);
    }

    // Every encoding offered can be read.
    void everyEncodingOfferedDecodes()
    {
        for (const QString &name : TableEncoding::names()) {
            const TableEncoding::Decoded decoded = TableEncoding::decode("fig;A fruit.\n", name);
            QVERIFY2(decoded.invalidLines.isEmpty(), qPrintable(name));
            QCOMPARE(decoded.text, u"fig;A fruit.\n"_s);
        }
    }

    // A legacy page is read in pieces: text across a piece's end comes out whole, and an
    // undefined byte past the first piece is still found, on its line.
    void aLargeTableInALegacyPageIsReadWhole()
    {
        const qsizetype size = (qsizetype(1) << 24) + 5;
        QByteArray bytes(size, '\xB9');
        bytes[size / 2] = '\n';
        const TableEncoding::Decoded decoded = TableEncoding::decode(bytes, u"windows-1250"_s);
        QVERIFY(decoded.invalidLines.isEmpty());
        QCOMPARE(decoded.text.size(), size);
        QCOMPARE(decoded.text.count(u'\u0105'), size - 1);
        bytes[size - 2] = '\x81';
        QCOMPARE(TableEncoding::decode(bytes, u"windows-1250"_s).invalidLines, QList<int>{2});
    }

    // Unicode is proposed for Unicode text; else the page of the language given.
    void theProposedEncodingFollowsTheBytesThenTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("encoding");
        QTest::addRow("ascii") << QByteArray("fig;A fruit.\n") << QLocale::Polish << u"UTF-8"_s;
        QTest::addRow("utf8") << QByteArray("\xC5\xBC\xC3\xB3\xC5\x82w;x\n") << QLocale::Russian << u"UTF-8"_s;
        QTest::addRow("utf16") << QByteArray("\xFF\xFE" "f\0") << QLocale::Greek << u"UTF-8"_s;
        QTest::addRow("polish") << QByteArray("\xBF\xF3\xB3w;x\n") << QLocale::Polish << u"windows-1250"_s;
        QTest::addRow("russian") << QByteArray("\xEA\xEE\xF2;x\n") << QLocale::Russian << u"windows-1251"_s;
        QTest::addRow("greek") << QByteArray("\xE3\xDC\xF4\xE1;x\n") << QLocale::Greek << u"windows-1253"_s;
        QTest::addRow("turkish") << QByteArray("a\xF0" "a\xE7;x\n") << QLocale::Turkish << u"windows-1254"_s;
        QTest::addRow("french") << QByteArray("caf\xE9;x\n") << QLocale::French << u"windows-1252"_s;
    }
    void theProposedEncodingFollowsTheBytesThenTheLanguage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QLocale::Language, language);
        QFETCH(QString, encoding);
        QCOMPARE(TableEncoding::proposedEncoding(bytes, QLocale(language)), encoding);
    }

    // An entry the list has (its word in any case, the same definition), or the file has
    // before, is left out; the others are made as a save writes them.
    void anAdditionLeavesOutWhatTheListHasAndMakesTextsAsSaved()
    {
        const Records existing{{u"Bee"_s, u"Buzzes."_s, false}, {u"cat"_s, u"Purrs."_s, false}};
        const ListImport::Addition addition = ListImport::additionTo(
            existing, {entry(u"bee"_s, u"Buzzes."_s), entry(u"cat"_s, u"Meows."_s), entry(u"say"_s, u"\"cheese\"\r\nplease"_s),
                       entry(u"SAY"_s, u"'cheese'  please"_s), entry(QString(40000, u'w'), u"Long."_s),
                       entry(u"x"_s, QString(32766, u'd') + u"\U0001F600"_s)});
        QCOMPARE(wordsOf(addition.records), (QStringList{u"cat"_s, u"say"_s, QString(32767, u'w'), u"x"_s}));
        QCOMPARE(addition.records.at(1).Definition, u"'cheese'  please"_s);
        QCOMPARE(addition.duplicates, 2);
        QCOMPARE(addition.cut, 1);
        // A text just within the limit in characters keeps its pair of surrogates whole.
        QCOMPARE(addition.records.at(3).Definition.size(), 32768);
    }
};

QTEST_GUILESS_MAIN(TestListImport)
#include "tst_listimport.moc"
