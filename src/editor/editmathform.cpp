#include "editmathform.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "ui/helprequester.h"
#include "ui/programstate.h"
#include "wordlists/numbertext.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCheckBox *checkBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit *numberField(const QString &name, const QString &accessibleName, const QString &description,
                       int width, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(description);
    field->setFixedWidth(width);
    return field;
}

// The value of a range end or a count: its text rounded to a whole number, a half going
// to the even neighbour. Throws the overflow failure when it lies outside -32768..32767.
qint16 valueOf(const QLineEdit *field)
{
    const auto value = NumberText::toInt16(field->text());
    if (!value)
        throw ArithmeticProblems::overflow();
    return *value;
}

} // namespace

EditMathForm::EditMathForm(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    setObjectName(u"EditMathForm"_s);
    setWindowTitle(tr("Add Math Funtions To List"));
    setWindowModality(Qt::ApplicationModal);

    createControls();
    layOutControls();
    // Every change of the count is checked, the stored text included.
    connect(RandomText, &QLineEdit::textChanged, this, &EditMathForm::validateRandomText);
    readSettings();
    connect(Command1, &QPushButton::clicked, this, &EditMathForm::addFunctions);
    connect(Command2, &QPushButton::clicked, this, &EditMathForm::reject);
    connect(HelpButton, &QPushButton::clicked, this, &EditMathForm::showHelp);

    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_state.activation.track(this, this);
}

void EditMathForm::createControls()
{
    // The access keys are ours; the captions are the generator's own words.
    AddCheck = checkBox(u"AddCheck"_s, tr("&Additon"), this);
    SubCheck = checkBox(u"SubCheck"_s, tr("&Subtraction"), this);
    MultCheck = checkBox(u"MultCheck"_s, tr("&Multiplication"), this);
    DivCheck = checkBox(u"DivCheck"_s, tr("&Division"), this);

    Label1 = new QLabel(tr("Numbers &from"), this);
    Label1->setObjectName(u"Label1"_s);
    FromText = numberField(u"FromText"_s, tr("Numbers from"), tr("The first number of the range"), 41, this);
    Label1->setBuddy(FromText);
    Label2 = new QLabel(tr("&to"), this);
    Label2->setObjectName(u"Label2"_s);
    ToText = numberField(u"ToText"_s, tr("to"), tr("The last number of the range"), 41, this);
    Label2->setBuddy(ToText);

    AllOption = new QRadioButton(tr("&Include all possible combinations in this range.."), this);
    AllOption->setObjectName(u"AllOption"_s);
    RandomOption = new QRadioButton(tr("&Randomly generate "), this);
    RandomOption->setObjectName(u"RandomOption"_s);
    auto *options = new QButtonGroup(this);
    options->addButton(AllOption);
    options->addButton(RandomOption);
    RandomText = numberField(u"RandomText"_s, tr("Randomly generate"),
                             tr("combinations from this range for each selected operation."), 49, this);
    Label3 = new QLabel(tr("combinations from this "), this);
    Label3->setObjectName(u"Label3"_s);
    Label4 = new QLabel(tr("range for each selected operation."), this);
    Label4->setObjectName(u"Label4"_s);

    NegCheck = checkBox(u"NegCheck"_s, tr("Allow &negative answers for subtraction"), this);
    FractionCheck = checkBox(u"FractionCheck"_s, tr("Allow fra&ctions in answers for division"), this);

    Command1 = new QPushButton(tr("Add F&unctions"), this);
    Command1->setObjectName(u"Command1"_s);
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(u"Command2"_s);
    HelpButton = new QPushButton(tr("&Help"), this);
    HelpButton->setObjectName(u"HelpButton"_s);
    HelpButton->setAutoDefault(false);
    auto *helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence::HelpContents);
    addAction(helpKey);
    connect(helpKey, &QAction::triggered, HelpButton, &QPushButton::click);
}

