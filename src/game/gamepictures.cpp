#include "gamepictures.h"

#include "artwork/artwork.h"

#include <QPixmapCache>

namespace {

// Paints a picture once per device pixel ratio; Qt's pixmap cache keeps it (and lets
// it go with the application).
QPixmap cached(const QString &name, qreal dpr, QPixmap (*paint)(qreal))
{
    const QString key = name + QLatin1Char('@') + QString::number(dpr);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = paint(dpr);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace

namespace GamePictures {

QPixmap landscape(qreal dpr)
{
    return cached(QStringLiteral("hangman-landscape"), dpr, &Artwork::landscape);
}

QPixmap backgroundTile(qreal dpr)
{
    return cached(QStringLiteral("hangman-tile"), dpr, &Artwork::backgroundTile);
}

QPixmap lossFace(qreal dpr)
{
    return cached(QStringLiteral("hangman-loss-face"), dpr, &Artwork::lossFace);
}

} // namespace GamePictures
