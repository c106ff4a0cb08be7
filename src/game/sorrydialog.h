#pragma once

#include "endscreenwindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct ProgramState;

// The loss screen (Sorry): a straight-mouthed face, the word and its definition.
// OK (or the close box) hides it.
class SorryDialog : public EndScreenWindow
{
    Q_OBJECT

public:
    explicit SorryDialog(ProgramState &state, QWidget *parent = nullptr);

    // Puts word and definition on the screen; an empty definition hides "DEFINITION:".
    void fill(const QString &word, const QString &definition);

    QLabel *wordLabel() const { return WordLabel; }
    QLabel *defLabel() const { return DefLabel; }
    QPlainTextEdit *definitionLabel() const { return DefinitionLabel; }
    QPushButton *okButton() const { return OKButton; }

private:
    void okClicked();

    ProgramState &m_state;
    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *WordLabel = nullptr;
    QLabel *DefLabel = nullptr;
    QPlainTextEdit *DefinitionLabel = nullptr;
    QPushButton *OKButton = nullptr;
};
