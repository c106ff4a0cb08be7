/*
 * Answers the program's prompts with nobody at a terminal: each text is written to the stream and
 * flushed at once, every question gets No, and every request for input or for a file returns
 * empty.
 */
#include "streamprompter.h"

#include <QTextStream>

StreamPrompter::StreamPrompter(QTextStream &stream)
    : m_stream(stream)
{
}

void StreamPrompter::message(const QString &text, Icon)
{
    m_stream << text << '\n';
    m_stream.flush();
}

Prompter::Answer StreamPrompter::question(const QString &text, Icon, Answer)
{
    m_stream << text << '\n';
    m_stream.flush();
    return No;
}

std::optional<QString> StreamPrompter::inputBox(const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> StreamPrompter::openFile(const FileRequest &)
{
    return std::nullopt;
}

void StreamPrompter::beep()
{
}
