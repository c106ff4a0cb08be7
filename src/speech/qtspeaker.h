#pragma once

#include "speaker.h"

#include <QHash>
#include <QStringList>

class QThread;
class SpeechEngine;

// The Speaker of the program: Qt's speech engines, speech-dispatcher's first (its
// espeak-ng voices say about a hundred languages), flite for English where that has
// none. The engine is made on first use, on a thread of its own: starting
// speech-dispatcher, or waiting for a sound server that does not answer, never holds
// up the game.
class QtSpeaker : public Speaker
{
    Q_OBJECT

public:
    explicit QtSpeaker(QObject *parent = nullptr);
    ~QtSpeaker() override;

    void say(const QString &text, const QString &language) override;
    void stop() override;
    bool isSpeaking() const override { return m_speaking; }
    Availability availability(const QString &language) override;

    // Whether the engine has been made (the first question or utterance makes it).
    bool started() const { return m_engine != nullptr; }

private:
    void start();
    void probed(const QString &language, bool ready, const QString &reason);

    QThread *m_thread = nullptr;
    SpeechEngine *m_engine = nullptr;
    QHash<QString, Availability> m_known;
    bool m_speaking = false;
    quint64 m_request = 0; // the last say() or stop() sent to the engine
};
