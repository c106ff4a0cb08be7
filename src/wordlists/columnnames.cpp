#include "columnnames.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace ColumnNames {

namespace {

// In lower case. A name that is also a common word of a list ("sens", "term") is no
// risk: a row is left out only when both its word and its definition are names.
const QSet<QString> &names()
{
    static const QSet<QString> all = {
        // English
        u"word"_s, u"words"_s, u"term"_s, u"terms"_s, u"vocabulary"_s, u"answer"_s, u"spelling"_s,
        u"definition"_s, u"definitions"_s, u"meaning"_s, u"meanings"_s, u"hint"_s, u"hints"_s, u"clue"_s,
        u"clues"_s, u"description"_s, u"explanation"_s, u"translation"_s,
        // German
        u"wort"_s, u"wörter"_s, u"begriff"_s, u"begriffe"_s, u"bedeutung"_s, u"erklärung"_s, u"hinweis"_s,
        u"beschreibung"_s, u"übersetzung"_s,
        // French
        u"mot"_s, u"mots"_s, u"terme"_s, u"définition"_s, u"sens"_s, u"signification"_s, u"indice"_s,
        u"traduction"_s,
        // Spanish, Italian, Portuguese, Catalan
        u"palabra"_s, u"palabras"_s, u"término"_s, u"definición"_s, u"significado"_s, u"pista"_s,
        u"descripción"_s, u"traducción"_s, u"parola"_s, u"parole"_s, u"termine"_s, u"definizione"_s,
        u"significato"_s, u"indizio"_s, u"descrizione"_s, u"traduzione"_s, u"palavra"_s, u"palavras"_s,
        u"termo"_s, u"definição"_s, u"dica"_s, u"descrição"_s, u"tradução"_s, u"paraula"_s, u"definició"_s,
        // Dutch and the Scandinavian languages
        u"woord"_s, u"woorden"_s, u"betekenis"_s, u"definitie"_s, u"omschrijving"_s, u"vertaling"_s,
        u"ord"_s, u"betydning"_s, u"betydelse"_s, u"definisjon"_s, u"forklaring"_s, u"förklaring"_s,
        // Polish, Czech, Slovak, Hungarian, Romanian, Turkish, Finnish
        u"słowo"_s, u"wyraz"_s, u"znaczenie"_s, u"definicja"_s, u"podpowiedź"_s, u"slovo"_s, u"význam"_s,
        u"definice"_s, u"nápověda"_s, u"popis"_s, u"szó"_s, u"jelentés"_s, u"meghatározás"_s, u"cuvânt"_s,
        u"definiție"_s, u"înțeles"_s, u"kelime"_s, u"sözcük"_s, u"tanım"_s, u"anlam"_s, u"sana"_s,
        u"merkitys"_s, u"määritelmä"_s,
        // Greek, Russian, Ukrainian, Bulgarian, Serbian
        u"λέξη"_s, u"λέξεις"_s, u"ορισμός"_s, u"σημασία"_s, u"слово"_s, u"слова"_s, u"определение"_s,
        u"значение"_s, u"подсказка"_s, u"визначення"_s, u"значення"_s, u"дума"_s, u"реч"_s, u"значење"_s,
        u"дефиниција"_s,
    };
    return all;
}

} // namespace

bool isColumnName(const QString &text)
{
    QString name = text.trimmed().toLower();
    if (name.endsWith(u':'))
        name.chop(1);
    return names().contains(name.trimmed());
}

} // namespace ColumnNames
