#include "settingsstore.h"

#include "settingskeys.h"

#include "wordlists/numbertext.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Whether the settings file at path may be opened: it is a regular file or does not
// exist yet. Anything else is never opened: a pipe would hold the program before its
// first window, a device would be read without end, and a save would put a file in its
// place. Such a store reads as empty and takes no writes.
bool isUsable(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
}

} // namespace

SettingsStore::SettingsStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString SettingsStore::defaultFolder()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when it is unset.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("TamblorHangman"));
}

QString SettingsStore::fileName(const QString &application) const
{
    return QDir(m_folder).filePath(application + QStringLiteral(".ini"));
}

QString SettingsStore::read(const QString &application, const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const QString file = fileName(application);
    if (!isUsable(file))
        return defaultValue;
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    return value.isValid() ? value.toString() : defaultValue;
}

bool SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &value)
{
    const QString file = fileName(application);
    if (!isUsable(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString SettingsStore::read(const SettingKey &key) const
{
    return read(key, key.defaultText());
}

QString SettingsStore::read(const SettingKey &key, const QString &defaultValue) const
{
    return read(key.applicationName(), key.sectionName(), key.keyName(), defaultValue);
}

bool SettingsStore::write(const SettingKey &key, const QString &value)
{
    return write(key.applicationName(), key.sectionName(), key.keyName(), value);
}

bool SettingsStore::readTruth(const SettingKey &key) const
{
    return toTruth(read(key)).value_or(toTruth(key.defaultText()).value_or(false));
}

std::optional<bool> SettingsStore::toTruth(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number converts too: zero is false, anything else true.
    if (const auto number = NumberText::toDouble(trimmed))
        return *number != 0.0;
    return std::nullopt;
}

std::optional<qint16> SettingsStore::toNumber(const QString &text)
{
    return NumberText::toInt16(text);
}
