/*
 * Loads a per-language table of letter names, voice names and a "something" word from a text
 * resource, parsing it once into sections keyed by lower-case language codes. Every query goes
 * through sections(), which lists the section of the code and of each shorter prefix, most
 * specific first, and takes the first answer found.
 */
#include "letternames.h"

#include <QFile>

using namespace Qt::StringLiterals;

const LetterNames &LetterNames::builtIn()
{
    // The static lambda runs once, on the first call. A resource that cannot be opened gives an
    // empty table, so letters are said as themselves and voice and word are empty.
    static const LetterNames names = [] {
        QFile file(u":/speech/letternames.txt"_s);
        if (!file.open(QIODevice::ReadOnly))
            return LetterNames();
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return names;
}

LetterNames LetterNames::parse(const QString &text)
{
    LetterNames names;
    Section *current = nullptr;
    // Lines are split on '\n' only; trimming then removes the '\r' of a CRLF line.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Headers are trimmed and lower-cased, and operator[] reuses an existing entry, so
            // "[DE]" after "[de]" adds to the same section and a repeated key overwrites the
            // earlier value.
            current = &names.m_sections[line.mid(1, line.size() - 2).trimmed().toString().toLower()];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any header, lines without '=' and lines with an empty key (starting with
        // '=') are skipped.
        if (!current || equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        const QString value = line.sliced(equals + 1).trimmed().toString();
        if (key == u"voice")
            current->voice = value;
        else if (key == u"something")
            current->something = value;
        else if (key.size() == 1)
            current->letters.insert(key.front().toUpper(), value);
    }
    return names;
}

QList<const LetterNames::Section *> LetterNames::sections(const QString &language) const
{
    QList<const Section *> found;
    // For example, "de_AT" becomes "de-at" and is looked up, then is cut to "de", then to "",
    // which ends the loop; the result is [de-at, de], holding only the codes that have sections.
    QString code = language.toLower().replace(u'_', u'-');
    while (!code.isEmpty()) {
        const auto section = m_sections.constFind(code);
        if (section != m_sections.constEnd())
            found.append(&section.value());
        const qsizetype dash = code.lastIndexOf(u'-');
        code.truncate(dash < 0 ? 0 : dash);
    }
    return found;
}

QString LetterNames::letterName(QChar letter, const QString &language) const
{
    const QChar capital = letter.toUpper();
    for (const Section *section : sections(language)) {
        // value() gives an empty string for a missing letter, so an empty name in a specific
        // section falls through to the broader one.
        const QString name = section->letters.value(capital);
        if (!name.isEmpty())
            return name;
    }
    return QString(letter.toLower());
}

bool LetterNames::hasName(QChar letter, const QString &language) const
{
    const QChar capital = letter.toUpper();
    const QList<const Section *> found = sections(language);
    // Unlike letterName(), a letter listed with an empty value counts as named here.
    return std::any_of(found.begin(), found.end(), [capital](const Section *s) { return s->letters.contains(capital); });
}

QString LetterNames::something(const QString &language) const
{
    for (const Section *section : sections(language)) {
        if (!section->something.isEmpty())
            return section->something;
    }
    return {};
}

QString LetterNames::voiceName(const QString &language) const
{
    for (const Section *section : sections(language)) {
        if (!section->voice.isEmpty())
            return section->voice;
    }
    return {};
}
