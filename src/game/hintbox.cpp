#include "hintbox.h"

#include "boardaccessibility.h"
#include "sayagainbutton.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

HintBox::HintBox(const QString &text, qreal scale, int maxTextHeight, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"HintBox"_s);
    setWindowTitle(tr("Tamblor Hangman"));
    setModal(true);
    BoardAccessibility::install();
    setAccessibleDescription(text);
    QFont grown = font();
    grown.setPointSizeF(grown.pointSizeF() * scale);
    setFont(grown);

    m_text = new QLabel(text, this);
    m_text->setObjectName(u"HintText"_s);
    // A definition is shown as it stands in the list, never taken for markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as its longest line, up to the wrapping width.
    const QFontMetrics metrics(grown);
    int longest = 0;
    for (const QString &line : text.split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int width = std::min(longest + 1, int(std::lround(WrapWidth * scale)));
    m_text->setFixedWidth(width);
    QWidget *shown = m_text;
    if (m_text->heightForWidth(width) > maxTextHeight) {
        // A definition can be pages long: it scrolls, and OK stays on the screen.
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(u"HintScroll"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_text);
        scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), maxTextHeight);
        shown = scroll;
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(u"OKButton"_s);
    ok->setDefault(true);
    // Its picture grows with its text, or a projector shows a speck beside the word.
    ok->setIconSize(ok->iconSize() * scale);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_sayAgain = new SayAgainButton(this);
    m_sayAgain->setIconSize(m_sayAgain->iconSize() * scale);
    buttons->addButton(m_sayAgain, QDialogButtonBox::ActionRole);
    m_sayAgain->hide(); // shown by the hint's speech

    auto *layout = new QVBoxLayout(this);
    const int margin = int(std::lround(layout->contentsMargins().left() * scale));
    layout->setContentsMargins(margin, margin, margin, margin);
    if (layout->spacing() > 0)
        layout->setSpacing(int(std::lround(layout->spacing() * scale)));
    layout->addWidget(shown);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}
