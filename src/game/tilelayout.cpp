#include "tilelayout.h"

#include "tileset.h"

#include <algorithm>
#include <cmath>

namespace {

// The board as designed, in twips.
constexpr qreal PanelLeft = 240;
constexpr qreal PanelBottom = 1320 + 2655;
constexpr qreal PanelWidth = 5535;
constexpr qreal PanelHeight = 2655;
constexpr qreal HighestPanelTop = 120; // as far as the panel may grow upwards
constexpr qreal Margin = 120;          // left, right and top, from the panel's edge to the grid
constexpr qreal BottomMargin = 240;
constexpr qreal TileWidth = 615;
constexpr qreal TileHeight = 495;
constexpr qreal ColumnStep = 780;
constexpr qreal RowStep = 600;
constexpr qreal FontPoints = 24;
constexpr qreal HintWidth = 1155;
constexpr qreal HintHeight = 375;
constexpr qreal HintInset = 60;  // from the grid's right edge to the button's
constexpr qreal HintClearance = 120; // at least, from the last tile to the button

constexpr qreal InnerWidth = PanelWidth - 2 * Margin;
constexpr qreal DesignedInnerHeight = PanelHeight - Margin - BottomMargin;
constexpr qreal LargestInnerHeight = PanelBottom - HighestPanelTop - Margin - BottomMargin;

constexpr qreal PerPixel = 15;

// One way of laying the tiles out: c columns, the rows it takes, and the factor the
// designed tile size is taken by.
struct Grid
{
    int columns = 1;
    int rows = 0;
    int lastRowTiles = 0; // tiles in the last row that holds any
    bool hintRow = false; // the hint button has a row of its own below the tiles
    qreal factor = 0;
};

qreal widthOf(int columns, qreal factor)
{
    return factor * (columns * ColumnStep - (ColumnStep - TileWidth));
}

qreal heightOf(int rows, qreal factor)
{
    return factor * (rows * RowStep - (RowStep - TileHeight));
}

qreal factorFor(int columns, int rows)
{
    return std::min({1.0, InnerWidth / widthOf(columns, 1), LargestInnerHeight / heightOf(rows, 1)});
}

Grid gridOf(const QList<int> &groupSizes, int columns)
{
    Grid grid;
    grid.columns = columns;
    for (const int size : groupSizes) {
        if (size <= 0)
            continue;
        grid.rows += (size + columns - 1) / columns;
        grid.lastRowTiles = size - (size - 1) / columns * columns;
    }
    grid.rows = std::max(grid.rows, 1);
    grid.factor = factorFor(columns, grid.rows);
    // The hint button stands right of the last tile when the row leaves it room, else
    // on a row of its own.
    const qreal free = widthOf(columns, grid.factor) - grid.lastRowTiles * ColumnStep * grid.factor;
    if (grid.lastRowTiles > 0 && free < HintWidth + (HintInset + HintClearance) * grid.factor) {
        grid.hintRow = true;
        ++grid.rows;
        grid.factor = factorFor(columns, grid.rows);
    }
    return grid;
}

// Larger tiles first, then fewer rows, then more columns.
bool better(const Grid &a, const Grid &b)
{
    constexpr qreal Tolerance = 1e-9;
    if (std::abs(a.factor - b.factor) > Tolerance)
        return a.factor > b.factor;
    if (a.rows != b.rows)
        return a.rows < b.rows;
    return a.columns > b.columns;
}

QRectF inPixels(qreal x, qreal y, qreal width, qreal height)
{
    return {x / PerPixel, y / PerPixel, width / PerPixel, height / PerPixel};
}

} // namespace

TileLayout TileLayout::forGroups(const QList<int> &groupSizes)
{
    int count = 0;
    for (const int size : groupSizes)
        count += std::max(size, 0);

    Grid grid = gridOf(groupSizes, 1);
    for (int columns = 2; columns <= count; ++columns) {
        const Grid candidate = gridOf(groupSizes, columns);
        if (better(candidate, grid))
            grid = candidate;
    }

    const qreal k = grid.factor;
    const qreal gridWidth = widthOf(grid.columns, k);
    const qreal gridHeight = heightOf(grid.rows, k);
    const qreal panelHeight = std::max(PanelHeight, gridHeight + Margin + BottomMargin);
    const qreal panelTop = PanelBottom - panelHeight;
    const qreal gridLeft = Margin + (InnerWidth - gridWidth) / 2;
    const qreal gridTop = Margin + std::max(0.0, (DesignedInnerHeight - gridHeight) / 2);

    TileLayout layout;
    layout.columns = grid.columns;
    layout.rows = grid.rows;
    layout.fontPoints = FontPoints * k;
    layout.panel = inPixels(PanelLeft, panelTop, PanelWidth, panelHeight);
    int row = 0;
    for (const int size : groupSizes) {
        for (int i = 0; i < size; ++i) {
            const int column = i % grid.columns;
            if (i > 0 && column == 0)
                ++row;
            layout.tiles << inPixels(gridLeft + column * ColumnStep * k, gridTop + row * RowStep * k,
                                     TileWidth * k, TileHeight * k);
        }
        if (size > 0)
            ++row;
    }
    const int hintRow = grid.rows - 1;
    const qreal hintRight = PanelLeft + gridLeft + gridWidth - HintInset * k;
    const qreal hintMiddle = panelTop + gridTop + hintRow * RowStep * k + TileHeight * k / 2;
    layout.hintButton = inPixels(hintRight - HintWidth, hintMiddle - HintHeight / 2, HintWidth, HintHeight);
    return layout;
}

TileLayout TileLayout::of(const TileSet &tiles)
{
    QList<int> sizes;
    for (const TileSet::Group &group : tiles.groups())
        sizes << int(group.symbols.size());
    return forGroups(sizes);
}
