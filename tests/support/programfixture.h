#pragma once

#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"

// The program's shared state over a temporary program folder, a private settings store
// and a scripted prompter: the ground every window test stands on.
struct ProgramFixture
{
    explicit ProgramFixture(QStringList arguments = {})
        : state(folders.programFolder(), prompter, std::move(arguments), SettingsStore(folders.settingsFolder()))
    {
    }

    TestFolders folders;
    ScriptedPrompter prompter;
    ProgramState state;

    void store(const SettingKey &key, const QString &value)
    {
        state.settings.write(key, value);
    }
    QString stored(const SettingKey &key) const
    {
        return state.settings.read(key, QStringLiteral("<absent>"));
    }
    // Writes a list into the program's folder and stores it as the list in use.
    QString storeList(const QString &name, const QByteArray &bytes)
    {
        const QString path = folders.write(name, bytes);
        store(SettingKeys::Words, path);
        return path;
    }
    QByteArray log() const { return folders.read(QStringLiteral("LogFile.Txt")); }
};
