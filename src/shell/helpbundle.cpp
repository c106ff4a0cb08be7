#include "helpbundle.h"

#include "diagnostics/failure.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The node flags of the format; a bundle built for the program has files stored as they
// are, so a compressed one is refused rather than unpacked.
constexpr quint16 compressedFlag = 0x01;
constexpr quint16 directoryFlag = 0x02;
constexpr quint16 compressedZstdFlag = 0x04;

// Far beyond any help, and small enough that a damaged tree cannot make the reader or the
// book that reads every page do unbounded work: files and folders, and a path's length.
constexpr qsizetype largestEntryCount = 10000;
constexpr qsizetype longestPath = 255;


// The part of a bundle that a number or text was read for, named in the message.
enum class Part { Header, Tree, Name, File };

QString partName(Part part)
{
    switch (part) {
    case Part::Header:
        return QCoreApplication::translate("HelpBundle", "the header");
    case Part::Tree:
        return QCoreApplication::translate("HelpBundle", "the tree of files");
    case Part::Name:
        return QCoreApplication::translate("HelpBundle", "a name");
    case Part::File:
        return QCoreApplication::translate("HelpBundle", "a file");
    }
    return {};
}

// Reads a bundle's big-endian numbers and texts at offsets that are checked against its
// size before a byte is touched: every failure of a check is the bundle's damage.
class BundleReader
{
public:
    BundleReader(QByteArrayView bytes, const QString &name)
        : m_bytes(bytes)
        , m_name(name)
    {
    }

    [[noreturn]] void damaged(const QString &what) const
    {
        throw Failure::fileAccess(m_name, QCoreApplication::translate("HelpBundle", "it is not a sound help file: %1").arg(what));
    }

    qint64 size() const { return m_bytes.size(); }

    // The length bytes at offset, all inside the bundle.
    QByteArrayView at(quint64 offset, quint64 length, Part part) const
    {
        const auto size = quint64(m_bytes.size());
        if (offset > size || length > size - offset)
            damaged(QCoreApplication::translate("HelpBundle", "%1 lies outside the file").arg(partName(part)));
        return m_bytes.sliced(qsizetype(offset), qsizetype(length));
    }

    quint16 number2(quint64 offset, Part part) const
    {
        const QByteArrayView bytes = at(offset, 2, part);
        return quint16((quint8(bytes[0]) << 8) | quint8(bytes[1]));
    }

    quint32 number4(quint64 offset, Part part) const
    {
        const QByteArrayView bytes = at(offset, 4, part);
        return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8)
            | quint32(quint8(bytes[3]));
    }

    // A name: its length in UTF-16 units, a hash the reader does not need, the units.
    QString name(quint64 offset) const
    {
        const quint16 length = number2(offset, Part::Name);
        const QByteArrayView units = at(offset + 6, quint64(length) * 2, Part::Name);
        QString text(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i)
            text[i] = QChar(char16_t((quint8(units[2 * i]) << 8) | quint8(units[2 * i + 1])));
        if (text.isEmpty() || text.contains(u'/') || text.contains(QChar(0)) || text == u"."_s || text == u".."_s)
            damaged(QCoreApplication::translate("HelpBundle", "a file or folder has no usable name"));
        return text;
    }

private:
    QByteArrayView m_bytes;
    const QString &m_name;
};

} // namespace

