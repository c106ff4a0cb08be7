#pragma once

#include <QPixmap>

// The game windows' pictures, painted once for a device pixel ratio and shared by every
// widget that shows them (QPixmap copies share the one image).
namespace GamePictures {

QPixmap landscape(qreal dpr);
QPixmap backgroundTile(qreal dpr);
QPixmap lossFace(qreal dpr);

} // namespace GamePictures
