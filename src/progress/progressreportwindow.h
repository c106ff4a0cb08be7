#pragma once

#include "classroomfile.h"

#include <QDialog>

#include <functional>

class ProgressStore;
class QLineEdit;
class QTextBrowser;

// "Progress Report": the figures of every child of this computer and of the classroom
// folder, if the teacher chose one, with Print, Save as PDF and Save as CSV. Choosing the
// folder writes this computer's results there and reads every other computer's file.
class ProgressReportWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString FolderSetting = QStringLiteral("classroomFolder");

    // store may be null: no players on this computer.
    explicit ProgressReportWindow(ProgressStore *store, QWidget *parent = nullptr);

    // Asks where to save (title, filter); empty when cancelled. Tests replace it.
    std::function<QString(const QString &title, const QString &filter)> askSavePath;
    std::function<QString()> askFolder;

    // Reads the results again and shows the report.
    void refresh();
    void setClassroomFolder(const QString &folder);
    QString html() const { return m_html; }
    bool savePdf(const QString &path) const;
    bool saveCsv(const QString &path) const;

private:
    void chooseFolder();
    void print();
    void saveAsPdf();
    void saveAsCsv();

    ProgressStore *m_store = nullptr;
    QString m_folder;
    QList<ComputerResults> m_computers;
    QString m_html;
    QTextBrowser *m_view = nullptr;
    QLineEdit *m_folderBox = nullptr;
};
