#pragma once

#include "ui/activationtracker.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

struct ProgramState;

// The title page (HMTitlePage): borderless and black, it shows the title picture for
// three ticks of its one-second timer with the busy pointer, clears the trace log of
// the previous run, reads the trace switch, then hides and hands over to the main window.
// A click or a key hands over at once.
class TitlePage : public QWidget, public Activatable
{
    Q_OBJECT

public:
    explicit TitlePage(ProgramState &state, QWidget *parent = nullptr);

    QString formName() const override { return QStringLiteral("HMTitlePage"); }
    void activateEvent() override;

    QTimer &timer() { return Timer1; }
    int titleState() const { return TitleState; }

Q_SIGNALS:
    // The title page has hidden: the main window takes over.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tick();
    void skip();
    void handOver();

    ProgramState &m_state;
    QTimer Timer1;
    int TitleState = 0;
    int TitleTicks = 0;
    bool m_busyPointer = false;
    bool m_activated = false;
    bool m_handedOver = false;
    QPixmap m_picture;
};
