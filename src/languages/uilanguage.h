#pragma once

#include <QString>
#include <QStringList>

// The language the program's texts are shown in. Languages are named by their file tags
// ("de", "pt_BR"); English, the language of the texts themselves, is "en".
namespace UiLanguage {

inline QString english() { return QStringLiteral("en"); }

// The languages that are complete and shipped, in the order the build lists them.
QStringList shipped();

// The language to speak: chosen when it is a shipped language or English, otherwise the first
// of the desktop's languages (as QLocale::uiLanguages() gives them, most wanted first) that a
// shipped language serves; English when none does. A desktop language served by no shipped
// language is passed over, except English (and C), which ends the search.
QString pick(const QStringList &desktopLanguages, const QStringList &shipped, const QString &chosen = {});

// The language's own name for itself ("Deutsch", "Ελληνικά"), for a person who reads only it.
QString nativeName(const QString &language);

} // namespace UiLanguage
