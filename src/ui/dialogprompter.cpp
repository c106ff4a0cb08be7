#include "dialogprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

QMessageBox::Icon toMessageBoxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QWidget *DialogPrompter::parentWindow() const
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    return parent ? parent : QApplication::activeWindow();
}

void DialogPrompter::message(const QString &text, Icon icon)
{
    QMessageBox box(toMessageBoxIcon(icon), m_title, text, QMessageBox::Ok, parentWindow());
    // Texts carry words, definitions and paths as the user typed them: "<b>" or "&lt;"
    // is shown as such, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Prompter::Answer DialogPrompter::question(const QString &text, Icon icon)
{
    QMessageBox box(toMessageBoxIcon(icon), m_title, text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

std::optional<QString> DialogPrompter::inputBox(const QString &prompt, const QString &proposed)
{
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(m_title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    // QInputDialog has no text format of its own; its prompt is its one label.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> DialogPrompter::openFile(const FileRequest &request)
{
    QFileDialog dialog(parentWindow(), request.title.isEmpty() ? m_title : request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An open dialog that takes a new name does not ask to confirm it: the file is
    // only created by a later save.
    dialog.setFileMode(request.acceptNewName ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(qtFilters(request.filter));
    if (!request.initialPath.isEmpty()) {
        const QFileInfo initial(request.initialPath);
        dialog.setDirectory(initial.isDir() ? initial.filePath() : initial.absolutePath());
        if (!initial.isDir())
            dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void DialogPrompter::beep()
{
    QApplication::beep();
}

QStringList DialogPrompter::qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open >= 0)
            description.truncate(open);
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (pattern == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << pattern;
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        filters << description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
