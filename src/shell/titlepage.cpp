#include "titlepage.h"

#include "artwork/artwork.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TitlePage::TitlePage(ProgramState &state, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("HMTitlePage"));
    setWindowTitle(QStringLiteral("Title"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(353, 150);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TitlePage::tick);
    Timer1.start();
    m_state.activation.track(this, this);
}

void TitlePage::activateEvent()
{
    // Keys reach the page, so that one can skip it.
    activateWindow();
    // Every step here goes on whatever the one before it did.
    if (!m_busyPointer) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyPointer = true;
    }
    if (!Timer1.isActive())
        Timer1.start();
    m_state.log.deleteLog();
    m_state.log.LogEnabled = m_state.settings.readTruth(SettingKeys::LogOn);
    m_state.log.trace(QStringLiteral("HMTitlePage FormActivate"));
    m_activated = true;
}

void TitlePage::tick()
{
    m_state.log.trace(QStringLiteral("HMTitlePage Timer1"));
    if (TitleState == 0) {
        QCoreApplication::processEvents();
        TitleState = 2;
        TitleTicks = 0;
        return;
    }
    ++TitleTicks;
    if (TitleTicks < 2)
        return;
    handOver();
}

void TitlePage::handOver()
{
    // Once only: a click that arrives while a tick lets events run, or a tick queued
    // behind a key, finds the page already gone.
    if (m_handedOver)
        return;
    m_handedOver = true;
    Timer1.stop();
    if (m_busyPointer) {
        QGuiApplication::restoreOverrideCursor();
        m_busyPointer = false;
    }
    hide();
    m_picture = QPixmap(); // never shown again
    Q_EMIT finished();
}

void TitlePage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    skip();
}

void TitlePage::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    skip();
}

void TitlePage::skip()
{
    // Not before the page has cleared the old log and read the trace switch.
    if (m_activated)
        handOver();
}

void TitlePage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Painted at the screen's pixel ratio, so the title stays sharp when scaled.
    const qreal dpr = devicePixelRatioF();
    if (m_picture.isNull() || !qFuzzyCompare(m_picture.devicePixelRatio(), dpr))
        m_picture = Artwork::titlePage(dpr);
    painter.drawPixmap(0, 0, m_picture);
}
