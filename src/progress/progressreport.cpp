/*
 * Builds the teacher's figures from the players and games of one or more computers and renders
 * them as HTML or CSV. build first maps each computer's player ids to one child per trimmed,
 * case-folded name. It then walks that computer's games through the map, counting outcomes,
 * tallying lost words per child and for the class, and counting games per list file and week.
 * mostMissed ranks the tallies and keeps the first MissedShown. toHtml reads only the built
 * report, while toCsv writes every game straight from the computers' results.
 */
#include "progressreport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


// The misses of one word; children is a set, so a child who missed it three times counts once.
struct MissedTally
{
    QString word;
    int times = 0;
    QDateTime last;
    QSet<QString> children;
};

// Ranks by times missed, most first, then by latest miss, then by word, and keeps at most shown;
// partial_sort orders only those kept. E.g. 25 tallies with shown 10 give the first 10, and 3
// tallies give all 3.
QList<ProgressReport::MissedWord> mostMissed(const QHash<QString, MissedTally> &tallies, int shown)
{
    QList<ProgressReport::MissedWord> words;
    words.reserve(tallies.size());
    for (const MissedTally &tally : tallies)
        words.append({tally.word, tally.times, tally.last, int(tally.children.size())});
    const auto order = [](const ProgressReport::MissedWord &a, const ProgressReport::MissedWord &b) {
        if (a.times != b.times)
            return a.times > b.times;
        if (a.last != b.last)
            return a.last > b.last;
        return a.word < b.word;
    };
    const qsizetype n = std::min<qsizetype>(shown, words.size());
    std::partial_sort(words.begin(), words.begin() + n, words.end(), order);
    words.resize(n);
    return words;
}

void tally(QHash<QString, MissedTally> &tallies, const GameRecord &game, const QString &child)
{
    // Keyed by the case-folded word, so "Cat" and "cat" are one entry, shown with the spelling met
    // first.
    MissedTally &t = tallies[game.word.toCaseFolded()];
    if (t.word.isEmpty())
        t.word = game.word;
    ++t.times;
    // last holds the latest miss, whatever order the games come in.
    t.last = std::max(t.last, game.played);
    t.children.insert(child);
}

// Quoted only when the text holds a comma, quote, CR or LF, with each quote doubled: a,b becomes
// "a,b" and say "hi" becomes "say ""hi""".
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString outcomeName(GameRecord::Outcome outcome)
{
    switch (outcome) {
    case GameRecord::Outcome::Won:
        return QCoreApplication::translate("ProgressReport", "won");
    case GameRecord::Outcome::Lost:
        return QCoreApplication::translate("ProgressReport", "lost");
    // GivenUp falls through to the last return, which also names any value outside the three
    // cases.
    case GameRecord::Outcome::GivenUp:
        break;
    }
    return QCoreApplication::translate("ProgressReport", "given up");
}

} // namespace

ProgressReport ProgressReport::build(const QList<ComputerResults> &computers, const QStringList &notes)
{
    // One child while it is being built: the nested maps keep list names and Mondays sorted, so
    // their values come out in order at the end.
    struct Building
    {
        Child child;
        QHash<QString, MissedTally> missed;
        QMap<QString, QMap<QDate, Week>> lists;
    };
    // Trimmed, case-folded name to index in building: "Ana " on one computer and "ana" on another
    // are one child, named "Ana" as first met.
    QHash<QString, qsizetype> byName;
    QList<Building> building;
    QHash<QString, MissedTally> classTallies;

    for (const ComputerResults &computer : computers) {
        // Built anew for each computer, since a player id only means something within one
        // computer's database.
        QHash<qint64, qsizetype> index; // player id on that computer -> child
        for (const Player &player : computer.players) {
            const QString key = player.name.trimmed().toCaseFolded();
            auto it = byName.find(key);
            if (it == byName.end()) {
                it = byName.insert(key, building.size());
                building.append(Building{});
                building.last().child.name = player.name.trimmed();
            }
            Child &child = building[*it].child;
            // Each computer is listed once per child, however many of its players share the name.
            if (!child.computers.contains(computer.computer))
                child.computers.append(computer.computer);
            index.insert(player.id, *it);
        }
        for (const GameRecord &game : computer.games) {
            const auto it = index.constFind(game.player);
            // A game whose player is not among that computer's players is left out.
            if (it == index.cend())
                continue;
            Building &b = building[*it];
            ++b.child.played;
            switch (game.outcome) {
            case GameRecord::Outcome::Won:
                ++b.child.won;
                break;
            case GameRecord::Outcome::Lost:
                ++b.child.lost;
                tally(b.missed, game, b.child.name);
                // The class tally takes the case-folded name, so its children set counts each
                // child once.
                tally(classTallies, game, b.child.name.toCaseFolded());
                break;
            case GameRecord::Outcome::GivenUp:
                ++b.child.givenUp;
                break;
            }
            // Games fall into local calendar weeks from Monday: dayOfWeek runs from 1 (Monday) to
            // 7, so a Thursday goes back 3 days and a Sunday 6.
            const QDate day = game.played.toLocalTime().date();
            const QDate monday = day.addDays(1 - day.dayOfWeek());
            // Keyed by file name alone: lists with the same file name from two folders or
            // computers are one list.
            Week &week = b.lists[QFileInfo(game.listFile).fileName()][monday];
            week.monday = monday;
            ++week.played;
            if (game.outcome == GameRecord::Outcome::Won)
                ++week.won;
        }
    }

    ProgressReport report;
    report.notes = notes;
    for (Building &b : building) {
        b.child.missed = mostMissed(b.missed, MissedShown);
        for (auto list = b.lists.cbegin(); list != b.lists.cend(); ++list)
            b.child.lists.append({list.key(), list.value().values()});
        report.children.append(std::move(b.child));
    }
    // Children are sorted by name as the user's locale orders names, not by first appearance.
    std::sort(report.children.begin(), report.children.end(),
              [](const Child &a, const Child &b) { return a.name.localeAwareCompare(b.name) < 0; });
    report.classMissed = mostMissed(classTallies, MissedShown);
    return report;
}

