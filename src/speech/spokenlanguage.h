#pragma once

#include "wordlists/wordrecord.h"

#include <QList>
#include <QString>

// The language a list is read aloud in, as a BCP-47 code: the one place the game
// asks for it. storedCode: the language kept with the list, or empty.
QString spokenLanguage(const QString &storedCode, const QList<WordRecord> &words);
