#pragma once

#include <QCoreApplication>
#include <QStringList>

class QTextStream;

// hangman-wordlist arithmetic: appends arithmetic problems to a list, as the editor's
// generator does, and saves the list in entry order. Nothing is written unless every
// problem asked for was made.
class ArithmeticCommand
{
    Q_DECLARE_TR_FUNCTIONS(ArithmeticCommand)

public:
    ArithmeticCommand(QTextStream &out, QTextStream &err);

    // arguments: the command's options and its list, without the command's name.
    // Returns the tool's exit status.
    int run(const QStringList &arguments);

    // The command's lines of the tool's help.
    static QString usage();

private:
    int fail(const QString &message);

    QTextStream &m_out;
    QTextStream &m_err;
};
