// The editor's Import: a table of words and definitions or a KVTML document read into the
// open list as new entries, by the same reader as `hangman-wordlist import`.
#include "databaseeditor.h"

#include "wordlistbox.h"

#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "languages/listlanguage.h"
#include "ui/programstate.h"
#include "wordlists/listentries.h"
#include "wordlists/listimport.h"
#include "wordlists/listfile.h"
#include "wordlists/tableencoding.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

// The files Import reads: tables as spreadsheets save them, and KVTML documents.
QString importFileFilter()
{
    return u"Word Tables (*.csv;*.tsv;*.txt;*.kvtml)|*.csv;*.CSV;*.tsv;*.TSV;*.txt;*.TXT;*.kvtml;*.KVTML|All Files (*.*)|*.*"_s;
}

// The most errors a message lists; the rest are counted.
constexpr qsizetype errorsShown = 8;

// The first lines of bytes as encoding reads them, for the user to see whether the
// letters come out right.
QString previewOf(const QByteArray &bytes, const QString &encoding)
{
    constexpr qsizetype previewBytes = 4096;
    constexpr qsizetype previewLines = 5;
    QByteArrayView head(bytes);
    if (head.size() > previewBytes) {
        head = head.first(previewBytes);
        // Whole lines only: a cut line would be half a character in no encoding.
        if (const qsizetype end = head.lastIndexOf('\n'); end > 0)
            head = head.first(end + 1);
    }
    const TableEncoding::Decoded decoded = TableEncoding::decode(head, encoding);
    if (!decoded.invalidLines.isEmpty())
        return DatabaseEditor::tr("Line %1 is not %2 text.").arg(decoded.invalidLines.first()).arg(encoding);
    QStringList lines = decoded.text.split(u'\n');
    if (lines.size() > previewLines)
        lines.resize(previewLines);
    for (QString &line : lines)
        line = line.trimmed().replace(u'\t', u"    "_s);
    return lines.join(u'\n');
}

} // namespace

QString DatabaseEditor::proposedImportEncoding(const QByteArray &bytes) const
{
    // The list's language knows better than the desktop's which page its teacher's
    // spreadsheet saved in: a Greek list on an English desktop came from a Greek one.
    const WordList &list = m_state.wordList;
    LetterCensus census;
    for (const WordRecord &record : list.WordTable)
        census.add(record.Word);
    return TableEncoding::proposedEncoding(bytes, ListLanguage::ofList(list.LanguageCode, census, QLocale()), QLocale());
}

void DatabaseEditor::importFile()
{
    if (m_busy || isEditMode() || !AddButton->isEnabled())
        return;
    const QScopedValueRollback busy(m_busy, true);
    WordList &list = m_state.wordList;

    Prompter::FileRequest request{tr("Import"), importFileFilter(), QFileInfo(list.CurrentWordList).absolutePath()};
    const std::optional<QString> chosen = m_state.prompter.openFile(request);
    if (!chosen)
        return;
    const QString source = QFileInfo(*chosen).fileName();
    QByteArray bytes;
    try {
        bytes = WordListFormat::readListFile(*chosen, true);
    } catch (const Failure &failure) {
        m_state.prompter.message(tr("%1 was not imported: %2").arg(*chosen, failure.description()), Prompter::Icon::Warning);
        return;
    }

    ListImport::Options options;
    if (!ListImport::isDocument(bytes) && !TableEncoding::isUnicode(bytes)) {
        const std::optional<QString> encoding = m_state.prompter.chooseItem(
            tr("%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows "
               "its letters right.")
                .arg(source),
            tr("Encoding"), TableEncoding::names().mid(1), proposedImportEncoding(bytes),
            [&bytes](const QString &name) { return previewOf(bytes, name); });
        if (!encoding)
            return;
        options.encoding = *encoding;
    }

    const ListImport::Imported imported = ListImport::read(bytes, source, options);
    if (imported.failed()) {
        QStringList errors = imported.errors();
        if (errors.size() > errorsShown) {
            const qsizetype more = errors.size() - errorsShown;
            errors.resize(errorsShown);
            errors << tr("and %1 more").arg(more);
        }
        m_state.prompter.message(tr("%1 was not imported:\n%2").arg(source, errors.join(u'\n')), Prompter::Icon::Warning);
        return;
    }
    if (imported.entries.isEmpty()) {
        m_state.prompter.message(tr("%1 gives no words%2; nothing was imported.").arg(source, imported.note),
                                 Prompter::Icon::Warning);
        return;
    }

    QList<WordRecord> existing;
    const WordListModel &box = list.DatabaseBox();
    existing.reserve(box.count());
    for (int row = 0; row < box.count(); ++row) {
        const int slot = box.itemDataAt(row);
        if (slot >= 0 && slot < list.WordTable.size())
            existing << list.WordTable.at(slot);
    }
    const ListImport::Addition addition = ListImport::additionTo(existing, imported.entries);
    const qsizetype total = box.count() + addition.records.size();
    if (total > ListImport::mostEntries) {
        m_state.prompter.message(tr("With the %1 new entries of %2 the list would hold %3, but a word list holds at most "
                                    "%4 entries; nothing was imported.")
                                     .arg(addition.records.size())
                                     .arg(source)
                                     .arg(total)
                                     .arg(ListImport::mostEntries),
                                 Prompter::Icon::Warning);
        return;
    }

    const int firstRow = box.count();
    for (const WordRecord &record : addition.records)
        ListEntries::appendEntry(list, record);
    if (!addition.records.isEmpty()) {
        // New entries are a change to the list, kept or dropped as typed ones are.
        m_state.UnsavedChanges = true;
        DatabaseBox->selectRow(firstRow);
        databaseBoxClicked();
    }
    m_state.prompter.message(ListImport::summary(source, imported, addition), Prompter::Icon::Information);
    DatabaseBox->setFocus();
}
