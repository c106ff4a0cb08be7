#pragma once

#include <QString>

struct SettingKey;

#include <optional>

// The per-user settings store: one INI file per application under
// $XDG_CONFIG_HOME/TamblorHangman (by default ~/.config/TamblorHangman), the
// section as the INI group and the key as the key. Values are texts. A settings file
// that is no regular file (a pipe, a device, a folder) is never opened: its application
// reads its defaults and keeps nothing.
class SettingsStore
{
public:
    explicit SettingsStore(QString folder = defaultFolder());

    static QString defaultFolder();

    // The stored text, or defaultValue when the key, its section or its application is absent.
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultValue) const;
    // Stores the text at once; false when it could not be written.
    bool write(const QString &application, const QString &section, const QString &key,
               const QString &value);

    // The stored text of key, or the key's default text.
    QString read(const SettingKey &key) const;
    // The stored text of key, or defaultValue (which may tell "absent" from any text).
    QString read(const SettingKey &key, const QString &defaultValue) const;
    bool write(const SettingKey &key, const QString &value);
    // The stored text of key as a truth value; its default when absent or no truth value.
    bool readTruth(const SettingKey &key) const;

    QString fileName(const QString &application) const;
    QString folder() const { return m_folder; }

    // Conversions of stored texts. An empty optional when the text does not convert.
    static std::optional<bool> toTruth(const QString &text);
    static std::optional<qint16> toNumber(const QString &text);
    static QString fromTruth(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

private:
    QString m_folder;
};
