#pragma once

#include "speech/speaker.h"

#include <QHash>
#include <QStringList>

// A Speaker for tests: records what is said and stopped, in order, as "say LANGUAGE:
// TEXT" and "stop"; stays speaking until finish(); answers availability from a script
// (every language Ready unless set otherwise).
class ScriptedSpeaker : public Speaker
{
public:
    void say(const QString &text, const QString &language) override
    {
        if (text.isEmpty())
            return;
        m_events.append(QStringLiteral("say %1: %2").arg(language, text));
        m_speaking = true;
    }
    void stop() override
    {
        m_events.append(QStringLiteral("stop"));
        m_speaking = false;
    }
    bool isSpeaking() const override { return m_speaking; }
    Availability availability(const QString &language) override
    {
        m_asked.append(language);
        return m_availability.value(language, m_default);
    }

    // Everything queued has been said.
    void finish() { m_speaking = false; }
    void setAvailability(const QString &language, Availability availability)
    {
        m_availability.insert(language, availability);
        Q_EMIT availabilityChanged();
    }
    void setDefaultAvailability(Availability availability)
    {
        m_default = availability;
        Q_EMIT availabilityChanged();
    }

    const QStringList &events() const { return m_events; }
    // The texts said, without the stops.
    QStringList said() const
    {
        QStringList texts;
        for (const QString &event : m_events) {
            if (event.startsWith(QLatin1String("say ")))
                texts.append(event.mid(4));
        }
        return texts;
    }
    const QStringList &asked() const { return m_asked; }
    void clear() { m_events.clear(); }

private:
    QStringList m_events;
    QStringList m_asked;
    QHash<QString, Availability> m_availability;
    Availability m_default{Availability::State::Ready, {}};
    bool m_speaking = false;
};
