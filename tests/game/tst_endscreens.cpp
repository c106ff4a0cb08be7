#include "game/congratsdialog.h"
#include "game/smileanimation.h"
#include "game/smilebuffer.h"
#include "game/sorrydialog.h"

#include "shell/programstate.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEndScreens : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        TestFolders folders;
        ScriptedPrompter prompter;
        ProgramState state{folders.programFolder(), prompter, {}, SettingsStore(folders.settingsFolder())};
        QString log() const { return QString::fromUtf8(folders.read(u"LogFile.Txt"_s)); }
    };

    using Frames = QList<std::pair<int, int>>; // frame, buffer

    static Frames recordFrames(CongratsDialog &congrats, const std::function<void()> &run)
    {
        Frames frames;
        QMetaObject::Connection c = connect(&congrats, &CongratsDialog::frameDrawn,
                                            [&](int frame, int buffer) { frames.append({frame, buffer}); });
        run();
        // The showing's activation starts the timer; it rests again after the last frame.
        const bool rested = QTest::qWaitFor(
            [&] { return frames.size() >= SmileAnimation::FrameCount && !congrats.timer().isActive(); }, 5000);
        disconnect(c);
        if (!rested)
            frames.append({-1, -1});
        return frames;
    }

    static const Frames &wholeAnimation()
    {
        static const Frames frames{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {7, 1}};
        return frames;
    }

