#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>

// Helpers shared by the painting code of the program's pictures; not part of the API.
namespace Artwork::Painting {

// A transparent canvas of the given size in device-independent pixels, ready to
// paint for dpr: a QPainter on it works in device-independent coordinates.
QImage canvas(QSize size, qreal dpr);

// The finished picture, keeping the canvas's device pixel ratio.
QPixmap finish(const QImage &canvas);

// The playful face used for lettering: Comic Neue where installed, else a sans font.
QFont playfulFont(qreal pixelSize, bool bold = true);

} // namespace Artwork::Painting
