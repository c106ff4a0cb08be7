#pragma once

#include "wordlists/wordlistformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

// Looks for what keeps a word list from playing as its author meant: a header that does
// not match the pairs, words the game cannot use, texts longer than a list holds,
// duplicates, and bytes that are not Windows-1252 text. Each problem is one readable line.
class ListChecker
{
    Q_DECLARE_TR_FUNCTIONS(ListChecker)

public:
    // contents is the file as read; bytes its raw bytes, for the text checks that
    // decoding would hide.
    ListChecker(const WordListFormat::Contents &contents, const QByteArray &bytes);

    QStringList problems() const;

    // Whether the game finds a letter to guess in word: a letter of any alphabet.
    static bool hasGuessableLetter(const QString &word);
    // word as the game matches its letters, each case-folded on its own: words with the
    // same key play the same.
    static QString gameKey(const QString &word);

private:
    void checkHeader(QStringList &problems) const;
    void checkWords(QStringList &problems) const;
    void checkDuplicates(QStringList &problems) const;
    void checkBytes(QStringList &problems) const;

    const WordListFormat::Contents &m_contents;
    const QByteArray &m_bytes;
};