void EditMathForm::layOutControls()
{
    // About 367 x 280 pixels: the operations with the two buttons to their right, then
    // the range, the two modes and the two answer formats, one under the other.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setHorizontalSpacing(24);
    layout->setVerticalSpacing(6);

    auto *operations = new QVBoxLayout;
    operations->setSpacing(6);
    for (QCheckBox *check : {AddCheck, SubCheck, MultCheck, DivCheck})
        operations->addWidget(check);
    layout->addLayout(operations, 0, 0);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *button : {Command1, Command2, HelpButton}) {
        button->setMinimumWidth(89);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1);

    auto *range = new QHBoxLayout;
    range->setSpacing(8);
    range->addWidget(Label1);
    range->addWidget(FromText);
    range->addWidget(Label2);
    range->addWidget(ToText);
    range->addStretch();
    layout->addLayout(range, 1, 0, 1, 2);
    layout->setRowMinimumHeight(1, 36);

    layout->addWidget(AllOption, 2, 0, 1, 2);
    auto *random = new QHBoxLayout;
    random->setSpacing(4);
    random->addWidget(RandomOption);
    random->addWidget(RandomText);
    random->addWidget(Label3);
    random->addStretch();
    layout->addLayout(random, 3, 0, 1, 2);
    auto *randomEnd = new QHBoxLayout;
    randomEnd->setContentsMargins(20, 0, 0, 0);
    randomEnd->addWidget(Label4);
    layout->addLayout(randomEnd, 4, 0, 1, 2);

    layout->setRowMinimumHeight(5, 12);
    layout->addWidget(NegCheck, 6, 0, 1, 2);
    layout->addWidget(FractionCheck, 7, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void EditMathForm::readSettings()
{
    const MathSettings settings = LoadMathSettings(m_state.settings);
    AddCheck->setChecked(settings.Addition);
    SubCheck->setChecked(settings.Subtraction);
    MultCheck->setChecked(settings.Multiplication);
    DivCheck->setChecked(settings.Division);
    FromText->setText(settings.From);
    ToText->setText(settings.To);
    (settings.All ? AllOption : RandomOption)->setChecked(true);
    RandomText->setText(settings.Number);
    NegCheck->setChecked(settings.Negative);
    FractionCheck->setChecked(settings.Fraction);
}

MathSettings EditMathForm::shownSettings() const
{
    MathSettings settings;
    settings.Addition = AddCheck->isChecked();
    settings.Subtraction = SubCheck->isChecked();
    settings.Multiplication = MultCheck->isChecked();
    settings.Division = DivCheck->isChecked();
    settings.From = FromText->text();
    settings.To = ToText->text();
    settings.All = AllOption->isChecked();
    settings.Number = RandomText->text();
    settings.Negative = NegCheck->isChecked();
    settings.Fraction = FractionCheck->isChecked();
    return settings;
}

void EditMathForm::validateRandomText()
{
    if (NumberText::isNumeric(RandomText->text()))
        return;
    m_state.prompter.message(tr("Please enter a number"));
    RandomText->setText(u"1"_s);
}

void EditMathForm::reject()
{
    // The window goes only once a generation has ended.
    if (m_generating)
        return;
    QDialog::reject();
    deleteLater();
}

void EditMathForm::correct(QLineEdit *field)
{
    field->setFocus();
    field->selectAll();
}

void EditMathForm::addFunctions()
{
    // A failure's question lets events run; a second click arriving then is not a second
    // generation inside the first.
    if (m_generating)
        return;
    const QScopedValueRollback generating(m_generating, true);
    ErrorHandler handler(m_state.errors, u"EditMathForm.Command1_Click"_s, ErrorHandler::AskToContinue);

    // A range end that is not a number falls back to the design's range, unasked.
    if (!NumberText::isNumeric(FromText->text()))
        FromText->setText(u"1"_s);
    if (!NumberText::isNumeric(ToText->text()))
        ToText->setText(u"10"_s);
    // Each end is shown as the whole number it counts as. An end beyond the 16-bit range
    // gives no range to make problems from: whatever the answer to its report, the window
    // stays open with that end to correct, and nothing is made or stored.
    std::optional<qint16> to;
    std::optional<qint16> from;
    if (!handler.step([&] {
            to = valueOf(ToText);
            ToText->setText(QString::number(*to));
        }))
        return;
    if (!to)
        return correct(ToText);
    if (!handler.step([&] {
            from = valueOf(FromText);
            FromText->setText(QString::number(*from));
        }))
        return;
    if (!from)
        return correct(FromText);
    if (*from > *to) {
        std::swap(*from, *to);
        FromText->setText(QString::number(*from));
        ToText->setText(QString::number(*to));
    }

    ArithmeticProblems::Request request;
    request.operations = ArithmeticProblems::operationsOf(AddCheck->isChecked(), SubCheck->isChecked(),
                                                          MultCheck->isChecked(), DivCheck->isChecked());
    request.allCombinations = AllOption->isChecked();
    request.format = {NegCheck->isChecked(), FractionCheck->isChecked()};
    // A count beyond the 16-bit range is to be corrected in the same way.
    request.count = 0;
    if (!request.allCombinations && !request.operations.isEmpty()) {
        bool read = false;
        if (!handler.step([&] {
                request.count = valueOf(RandomText);
                read = true;
            }))
            return;
        if (!read)
            return correct(RandomText);
    }

    request.from = *from;
    request.to = *to;
    const ArithmeticProblems::Outcome outcome = ArithmeticProblems::addProblems(
        m_state.wordList, request, m_random, [&handler](const Failure &failure) { return handler.handle(failure); });
    // Problems in the list are changes to save, however the making ended.
    if (outcome.added > 0)
        m_state.UnsavedChanges = true;
    if (outcome.ended)
        return;

    SaveMathSettings(m_state.settings, shownSettings());
    accept();
}

void EditMathForm::showHelp()
{
    // The help requester tells the user itself when help cannot be shown.
    try {
        m_state.help->showHelp(HelpRequester::helpFileName(), HelpRequester::Command::Context,
                               HelpRequester::ArithmeticListsTopic);
    } catch (const Failure &) {
    }
}
