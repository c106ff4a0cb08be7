#pragma once

#include <QStringView>

// Shared by the word list format's own files; not for use outside this folder.
namespace WordListFormat {

// Encodes text into out, one byte per character (at most one per UTF-16 unit), each
// character first passed through rule; returns the end of what was written.
char *encodeInto(char *out, QStringView text, char16_t (*rule)(char16_t));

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
