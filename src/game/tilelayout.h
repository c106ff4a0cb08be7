#pragma once

#include <QList>
#include <QRectF>

class TileSet;

// Where the tiles of a board lie at the board's designed size, for any set of tiles: a
// grid in the tile panel, the tiles in reading order, each group starting a row of its
// own, and the hint button at the right end of the last row.
//
// The grid takes the designed tile size (615 x 495 twips, 780 twips from one tile to the
// next) whenever it fits, and shrinks only as far as it must. The panel keeps its place
// and size as designed while the tiles fit in it and otherwise grows upwards, into the
// free space above it. Among the grids that give the largest tiles the one with the
// fewest rows is taken, then the widest: the 26 letters lie in rows of 7 (A-G, H-N, O-U,
// V-Z) exactly as designed, and digits follow in rows of their own.
//
// Everything is in the board's design pixels (15 twips each), as fractions where a
// shrunk grid needs them; the view scales them with the board.
struct TileLayout
{
    QRectF panel;        // the tile panel, on the board
    QList<QRectF> tiles; // tile i, inside the panel
    QRectF hintButton;   // the hint button, on the board
    qreal fontPoints = 0; // the size of the tiles' symbols
    int columns = 0;
    int rows = 0;

    // The layout for groups of the given sizes, in the order the tiles are shown.
    static TileLayout forGroups(const QList<int> &groupSizes);
    static TileLayout of(const TileSet &tiles);
};
