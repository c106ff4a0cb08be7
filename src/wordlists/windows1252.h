#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The code page of word list files: one character per byte.
namespace WordListFormat {

QString decode(QByteArrayView bytes);
// Characters Windows-1252 cannot hold become "?".
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

} // namespace WordListFormat
