#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// File names as the system holds them: bytes, usually UTF-8, but not always (a name made
// on an old shared drive may hold "L\xE9.DAT"). Qt turns a byte that is no UTF-8 into
// U+FFFD, which names another file. Here every such byte becomes the lone surrogate
// U+DC80 + byte and turns back into the same byte, so that a name read from the command
// line reaches the file it named, and a list saved under it is written to that file.
namespace FileName {

// The name for the bytes: UTF-8 decoded, each byte that is not part of a valid UTF-8
// sequence kept as U+DC80 + byte.
QString fromNative(QByteArrayView bytes);
// The bytes of a name: UTF-8, each U+DC80..U+DCFF back to the byte it stands for.
QByteArray toNative(const QString &name);
// Whether name holds a byte kept as above (and so cannot be shown or stored as text).
bool holdsRawBytes(const QString &name);

// The program's arguments (without its own name) by the rule above.
QStringList arguments(int argc, const char *const *argv);

} // namespace FileName
