#pragma once

#include "wordlists/wordlistformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

// Looks for what keeps a word list from playing as its author meant: a header that does
// not match the pairs, words the game cannot use (too long, or with nothing to guess),
// texts longer than a list holds, duplicates, and bytes that are not Windows-1252 text.
// Each problem is one readable line.
class ListChecker
{
    Q_DECLARE_TR_FUNCTIONS(ListChecker)

public:
    // contents is the file as read; bytes its raw bytes, for the text checks that
    // decoding would hide.
    ListChecker(const WordListFormat::Contents &contents, const QByteArray &bytes);

    QStringList problems() const;

    // Whether word holds a letter of any alphabet, which the game has its players guess.
    static bool hasGuessableLetter(const QString &word);
    // word as the game matches its letters, each case-folded on its own: words with the
    // same key play the same.
    static QString gameKey(const QString &word);
    // What makes two entries duplicates: the game key of the word. A word with no letter,
    // the answer of an arithmetic problem, is one entry per problem: only the same answer
    // to the same problem (definition) is a duplicate.
    static QString duplicateKey(const QString &word, const QString &definition);

private:
    void checkHeader(QStringList &problems) const;
    void checkWords(QStringList &problems) const;
    void checkDuplicates(QStringList &problems) const;
    void checkBytes(QStringList &problems) const;

    const WordListFormat::Contents &m_contents;
    const QByteArray &m_bytes;
};
