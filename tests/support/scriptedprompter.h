#pragma once

#include "diagnostics/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A Prompter for tests: records every message, question, input box and file dialog,
// and answers from the answers queued beforehand. A call with no queued answer is
// recorded in unscripted() and answered No / cancelled.
class ScriptedPrompter : public Prompter
{
public:
    enum class Kind { Message, Question, InputBox, OpenFile, Beep };
    struct Call
    {
        Kind kind;
        QString text; // message or question text, input prompt, or dialog filter; empty for a beep
    };

    void message(const QString &text, Icon icon = Icon::None) override;
    Answer question(const QString &text, Icon icon = Icon::Question, Answer preferred = Yes) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &proposed) override;
    // Answers as inputBox, and notes what the box said under the answer given.
    std::optional<QString> checkedInputBox(const QString &prompt, const QString &proposed,
                                           const std::function<QString(const QString &)> &remark) override;
    // Answers as inputBox (queueInput), and notes the items offered and what the preview
    // showed for the answer given.
    std::optional<QString> chooseItem(const QString &prompt, const QString &label, const QStringList &items,
                                      const QString &proposed,
                                      const std::function<QString(const QString &)> &preview) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    void beep() override;

    void queueAnswer(Answer answer) { m_answers.enqueue(answer); }
    void queueInput(std::optional<QString> answer) { m_inputs.enqueue(std::move(answer)); }
    void queueOpenFile(std::optional<QString> path) { m_files.enqueue(std::move(path)); }

    // Runs while a message or question is "on the screen", as a modal box would let
    // timers and other events run.
    std::function<void(const Call &)> whileShown;

    const QList<Call> &calls() const { return m_calls; }
    QStringList texts(Kind kind) const;
    QStringList messages() const { return texts(Kind::Message); }
    QStringList questions() const { return texts(Kind::Question); }
    // The proposed answers shown by input boxes, in order.
    const QStringList &proposedInputs() const { return m_proposed; }
    // What each checked input box said under the answer it was given (empty: nothing).
    const QStringList &remarks() const { return m_remarks; }
    const QList<FileRequest> &fileRequests() const { return m_fileRequests; }
    // The items each choice offered, in order.
    const QList<QStringList> &choices() const { return m_choices; }
    // The answer each question offered as the one Enter gives, in order.
    const QList<Answer> &preferredAnswers() const { return m_preferred; }
    const QStringList &unscripted() const { return m_unscripted; }
    qsizetype beeps() const { return texts(Kind::Beep).size(); }
    void clear();

private:
    void record(Kind kind, const QString &text);

    QList<Call> m_calls;
    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<std::optional<QString>> m_files;
    QStringList m_proposed;
    QStringList m_remarks;
    QList<FileRequest> m_fileRequests;
    QList<QStringList> m_choices;
    QList<Answer> m_preferred;
    QStringList m_unscripted;
};
