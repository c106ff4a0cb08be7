/*
 * Builds classroom progress reports from the results of several computers and checks the
 * per-computer files that carry those results through a shared folder. ClassroomFile writes one
 * file per computer and reads a folder back as ComputerResults plus one line per skipped file.
 * ProgressReport::build merges results per child, per word and per list and week, then renders
 * HTML, while toCsv writes one row per game. The classroom fixture is small enough that each
 * expected total can be traced by hand.
 */
#include "progress/classroomfile.h"
#include "progress/progressreport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wrong guesses are 10 for a loss and 1 otherwise, and the letters and sitting are fixed, so only
// the player, list, word, outcome and time vary between games.
GameRecord game(qint64 player, const QString &list, const QString &word, GameRecord::Outcome outcome, const QDateTime &when)
{
    GameRecord g;
    g.player = player;
    g.listFile = list;
    g.word = word;
    g.outcome = outcome;
    g.wrongGuesses = outcome == GameRecord::Outcome::Lost ? 10 : 1;
    g.letters = u"AEIOU"_s;
    g.played = when;
    g.sitting = 1;
    return g;
}

// Every game time is a whole number of days after this fixed UTC moment, so the week grouping does
// not depend on the machine's time zone.
const QDateTime monday = QDateTime(QDate(2026, 12, 7), QTime(10, 0), QTimeZone::utc());
constexpr auto Won = GameRecord::Outcome::Won;
constexpr auto Lost = GameRecord::Outcome::Lost;
constexpr auto GivenUp = GameRecord::Outcome::GivenUp;

// Two computers: Ana plays on both, Ben on the second only.
QList<ComputerResults> classroom()
{
    // Each computer gives its name, its players as id and name, and its games.
    ComputerResults first{u"room-pc1"_s, {{1, u"Ana"_s}}, {}};
    first.games = {game(1, u"/a/animals.dat"_s, u"CAT"_s, Lost, monday),
                   game(1, u"/a/animals.dat"_s, u"CAT"_s, Lost, monday.addDays(1)),
                   game(1, u"/a/animals.dat"_s, u"DOG"_s, Won, monday.addDays(8)),
                   game(1, u"/a/animals.dat"_s, u"EMU"_s, GivenUp, monday.addDays(8))};
    // Ana appears here as "ana" with id 9 rather than 1, so children must be merged by name,
    // ignoring case, not by id.
    ComputerResults second{u"room-pc2"_s, {{7, u"Ben"_s}, {9, u"ana"_s}}, {}};
    second.games = {game(9, u"/b/Animals.DAT"_s, u"cat"_s, Lost, monday.addDays(2)),
                    game(7, u"/b/animals.dat"_s, u"CAT"_s, Lost, monday.addDays(3)),
                    game(7, u"/b/animals.dat"_s, u"OWL"_s, Lost, monday.addDays(3)),
                    game(7, u"/b/animals.dat"_s, u"OWL"_s, Won, monday.addDays(4))};
    return {first, second};
}

} // namespace

class tst_ProgressReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void childrenAreMergedByNameAcrossComputers();
    void wordsMissedMostComeFirstWithHowOftenAndWhenLast();
    void progressPerListIsCountedByWeek();
    void aFolderOfComputersReadsBackWhatEachWrote();
    void aBadFileIsSkippedWithALineSayingWhy_data();
    void aBadFileIsSkippedWithALineSayingWhy();
    void writingReplacesTheComputersFileWholeAndLeavesNoTemporary();
    void csvQuotesWhatASpreadsheetWouldSplit();
    void htmlEscapesNames();
};

// Ana played four games on pc1 and one as "ana" on pc2, so 5 in all. She lost CAT twice on pc1 and
// once on pc2 for 3 losses, won DOG once and gave up EMU once. She keeps the spelling "Ana" and
// lists both computers. Ben played three games, all on pc2.
void tst_ProgressReport::childrenAreMergedByNameAcrossComputers()
{
    const ProgressReport report = ProgressReport::build(classroom());
    QCOMPARE(report.children.size(), 2);
    const ProgressReport::Child &ana = report.children.at(0);
    QCOMPARE(ana.name, u"Ana"_s);
    QCOMPARE(ana.computers, (QStringList{u"room-pc1"_s, u"room-pc2"_s}));
    QCOMPARE(ana.played, 5);
    QCOMPARE(ana.won, 1);
    QCOMPARE(ana.lost, 3);
    QCOMPARE(ana.givenUp, 1);
    QCOMPARE(report.children.at(1).name, u"Ben"_s);
    QCOMPARE(report.children.at(1).played, 3);
}

