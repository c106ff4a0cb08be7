/*
 * Tests the settings store, which keeps settings in one INI file per application inside a folder:
 * application names the file, section names the group and key names the entry. Keys from
 * SettingKeys carry their application, section and default, so reads through them need no extra
 * arguments. GameSettings::read and SaveGameSettings go through the store, turning texts into
 * typed fields with defaults and clamping. Other cases check the truth-text parser, failed writes
 * and settings files that are pipes, links or folders, which must never be opened or replaced.
 */
#include "shell/gamesettings.h"
#include "ui/settingskeys.h"
#include "ui/settingsstore.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultFolderFollowsXdgConfigHome()
    {
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/somewhere-else");
        // With XDG_CONFIG_HOME set to /tmp/somewhere-else, the folder is that path plus
        // /TamblorHangman; the store reads the variable each time rather than once at start.
        QCOMPARE(SettingsStore::defaultFolder(), QStringLiteral("/tmp/somewhere-else/TamblorHangman"));
        qputenv("XDG_CONFIG_HOME", old);
    }

    void applicationIsFileSectionIsGroupKeyIsKey()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        QVERIFY(store.write(QStringLiteral("Hangman"), QStringLiteral("Files"), QStringLiteral("Words"),
                            QStringLiteral("/home/ann/lists/animals.DAT")));
        // The file name is the application name plus ".ini", placed in the folder the store was
        // built with.
        QFile ini(dir.filePath(QStringLiteral("Hangman.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY(text.contains("[Files]"));
        QVERIFY(text.contains("Words=/home/ann/lists/animals.DAT"));
        QCOMPARE(store.read(QStringLiteral("Hangman"), QStringLiteral("Files"), QStringLiteral("Words"), QString()),
                 QStringLiteral("/home/ann/lists/animals.DAT"));
        // No MathList.ini exists in the fresh folder, so the read falls back to the default given,
        // "10".
        QCOMPARE(store.read(QStringLiteral("MathList"), QStringLiteral("Range"), QStringLiteral("To"), QStringLiteral("10")),
                 QStringLiteral("10"));
    }

    void aKeyNamesItsApplicationSectionAndDefault()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // Nothing has been written, so this text is the default carried by the key itself.
        QCOMPARE(store.read(SettingKeys::EditorSaveAlpha), QStringLiteral("True"));
        QVERIFY(store.readTruth(SettingKeys::EditorSaveAlpha));
        // EditorSaveEntry's own default reads as false, so keys differ in their defaults.
        QVERIFY(!store.readTruth(SettingKeys::EditorSaveEntry));
        QVERIFY(store.write(SettingKeys::EditorSaveAlpha, QStringLiteral("False")));
        // A write through a key lands under the key's application, section and name, shown here by
        // reading it back with plain texts.
        QCOMPARE(store.read(QStringLiteral("TamblorWdLst"), QStringLiteral("SaveOptions"), QStringLiteral("SaveAlphaMenu"),
                            QString()),
                 QStringLiteral("False"));
        // The editor's key and the transfer window's share a name but not a section.
        QVERIFY(store.readTruth(SettingKeys::TransferSaveAlpha));
        // Only the editor's entry changed; the transfer window's entry in its own section still
        // reads its default.
        QVERIFY(!store.readTruth(SettingKeys::EditorSaveAlpha));
    }

    void firstRunGivesTheDefaults()
    {
        QTemporaryDir dir;
        // The store is a temporary over an empty folder, so every field comes from GameSettings'
        // defaults.
        const GameSettings settings = GameSettings::read(SettingsStore(dir.path()));
        QCOMPARE(settings.Words, QString());
        QCOMPARE(settings.ShowHints, true);
        QCOMPARE(settings.Guesses, qint16(1));
        QCOMPARE(settings.Keyboard, true);
    }

    void savedSettingsReadBackAsTexts()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // The braces fill Words, ShowHints, Guesses and Keyboard in that order, as the reads below
        // confirm.
        SaveGameSettings(store, {QStringLiteral("/lists/fruit.DAT"), false, 4, false});
        // Booleans are stored as the texts "True" or "False" and numbers as decimal text.
        QCOMPARE(store.read(QStringLiteral("Hangman"), QStringLiteral("Settings"), QStringLiteral("ShowHints"), QString()),
                 QStringLiteral("False"));
        QCOMPARE(store.read(QStringLiteral("Hangman"), QStringLiteral("Settings"), QStringLiteral("Guesses"), QString()),
                 QStringLiteral("4"));
        const GameSettings back = GameSettings::read(store);
        QCOMPARE(back.Words, QStringLiteral("/lists/fruit.DAT"));
        QCOMPARE(back.ShowHints, false);
        QCOMPARE(back.Guesses, qint16(4));
        QCOMPARE(back.Keyboard, false);
    }

    void storedValuesThatDoNotConvertGiveDefaults()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // The write results are not checked; only the read-back conversion is under test.
        store.write(QStringLiteral("Hangman"), QStringLiteral("Settings"), QStringLiteral("Guesses"), QStringLiteral("lots"));
        store.write(QStringLiteral("Hangman"), QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("maybe"));
        const GameSettings settings = GameSettings::read(store);
        // "lots" is no number, so Guesses falls back to 1; "maybe" is no truth text, so Keyboard
        // falls back to true.
        QCOMPARE(settings.Guesses, qint16(1));
        QCOMPARE(settings.Keyboard, true);
    }

    void storedGuessesAreClampedToTheHintRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("guesses");

        QTest::newRow("in_range") << QStringLiteral("7") << 7;
        // Stored guesses are held to 0 through 10: 11 becomes 10 and -3 becomes 0.
        QTest::newRow("above_ten") << QStringLiteral("11") << 10;
        QTest::newRow("below_zero") << QStringLiteral("-3") << 0;
        // 99999 does not fit a 16-bit field, yet it clamps to 10 instead of wrapping, and -99999
        // clamps to 0.
        QTest::newRow("beyond_16_bits_above") << QStringLiteral("99999") << 10;
        QTest::newRow("beyond_16_bits_below") << QStringLiteral("-99999") << 0;
    }
    void storedGuessesAreClampedToTheHintRange()
    {
        QFETCH(QString, stored);
        QFETCH(int, guesses);

        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.write(QStringLiteral("Hangman"), QStringLiteral("Settings"), QStringLiteral("Guesses"), stored);
        QCOMPARE(int(GameSettings::read(store).Guesses), guesses);
    }

    void aFailedWriteDoesNotStopTheOthers()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // Hangman.ini cannot be written: its name is taken by a folder.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Hangman.ini")));
        // SaveGameSettings returns nothing to check; it must finish even though every one of its
        // writes fails.
        SaveGameSettings(store, {QStringLiteral("a.DAT"), true, 3, true});
        // The write into the folder named Hangman.ini reports false rather than throwing.
        QVERIFY(!store.write(QStringLiteral("Hangman"), QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("x")));
        // Another application's file sits beside it, so its write still works.
        QVERIFY(store.write(QStringLiteral("MathList"), QStringLiteral("Range"), QStringLiteral("To"), QStringLiteral("12")));
    }

    // A settings file that is no regular file is never opened: a pipe would hold the
    // program before its first window, a device would be read without end, and a save
    // would put a file in the place of either. Its
    // application reads its defaults, keeps nothing, and the file stays as it is.
    void settingsFileThatIsNoRegularFileIsNeverOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        // A link to a pipe of the test's own: a save that followed a link to a device would
        // put a file in the device's place.
        QTest::newRow("link_to_a_pipe") << QStringLiteral("link");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void settingsFileThatIsNoRegularFileIsNeverOpened()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // MathList is saved first so the end of the test can show the other files were not
        // touched.
        QVERIFY(store.write(QStringLiteral("MathList"), QStringLiteral("Range"), QStringLiteral("To"), QStringLiteral("12")));
        // The path of Hangman's settings file, encoded for the POSIX calls below.
        const QByteArray ini = QFile::encodeName(store.fileName(QStringLiteral("Hangman")));
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(mkfifo(ini.constData(), 0600), 0);
        else if (kind == QStringLiteral("link"))
            QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0
                    && symlink("pipe", ini.constData()) == 0);
        else
            QCOMPARE(mkdir(ini.constData(), 0700), 0);

        Watchdog watchdog;
        // Reading must not block on the pipe; every field comes back as its default.
        const GameSettings settings = GameSettings::read(store);
        QCOMPARE(settings.Words, QString());
        QCOMPARE(int(settings.Guesses), 1);
        QVERIFY(!store.write(QStringLiteral("Hangman"), QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("x")));
        // The failed write kept nothing: the read returns the caller's default "none".
        QCOMPARE(store.read(QStringLiteral("Hangman"), QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("none")),
                 QStringLiteral("none"));
        // The other applications keep their settings.
        QCOMPARE(store.read(QStringLiteral("MathList"), QStringLiteral("Range"), QStringLiteral("To"), QString()),
                 QStringLiteral("12"));

        struct stat status {};
        // lstat looks at the name itself, not a link's target, so a link that was replaced by a
        // file would show here.
        QCOMPARE(lstat(ini.constData(), &status), 0);
        if (kind == QStringLiteral("pipe"))
            QVERIFY(S_ISFIFO(status.st_mode));
        else if (kind == QStringLiteral("link"))
            QVERIFY(S_ISLNK(status.st_mode));
        else
            QVERIFY(S_ISDIR(status.st_mode));
    }

    void truthTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1 does not convert, 0 false, 1 true
        QTest::newRow("True") << QStringLiteral("True") << 1;
        QTest::newRow("False") << QStringLiteral("False") << 0;
        QTest::newRow("lower case") << QStringLiteral("true") << 1;
        QTest::newRow("number zero") << QStringLiteral("0") << 0;
        // A number reads as a truth value too: 0 is false and -1 is true.
        QTest::newRow("number minus one") << QStringLiteral("-1") << 1;
        QTest::newRow("words") << QStringLiteral("yes please") << -1;
        // A null text does not convert, the same as text that is no truth value.
        QTest::newRow("empty") << QString() << -1;
    }

    void truthTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // toTruth is static and gives an empty optional when the text does not convert.
        const auto value = SettingsStore::toTruth(text);
        QCOMPARE(value.has_value() ? int(*value) : -1, expected);
    }
};

// The guiless main creates only a core application, enough since no widgets are built here.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
