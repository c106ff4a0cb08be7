#pragma once

#include "letters.h"
#include "languages/listlanguage.h"

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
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
        // plainAccents: every marked letter, a letter of its own in the language or not,
        // is guessed with its plain letter (Ą with A, Ё with Е); the Turkish İ stays apart.
        explicit Chooser(bool plainAccents = false);

        // word as the list holds it; the game trims its spaces when it picks it. A word
        // longer than the game ever plays calls for nothing.
        void add(QStringView word);
        // The letters of every word the game plays, to tell the list's language (ListLanguage).
        const LetterCensus &census() const { return m_census; }
        // The tiles of the words added, played in language. Without one (invalid): the
        // letters A to Z when the words' letters are all among them (or there are none
        // and no digit either), as the board has always been; otherwise a tile for every
        // letter the words use and every letter of the base alphabet of each script they
        // are written in (see Letters::baseAlphabet), in the order of the alphabet. With
        // one: the language's whole alphabet, A to Z for a Latin one, and a tile for every
        // other letter the words use once folded (é is E in French), in the language's
        // order. Letters of scripts that look alike (Latin, Greek, Cyrillic) are kept
        // apart in a group (a row) for each script. Then the digits when a word holds one.
        TileSet tileSet(const Language &language = {}) const;

    private:
        void addCharacter(QStringView character, bool turkishWord);

        bool m_plainAccents = false;
        LetterCensus m_census; // every unit of every word
        void see(char16_t unit) { m_seen[unit >> 6] |= quint64(1) << (unit & 63); }
        bool seen(char16_t unit) const { return (m_seen[unit >> 6] >> (unit & 63)) & 1; }

        std::array<quint64, 0x10000 / 64> m_seen{}; // characters of one unit, as bits
        bool m_turkishSmallI = false; // an i in a word that holds ı or İ, so the small İ
        QSet<QString> m_clusters; // characters of several units (a letter and its marks)
        QSet<QString> m_turkishClusters; // the same in words that hold ı or İ
    };

    // No tiles at all.
    TileSet() = default;
    explicit TileSet(QList<Group> groups, Letters::Folding folding = {});

    // The 26 letters A to Z in English: the board of a list of English words.
    static TileSet letters();
    // The set a list of words is played with (see Chooser).
    static TileSet forWords(const QStringList &words, bool plainAccents = false, const Language &language = {});

    const QList<Group> &groups() const { return m_groups; }
    const Letters::Folding &folding() const { return m_folding; }
    int size() const { return int(m_symbols.size()); }
    bool isEmpty() const { return m_symbols.isEmpty(); }
    // The symbol of tile i, 0 <= i < size().
    QChar symbol(int tile) const { return m_symbols.at(tile); }
    // The tile of a word's cell, or -1 when the cell is not guessed (shown from the start).
    int indexOf(QChar cell) const { return int(m_symbols.indexOf(cell)); }
    bool contains(QChar cell) const { return m_symbols.contains(cell); }
    // The list's language the set was chosen for (invalid when none).
    const Language &language() const { return m_folding.language; }
    // The folding of a word of the list (see Letters::foldingOf).
    Letters::Folding foldingOf(QStringView word) const { return Letters::foldingOf(word, m_folding); }
    // The cell of a character of a word (see GameText::characters): the tile letter of a
    // letter, any other character upper-cased. folding is the word's (foldingOf()).
    QChar cellOf(QStringView character) const { return cellOf(character, m_folding); }
    QChar cellOf(QStringView character, const Letters::Folding &folding) const;
    // Every cell of a character, cellOf() first: a character of several letters (Thai ทำ)
    // has the tile letter of each. A character is found by any of its cells.
    QString cellsOf(QStringView character, const Letters::Folding &folding) const;
    // How character shows in its slot, after previous in its word (see Letters::shown).
    QString shownAs(QStringView character, QStringView previous = {}) const
    {
        return Letters::shown(character, m_folding, previous);
    }
    QString shownAs(QStringView character, const Letters::Folding &folding, QStringView previous = {}) const
    {
        return Letters::shown(character, folding, previous);
    }
    // Whether a game of word has anything to guess: a character of it with a cell that is
    // a symbol. The board plays such a word and shows any other from the start.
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
