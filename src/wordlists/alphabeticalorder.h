#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace WordListFormat {

// The language whose alphabet orders the lists: the user's (QLocale()), or English when
// that is the C locale, which knows no alphabet.
QLocale collationLocale();

// The positions of words in alphabetical order as the language has it: an accented
// letter sorts with its plain letter ("éclair" among the E words), each script in its
// own order; case is ignored, and equal words keep their relative order.
QList<int> alphabeticalOrder(const QStringList &words);
// The same over views of texts held elsewhere (a list box's), so none is copied.
QList<int> alphabeticalOrder(const QList<QStringView> &words);
// In the order of locale's language.
QList<int> alphabeticalOrder(const QList<QStringView> &words, const QLocale &locale);

// Compares two words in that order: below, at or above 0 as a sorts before, with or
// after b.
int compareAlphabetically(QStringView a, QStringView b);

class Collation;

// Compares one word with many in that order, as compareAlphabetically() does: the
// language's collation is found once, and words made of letters of its table (nearly
// every word of a list) are compared by the table rather than by ICU's full rules.
class AlphabeticalSearch
{
public:
    explicit AlphabeticalSearch(QStringView target);
    // As compareAlphabetically(target, word).
    int compareWith(QStringView word);

private:
    Collation &m_collation;
    QStringView m_target;
    // Whether the target is table-keyed with its letters' order checked; its primary
    // weights then, one per letter.
    bool m_targetKeyed = false;
    QVarLengthArray<quint16, 32> m_targetPrimaries;
};

} // namespace WordListFormat
