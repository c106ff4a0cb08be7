#include "wordlisttool.h"

#include "languages/programtranslations.h"
#include "languages/uilanguage.h"
#include "shell/programfolders.h"
#include "wordlists/filename.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hangman-wordlist"));
    QCoreApplication::setApplicationVersion(WordListTool::version());

    // The tool speaks the desktop's language (LANGUAGE, LC_MESSAGES, LANG).
    ProgramTranslations translations;
    translations.install(UiLanguage::pick(QLocale::system().uiLanguages(), UiLanguage::shipped()));

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The tool lives beside the program: a conversion keeps its backup where the
    // program keeps it.
    WordListTool tool(out, err, writableProgramFolder(QCoreApplication::applicationDirPath()));
    // File names by their bytes: a name that is no UTF-8 still names its file.
    const int status = tool.run(FileName::arguments(argc, argv));
    out.flush();
    err.flush();
    return status;
}
