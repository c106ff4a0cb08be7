/*
 * Qt Test suite for the win and loss end screens and the hint box. It checks their layout and
 * captions, how each screen hides an empty definition, what a screen reader hears, that markup is
 * shown as plain text, scaling by a board factor and back, and how the hint box wraps or scrolls.
 * It also covers the smile animation, which the win screen draws frame by frame onto two stacked
 * buffers, recorded through its frameDrawn signal as (frame, buffer) pairs and compared with the
 * eight-step sequence of wholeAnimation. Each test builds a Fixture whose TraceLog writes into a
 * test folder, so log checks read back exactly what the dialogs traced.
 */
#include "game/congratsdialog.h"
#include "game/endscreenwindow.h"
#include "game/hintbox.h"
#include "game/smileanimation.h"
#include "game/smilebuffer.h"
#include "game/sorrydialog.h"

#include "diagnostics/tracelog.h"
#include "support/controls.h"
#include "support/plaintextlabel.h"
#include "support/testfolders.h"
#include "ui/activationtracker.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEndScreens : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are built in declaration order, so folders must come before log: the log is
        // given the program folder of this same TestFolders, and logText reads that folder back.
        TestFolders folders;
        TraceLog log{folders.programFolder()};
        ActivationTracker activation;
        QString logText() const { return QString::fromUtf8(folders.read(u"LogFile.Txt"_s)); }
    };

    using Frames = QList<std::pair<int, int>>; // frame, buffer

    // Connects before run so that no frame drawn by the call is missed. It then waits up to five
    // seconds for at least FrameCount frames and a stopped timer, and disconnects so that later
    // draws are not recorded. If the wait times out it appends (-1, -1). A timer that never rests
    // therefore fails the comparison with wholeAnimation even when all eight frames arrived.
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

    // Frames 0 to 7, each drawn on buffer frame % 2: even frames go to buffer 0 and odd frames to
    // buffer 1. The static local is built once and shared by every test.
    static const Frames &wholeAnimation()
    {
        static const Frames frames{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {7, 1}};
        return frames;
    }

