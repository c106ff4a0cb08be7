#include "listchecker.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Only A to Z, after upper-casing, are guessed; every other character is shown from the start.
bool hasGuessableLetter(const QString &word)
{
    const QString upper = word.toUpper();
    return std::any_of(upper.cbegin(), upper.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

constexpr int longestPlayableWord = 20;

} // namespace

ListChecker::ListChecker(const WordListFormat::Contents &contents, const QByteArray &bytes)
    : m_contents(contents)
    , m_bytes(bytes)
{
}

QStringList ListChecker::problems() const
{
    QStringList found;
    checkHeader(found);
    checkWords(found);
    checkDuplicates(found);
    checkBytes(found);
    return found;
}

void ListChecker::checkHeader(QStringList &problems) const
{
    const WordListFormat::Header &header = m_contents.header;
    if (!header.longestWord)
        problems << tr("header: the longest word length (line 1) is not a number");
    if (!header.longestDefinition)
        problems << tr("header: the longest definition length (line 2) is not a number");
    if (!header.count) {
        problems << tr("header: the entry count (line 3) is not a number");
        return;
    }
    const qsizetype pairs = m_contents.pairs.size();
    if (*header.count > pairs)
        problems << tr("header: entry count %1 but the file holds %2 pairs; the game can draw the %3 empty entries")
                        .arg(*header.count).arg(pairs).arg(*header.count - pairs);
    else if (*header.count < pairs)
        problems << tr("header: entry count %1 but the file holds %2 pairs; the game never plays the last %3")
                        .arg(*header.count).arg(pairs).arg(pairs - *header.count);
}

void ListChecker::checkWords(QStringList &problems) const
{
    for (qsizetype i = 0; i < m_contents.pairs.size(); ++i) {
        const QString word = WordListFormat::trimSpaces(m_contents.pairs.at(i).first);
        const qsizetype entry = i + 1;
        if (word.isEmpty()) {
            problems << tr("entry %1: the word is empty").arg(entry);
            continue;
        }
        if (word.size() > longestPlayableWord)
            problems << tr("entry %1: \"%2\" has %3 characters; the game plays words of at most %4")
                            .arg(entry).arg(word).arg(word.size()).arg(longestPlayableWord);
        if (!hasGuessableLetter(word))
            problems << tr("entry %1: \"%2\" has no letter A to Z; no game can guess it").arg(entry).arg(word);
    }
}

void ListChecker::checkDuplicates(QStringList &problems) const
{
    // The game upper-cases what it lays out, so words that differ only in case play the same.
    QHash<QString, QList<qsizetype>> entriesByWord;
    QStringList order;
    for (qsizetype i = 0; i < m_contents.pairs.size(); ++i) {
        const QString word = WordListFormat::trimSpaces(m_contents.pairs.at(i).first);
        if (word.isEmpty())
            continue;
        const QString key = word.toUpper();
        auto &entries = entriesByWord[key];
        if (entries.isEmpty())
            order << key;
        entries << i + 1;
    }
    for (const QString &key : std::as_const(order)) {
        const QList<qsizetype> &entries = entriesByWord.value(key);
        if (entries.size() < 2)
            continue;
        QStringList numbers;
        for (qsizetype entry : entries)
            numbers << QString::number(entry);
        problems << tr("duplicate word \"%1\" at entries %2")
                        .arg(WordListFormat::trimSpaces(m_contents.pairs.at(entries.first() - 1).first), numbers.join(QStringLiteral(", ")));
    }
}

void ListChecker::checkBytes(QStringList &problems) const
{
    // The five byte values that Windows-1252 leaves undefined.
    static constexpr char undefined[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
    int line = 1;
    bool highBytes = false;
    for (const char byte : m_bytes) {
        if (byte == '\n')
            ++line;
        const auto value = static_cast<unsigned char>(byte);
        highBytes = highBytes || value >= 0x80;
        if (std::find(std::begin(undefined), std::end(undefined), byte) != std::end(undefined))
            problems << tr("line %1: byte 0x%2 is not a Windows-1252 character")
                            .arg(line).arg(QString::number(value, 16).toUpper());
    }

    if (highBytes) {
        // Text saved as UTF-8 reads as Windows-1252 without an error, but every accented
        // letter turns into two or three wrong characters.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString decoded = utf8.decode(m_bytes); // the decoding runs on conversion to QString
        if (!utf8.hasError())
            problems << tr("the file's text looks like UTF-8, not Windows-1252: accented letters will show as two or "
                           "three wrong characters (import a UTF-8 text with 'hangman-wordlist import')");
    }
}
