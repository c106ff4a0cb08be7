#include "spokenlanguage.h"

#include "languages/listlanguage.h"

QString spokenLanguage(const QString &storedCode, const QList<WordRecord> &words)
{
    // The list's language as the board finds it for its tiles: the one kept with the
    // list, else what its letters tell, else the desktop's.
    LetterCensus census;
    for (const WordRecord &record : words)
        census.add(record.Word);
    return ListLanguage::resolve(storedCode, census).code();
}
