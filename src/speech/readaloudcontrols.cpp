/*
 * Connects the main window to a ReadAloud: the checkable menu action, tile changes on the board,
 * list loading, and the end and hint screens with their buttons. The Speaker comes from the
 * program state, or else from a local NoSpeech that always answers Unavailable, so the rest runs
 * the same either way. Availability is read again when the menu is about to show and whenever the
 * speaker reports a change, and it updates the action and the last button offered.
 */
#include "readaloudcontrols.h"

#include "letternames.h"
#include "readaloud.h"
#include "speaker.h"
#include "spokenlanguage.h"

#include "game/gameboard.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// The speaker of a program built or run without one.
class NoSpeech : public Speaker
{
public:
    void say(const QString &, const QString &) override {}
    void stop() override {}
    bool isSpeaking() const override { return false; }
    Availability availability(const QString &) override
    {
        // Always Unavailable with a reason, so the tick is disabled and its tooltip tells what to
        // install.
        return {Availability::State::Unavailable,
                QObject::tr("This copy of the program has no speech. Install the packages speech-dispatcher, "
                            "speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.")};
    }
};

} // namespace

ReadAloudControls::ReadAloudControls(ProgramState &state, GameBoard &board, QMenu &menu, QAction *before, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_board(board)
{
    // m_noSpeech owns the fallback; m_speaker only points at whichever speaker is used.
    if (state.speaker) {
        m_speaker = state.speaker;
    } else {
        m_noSpeech = std::make_unique<NoSpeech>();
        m_speaker = m_noSpeech.get();
    }
    // builtIn() returns a function-local static, so the reference stays valid for the program's
    // run.
    m_readAloud = new ReadAloud(*m_speaker, LetterNames::builtIn(), this);
    // The tick starts from the saved setting and is written back on each toggle.
    m_readAloud->setEnabled(state.settings.readTruth(SettingKeys::ReadAloud));

    m_action = new QAction(tr("Read &Aloud"), this);
    m_action->setObjectName(u"ReadAloudMenu"_s);
    m_action->setCheckable(true);
    m_action->setChecked(m_readAloud->enabled());
    menu.insertAction(before, m_action);
    connect(m_action, &QAction::triggered, this, &ReadAloudControls::toggle);
    // The engine is made on first use: the menu opened, a screen shown, a letter said.
    connect(&menu, &QMenu::aboutToShow, this, &ReadAloudControls::updateItems);
    // NoSpeech never emits this signal, so with it the items are set only when the menu opens.
    connect(m_speaker, &Speaker::availabilityChanged, this, &ReadAloudControls::updateItems);
    connect(&board, &GameBoard::tileChanged, this, &ReadAloudControls::tileChanged);
    connect(&state.wordList, &WordList::listLoaded, this, &ReadAloudControls::updateLanguage);
    // Sets the language once before any event, and again on each list loaded.
    updateLanguage();
}

ReadAloudControls::~ReadAloudControls() = default;

void ReadAloudControls::toggle(bool on)
{
    m_readAloud->setEnabled(on);
    m_state.settings.write(SettingKeys::ReadAloud, SettingsStore::fromTruth(on));
}

void ReadAloudControls::tileChanged(int tile)
{
    // A tile turns right or wrong only when its letter is guessed.
    if (!m_readAloud->enabled() || m_board.tileState(tile) == GameRules::TileState::NotGuessed)
        return;
    m_readAloud->letterGuessed(m_board.tileSet().symbol(tile));
}

void ReadAloudControls::updateLanguage()
{
    m_readAloud->setLanguage(spokenLanguage(m_state.wordList.LanguageCode, m_state.wordList.WordTable));
}

void ReadAloudControls::updateItems()
{
    // Asking starts a probe the first time for a language and returns Unknown; the answer arrives
    // through availabilityChanged, which calls this again.
    const Speaker::Availability availability = m_readAloud->availability();
    // While the engine is still being asked, the tick stays as it is.
    const bool unavailable = availability.state == Speaker::Availability::State::Unavailable;
    // An Unknown answer leaves the tick enabled; only Unavailable disables it.
    m_action->setEnabled(!unavailable);
    m_action->setToolTip(unavailable ? availability.reason : QString());
    // m_sayAgain is a QPointer, null once the button is destroyed, so a deleted button is never
    // touched.
    if (m_sayAgain)
        offerSayAgain(m_sayAgain);
}

void ReadAloudControls::offerSayAgain(QAbstractButton *button)
{
    m_sayAgain = button;
    const Speaker::Availability availability = m_readAloud->availability();
    const bool unavailable = availability.state == Speaker::Availability::State::Unavailable;
    button->setVisible(true);
    // The button is enabled only when Ready, while the tick stays enabled during Unknown.
    button->setEnabled(availability.ready());
    button->setToolTip(unavailable ? availability.reason : tr("Say It Again"));
}

void ReadAloudControls::endScreenShowing(const QString &word, const QString &definition, QAbstractButton *sayAgain)
{
    // Without a button nothing is stored or said for the screen.
    if (!sayAgain)
        return;
    // The language is refreshed first, so availability and speech follow the list now loaded.
    updateLanguage();
    offerSayAgain(sayAgain);
    // One connection per button, made the first time a screen shows it.
    if (!sayAgain->property("sayAgainConnected").toBool()) {
        connect(sayAgain, &QAbstractButton::clicked, m_readAloud, &ReadAloud::sayAgain);
        sayAgain->setProperty("sayAgainConnected", true);
    }
    m_readAloud->endScreenShown(word, definition);
}

void ReadAloudControls::hintShowing(const QString &hint, QAbstractButton *sayAgain)
{
    if (!sayAgain)
        return;
    updateLanguage();
    offerSayAgain(sayAgain);
    connect(sayAgain, &QAbstractButton::clicked, m_readAloud, &ReadAloud::sayAgain);
    m_readAloud->hintShown(hint);
}