QString ProgressReport::toHtml() const
{
    // Every text taken from the results passes through esc; only numbers go in unescaped.
    const auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    const auto when = [](const QDateTime &time) {
        return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
    };
    QString html;
    html.reserve(4096 + 1024 * children.size());
    html += u"<html><body><h1>"_s + esc(QCoreApplication::translate("ProgressReport", "Progress Report")) + u"</h1>"_s;
    for (const QString &note : notes)
        html += u"<p><i>"_s + esc(note) + u"</i></p>"_s;
    // With no children the class table below still appears, saying no word was missed.
    if (children.isEmpty())
        html += u"<p>"_s + esc(QCoreApplication::translate("ProgressReport", "No games have been recorded yet.")) + u"</p>"_s;

    html += u"<h2>"_s + esc(QCoreApplication::translate("ProgressReport", "The class: words most missed")) + u"</h2>"_s;
    if (classMissed.isEmpty()) {
        html += u"<p>"_s + esc(QCoreApplication::translate("ProgressReport", "No word has been missed.")) + u"</p>"_s;
    } else {
        html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s + esc(QCoreApplication::translate("ProgressReport", "Word"))
              + u"</th><th>"_s + esc(QCoreApplication::translate("ProgressReport", "Times missed")) + u"</th><th>"_s + esc(QCoreApplication::translate("ProgressReport", "Children")) + u"</th><th>"_s
              + esc(QCoreApplication::translate("ProgressReport", "Last missed")) + u"</th></tr>"_s;
        for (const MissedWord &word : classMissed)
            html += u"<tr><td>"_s + esc(word.word) + u"</td><td>"_s + QString::number(word.times) + u"</td><td>"_s
                  + QString::number(word.children) + u"</td><td>"_s + esc(when(word.last)) + u"</td></tr>"_s;
        html += u"</table>"_s;
    }

    for (const Child &child : children) {
        html += u"<h2>"_s + esc(child.name) + u"</h2><p>"_s
              + esc(QCoreApplication::translate("ProgressReport", "Games played: %1, won: %2, lost: %3, given up: %4.")
                        .arg(child.played).arg(child.won).arg(child.lost).arg(child.givenUp))
              + u"</p>"_s;
        if (!child.missed.isEmpty()) {
            html += u"<p><b>"_s + esc(QCoreApplication::translate("ProgressReport", "Words missed most")) + u"</b></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s
                  + esc(QCoreApplication::translate("ProgressReport", "Word")) + u"</th><th>"_s + esc(QCoreApplication::translate("ProgressReport", "Times missed")) + u"</th><th>"_s + esc(QCoreApplication::translate("ProgressReport", "Last missed"))
                  + u"</th></tr>"_s;
            for (const MissedWord &word : child.missed)
                html += u"<tr><td>"_s + esc(word.word) + u"</td><td>"_s + QString::number(word.times) + u"</td><td>"_s
                      + esc(when(word.last)) + u"</td></tr>"_s;
            html += u"</table>"_s;
        }
        // One paragraph per list, a week after another: a table row per week would make
        // the report of a class many pages long.
        if (!child.lists.isEmpty())
            html += u"<p><b>"_s + esc(QCoreApplication::translate("ProgressReport", "Progress per list, week by week")) + u"</b></p>"_s;
        for (const ListProgress &list : child.lists) {
            QStringList weeks;
            // The percentage uses integer division: 2 won of 3 shows 66%.
            for (const Week &week : list.weeks)
                weeks.append(QCoreApplication::translate("ProgressReport", "week of %1: %2 of %3 won (%4%)")
                                 .arg(QLocale().toString(week.monday, QLocale::ShortFormat))
                                 .arg(week.won)
                                 .arg(week.played)
                                 .arg(week.played ? 100 * week.won / week.played : 0));
            // Each list gets one line, its weeks in date order from the map in build.
            html += u"<p><i>"_s + esc(list.list) + u"</i>: "_s + esc(weeks.join(u"; "_s)) + u"</p>"_s;
        }
    }
    html += u"</body></html>"_s;
    return html;
}

// Works from the raw results, not the built report: each player's name is looked up by id within
// its own computer, and a game whose player is missing gets an empty child field.
QByteArray ProgressReport::toCsv(const QList<ComputerResults> &computers)
{
    // The header row is translatable; every line ends in CR LF, as RFC 4180 asks.
    QString csv = QCoreApplication::translate("ProgressReport", "Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played") + u"\r\n"_s;
    for (const ComputerResults &computer : computers) {
        QHash<qint64, QString> names;
        for (const Player &player : computer.players)
            names.insert(player.id, player.name);
        for (const GameRecord &game : computer.games) {
            // Times are written in UTC as ISO 8601, whatever the computer's time zone.
            csv += csvField(computer.computer) + u',' + csvField(names.value(game.player)) + u','
                 + csvField(game.listFile) + u',' + csvField(game.word) + u',' + csvField(outcomeName(game.outcome))
                 + u',' + QString::number(game.wrongGuesses) + u',' + csvField(game.letters) + u','
                 + game.played.toUTC().toString(Qt::ISODate) + u"\r\n"_s;
        }
    }
    return csv.toUtf8();
}
