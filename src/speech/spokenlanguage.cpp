#include "spokenlanguage.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString spokenLanguage(const QList<WordRecord> &words)
{
    // Until lists carry their language: the alphabet of the words, and for Latin letters
    // the letters only one language of the game's uses, else the desktop's language.
    const QString desktop = QLocale().name().section(u'_', 0, 0);
    static const QString polish = u"ąćęłńśźżĄĆĘŁŃŚŹŻ"_s;
    static const QString german = u"äöüßÄÖÜ"_s;
    bool polishSeen = false;
    bool germanSeen = false;
    for (const WordRecord &record : words) {
        for (const QChar c : record.Word) {
            switch (c.script()) {
            case QChar::Script_Greek:
                return u"el"_s;
            case QChar::Script_Cyrillic:
                return u"ru"_s;
            default:
                polishSeen = polishSeen || polish.contains(c);
                germanSeen = germanSeen || german.contains(c);
            }
        }
    }
    if (polishSeen)
        return u"pl"_s;
    if (germanSeen)
        return u"de"_s;
    return desktop.isEmpty() || desktop == u"C" ? u"en"_s : desktop;
}
