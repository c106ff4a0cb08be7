#pragma once

#include "game/gamerules.h"
#include "game/tileset.h"
#include "languages/listlanguage.h"
#include "wordlists/gametext.h"
#include "wordlists/wordlistformat.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

// The board's one promise, checked for every word of a list as the game and the tool play
// it: guessing exactly the tiles of the letters a word holds wins it; a tile it holds is
// never a miss (it finds the characters holding it); a tile it does not hold finds
// nothing; and the tool calls a word unplayable exactly when the board has nothing in it
// to guess. Shared by the property test and the fuzz target.
namespace BoardPromise {

// The tiles a word's letters call for, worked out letter by letter from the word in
// composed form, apart from how the board lays the word out in characters.
inline QSet<QChar> lettersHeld(const QString &word, const TileSet &tiles)
{
    QSet<QChar> held;
    const Letters::Folding folding = tiles.foldingOf(word);
    for (const QStringView character : GameText::characters(word)) {
        const QString composed = character.toString().normalized(QString::NormalizationForm_C);
        bool letters = false;
        for (const QChar c : composed) {
            const QChar tile = Letters::tileLetter(QStringView(&c, 1), folding);
            letters = letters || !tile.isNull();
            if (!tile.isNull() && tiles.contains(tile))
                held.insert(tile);
        }
        // A character of no letter is its own cell: a digit is found by its tile.
        if (!letters && tiles.contains(GameRules::letterCell(character.front())))
            held.insert(GameRules::letterCell(character.front()));
    }
    return held;
}

// What breaks the promise for word on tiles, or an empty string.
inline QString breach(const QString &word, const TileSet &tiles)
{
    const QString trimmed = WordListFormat::trimSpaces(word);
    if (trimmed.isEmpty() || GameText::length(trimmed) > GameRules::SlotCount)
        return {};
    const GameRules::WordLayout layout = GameRules::layOutWord(trimmed, tiles);
    const qsizetype length = layout.letters.size();
    QList<bool> found(length, false);
    int hidden = 0;
    QSet<QChar> cellsOnTiles;
    for (qsizetype j = 0; j < length; ++j) {
        found[j] = !tiles.contains(layout.letters.at(j));
        hidden += found[j] ? 0 : 1;
        for (const QChar cell : layout.cells.at(j)) {
            if (tiles.contains(cell))
                cellsOnTiles.insert(cell);
        }
        if (found[j] && !layout.slots.at(j).caption.isEmpty() && layout.slots.at(j).caption != layout.found.at(j)
            && layout.slots.at(j).visible)
            return QStringLiteral("slot %1 shown from the start is not the character").arg(j);
    }
    if (tiles.guesses(trimmed) != (hidden > 0))
        return QStringLiteral("the tool's verdict (%1) is not the board's").arg(tiles.guesses(trimmed));
    if (hidden != length - layout.lettersShown)
        return QStringLiteral("%1 hidden slots but %2 shown from the start").arg(hidden).arg(layout.lettersShown);
    const QSet<QChar> held = lettersHeld(trimmed, tiles);
    if (held != cellsOnTiles)
        return QStringLiteral("the word holds %1 tiles but its slots are found by %2").arg(held.size()).arg(cellsOnTiles.size());
    // Every tile: those the word holds find a slot, the others none.
    for (int tile = 0; tile < tiles.size(); ++tile) {
        const QChar symbol = tiles.symbol(tile);
        bool finds = false;
        for (qsizetype j = 0; j < length; ++j)
            finds = finds || layout.cells.at(j).contains(symbol);
        if (finds != held.contains(symbol))
            return QStringLiteral("tile %1 %2 a slot").arg(symbol, finds ? QStringLiteral("finds") : QStringLiteral("finds no"));
    }
    // Guessing exactly the tiles held wins.
    for (const QChar symbol : held) {
        for (qsizetype j = 0; j < length; ++j) {
            if (layout.cells.at(j).contains(symbol))
                found[j] = true;
        }
    }
    if (found.contains(false))
        return QStringLiteral("the tiles of its letters leave a slot hidden");
    // A letter with a tile is never given away: its character starts hidden.
    const Letters::Folding folding = tiles.foldingOf(trimmed);
    const QList<QStringView> characters = GameText::characters(trimmed);
    for (qsizetype j = 0; j < length; ++j) {
        const QString tileLetters = Letters::tileLetters(characters.at(j), folding);
        for (const QChar letter : tileLetters) {
            if (tiles.contains(letter) && !tiles.contains(layout.letters.at(j)))
                return QStringLiteral("slot %1 holds a letter of a tile but is shown from the start").arg(j);
        }
    }
    return {};
}

// The board of a list as the game sets it up, in the language the list's letters tell
// (stored: the code kept with the list).
inline TileSet boardOf(const QStringList &words, bool plainAccents, const QString &stored = {})
{
    TileSet::Chooser chooser(plainAccents);
    for (const QString &word : words)
        chooser.add(word);
    return chooser.tileSet(ListLanguage::resolve(stored, chooser.census(), QLocale::c()));
}

// Every letter of the list has a tile unless the board is full.
inline QString missingTile(const QStringList &words, const TileSet &tiles)
{
    int letterTiles = 0;
    for (const TileSet::Group &group : tiles.groups()) {
        if (group.symbols != QStringLiteral("0123456789"))
            letterTiles += int(group.symbols.size());
    }
    if (letterTiles >= TileSet::MaxLetterTiles)
        return {};
    for (const QString &word : words) {
        const QString trimmed = WordListFormat::trimSpaces(word);
        if (GameText::length(trimmed) > GameRules::SlotCount)
            continue;
        const Letters::Folding folding = tiles.foldingOf(trimmed);
        for (const QStringView character : GameText::characters(trimmed)) {
            for (const QChar letter : Letters::tileLetters(character, folding)) {
                if (!tiles.contains(letter))
                    return QStringLiteral("%1 of %2 has no tile").arg(letter, trimmed);
            }
        }
    }
    return {};
}

} // namespace BoardPromise
