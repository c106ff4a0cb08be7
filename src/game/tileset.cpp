#include "tileset.h"
#include "wordlists/gametext.h"

#include "gamerules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <bit>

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

QString scriptLettersName(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Latin:
        return QCoreApplication::translate("TileSet", "Latin letters");
    case QChar::Script_Greek:
        return QCoreApplication::translate("TileSet", "Greek letters");
    case QChar::Script_Cyrillic:
        return QCoreApplication::translate("TileSet", "Cyrillic letters");
    default:
        return lettersName();
    }
}

bool looksLikeOthers(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
}

// The letter tiles of a board: the letters used, the base alphabets of their scripts,
// in alphabet order, at most MaxLetterTiles. Past that, letters no word uses give way
// first, from the end; then the last letters in order, which the game then shows from
// the start.
QString letterTiles(const QString &used, const Letters::Folding &folding)
{
    QString letters = used;
    if (folding.language.isValid() && !used.isEmpty()) {
        // The language's whole alphabet, whichever of its letters the words use.
        const QString own = Letters::baseAlphabet(folding.language.alphabet().front(), folding);
        for (const QChar b : own) {
            if (!letters.contains(b))
                letters += b;
        }
    }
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
    Letters::sortTiles(letters, folding.language);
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
    return TileSet({{lettersName(), plainLetters()}}, {false, false, Language::english()});
}

TileSet TileSet::forWords(const QStringList &words, bool plainAccents, const Language &language)
{
    Chooser chooser(plainAccents);
    for (const QString &word : words)
        chooser.add(word);
    return chooser.tileSet(language);
}

QChar TileSet::cellOf(QStringView character, const Letters::Folding &folding) const
{
    if (character.isEmpty())
        return {};
    const QChar letter = Letters::tileLetter(character, folding);
    return letter.isNull() ? GameRules::letterCell(character.front()) : letter;
}

QString TileSet::cellsOf(QStringView character, const Letters::Folding &folding) const
{
    if (character.isEmpty())
        return {};
    const QString letters = Letters::tileLetters(character, folding);
    return letters.isEmpty() ? QString(GameRules::letterCell(character.front())) : letters;
}

bool TileSet::guesses(QStringView word) const
{
    const Letters::Folding folding = foldingOf(word);
    const QList<QStringView> characters = GameText::characters(word);
    return std::any_of(characters.begin(), characters.end(), [&](QStringView character) {
        const QString cells = cellsOf(character, folding);
        return std::any_of(cells.begin(), cells.end(), [this](QChar cell) { return contains(cell); });
    });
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
                               .arg(names.join(QStringLiteral(", ")),
                                    // A script's name keeps its capital ("Greek letters").
                                    last == digitsName() || last == lettersName() ? last.toLower() : last);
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
    // One pass for the common word, of units below the combining marks only, each a
    // character of its own. Its ASCII units, nearly all of a list's, are gathered as bits
    // and noted once for the word: a store per unit into the tables would make each unit
    // wait for the one before.
    std::array<quint64, 2> ascii{};
    qsizetype others = 0;
    bool turkishWord = false;
    bool below = true;
    for (const QChar c : word) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            ascii[unit >> 6] |= quint64(1) << (unit & 63);
            continue;
        }
        ++others;
        m_census.add(unit);
        turkishWord = turkishWord || unit == 0x131 || unit == 0x130;
        if (unit >= 0x300)
            below = false;
        else
            see(unit);
    }
    m_census.addAscii(ascii, word.size() - others);
    // An i in a word that holds ı or İ is the small İ of the dotted/dotless pair.
    constexpr quint64 smallI = quint64(1) << (u'i' - 64);
    m_seen[0] |= ascii[0];
    m_seen[1] |= turkishWord ? ascii[1] & ~smallI : ascii[1];
    if (turkishWord && (ascii[1] & smallI))
        m_turkishSmallI = true;
    if (below)
        return;
    if (GameText::unitsAreCharacters(word)) {
        for (const QChar c : word) {
            if (c.unicode() >= 0x300)
                see(c.unicode());
        }
        return;
    }
    for (const QStringView character : GameText::characters(word))
        addCharacter(character, turkishWord);
}

void TileSet::Chooser::addCharacter(QStringView character, bool turkishWord)
{
    if (character.size() == 1 && !(turkishWord && character.front() == u'i'))
        see(character.front().unicode());
    else
        (turkishWord ? m_turkishClusters : m_clusters).insert(character.toString());
}

TileSet TileSet::Chooser::tileSet(const Language &language) const
{
    const Letters::Folding folding{m_plainAccents, language.hasDottedI(), language};
    Letters::Folding turkishFolding = folding;
    turkishFolding.dottedI = true;
    QString used;
    std::vector<bool> noted(0x10000, false);
    const auto note = [&](QChar letter) {
        if (!letter.isNull() && !noted[letter.unicode()]) {
            noted[letter.unicode()] = true;
            used += letter;
        }
    };
    for (std::size_t word = 0; word < m_seen.size(); ++word) {
        for (quint64 bits = m_seen[word]; bits != 0; bits &= bits - 1) {
            const QChar c{char16_t(64 * word + std::countr_zero(bits))};
            note(Letters::tileLetter(QStringView(&c, 1), folding));
        }
    }
    if (m_turkishSmallI)
        note(Letters::tileLetter(u"i", turkishFolding));
    for (const QString &character : m_clusters) {
        for (const QChar letter : Letters::tileLetters(character, folding))
            note(letter);
    }
    for (const QString &character : m_turkishClusters) {
        for (const QChar letter : Letters::tileLetters(character, turkishFolding))
            note(letter);
    }
    const bool digits = std::any_of(u"0123456789", u"0123456789" + 10, [this](char16_t digit) { return seen(digit); });

    QList<Group> groups;
    if (!language.isValid() && std::all_of(used.begin(), used.end(), isPlainLetter)) {
        if (!used.isEmpty() || !digits)
            groups << Group{lettersName(), plainLetters()};
    } else if (used.isEmpty()) {
        if (!digits)
            groups << Group{lettersName(), Letters::baseAlphabet(language.alphabet().front(), folding)};
    } else {
        const QString letters = letterTiles(used, folding);
        // Rows by script where letters that look alike (A Α А) would otherwise stand side by side.
        QList<QChar::Script> scripts;
        for (const QChar c : letters) {
            const QChar::Script script = c.script();
            if (looksLikeOthers(script) && !scripts.contains(script))
                scripts << script;
        }
        if (scripts.size() < 2) {
            groups << Group{lettersName(), letters};
        } else {
            for (const QChar c : letters) {
                const QChar::Script script = looksLikeOthers(c.script()) ? c.script() : QChar::Script_Unknown;
                const QString name = scriptLettersName(script);
                if (groups.isEmpty() || groups.back().name != name)
                    groups << Group{name, QString()};
                groups.back().symbols += c;
            }
        }
    }
    if (digits)
        groups << Group{digitsName(), QStringLiteral("0123456789")};
    return TileSet(std::move(groups), folding);
}
