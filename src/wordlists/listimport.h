#pragma once

#include "delimitedtext.h"
#include "wordrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads a table of words and definitions (tab-separated text or CSV, as spreadsheets save
// them) or a KVTML document into entries of a word list: what `hangman-wordlist import`
// writes and what the editor's Import adds to the open list.
class ListImport
{
    Q_DECLARE_TR_FUNCTIONS(ListImport)

public:
    // The most entries a header's 16-bit count can describe, and the longest text.
    static constexpr qsizetype mostEntries = 32767;
    static constexpr qsizetype longestText = 32767;

    struct Options
    {
        std::optional<DelimitedText::Separator> separator; // chosen by the content when empty
        QString translation;                               // of a KVTML document; the first when empty
        QString encoding;                                  // of a table; UTF-8 when empty
    };

    // One entry, and where it came from: a row of a table, or a KVTML entry (its
    // identifier) and the line it starts on.
    struct Entry
    {
        QString id; // null for a row of a table
        qint64 line = 0;
        WordRecord record;
    };

    struct Message
    {
        enum class Kind { Error, Warning, Note };
        Kind kind;
        QString text;
    };

    struct Imported
    {
        QList<Entry> entries;
        // Errors (what keeps the file from being read: then there are no entries),
        // warnings and notes, in the order met, each beginning with the source's name.
        QList<Message> messages;
        // How the file was read, for a summary: " (columns separated by commas)",
        // " (translation "en"; left out: …)"; empty for a tab-separated table.
        QString note;
        bool kvtml = false;
        QString encoding;            // the encoding a table was read in
        bool notText = false;        // a table had lines that are not text in its encoding
        int columnNamesLeftOut = 0;  // a first row of column names, left out
        int linesWithoutWord = 0;    // lines with a definition and no word, left out
        int entriesLeftOut = 0;      // KVTML entries marked inactive or without text
        int quotesReplaced = 0;      // entries whose texts hold a double quote

        bool failed() const;
        QStringList errors() const;
    };

    // Whether bytes are to be read as a KVTML document rather than a table: a KVTML
    // document, or any XML (which is then refused as no KVTML).
    static bool isDocument(const QByteArray &bytes);

    // Reads bytes, named source in messages. A table's separator and encoding and a
    // document's translation come from options. Never throws.
    static Imported read(const QByteArray &bytes, const QString &source, const Options &options);

    // Where an entry came from, for a message: "line 3", "entry 7 (line 120)".
    static QString placeOf(const Entry &entry);

    // Whether text is longer than a list holds.
    static bool isTooLong(const QString &text);
    // An error for each entry with a text longer than a list holds.
    static QStringList textsTooLong(const QString &source, const QList<Entry> &entries);
    // Cuts the texts longer than a list holds to the longest it holds; returns how many
    // entries were cut.
    static int cutTooLong(QList<Entry> &entries);

    // What an import adds to an open list.
    struct Addition
    {
        QList<WordRecord> records; // in file order
        int duplicates = 0;        // entries left out: the list, or the file before them, has the same entry
        int cut = 0;               // entries with a text cut to the longest a list holds
    };
    // The entries of a file to add to a list that holds existing, made as the list's save
    // writes them: double quotes become apostrophes and line breaks spaces, texts longer
    // than a list holds are cut. An entry with the same word (in any case) and the same
    // definition as one in the list or one before it in the file is left out, so that a
    // file imported twice adds nothing the second time.
    static Addition additionTo(const QList<WordRecord> &existing, QList<Entry> entries);

    // What an import into an open list did, for the user: where from and how read, how
    // many entries were added, what was left out and what was changed.
    static QString summary(const QString &source, const Imported &imported, const Addition &addition);
};
