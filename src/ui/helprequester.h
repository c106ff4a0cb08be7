#pragma once

#include <QString>

// Every request for help goes through this interface, so that tests can record them
// and the program can show its own help viewer. A request names the help file, what
// to show and, for a topic, its context number.
class HelpRequester
{
public:
    enum class Command : int {
        Context = 1,          // the topic with the given context number
        Contents = 3,         // the help's contents page
        PartialKeyword = 261, // the keyword index, filtered by a partial keyword (none: all)
    };

    // The context numbers of the help's topics that windows ask for.
    static constexpr int HowToPlayTopic = 10;
    static constexpr int TechnicalSupportTopic = 22;
    static constexpr int WordListEditorTopic = 540;
    static constexpr int WordTransferTopic = 630;
    static constexpr int ArithmeticListsTopic = 550;

    // The name every help request gives for the program's help.
    static QString helpFileName() { return QStringLiteral("HANGMAN.HLP"); }

    virtual ~HelpRequester() = default;

    // Shows help. Throws Failure when the help cannot be found or shown, after telling
    // the user where it was looked for.
    virtual void showHelp(const QString &helpFile, Command command, int context = 0) = 0;
};

// A HelpRequester that shows nothing: what the program uses until it has a viewer.
class NoHelp : public HelpRequester
{
public:
    void showHelp(const QString &, Command, int) override {}
};
