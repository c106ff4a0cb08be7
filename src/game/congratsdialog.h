#pragma once

#include "endscreenwindow.h"
#include <QTimer>

#include <array>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SayAgainButton;
class SmileBuffer;
class ActivationTracker;
class TraceLog;

// The win screen (Congrats): the word, its definition and a figure that smiles ever
// wider and winks, drawn frame by frame on two buffers that take turns in front.
// OK (or the close box) hides it; it is loaded once and shown again for every win.
class CongratsDialog : public EndScreenWindow
{
    Q_OBJECT

public:
    static constexpr int AnimationInterval = 10; // ms between frames

    CongratsDialog(TraceLog &log, ActivationTracker &activation, QWidget *parent = nullptr);

    // Each showing starts the animation again from its first frame.
    void activateEvent() override;

    // Puts word and definition on the screen; an empty definition hides its box.
    void fill(const QString &word, const QString &definition);
    // Says the word and definition again; hidden until the screen's speech shows it.
    QAbstractButton *sayAgainButton() const;

    SmileBuffer *buffer(int index) const { return BG.at(std::size_t(index)); }
    int smileFrame() const { return SmileFrame; }
    int drawBuffer() const { return DrawBuffer; }
    QTimer &timer() { return Timer1; }

Q_SIGNALS:
    // A frame of the animation was drawn on buffer and brought to the front.
    void frameDrawn(int frame, int buffer);

protected:
    void scaleChanged(qreal factor) override;

private:
    void okClicked();
    void tick();

    TraceLog &m_log;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *WordLabel = nullptr;
    QLabel *DefLabel = nullptr;
    QPlainTextEdit *DefinitionBox = nullptr;
    std::array<SmileBuffer *, 2> BG{};
    QPushButton *OKButton = nullptr;
    SayAgainButton *SayAgain = nullptr;
    QTimer Timer1;
    int DrawBuffer = 0;
    int SmileFrame = 0;
};
