#pragma once

#include "wordlists/wordlistformat.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The commands of hangman-wordlist, over an argument list and two output streams, so
// that they run the same from main() and from the tests. Every command returns the
// process's exit status. Read-only commands (show, export, check) never write a file.
class WordListTool
{
    Q_DECLARE_TR_FUNCTIONS(WordListTool)

public:
    enum ExitStatus : int {
        Success = 0,
        ProblemsFound = 1, // check found something to fix
        Error = 2,         // bad arguments, or a file that cannot be read or written
        OldFormat = 3,     // the file is of the old fixed-record format; nothing was changed
    };

    // Results go to out and messages to err. programFolder is the folder the program
    // keeps its conversion backup in (the tool's own folder, when run as a program).
    WordListTool(QTextStream &out, QTextStream &err, QString programFolder);

    // arguments: the command line without the program's name.
    int run(const QStringList &arguments);

    int show(const QString &path, bool json);
    int convert(const QString &path);
    int importText(const QString &textPath, const QString &listPath);
    int exportList(const QString &path);
    int check(const QString &path);

    static QString usage();

private:
    int fail(const QString &message);
    // Reads a list for a read-only command; an empty optional, with status set and the
    // reason printed, when it cannot be read or is of the old format.
    std::optional<WordListFormat::Contents> readList(const QString &path, int &status);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_programFolder;
};
