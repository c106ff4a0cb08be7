#pragma once

#include <QByteArrayView>

class QIODevice;

#include <optional>

// Where the bytes of a list saved as UTF-8 are not UTF-8: every reader shows such a place
// as U+FFFD, the replacement character, and a save would keep that character there.
namespace WordListFormat {

// The bytes of the well-formed UTF-8 sequence at bytes[i] (1 for ASCII), or 0 when there
// is none: a byte no UTF-8 holds, a sequence cut short, one written longer than it needs
// (overlong), or one standing for half of a surrogate pair or past U+10FFFF.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype i);

// A place that is not UTF-8: its line (counted from 1) and first byte.
struct NotUtf8
{
    qsizetype line = 0;
    unsigned char byte = 0;
};

// The first place in bytes that is not UTF-8; empty when they all are.
std::optional<NotUtf8> firstNotUtf8(QByteArrayView bytes);
// The same for a list read from device, from where it stands to its end, after the
// UTF-8 byte order mark it begins with; read a block at a time, so that it is never
// held whole. Lines are counted from where the device stood.
std::optional<NotUtf8> firstNotUtf8(QIODevice &device);

} // namespace WordListFormat
