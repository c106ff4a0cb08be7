// Writes every picture of the program as PNG files, at 1x and 2x, so that they can
// be looked at outside the program, and the program icon at each size that the
// desktop packaging installs.
//
// Usage: hangman-render-artwork <folder>

#include "artwork/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

#include <functional>

namespace {

bool save(const QPixmap &pixmap, const QString &path)
{
    if (pixmap.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Needs no screen: the pictures are painted off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: hangman-render-artwork <folder>\n";
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args.at(1) << '\n';
        return 1;
    }

    const std::pair<QString, std::function<QPixmap(qreal)>> pictures[] = {
        {QStringLiteral("background-tile"), Artwork::backgroundTile},
        {QStringLiteral("landscape"), Artwork::landscape},
        {QStringLiteral("loss-face"), Artwork::lossFace},
        {QStringLiteral("title-page"), Artwork::titlePage},
    };
    bool ok = true;
    for (const auto &[name, paint] : pictures) {
        ok &= save(paint(1.0), folder.filePath(name + QStringLiteral(".png")));
        ok &= save(paint(2.0), folder.filePath(name + QStringLiteral("@2x.png")));
    }

    const QIcon icon = Artwork::programIcon();
    for (const QSize &size : icon.availableSizes()) {
        const QString name = QStringLiteral("icon-%1.png").arg(size.width());
        ok &= save(icon.pixmap(size, 1.0), folder.filePath(name));
    }
    return ok ? 0 : 1;
}
