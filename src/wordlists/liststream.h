#pragma once

#include "fieldreader.h"
#include "listfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QIODevice;

namespace WordListFormat {

// Reads a list from a stream or a file a block at a time, as parse() reads its bytes
// (the same fields, pairs and header), holding no more than a block and the line it is
// in: a command that looks at each entry once never holds the list, and a window holds
// only the table it makes of it. What has arrived is refused as soon as it cannot be
// part of a list (see fitsInList() and fitsInField()): a field longer than any text,
// more entries than a header counts, more bytes than a list; with Refusals::Size only
// the last is refused (the windows read what they always read). Refusals throw Failure
// (InvalidFileFormat) naming the stream; a device that fails throws its failure.
class ListStream
{
public:
    enum class Refusals {
        NoList, // whatever cannot be a list
        Size,   // only more bytes than a list
    };
    // Bytes asked of the device at once, and the least a block holds.
    static constexpr qint64 defaultBlockBytes = 1 << 20;

    // Reads start, the bytes of the list already read, then device from where it is;
    // name stands for it in messages. A test may make blocks small to cut lines often.
    ListStream(QIODevice &device, QString name, QByteArray start = {}, Refusals refusals = Refusals::NoList,
               qint64 blockBytes = defaultBlockBytes);

    // Called with each block of whole lines as it is read, in order and from the first
    // byte (a byte order mark included), before any of its fields are given out.
    void setBlockObserver(std::function<void(QByteArrayView)> observer) { m_observer = std::move(observer); }

    Header readHeader();
    // The next word and definition; empty at the end of the list.
    std::optional<std::pair<QString, QString>> readPair();

    // Whether the list's bytes are UTF-8 (it began with a byte order mark); known once
    // the header is read.
    bool isUtf8() const { return m_reader && m_reader->isUtf8(); }
    // The language stored with the list (see listLanguageTag()), or empty; known once the
    // first pair is read.
    const QString &language() const { return m_language; }
    // Whether a field read so far held bytes that are not UTF-8 (in a UTF-8 list), which
    // its text shows as U+FFFD.
    bool sawBytesNotUtf8() const { return m_notUtf8 || (m_reader && m_reader->sawBytesNotUtf8()); }

private:
    std::optional<QString> readField();
    bool atEnd();
    // Puts the next block of whole lines behind what is left unread; false at the end.
    bool nextBlock();
    // Reads from the device onto the end of text; false at its end.
    bool readMore(QByteArray &text);

    QIODevice &m_device;
    const QString m_name;
    const Refusals m_refusals;
    const qint64 m_blockBytes;
    std::function<void(QByteArrayView)> m_observer;
    std::optional<ByteFieldReader> m_reader;
    // Bytes read that do not end a line yet.
    QByteArray m_pending;
    FieldRunWatch m_runs;
    qint64 m_total = 0;
    qsizetype m_pairs = 0;
    QString m_language;
    bool m_deviceEnded = false;
    // A reader given up for the next block saw bytes that are not UTF-8.
    bool m_notUtf8 = false;
    // The last block ended within a line (a line longer than a block): its last field
    // may go on in the next.
    bool m_cutInLine = false;
};

} // namespace WordListFormat
