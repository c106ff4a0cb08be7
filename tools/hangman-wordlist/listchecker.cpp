#include "listchecker.h"

#include "wordlisttool.h"

#include "game/tileset.h"
#include "wordlists/gametext.h"
#include "wordlists/utf8check.h"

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

ListChecker::ListChecker(const WordListFormat::Header &header)
    : m_header(header)
{
}

void ListChecker::addPair(const QString &word, const QString &definition)
{
    const qsizetype i = m_pairs++;
    // The header's lengths cannot describe longer texts, and the game's loader and
    // editor take none longer.
    for (const auto &[text, name] : {std::pair{&word, tr("word")}, std::pair{&definition, tr("definition")}}) {
        if (text->size() > longestText) {
            if (const qsizetype length = GameText::length(*text); length > longestText)
                m_longTexts[i] << tr("entry %1: the %2 has %3 characters; a word list holds texts of at most %4")
                                      .arg(number(i + 1), name, number(length), number(longestText));
        }
    }
    const QString trimmed = WordListFormat::trimSpaces(word);
    m_words << trimmed;
    if (trimmed.isEmpty())
        return;
    // The game upper-cases what it lays out, so words that differ only in case play the same.
    const QString key = duplicateKey(trimmed, definition);
    auto &entries = m_entriesByKey[key];
    if (entries.isEmpty())
        m_keyOrder << key;
    entries << i + 1;
}

QStringList ListChecker::problems() const
{
    QStringList found;
    checkHeader(found);
    checkWords(found);
    checkDuplicates(found);
    found << m_byteProblems;
    if (!m_utf8 && m_highBytes && !m_asUtf8.hasError()) {
        // Text saved as UTF-8 reads as Windows-1252 without an error, but every accented
        // letter turns into two or three wrong characters.
        found << tr("the file's text looks like UTF-8, not Windows-1252: accented letters will show as two or "
                    "three wrong characters (import a UTF-8 text with 'hangman-wordlist import')");
    }
    return found;
}

// Texts from the file are put in with QString::arg's several-argument form, which
// replaces every marker in one pass: a "%1" typed in a word stays as typed.
void ListChecker::checkHeader(QStringList &problems) const
{
    const WordListFormat::Header &header = m_header;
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
    const qsizetype pairs = m_pairs;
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
    for (const QString &word : m_words)
        chooser.add(word);
    const TileSet tiles = chooser.tileSet(ListLanguage::resolve(m_language, chooser.census()));
    if (chooser.census().mixesLookAlikeScripts())
        problems << tr("the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board "
                       "shows each script's letters on rows of their own");

    for (qsizetype i = 0; i < m_words.size(); ++i) {
        const QString entry = number(i + 1);
        problems << m_longTexts.value(i);
        const QString &trimmed = m_words.at(i);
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
    for (const QString &key : m_keyOrder) {
        const QList<qsizetype> &entries = m_entriesByKey.value(key);
        if (entries.size() < 2)
            continue;
        QStringList numbers;
        for (qsizetype entry : entries)
            numbers << number(entry);
        problems << tr("duplicate word %1 at entries %2")
                        .arg(WordListTool::quoted(m_words.at(entries.first() - 1)), numbers.join(QStringLiteral(", ")));
    }
}

void ListChecker::addBytes(QByteArrayView bytes)
{
    if (!m_startSeen) {
        m_startSeen = true;
        m_utf8 = WordListFormat::startsWithUtf8ByteOrderMark(bytes);
        if (m_utf8)
            bytes = bytes.sliced(WordListFormat::utf8ByteOrderMark.size());
    }
    if (m_utf8)
        checkUtf8Bytes(bytes);
    else
        checkWindows1252Bytes(bytes);
}

void ListChecker::checkWindows1252Bytes(QByteArrayView bytes)
{
    // The five byte values that Windows-1252 leaves undefined.
    static constexpr char undefined[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
    bool high = false;
    for (const char byte : bytes) {
        if (byte == '\n')
            ++m_line;
        const auto value = static_cast<unsigned char>(byte);
        high = high || value >= 0x80;
        if (std::find(std::begin(undefined), std::end(undefined), byte) != std::end(undefined))
            m_byteProblems << tr("line %1: byte 0x%2 is not a Windows-1252 character")
                                  .arg(number(m_line), QString::number(value, 16).toUpper());
    }
    if (high) {
        m_highBytes = true;
        // Decoded only to learn whether it is UTF-8; the blocks end at line ends, so no
        // character is cut, and the decoder keeps its state across them all the same.
        (void)QString(m_asUtf8.decode(bytes));
    }
}

void ListChecker::checkUtf8Bytes(QByteArrayView bytes)
{
    // Each place that is not UTF-8 shows as U+FFFD, and a save would keep that character
    // in its place: each is named by its line and first byte, as a byte Windows-1252
    // leaves undefined is.
    for (qsizetype i = 0; i < bytes.size();) {
        const auto value = static_cast<unsigned char>(bytes[i]);
        if (value == '\n')
            ++m_line;
        if (value < 0x80) {
            ++i;
            continue;
        }
        if (const qsizetype size = WordListFormat::utf8SequenceAt(bytes, i)) {
            i += size;
            continue;
        }
        m_byteProblems << tr("line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD")
                              .arg(number(m_line), QString::number(value, 16).toUpper());
        // The continuing bytes of the broken sequence are the same place.
        for (++i; i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;)
            ++i;
    }
}
