#pragma once

#include "toolcommand.h"

#include "wordlists/liststream.h"
#include "wordlists/wordlistformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;
class QTextStream;

// hangman-wordlist over an argument list, two output streams and an input, so that it
// runs the same from main() and from the tests. Every command returns the process's exit
// status. Read-only commands (show, export, check) never write a file.
class WordListTool
{
    Q_DECLARE_TR_FUNCTIONS(WordListTool)

public:
    enum ExitStatus : int {
        Success = 0,
        ProblemsFound = 1, // check found something to fix
        Error = 2,         // bad arguments, or a file that cannot be read or written, or is no list
        OldFormat = 3,     // the file is of the old fixed-record format; nothing was changed
    };

    // Results go to out and messages to err. programFolder is the folder the program
    // keeps its conversion backup in.
    WordListTool(QTextStream &out, QTextStream &err, QString programFolder);

    // arguments: the command line without the program's name.
    int run(const QStringList &arguments);

    // What "-" reads instead of a file; the process's standard input when not set.
    void setStandardInput(QIODevice *input) { m_input = input; }

    static QList<ToolCommand> commands();
    QString usage() const;
    static QString version();

    // Where a conversion keeps the old file.
    QString backupPath() const;

    QTextStream &out() { return m_out; }
    QTextStream &err() { return m_err; }
    // Prints "hangman-wordlist: message" on standard error; returns Error.
    int fail(const QString &message);
    // Prints "hangman-wordlist: warning: message" on standard error.
    void warn(const QString &message);
    // Prints "hangman-wordlist: note: message" on standard error.
    void note(const QString &message);

    // The bytes of path, or of standard input for "-", read once. Empty, with the reason
    // printed, when they cannot be read or are refused (a folder, a device, a pipe given
    // by name, a file too large for any list). Bytes that show at their start they are
    // no list are read only that far, unless whole is set.
    std::optional<QByteArray> readInput(const QString &path, bool whole = false);
    // A word list to read: its bytes, or empty with the reason printed and status set
    // (Error for a file that is no list, OldFormat for an old list).
    std::optional<QByteArray> readListBytes(const QString &path, int &status);

    // A word list to read a pair at a time (see WordListFormat::ListStream), or empty
    // with the reason printed and status set as readListBytes() sets it. Only what is
    // read is held, so a list of any size is looked through in little memory.
    struct OpenedList
    {
        std::unique_ptr<QIODevice> ownDevice;
        std::unique_ptr<WordListFormat::ListStream> stream;
        QString name;
    };
    std::optional<OpenedList> openList(const QString &path, int &status);

    // "1 entry", "2 entries": text for one, and the text with %1 for any other count.
    static QString counted(qsizetype count, const QString &one, const QString &many);
    // text in double quotes for a message; a long text shortened, with its length, so
    // that a message stays short whatever a file holds.
    static QString quoted(QStringView text);

private:
    // The list in bytes, judged: the bytes when they are a word list, else empty with the
    // reason printed and status set.
    std::optional<QByteArray> judgeList(std::optional<QByteArray> bytes, const QString &name, int &status);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_programFolder;
    QIODevice *m_input = nullptr;
};
