/*
 * Answers the program's prompts from queues a test fills beforehand, and logs every prompt in the
 * order it came. Each prompt passes through record, which appends the call and only then runs
 * whileShown, so a hook already sees the call it is running for in calls(). Questions, input boxes
 * and file dialogs each take the next answer from their own queue; an empty queue logs the prompt
 * as unscripted and answers No or nullopt. checkedInputBox and chooseItem build on inputBox, so
 * all three draw from the same input queue.
 */
#include "scriptedprompter.h"

void ScriptedPrompter::record(Kind kind, const QString &text)
{
    m_calls.append({kind, text});
    if (whileShown)
        whileShown(m_calls.last());
}

void ScriptedPrompter::message(const QString &text, Icon)
{
    record(Kind::Message, text);
}

Prompter::Answer ScriptedPrompter::question(const QString &text, Icon, Answer preferred)
{
    m_preferred.append(preferred);
    record(Kind::Question, text);
    if (m_answers.isEmpty()) {
        m_unscripted.append(text);
        return No;
    }
    return m_answers.dequeue();
}

std::optional<QString> ScriptedPrompter::inputBox(const QString &prompt, const QString &proposed)
{
    m_proposed.append(proposed);
    record(Kind::InputBox, prompt);
    if (m_inputs.isEmpty()) {
        m_unscripted.append(prompt);
        return std::nullopt;
    }
    return m_inputs.dequeue();
}

std::optional<QString> ScriptedPrompter::checkedInputBox(const QString &prompt, const QString &proposed,
                                                         const std::function<QString(const QString &)> &remark)
{
    // The input queue is shared with inputBox, so one queued input is used up here. The remark
    // runs only on a given answer; a cancelled box notes an empty remark, which keeps remarks() in
    // step with the boxes shown.
    std::optional<QString> answer = inputBox(prompt, proposed);
    m_remarks.append(answer && remark ? remark(*answer) : QString());
    return answer;
}

std::optional<QString> ScriptedPrompter::chooseItem(const QString &prompt, const QString &, const QStringList &items,
                                                    const QString &proposed,
                                                    const std::function<QString(const QString &)> &preview)
{
    m_choices.append(items);
    return checkedInputBox(prompt, proposed, preview);
}

std::optional<QString> ScriptedPrompter::openFile(const FileRequest &request)
{
    m_fileRequests.append(request);
    record(Kind::OpenFile, request.filter);
    if (m_files.isEmpty()) {
        m_unscripted.append(request.filter);
        return std::nullopt;
    }
    return m_files.dequeue();
}

void ScriptedPrompter::beep()
{
    record(Kind::Beep, QString());
}

QStringList ScriptedPrompter::texts(Kind kind) const
{
    QStringList result;
    for (const Call &call : m_calls) {
        if (call.kind == kind)
            result.append(call.text);
    }
    return result;
}

// Clears the queued answers as well as the records, so an answer left over from one step is never
// given to a prompt in the next.
void ScriptedPrompter::clear()
{
    m_calls.clear();
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
    m_proposed.clear();
    m_remarks.clear();
    m_fileRequests.clear();
    m_choices.clear();
    m_preferred.clear();
    m_unscripted.clear();
}
