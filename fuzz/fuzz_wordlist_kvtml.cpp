// Fuzzes the KVTML reader: any bytes must be read or refused without a crash, a hang or
// memory out of proportion to them, and what is read must fit in a word list.

#include "fuzzsupport.h"

#include "diagnostics/failure.h"
#include "wordlists/gametext.h"
#include "wordlists/kvtml.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Kvtml::isKvtml(bytes);
    for (const QString &translation : {QString(), QStringLiteral("1")}) {
        try {
            const Kvtml::Imported imported = Kvtml::read(bytes, QStringLiteral("fuzz.kvtml"), translation);
            require(imported.identifiers.contains(imported.translation));
            require(imported.entries.size() <= 32767);
            for (const Kvtml::Imported::Entry &entry : imported.entries) {
                require(!entry.record.Word.trimmed().isEmpty());
                require(GameText::length(entry.record.Word) <= 32767);
                require(GameText::length(entry.record.Definition) <= 32767);
                require(entry.line >= 1);
            }
        } catch (const Failure &failure) {
            require(failure.number() == Failure::InvalidFileFormat);
            // A message names the file and the fault, never the document's texts whole.
            require(failure.description().size() < 2000);
        }
    }
    return 0;
}
