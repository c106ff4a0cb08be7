// Fuzzes the word list reader: any bytes must decode, read and load without a crash, as
// Windows-1252 and as UTF-8 after a byte order mark, and what is read must survive being
// written and read again under the writer's rules.

#include "fuzzsupport.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/liststream.h"
#include "wordlists/utf8check.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void checkFieldReader(const QString &text)
{
    WordListFormat::FieldReader reader(text);
    // Every field read consumes at least one character, so the reader always comes to an end.
    qsizetype fields = 0;
    while (reader.readField()) {
        ++fields;
        require(fields <= text.size());
    }
    require(reader.atEnd());
}

void checkRoundTrip(const WordListFormat::Contents &contents)
{
    QList<WordRecord> records;
    for (const auto &[word, definition] : contents.pairs)
        records.append(WordRecord{word, definition, false});
    const WordListFormat::WriteHeader header = WordListFormat::headerFor(records);
    const WordListFormat::Contents again = WordListFormat::parse(WordListFormat::serialize(header, records));

    require(again.header.longestWord == header.longestWord);
    require(again.header.longestDefinition == header.longestDefinition);
    require(again.header.count == header.count);
    require(again.pairs.size() == records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const WordRecord written = WordListFormat::applyWriterRules(records.at(i));
        require(again.pairs.at(i).first == written.Word);
        require(again.pairs.at(i).second == written.Definition);
    }
}

void checkLoad(const QString &folder, const QByteArray &bytes, const WordListFormat::Contents &contents)
{
    const QString path = folder + QStringLiteral("/LIST.DAT");
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(bytes) == bytes.size());
    }
    CountingPrompter prompter;
    TraceLog log(folder);
    ErrorReporter errors(log, prompter);
    WordList list(log, errors, prompter, folder);
    list.CurrentWordList = path;
    list.LoadDatabase();
    list.CloseDatabase(list.CurrentWordList, list.WordListFile);

    // A current-format file is read as it is: no conversion, an entry for every pair and
    // as many more as the count asks for. The one message is the warning of a UTF-8 list
    // whose bytes are not all UTF-8.
    const bool allUtf8 = !WordListFormat::startsWithUtf8ByteOrderMark(bytes)
        || !WordListFormat::firstNotUtf8(QByteArrayView(bytes).sliced(WordListFormat::utf8ByteOrderMark.size()));
    require(prompter.messages == 0 || (prompter.messages == 1 && !allUtf8));
    const qint16 count = contents.header.count.value_or(0);
    require(list.WordCount == count);
    require(list.WordTable.size() == std::max<qsizetype>({count, 0, contents.pairs.size()}));
    require(list.DatabaseBox().count() == contents.pairs.size());
    for (qsizetype k = 0; k < contents.pairs.size(); ++k) {
        require(list.DatabaseBox().text(int(k)) == WordListFormat::trimSpaces(contents.pairs.at(k).first));
        require(list.DatabaseBox().itemDataAt(int(k)) == k);
        require(list.WordTable.at(k).Word == contents.pairs.at(k).first);
    }
}

} // namespace

namespace {

// A list read a block at a time gives the header and pairs that parse() gives.
void checkStream(const QByteArray &bytes, const WordListFormat::Contents &contents)
{
    QByteArray copy = bytes;
    QBuffer device(&copy);
    require(device.open(QIODevice::ReadOnly));
    WordListFormat::ListStream stream(device, QStringLiteral("fuzz"));
    const WordListFormat::Header header = stream.readHeader();
    require(header.longestWord == contents.header.longestWord && header.longestDefinition == contents.header.longestDefinition
            && header.count == contents.header.count);
    qsizetype i = 0;
    while (const auto pair = stream.readPair()) {
        require(i < contents.pairs.size() && *pair == contents.pairs.at(i));
        ++i;
    }
    require(i == contents.pairs.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    require(folder.isValid());

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = WordListFormat::decode(bytes);
    // One character per byte, and every byte comes back.
    require(text.size() == bytes.size());
    require(WordListFormat::encode(text) == bytes);
    require(WordListFormat::canEncode(text));

    checkFieldReader(text);
    const WordListFormat::Contents contents = WordListFormat::parse(text);
    checkRoundTrip(contents);
    checkStream(bytes, WordListFormat::parse(bytes));
    // A file larger than a list's start is judged from its start, as the loader does.
    const bool startIsNoList = bytes.size() > WordListFormat::listHeadBytes
        && WordListFormat::listKind(bytes.first(WordListFormat::listHeadBytes)) == WordListFormat::ListKind::NotAList;
    if (WordListFormat::hasNumericFirstField(text) && !startIsNoList)
        checkLoad(folder.path(), bytes, contents);

    // The same bytes as a list saved in UTF-8: read as Qt decodes UTF-8 (a second byte
    // order mark is text, as in any other place), written back.
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + bytes;
    const WordListFormat::Contents utf8Contents = WordListFormat::parse(utf8);
    const QString utf8Text = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom
                                                                         | QStringConverter::Flag::Stateless)(bytes);
    require(utf8Contents.pairs.size() == WordListFormat::parse(utf8Text).pairs.size());
    checkRoundTrip(utf8Contents);
    checkStream(utf8, utf8Contents);
    if (WordListFormat::hasNumericFirstField(utf8))
        checkLoad(folder.path(), utf8, utf8Contents);
    return 0;
}