// Ana missed only CAT: on days 0 and 1 on pc1 and as "cat" on day 2, giving 3 times, last on day
// 2. For the class, CAT adds Ben's loss on day 3, giving 4 times by 2 children, last on day 3.
// OWL, lost once by Ben, comes second.
void tst_ProgressReport::wordsMissedMostComeFirstWithHowOftenAndWhenLast()
{
    const ProgressReport report = ProgressReport::build(classroom());
    const QList<ProgressReport::MissedWord> &ana = report.children.at(0).missed;
    QCOMPARE(ana.size(), 1);
    QCOMPARE(ana.at(0).word, u"CAT"_s);
    QCOMPARE(ana.at(0).times, 3);
    QCOMPARE(ana.at(0).last, monday.addDays(2));

    QCOMPARE(report.classMissed.size(), 2);
    QCOMPARE(report.classMissed.at(0).word, u"CAT"_s);
    QCOMPARE(report.classMissed.at(0).times, 4);
    QCOMPARE(report.classMissed.at(0).children, 2);
    QCOMPARE(report.classMissed.at(0).last, monday.addDays(3));
    QCOMPARE(report.classMissed.at(1).word, u"OWL"_s);
    QCOMPARE(report.classMissed.at(1).children, 1);
}

// Ana's lists are named by file name only: pc1's "/a/animals.dat" and pc2's "/b/Animals.DAT"
// differ in case, so they stay two lists, and "Animals.DAT" comes first. For animals.dat the test
// expects days 0 and 1 in one week (2 played, none won) and day 8 in a later one (DOG won, EMU
// given up: 2 played, 1 won).
void tst_ProgressReport::progressPerListIsCountedByWeek()
{
    const ProgressReport report = ProgressReport::build(classroom());
    const ProgressReport::Child &ana = report.children.at(0);
    // The list is known by its file's name, wherever it lies.
    QCOMPARE(ana.lists.size(), 2);
    QCOMPARE(ana.lists.at(0).list, u"Animals.DAT"_s);
    const QList<ProgressReport::Week> &weeks = ana.lists.at(1).weeks;
    QCOMPARE(ana.lists.at(1).list, u"animals.dat"_s);
    QCOMPARE(weeks.size(), 2);
    QCOMPARE(weeks.at(0).played, 2);
    QCOMPARE(weeks.at(0).won, 0);
    QCOMPARE(weeks.at(1).played, 2);
    QCOMPARE(weeks.at(1).won, 1);
    QCOMPARE(weeks.at(1).monday.dayOfWeek(), 1);
    QVERIFY(weeks.at(0).monday < weeks.at(1).monday);
}

// write returns an empty string on success. Reading both files back must skip nothing, give pc2
// second with its four games, and build a report whose per-child counts match one built from the
// original results.
void tst_ProgressReport::aFolderOfComputersReadsBackWhatEachWrote()
{
    QTemporaryDir folder;
    const QList<ComputerResults> computers = classroom();
    for (const ComputerResults &computer : computers)
        QCOMPARE(ClassroomFile::write(folder.path(), computer), QString());
    const ClassroomFile::FolderContents contents = ClassroomFile::read(folder.path());
    QVERIFY(contents.skipped.isEmpty());
    QCOMPARE(contents.computers.size(), 2);
    QCOMPARE(contents.computers.at(1).computer, u"room-pc2"_s);
    QCOMPARE(contents.computers.at(1).games.size(), 4);
    // Each child's games stay theirs, whatever the ids were on the computer.
    const ProgressReport fromFiles = ProgressReport::build(contents.computers);
    const ProgressReport direct = ProgressReport::build(computers);
    QCOMPARE(fromFiles.children.size(), direct.children.size());
    for (qsizetype n = 0; n < direct.children.size(); ++n) {
        QCOMPARE(fromFiles.children.at(n).played, direct.children.at(n).played);
        QCOMPARE(fromFiles.children.at(n).lost, direct.children.at(n).lost);
    }
    // The computer showing the report reads its own results from its database instead.
    QCOMPARE(ClassroomFile::read(folder.path(), u"room-pc1"_s).computers.size(), 1);
    // A folder of files is only read.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

// Each row damages pc2's file in one way and gives a phrase its skip line must contain. The file
// is cut in half, has every byte overwritten, declares a gameCount that differs from its games,
// has a version above ClassroomFile::Version, or names another format.
void tst_ProgressReport::aBadFileIsSkippedWithALineSayingWhy_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("why");
    QTest::newRow("half_copied") << u"half"_s << u"damaged or was not copied whole"_s;
    QTest::newRow("garbage") << u"garbage"_s << u"damaged or was not copied whole"_s;
    QTest::newRow("a_game_missing") << u"count"_s << u"damaged or was not copied whole"_s;
    QTest::newRow("newer_version") << u"newer"_s << u"newer version"_s;
    QTest::newRow("other_program") << u"format"_s << u"no results of this program"_s;
}

