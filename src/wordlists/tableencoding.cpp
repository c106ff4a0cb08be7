#include "tableencoding.h"

#include "languages/language.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TableEncoding {

namespace {

// The legacy pages, by the names ICU knows them under. ISO-8859-12 was never made, and
// ICU as Debian ships it has no ISO-8859-16.
const QStringList legacyPages = {
    u"windows-1250"_s, u"windows-1251"_s, u"windows-1252"_s, u"windows-1253"_s, u"windows-1254"_s,
    u"windows-1255"_s, u"windows-1256"_s, u"windows-1257"_s, u"windows-1258"_s, u"ISO-8859-1"_s,
    u"ISO-8859-2"_s,   u"ISO-8859-3"_s,   u"ISO-8859-4"_s,   u"ISO-8859-5"_s,   u"ISO-8859-6"_s,
    u"ISO-8859-7"_s,   u"ISO-8859-8"_s,   u"ISO-8859-9"_s,   u"ISO-8859-10"_s,  u"ISO-8859-11"_s,
    u"ISO-8859-13"_s,  u"ISO-8859-14"_s,  u"ISO-8859-15"_s,
};

// The Latin-n names of ISO 8859, n counted from 1.
const QStringList latinNames = {u"ISO-8859-1"_s, u"ISO-8859-2"_s,  u"ISO-8859-3"_s,  u"ISO-8859-4"_s,  u"ISO-8859-9"_s,
                                u"ISO-8859-10"_s, u"ISO-8859-13"_s, u"ISO-8859-14"_s, u"ISO-8859-15"_s};

// The page the desktops of languages the language table has no row for save tables in;
// the table gives the page of its own languages, and any other language saves in
// windows-1252. Serbian in Latin letters (no row) keeps the Cyrillic page, as Serbian
// desktops mostly are.
struct LanguagePage
{
    QLocale::Language language;
    const char16_t *page;
};
constexpr LanguagePage languagePages[] = {
    {QLocale::Slovenian, u"windows-1250"},  {QLocale::Croatian, u"windows-1250"},
    {QLocale::Bosnian, u"windows-1250"},    {QLocale::Albanian, u"windows-1250"},
    {QLocale::Belarusian, u"windows-1251"}, {QLocale::Macedonian, u"windows-1251"},
    {QLocale::Serbian, u"windows-1251"},    {QLocale::Kazakh, u"windows-1251"},
    {QLocale::Azerbaijani, u"windows-1254"}, {QLocale::Hebrew, u"windows-1255"},
    {QLocale::Arabic, u"windows-1256"},     {QLocale::Persian, u"windows-1256"},
    {QLocale::Estonian, u"windows-1257"},   {QLocale::Latvian, u"windows-1257"},
    {QLocale::Lithuanian, u"windows-1257"}, {QLocale::Vietnamese, u"windows-1258"},
};

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const QString &page)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(page.toLatin1().constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    // Stop at an undefined byte rather than put a substitute in its place.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return U_FAILURE(status) ? nullptr : std::move(converter);
}

bool isC1Control(QChar c)
{
    return c.unicode() >= 0x80 && c.unicode() <= 0x9F;
}

// bytes in a legacy page; empty when a byte is undefined or a C1 control. Read in pieces,
// which ICU counts in 32 bits; a page of single bytes has no character across two.
std::optional<QString> fromLegacy(UConverter *converter, QByteArrayView bytes)
{
    constexpr qsizetype piece = qsizetype(1) << 24;
    ucnv_reset(converter);
    // A single-byte page gives at most one UTF-16 unit for each byte.
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype length = 0;
    for (qsizetype start = 0; start < bytes.size(); start += piece) {
        const QByteArrayView part = bytes.sliced(start, std::min(piece, bytes.size() - start));
        UErrorCode status = U_ZERO_ERROR;
        const auto room = int32_t(std::min(piece, text.size() - length));
        length += ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()) + length, room, part.data(),
                                int32_t(part.size()), &status);
        if (U_FAILURE(status))
            return std::nullopt;
    }
    text.truncate(length);
    if (std::any_of(text.cbegin(), text.cend(), isC1Control))
        return std::nullopt;
    return text;
}

// The lines of bytes, split at LF, for which bad says true; counted from 1.
template<typename Bad>
QList<int> badLines(QByteArrayView bytes, Bad bad)
{
    QList<int> lines;
    int number = 0;
    while (!bytes.isEmpty()) {
        ++number;
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (bad(line))
            lines.append(number);
    }
    return lines;
}

