#pragma once

#include "diagnostics/prompter.h"

#include <optional>

// Nobody answers during a benchmark; the lists measured never ask anything.
class SilentPrompter : public Prompter
{
public:
    void message(const QString &, Icon) override {}
    Answer question(const QString &, Icon, Answer) override { return No; }
    std::optional<QString> inputBox(const QString &, const QString &) override { return std::nullopt; }
    std::optional<QString> openFile(const FileRequest &) override { return std::nullopt; }
    void beep() override {}
};
