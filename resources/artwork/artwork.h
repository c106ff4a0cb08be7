#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, painted by code so that they stay sharp at any scale.
// Sizes are in device-independent pixels; dpr is the device pixel ratio to paint for.
namespace Artwork {

QPixmap backgroundTile(qreal dpr = 1.0); // 50 x 49, tiled over the main window
QPixmap landscape(qreal dpr = 1.0);      // 159 x 246, the desert behind the gallows
QPixmap lossFace(qreal dpr = 1.0);       // 32 x 32, the loss screen's face
QPixmap titlePage(qreal dpr = 1.0);      // 352 x 150, the title page
QIcon programIcon();

} // namespace Artwork
