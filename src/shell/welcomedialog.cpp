#include "welcomedialog.h"

#include "samplelist.h"

#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "ui/programstate.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

WelcomeDialog::WelcomeDialog(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("Welcome"));
    setWindowTitle(tr("Welcome to Tamblor Hangman"));

    Label1 = new QLabel(tr("Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below."), this);
    Label1->setWordWrap(true);
    //: %1 is the file name of the sample list, "WORDS.DAT" or the language's own list
    Option1 = new QRadioButton(tr("Open the sample word list, %1").arg(sampleWordListName(m_state.programFolder, m_state.language)),
                               this);
    Option2 = new QRadioButton(tr("Select a word list to open"), this);
    Option3 = new QRadioButton(tr("Create a new word list"), this);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setDefault(true);
    ReadAloudNote = new QLabel(tr("For a child who cannot read yet: Game > Read Aloud says each letter, the word and "
                                  "what it means, in the language of the list."), this);
    ReadAloudNote->setObjectName(QStringLiteral("ReadAloudNote"));
    ReadAloudNote->setWordWrap(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3->setObjectName(QStringLiteral("Option3"));
    Command1->setObjectName(QStringLiteral("Command1"));

    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {Option1, Option2, Option3})
        options->addButton(option);
    Option1->setChecked(true);

    // The window is laid out as 446 x 128 pixels: the text with the options under it
    // on the left, OK at the top right; the note on Read Aloud under them all.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 12, 16, 12);
    layout->setHorizontalSpacing(24);
    layout->setVerticalSpacing(6);
    layout->addWidget(Label1, 0, 0);
    auto *optionColumn = new QVBoxLayout;
    optionColumn->setSpacing(4);
    for (QRadioButton *option : {Option1, Option2, Option3})
        optionColumn->addWidget(option);
    layout->addLayout(optionColumn, 1, 0);
    layout->addWidget(ReadAloudNote, 2, 0, 1, 2);
    layout->addWidget(Command1, 0, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    Label1->setMinimumWidth(293);
    Command1->setMinimumWidth(73);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &WelcomeDialog::okClicked);
    m_state.activation.track(this, this);
}

void WelcomeDialog::okClicked()
{
    m_state.log.trace(QStringLiteral("Welcome Command1.Click"));
    try {
        // A file refused as no list has been named to the user; the chooser stays open
        // for another choice.
        if (!runChoice())
            return;
    } catch (const Failure &failure) {
        // The chooser stays open for another try.
        m_state.prompter.message(QStringLiteral("Welcome - ") + failure.description());
        return;
    }
    accept();
}

bool WelcomeDialog::runChoice()
{
    WordList &list = m_state.wordList;
    if (Option1->isChecked()) {
        list.CurrentWordList = sampleWordListPath(m_state.programFolder, m_state.language);
        list.LoadDatabase();
        return !list.CurrentWordList.isEmpty();
    }
    if (Option2->isChecked()) {
        // Cancelling is no failure here: the file name stays what it was. The dialog opens
        // by the one rule of every list dialog, from the file chosen before, or else from
        // the sample list.
        const QString start =
            m_state.dialogFolder(m_fileName.isEmpty() ? sampleWordListPath(m_state.programFolder, m_state.language) : m_fileName);
        if (const auto chosen = m_state.prompter.openFile({tr("Select a word list to open"), wordListFileFilter(), start}))
            m_fileName = QFileInfo(*chosen).absoluteFilePath();
        list.CurrentWordList = m_fileName;
        if (list.CurrentWordList.isEmpty())
            return true;
        list.LoadDatabase();
        return !list.CurrentWordList.isEmpty();
    }
    if (Option3->isChecked())
        Q_EMIT createNewListRequested();
    return true;
}

void WelcomeDialog::reject()
{
    discardChoice();
    QDialog::reject();
}

void WelcomeDialog::discardChoice()
{
    Option1->setChecked(true);
    m_fileName.clear();
}
