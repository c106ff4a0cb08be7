/*
 * Installs the translators of one interface language and owns them. install() loads the program's
 * own catalogue, then Qt's, and load() keeps a translator only when it both loaded and installed.
 * The destructor removes them all from the application.
 */
#include "programtranslations.h"

#include "uilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

ProgramTranslations::ProgramTranslations(QString ownFolder)
    : m_ownFolder(std::move(ownFolder))
{
}

ProgramTranslations::~ProgramTranslations()
{
    // Uninstalls each translator before the vector's destruction frees it.
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

bool ProgramTranslations::load(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // On failure the translator is freed here and no name is recorded.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translators.push_back(std::move(translator));
    m_installed << name;
    return true;
}

bool ProgramTranslations::install(const QString &language, const QString &qtFolder)
{
    const bool own = load(QStringLiteral("hangman_") + language, m_ownFolder);
    // English needs no Qt catalogue and succeeds whether or not its own file loaded.
    if (language == UiLanguage::english())
        return true;
    const QString qt = qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    // Qt's qtbase_ file first; the program's own qt_ file only when that fails. Neither affects
    // the result.
    if (!load(QStringLiteral("qtbase_") + language, qt))
        load(QStringLiteral("qt_") + language, m_ownFolder);
    return own;
}
