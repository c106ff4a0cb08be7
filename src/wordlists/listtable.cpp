#include "listtable.h"

#include "listkind.h"
#include "wordlistformat.h"

#include <algorithm>
#include <utility>

namespace WordListFormat {

namespace {

template<typename Text>
ListTable readWith(BasicFieldReader<Text> &reader)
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
            list.language = languageInSkippedText(reader.skippedAfterQuote());
    }
    if (list.table.size() < counted)
        list.table.resize(counted);
    return list;
}

} // namespace

ListTable readListTable(QByteArray bytes)
{
    // The reader takes a list in UTF-8 after its byte order mark as well.
    ByteFieldReader reader(std::exchange(bytes, {}));
    return readWith(reader);
}

} // namespace WordListFormat
