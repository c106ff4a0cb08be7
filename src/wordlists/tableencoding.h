#pragma once

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class Language;

// The encodings a table of words may come in: Unicode (UTF-8, or UTF-16 after its byte
// order mark), or one of the legacy code pages spreadsheets still save in (Windows-1250 to
// 1258, ISO 8859). The legacy pages are read with ICU's converters, which stop at a byte
// the page does not define.
namespace TableEncoding {

// The name of UTF-8 among the encodings offered.
inline constexpr QStringView utf8 = u"UTF-8";

// Every encoding offered, UTF-8 first, then the legacy pages by their usual names
// ("windows-1250", "ISO-8859-2").
QStringList names();

// The usual name of the encoding a user names: any case, "cp1250" or "1250" for
// windows-1250, "latin2" or "iso8859-2" for ISO-8859-2, "utf8" for UTF-8. Empty for an
// encoding not offered.
std::optional<QString> named(const QString &name);

struct Decoded
{
    QString text;
    QString encoding;         // the encoding read: the one given, or what the bytes say
    QList<int> invalidLines;  // lines, counted from 1, that are not text in it (text is then empty)
    bool utf16 = false;
};

// Decodes bytes. A byte order mark tells the encoding whatever is given (a spreadsheet
// writes one only for Unicode) and is dropped; otherwise bytes are read in encoding, UTF-8
// when empty. What is not text in the encoding is reported by line: a byte sequence UTF-8
// does not allow, a lone half of a UTF-16 surrogate pair, a last odd byte of UTF-16, a byte
// a legacy page leaves undefined or gives a C1 control character (which no table holds,
// and which is what a page that is not the file's own makes of it).
Decoded decode(QByteArrayView bytes, const QString &encoding = QString());

// Whether bytes read as Unicode without a fault: a UTF-16 or UTF-8 byte order mark, or
// UTF-8 text (ASCII included).
bool isUnicode(QByteArrayView bytes);

// The legacy page the computers of a language's speakers save tables in: windows-1250
// for Polish, windows-1251 for Russian, windows-1252 for a language with no page of its
// own. The language table's page for a language it has (Language::codePage).
QString legacyCodePage(const QLocale &language);

// The encoding to propose for a table: Unicode when the bytes are, else the legacy page
// of language (the desktop's, when the list has no language of its own).
QString proposedEncoding(QByteArrayView bytes, const QLocale &language);
// The same with the list's language: its page, or the desktop's when it is invalid.
QString proposedEncoding(QByteArrayView bytes, const Language &listLanguage, const QLocale &desktop = QLocale());

} // namespace TableEncoding
