#include "dialogprompter.h"

#include "comboboxaccessibility.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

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

Prompter::Answer DialogPrompter::question(const QString &text, Icon icon, Answer preferred)
{
    QMessageBox box(toMessageBoxIcon(icon), m_title, text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preferred == No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

std::optional<QString> DialogPrompter::inputBox(const QString &prompt, const QString &proposed)
{
    return checkedInputBox(prompt, proposed, {});
}

std::optional<QString> DialogPrompter::checkedInputBox(const QString &prompt, const QString &proposed,
                                                       const std::function<QString(const QString &)> &remark)
{
    QDialog dialog(parentWindow());
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(m_title);
    auto *question = new QLabel(prompt, &dialog);
    question->setTextFormat(Qt::PlainText);
    // A long question wraps, so the box stays narrower than the screen at any scale.
    question->setWordWrap(true);
    auto *answer = new QLineEdit(proposed, &dialog);
    answer->selectAll();
    question->setBuddy(answer);
    auto *note = new QLabel(&dialog);
    note->setObjectName(QStringLiteral("InputRemark"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    // Its room is kept while it is hidden: the box keeps its size as the note comes and goes.
    QSizePolicy keepRoom = note->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(bool(remark));
    note->setSizePolicy(keepRoom);
    if (remark)
        note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(answer);
    layout->addWidget(note);
    layout->addWidget(buttons);

    const auto showNote = [&](const QString &text) {
        const QString said = remark ? remark(text) : QString();
        if (!said.isEmpty())
            note->setText(said);
        note->setVisible(!said.isEmpty());
        // A longer note than the box has room for makes it grow; it never shrinks, so
        // that the buttons stay where they are while the user types.
        if (dialog.isVisible() && note->heightForWidth(note->width()) > note->height()) {
            note->setMinimumHeight(note->heightForWidth(note->width()));
            dialog.adjustSize();
        }
    };
    QObject::connect(answer, &QLineEdit::textChanged, &dialog, showNote);
    showNote(proposed);

    // As wide as some fifty characters, and never wider than the screen it opens on.
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() - 2 * layout->contentsMargins().left() : 640;
    dialog.setFixedWidth(std::min(dialog.fontMetrics().averageCharWidth() * 52, available));
    dialog.adjustSize();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer->text();
}

std::optional<QString> DialogPrompter::chooseItem(const QString &prompt, const QString &label, const QStringList &items,
                                                  const QString &proposed,
                                                  const std::function<QString(const QString &)> &preview)
{
    QDialog dialog(parentWindow());
    dialog.setObjectName(QStringLiteral("ChoiceBox"));
    dialog.setWindowTitle(m_title);
    auto *question = new QLabel(prompt, &dialog);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    ComboBoxAccessibility::install();
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("Choice"));
    choice->addItems(items);
    choice->setCurrentIndex(std::max<qsizetype>(0, items.indexOf(proposed)));
    choice->setAccessibleName(label);
    auto *form = new QFormLayout;
    form->addRow(label, choice);
    auto *shown = new QLabel(&dialog);
    shown->setObjectName(QStringLiteral("ChoicePreview"));
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setFrameShape(QFrame::StyledPanel);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown->setAccessibleName(QCoreApplication::translate("DialogPrompter", "Preview"));
    shown->setMinimumHeight(5 * shown->fontMetrics().lineSpacing());
    shown->setVisible(bool(preview));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addLayout(form);
    layout->addWidget(shown);
    layout->addWidget(buttons);
    if (preview) {
        const auto showPreview = [&] { shown->setText(preview(choice->currentText())); };
        QObject::connect(choice, &QComboBox::currentTextChanged, &dialog, showPreview);
        showPreview();
    }

    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() - 2 * layout->contentsMargins().left() : 640;
    dialog.setFixedWidth(std::min(dialog.fontMetrics().averageCharWidth() * 60, available));
    dialog.adjustSize();
    choice->setFocus();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice->currentText();
}

namespace {

// Qt's own file dialog gives its detail columns fixed widths, which cut off sizes, types and
// dates ("25....KiB"): the columns take their contents' width and the names the rest, in a
// dialog wide enough for both with names of some forty characters (never wider than its
// screen). A platform's native dialog
// has no such view and is left as it is.
void showColumnsWhole(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>();
    if (!view)
        return;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int wide = dialog.fontMetrics().averageCharWidth() * 130;
    const int width = screen ? std::min(wide, screen->availableGeometry().width()) : wide;
    dialog.resize(std::max(width, dialog.sizeHint().width()), dialog.sizeHint().height());
}

} // namespace

std::optional<QString> DialogPrompter::openFile(const FileRequest &request)
{
    QFileDialog dialog(parentWindow(), request.title.isEmpty() ? m_title : request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An open dialog that takes a new name does not ask to confirm it: the file is
    // only created by a later save.
    dialog.setFileMode(request.acceptNewName ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(qtFilters(request.filter));
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    showColumnsWhole(dialog);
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
