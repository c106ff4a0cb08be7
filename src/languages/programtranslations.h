#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

class QCoreApplication;

// The translators of one language, installed into the application for as long as this
// object lives: the program's own texts and Qt's (its dialogs' buttons, the file dialog).
class ProgramTranslations
{
public:
    // ownFolder holds hangman_<language>.qm and, for a language Qt's translations lack,
    // qt_<language>.qm; the program's are compiled in under ":/i18n".
    explicit ProgramTranslations(QString ownFolder = QStringLiteral(":/i18n"));
    ~ProgramTranslations();

    // Installs the translations of language ("en" installs the English plural forms
    // only). Qt's come from qtFolder (its installed translations when empty) as
    // qtbase_<language>.qm, from our own qt_<language>.qm when Qt has none. Returns false
    // when the program's own translation of a language other than English is missing.
    bool install(const QString &language, const QString &qtFolder = {});
    // Which translations were installed: "hangman_de", "qtbase_de", "qt_el".
    QStringList installed() const { return m_installed; }

private:
    bool load(const QString &name, const QString &folder);

    QString m_ownFolder;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QStringList m_installed;
};
