#pragma once

#include "ui/activationtracker.h"

#include <QDialog>

class ErrorHandler;
class QPushButton;
class QRadioButton;
struct ProgramState;

// The Create a New Word List dialog (CreateNewList): names a new list and hands it to
// the word list editor (typing its entries) or to the word transfer window (as the
// destination of words copied from the current list). It writes nothing; the list's
// file comes into being at the first save there. OK and Cancel only hide it, so the
// choice of option is kept to its next showing. Nothing changes for the game until a
// name is given: cancelling the name, or the dialog, leaves the game as it was.
class CreateNewList : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit CreateNewList(ProgramState &state, QWidget *parent = nullptr);

    QString formName() const override { return QStringLiteral("CreateNewList"); }
    void activateEvent() override;

    // Cancel (also Escape and the close box): hides the dialog, and asks for the
    // Welcome chooser when the game has no words.
    void reject() override;

Q_SIGNALS:
    // Typing entries: the editor is to show path in its file-name label (it has emptied
    // its list box already); then, once the list is loaded, to come up modeless or take
    // the focus.
    void editorFileNamed(const QString &path);
    void editorRequested();
    // Transferring words: the transfer window is to come up modeless, with
    // DestinationWordList as its destination.
    void transferRequested();
    // Cancel (also Escape and the close box) hid the dialog: nothing was changed.
    void cancelled();
    // Cancel left the game without words: the receiver offers the Welcome chooser.
    void wordListNeeded();
    // Typing entries: the list the game played, path, is replaced by the new one; the
    // game goes back to it if the new list is left without words.
    void listSetAside(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void okClicked();
    void createByEnteringWords();
    void createByTransferringWords();
    // The file dialog for the new list's name, opened in folder; false when OK is to end
    // there (the dialog was cancelled, or the name is empty and the user has been told).
    bool askForName(ErrorHandler &handler, const QString &folder, QString &path);

    ProgramState &m_state;
    bool m_placed = false;

    QRadioButton *CreateOption0 = nullptr;
    QRadioButton *CreateOption1 = nullptr;
    QPushButton *OKCommand = nullptr;
    QPushButton *CancelCommand = nullptr;
};
