// Fuzzes the reading of tables for import: any bytes, in UTF-8, UTF-16 after its mark or a
// legacy code page, must be read or refused without a crash, and what is read must be
// entries with a word, each from a line of the file.

#include "fuzzsupport.h"

#include "wordlists/listimport.h"
#include "wordlists/tableencoding.h"
#include "wordlists/wordlistformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first byte chooses the encoding, so every page is reached.
    const QStringList encodings = TableEncoding::names();
    const QString encoding = bytes.isEmpty() ? QString() : encodings.at(uchar(bytes.at(0)) % encodings.size());
    const QByteArray table = bytes.isEmpty() ? bytes : bytes.sliced(1);

    const TableEncoding::Decoded decoded = TableEncoding::decode(table, encoding);
    require(decoded.invalidLines.isEmpty() || decoded.text.isEmpty());
    const qsizetype lines = table.count('\n') + table.count('\r') + 1;
    for (const int line : decoded.invalidLines)
        require(line >= 1 && line <= lines);
    // What decodes is whole characters: no half of a surrogate pair.
    for (qsizetype i = 0; i < decoded.text.size(); ++i) {
        const QChar c = decoded.text.at(i);
        if (c.isHighSurrogate()) {
            require(i + 1 < decoded.text.size() && decoded.text.at(i + 1).isLowSurrogate());
            ++i;
        } else {
            require(!c.isLowSurrogate());
        }
    }

    ListImport::Options options;
    options.encoding = encoding;
    ListImport::Imported imported = ListImport::read(table, QStringLiteral("fuzz.csv"), options);
    require(!imported.failed() || imported.entries.isEmpty());
    for (const ListImport::Entry &entry : std::as_const(imported.entries)) {
        // The rule of the editor's save: a word of spaces alone is no entry.
        require(!WordListFormat::isBlank(entry.record.Word));
        require(entry.line >= 1);
    }
    const ListImport::Addition addition = ListImport::additionTo({}, imported.entries);
    require(addition.records.size() + addition.duplicates == imported.entries.size());
    for (const WordRecord &record : addition.records) {
        require(!record.Word.contains(u'"') && !record.Definition.contains(u'"'));
        require(!ListImport::isTooLong(record.Word) && !ListImport::isTooLong(record.Definition));
    }
    return 0;
}
