#include "listchecker.h"

#include "wordlisttool.h"

#include "game/tileset.h"
#include "wordlists/gametext.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

constexpr int longestPlayableWord = 20;
// The longest text the header's 16-bit lengths describe.
constexpr qsizetype longestText = 32767;

QString number(qsizetype value)
{
    return QString::number(value);
}

} // namespace

namespace {

// Calls take(code) for each code point of text; a lone half of a surrogate pair is taken
// as it is.
template<typename Take>
void forEachCodePoint(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        take(code);
    }
}

} // namespace

bool ListChecker::hasGuessableLetter(const QString &word)
{
    // A letter of any alphabet is guessed; digits, punctuation and spaces are shown.
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t code = word.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < word.size() && word.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(word.at(i), word.at(i + 1));
        if (QChar::isLetter(code))
            return true;
    }
    return false;
}

QString ListChecker::gameKey(const QString &word)
{
    // Folded a character at a time: "ß" stays one letter, and "Straße" and "STRASSE"
    // are two words, as they are two games. ASCII folds to lower case and nothing else.
    QString key(2 * word.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    forEachCodePoint(word, [&](char32_t code) {
        if (code < 0x80) {
            *out++ = char16_t(code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code);
            return;
        }
        // A character beyond 16 bits folds to one beyond 16 bits: two units for two.
        const char32_t folded = QChar::toCaseFolded(code);
        if (QChar::requiresSurrogates(folded)) {
            *out++ = QChar::highSurrogate(folded);
            *out++ = QChar::lowSurrogate(folded);
        } else {
            *out++ = char16_t(folded);
        }
    });
    key.truncate(out - reinterpret_cast<const char16_t *>(key.constData()));
    return key;
}

QString ListChecker::duplicateKey(const QString &word, const QString &definition)
{
    QString key = gameKey(word);
    if (!hasGuessableLetter(word))
        key += QChar(u'\0') + WordListFormat::trimSpaces(definition);
    return key;
}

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
    if (!WordListFormat::startsWithUtf8ByteOrderMark(m_bytes))
        checkBytes(found);
    return found;
}

// Texts from the file are put in with QString::arg's several-argument form, which
// replaces every marker in one pass: a "%1" typed in a word stays as typed.
void ListChecker::checkHeader(QStringList &problems) const
{
    const WordListFormat::Header &header = m_contents.header;
    if (!header.longestWord)
        problems << tr("header: the longest word length (line 1) is not a number");
    else if (*header.longestWord > longestPlayableWord)
        problems << tr("header: the longest word length is %1, above %2, so the game warns that the list holds words "
                       "longer than %2 characters each time it loads it")
                        .arg(number(*header.longestWord), number(longestPlayableWord));
    if (!header.longestDefinition)
        problems << tr("header: the longest definition length (line 2) is not a number");
    if (!header.count) {
        problems << tr("header: the entry count (line 3) is not a number, so the game takes the list for empty and "
                       "refuses to play it");
        return;
    }
    const qint16 count = *header.count;
    const qsizetype pairs = m_contents.pairs.size();
    if (count < 0) {
        problems << tr("header: the entry count is %1, below zero, so the game takes the list for empty and refuses "
                       "to play it")
                        .arg(number(count));
        return;
    }
    if (count < 2)
        problems << tr("header: the entry count is %1, and the game refuses a list of fewer than 2 words").arg(number(count));
    if (count > pairs)
        problems << tr("header: entry count %1 but the file holds %2; the game can draw the %3")
                        .arg(number(count), WordListTool::counted(pairs, tr("1 pair"), tr("%1 pairs")),
                             WordListTool::counted(count - pairs, tr("empty entry"), tr("%1 empty entries")));
    else if (count < pairs)
        problems << tr("header: entry count %1 but the file holds %2; the game never plays the last %3")
                        .arg(number(count), WordListTool::counted(pairs, tr("1 pair"), tr("%1 pairs")),
                             WordListTool::counted(pairs - count, tr("one"), tr("%1")));
}

void ListChecker::checkWords(QStringList &problems) const
{
    // The tiles the game plays the list with: a word is guessed on those, so "1984" is
    // played with digit tiles and "λόγος" with Greek letters.
    TileSet::Chooser chooser;
    for (const auto &pair : m_contents.pairs)
        chooser.add(WordListFormat::trimSpaces(pair.first));
    const TileSet tiles = chooser.tileSet(ListLanguage::resolve(m_contents.language, chooser.census()));
    if (chooser.census().mixesLookAlikeScripts())
        problems << tr("the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board "
                       "shows each script's letters on rows of their own");

    for (qsizetype i = 0; i < m_contents.pairs.size(); ++i) {
        const auto &[word, definition] = m_contents.pairs.at(i);
        const QString entry = number(i + 1);
        // The header's lengths cannot describe longer texts, and the game's loader and
        // editor take none longer.
        for (const auto &[text, name] : {std::pair{&word, tr("word")}, std::pair{&definition, tr("definition")}}) {
            if (text->size() > longestText) {
                if (const qsizetype length = GameText::length(*text); length > longestText)
                    problems << tr("entry %1: the %2 has %3 characters; a word list holds texts of at most %4")
                                    .arg(entry, name, number(length), number(longestText));
            }
        }
        const QString trimmed = WordListFormat::trimSpaces(word);
        if (trimmed.isEmpty()) {
            problems << tr("entry %1: the word is empty").arg(entry);
            continue;
        }
        if (const qsizetype length = GameText::length(trimmed); length > longestPlayableWord)
            problems << tr("entry %1: %2 has %3 characters; the game plays words of at most %4")
                            .arg(entry, WordListTool::quoted(trimmed), number(length), number(longestPlayableWord));
        else if (!tiles.guesses(trimmed))
            problems << tr("entry %1: %2 has no letter and no digit; no game can guess it")
                            .arg(entry, WordListTool::quoted(trimmed));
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
        const QString key = duplicateKey(word, m_contents.pairs.at(i).second);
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
            numbers << number(entry);
        problems << tr("duplicate word %1 at entries %2")
                        .arg(WordListTool::quoted(WordListFormat::trimSpaces(m_contents.pairs.at(entries.first() - 1).first)),
                             numbers.join(QStringLiteral(", ")));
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
                            .arg(number(line), QString::number(value, 16).toUpper());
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
