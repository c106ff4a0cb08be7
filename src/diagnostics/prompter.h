#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every message, question, input box, file dialog and beep of the program goes through
// this interface, so that tests can answer them. The windows use DialogPrompter;
// tests use ScriptedPrompter.
class Prompter
{
public:
    // The values of the buttons of a question, as the program stores them in LastAnswer.
    enum Answer : int { Yes = 6, No = 7 };
    enum class Icon { None, Information, Warning, Question };

    // What an open-file dialog is asked to show. The filter is written as pairs of
    // description and patterns separated by "|", as in
    // "Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*".
    struct FileRequest
    {
        QString title;
        QString filter;
        QString initialPath;
        // The dialog also takes the name of a file that does not exist yet (a list
        // that a later save creates); otherwise only existing files can be chosen.
        bool acceptNewName = false;
    };

    virtual ~Prompter() = default;

    // A message with an OK button only and the program's title. Returns when dismissed.
    virtual void message(const QString &text, Icon icon = Icon::None) = 0;
    // A question with the buttons Yes and No; preferred is the button that has the focus,
    // the answer that Enter gives. A question whose Yes drops the user's work prefers No.
    virtual Answer question(const QString &text, Icon icon = Icon::Question, Answer preferred = Yes) = 0;
    // An input box with OK and Cancel; an empty optional when cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &proposed) = 0;
    // An input box that says below its text remark(text), so the user sees before pressing
    // OK what an answer of that kind does; nothing while remark gives an empty text.
    // Answers as inputBox.
    virtual std::optional<QString> checkedInputBox(const QString &prompt, const QString &proposed,
                                                   const std::function<QString(const QString &)> &remark)
    {
        Q_UNUSED(remark);
        return inputBox(prompt, proposed);
    }
    // A choice of one of items, labelled label, with OK and Cancel; proposed is chosen
    // when the box opens. Below the choice the box shows preview(item) for the item
    // chosen, so the user sees what it gives before pressing OK. The item chosen, or an
    // empty optional when cancelled. A prompter with no list to show asks as an input box.
    virtual std::optional<QString> chooseItem(const QString &prompt, const QString &label, const QStringList &items,
                                              const QString &proposed,
                                              const std::function<QString(const QString &)> &preview)
    {
        Q_UNUSED(label);
        Q_UNUSED(items);
        return checkedInputBox(prompt, proposed, preview);
    }
    // An open-file dialog; an empty optional when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    // The system beep: a key or a command that has nothing to act on.
    virtual void beep() = 0;
};

// The filter of every word list file dialog.
inline QString wordListFileFilter()
{
    return QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*");
}
