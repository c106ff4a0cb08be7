// Fuzzes the old-format converter: a file that can be an old list converts into a list of
// the current format whose entries are the old records under the writer's rules, with the
// old file kept whole in the backup; any other file is left exactly as it was.

#include "fuzzsupport.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/oldlistconverter.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype recordSize = 133;
constexpr qsizetype wordWidth = 11;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    require(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("OLD.DAT"));
    const QString backup = QDir(folder.path()).filePath(QStringLiteral("DB.TMP"));

    const QByteArray old(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(old) == old.size());
    }

    CountingPrompter prompter;
    TraceLog log(folder.path());
    ErrorReporter errors(log, prompter);
    WordList list(log, errors, prompter, folder.path());
    const std::optional<Failure> failure = list.UpdateDatabase(path);

    // A last record counts from half a record (67 bytes) on.
    const qsizetype records = old.size() / recordSize + (old.size() % recordSize >= 67 ? 1 : 0);
    if (!OldListConverter::isPlausible(old) || records > 32767) {
        require(failure.has_value());
        require(prompter.messages == 0);
        require(bytesOf(path) == old);
        require(!QFile::exists(backup));
        return 0;
    }
    require(!failure.has_value());
    require(prompter.messages == 1);
    require(bytesOf(backup) == old);
    require(WordListFormat::isCurrentFormat(path));
    QFile::remove(backup);

    const WordListFormat::Contents converted = WordListFormat::read(path);
    require(converted.header.longestWord == 11);
    require(converted.header.longestDefinition == 120);
    require(converted.header.count == records);
    require(converted.pairs.size() == records);
    for (qsizetype i = 0; i < records; ++i) {
        const QByteArray record = old.mid(i * recordSize, recordSize);
        const WordRecord expected = WordListFormat::applyWriterRules(
            WordRecord{WordListFormat::decode(record.left(wordWidth)),
                       WordListFormat::decode(record.mid(wordWidth, 120)), false});
        require(converted.pairs.at(i).first == expected.Word);
        require(converted.pairs.at(i).second == expected.Definition);
    }
    return 0;
}