HelpBundle HelpBundle::read(const QByteArray &bytes, const QString &name)
{
    const BundleReader reader(bytes, name);
    if (!bytes.startsWith("qres"))
        reader.damaged(QCoreApplication::translate("HelpBundle", "it does not start as one"));
    const quint32 version = reader.number4(4, Part::Header);
    if (version < 1 || version > 3)
        reader.damaged(QCoreApplication::translate("HelpBundle", "version %1 is not one that is read").arg(version));
    const quint64 headerSize = version >= 3 ? 24 : 20;
    const quint64 tree = reader.number4(8, Part::Header);
    const quint64 data = reader.number4(12, Part::Header);
    const quint64 names = reader.number4(16, Part::Header);
    reader.at(0, headerSize, Part::Header);
    if (tree < headerSize || data < headerSize || names < headerSize)
        reader.damaged(QCoreApplication::translate("HelpBundle", "its header points into itself"));

    // A node: its name, its flags, then a folder's child count and first child, or a
    // file's locale and the place of its bytes; from version 2 on, a time stamp.
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    const quint64 nodes = quint64(reader.size()) > tree ? (quint64(reader.size()) - tree) / nodeSize : 0;
    const auto node = [&](quint64 index) { return tree + index * nodeSize; };
    if (nodes == 0 || !(reader.number2(node(0) + 4, Part::Tree) & directoryFlag))
        reader.damaged(QCoreApplication::translate("HelpBundle", "it has no folder at its root"));

    // Folders are walked from the root; each node may belong to one folder only and
    // follows the folder it belongs to, so the walk visits every node at most once and
    // ends, however the tree is damaged.
    struct Folder
    {
        quint64 index;
        QString path;
    };
    QList<Folder> folders{{0, QString()}};
    QList<bool> claimed(qsizetype(nodes), false);
    claimed[0] = true;
    HelpBundle bundle;
    bundle.m_bytes = bytes;
    qsizetype entries = 0;
    // The files' bytes together are no more than the bundle: files that share their bytes
    // could otherwise make one page of the bundle many pages of the book.
    quint64 fileBytes = 0;
    for (qsizetype f = 0; f < folders.size(); ++f) {
        const Folder folder = folders.at(f);
        const quint64 count = reader.number4(node(folder.index) + 6, Part::Tree);
        const quint64 first = reader.number4(node(folder.index) + 10, Part::Tree);
        if (count == 0)
            continue;
        if (first <= folder.index || first > nodes || count > nodes - first)
            reader.damaged(QCoreApplication::translate("HelpBundle", "a folder's files lie outside its tree"));
        entries += qsizetype(count);
        if (entries > largestEntryCount)
            reader.damaged(QCoreApplication::translate("HelpBundle", "it holds more files than any help"));
        for (quint64 child = first; child < first + count; ++child) {
            if (std::exchange(claimed[qsizetype(child)], true))
                reader.damaged(QCoreApplication::translate("HelpBundle", "a file belongs to two folders"));
            const QString childName = reader.name(names + reader.number4(node(child), Part::Tree));
            const QString path = folder.path.isEmpty() ? childName : folder.path + u'/' + childName;
            if (path.size() > longestPath)
                reader.damaged(QCoreApplication::translate("HelpBundle", "a file's name is longer than any in a help file"));
            const quint16 flags = reader.number2(node(child) + 4, Part::Tree);
            if (flags & ~(compressedFlag | directoryFlag | compressedZstdFlag))
                reader.damaged(QCoreApplication::translate("HelpBundle", "%1 is marked in a way that is not read").arg(path));
            if (flags & directoryFlag) {
                folders.append({child, path});
                continue;
            }
            if (flags & (compressedFlag | compressedZstdFlag))
                reader.damaged(QCoreApplication::translate("HelpBundle", "%1 is compressed").arg(path));
            const quint64 place = data + reader.number4(node(child) + 10, Part::Tree);
            const quint64 length = reader.number4(place, Part::File);
            reader.at(place + 4, length, Part::File);
            fileBytes += length;
            if (fileBytes > quint64(reader.size()))
                reader.damaged(QCoreApplication::translate("HelpBundle", "its files share their bytes"));
            if (bundle.m_files.contains(path))
                reader.damaged(QCoreApplication::translate("HelpBundle", "it holds two files named %1").arg(path));
            bundle.m_files.insert(path, {qsizetype(place + 4), qsizetype(length)});
        }
    }
    return bundle;
}

QStringList HelpBundle::names() const
{
    QStringList names = m_files.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray HelpBundle::file(const QString &name) const
{
    const auto found = m_files.constFind(name);
    return found == m_files.cend() ? QByteArray() : m_bytes.sliced(found->first, found->second);
}
