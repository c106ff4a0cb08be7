#include "shell/windowplacement.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

using Screens = QList<QRect>;

// Where a remembered window goes on the screens of today.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsBroughtWholeOntoOneScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QRect>("placed");

        // A desk screen with a panel at the top, a 1080-line screen at 200% (960 x 540
        // for the program), and two screens side by side. The frame is 4 pixels wide
        // with a title bar of 32, the board 598 x 407.
        const QRect desk(0, 30, 1920, 1050);
        const QRect projector(0, 0, 960, 540);
        const Screens pair{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

        QTest::newRow("whole_on_the_screen_stays") << QRect(100, 200, 700, 480) << Screens{desk}
                                                   << QRect(100, 200, 700, 480);
        QTest::newRow("title_bar_above_the_screen") << QRect(-900, -500, 1300, 900) << Screens{desk}
                                                    << QRect(4, 62, 1300, 900);
        QTest::newRow("title_bar_under_the_panel") << QRect(300, 40, 700, 480) << Screens{desk}
                                                   << QRect(300, 62, 700, 480);
        QTest::newRow("bottom_below_the_projector") << QRect(100, 150, 640, 480) << Screens{projector}
                                                    << QRect(100, 56, 640, 480);
        QTest::newRow("larger_than_the_projector") << QRect(0, 0, 1200, 800) << Screens{projector}
                                                   << QRect(4, 32, 952, 504);
        QTest::newRow("right_edge_beyond_the_screen") << QRect(1700, 300, 700, 480) << Screens{desk}
                                                      << QRect(1216, 300, 700, 480);
        QTest::newRow("mostly_on_the_second_screen") << QRect(1800, 100, 700, 480) << pair
                                                     << QRect(1924, 100, 700, 480);
        QTest::newRow("mostly_on_the_first_screen") << QRect(1500, 100, 700, 480) << pair
                                                    << QRect(1216, 100, 700, 480);
    }
    void windowIsBroughtWholeOntoOneScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(Screens, screens);
        QFETCH(QRect, placed);

        const std::optional<QRect> fitted = WindowPlacement::fitted(stored, screens, {4, 32, 4, 4}, {598, 407});
        QVERIFY(fitted);
        QCOMPARE(*fitted, placed);
        // The frame, title bar included, lies on one of the screens.
        const QRect frame = fitted->marginsAdded({4, 32, 4, 4});
        QVERIFY(std::any_of(screens.cbegin(), screens.cend(), [&](const QRect &screen) { return screen.contains(frame); }));
    }

    // A window is never made smaller than its board; on a screen too small for it, its
    // title bar stays on the screen.
    void windowTooLargeForTheScreenKeepsItsTitleBarOnIt()
    {
        const std::optional<QRect> fitted =
            WindowPlacement::fitted(QRect(500, 400, 700, 500), {QRect(0, 0, 640, 480)}, {4, 32, 4, 4}, {598, 450});
        QVERIFY(fitted);
        QCOMPARE(fitted->size(), QSize(632, 450));
        QCOMPARE(fitted->topLeft(), QPoint(4, 32));
    }

    // The screen the window stood on is gone: nothing of it is shown, so nothing is
    // fitted, and the window opens at its own place.
    void windowOffEveryScreenIsNotPlaced()
    {
        QVERIFY(!WindowPlacement::fitted(QRect(20000, 20000, 700, 480), {QRect(0, 0, 1920, 1080)}, {4, 32, 4, 4},
                                         {598, 407}));
        QVERIFY(!WindowPlacement::fitted(QRect(-900, -500, 598, 407), {QRect(0, 0, 1920, 1080)}, {4, 32, 4, 4},
                                         {598, 407}));
        QVERIFY(!WindowPlacement::fitted(QRect(0, 0, 700, 480), {}, {4, 32, 4, 4}, {598, 407}));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
