#include "listkind.h"

#include "fieldreader.h"
#include "oldlistconverter.h"

#include <QCoreApplication>

namespace WordListFormat {

bool startsWithUtf8ByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8ByteOrderMark);
}

ListKind listKind(const QByteArray &bytes)
{
    if (startsWithUtf8ByteOrderMark(bytes)) {
        // A list saved as UTF-8; an old list never began so. The reader skips the mark.
        return hasNumericFirstField(bytes) ? ListKind::WordList : ListKind::NotAList;
    }
    if (hasNumericFirstField(bytes))
        return ListKind::WordList;
    return OldListConverter::isPlausible(bytes) ? ListKind::OldList : ListKind::NotAList;
}

QString notAListMessage(const QString &path)
{
    return QCoreApplication::translate("WordListFormat",
                                       "%1 is not a word list, nor a list of the old fixed-record format; it was not "
                                       "changed")
        .arg(path);
}

} // namespace WordListFormat
