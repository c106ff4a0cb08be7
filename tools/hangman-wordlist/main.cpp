#include "wordlisttool.h"

#include "shell/programfolders.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hangman-wordlist"));
    QCoreApplication::setApplicationVersion(WordListTool::version());

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The tool lives beside the program: a conversion keeps its backup where the
    // program keeps it.
    WordListTool tool(out, err, writableProgramFolder(QCoreApplication::applicationDirPath()));
    const int status = tool.run(QCoreApplication::arguments().mid(1));
    out.flush();
    err.flush();
    return status;
}
