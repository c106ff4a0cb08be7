#include "hintbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

HintBox::HintBox(const QString &text, qreal scale, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"HintBox"_s);
    setWindowTitle(tr("Tamblor Hangman"));
    setModal(true);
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
    m_text->setFixedWidth(std::min(longest + 1, int(std::lround(WrapWidth * scale))));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(u"OKButton"_s);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    const int margin = int(std::lround(layout->contentsMargins().left() * scale));
    layout->setContentsMargins(margin, margin, margin, margin);
    if (layout->spacing() > 0)
        layout->setSpacing(int(std::lround(layout->spacing() * scale)));
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}
