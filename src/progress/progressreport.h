#pragma once

#include "classroomfile.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The figures of the teacher's report, from the results of one or more computers. A
// child is known by name: one who plays on several computers is one child in the report.
struct ProgressReport
{
    struct MissedWord
    {
        QString word;
        int times = 0;
        QDateTime last;
        // How many children missed it (the class view).
        int children = 0;
    };
    struct Week
    {
        QDate monday;
        int played = 0;
        int won = 0;
    };
    struct ListProgress
    {
        QString list; // the file's name, without its folder
        QList<Week> weeks;
    };
    struct Child
    {
        QString name;
        QStringList computers;
        int played = 0;
        int won = 0;
        int lost = 0;
        int givenUp = 0;
        QList<MissedWord> missed; // most missed first
        QList<ListProgress> lists;
    };

    QList<Child> children;
    QList<MissedWord> classMissed; // most missed across all children first
    QStringList notes;             // files skipped, and why

    static constexpr int MissedShown = 10;

    // A game counts as missed when it was lost.
    static ProgressReport build(const QList<ComputerResults> &computers, const QStringList &notes = {});

    // The report as a document for the screen, the printer and PDF.
    QString toHtml() const;
    // Every game of every computer, one line each, for a spreadsheet (RFC 4180, UTF-8).
    static QByteArray toCsv(const QList<ComputerResults> &computers);
};
