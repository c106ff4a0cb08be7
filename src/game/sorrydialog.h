#pragma once

#include "endscreenwindow.h"

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SayAgainButton;
class ActivationTracker;
class TraceLog;

// The loss screen (Sorry): a straight-mouthed face, the word and its definition.
// OK (or the close box) hides it.
class SorryDialog : public EndScreenWindow
{
    Q_OBJECT

public:
    SorryDialog(TraceLog &log, ActivationTracker &activation, QWidget *parent = nullptr);

    // Puts word and definition on the screen; an empty definition hides "DEFINITION:".
    void fill(const QString &word, const QString &definition);
    // Says the word and definition again; hidden until the screen's speech shows it.
    QAbstractButton *sayAgainButton() const;

protected:
    void scaleChanged(qreal factor) override;

private:
    void okClicked();

    TraceLog &m_log;
    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *WordLabel = nullptr;
    QLabel *DefLabel = nullptr;
    QPlainTextEdit *DefinitionLabel = nullptr;
    QPushButton *OKButton = nullptr;
    SayAgainButton *SayAgain = nullptr;
};
