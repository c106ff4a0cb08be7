#include "utf8check.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

namespace WordListFormat {

qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
    const auto within = [](unsigned byte, unsigned low, unsigned high) { return byte >= low && byte <= high; };
    const unsigned lead = at(i);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return within(at(i + 1), 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 is followed by A0 at least (else overlong), ED by 9F at most (else a surrogate).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return within(at(i + 1), low, high) && within(at(i + 2), 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 is followed by 90 at least (else overlong), F4 by 8F at most (else past U+10FFFF).
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(at(i + 1), low, high) && within(at(i + 2), 0x80, 0xBF) && within(at(i + 3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

std::optional<NotUtf8> firstNotUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype size = utf8SequenceAt(bytes, i)) {
            i += size;
            continue;
        }
        const qsizetype line = 1 + std::count(bytes.begin(), bytes.begin() + i, '\n');
        return NotUtf8{line, static_cast<unsigned char>(bytes[i])};
    }
    return std::nullopt;
}

std::optional<NotUtf8> firstNotUtf8(QIODevice &device)
{
    constexpr qint64 blockBytes = 1 << 20;
    // The longest sequence: its start is kept for the next block when a block ends
    // within it.
    constexpr qsizetype longest = 4;
    QByteArray bytes = device.read(3);
    if (bytes != QByteArrayView("\xEF\xBB\xBF"))
        return std::nullopt; // no list of UTF-8
    bytes.clear();
    qsizetype line = 1;
    bool ended = false;
    while (!ended) {
        const QByteArray read = device.read(blockBytes);
        ended = read.isEmpty();
        bytes += read;
        // Up to where each sequence that starts is whole in what has come.
        const qsizetype whole = ended ? bytes.size() : bytes.size() - (longest - 1);
        qsizetype i = 0;
        while (i < whole) {
            const qsizetype size = utf8SequenceAt(bytes, i);
            if (size == 0) {
                line += std::count(bytes.cbegin(), bytes.cbegin() + i, '\n');
                return NotUtf8{line, static_cast<unsigned char>(bytes[i])};
            }
            i += size;
        }
        i = std::min(i, bytes.size());
        line += std::count(bytes.cbegin(), bytes.cbegin() + i, '\n');
        bytes.remove(0, i);
    }
    return std::nullopt;
}

} // namespace WordListFormat
