/*
 * Builds word-list bytes for tests: of and ofWords lay out the header and quoted pairs by hand
 * with CRLF line ends, while inLanguage goes through the program's own writer so the language code
 * lands where the program puts it.
 */
#include "testlists.h"

#include "wordlists/wordlistformat.h"
#include "wordlists/wordrecord.h"

#include <QStringBuilder>

namespace TestLists {

QByteArray of(std::initializer_list<Entry> entries, int longestWord)
{
    QByteArray bytes = QByteArray::number(longestWord) + "\r\n40\r\n" + QByteArray::number(qsizetype(entries.size()))
                       + "\r\n";
    for (const Entry &entry : entries)
        bytes += QByteArray("\"") + entry.word + "\"\r\n\"" + entry.definition + "\"\r\n";
    return bytes;
}

QByteArray ofWords(std::initializer_list<const char *> words)
{
    QByteArray bytes = "10\r\n40\r\n" + QByteArray::number(qsizetype(words.size())) + "\r\n";
    for (const char *word : words)
        bytes += QByteArray("\"") + word + "\"\r\n\"A hint.\"\r\n";
    return bytes;
}

QByteArray inLanguage(const QString &code, const QStringList &words)
{
    QList<WordRecord> records;
    for (const QString &word : words)
        records << WordRecord{word, QStringLiteral("A hint.")};
    WordListFormat::WriteHeader header = WordListFormat::headerFor(records);
    header.language = code;
    return WordListFormat::serialize(header, records);
}

} // namespace TestLists
