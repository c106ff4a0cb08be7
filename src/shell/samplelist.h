#pragma once

#include <QString>

// The sample word list beside the program. It is shipped as WORDS.DAT; on a file
// system that tells case apart, any spelling of words.dat in the folder is found.
// When there is none, the path of words.dat in the folder (which loads as an empty list).
QString sampleWordListPath(const QString &programFolder);

// The sample list of language ("de", "pt_BR") beside the program, shipped as
// WORDS-<language>.DAT; the English list (sampleWordListPath) when there is none.
QString sampleWordListPath(const QString &programFolder, const QString &language);

// The name the Welcome chooser gives the sample list of language: the name of the
// language's own list when it is beside the program, else the shipped name WORDS.DAT.
QString sampleWordListName(const QString &programFolder, const QString &language);
