#pragma once

#include "letters.h"

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

// The symbols a game is guessed with, in the order the board shows their tiles: one or
// more groups (the letters, the digits 0 to 9), each starting a row of its own. A
// character of a word is hidden until guessed when its cell (see cellOf()) is one of
// the symbols; everything else in the word is shown from the start.
//
// The set is data: the board lays out whatever set it is given, and the Chooser is the
// one place that decides which tiles a list is played with.
class TileSet
{
public:
    // The most letter tiles a board has; the board still shows them large enough to read
    // from the back of a classroom.
    static constexpr int MaxLetterTiles = 64;

    struct Group
    {
        QString name;    // what the group is called on the board ("Letters", "Digits")
        QString symbols; // one character per tile, in the order of the tiles
        friend bool operator==(const Group &, const Group &) = default;
    };

    // Collects, word by word, what a list's words call for.
    class Chooser
    {
    public:
        // plainAccents: accented letters are guessed with their plain letters.
        explicit Chooser(bool plainAccents = false);

        // word as the list holds it; the game trims its spaces when it picks it. A word
        // longer than the game ever plays calls for nothing.
        void add(QStringView word);
        // The letters A to Z when the words' letters are all among them (or there are none
        // and no digit either), as the board has always been. Otherwise a tile for every
        // letter the words use, and every letter of the base alphabet of each script
        // they are written in (see Letters::baseAlphabet), in the order of the alphabet.
        // Then the digits when a word holds one.
        TileSet tileSet() const;

    private:
        bool m_plainAccents = false;
        std::vector<bool> m_seen = std::vector<bool>(0x10000, false); // by UTF-16 unit
        QSet<QString> m_clusters; // characters of several units (a letter and its marks)
    };

    // No tiles at all.
    TileSet() = default;
    explicit TileSet(QList<Group> groups, Letters::Folding folding = {});

    // The 26 letters A to Z: the board of a list of words.
    static TileSet letters();
    // The set a list of words is played with (see Chooser).
    static TileSet forWords(const QStringList &words, bool plainAccents = false);

    const QList<Group> &groups() const { return m_groups; }
    const Letters::Folding &folding() const { return m_folding; }
    int size() const { return int(m_symbols.size()); }
    bool isEmpty() const { return m_symbols.isEmpty(); }
    // The symbol of tile i, 0 <= i < size().
    QChar symbol(int tile) const { return m_symbols.at(tile); }
    // The tile of a word's cell, or -1 when the cell is not guessed (shown from the start).
    int indexOf(QChar cell) const { return int(m_symbols.indexOf(cell)); }
    bool contains(QChar cell) const { return m_symbols.contains(cell); }
    // The cell of a character of a word (see GameText::characters): the tile letter of a
    // letter, any other character upper-cased.
    QChar cellOf(QStringView character) const;
    // How character shows in its slot (see Letters::shown).
    QString shownAs(QStringView character) const { return Letters::shown(character, m_folding); }
    // Whether a game of word has anything to guess: a character of it whose cell is a symbol.
    bool guesses(QStringView word) const;
    // The tile a typed character guesses, in either case, or -1 for any other key.
    int tileForKey(QChar typed) const;
    // The groups' names joined for a reader: "Letters", "Letters and digits".
    QString description() const;

    friend bool operator==(const TileSet &a, const TileSet &b)
    {
        return a.m_groups == b.m_groups && a.m_folding == b.m_folding;
    }

private:
    QList<Group> m_groups;
    QString m_symbols; // every group's symbols, in tile order
    Letters::Folding m_folding;
};
