#pragma once

#include <QObject>
#include <QString>

// Says text aloud in a language given as a BCP-47 code ("el", "pt-BR"). The program
// speaks through this; tests use a scripted one. Nothing here blocks: an engine that is
// slow to start or has no sound device answers later through the signals.
class Speaker : public QObject
{
    Q_OBJECT

public:
    // Whether a voice can say a language.
    struct Availability
    {
        enum class State { Unknown, Ready, Unavailable };
        State state = State::Unknown;
        // Why not, and what to install, for a user to read (empty when Ready).
        QString reason;

        bool ready() const { return state == State::Ready; }
    };

    using QObject::QObject;

    // Queues text behind what is being said; says nothing for empty text.
    virtual void say(const QString &text, const QString &language) = 0;
    // Cuts off what is being said and drops what is queued.
    virtual void stop() = 0;
    // True from a say() until everything queued has been said or stopped.
    virtual bool isSpeaking() const = 0;
    // What is known now; the first question about a language starts finding out, and
    // availabilityChanged() tells when the answer is known.
    virtual Availability availability(const QString &language) = 0;

Q_SIGNALS:
    void availabilityChanged();
};
