/*
 * Shows the interface languages to choose from and preselects the one stored in the settings. Each
 * row carries its language tag in Qt::UserRole: an empty tag for the desktop's language, otherwise
 * a language tag. chosen reads the tag of the current row, and accept writes that tag to the
 * settings before the dialog closes.
 */
#include "languagedialog.h"

#include "languages/uilanguage.h"
#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

LanguageDialog::LanguageDialog(SettingsStore &settings, const QStringList &shipped, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("Switch Application Language"));
    setObjectName(QStringLiteral("LanguageDialog"));

    auto *label = new QLabel(tr("&Language of the program:"), this);
    label->setWordWrap(true);
    m_languages = new QListWidget(this);
    m_languages->setObjectName(QStringLiteral("LanguageList"));
    m_languages->setAccessibleName(tr("Languages"));
    label->setBuddy(m_languages);

    // Each language by its own name, so that a teacher who reads only it finds it.
    auto add = [this](const QString &text, const QString &tag) {
        auto *item = new QListWidgetItem(text, m_languages);
        item->setData(Qt::UserRole, tag);
    };
    // Row 0 has an empty tag, so an empty stored value selects it in the loop below.
    add(tr("The desktop's language"), QString());
    add(QStringLiteral("English"), UiLanguage::english());
    for (const QString &language : shipped)
        add(UiLanguage::nativeName(language), language);

    const QString stored = settings.read(SettingKeys::Language);
    // Row 0 is the fallback when the stored value matches no row. The loop does not break, so if
    // two rows share a tag, the later one stays selected.
    m_languages->setCurrentRow(0);
    for (int row = 0; row < m_languages->count(); ++row) {
        if (m_languages->item(row)->data(Qt::UserRole).toString() == stored)
            m_languages->setCurrentRow(row);
    }

    auto *note = new QLabel(tr("The new language is used the next time Tamblor Hangman starts."), this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LanguageDialog::reject);
    // Double-clicking an item or pressing Return on it accepts, just as OK does.
    connect(m_languages, &QListWidget::itemActivated, this, &LanguageDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_languages);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

QString LanguageDialog::chosen() const
{
    const QListWidgetItem *item = m_languages->currentItem();
    // With no current item the result is empty, which is the same choice as the desktop's
    // language.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void LanguageDialog::accept()
{
    // The write happens here rather than in a slot, so both OK and item activation store the
    // choice before the dialog closes.
    m_settings.write(SettingKeys::Language, chosen());
    QDialog::accept();
}
