#pragma once

#include "diagnostics/prompter.h"

class QTextStream;

// The Prompter of the command-line tool: messages are printed on a stream (standard
// error), questions are printed and answered No, input boxes and file dialogs are
// cancelled, since nobody sits at a dialog.
class StreamPrompter : public Prompter
{
public:
    explicit StreamPrompter(QTextStream &stream);

    void message(const QString &text, Icon icon = Icon::None) override;
    Answer question(const QString &text, Icon icon = Icon::Question, Answer preferred = Yes) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &proposed) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    // Silent: a terminal bell would only disturb a script.
    void beep() override;

private:
    QTextStream &m_stream;
};
