#include "editor/databaseeditor.h"
#include "game/sorrydialog.h"
#include "languages/programtranslations.h"
#include "languages/uilanguage.h"
#include "shell/mainwindow.h"
#include "shell/samplelist.h"
#include "shell/welcomedialog.h"
#include "support/programfixture.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Real windows in each shipped language: the program's menus and end screen, and Qt's own
// message box buttons and file dialog, which come from Qt's translations (ours for Greek).
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

    static QStringList labelTexts(const QWidget &window)
    {
        QStringList texts;
        for (const QLabel *label : window.findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

private Q_SLOTS:
    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("sorry");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("lookIn");
        QTest::addRow("german") << u"de"_s << QStringList{u"&Spiel"_s, u"&Bearbeiten"_s, u"&Hilfe"_s} << u"SCHADE !"_s
                                << u"&Ja"_s << u"&Nein"_s << u"Suchen in:"_s;
        QTest::addRow("greek") << u"el"_s << QStringList{u"&Παιχνίδι"_s, u"&Επεξεργασία"_s, u"&Βοήθεια"_s}
                               << u"ΚΡΙΜΑ !"_s << u"&Ναι"_s << u"Ό&χι"_s << u"Αναζήτηση σε:"_s;
    }
    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, sorry);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, lookIn);

        if (!UiLanguage::shipped().contains(language))
            QSKIP("the language is not shipped in this build");
        ProgramTranslations translations(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY(translations.install(language));
        if (language == u"de" && !translations.installed().contains(u"qtbase_de"_s))
            QSKIP("Qt's own German translation is not installed");

        ProgramFixture f;
        MainWindow window(f.state);
        QStringList bar;
        for (const QAction *action : window.menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, menus);

        SorryDialog end(f.state.log, f.state.activation);
        QVERIFY(labelTexts(end).contains(sorry));

        QMessageBox box(QMessageBox::Question, u"t"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(box.button(QMessageBox::No)->text(), no);

        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QVERIFY2(labelTexts(files).contains(lookIn), qPrintable(labelTexts(files).join(u" | "_s)));
    }

    // The Welcome chooser names the sample list that OK then opens: the language's own
    // list where it lies beside the program, the English WORDS.DAT where it does not.
    void welcomeNamesTheSampleList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("ownList");
        QTest::addColumn<QString>("shown");
        QTest::addRow("english") << UiLanguage::english() << false << u"WORDS.DAT"_s;
        for (const QString &language : UiLanguage::shipped())
            QTest::addRow("%s", qPrintable(language)) << language << true << u"WORDS-%1.DAT"_s.arg(language);
        QTest::addRow("german without its list") << u"de"_s << false << u"WORDS.DAT"_s;
    }
    void welcomeNamesTheSampleList()
    {
        QFETCH(QString, language);
        QFETCH(bool, ownList);
        QFETCH(QString, shown);

        if (language != UiLanguage::english() && !UiLanguage::shipped().contains(language))
            QSKIP("the language is not shipped in this build");
        ProgramTranslations translations(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY(translations.install(language));

        ProgramFixture f;
        f.state.language = language;
        f.folders.write(u"WORDS.DAT"_s, "\"A\",\"an a\"\r\n");
        if (ownList)
            f.folders.write(u"WORDS-%1.DAT"_s.arg(language), "\"B\",\"a b\"\r\n");
        QCOMPARE(QFileInfo(sampleWordListPath(f.state.programFolder, language)).fileName(), shown);

        WelcomeDialog welcome(f.state);
        const auto *option = welcome.findChild<QRadioButton *>(u"Option1"_s);
        QVERIFY(option);
        QVERIFY2(option->text().contains(shown), qPrintable(option->text()));
        const QStringList others = {u"WORDS.DAT"_s, u"WORDS-%1.DAT"_s.arg(language)};
        for (const QString &other : others) {
            if (other != shown)
                QVERIFY2(!option->text().contains(other), qPrintable(option->text()));
        }
        if (language == UiLanguage::english())
            QCOMPARE(option->text(), u"Open the sample word list, WORDS.DAT"_s);
    }

    // The commands of the Word List Editor, its buttons and its menu entries, by name: what
    // each reads, access keys and case aside.
    static QHash<QString, QString> editorCommands(ProgramState &state)
    {
        DatabaseEditor editor(state);
        QHash<QString, QString> commands;
        const auto note = [&](const QString &name, QString text) {
            if (name.isEmpty() || name.startsWith(u"qt_"_s) || text.isEmpty())
                return;
            text.remove(u'&');
            commands.insert(name, text.trimmed().toCaseFolded());
        };
        for (const QPushButton *button : editor.findChildren<QPushButton *>())
            note(u"button "_s + button->objectName(), button->text());
        for (const QAction *action : editor.findChildren<QAction *>())
            note(u"menu "_s + action->objectName(), action->text());
        return commands;
    }

    // A translation that gives two of the editor's commands one word (Cancel and Undo both
    // "Annulla") leaves the user unsure which one throws the typing away: commands that
    // read apart in English read apart in every language.
    void editorCommandsAreDistinct_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : UiLanguage::shipped())
            QTest::addRow("%s", qPrintable(language)) << language;
    }
    void editorCommandsAreDistinct()
    {
        QFETCH(QString, language);
        ProgramFixture f;
        const QHash<QString, QString> english = editorCommands(f.state);
        QVERIFY(english.contains(u"menu EditMenuUndo"_s));
        QVERIFY(english.contains(u"button CancelCommand"_s));

        ProgramTranslations translations(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY(translations.install(language));
        const QHash<QString, QString> translated = editorCommands(f.state);
        QCOMPARE(translated.keys().size(), english.keys().size());
        QStringList same;
        const QStringList names = english.keys();
        for (qsizetype i = 0; i < names.size(); ++i) {
            for (qsizetype j = i + 1; j < names.size(); ++j) {
                const QString &a = names.at(i);
                const QString &b = names.at(j);
                if (english.value(a) != english.value(b) && translated.value(a) == translated.value(b))
                    same << a + u" / "_s + b + u": "_s + translated.value(a);
            }
        }
        QVERIFY2(same.isEmpty(), qPrintable(same.join(u"; "_s)));
    }

    // Two entries of the menus that say the same word leave a child or a teacher unsure which
    // one opens what (a Hints submenu named like the Help menu): every caption of the menu bar
    // and of every menu and submenu under it is told apart, access keys and case aside.
    void menuCaptionsAreDistinct_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addRow("english") << UiLanguage::english();
        for (const QString &language : UiLanguage::shipped())
            QTest::addRow("%s", qPrintable(language)) << language;
    }
    void menuCaptionsAreDistinct()
    {
        QFETCH(QString, language);
        ProgramTranslations translations(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY(translations.install(language));

        ProgramFixture f;
        MainWindow window(f.state);
        QHash<QString, QString> seen; // caption as compared -> caption as shown
        QStringList same;
        QList<const QMenu *> menus;
        const auto note = [&](const QAction *action) {
            if (action->isSeparator())
                return;
            QString caption = action->text();
            caption.remove(u'&');
            caption = caption.trimmed().toCaseFolded();
            if (seen.contains(caption))
                same << seen.value(caption) + u" / "_s + action->text();
            else
                seen.insert(caption, action->text());
            if (action->menu())
                menus << action->menu();
        };
        for (const QAction *action : window.menuBar()->actions())
            note(action);
        for (qsizetype i = 0; i < menus.size(); ++i) {
            for (const QAction *action : menus.at(i)->actions())
                note(action);
        }
        QVERIFY(seen.size() > 10);
        QVERIFY2(same.isEmpty(), qPrintable(same.join(u"; "_s)));
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