void decodeLegacy(QByteArrayView bytes, Decoded &decoded)
{
    const Converter converter = openConverter(decoded.encoding);
    if (!converter) {
        decoded.invalidLines = badLines(bytes, [](QByteArrayView) { return true; });
        return;
    }
    if (const std::optional<QString> text = fromLegacy(converter.get(), bytes)) {
        decoded.text = *text;
        return;
    }
    decoded.invalidLines = badLines(bytes, [&](QByteArrayView line) { return !fromLegacy(converter.get(), line); });
}

void decodeUtf8(QByteArrayView bytes, Decoded &decoded)
{
    // A byte order mark after the first is kept as a character rather than dropped.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    decoded.text = utf8.decode(bytes);
    if (!utf8.hasError())
        return;
    decoded.text.clear();
    decoded.invalidLines = badLines(bytes, [](QByteArrayView line) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(line);
        return decoder.hasError();
    });
}

// UTF-16 after its byte order mark. Qt's decoder lets a lone surrogate through, so the
// pairs are checked here.
void decodeUtf16(QByteArrayView bytes, bool littleEndian, Decoded &decoded)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i) {
        const auto first = char16_t(uchar(bytes[2 * i]));
        const auto second = char16_t(uchar(bytes[2 * i + 1]));
        text[i] = QChar(littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    int line = 1;
    QList<int> invalid;
    for (qsizetype i = 0; i < units; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 == units || text.at(i + 1) != u'\n')))
            ++line;
        else if (c.isHighSurrogate() && i + 1 < units && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() && (invalid.isEmpty() || invalid.last() != line))
            invalid.append(line);
    }
    // A last odd byte is half a character: the line it ends is not whole.
    if (bytes.size() % 2 != 0 && (invalid.isEmpty() || invalid.last() != line))
        invalid.append(line);
    decoded.invalidLines = invalid;
    if (invalid.isEmpty())
        decoded.text = std::move(text);
}

} // namespace

QStringList names()
{
    return QStringList{utf8.toString()} + legacyPages;
}

std::optional<QString> named(const QString &name)
{
    QString key = name.trimmed().toLower();
    if (key == u"utf-8" || key == u"utf8")
        return utf8.toString();
    if (key.startsWith(u"cp"))
        key = u"windows-"_s + key.mid(2);
    else if (key.startsWith(u"windows") && !key.startsWith(u"windows-"))
        key = u"windows-"_s + key.mid(7);
    else if (key.size() == 4 && key.startsWith(u"125"))
        key = u"windows-"_s + key;
    else if (key.startsWith(u"iso8859-") || key.startsWith(u"iso_8859-"))
        key = u"iso-8859-"_s + key.section(u'-', 1);
    else if (key.startsWith(u"latin")) {
        bool ok = false;
        const int number = key.mid(5).toInt(&ok);
        if (!ok || number < 1 || number > latinNames.size())
            return std::nullopt;
        return latinNames.at(number - 1);
    }
    for (const QString &page : legacyPages) {
        if (page.compare(key, Qt::CaseInsensitive) == 0)
            return page;
    }
    return std::nullopt;
}

Decoded decode(QByteArrayView bytes, const QString &encoding)
{
    Decoded decoded;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        decoded.utf16 = true;
        decoded.encoding = u"UTF-16"_s;
        decodeUtf16(bytes.sliced(2), bytes.startsWith("\xFF\xFE"), decoded);
        return decoded;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        decoded.encoding = utf8.toString();
        decodeUtf8(bytes.sliced(3), decoded);
        return decoded;
    }
    decoded.encoding = encoding.isEmpty() ? utf8.toString() : encoding;
    if (decoded.encoding == utf8)
        decodeUtf8(bytes, decoded);
    else
        decodeLegacy(bytes, decoded);
    return decoded;
}

bool isUnicode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString legacyCodePage(const QLocale &language)
{
    if (const Language row = Language::fromCode(language.bcp47Name()); row.isValid())
        return row.codePage();
    for (const LanguagePage &entry : languagePages) {
        if (entry.language == language.language())
            return QString::fromUtf16(entry.page);
    }
    return u"windows-1252"_s;
}

QString proposedEncoding(QByteArrayView bytes, const QLocale &language)
{
    return isUnicode(bytes) ? utf8.toString() : legacyCodePage(language);
}

QString proposedEncoding(QByteArrayView bytes, const Language &listLanguage, const QLocale &desktop)
{
    if (isUnicode(bytes))
        return utf8.toString();
    return listLanguage.isValid() ? listLanguage.codePage() : legacyCodePage(desktop);
}

} // namespace TableEncoding
