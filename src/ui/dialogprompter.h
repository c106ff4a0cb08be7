#pragma once

#include "diagnostics/prompter.h"

#include <QString>

#include <functional>

class QWidget;

// The Prompter of the running program: QMessageBox, QInputDialog and QFileDialog,
// each modal over the program's active window and titled with the program's name.
class DialogPrompter : public Prompter
{
public:
    // title: the program's title, shown on every box.
    explicit DialogPrompter(QString title)
        : m_title(std::move(title))
    {
    }

    // Gives the window the dialogs are shown over (the program's active window).
    void setParentProvider(std::function<QWidget *()> provider) { m_parent = std::move(provider); }

    void message(const QString &text, Icon icon = Icon::None) override;
    Answer question(const QString &text, Icon icon = Icon::Question, Answer preferred = Yes) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &proposed) override;
    std::optional<QString> checkedInputBox(const QString &prompt, const QString &proposed,
                                           const std::function<QString(const QString &)> &remark) override;
    std::optional<QString> chooseItem(const QString &prompt, const QString &label, const QStringList &items,
                                      const QString &proposed,
                                      const std::function<QString(const QString &)> &preview) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    void beep() override;

    // "Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*" as a Qt filter list, with the
    // patterns matched in either case: "Data Files (*.DAT *.dat)", "All Files (*)".
    static QStringList qtFilters(const QString &filter);

private:
    QWidget *parentWindow() const;

    QString m_title;
    std::function<QWidget *()> m_parent;
};
