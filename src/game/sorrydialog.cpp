#include "sorrydialog.h"

#include "gamepictures.h"
#include "sayagainbutton.h"

#include "diagnostics/tracelog.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

SorryDialog::SorryDialog(TraceLog &log, ActivationTracker &activation, QWidget *parent)
    : EndScreenWindow(u"Sorry"_s, QRect(375, 1110, 8130, 4485), parent)
    , m_log(log)
{
    const QFont text = Fonts::sans(15.75);

    Label1 = new QLabel(tr("SORRY !"), this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(Fonts::sans(20.25, true));
    Label1->move(Twips::point(1305, 240));
    Label1->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(Twips::rect(360, 240, 480, 480));
    // Painted for the screen and the scale, then shown at the label's size.
    Image1->setScaledContents(true);
    Image1->setPixmap(GamePictures::lossFace(devicePixelRatioF()));

    //: End screen: the word that was not guessed, in capitals like the heading.
    Label2 = new QLabel(tr("WORD:"), this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setFont(text);
    Label2->move(Twips::point(360, 960));
    Label2->adjustSize();

    WordLabel = new QLabel(u" "_s, this);
    WordLabel->setObjectName(u"WordLabel"_s);
    WordLabel->setTextFormat(Qt::PlainText); // the word as it stands in the list
    WordLabel->setFont(text);
    WordLabel->setAccessibleDescription(tr("The word"));
    WordLabel->setGeometry(Twips::rect(1800, 900, 3735, 435));
    WordLabel->setAlignment(Qt::AlignCenter);
    WordLabel->setFrameStyle(QFrame::Box | QFrame::Plain);

    //: End screen: the clue of the word, in capitals like the heading.
    DefLabel = new QLabel(tr("DEFINITION:"), this);
    DefLabel->setObjectName(u"DefLabel"_s);
    DefLabel->setFont(text);
    DefLabel->move(Twips::point(360, 1740));
    DefLabel->adjustSize();

    DefinitionLabel = new QPlainTextEdit(this);
    DefinitionLabel->setAccessibleName(tr("Definition"));
    DefinitionLabel->setObjectName(u"DefinitionLabel"_s);
    DefinitionLabel->setFont(text);
    DefinitionLabel->setGeometry(Twips::rect(360, 2160, 7395, 2175));
    DefinitionLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette buttonFace = DefinitionLabel->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    DefinitionLabel->setPalette(buttonFace);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setGeometry(Twips::rect(6360, 240, 1395, 615));
    OKButton->setFont(Fonts::sans(14.25));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &SorryDialog::okClicked);

    // Beside the word it says; after OK in the order of Tab.
    SayAgain = new SayAgainButton(this);
    SayAgain->setGeometry(Twips::rect(5640, 900, 435, 435));

    keepBeside(Label2, WordLabel);
    activation.track(this, this);
}

void SorryDialog::fill(const QString &word, const QString &definition)
{
    WordLabel->setText(word);
    // OK has the keyboard at each showing, so Enter closes the screen.
    OKButton->setFocus();
    DefLabel->setVisible(!definition.isEmpty());
    DefinitionLabel->setPlainText(definition);
}

void SorryDialog::scaleChanged(qreal factor)
{
    Image1->setPixmap(GamePictures::lossFace(devicePixelRatioF() * factor));
}

void SorryDialog::okClicked()
{
    m_log.trace(u"Sorry OKButton.Click"_s);
    accept();
}


QAbstractButton *SorryDialog::sayAgainButton() const
{
    return SayAgain;
}
