#include "qtspeaker.h"

#include "speechengine.h"

#include <QThread>

QtSpeaker::QtSpeaker(QObject *parent)
    : Speaker(parent)
{
}

QtSpeaker::~QtSpeaker()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(m_engine, "stop", Qt::QueuedConnection, Q_ARG(quint64, ++m_request));
    m_engine->deleteLater();
    m_thread->quit();
    // An engine stuck in starting speech-dispatcher must not keep the program from
    // ending: after a second the thread is left to the process's end.
    if (!m_thread->wait(1000)) {
        m_thread->setParent(nullptr);
        return;
    }
    delete m_thread;
}

void QtSpeaker::start()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_engine = new SpeechEngine;
    m_engine->moveToThread(m_thread);
    connect(m_engine, &SpeechEngine::probed, this, &QtSpeaker::probed);
    connect(m_engine, &SpeechEngine::speakingChanged, this, [this](bool speaking, quint64 request) {
        // The end of what was said before a later command is not the end of that command.
        if (request == m_request)
            m_speaking = speaking;
    });
    m_thread->start();
}

void QtSpeaker::say(const QString &text, const QString &language)
{
    if (text.isEmpty())
        return;
    start();
    m_speaking = true;
    QMetaObject::invokeMethod(m_engine, "say", Qt::QueuedConnection, Q_ARG(QString, text), Q_ARG(QString, language),
                              Q_ARG(quint64, ++m_request));
}

void QtSpeaker::stop()
{
    if (!m_engine)
        return;
    m_speaking = false;
    QMetaObject::invokeMethod(m_engine, "stop", Qt::QueuedConnection, Q_ARG(quint64, ++m_request));
}

Speaker::Availability QtSpeaker::availability(const QString &language)
{
    const auto known = m_known.constFind(language);
    if (known != m_known.constEnd())
        return known.value();
    start();
    m_known.insert(language, {});
    QMetaObject::invokeMethod(m_engine, "probe", Qt::QueuedConnection, Q_ARG(QString, language));
    return {};
}

void QtSpeaker::probed(const QString &language, bool ready, const QString &reason)
{
    m_known.insert(language, {ready ? Availability::State::Ready : Availability::State::Unavailable, reason});
    Q_EMIT availabilityChanged();
}
