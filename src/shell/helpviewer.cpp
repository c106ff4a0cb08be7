/*
 * Resolves a help file name to a path beside the program, preferring a translated copy. It keeps
 * one HelpBook and one HelpWindow, both built on the first request. showHelp reads the book again
 * only when the resolved path changes. A failure to open is shown through the Prompter and then
 * passed on to the caller.
 */
#include "helpviewer.h"

#include "helpbook.h"
#include "helptopics.h"
#include "helpwindow.h"

#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

HelpViewer::HelpViewer(QString programFolder, Prompter &prompter, QString language)
    : m_programFolder(std::move(programFolder))
    , m_language(std::move(language))
    , m_prompter(prompter)
{
}

HelpViewer::~HelpViewer()
{
    // The window shows the book's pages: it goes first.
    m_window.reset();
}

QString HelpViewer::helpFilePath(const QString &helpFile) const
{
    const QString path = QDir::cleanPath(QDir(m_programFolder).absoluteFilePath(helpFile));
    if (m_language.isEmpty())
        return path;
    // HANGMAN.HLP -> HANGMAN.de.HLP
    const QFileInfo file(path);
    const QString translated = file.dir().filePath(file.completeBaseName() + u'.' + m_language + u'.' + file.suffix());
    // A missing translation falls back to the named file, and openBook reports that file's absence
    // if it too is missing.
    return QFileInfo::exists(translated) ? translated : path;
}

void HelpViewer::showHelp(const QString &helpFile, Command command, int context)
{
    const QString path = helpFilePath(helpFile);
    // A request that resolves to another path replaces the book; the same path reuses it without
    // reading the file again.
    if (!m_book || m_book->path() != path)
        openBook(path);
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(*m_book);

    switch (command) {
    case Command::Contents:
        m_window->showPage(HelpBook::contentsPage());
        break;
    case Command::PartialKeyword:
        m_window->showIndex();
        break;
    case Command::Context: {
        // A number the help does not know still leads somewhere: to the contents.
        const QString page = HelpTopics::pageForContext(context);
        m_window->showPage(page.isEmpty() || !m_book->page(page) ? HelpBook::contentsPage() : page);
        break;
    }
    }
    m_window->present();
}

void HelpViewer::openBook(const QString &path)
{
    // The window goes before the book because it and its browser hold references to the book. If
    // opening throws, both stay null, so the next request tries again.
    m_window.reset();
    m_book.reset();
    try {
        m_book = std::make_unique<HelpBook>(path);
    } catch (const Failure &failure) {
        const QString text = failure.number() == Failure::FileNotFound
            ? QCoreApplication::translate("HelpViewer", "The help could not be found. It was looked for here:\n%1")
                  .arg(QDir::toNativeSeparators(path))
            : QCoreApplication::translate("HelpViewer",
                                          "The help could not be opened: %1 is damaged or is not this program's help.")
                  .arg(QDir::toNativeSeparators(path));
        m_prompter.message(text, Prompter::Icon::Warning);
        throw;
    }
}
