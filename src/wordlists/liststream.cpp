#include "liststream.h"

#include "diagnostics/failure.h"
#include "listfile.h"
#include "listkind.h"
#include "numbertext.h"
#include "wordlistwriter.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace WordListFormat {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WordListFormat", text);
}

// Where the whole lines of bytes end: past the last line feed, or past the last carriage
// return that is not the last byte (which may be the first half of CR LF). 0 when no
// line ends there yet.
qsizetype endOfWholeLines(QByteArrayView bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && i + 1 < bytes.size()))
            return i + 1;
    }
    return 0;
}

} // namespace

ListStream::ListStream(QIODevice &device, QString name, QByteArray start, Refusals refusals, qint64 blockBytes)
    : m_device(device)
    , m_name(std::move(name))
    , m_refusals(refusals)
    , m_blockBytes(std::max<qint64>(blockBytes, 1))
    , m_pending(std::move(start))
    , m_total(m_pending.size())
{
    if (!fitsInList(m_total))
        throw Failure::invalidFileFormat(tooLargeMessage(m_name, m_total));
    if (m_refusals == Refusals::NoList && !m_runs.take(m_pending))
        throw Failure::invalidFileFormat(fieldTooLongMessage(m_name));
}

bool ListStream::readMore(QByteArray &text)
{
    if (m_deviceEnded)
        return false;
    // Read straight onto the end of the text, not into a block of its own first.
    const qsizetype held = text.size();
    text.resize(held + m_blockBytes);
    const qint64 read = m_device.read(text.data() + held, m_blockBytes);
    text.resize(held + std::max<qint64>(read, 0));
    if (read < 0)
        throw Failure::fileAccess(m_name, m_device.errorString());
    if (read == 0) {
        m_deviceEnded = true;
        return false;
    }
    m_total += read;
    if (!fitsInList(m_total))
        throw Failure::invalidFileFormat(tooLargeMessage(m_name, m_total));
    if (m_refusals == Refusals::NoList && !m_runs.take(QByteArrayView(text).sliced(held)))
        throw Failure::invalidFileFormat(fieldTooLongMessage(m_name));
    return true;
}

bool ListStream::nextBlock()
{
    // What the last reader left unread goes first: blanks and line ends at most, whose
    // line end may end an empty field after a comma, or the start of a field that the
    // last block cut off, read again now that the rest of it comes. Then the bytes read
    // past the last block, then more from the device.
    QByteArray text = m_reader ? m_reader->rest() : QByteArray();
    const qsizetype carried = text.size();
    // A block is taken up to the last line end read once a block's worth has come (or
    // the stream has ended); a line longer than a block is cut where the block ends, and
    // its last field is read again once the rest has come. At least as many bytes as
    // are carried come each time, so that a field of many blocks is read again only a
    // few times.
    // The first block holds the whole of a byte order mark, which tells how the list is
    // read.
    const qsizetype wanted = std::max(carried + std::max<qsizetype>(m_blockBytes, carried),
                                      m_reader ? qsizetype(0) : utf8ByteOrderMark.size());
    text.reserve(wanted + m_blockBytes);
    text += m_pending;
    m_pending.clear();
    qsizetype end = 0;
    for (;;) {
        end = endOfWholeLines(QByteArrayView(text).sliced(carried));
        if (text.size() >= wanted) {
            if (end == 0)
                end = text.size() - carried;
            break;
        }
        if (!readMore(text)) {
            end = text.size() - carried;
            break;
        }
    }
    end += carried;
    m_cutInLine = end > carried && !m_deviceEnded && text.at(end - 1) != '\n' && text.at(end - 1) != '\r';
    if (end == carried)
        return false;
    m_pending = text.sliced(end);
    text.truncate(end);
    if (m_observer)
        m_observer(QByteArrayView(text).sliced(carried));
    if (!m_reader) {
        m_reader.emplace(std::move(text));
        return true;
    }
    m_notUtf8 = m_notUtf8 || m_reader->sawBytesNotUtf8();
    const bool utf8 = m_reader->isUtf8();
    const bool midLine = m_reader->isMidLine();
    m_reader.emplace(std::move(text), utf8, midLine);
    return true;
}

std::optional<QString> ListStream::readField()
{
    for (;;) {
        if (m_reader) {
            const qsizetype position = m_reader->position();
            const bool midLine = m_reader->isMidLine();
            const bool notUtf8 = m_reader->sawBytesNotUtf8();
            std::optional<QString> field = m_reader->readField();
            if (field && m_cutInLine && m_reader->atTextEnd()) {
                // The field may go on past the block: read again with what follows. A
                // character the cut split in two was no fault of the list's.
                m_reader->rewind(position, midLine, notUtf8);
                if (nextBlock())
                    continue;
                field = m_reader->readField();
            }
            if (field) {
                if (m_refusals == Refusals::NoList && !fitsInField(m_reader->lastFieldSize()))
                    throw Failure::invalidFileFormat(fieldTooLongMessage(m_name));
                return field;
            }
        }
        if (!nextBlock())
            return std::nullopt;
    }
}

bool ListStream::atEnd()
{
    for (;;) {
        if (m_reader && !m_reader->atEnd())
            return false;
        if (!nextBlock())
            return true;
    }
}

Header ListStream::readHeader()
{
    Header header;
    const auto number = [this]() -> std::optional<qint16> {
        const std::optional<QString> field = readField();
        return field ? NumberText::toInt16(*field) : std::nullopt;
    };
    header.longestWord = number();
    header.longestDefinition = number();
    header.count = number();
    return header;
}

std::optional<std::pair<QString, QString>> ListStream::readPair()
{
    if (atEnd())
        return std::nullopt;
    if (++m_pairs > largestEntryCount && m_refusals == Refusals::NoList) {
        throw Failure::invalidFileFormat(
            tr("%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further")
                .arg(m_name)
                .arg(largestEntryCount));
    }
    QString word = readField().value_or(QString());
    QString definition = readField().value_or(QString());
    if (m_pairs == 1 && m_reader)
        m_language = languageInSkippedText(m_reader->skippedAfterQuote());
    return std::pair{std::move(word), std::move(definition)};
}

} // namespace WordListFormat
