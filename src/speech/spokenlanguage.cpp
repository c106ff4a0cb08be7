#include "spokenlanguage.h"

#include "languages/listlanguage.h"

QString spokenLanguage(const QList<WordRecord> &words)
{
    // The list's language as the board finds it for its tiles: what its letters tell,
    // else the desktop's.
    LetterCensus census;
    for (const WordRecord &record : words)
        census.add(record.Word);
    return ListLanguage::resolve(QString(), census).code();
}
