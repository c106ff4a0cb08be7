#include "uilanguage.h"

#include "language.h"

#include <QLocale>

namespace {

// "de-DE", "de_DE" and "de" name the same file tag family; the tag is compared with '_'.
QString normalised(QString tag)
{
    tag.replace(u'-', u'_');
    return tag;
}

QString baseOf(const QString &tag)
{
    return tag.section(u'_', 0, 0).toLower();
}

bool isEnglish(const QString &tag)
{
    const QString base = baseOf(tag);
    return base == u"en" || base == u"c" || base == u"posix";
}

// The shipped language serving tag: the same tag, else one of the same base language.
QString servedBy(const QString &tag, const QStringList &shipped)
{
    for (const QString &language : shipped) {
        if (language.compare(tag, Qt::CaseInsensitive) == 0)
            return language;
    }
    for (const QString &language : shipped) {
        if (baseOf(language) == baseOf(tag))
            return language;
    }
    return {};
}

} // namespace

namespace UiLanguage {

QStringList shipped()
{
    return QString::fromLatin1(HANGMAN_SHIPPED_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QString pick(const QStringList &desktopLanguages, const QStringList &shipped, const QString &chosen)
{
    const QString wanted = normalised(chosen.trimmed());
    if (!wanted.isEmpty()) {
        if (isEnglish(wanted))
            return english();
        if (shipped.contains(wanted))
            return wanted;
    }
    for (const QString &desktop : desktopLanguages) {
        const QString tag = normalised(desktop);
        if (isEnglish(tag))
            return english();
        const QString language = servedBy(tag, shipped);
        if (!language.isEmpty())
            return language;
    }
    return english();
}

QString nativeName(const QString &language)
{
    const QLocale locale(language);
    // A language without a region is named without one: the locale's own name for "en"
    // or "es" is that of a country's ("American English").
    const Language known = language.contains(u'_') ? Language() : Language::fromCode(language);
    QString name = known.isValid() ? known.nativeName() : locale.nativeLanguageName();
    if (name.isEmpty())
        return language;
    // Names are listed as a heading is written: "Deutsch", "Français", "Ελληνικά".
    name[0] = name.at(0).toUpper();
    if (language.contains(u'_'))
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + u')';
    return name;
}

} // namespace UiLanguage
