#pragma once

#include "wordrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// KVTML, the XML vocabulary format of the KDE education programs: entries, each with
// translations by identifier, each translation a text and often a comment. Version 2 is
// read and written, and version 1 (whose entries hold an original and its translations)
// is read. Nothing is ever fetched (a DOCTYPE naming a web address is read as text).
namespace Kvtml {

// Whether bytes are an XML document whose root element is kvtml (of any version); a
// text that only looks like XML is not, so it can be read as anything else.
bool isKvtml(const QByteArray &bytes);

// What a document gives as a word list under one translation: entries with a text, in
// file order, the word the translation's text and the definition its comment.
struct Imported
{
    struct Entry
    {
        QString id;
        qint64 line = 0; // of its start tag in the file, counted from 1
        WordRecord record;
    };
    QString translation;
    QStringList identifiers; // the document's translations, in file order
    QList<Entry> entries;
    int inactiveSkipped = 0;
    int withoutTextSkipped = 0;
};

// The most a document may nest its elements: far more than KVTML ever does, and few
// enough that a document of nothing but nested elements is refused early.
inline constexpr int deepestElement = 256;

// Reads the entries of a document under the translation id (empty: the first of the
// document). Entries marked inactive, and entries whose translation has no text, are
// left out. A version 1 document names its original "0" and its translations "1", "2"
// and on, in the order they stand in an entry.
//
// The document is read in one pass, in memory bounded by a small multiple of its size:
// only the texts of the translation read are kept, and the reader stops at the first
// text longer than a list can hold (GameText::length over 32767), before that at a
// stretch of more bytes without markup than the longest such text can take (which the
// XML reader would hold whole), at the entry that would be one more than a list can
// hold, at elements nested deeper than deepestElement, and at a document type that
// declares entities (which expand a few bytes into any number of characters; KVTML
// declares none).
//
// Throws Failure (InvalidFileFormat) naming name and the line for a document that is not
// well-formed XML, not KVTML, of another version, beyond those bounds, or without the
// translation asked for.
Imported read(const QByteArray &bytes, const QString &name, const QString &translation = QString());

// A KVTML 2 document of pairs (word, definition) with one identifier, the definition as
// the comment, in the pairs' order; UTF-8.
QByteArray write(const QList<std::pair<QString, QString>> &pairs, const QString &title);

} // namespace Kvtml
