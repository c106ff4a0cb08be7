#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

// The files of a help file. A help file is a bundle in Qt's binary resource format, made
// by rcc from resources/help without compression. It is read from memory and checked
// whole (its header, every node of its tree, every name and every file's place) before
// any file is given out, so a damaged or hostile file is refused, never trusted, and a
// file changed on the disk later changes nothing here.
class HelpBundle
{
public:
    HelpBundle() = default;

    // The files held in bytes, which the bundle keeps. Throws Failure (PathFileAccess)
    // naming name, with what is wrong, when bytes are not a complete and sound bundle.
    static HelpBundle read(const QByteArray &bytes, const QString &name);

    // The paths of the files inside the bundle ("index.html", "images/game.png"), sorted.
    QStringList names() const;
    bool contains(const QString &name) const { return m_files.contains(name); }
    // The bytes of a file; empty when the bundle has no such file.
    QByteArray file(const QString &name) const;

private:
    QByteArray m_bytes;
    // Where each file's bytes lie in m_bytes: files of a damaged bundle may share bytes,
    // and none is copied before it is asked for.
    QHash<QString, std::pair<qsizetype, qsizetype>> m_files;
};
