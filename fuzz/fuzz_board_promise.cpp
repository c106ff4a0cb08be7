// Fuzzes the board's promise: any list of words, in any script, with or without a
// language of its own, is played so that guessing exactly the tiles of a word's letters
// wins it, a tile the word holds is never a miss, a tile it does not hold finds nothing,
// and the tool's verdict on a word is the board's (see tests/support/boardpromise.h).
//
// Input: a first byte of options (bit 0: accented letters count as plain letters; the
// rest: a language of the table to store with the list, or none), then the words as
// UTF-8, one a line.

#include "fuzzsupport.h"

#include "languages/language.h"
#include "support/boardpromise.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const bool plainAccents = (data[0] & 1) != 0;
    static const QList<Language> languages = Language::all();
    const qsizetype choice = data[0] >> 1;
    const QString stored = choice < languages.size() ? languages.at(choice).code() : QString();
    const QString text = QString::fromUtf8(QByteArrayView(data + 1, qsizetype(size - 1)));
    QStringList words = text.split(u'\n');
    if (words.size() > 200)
        words.resize(200);

    const TileSet tiles = BoardPromise::boardOf(words, plainAccents, stored);
    require(BoardPromise::missingTile(words, tiles).isEmpty());
    for (const QString &word : std::as_const(words))
        require(BoardPromise::breach(word, tiles).isEmpty());
    return 0;
}
