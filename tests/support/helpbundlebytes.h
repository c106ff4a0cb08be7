#pragma once

#include <QByteArray>

// The bytes of a help file (Qt's binary resource format), read and damaged by the tests
// of what reads them: the header holds, after "qres" and the version, the places of the
// tree of files, of the files' bytes and of the names, each a big-endian 32-bit number.
namespace HelpBundleBytes {

inline quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    return (quint32(quint8(bytes.at(at))) << 24) | (quint32(quint8(bytes.at(at + 1))) << 16)
        | (quint32(quint8(bytes.at(at + 2))) << 8) | quint32(quint8(bytes.at(at + 3)));
}

// bytes with the big-endian number value of size bytes written at at.
inline QByteArray withNumber(QByteArray bytes, qsizetype at, quint32 value, int size = 4)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
    return bytes;
}

inline qsizetype treeOf(const QByteArray &bytes)
{
    return numberAt(bytes, 8);
}

// bytes with the root folder's files said to lie far beyond the tree: the root is the
// tree's first node, and the number of its first file stands 10 bytes into it.
inline QByteArray withRootFilesBeyondTheTree(const QByteArray &bytes)
{
    return withNumber(bytes, treeOf(bytes) + 10, 0x7FFFFF00);
}

} // namespace HelpBundleBytes
