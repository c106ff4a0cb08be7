#include "congratsdialog.h"

#include "sayagainbutton.h"
#include "smileanimation.h"
#include "smilebuffer.h"

#include "diagnostics/tracelog.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

CongratsDialog::CongratsDialog(TraceLog &log, ActivationTracker &activation, QWidget *parent)
    : EndScreenWindow(u"Congrats"_s, QRect(375, 1125, 8700, 5010), parent)
    , m_log(log)
{
    setFont(Fonts::sans(15.75));
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    yellow.setColor(QPalette::WindowText, Qt::black);
    setPalette(yellow);

    Label1 = new QLabel(tr("CONGRATULATIONS !"), this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(Fonts::sans(18, true));
    Label1->move(Twips::point(300, 180));
    Label1->adjustSize();

    //: End screen: the word that was guessed, in capitals like the heading.
    Label2 = new QLabel(tr("WORD:"), this);
    Label2->setObjectName(u"Label2"_s);
    Label2->move(Twips::point(300, 720));
    Label2->adjustSize();

    WordLabel = new QLabel(this);
    WordLabel->setAccessibleDescription(tr("The word"));
    WordLabel->setObjectName(u"WordLabel"_s);
    WordLabel->setTextFormat(Qt::PlainText); // the word as it stands in the list
    WordLabel->setGeometry(Twips::rect(1500, 720, 4155, 435));
    WordLabel->setAlignment(Qt::AlignCenter);
    WordLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    WordLabel->setAutoFillBackground(true);
    QPalette white = WordLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    WordLabel->setPalette(white);

    //: End screen: the clue of the word, in capitals like the heading.
    DefLabel = new QLabel(tr("DEFINITION:"), this);
    DefLabel->setObjectName(u"DefLabel"_s);
    DefLabel->move(Twips::point(300, 1440));
    DefLabel->adjustSize();

    DefinitionBox = new QPlainTextEdit(this);
    DefinitionBox->setAccessibleName(tr("Definition"));
    DefinitionBox->setObjectName(u"DefinitionBox"_s);
    DefinitionBox->setGeometry(Twips::rect(300, 1920, 5355, 2775));
    DefinitionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette blackOnWhite = DefinitionBox->palette();
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    DefinitionBox->setPalette(blackOnWhite);

    for (std::size_t i = 0; i < BG.size(); ++i) {
        BG.at(i) = new SmileBuffer(this);
        BG.at(i)->setGeometry(Twips::rect(6060, 960, 2415, 3735));
    }

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setGeometry(Twips::rect(6540, 180, 1395, 615));
    OKButton->setFont(Fonts::sans(14.25));
    QPalette whiteButton = OKButton->palette();
    whiteButton.setColor(QPalette::Button, Qt::white);
    OKButton->setPalette(whiteButton);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &CongratsDialog::okClicked);

    // Beside the word it says; after OK in the order of Tab.
    SayAgain = new SayAgainButton(this);
    SayAgain->setGeometry(Twips::rect(5700, 720, 360, 435));

    // The animation runs from the screen's loading; it rests once its last frame is
    // drawn and starts again each time the screen becomes active.
    Timer1.setInterval(AnimationInterval);
    connect(&Timer1, &QTimer::timeout, this, &CongratsDialog::tick);
    Timer1.start();

    keepBeside(Label2, WordLabel);
    activation.track(this, this);
}

void CongratsDialog::activateEvent()
{
    m_log.trace(u"Congrats FormActivate"_s);
    DrawBuffer = 0;
    SmileFrame = 0;
    BG.at(1)->raise();
    Timer1.start();
}

void CongratsDialog::fill(const QString &word, const QString &definition)
{
    WordLabel->setText(word);
    // OK has the keyboard at each showing, so Enter closes the screen.
    OKButton->setFocus();
    DefinitionBox->setPlainText(definition);
    DefinitionBox->setVisible(!definition.isEmpty());
}

void CongratsDialog::scaleChanged(qreal factor)
{
    for (SmileBuffer *buffer : BG)
        buffer->setScale(factor);
}

void CongratsDialog::okClicked()
{
    m_log.trace(u"Congrats OKButtonClick"_s);
    accept();
}

void CongratsDialog::tick()
{
    if (SmileFrame >= SmileAnimation::FrameCount) {
        Timer1.stop();
        return;
    }
    SmileBuffer *target = BG.at(std::size_t(DrawBuffer));
    const int frame = SmileFrame;
    target->drawFrame(frame);
    target->raise();
    const SmileAnimation::Frame &row = SmileAnimation::frame(frame);
    SmileFrame = row.nextFrame;
    DrawBuffer = row.nextBuffer;
    Q_EMIT frameDrawn(frame, int(BG.at(0) == target ? 0 : 1));
    if (SmileFrame >= SmileAnimation::FrameCount)
        Timer1.stop(); // the last frame stays until the screen becomes active again
}

QAbstractButton *CongratsDialog::sayAgainButton() const
{
    return SayAgain;
}
