#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace WordListFormat {

// What a file's bytes are, as every reader of lists (the game's loader, the list tool,
// the transfer window) tells them apart before reading them.
enum class ListKind {
    WordList, // its first field is numeric: read as a list (as UTF-8 after a byte order mark)
    OldList,  // plausibly a list of the old fixed-record format: converted before it is read
    NotAList, // neither: never converted, never changed
};

ListKind listKind(const QByteArray &bytes);

// Whether bytes begin with the UTF-8 byte order mark: such a list is UTF-8 text.
inline constexpr QByteArrayView utf8ByteOrderMark{"\xEF\xBB\xBF"};
bool startsWithUtf8ByteOrderMark(QByteArrayView bytes);

// The one message for a file of kind NotAList.
QString notAListMessage(const QString &path);

} // namespace WordListFormat
