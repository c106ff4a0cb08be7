#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// The symbols a game is guessed with, in the order the board shows their tiles: one or
// more groups (the letters A to Z, the digits 0 to 9), each starting a row of its own.
// A character of a word is hidden until guessed when its cell (upper-cased on its own)
// is one of the symbols; everything else in the word is shown from the start.
//
// The set is data: the board lays out whatever set it is given, and forWords() is the
// one place that decides which groups a list is played with. Another alphabet joins by
// a group of its own in the table of known groups (see tileset.cpp).
class TileSet
{
public:
    struct Group
    {
        QString name;    // what the group is called on the board ("Letters", "Digits")
        QString symbols; // one character per tile, in the order of the tiles
        friend bool operator==(const Group &, const Group &) = default;
    };

    // Collects, word by word, which groups a list's words call for.
    class Chooser
    {
    public:
        // word as the list holds it; the game trims its spaces when it picks it. A word
        // longer than the game ever plays calls for nothing.
        void add(QStringView word);
        // The groups met so far, in the order of the known groups; the letters A to Z
        // when no word held a symbol of any group, so such a list keeps the usual board.
        TileSet tileSet() const;

    private:
        QList<bool> m_met; // by known group
        qsizetype m_metCount = 0;
    };

    // No tiles at all.
    TileSet() = default;
    explicit TileSet(QList<Group> groups);

    // The 26 letters A to Z: the board of a list of words.
    static TileSet letters();
    // The set a list of words is played with (see Chooser).
    static TileSet forWords(const QStringList &words);

    const QList<Group> &groups() const { return m_groups; }
    int size() const { return int(m_symbols.size()); }
    bool isEmpty() const { return m_symbols.isEmpty(); }
    // The symbol of tile i, 0 <= i < size().
    QChar symbol(int tile) const { return m_symbols.at(tile); }
    // The tile of a word's cell, or -1 when the cell is not guessed (shown from the start).
    int indexOf(QChar cell) const { return int(m_symbols.indexOf(cell)); }
    bool contains(QChar cell) const { return m_symbols.contains(cell); }
    // Whether a game of word has anything to guess: a character of it whose cell is a symbol.
    bool guesses(QStringView word) const;
    // The tile a typed character guesses, in either case, or -1 for any other key.
    int tileForKey(QChar typed) const;
    // The groups' names joined for a reader: "Letters", "Letters and digits".
    QString description() const;

    friend bool operator==(const TileSet &a, const TileSet &b) { return a.m_groups == b.m_groups; }

private:
    QList<Group> m_groups;
    QString m_symbols; // every group's symbols, in tile order
};
