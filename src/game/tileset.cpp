#include "tileset.h"

#include "gamerules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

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

// The known group each character of a word calls for, by its code (-1: none), its cell
// taken as the words are laid out. Worked out once: a list of the largest size is looked
// through at every set-up, one lookup a character.
const std::array<qint8, 0x10000> &groupOfCharacter()
{
    static const std::array<qint8, 0x10000> table = [] {
        std::array<qint8, 0x10000> groups{};
        groups.fill(-1);
        const QList<TileSet::Group> &known = knownGroups();
        for (std::size_t code = 0; code < groups.size(); ++code) {
            const QChar cell = GameRules::letterCell(QChar(char16_t(code)));
            for (qsizetype g = 0; g < known.size(); ++g) {
                if (known.at(g).symbols.contains(cell)) {
                    groups[code] = qint8(g);
                    break;
                }
            }
        }
        return groups;
    }();
    return table;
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
    // Spaces trimmed as the game trims the word it picks, without a copy: the largest
    // list is looked through at every set-up.
    while (word.startsWith(u' '))
        word = word.sliced(1);
    while (word.endsWith(u' '))
        word.chop(1);
    if (word.size() > GameRules::SlotCount)
        return;
    const qsizetype groups = knownGroups().size();
    if (m_met.isEmpty())
        m_met.fill(false, groups);
    if (m_metCount == groups)
        return;
    const std::array<qint8, 0x10000> &groupOf = groupOfCharacter();
    for (const QChar c : word) {
        const qint8 g = groupOf[c.unicode()];
        if (g >= 0 && !m_met.at(g)) {
            m_met[g] = true;
            ++m_metCount;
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
