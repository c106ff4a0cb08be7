/*
 * Turns game events into Speaker calls in the current language, taking letter names and the
 * "something" word from LetterNames. The screen's texts are kept so sayAgain() can repeat them
 * even while Read Aloud is off, and m_lastSaid decides whether a new letter cuts off what is
 * playing.
 */
#include "readaloud.h"

#include "letternames.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

ReadAloud::ReadAloud(Speaker &speaker, const LetterNames &names, QObject *parent)
    : QObject(parent)
    , m_speaker(speaker)
    , m_names(names)
{
}

void ReadAloud::setEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    if (!on && m_speaker.isSpeaking())
        m_speaker.stop();
}

void ReadAloud::letterGuessed(QChar symbol)
{
    if (!m_enabled)
        return;
    // A child who guesses quickly wants to hear the letter just chosen, not the one
    // before; the word and definition of a screen are worth hearing to the end.
    if (m_lastSaid == Said::Letter && m_speaker.isSpeaking())
        m_speaker.stop();
    m_speaker.say(m_names.letterName(symbol, m_language), m_language);
    m_lastSaid = Said::Letter;
}

void ReadAloud::endScreenShown(const QString &word, const QString &definition)
{
    // The texts are stored even while disabled, so "Say It Again" has them.
    m_screenTexts = {word};
    if (!definition.trimmed().isEmpty())
        m_screenTexts.append(definition);
    if (m_enabled)
        sayScreen(m_screenTexts);
}

void ReadAloud::hintShown(const QString &hint)
{
    // The "something" word is looked up in the language current when the hint is shown.
    m_screenTexts = {spokenHint(hint, m_names.something(m_language))};
    if (m_enabled)
        sayScreen(m_screenTexts);
}

void ReadAloud::sayAgain()
{
    sayScreen(m_screenTexts);
}

void ReadAloud::sayScreen(const QStringList &texts)
{
    // Stopping first makes the screen's texts replace anything queued, letters included.
    if (m_speaker.isSpeaking())
        m_speaker.stop();
    for (const QString &text : texts)
        m_speaker.say(text, m_language);
    m_lastSaid = Said::Screen;
}

QString ReadAloud::spokenHint(const QString &hint, const QString &something)
{
    static const QRegularExpression blanks(u"_+"_s);
    const QString said = something.isEmpty() ? u"…"_s : something;
    QString text = hint;
    // For example, "The __ sat" with "something" becomes "The , something,  sat", which
    // simplified() turns into "The , something, sat".
    text.replace(blanks, u", "_s + said + u", "_s);
    return text.simplified();
}