void tst_ProgressReport::aBadFileIsSkippedWithALineSayingWhy()
{
    QFETCH(QString, damage);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QList<ComputerResults> computers = classroom();
    QCOMPARE(ClassroomFile::write(folder.path(), computers.at(0)), QString());
    QCOMPARE(ClassroomFile::write(folder.path(), computers.at(1)), QString());
    const QString bad = QDir(folder.path()).filePath(ClassroomFile::fileName(u"room-pc2"_s));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The JSON is parsed before any byte damage, so the rows that edit a field start from the
    // intact document; "half" and "garbage" write the damaged bytes as they are.
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (damage == u"half")
        bytes.truncate(bytes.size() / 2);
    else if (damage == u"garbage")
        bytes.fill('\xff');
    else if (damage == u"count")
        root[u"gameCount"_s] = 5;
    else if (damage == u"newer")
        root[u"version"_s] = ClassroomFile::Version + 1;
    else if (damage == u"format")
        root[u"format"_s] = u"SomethingElse"_s;
    if (damage == u"count" || damage == u"newer" || damage == u"format")
        bytes = QJsonDocument(root).toJson();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    // Only the damaged file may be skipped. Its line starts with the file name, and build carries
    // the line into the HTML, escaped.
    const ClassroomFile::FolderContents contents = ClassroomFile::read(folder.path());
    QCOMPARE(contents.computers.size(), 1);
    QCOMPARE(contents.computers.at(0).computer, u"room-pc1"_s);
    QCOMPARE(contents.skipped.size(), 1);
    QVERIFY2(contents.skipped.at(0).startsWith(ClassroomFile::fileName(u"room-pc2"_s)), qPrintable(contents.skipped.at(0)));
    QVERIFY2(contents.skipped.at(0).contains(why), qPrintable(contents.skipped.at(0)));
    const ProgressReport report = ProgressReport::build(contents.computers, contents.skipped);
    QVERIFY(report.toHtml().contains(contents.skipped.at(0).toHtmlEscaped()));
}

// Writes pc1's results, then writes again with one game fewer. The folder, hidden files included,
// must hold only pc1's file, and readFile must give three games, so the second write replaced the
// first whole. On failure readFile returns nothing and fills why.
void tst_ProgressReport::writingReplacesTheComputersFileWholeAndLeavesNoTemporary()
{
    QTemporaryDir folder;
    ComputerResults results = classroom().at(0);
    QCOMPARE(ClassroomFile::write(folder.path(), results), QString());
    results.games.removeLast();
    QCOMPARE(ClassroomFile::write(folder.path(), results), QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{ClassroomFile::fileName(u"room-pc1"_s)});
    QString why;
    const std::optional<ComputerResults> read =
        ClassroomFile::readFile(QDir(folder.path()).filePath(ClassroomFile::fileName(u"room-pc1"_s)), &why);
    QVERIFY2(read, qPrintable(why));
    QCOMPARE(read->games.size(), 3);
    // A folder that cannot be written says why, and leaves nothing.
    QVERIFY(!ClassroomFile::write(folder.filePath(u"missing/folder"_s), results).isEmpty());
    // A computer's name is one file name on any shared drive.
    const QString name = ClassroomFile::computerName();
    QVERIFY(!name.isEmpty());
    QVERIFY(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':'));
}

// A name with a comma and quotes, and a word with a comma, are wrapped in quotes with inner quotes
// doubled. Lines end in CR LF, so splitting on '\n' leaves a trailing '\r' on each line and an
// empty last piece: three parts for the header and one row.
void tst_ProgressReport::csvQuotesWhatASpreadsheetWouldSplit()
{
    ComputerResults computer{u"pc"_s, {{1, u"Smith, \"Jo\""_s}}, {}};
    computer.games = {game(1, u"/l/list.dat"_s, u"ICE, CREAM"_s, Won, monday)};
    const QList<QByteArray> lines = ProgressReport::toCsv({computer}).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played\r");
    QCOMPARE(lines.at(1), "pc,\"Smith, \"\"Jo\"\"\",/l/list.dat,\"ICE, CREAM\",won,1,AEIOU,2026-12-07T10:00:00Z\r");
}

// A child's name and a word must reach the HTML escaped, and the raw tag must not appear anywhere.
void tst_ProgressReport::htmlEscapesNames()
{
    ComputerResults computer{u"pc"_s, {{1, u"<b>Tom</b>"_s}}, {}};
    computer.games = {game(1, u"/l/list.dat"_s, u"A&B"_s, Lost, monday)};
    const QString html = ProgressReport::build({computer}).toHtml();
    QVERIFY(html.contains(u"&lt;b&gt;Tom&lt;/b&gt;"_s));
    QVERIFY(html.contains(u"A&amp;B"_s));
    QVERIFY(!html.contains(u"<b>Tom"_s));
}

QTEST_GUILESS_MAIN(tst_ProgressReport)
#include "tst_progressreport.moc"
