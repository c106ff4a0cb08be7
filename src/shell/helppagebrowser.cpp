#include "helppagebrowser.h"

#include "helpbook.h"

HelpPageBrowser::HelpPageBrowser(const HelpBook &book, QWidget *parent)
    : QTextBrowser(parent)
    , m_book(book)
{
    // Links are followed here, never handed to the desktop (a browser, a file manager).
    setOpenExternalLinks(false);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (m_book.contains(link))
            setSource(link);
    });
}

QVariant HelpPageBrowser::loadResource(int, const QUrl &name)
{
    // A page's pictures are named relative to the page, as links are.
    const QUrl url = source().resolved(name);
    // Not a null value: the document would then read a file: address on its own.
    return m_book.contains(url) ? m_book.read(m_book.pageName(url)) : QByteArray();
}

void HelpPageBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    if (m_book.contains(name))
        QTextBrowser::doSetSource(name, type);
}
