#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Shared by the word list format's own files; not for use outside this folder.
namespace WordListFormat {

// Encodes text into out in Windows-1252, one byte per character (at most one per UTF-16
// unit), each character first passed through rule; returns the end of what was
// written, or null when Windows-1252 cannot hold a character (out then holds nothing to
// use).
char *encodeInto(char *out, QStringView text, char16_t (*rule)(char16_t));

// Encodes text into out as UTF-8, each character first passed through rule (which may
// change only controls and the double quote, each into ASCII); a lone half of a surrogate
// pair, which is no character, becomes U+FFFD. Returns the end of what was written: at
// most three bytes per UTF-16 unit.
char *encodeUtf8Into(char *out, QStringView text, char16_t (*rule)(char16_t));
constexpr qsizetype mostUtf8BytesPerUnit = 3;

// The text of UTF-8 bytes, as QString::fromUtf8 gives it (U+FFFD for what is not UTF-8);
// notUtf8 is set when they were not all UTF-8. The bytes from their start up to
// readableEnd (at least their end) may be read, though only theirs are decoded.
QString decodeUtf8(QByteArrayView bytes, const char *readableEnd, bool &notUtf8);

// The part of text left once the characters isTrimmed holds are removed from both ends:
// the one trimming behind every reader's and writer's own rule of what to trim.
template<typename IsTrimmed>
QStringView trimmedBy(QStringView text, IsTrimmed isTrimmed)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// How many entries ahead of the one being worked on their texts are asked for from memory.
constexpr qsizetype prefetchDistance = 8;

} // namespace WordListFormat
