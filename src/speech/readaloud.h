#pragma once

#include "speaker.h"

#include <QObject>
#include <QString>
#include <QStringList>

class LetterNames;

// What the game says when, in the language of the list being played. With Read Aloud
// off it says nothing of its own accord; "Say It Again" still says a screen's text.
class ReadAloud : public QObject
{
    Q_OBJECT

public:
    ReadAloud(Speaker &speaker, const LetterNames &names, QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    // Read Aloud's tick. Turning it off cuts off what is being said.
    void setEnabled(bool on);
    // The language said in, as a BCP-47 code.
    QString language() const { return m_language; }
    void setLanguage(const QString &language) { m_language = language; }
    // Whether a voice can say the language (asking starts finding out).
    Speaker::Availability availability() const { return m_speaker.availability(m_language); }

    // A letter or digit was guessed: says its name. It cuts off the previous letter
    // still being said, never a screen's text, which it follows.
    void letterGuessed(QChar symbol);
    // A win or loss screen shows word and definition: says the word, then the
    // definition, cutting off whatever was being said.
    void endScreenShown(const QString &word, const QString &definition);
    // The hint box shows hint, in which the word is blanked out with underscores: says
    // it with "something" (or a pause) in place of each blank, never the blank's letters.
    void hintShown(const QString &hint);
    // "Say It Again": the texts of the screen last shown, whether Read Aloud is on or not.
    void sayAgain();

    // hint as it is said: each run of underscores becomes something (a pause when it is
    // empty), set off by commas so that the voice pauses around it.
    static QString spokenHint(const QString &hint, const QString &something);

private:
    enum class Said { Nothing, Letter, Screen };

    void sayScreen(const QStringList &texts);

    Speaker &m_speaker;
    const LetterNames &m_names;
    bool m_enabled = false;
    QString m_language = QStringLiteral("en");
    QStringList m_screenTexts;
    Said m_lastSaid = Said::Nothing;
};
