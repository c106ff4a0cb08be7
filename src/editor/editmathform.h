#pragma once

#include "editor/arithmeticproblems.h"
#include "editor/mathsettings.h"
#include "ui/activationtracker.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ProgramState;

// The arithmetic generator (EditMathForm): appends arithmetic problems to the list open
// in the editor, each listed and selected in the editor's word list box as it is made.
//
// Help (and F1) shows the help page on arithmetic lists.
//
// It reads its settings when created. The editor shows it modally (exec()). Add Functions
// makes the problems, stores the settings and hides the window, which keeps its controls
// for the next showing; Cancel, Escape and the close box make nothing and store nothing,
// and the window deletes itself, so that the next showing creates it afresh and reads
// the settings again (hold it in a QPointer).
class EditMathForm : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit EditMathForm(ProgramState &state, QWidget *parent = nullptr);

    QString formName() const override { return QStringLiteral("EditMathForm"); }

    // The random numbers of the random mode; a generator seeded by the system unless set.
    void setRandomSource(ArithmeticProblems::RandomSource random) { m_random = std::move(random); }

    void reject() override;

private:
    void createControls();
    void layOutControls();
    void readSettings();
    MathSettings shownSettings() const;
    void validateRandomText();
    void addFunctions();
    void showHelp();
    // A number that could not be read: the window stays open with field to correct.
    void correct(QLineEdit *field);

    ProgramState &m_state;
    ArithmeticProblems::RandomSource m_random;
    bool m_generating = false;

    QCheckBox *AddCheck = nullptr;
    QCheckBox *SubCheck = nullptr;
    QCheckBox *MultCheck = nullptr;
    QCheckBox *DivCheck = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *FromText = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *ToText = nullptr;
    QRadioButton *AllOption = nullptr;
    QRadioButton *RandomOption = nullptr;
    QLineEdit *RandomText = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *NegCheck = nullptr;
    QCheckBox *FractionCheck = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *HelpButton = nullptr;
};
