#include "tileset.h"
#include "wordlists/gametext.h"

#include "gamerules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString lettersName()
{
    return QCoreApplication::translate("TileSet", "Letters");
}

QString digitsName()
{
    return QCoreApplication::translate("TileSet", "Digits");
}

const QString &plainLetters()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return letters;
}

bool isPlainLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// The letter tiles of a board: the letters used, the base alphabets of their scripts,
// in alphabet order, at most MaxLetterTiles. Past that, letters no word uses give way
// first, from the end; then the last letters in order, which the game then shows from
// the start.
QString letterTiles(const QString &used, const Letters::Folding &folding)
{
    QString letters = used;
    QString scriptsDone;
    for (const QChar c : used) {
        const QString base = Letters::baseAlphabet(c, folding);
        if (base.isEmpty() || scriptsDone.contains(base.front()))
            continue;
        scriptsDone += base.front();
        for (const QChar b : base) {
            if (!letters.contains(b))
                letters += b;
        }
    }
    std::sort(letters.begin(), letters.end(), Letters::before);
    for (qsizetype i = letters.size() - 1; i >= 0 && letters.size() > TileSet::MaxLetterTiles; --i) {
        if (!used.contains(letters.at(i)))
            letters.remove(i, 1);
    }
    letters.truncate(TileSet::MaxLetterTiles);
    return letters;
}

} // namespace

TileSet::TileSet(QList<Group> groups, Letters::Folding folding)
    : m_groups(std::move(groups))
    , m_folding(folding)
{
    for (const Group &group : std::as_const(m_groups))
        m_symbols += group.symbols;
}

TileSet TileSet::letters()
{
    return TileSet({{lettersName(), plainLetters()}});
}

TileSet TileSet::forWords(const QStringList &words, bool plainAccents)
{
    Chooser chooser(plainAccents);
    for (const QString &word : words)
        chooser.add(word);
    return chooser.tileSet();
}

QChar TileSet::cellOf(QStringView character) const
{
    if (character.isEmpty())
        return {};
    const QChar letter = Letters::tileLetter(character, m_folding);
    return letter.isNull() ? GameRules::letterCell(character.front()) : letter;
}

bool TileSet::guesses(QStringView word) const
{
    const QList<QStringView> characters = GameText::characters(word);
    return std::any_of(characters.begin(), characters.end(),
                       [this](QStringView character) { return contains(cellOf(character)); });
}

int TileSet::tileForKey(QChar typed) const
{
    return indexOf(cellOf(QStringView(&typed, 1)));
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

TileSet::Chooser::Chooser(bool plainAccents)
    : m_plainAccents(plainAccents)
{
}

void TileSet::Chooser::add(QStringView word)
{
    // Spaces trimmed as the game trims the word it picks, without a copy: the largest
    // list is looked through at every set-up.
    while (word.startsWith(u' '))
        word = word.sliced(1);
    while (word.endsWith(u' '))
        word.chop(1);
    if (word.size() > GameRules::SlotCount && GameText::length(word) > GameRules::SlotCount)
        return;
    bool marks = false;
    for (const QChar c : word) {
        m_seen[c.unicode()] = true;
        marks = marks || (c.unicode() >= 0x300 && (c.isMark() || c.isSurrogate()));
    }
    if (!marks)
        return;
    for (const QStringView character : GameText::characters(word)) {
        if (character.size() > 1)
            m_clusters.insert(character.toString());
    }
}

TileSet TileSet::Chooser::tileSet() const
{
    const Letters::Folding folding{m_plainAccents, m_seen[0x130] || m_seen[0x131]};
    QString used;
    std::vector<bool> noted(0x10000, false);
    const auto note = [&](QChar letter) {
        if (!letter.isNull() && !noted[letter.unicode()]) {
            noted[letter.unicode()] = true;
            used += letter;
        }
    };
    for (std::size_t code = 0; code < m_seen.size(); ++code) {
        if (m_seen[code]) {
            const QChar c{char16_t(code)};
            note(Letters::tileLetter(QStringView(&c, 1), folding));
        }
    }
    for (const QString &character : m_clusters)
        note(Letters::tileLetter(character, folding));
    const bool digits = std::any_of(m_seen.begin() + '0', m_seen.begin() + '9' + 1, [](bool seen) { return seen; });

    QList<Group> groups;
    if (std::all_of(used.begin(), used.end(), isPlainLetter)) {
        if (!used.isEmpty() || !digits)
            groups << Group{lettersName(), plainLetters()};
    } else {
        groups << Group{lettersName(), letterTiles(used, folding)};
    }
    if (digits)
        groups << Group{digitsName(), QStringLiteral("0123456789")};
    return TileSet(std::move(groups), folding);
}
