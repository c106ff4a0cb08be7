#include "tileset.h"

#include "gamerules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Every group a list can call for, in the order the board shows them. The first is the
// board of a list whose words call for none.
const QList<TileSet::Group> &knownGroups()
{
    static const QList<TileSet::Group> groups{
        {QCoreApplication::translate("TileSet", "Letters"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {QCoreApplication::translate("TileSet", "Digits"), QStringLiteral("0123456789")},
    };
    return groups;
}

} // namespace

TileSet::TileSet(QList<Group> groups)
    : m_groups(std::move(groups))
{
    for (const Group &group : std::as_const(m_groups))
        m_symbols += group.symbols;
}

TileSet TileSet::letters()
{
    return TileSet({knownGroups().first()});
}

TileSet TileSet::forWords(const QStringList &words)
{
    Chooser chooser;
    for (const QString &word : words)
        chooser.add(word);
    return chooser.tileSet();
}

bool TileSet::guesses(QStringView word) const
{
    return std::any_of(word.begin(), word.end(), [this](QChar c) { return contains(GameRules::letterCell(c)); });
}

int TileSet::tileForKey(QChar typed) const
{
    // As the words are laid out: the character upper-cased on its own.
    return indexOf(GameRules::letterCell(typed));
}

QString TileSet::description() const
{
    QStringList names;
    for (const Group &group : m_groups)
        names << group.name;
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    //: The names of the groups of tiles on the board, such as "Letters and digits".
    const QString joined = QCoreApplication::translate("TileSet", "%1 and %2")
                               .arg(names.join(QStringLiteral(", ")), last.toLower());
    return joined;
}

void TileSet::Chooser::add(QStringView word)
{
    if (word.size() > GameRules::SlotCount)
        return;
    const QList<Group> &groups = knownGroups();
    if (m_met.isEmpty())
        m_met.fill(false, groups.size());
    for (const QChar c : word) {
        if (!m_met.contains(false))
            return;
        const QChar cell = GameRules::letterCell(c);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            if (!m_met.at(g) && groups.at(g).symbols.contains(cell))
                m_met[g] = true;
        }
    }
}

TileSet TileSet::Chooser::tileSet() const
{
    const QList<Group> &groups = knownGroups();
    QList<Group> met;
    for (qsizetype g = 0; g < m_met.size(); ++g) {
        if (m_met.at(g))
            met << groups.at(g);
    }
    if (met.isEmpty())
        met << groups.first();
    return TileSet(std::move(met));
}
