#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>

// What differs by language when the game reads aloud, from one data file: the name a
// teacher gives each letter, the word said in place of a blanked-out word ("something"),
// and the name of the voice to choose among the engine's voices for that language.
class LetterNames
{
public:
    // The table of the program's data file.
    static const LetterNames &builtIn();
    // Reads text in the data file's format: "[language]" starts a language's section;
    // "key = value" lines follow, the key a single letter (in capitals) or one of "voice"
    // and "something"; '#' starts a comment line.
    static LetterNames parse(const QString &text);

    // The name of letter in language, as a teacher says it. A letter the table does not
    // name (a digit, a letter of another alphabet) is the letter itself, in small letters,
    // which an engine reads as the letter or the number it is.
    QString letterName(QChar letter, const QString &language) const;
    // Whether the table names letter in language (a vowel may be named as itself).
    bool hasName(QChar letter, const QString &language) const;
    // The word said for a blanked-out word; empty when the language has none.
    QString something(const QString &language) const;
    // The preferred voice's name; empty when the language names none.
    QString voiceName(const QString &language) const;
    // Whether the table has a section for language. Each question looks in the section of
    // the code itself, then in those of its shorter forms ("de-AT", then "de").
    bool knows(const QString &language) const { return !sections(language).isEmpty(); }

private:
    struct Section
    {
        QHash<QChar, QString> letters;
        QString something;
        QString voice;
    };
    QList<const Section *> sections(const QString &language) const;

    QHash<QString, Section> m_sections;
};
