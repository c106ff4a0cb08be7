#include "aboutform.h"

#include "programversion.h"

#include "artwork/artwork.h"
#include "ui/fonts.h"
#include "ui/programstate.h"
#include "ui/twips.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

AboutForm::AboutForm(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"AboutForm"_s);
    // The box has no caption (an empty one would show the program's name instead). A
    // screen reader still says what it is, and so do window lists and task bars, which
    // name a window by its icon text.
    setWindowTitle(u" "_s);
    setAccessibleName(tr("About Tamblor Hangman"));
    setWindowIconText(accessibleName());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::sans(8.25));

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(Artwork::programIcon().pixmap(32, 32));
    Image1->setAccessibleName(tr("Program icon"));

    ProductName = new QLabel(tr("Tamblor Hangman"), this);
    ProductName->setObjectName(u"ProductName"_s);
    ProductName->setFont(Fonts::sans(9.75, true));
    ProductName->setAlignment(Qt::AlignCenter);

    VersionLabel = new QLabel(ProgramVersion::versionLine(), this);
    VersionLabel->setObjectName(u"VersionLabel"_s);

    NoticeLabel = new QLabel(tr("Copyright \u00A9 2026 Zentaric. This program is free software under the GNU "
                                "General Public License, version 3 or later; it comes with no warranty."),
                             this);
    NoticeLabel->setObjectName(u"NoticeLabel"_s);
    NoticeLabel->setWordWrap(true);

    Label1 = new QLabel(tr("Zentaric"), this);
    Label1->setObjectName(u"Label1"_s);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);

    const QList<QLabel *> texts{ProductName, VersionLabel, NoticeLabel, Label1};
    for (QLabel *label : texts) {
        label->setAccessibleName(label->text());
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // Laid out as designed in a box of 266 x 206 pixels: the icon with the name beside
    // it, then the version and the notice across the width, the maker at the foot with
    // OK beside it. The notice wraps, so a larger font makes the box taller rather than
    // cutting it off.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(Twips::toPixels(360), Twips::toPixels(180), Twips::toPixels(135), Twips::toPixels(240));
    layout->setHorizontalSpacing(Twips::toPixels(240));
    layout->setVerticalSpacing(Twips::toPixels(150));
    layout->addWidget(Image1, 0, 0, Qt::AlignTop);
    layout->addWidget(ProductName, 0, 1, Qt::AlignVCenter);
    layout->addWidget(VersionLabel, 1, 0, 1, 2);
    layout->addWidget(NoticeLabel, 2, 0, 1, 2, Qt::AlignTop);
    layout->setRowStretch(3, 1);
    layout->addWidget(Label1, 4, 0, 1, 2, Qt::AlignBottom);
    layout->addWidget(OKButton, 4, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    NoticeLabel->setFixedWidth(Twips::toPixels(3495));
    NoticeLabel->setMinimumHeight(NoticeLabel->heightForWidth(NoticeLabel->width()));
    setFixedSize(sizeHint().expandedTo(Twips::size(3990, 2640)));
    move(Twips::point(2655, 2145));

    state.activation.track(this, this);
}
