#include "artwork/artwork.h"
#include "shell/dialogprompter.h"
#include "shell/mainwindow.h"
#include "shell/programstate.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tamblor-hangman"));
    QApplication::setApplicationVersion(QStringLiteral(HANGMAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.tamblor.Hangman"));
    QApplication::setWindowIcon(Artwork::programIcon());

    // Captions are set whole by each window, so no display name is added to them.
    DialogPrompter prompter(QCoreApplication::translate("main", "Tamblor Hangman"));
    ProgramState state(QCoreApplication::applicationDirPath(), prompter, QCoreApplication::arguments().mid(1));
    prompter.setParentProvider([&state] { return state.activation.activeWindow(); });

    // The main window is loaded when the title page hands over, the Welcome chooser
    // at its first use; both live for the rest of the run.
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<WelcomeDialog> welcome;
    TitlePage title(state, [&] {
        mainWindow = std::make_unique<MainWindow>(state);
        mainWindow->setWelcomeChooser([&] {
            if (!welcome)
                welcome = std::make_unique<WelcomeDialog>(state, mainWindow.get());
            welcome->exec();
        });
        mainWindow->show();
    });
    title.show();

    return QApplication::exec();
}
