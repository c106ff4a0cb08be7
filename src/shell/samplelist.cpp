/*
 * Finds the sample word list in the program folder: the language's own WORDS-<language>.DAT when
 * it is there, else words.dat, matched exactly first and then in any case among the folder's .dat
 * files. The name function applies the same language test, so the chooser's label and the opened
 * path agree.
 */
#include "samplelist.h"

#include <QDir>

QString sampleWordListPath(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral("words.dat");
    if (folder.exists(name))
        return folder.filePath(name);
    // The bracketed pattern lists ".dat" files in any case, so a file named "Words.Dat" is still
    // found.
    const QStringList files = folder.entryList({QStringLiteral("*.[dD][aA][tT]")}, QDir::Files);
    for (const QString &file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return folder.filePath(name);
}

namespace {
QString languageListName(const QString &language)
{
    return QStringLiteral("WORDS-") + language + QStringLiteral(".DAT");
}
}

QString sampleWordListPath(const QString &programFolder, const QString &language)
{
    const QDir folder(programFolder);
    const QString name = languageListName(language);
    if (!language.isEmpty() && folder.exists(name))
        return folder.filePath(name);
    return sampleWordListPath(programFolder);
}

QString sampleWordListName(const QString &programFolder, const QString &language)
{
    const QString name = languageListName(language);
    if (!language.isEmpty() && QDir(programFolder).exists(name))
        return name;
    return QStringLiteral("WORDS.DAT");
}
