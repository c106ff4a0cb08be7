#pragma once

#include "helpbundle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program's help: a file of HTML pages bundled as a Qt resource (built from
// resources/help), read whole and checked when the book is opened. Each page gives its title
// in <title> and its index keywords in <meta name="keywords" content="a; b; c">; the
// book gathers them into the keyword index and keeps each page's text for searching.
class HelpBook
{
public:
    struct Page
    {
        QString name; // file name inside the book, as "howtoplay.html"
        QString title;
        QStringList keywords;
        QStringList words; // the body's words in lower case, in order
    };

    struct IndexEntry
    {
        QString keyword;
        QString page;
    };

    // The page every book opens with, which links to all others.
    static QString contentsPage() { return QStringLiteral("index.html"); }

    // Reads the help file at path. Throws Failure: 53 when there is no such file, 75
    // when the file is not a regular file, is damaged, is no help book or has no contents
    // page. A pipe or a device is refused without waiting for it.
    explicit HelpBook(const QString &path);
    // The help book held in bytes, as read from path; throws as above.
    HelpBook(const QByteArray &bytes, const QString &path);
    ~HelpBook();
    HelpBook(const HelpBook &) = delete;
    HelpBook &operator=(const HelpBook &) = delete;

    const QString &path() const { return m_path; }
    const QList<Page> &pages() const { return m_pages; }
    const Page *page(const QString &name) const;

    // The scheme of the addresses of the pages of books; nothing else is at them.
    static QString urlScheme() { return QStringLiteral("help"); }
    // The address of a page (or picture) of the book, and back: the name inside the
    // book, empty for an address outside it.
    QUrl url(const QString &page) const;
    QString pageName(const QUrl &url) const;
    // Whether url is the address of a file of the book.
    bool contains(const QUrl &url) const;
    // The bytes of a file in the book (a page, the style sheet, a picture); empty when missing.
    QByteArray read(const QString &name) const;

    // Every keyword of every page, sorted without regard to case.
    QList<IndexEntry> index() const;

    // The pages whose text holds every word of query, each word found as the start of a
    // word of the page ("hint" finds "hints"); the page with the most matches first.
    QStringList search(const QString &query) const;

    // The lower-case words of a text: runs of letters and digits, apostrophes inside.
    static QStringList wordsOf(const QString &text);
    // The text a page shows: its body without tags, entities decoded.
    static QString plainText(const QString &html);

private:
    QString m_path;
    QString m_root;
    HelpBundle m_bundle;
    QList<Page> m_pages;
};
