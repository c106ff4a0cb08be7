/*
 * Converts file names between the system's bytes and QString so that bytes which are not valid
 * UTF-8 survive the round trip. fromNative decodes each run of valid UTF-8 with Qt and turns every
 * other byte into a lone low surrogate, rawByteBase plus the byte. Only bytes 0x80..0xFF can be
 * invalid, so these units lie in U+DC80..U+DCFF. toNative and holdsRawBytes treat such a unit as a
 * byte only when no high surrogate stands before it.
 */
#include "filename.h"

namespace FileName {

namespace {

// Byte 0xE9 becomes U+DCE9, and toNative subtracts the base again.
constexpr char16_t rawByteBase = 0xDC00;

// The length of the valid UTF-8 sequence that starts at bytes[i], or 0 when none does.
qsizetype validSequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return quint8(bytes[k]); };
    const quint8 lead = byte(i);
    // Every ASCII byte is a whole sequence on its own.
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t lowest = 0;
    char32_t value = 0;
    // Leads 0xC0, 0xC1 and 0xF5..0xFF fall to the else branch and are never accepted. For example,
    // E2 82 AC gives value 0x20AC, which is at least 0x800, so the length is 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid; only its lead byte is kept raw, and
    // the bytes after it are tried again one by one.
    if (i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no valid UTF-8.
    if (value < lowest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString fromNative(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype start = 0; // of the run of valid UTF-8 not yet decoded
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = validSequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // At a bad byte, the pending valid run is decoded in one call, then the byte is appended.
        // For "L\xE9.DAT", "L" is flushed and then U+DCE9 is added.
        name += QString::fromUtf8(bytes.sliced(start, i - start));
        name += QChar(char16_t(rawByteBase + quint8(bytes[i])));
        start = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(start));
    return name;
}

QByteArray toNative(const QString &name)
{
    if (!holdsRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c < 0xDC80 || c > 0xDCFF)
            continue;
        // A lone low surrogate (not the second half of a pair) stands for a raw byte.
        if (i > 0 && name.at(i - 1).isHighSurrogate())
            continue;
        // A surrogate pair stays inside this stretch, so toUtf8 encodes it as one character.
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        bytes += char(c - rawByteBase);
        start = i + 1;
    }
    bytes += QStringView(name).sliced(start).toUtf8();
    return bytes;
}

bool holdsRawBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && name.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

QStringList arguments(int argc, const char *const *argv)
{
    QStringList list;
    // Starts at 1 to leave out argv[0].
    for (int i = 1; i < argc; ++i)
        list.append(fromNative(QByteArrayView(argv[i])));
    return list;
}

} // namespace FileName
