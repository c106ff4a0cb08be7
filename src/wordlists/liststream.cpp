#include "liststream.h"

#include "diagnostics/failure.h"
#include "listfile.h"
#include "numbertext.h"
#include "wordlistwriter.h"

#include <QCoreApplication>
#include <QIODevice>

namespace WordListFormat {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WordListFormat", text);
}

// Bytes asked of the device at once.
constexpr qint64 blockBytes = 1 << 20;

// Where the whole lines of bytes end: past the last line feed, or past the last carriage
// return that is not the last byte (which may be the first half of CR LF). 0 when no
// line ends there yet.
qsizetype endOfWholeLines(const QByteArray &bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && i + 1 < bytes.size()))
            return i + 1;
    }
    return 0;
}

} // namespace

ListStream::ListStream(QIODevice &device, QString name, QByteArray start)
    : m_device(device)
    , m_name(std::move(name))
    , m_pending(std::move(start))
    , m_total(m_pending.size())
{
    if (!fitsInList(m_total))
        throw Failure::invalidFileFormat(tooLargeMessage(m_name, m_total));
    if (!m_runs.take(m_pending))
        throw Failure::invalidFileFormat(fieldTooLongMessage(m_name));
}

bool ListStream::readMore()
{
    if (m_deviceEnded)
        return false;
    const QByteArray read = m_device.read(blockBytes);
    if (read.isEmpty()) {
        m_deviceEnded = true;
        return false;
    }
    m_total += read.size();
    if (!fitsInList(m_total))
        throw Failure::invalidFileFormat(tooLargeMessage(m_name, m_total));
    if (!m_runs.take(read))
        throw Failure::invalidFileFormat(fieldTooLongMessage(m_name));
    m_pending += read;
    return true;
}

bool ListStream::nextBlock()
{
    // A block is taken up to the last line end read once a block's worth has come (or
    // the stream has ended); a line longer than a block is cut where the block ends, and
    // its last field is read again once the rest has come.
    qsizetype end = 0;
    for (;;) {
        end = endOfWholeLines(m_pending);
        if (m_pending.size() >= blockBytes) {
            if (end == 0)
                end = m_pending.size();
            break;
        }
        if (!readMore()) {
            end = m_pending.size();
            break;
        }
    }
    m_cutInLine = end > 0 && !m_deviceEnded && m_pending.at(end - 1) != '\n' && m_pending.at(end - 1) != '\r';
    if (end == 0)
        return false;
    const QByteArray block = m_pending.first(end);
    m_pending.remove(0, end);
    if (m_observer)
        m_observer(block);
    if (!m_reader) {
        m_reader.emplace(block);
        return true;
    }
    // What the last reader left unread holds no field (blanks and line ends at most), but
    // a line end there may end an empty field after a comma: it goes before the new lines.
    m_reader.emplace(m_reader->rest() + block, m_reader->isUtf8(), m_reader->isMidLine());
    return true;
}

std::optional<QString> ListStream::readField()
{
    for (;;) {
        if (m_reader) {
            const qsizetype position = m_reader->position();
            const bool midLine = m_reader->isMidLine();
            std::optional<QString> field = m_reader->readField();
            if (field && m_cutInLine && m_reader->atTextEnd()) {
                // The field may go on past the block: read again with what follows.
                m_reader->rewind(position, midLine);
                if (nextBlock())
                    continue;
                field = m_reader->readField();
            }
            if (field) {
                if (!fitsInField(m_reader->lastFieldSize()))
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
    if (++m_pairs > largestEntryCount) {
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