private Q_SLOTS:
    void winScreenIsLaidOutWithItsCaptions()
    {
        Fixture f;
        CongratsDialog congrats(f.state);
        QCOMPARE(congrats.windowTitle(), u"Hangman"_s);
        QCOMPARE(congrats.size(), QSize(580, 334));
        QCOMPARE(congrats.okButton()->text(), u"OK"_s);
        QCOMPARE(congrats.okButton()->geometry(), QRect(436, 12, 93, 41));
        QCOMPARE(congrats.buffer(0)->geometry(), QRect(404, 64, 161, 249));
        QCOMPARE(congrats.buffer(1)->geometry(), congrats.buffer(0)->geometry());
        QStringList captions;
        for (const QLabel *label : congrats.findChildren<QLabel *>())
            captions << label->text();
        QVERIFY(captions.contains(u"CONGRATULATIONS !"_s));
        QVERIFY(captions.contains(u"WORD:"_s));
        QCOMPARE(congrats.defLabel()->text(), u"DEFINITION:"_s);
        QCOMPARE(congrats.wordLabel()->wordWrap(), false);
    }

    void winScreenHidesAnEmptyDefinitionBox()
    {
        Fixture f;
        CongratsDialog congrats(f.state);
        congrats.fill(u"fig"_s, u"A small fruit."_s);
        QCOMPARE(congrats.wordLabel()->text(), u"fig"_s);
        QCOMPARE(congrats.definitionBox()->toPlainText(), u"A small fruit."_s);
        QVERIFY(congrats.definitionBox()->isVisibleTo(&congrats));
        congrats.fill(u"ox"_s, QString());
        QCOMPARE(congrats.definitionBox()->toPlainText(), QString());
        QVERIFY(!congrats.definitionBox()->isVisibleTo(&congrats));
        QVERIFY(congrats.defLabel()->isVisibleTo(&congrats));
    }

    void lossScreenHidesTheDefinitionCaptionForAnEmptyDefinition()
    {
        Fixture f;
        SorryDialog sorry(f.state);
        QCOMPARE(sorry.windowTitle(), u"Hangman"_s);
        QCOMPARE(sorry.wordLabel()->text(), u" "_s);
        sorry.fill(u"ox"_s, QString());
        QCOMPARE(sorry.wordLabel()->text(), u"ox"_s);
        QVERIFY(!sorry.defLabel()->isVisibleTo(&sorry));
        QVERIFY(sorry.definitionLabel()->isVisibleTo(&sorry));
        QCOMPARE(sorry.definitionLabel()->toPlainText(), QString());
        sorry.fill(u"fig"_s, u"A small fruit."_s);
        QVERIFY(sorry.defLabel()->isVisibleTo(&sorry));
        QCOMPARE(sorry.defLabel()->text(), u"DEFINITION:"_s);
        QCOMPARE(sorry.definitionLabel()->toPlainText(), u"A small fruit."_s);
    }

    void endScreenTextsAreReadableByAScreenReader()
    {
        Fixture f;
        CongratsDialog congrats(f.state);
        congrats.fill(u"fig"_s, u"A small fruit."_s);
        SorryDialog sorry(f.state);
        sorry.fill(u"ox"_s, u"A strong animal."_s);
        struct Screen
        {
            QDialog *dialog;
            QLabel *word;
            QPlainTextEdit *definition;
            QString expectedWord, expectedDefinition;
        };
        for (const Screen &screen : {Screen{&congrats, congrats.wordLabel(), congrats.definitionBox(), u"fig"_s, u"A small fruit."_s},
                                     Screen{&sorry, sorry.wordLabel(), sorry.definitionLabel(), u"ox"_s, u"A strong animal."_s}}) {
            QAccessibleInterface *word = QAccessible::queryAccessibleInterface(screen.word);
            QCOMPARE(word->text(QAccessible::Name), screen.expectedWord);
            QCOMPARE(word->text(QAccessible::Description), u"The word"_s);
            QAccessibleInterface *definition = QAccessible::queryAccessibleInterface(screen.definition);
            QCOMPARE(definition->text(QAccessible::Name), u"Definition"_s);
            QVERIFY(definition->textInterface());
            QCOMPARE(definition->textInterface()->text(0, definition->textInterface()->characterCount()),
                     screen.expectedDefinition);
            // The captions are read as they stand.
            QStringList captions;
            for (const QLabel *label : screen.dialog->findChildren<QLabel *>())
                captions << QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name);
            QVERIFY(captions.contains(u"WORD:"_s));
            QVERIFY(captions.contains(u"DEFINITION:"_s));
        }
    }

    void animationIsDrawnUnseenFromLoadingThenRests()
    {
        Fixture f;
        Frames frames;
        CongratsDialog congrats(f.state);
        connect(&congrats, &CongratsDialog::frameDrawn, this, [&](int frame, int buffer) { frames.append({frame, buffer}); });
        QVERIFY(congrats.timer().isActive());
        QCOMPARE(congrats.timer().interval(), 10);
        QTRY_VERIFY(!congrats.timer().isActive());
        QCOMPARE(frames, wholeAnimation());
        QCOMPARE(congrats.smileFrame(), 8);
    }

    void eachShowingPlaysTheFramesInOrderOnAlternateBuffers()
    {
        Fixture f;
        f.state.log.LogEnabled = true;
        CongratsDialog congrats(f.state);
        QTRY_VERIFY(!congrats.timer().isActive());

        for (int showing = 1; showing <= 2; ++showing) {
            const Frames frames = recordFrames(congrats, [&] { congrats.show(); });
            QCOMPARE(frames, wholeAnimation());
            QCOMPARE(congrats.buffer(0)->frame(), std::optional<int>(6));
            QCOMPARE(congrats.buffer(1)->frame(), std::optional<int>(7));
            // The last frame's buffer is in front.
            const QPoint centre = congrats.buffer(1)->geometry().center();
            QCOMPARE(congrats.childAt(centre), congrats.buffer(1));
            QTest::mouseClick(congrats.okButton(), Qt::LeftButton);
            QVERIFY(congrats.isHidden());
            QTRY_COMPARE(f.state.activation.activeWindow(), nullptr);
        }
        QCOMPARE(f.log(), u"Congrats FormActivate\r\nCongrats OKButtonClick\r\n"
                          u"Congrats FormActivate\r\nCongrats OKButtonClick\r\n"_s);
    }

    void okOrCloseBoxEndTheModalScreensAndEscapeDoesNot_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("trace");
        QTest::newRow("win_ok") << true << false << u"Congrats OKButtonClick\r\n"_s;
        QTest::newRow("win_close_box") << true << true << QString();
        QTest::newRow("loss_ok") << false << false << u"Sorry OKButton.Click\r\n"_s;
        QTest::newRow("loss_close_box") << false << true << QString();
    }

    void okOrCloseBoxEndTheModalScreensAndEscapeDoesNot()
    {
        QFETCH(bool, win);
        QFETCH(bool, closeBox);
        QFETCH(QString, trace);

        Fixture f;
        std::unique_ptr<QDialog> screen;
        QPushButton *ok = nullptr;
        if (win) {
            auto *congrats = new CongratsDialog(f.state);
            ok = congrats->okButton();
            screen.reset(congrats);
        } else {
            auto *sorry = new SorryDialog(f.state);
            ok = sorry->okButton();
            screen.reset(sorry);
        }
        f.state.log.LogEnabled = true;
        QTimer::singleShot(50, screen.get(), [&] {
            QTest::keyClick(screen.get(), Qt::Key_Escape);
            QVERIFY(screen->isVisible());
            if (closeBox)
                screen->close();
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        screen->exec();
        QVERIFY(screen->isHidden());
        QVERIFY(f.log().endsWith(trace));
        QVERIFY(f.log().contains(u"Congrats FormActivate"_s) == win);
    }
};

QTEST_MAIN(TestEndScreens)
#include "tst_endscreens.moc"
