#pragma once

#include <QTextBrowser>

class HelpBook;

// The help window's page view: shows the pages of one HelpBook and nothing else. A link
// is followed only to a page of the book, and a page's pictures and style sheets are
// taken only from the book: a link or picture that points at a file on the computer (a
// device, a pipe, a system file) or at the web loads nothing.
class HelpPageBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpPageBrowser(const HelpBook &book, QWidget *parent = nullptr);

    // The bytes of the book's file at name; an empty value for any other address, which
    // also keeps the document from reading the address itself.
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    // Only a page of the book is shown; any other address leaves the page as it is.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    const HelpBook &m_book;
};