private Q_SLOTS:
    // The dialog is never shown here, so only the designed geometry is compared. Both buffers
    // share one rectangle, so whichever is in front is the one seen. Captions without an object
    // name are found by collecting the text of every label.
    void winScreenIsLaidOutWithItsCaptions()
    {
        Fixture f;
        CongratsDialog congrats(f.log, f.activation);
        QCOMPARE(congrats.windowTitle(), u"Hangman"_s);
        QCOMPARE(congrats.size(), QSize(580, 334));
        QCOMPARE(control<QPushButton>(&congrats, u"OKButton"_s)->text(), u"OK"_s);
        QCOMPARE(control<QPushButton>(&congrats, u"OKButton"_s)->geometry(), QRect(436, 12, 93, 41));
        QCOMPARE(congrats.buffer(0)->geometry(), QRect(404, 64, 161, 249));
        QCOMPARE(congrats.buffer(1)->geometry(), congrats.buffer(0)->geometry());
        QStringList captions;
        for (const QLabel *label : congrats.findChildren<QLabel *>())
            captions << label->text();
        QVERIFY(captions.contains(u"CONGRATULATIONS !"_s));
        QVERIFY(captions.contains(u"WORD:"_s));
        QCOMPARE(control<QLabel>(&congrats, u"DefLabel"_s)->text(), u"DEFINITION:"_s);
        QCOMPARE(control<QLabel>(&congrats, u"WordLabel"_s)->wordWrap(), false);
    }

    // The win screen hides only the box for an empty definition and keeps its DEFINITION: caption.
    // isVisibleTo is used because the dialog itself is never shown.
    void winScreenHidesAnEmptyDefinitionBox()
    {
        Fixture f;
        CongratsDialog congrats(f.log, f.activation);
        congrats.fill(u"fig"_s, u"A small fruit."_s);
        QCOMPARE(control<QLabel>(&congrats, u"WordLabel"_s)->text(), u"fig"_s);
        QCOMPARE(control<QPlainTextEdit>(&congrats, u"DefinitionBox"_s)->toPlainText(), u"A small fruit."_s);
        QVERIFY(control<QPlainTextEdit>(&congrats, u"DefinitionBox"_s)->isVisibleTo(&congrats));
        congrats.fill(u"ox"_s, QString());
        QCOMPARE(control<QPlainTextEdit>(&congrats, u"DefinitionBox"_s)->toPlainText(), QString());
        QVERIFY(!control<QPlainTextEdit>(&congrats, u"DefinitionBox"_s)->isVisibleTo(&congrats));
        QVERIFY(control<QLabel>(&congrats, u"DefLabel"_s)->isVisibleTo(&congrats));
    }

    // This is the reverse of the win screen: an empty definition hides the DefLabel caption but
    // leaves the DefinitionLabel box visible and empty. Before fill, the word label holds a single
    // space. A later fill with a definition brings the caption back.
    void lossScreenHidesTheDefinitionCaptionForAnEmptyDefinition()
    {
        Fixture f;
        SorryDialog sorry(f.log, f.activation);
        QCOMPARE(sorry.windowTitle(), u"Hangman"_s);
        QCOMPARE(control<QLabel>(&sorry, u"WordLabel"_s)->text(), u" "_s);
        sorry.fill(u"ox"_s, QString());
        QCOMPARE(control<QLabel>(&sorry, u"WordLabel"_s)->text(), u"ox"_s);
        QVERIFY(!control<QLabel>(&sorry, u"DefLabel"_s)->isVisibleTo(&sorry));
        QVERIFY(control<QPlainTextEdit>(&sorry, u"DefinitionLabel"_s)->isVisibleTo(&sorry));
        QCOMPARE(control<QPlainTextEdit>(&sorry, u"DefinitionLabel"_s)->toPlainText(), QString());
        sorry.fill(u"fig"_s, u"A small fruit."_s);
        QVERIFY(control<QLabel>(&sorry, u"DefLabel"_s)->isVisibleTo(&sorry));
        QCOMPARE(control<QLabel>(&sorry, u"DefLabel"_s)->text(), u"DEFINITION:"_s);
        QCOMPARE(control<QPlainTextEdit>(&sorry, u"DefinitionLabel"_s)->toPlainText(), u"A small fruit."_s);
    }

    // Both screens are checked in one loop: the word's accessible name is the word itself, with
    // the description "The word", and the definition is named "Definition", with its text read
    // through the text interface.
    void endScreenTextsAreReadableByAScreenReader()
    {
        Fixture f;
        CongratsDialog congrats(f.log, f.activation);
        congrats.fill(u"fig"_s, u"A small fruit."_s);
        SorryDialog sorry(f.log, f.activation);
        sorry.fill(u"ox"_s, u"A strong animal."_s);
        // Pairs each dialog with its word and definition widgets and the texts expected from the
        // fill calls above.
        struct Screen
        {
            QDialog *dialog;
            QLabel *word;
            QPlainTextEdit *definition;
            QString expectedWord, expectedDefinition;
        };
        for (const Screen &screen : {Screen{&congrats, control<QLabel>(&congrats, u"WordLabel"_s),
                                            control<QPlainTextEdit>(&congrats, u"DefinitionBox"_s), u"fig"_s,
                                            u"A small fruit."_s},
                                     Screen{&sorry, control<QLabel>(&sorry, u"WordLabel"_s),
                                            control<QPlainTextEdit>(&sorry, u"DefinitionLabel"_s), u"ox"_s,
                                            u"A strong animal."_s}}) {
            QAccessibleInterface *word = QAccessible::queryAccessibleInterface(screen.word);
            QCOMPARE(word->text(QAccessible::Name), screen.expectedWord);
            QCOMPARE(word->text(QAccessible::Description), u"The word"_s);
            QAccessibleInterface *definition = QAccessible::queryAccessibleInterface(screen.definition);
            QCOMPARE(definition->text(QAccessible::Name), u"Definition"_s);
            // QVERIFY returns from the test on failure, so the text interface is dereferenced on
            // the next line only when it exists.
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

    // One row per screen; the same word and definition are then filled into the chosen one.
    void wordAndDefinitionAreShownAsTyped_data()
    {
        QTest::addColumn<bool>("win");
        QTest::newRow("win_screen") << true;
        QTest::newRow("loss_screen") << false;
    }

    // A list may hold anything: markup in a word or a definition is shown as text.
    void wordAndDefinitionAreShownAsTyped()
    {
        QFETCH(bool, win);
        const QString word = u"<b>ox</b>"_s;
        // The definition holds an entity and tags: the box must give back these exact characters,
        // so nothing is parsed as rich text.
        const QString definition = u"x &lt; y, <i>not</i> in italics"_s;
        Fixture f;
        CongratsDialog congrats(f.log, f.activation);
        SorryDialog sorry(f.log, f.activation);
        if (win)
            congrats.fill(word, definition);
        else
            sorry.fill(word, definition);
        // The two branches of the conditional have different types, so one is cast to QDialog * to
        // give them a common type.
        QDialog *screen = win ? static_cast<QDialog *>(&congrats) : &sorry;
        QVERIFY(showsAsTyped(control<QLabel>(screen, u"WordLabel"_s), word));
        // The two screens name their definition box differently.
        const QString box = win ? u"DefinitionBox"_s : u"DefinitionLabel"_s;
        QCOMPARE(control<QPlainTextEdit>(screen, box)->toPlainText(), definition);
    }

    void screensGrowWholeWithTheBoardAndComeBackAsDesigned_data()
    {
        QTest::addColumn<bool>("win");
        QTest::newRow("win_screen") << true;
        QTest::newRow("loss_screen") << false;
    }

    // On a projector the screen grows by the board's factor: every control, its text and
    // its frame; back on a small board it is as designed again.
    void screensGrowWholeWithTheBoardAndComeBackAsDesigned()
    {
        // Each dialog is filled and then owned through the EndScreenWindow base, so setScale and
        // the checks below run the same for both.
        QFETCH(bool, win);
        Fixture f;
        std::unique_ptr<EndScreenWindow> screen;
        if (win) {
            auto congrats = std::make_unique<CongratsDialog>(f.log, f.activation);
            congrats->fill(u"ox"_s, u"A strong animal."_s);
            // The designed look is grabbed below and compared pixel for pixel after scaling back,
            // so the animation must be at rest first or a later frame would differ.
            QTRY_VERIFY(!congrats->timer().isActive()); // the animation rests on its last frame
            screen = std::move(congrats);
        } else {
            auto sorry = std::make_unique<SorryDialog>(f.log, f.activation);
            sorry->fill(u"ox"_s, u"A strong animal."_s);
            screen = std::move(sorry);
        }
        // The designed state of one direct child: its rectangle and font size, recorded before any
        // scaling.
        struct Control
        {
            QWidget *widget;
            QRect geometry;
            qreal points;
        };
        QList<Control> designed;
        // Only direct children are recorded; their own children are not compared one by one.
        for (QWidget *child : screen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            designed.append({child, child->geometry(), child->font().pointSizeF()});
        const QSize designedSize = screen->size();
        const QImage designedLook = screen->grab().toImage();

        // For example, a control designed at x = 12 must land within a pixel of 30 at factor 2.5.
        const qreal factor = 2.5;
        screen->setScale(factor);
        QCOMPARE(screen->size(), designedSize * factor);
        for (const Control &control : std::as_const(designed)) {
            const QRect now = control.widget->geometry();
            const char *name = qPrintable(control.widget->objectName());
            // right() + 1 is the exclusive right edge. The OK button at x 436 with width 93 ends
            // at 529, so its scaled edge must lie within a pixel of 1322.5. The same one-pixel
            // rounding allowance holds for x and y.
            QVERIFY2(qAbs(now.x() - control.geometry.x() * factor) <= 1 && qAbs(now.y() - control.geometry.y() * factor) <= 1, name);
            // A caption's text does not grow exactly with its font: the caption is then as
            // wide as its text needs, and no wider.
            const auto *caption = qobject_cast<QLabel *>(control.widget);
            // The sizeHint rule applies only to a label whose edge passes the scaled design by
            // more than a pixel. Every other control must keep its scaled right edge.
            if (caption && now.right() + 1 > (control.geometry.right() + 1) * factor + 1)
                QVERIFY2(now.width() == caption->sizeHint().width(), name);
            else
                QVERIFY2(qAbs(now.right() + 1 - (control.geometry.right() + 1) * factor) <= 1, name);
            QVERIFY2(qAbs(now.bottom() + 1 - (control.geometry.bottom() + 1) * factor) <= 1, name);
            // QCOMPARE on qreal compares fuzzily, so a point size of 9 must become 22.5 within
            // floating-point noise.
            QCOMPARE(control.widget->font().pointSizeF(), control.points * factor);
        }
        // Its pictures are painted for the size: the face fills its grown place.
        if (!win)
            QVERIFY(control<QLabel>(screen.get(), u"Image1"_s)->hasScaledContents());

        // Scaling back to 1 must restore every rectangle and font exactly, and the grab must match
        // the designed image pixel for pixel.
        screen->setScale(1);
        QCOMPARE(screen->size(), designedSize);
        for (const Control &control : std::as_const(designed)) {
            QCOMPARE(control.widget->geometry(), control.geometry);
            QCOMPARE(control.widget->font().pointSizeF(), control.points);
        }
        QCOMPARE(screen->grab().toImage(), designedLook);
    }

    // Sentences set the text length. A paragraph of eight must fit without a scroll area at either
    // scale, and 400 sentences must scroll at both.
    void hintBoxWrapsALongHintAndScrollsOneLongerThanTheBoard_data()
    {
        QTest::addColumn<int>("sentences");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one_line") << 1 << 1.0 << false;
        QTest::newRow("a_paragraph") << 8 << 1.0 << false;
        QTest::newRow("a_paragraph_on_a_projector") << 8 << 2.6 << false;
        QTest::newRow("pages") << 400 << 1.0 << true;
        QTest::newRow("pages_on_a_projector") << 400 << 2.6 << true;
    }

    void hintBoxWrapsALongHintAndScrollsOneLongerThanTheBoard()
    {
        QFETCH(int, sentences);
        QFETCH(qreal, scale);
        QFETCH(bool, scrolls);
        QStringList text;
        for (int i = 0; i < sentences; ++i)
            text << u"A definition as long as a teacher likes to write it."_s;
        // For example, at scale 2.6 the room is int(702.0) = 702 pixels.
        const int room = int(270 * scale); // two thirds of the board's height
        HintBox box(text.join(u' '), scale, room);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QLabel *label = box.textLabel();
        QCOMPARE(label->text(), text.join(u' '));
        // A screen reader reads it out as it reads a message: an alert that says the hint.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(read->role(), QAccessible::AlertMessage);
        QCOMPARE(read->text(QAccessible::Description), text.join(u' '));
        // The label is no wider than the scaled wrap width, rounded as the box rounds it.
        QVERIFY(label->width() <= qRound(HintBox::WrapWidth * scale));
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF() * scale);
        QCOMPARE(box.findChild<QScrollArea *>() != nullptr, scrolls);
        // The text is never cut and OK always within reach.
        QVERIFY(box.height() < room + 200 * scale);
        // The box may grow past the room only by a margin of 200 pixels times the scale; at scale
        // 1, for example, it must stay under 470.
        QPushButton *ok = control<QPushButton>(&box, u"OKButton"_s);
        // The designed icon width is taken from a freshly made button, so the check follows the
        // platform's default rather than a fixed number.
        const int designedIcon = QPushButton().iconSize().width();
        QCOMPARE(ok->iconSize().width(), qRound(designedIcon * scale));
        // The OK button may sit inside a nested widget, so its rectangle is mapped into the box's
        // coordinates through its parent before the containment check.
        QVERIFY(box.rect().contains(ok->geometry().translated(ok->parentWidget()->mapTo(&box, QPoint()))));
        // Without a scroll area the label itself must be tall enough for its wrapped text at its
        // present width.
        if (!scrolls)
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // Return must accept the box: it hides, and exec would report Accepted.
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(box.isHidden());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // The animation starts at construction, before any showing, on a 10 ms timer. It draws the
    // eight frames and then stops, leaving smileFrame at 8, one past the last frame index.
    void animationIsDrawnUnseenFromLoadingThenRests()
    {
        Fixture f;
        Frames frames;
        CongratsDialog congrats(f.log, f.activation);
        connect(&congrats, &CongratsDialog::frameDrawn, this, [&](int frame, int buffer) { frames.append({frame, buffer}); });
        QVERIFY(congrats.timer().isActive());
        QCOMPARE(congrats.timer().interval(), 10);
        QTRY_VERIFY(!congrats.timer().isActive());
        QCOMPARE(frames, wholeAnimation());
        QCOMPARE(congrats.smileFrame(), 8);
    }

    // Logging is enabled before construction, yet the final log holds only the two lines of each
    // showing, so the unseen animation at construction traces nothing.
    void eachShowingPlaysTheFramesInOrderOnAlternateBuffers()
    {
        Fixture f;
        f.log.LogEnabled = true;
        CongratsDialog congrats(f.log, f.activation);
        // The construction's animation must rest first, or recordFrames would also collect its
        // frames.
        QTRY_VERIFY(!congrats.timer().isActive());

        // Two showings prove that a second showing replays the whole animation rather than resting
        // at its end.
        for (int showing = 1; showing <= 2; ++showing) {
            const Frames frames = recordFrames(congrats, [&] { congrats.show(); });
            QCOMPARE(frames, wholeAnimation());
            // Frame 6 is left on buffer 0 and frame 7 on buffer 1, as the alternation gives.
            QCOMPARE(congrats.buffer(0)->frame(), std::optional<int>(6));
            QCOMPARE(congrats.buffer(1)->frame(), std::optional<int>(7));
            // The last frame's buffer is in front.
            const QPoint centre = congrats.buffer(1)->geometry().center();
            // Both buffers cover the same centre, so childAt returns the one in front.
            QCOMPARE(congrats.childAt(centre), congrats.buffer(1));
            QTest::mouseClick(control<QPushButton>(&congrats, u"OKButton"_s), Qt::LeftButton);
            QVERIFY(congrats.isHidden());
            // QTRY_ waits because the tracker may learn of the deactivation only after events run.
            QTRY_COMPARE(f.activation.activeWindow(), nullptr);
        }
        QCOMPARE(f.logText(), u"Congrats FormActivate\r\nCongrats OKButtonClick\r\n"
                          u"Congrats FormActivate\r\nCongrats OKButtonClick\r\n"_s);
    }

    // The trace column is the expected end of the log. The close box adds nothing to it, while OK
    // writes a line whose label differs between the two screens.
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
        // The unique_ptr owns whichever dialog is built. OK is looked up through the concrete
        // pointer before ownership moves.
        std::unique_ptr<QDialog> screen;
        QPushButton *ok = nullptr;
        if (win) {
            auto *congrats = new CongratsDialog(f.log, f.activation);
            ok = control<QPushButton>(congrats, u"OKButton"_s);
            screen.reset(congrats);
        } else {
            auto *sorry = new SorryDialog(f.log, f.activation);
            ok = control<QPushButton>(sorry, u"OKButton"_s);
            screen.reset(sorry);
        }
        // Logging starts only after construction, so the checks see the traces of exec and of the
        // ending alone.
        f.log.LogEnabled = true;
        // exec runs a local event loop, and this timer fires inside it. Escape must leave the
        // modal screen open, and only then does the close box or OK end the loop, so exec returns.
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
        QVERIFY(f.logText().endsWith(trace));
        // "Congrats FormActivate" appears exactly when the win screen ran; the loss screen writes
        // no such line.
        QVERIFY(f.logText().contains(u"Congrats FormActivate"_s) == win);
    }
};

// QTEST_MAIN creates the full QApplication that the widget tests need.
QTEST_MAIN(TestEndScreens)
#include "tst_endscreens.moc"
