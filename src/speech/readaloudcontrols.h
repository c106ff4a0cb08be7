#pragma once

#include "game/screenspeech.h"

#include <QObject>
#include <QPointer>

#include <memory>

class GameBoard;
class QAbstractButton;
class QAction;
class QMenu;
class ReadAloud;
class Speaker;
struct ProgramState;

// Reading aloud on the main window: the Game menu's "Read Aloud" tick (kept as
// ReadAloud under [Settings] in Hangman.ini), the guessed letters, and the screens over
// the board with their "Say It Again". Where no voice can say the list's language, the
// tick and the button are disabled and their tooltip says why and what to install.
class ReadAloudControls : public QObject, public ScreenSpeech
{
    Q_OBJECT

public:
    // Adds the tick to menu before before (at its end when null).
    ReadAloudControls(ProgramState &state, GameBoard &board, QMenu &menu, QAction *before, QObject *parent = nullptr);
    ~ReadAloudControls() override;

    QAction *action() const { return m_action; }
    ReadAloud &readAloud() const { return *m_readAloud; }

    void endScreenShowing(const QString &word, const QString &definition, QAbstractButton *sayAgain) override;
    void hintShowing(const QString &hint, QAbstractButton *sayAgain) override;

private:
    void toggle(bool on);
    void tileChanged(int tile);
    // The list's language, and the items as its voice allows.
    void updateLanguage();
    void updateItems();
    void offerSayAgain(QAbstractButton *button);

    ProgramState &m_state;
    GameBoard &m_board;
    std::unique_ptr<Speaker> m_noSpeech; // when the program has no speaker
    Speaker *m_speaker = nullptr;
    ReadAloud *m_readAloud = nullptr;
    QAction *m_action = nullptr;
    QPointer<QAbstractButton> m_sayAgain;
};
