#include "artwork/artwork.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using Painter = std::function<QPixmap(qreal)>;
Q_DECLARE_METATYPE(Painter)

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesHaveTheirSizeAtEveryScale_data();
    void picturesHaveTheirSizeAtEveryScale();
    void picturesAreNotOneFlatColour_data();
    void picturesAreNotOneFlatColour();
    void backgroundTileJoinsItsNeighboursWithoutSeams_data();
    void backgroundTileJoinsItsNeighboursWithoutSeams();
    void landscapeMiddleIsLightEnoughForBlackLines();
    void lossFaceIsYellow();
    void programIconIsPaintedAtEveryDesktopSize();

private:
    static void addPictureRows(bool bothScales);
};

namespace {

int brightness(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

int difference(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
        + qAbs(qAlpha(a) - qAlpha(b));
}

// How much the image changes from column x to column x + 1 (wrapping round to
// column 0 after the last), added up over the whole column.
qint64 columnStep(const QImage &image, int x)
{
    const int next = (x + 1) % image.width();
    qint64 step = 0;
    for (int y = 0; y < image.height(); ++y)
        step += difference(image.pixel(x, y), image.pixel(next, y));
    return step;
}

QImage transposed(const QImage &image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

void TestArtwork::addPictureRows(bool bothScales)
{
    QTest::addColumn<Painter>("paint");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");

    const struct {
        const char *name;
        Painter paint;
        QSize size;
    } pictures[] = {
        {"background_tile", Artwork::backgroundTile, {50, 49}},
        {"landscape", Artwork::landscape, {159, 246}},
        {"loss_face", Artwork::lossFace, {32, 32}},
        {"title_page", Artwork::titlePage, {352, 150}},
    };
    for (const auto &picture : pictures) {
        QTest::addRow("%s_at_1x", picture.name) << picture.paint << picture.size << qreal(1.0);
        if (bothScales)
            QTest::addRow("%s_at_2x", picture.name) << picture.paint << picture.size << qreal(2.0);
    }
}

void TestArtwork::picturesHaveTheirSizeAtEveryScale_data()
{
    addPictureRows(true);
}

void TestArtwork::picturesHaveTheirSizeAtEveryScale()
{
    QFETCH(Painter, paint);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);

    const QPixmap picture = paint(dpr);
    QCOMPARE(picture.devicePixelRatio(), dpr);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(picture.size(), size * dpr);
}

void TestArtwork::picturesAreNotOneFlatColour_data()
{
    addPictureRows(false);
}

void TestArtwork::picturesAreNotOneFlatColour()
{
    QFETCH(Painter, paint);

    const QImage image = paint(1.0).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 16, qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));
}

void TestArtwork::backgroundTileJoinsItsNeighboursWithoutSeams_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("at_1x") << 1.0;
    QTest::newRow("at_2x") << 2.0;
    // The board scaled by a factor whose tile is no whole number of pixels wide or high.
    QTest::newRow("at_1.5x") << 1.5;
    QTest::newRow("at_2.61x_on_a_projector") << 2.61;
}

// Where one tile meets the next, the picture may change no more sharply than it does
// between the two most different neighbouring lines inside the tile: a gradient, an
// edge or a motif cut off at the border would make the seam the sharpest line.
void TestArtwork::backgroundTileJoinsItsNeighboursWithoutSeams()
{
    QFETCH(qreal, dpr);

    const QImage tile = Artwork::backgroundTile(dpr).toImage().convertToFormat(QImage::Format_ARGB32);
    // Painted to its last line of pixels: a line painted in part would show as a dark
    // seam on the board between the copies.
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            QVERIFY2(qAlpha(tile.pixel(x, y)) == 255, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    }
    for (const QImage &image : {tile, transposed(tile)}) {
        qint64 sharpestInside = 0;
        for (int x = 0; x + 1 < image.width(); ++x)
            sharpestInside = std::max(sharpestInside, columnStep(image, x));
        const qint64 seam = columnStep(image, image.width() - 1);
        QVERIFY2(seam <= sharpestInside,
                 qPrintable(QStringLiteral("seam %1, sharpest inside %2").arg(seam).arg(sharpestInside)));
    }
}

// The gallows and the win screen's figure are drawn in black over the middle.
void TestArtwork::landscapeMiddleIsLightEnoughForBlackLines()
{
    const QImage image = Artwork::landscape(1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect middle(30, 44, 92, 160);
    qint64 total = 0;
    int darkest = 255;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            total += brightness(pixel);
            darkest = std::min(darkest, brightness(pixel));
        }
    }
    const qint64 mean = total / (qint64(middle.width()) * middle.height());
    QVERIFY2(mean >= 160, qPrintable(QStringLiteral("mean brightness %1").arg(mean)));
    QVERIFY2(darkest >= 100, qPrintable(QStringLiteral("darkest pixel %1").arg(darkest)));
}

void TestArtwork::lossFaceIsYellow()
{
    const QImage image = Artwork::lossFace(1.0).toImage();
    const QColor forehead = image.pixelColor(16, 5); // clear of the eyes and brows
    QVERIFY2(forehead.hue() >= 40 && forehead.hue() <= 65, qPrintable(forehead.name()));
    QVERIFY(forehead.saturation() > 120);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // a round face: the corners are see-through
}

void TestArtwork::programIconIsPaintedAtEveryDesktopSize()
{
    const QIcon icon = Artwork::programIcon();
    const QList<QSize> available = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(available.contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(image.pixelColor(side / 2, side / 2).alpha() > 0);
    }
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
