#pragma once

#include "ui/activationtracker.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
struct ProgramState;

// The Welcome chooser (Welcome): open the sample list, pick a list file, or create a
// new list. OK only hides it, so its choice and the last file name persist to its next
// showing; closing it with the close box discards them.
class WelcomeDialog : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit WelcomeDialog(ProgramState &state, QWidget *parent = nullptr);

    QString formName() const override { return QStringLiteral("Welcome"); }

    // The file name the chooser's file dialog last gave.
    QString fileName() const { return m_fileName; }

    // The close box (and Escape): discards the choice and the file name.
    void reject() override;

Q_SIGNALS:
    // "Create a new word list" was chosen: the receiver shows the Create a New Word List
    // dialog modally (connected directly).
    void createNewListRequested();

private:
    void okClicked();
    // Runs the chosen option; false when the list chosen was refused as no list.
    bool runChoice();
    void discardChoice();

    ProgramState &m_state;
    QString m_fileName;

    QLabel *Label1 = nullptr;
    QLabel *ReadAloudNote = nullptr; // tells of Read Aloud, for a child who cannot read yet
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QPushButton *Command1 = nullptr;
};
