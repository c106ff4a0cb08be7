#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QLocale>
#include <QStringList>
#include <QVoice>

class QTextToSpeech;

// The engines behind QtSpeaker, on its thread: each slot is called there, queued, and
// answers through the signals.
class SpeechEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechEngine() override;

public Q_SLOTS:
    // Finds whether a voice can say language; answers with probed().
    void probe(const QString &language);
    // Queues text in language behind what is being said. request numbers the commands
    // of say() and stop() in the order they were given.
    void say(const QString &text, const QString &language, quint64 request);
    void stop(quint64 request);

Q_SIGNALS:
    void probed(const QString &language, bool ready, const QString &reason);
    // Something is being said, or everything queued has been said; request is the
    // last command taken.
    void speakingChanged(bool speaking, quint64 request);

private:
    struct Choice
    {
        QTextToSpeech *engine = nullptr;
        QLocale locale;
        QVoice voice;
        QString reason;
    };
    // The engine and voice for language, the engine made at the first question.
    Choice choose(const QString &language);
    QTextToSpeech *engine(const QString &name);
    // Sets choice's locale and voice for language from engine's; false when it has none.
    static bool select(QTextToSpeech *engine, const QString &language, Choice &choice);
    void next();

    QHash<QString, QTextToSpeech *> m_engines;
    QHash<QString, Choice> m_choices;
    QList<QPair<QString, QString>> m_queue; // text, language
    QTextToSpeech *m_current = nullptr;
    // The current utterance has begun: the engine's next rest ends it (a rest reported
    // before it began is the end of the one it replaced).
    bool m_begun = false;
    bool m_speaking = false;
    quint64 m_request = 0;
};
