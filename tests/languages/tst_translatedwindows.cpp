#include "game/sorrydialog.h"
#include "languages/programtranslations.h"
#include "languages/uilanguage.h"
#include "shell/mainwindow.h"
#include "support/programfixture.h"

#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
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
