#include "wordlisttool.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hangman-wordlist"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The tool's own folder stands for the program's folder: a conversion keeps its
    // backup there, as the program does beside itself.
    WordListTool tool(out, err, QCoreApplication::applicationDirPath());
    const int status = tool.run(QCoreApplication::arguments().mid(1));
    out.flush();
    err.flush();
    return status;
}
