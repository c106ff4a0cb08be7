#pragma once

#include "ui/helprequester.h"

#include <memory>

class HelpBook;
class HelpWindow;
class Prompter;

// The program's help: opens the help file beside the program and shows it in one help
// window. Nothing is read or created before the first request, so the help costs the
// game's start nothing; later requests reuse the window and bring it to the front.
class HelpViewer : public HelpRequester
{
public:
    // language ("de"): the help of that language, HANGMAN.<language>.HLP beside the named
    // help file, is shown where it exists; the named (English) help otherwise.
    HelpViewer(QString programFolder, Prompter &prompter, QString language = {});
    ~HelpViewer() override;

    // A bare file name is looked for in the program's folder.
    void showHelp(const QString &helpFile, Command command, int context = 0) override;

    // Where the help named helpFile is looked for.
    QString helpFilePath(const QString &helpFile) const;
    // The help window; null until help has been shown.
    HelpWindow *window() const { return m_window.get(); }

private:
    void openBook(const QString &path);

    const QString m_programFolder;
    const QString m_language;
    Prompter &m_prompter;
    std::unique_ptr<HelpBook> m_book;
    std::unique_ptr<HelpWindow> m_window;
};
