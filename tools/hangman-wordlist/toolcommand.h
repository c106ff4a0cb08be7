#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCommandLineParser;
class WordListTool;

// One command of hangman-wordlist: its name, how it is called, its options, and what it
// does. Each command is made by a function of its own (in a file of its own or with its
// kin) and listed once in WordListTool::commands(); the tool parses the command line
// against it, so a command only sees its own, checked options and operands.
struct ToolCommand
{
    QString name;
    QString synopsis;  // as the usage shows it: "show [--json] FILE"
    QString help;      // what it does; lines after the first are indented under it
    QList<QCommandLineOption> options;
    qsizetype operands = 1;
    // Runs the command; returns the process's exit status.
    std::function<int(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)> run;
    // Instead of run, for a command that parses its own options: it gets its arguments as
    // given, and its help (the synopsis and options above unused) is printed as it is.
    std::function<int(WordListTool &tool, const QStringList &arguments)> runOwnArguments;
};

// The commands, in the order the usage lists them.
ToolCommand showCommand();
ToolCommand checkCommand();
ToolCommand exportCommand();
ToolCommand importCommand();
ToolCommand convertCommand();
ToolCommand arithmeticCommand();
