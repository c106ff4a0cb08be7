#include "artwork/artwork.h"
#include "languages/programtranslations.h"
#include "languages/uilanguage.h"
#include "ui/settingskeys.h"
#include "ui/dialogprompter.h"
#include "shell/helpviewer.h"
#include "shell/programfolders.h"
#include "ui/programstate.h"
#include "wordlists/filename.h"
#include "shell/programwindows.h"
#include "speech/qtspeaker.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tamblor-hangman"));
    QApplication::setApplicationVersion(QStringLiteral(HANGMAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.tamblor.Hangman"));
    QApplication::setWindowIcon(Artwork::programIcon());

    // The desktop's language, or the one a teacher chose; read before any text is made.
    SettingsStore settings;
    const QString language = UiLanguage::pick(QLocale::system().uiLanguages(), UiLanguage::shipped(),
                                              settings.read(SettingKeys::Language));
    ProgramTranslations translations;
    translations.install(language);

    // Captions are set whole by each window, so no display name is added to them.
    DialogPrompter prompter(QCoreApplication::translate("main", "Tamblor Hangman"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The list named on the command line by its bytes (QApplication has taken its own
    // options out of argv): a name that is no UTF-8 still names its file.
    ProgramState state(programFolder, prompter, FileName::arguments(argc, argv), settings,
                       writableProgramFolder(programFolder));
    state.language = language;
    prompter.setParentProvider([&state] { return state.activation.activeWindow(); });
    // Reads nothing until help is first asked for.
    HelpViewer help(programFolder, prompter, language);
    state.help = &help;
    // Makes no engine until the game first speaks or asks for a voice.
    QtSpeaker speaker;
    state.speaker = &speaker;

    ProgramWindows windows(state);
    QObject::connect(&windows, &ProgramWindows::programEnded, &app, [] { QCoreApplication::exit(0); });
    windows.start();
    return QApplication::exec();
}
