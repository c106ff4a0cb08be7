#include "listtable.h"

#include "listkind.h"
#include "wordlistformat.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace WordListFormat {

namespace {

// The language stored with the first pair, once it is read.
template<typename Text>
QString languageOf(const BasicFieldReader<Text> &reader)
{
    return languageInSkippedText(reader.skippedAfterQuote());
}

QString languageOf(const ListStream &stream)
{
    return stream.language();
}

template<typename Reader>
ListTable readWith(Reader &reader)
{
    ListTable list;
    list.header = reader.readHeader();
    const qsizetype counted = std::max<qsizetype>(list.header.count.value_or(0), 0);
    list.table.reserve(counted);
    list.items.reserve(counted);
    // The table and the items are filled as the file is read, each word while it is fresh.
    for (int k = 0; auto pair = reader.readPair(); ++k) {
        auto &[word, definition] = *pair;
        // A word with no spaces to trim is shared by the item and the entry, not copied.
        list.items.append({trimSpaces(word), k});
        list.table.append(WordRecord{std::move(word), std::move(definition), false});
        if (k == 0)
            list.language = languageOf(reader);
    }
    if (list.table.size() < counted)
        list.table.resize(counted);
    return list;
}

} // namespace

ListTable readListTable(QByteArray bytes)
{
    // The reader takes a list in UTF-8 after its byte order mark as well. The bytes stay
    // shared with it (it never changes them), to find the place that was not UTF-8.
    ByteFieldReader reader(bytes);
    ListTable list = readWith(reader);
    if (reader.sawBytesNotUtf8())
        list.notUtf8 = firstNotUtf8(QByteArrayView(bytes).sliced(utf8ByteOrderMark.size()));
    return list;
}

ListTable readListTable(QByteArray start, QFile &file, const QString &path, qint64 blockBytes)
{
    ListStream stream(file, path, std::move(start), ListStream::Refusals::Size, blockBytes);
    ListTable list = readWith(stream);
    if (stream.sawBytesNotUtf8() && file.seek(0))
        list.notUtf8 = firstNotUtf8(file);
    return list;
}

} // namespace WordListFormat
