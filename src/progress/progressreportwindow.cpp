/*
 * Shows the report for this computer and the classroom folder, and lets the teacher print it or
 * save it as PDF or CSV. refresh is the only place that gathers results. It puts this computer's
 * players and games first, writes them into the folder, appends the other computers read from it,
 * and rebuilds m_html. Print and PDF use m_html and CSV uses m_computers, so every export matches
 * the last refresh. Choosing a folder saves it as a setting in the store, when one is open, and
 * refreshes.
 */
#include "progressreportwindow.h"

#include "progressbutton.h"

#include "progressreport.h"
#include "progressstore.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;


ProgressReportWindow::ProgressReportWindow(ProgressStore *store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
{
    setObjectName(u"ProgressReport"_s);
    setWindowTitle(tr("Progress Report"));
    // Default dialogs, parented on this window; askFolder starts in the current folder.
    askSavePath = [this](const QString &title, const QString &filter) {
        return QFileDialog::getSaveFileName(this, title, QString(), filter);
    };
    askFolder = [this] { return QFileDialog::getExistingDirectory(this, tr("Classroom Folder"), m_folder); };

    auto *layout = new QVBoxLayout(this);
    auto *folderRow = new QHBoxLayout;
    auto *folderLabel = new QLabel(tr("Classroom &folder:"), this);
    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(u"ClassroomFolder"_s);
    m_folderBox->setAccessibleName(tr("Classroom folder"));
    // Read-only: the folder changes only through Choose.
    m_folderBox->setReadOnly(true);
    m_folderBox->setPlaceholderText(tr("None: this computer only"));
    folderLabel->setBuddy(m_folderBox);
    QPushButton *choose = newProgressButton(tr("&Choose…"), "ChooseFolder", this);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folderBox, 1);
    folderRow->addWidget(choose);
    layout->addLayout(folderRow);

    m_view = new QTextBrowser(this);
    m_view->setObjectName(u"Report"_s);
    m_view->setAccessibleName(tr("Report"));
    m_view->setMinimumSize(640, 480);
    layout->addWidget(m_view, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *printButton = newProgressButton(tr("&Print…"), "PrintReport", this);
    QPushButton *pdf = newProgressButton(tr("Save as P&DF…"), "SavePdf", this);
    QPushButton *csv = newProgressButton(tr("Save as &CSV…"), "SaveCsv", this);
    QPushButton *close = newProgressButton(tr("Close"), "CloseReport", this);
    for (QPushButton *button : {printButton, pdf, csv})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &ProgressReportWindow::chooseFolder);
    connect(printButton, &QPushButton::clicked, this, &ProgressReportWindow::print);
    connect(pdf, &QPushButton::clicked, this, &ProgressReportWindow::saveAsPdf);
    connect(csv, &QPushButton::clicked, this, &ProgressReportWindow::saveAsCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Without an open store no folder is remembered, and the first report is empty.
    if (m_store && m_store->isOpen())
        m_folder = m_store->setting(FolderSetting);
    m_folderBox->setText(QDir::toNativeSeparators(m_folder));
    refresh();
}

void ProgressReportWindow::refresh()
{
    // Gathered anew each time, so a second refresh does not add the same computers twice.
    m_computers.clear();
    QStringList notes;
    const QString computer = ClassroomFile::computerName();
    if (m_store && m_store->isOpen()) {
        // This computer comes first: constFirst below is its results.
        m_computers.append({computer, m_store->players(), m_store->games()});
        if (!m_folder.isEmpty()) {
            const QString failure = ClassroomFile::write(m_folder, m_computers.constFirst());
            // A failed write becomes a note at the top of the report, not a message box.
            if (!failure.isEmpty())
                notes.append(tr("This computer's results could not be written into the classroom folder: %1")
                                 .arg(failure));
        }
    }
    if (!m_folder.isEmpty()) {
        ClassroomFile::FolderContents contents = ClassroomFile::read(m_folder, computer);
        m_computers.append(contents.computers);
        // Files that the folder read skipped show up as notes too.
        notes.append(contents.skipped);
    }
    m_html = ProgressReport::build(m_computers, notes).toHtml();
    m_view->setHtml(m_html);
}

void ProgressReportWindow::setClassroomFolder(const QString &folder)
{
    m_folder = folder;
    m_folderBox->setText(QDir::toNativeSeparators(folder));
    // Without an open store, the folder lasts only as long as this window.
    if (m_store && m_store->isOpen())
        m_store->setSetting(FolderSetting, folder);
    refresh();
}

void ProgressReportWindow::chooseFolder()
{
    const QString folder = askFolder();
    // An empty answer means cancelled: the folder stays.
    if (!folder.isEmpty())
        setClassroomFolder(folder);
}

bool ProgressReportWindow::savePdf(const QString &path) const
{
    // print returns nothing, so success is judged by a non-empty file at path.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QTextDocument document;
    document.setHtml(m_html);
    document.print(&printer);
    return QFileInfo(path).size() > 0;
}

bool ProgressReportWindow::saveCsv(const QString &path) const
{
    // QSaveFile writes beside the target and replaces it only on commit, so a failed save leaves
    // any earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ProgressReport::toCsv(m_computers);
    // A short write skips commit, and the unfinished save file is discarded when it goes out of
    // scope.
    return file.write(bytes) == bytes.size() && file.commit();
}

void ProgressReportWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Cancelled: nothing is printed.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setHtml(m_html);
    document.print(&printer);
}

void ProgressReportWindow::saveAsPdf()
{
    const QString path = askSavePath(tr("Save as PDF"), tr("PDF Documents (*.pdf)"));
    // An empty path means cancelled and warns of nothing.
    if (!path.isEmpty() && !savePdf(path))
        QMessageBox::warning(this, windowTitle(), tr("The report could not be saved as %1.").arg(path));
}

void ProgressReportWindow::saveAsCsv()
{
    const QString path = askSavePath(tr("Save as CSV"), tr("CSV Files (*.csv)"));
    if (!path.isEmpty() && !saveCsv(path))
        QMessageBox::warning(this, windowTitle(), tr("The report could not be saved as %1.").arg(path));
}
