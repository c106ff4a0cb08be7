#pragma once

#include "wordlists/wordlistformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

// Looks for what keeps a word list from playing as its author meant: a header that does
// not match the pairs, words the game cannot use (too long, or with nothing to guess),
// texts longer than a list holds, duplicates, and bytes that are not Windows-1252 text.
// Each problem is one readable line.
class ListChecker
{
    Q_DECLARE_TR_FUNCTIONS(ListChecker)

public:
    // The list is given a pair at a time, and its bytes a block at a time, so that a list
    // is checked without being held: only its words are kept (for the tiles and the
    // duplicates), not its definitions nor its bytes.
    explicit ListChecker(const WordListFormat::Header &header);

    // The file's next bytes, from its first (a byte order mark included), cut at line
    // ends: for the text checks that decoding would hide.
    void addBytes(QByteArrayView bytes);
    // The next pair as read.
    void addPair(const QString &word, const QString &definition);
    // The language stored with the list (empty for none), which decides its tiles.
    void setStoredLanguage(const QString &code) { m_language = code; }

    // The problems found, once every pair and byte is given.
    QStringList problems() const;
    qsizetype pairCount() const { return m_pairs; }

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
    void checkWindows1252Bytes(QByteArrayView bytes);
    void checkUtf8Bytes(QByteArrayView bytes);

    WordListFormat::Header m_header;
    qsizetype m_pairs = 0;
    // The trimmed words, in file order.
    QStringList m_words;
    QString m_language;
    // Texts longer than a list holds, by entry (counted from 0).
    QHash<qsizetype, QStringList> m_longTexts;
    QHash<QString, QList<qsizetype>> m_entriesByKey;
    QStringList m_keyOrder;
    // The bytes: their line, whether they are UTF-8 (after a byte order mark), and what
    // was found in them.
    bool m_startSeen = false;
    bool m_utf8 = false;
    qsizetype m_line = 1;
    bool m_highBytes = false;
    QStringDecoder m_asUtf8{QStringConverter::Utf8};
    QStringList m_byteProblems;
};
