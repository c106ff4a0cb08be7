#pragma once

#include "diagnostics/prompter.h"

// Stops the run with a crash report, so that libFuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Answers nothing and counts the messages: a conversion's message cannot be declined.
class CountingPrompter : public Prompter
{
public:
    void message(const QString &, Icon) override { ++messages; }
    Answer question(const QString &, Icon, Answer) override { return No; }
    std::optional<QString> inputBox(const QString &, const QString &) override { return std::nullopt; }
    std::optional<QString> openFile(const FileRequest &) override { return std::nullopt; }
    void beep() override {}
    int messages = 0;
};
