#pragma once

#include <QDialog>

class QListWidget;
class SettingsStore;

// Help › "Switch Application Language…": the desktop's language, English or a shipped
// language, chosen by its own name. The choice is stored in the settings and takes effect
// when the program next starts: windows already open keep the texts they were made with.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    LanguageDialog(SettingsStore &settings, const QStringList &shipped, QWidget *parent = nullptr);

    // The stored choice: empty for the desktop's language, else a language tag.
    QString chosen() const;

    void accept() override;

private:
    SettingsStore &m_settings;
    QListWidget *m_languages = nullptr;
};
