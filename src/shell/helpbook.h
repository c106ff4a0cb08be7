#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program's help: a file of HTML pages bundled as a Qt resource (built from
// resources/help), opened for reading while the book lives. Each page gives its title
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

    // Opens the help file at path. Throws Failure: 53 when there is no such file, 75
    // when the file is not a help book or has no contents page.
    explicit HelpBook(const QString &path);
    ~HelpBook();
    HelpBook(const HelpBook &) = delete;
    HelpBook &operator=(const HelpBook &) = delete;

    const QString &path() const { return m_path; }
    const QList<Page> &pages() const { return m_pages; }
    const Page *page(const QString &name) const;

    // Where a page of the book can be read (a qrc: URL), and back.
    QUrl url(const QString &page) const;
    QString pageName(const QUrl &url) const;
    // The text of a file in the book (a page, the style sheet); empty when missing.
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
    QString m_mapRoot;
    QList<Page> m_pages;
};
