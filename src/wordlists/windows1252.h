#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The code page of word list files that old copies of the program read: one character
// per byte. A list whose texts it cannot hold is written as UTF-8 instead.
namespace WordListFormat {

QString decode(QByteArrayView bytes);
// The bytes of text; empty when Windows-1252 cannot hold a character of it (no
// character is ever replaced by another).
std::optional<QByteArray> encode(QStringView text);
bool canEncode(QStringView text);

// The characters of texts that Windows-1252 cannot hold, for a message: each named once
// with its code, in the order first met, such as "ω" (U+03C9); at most `most` of them,
// then how many others there are. Empty when it holds them all. Takes time in
// proportion to the texts' length, however many characters there are.
QString unholdableCharacters(const QList<QStringView> &texts, qsizetype most = 10);

} // namespace WordListFormat
