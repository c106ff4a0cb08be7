#pragma once

#include "wordrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// KVTML, the XML vocabulary format of the KDE education programs: entries, each with
// translations by identifier, each translation a text and often a comment. Version 2 is
// read and written; the XML is read in one pass, and nothing is ever fetched (a DOCTYPE
// naming a web address is read as text).
namespace Kvtml {

// Whether bytes are an XML document whose root element is kvtml (of any version); a
// text that only looks like XML is not, so it can be read as anything else.
bool isKvtml(const QByteArray &bytes);

struct Translation
{
    QString id;
    QString text;
    QString comment;
};

struct Entry
{
    QString id;
    qint64 line = 0; // of its start tag in the file, counted from 1
    bool inactive = false;
    QList<Translation> translations;
};

struct Document
{
    QString title;
    QStringList identifiers; // in file order
    QList<Entry> entries;    // in file order
};

// Reads a KVTML 2 document. Throws Failure (InvalidFileFormat) naming name for a document
// that is not well-formed XML, not KVTML, or KVTML of another version.
Document read(const QByteArray &bytes, const QString &name);

// What a document gives as a word list under one translation: entries with a text, in
// file order, the word the translation's text and the definition its comment.
struct Imported
{
    struct Entry
    {
        QString id;
        qint64 line = 0;
        WordRecord record;
    };
    QString translation;
    QList<Entry> entries;
    int inactiveSkipped = 0;
    int withoutTextSkipped = 0;
};

// The entries of document under the translation id (empty: the first identifier).
// Entries marked inactive, and entries whose translation has no text, are left out.
// Throws Failure (InvalidFileFormat) when the document has no such translation.
Imported entriesOf(const Document &document, const QString &translation, const QString &name);

// A KVTML 2 document of pairs (word, definition) with one identifier, the definition as
// the comment, in the pairs' order; UTF-8.
QByteArray write(const QList<std::pair<QString, QString>> &pairs, const QString &title);

} // namespace Kvtml
