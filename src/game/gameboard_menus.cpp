// The board's menu commands: Show Hint, the Hints submenu, "Enable Keyboard" and
// "Accented letters count as plain letters", with the ticks they change.
#include "gameboard.h"

#include "hintscreen.h"

#include "diagnostics/prompter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/numbertext.h"

using namespace Qt::StringLiterals;

void GameBoard::showHint()
{
    m_log.trace(u"Hangman HintButton.Click"_s);
    const QString hint = GameRules::hintText(GameWord, GameDefinition);
    if (m_hintScreen)
        m_hintScreen->showHint(hint);
    else
        m_prompter.message(hint);
}

void GameBoard::toggleHintsEnabled()
{
    m_log.trace(u"Hangman HintsEnabledMenu.Click"_s);
    setHintsEnabled(!m_hintsEnabled);
    if (m_hintsEnabled && HintThreshold >= GameRules::MaxThreshold) {
        HintThreshold = GameRules::MaxThreshold;
        setHintButton(true, true);
    } else if (!m_hintsEnabled && HintThreshold <= 0) {
        HintThreshold = 0;
        setHintButton(false, false);
    }
}

void GameBoard::whenShown()
{
    m_log.trace(u"Hangman WhenShownMenu"_s);
    // The user sees before pressing OK what an answer does that the board cannot show as
    // given: the gallows has ten parts, so from 0 to 10 wrong guesses can remain.
    const auto remark = [](const QString &text) -> QString {
        if (!NumberText::isNumeric(text))
            return tr("Not a number: OK leaves the setting as it is.");
        switch (GameRules::thresholdRange(text)) {
        case GameRules::ThresholdRange::Above:
            return tr("At most 10: the gallows has ten parts. OK sets 10, the hint always offered.");
        case GameRules::ThresholdRange::Below:
            return tr("At least 0: OK sets 0, which turns hints off.");
        case GameRules::ThresholdRange::Within:
            break;
        }
        return {};
    };
    const std::optional<QString> answer = m_prompter.checkedInputBox(
        tr("How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"),
        QString::number(HintThreshold), remark);
    const std::optional<qint16> threshold = GameRules::thresholdFromAnswer(answer.value_or(QString()));
    if (!threshold)
        return;
    HintThreshold = *threshold;
    if (HintThreshold == GameRules::MaxThreshold)
        setHintButton(true, true);
    else if (HintThreshold == 0)
        setHintButton(false, false);
}

void GameBoard::toggleKeyboardEnabled()
{
    m_log.trace(u"Hangman EnableKeyboardMenu.Click"_s);
    setKeyboardEnabled(!m_keyboardEnabled);
}

void GameBoard::togglePlainLetters()
{
    m_log.trace(u"Hangman PlainLettersMenu.Click"_s);
    setPlainLetters(!m_plainLetters);
    // A guess being revealed or an end in progress finishes first, and the next game has
    // the tiles of the new setting.
    if (m_phase != Phase::Playing || m_guessing)
        return;
    // The game in progress goes on when the change leaves its tiles and its word's slots
    // as they are (a list of A to Z only): it only takes the keys the setting now adds.
    const TileSet tiles = tilesOfTheList();
    const GameRules::WordLayout before = GameRules::layOutWord(GameWord, m_tileSet);
    const GameRules::WordLayout after = GameRules::layOutWord(GameWord, tiles);
    if (tiles.groups() == m_tileSet.groups() && after.letters == before.letters && after.found == before.found) {
        m_tileSet = tiles;
        return;
    }
    SetUpGameWord();
    m_prompter.message(tr("The letters on the board have changed, so a new word has been chosen."));
}

void GameBoard::setPlainLetters(bool ticked)
{
    m_plainLetters = ticked;
    Q_EMIT plainLettersChanged(ticked);
}

void GameBoard::setHintsEnabled(bool ticked)
{
    m_hintsEnabled = ticked;
    Q_EMIT hintsEnabledChanged(ticked);
}

void GameBoard::setKeyboardEnabled(bool ticked)
{
    m_keyboardEnabled = ticked;
    Q_EMIT keyboardEnabledChanged(ticked);
}
