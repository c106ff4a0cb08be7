/*
 * Checks the smile animation's frame table and the stick figure laid out from it. Each frame gives
 * the left eye's state, the mouth arc's start and end angles, and which frame and buffer come
 * next. The figure test gives the head, body, arms, eyes and mouth positions in a buffer of a
 * given size in twips. Only the static SmileAnimation::frame, startAngle, endAngle and figure are
 * called, so no window or event loop is needed, which suits QTEST_GUILESS_MAIN.
 */
#include "game/smileanimation.h"

#include <QTest>

class TestSmileAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per frame: the eye state, the mouth arc in radians as start and end angle, and the
    // frame and buffer that follow; nextBuffer alternates 1, 0 from row to row.
    void framesFollowTheTable_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("leftEyeOpen");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("nextFrame");
        QTest::addColumn<int>("nextBuffer");

        QTest::newRow("frame_0_narrow_smile") << 0 << true << 4.5673 << 4.8527 << 1 << 1;
        QTest::newRow("frame_1") << 1 << true << 4.3477 << 5.0723 << 2 << 0;
        QTest::newRow("frame_2") << 2 << true << 4.1867 << 5.2333 << 3 << 1;
        QTest::newRow("frame_3_divisors_differ") << 3 << true << 4.0371 << 5.3565 << 4 << 0;
        QTest::newRow("frame_4") << 4 << true << 3.9663 << 5.4537 << 5 << 1;
        // Frames 5 to 7 share one arc, so the smile holds at its widest while frame 6 closes only
        // the left eye.
        QTest::newRow("frame_5_widest_smile") << 5 << true << 3.925 << 5.495 << 6 << 0;
        QTest::newRow("frame_6_wink") << 6 << false << 3.925 << 5.495 << 7 << 1;
        // Frame 7's next frame is 8, one past the last row listed here.
        QTest::newRow("frame_7_last") << 7 << true << 3.925 << 5.495 << 8 << 0;
    }

    void framesFollowTheTable()
    {
        QFETCH(int, frame);
        QFETCH(bool, leftEyeOpen);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, nextFrame);
        QFETCH(int, nextBuffer);

        // The row holds no angles as numbers; startAngle and endAngle derive them from it, and
        // those results are what the table is checked against.
        const SmileAnimation::Frame &row = SmileAnimation::frame(frame);
        QCOMPARE(row.leftEyeOpen, leftEyeOpen);
        // The table gives the angles to four decimals.
        QVERIFY2(std::abs(SmileAnimation::startAngle(row) - start) < 0.00005,
                 qPrintable(QString::number(SmileAnimation::startAngle(row), 'f', 6)));
        QVERIFY2(std::abs(SmileAnimation::endAngle(row) - end) < 0.00005,
                 qPrintable(QString::number(SmileAnimation::endAngle(row), 'f', 6)));
        QCOMPARE(row.nextFrame, nextFrame);
        QCOMPARE(row.nextBuffer, nextBuffer);
    }

    void anglesAreComputedWithThreePointOneFourInSinglePrecision()
    {
        const SmileAnimation::Frame &row = SmileAnimation::frame(5);
        // The expected values are the same sums rounded to float: 3.14 + 0.785 = 3.925 and 6.28 -
        // 0.785 = 5.495, the arc of frame 5's table row.
        QCOMPARE(SmileAnimation::startAngle(row), float(3.14 + 3.14 / 4));
        QCOMPARE(SmileAnimation::endAngle(row), float(2 * 3.14 - 3.14 / 4));
        // Every smile lies on the lower half of the circle (between pi and 2 pi).
        for (int n = 0; n < SmileAnimation::FrameCount; ++n) {
            const auto &f = SmileAnimation::frame(n);
            // The bounds use 3.14f and 6.28f rather than pi, the same 3.14 the angles are built
            // from.
            QVERIFY(SmileAnimation::startAngle(f) > 3.14f);
            QVERIFY(SmileAnimation::endAngle(f) < 6.28f);
            QVERIFY(SmileAnimation::startAngle(f) < SmileAnimation::endAngle(f));
        }
    }

    void smileWidensAndThenHolds()
    {
        for (int n = 1; n < SmileAnimation::FrameCount; ++n) {
            const auto &previous = SmileAnimation::frame(n - 1);
            const auto &current = SmileAnimation::frame(n);
            // Each arc starts no later and ends no earlier than the one before, so the equal arcs
            // of frames 5 to 7 still pass.
            QVERIFY(SmileAnimation::startAngle(current) <= SmileAnimation::startAngle(previous));
            QVERIFY(SmileAnimation::endAngle(current) >= SmileAnimation::endAngle(previous));
        }
    }

    void figureGeometryOnTheLaidOutBuffer()
    {
        // The buffer as laid out: 2415 x 3735 twips.
        const SmileAnimation::Figure f = SmileAnimation::figure(0, 2415, 3735);
        // The head centre is half the width and a third of the height: 2415 / 2 = 1207.5 and 3735
        // / 3 = 1245.
        QCOMPARE(f.headCentre, QPointF(1207.5, 1245));
        QCOMPARE(f.headRadius, 800.0);
        // Body and arms hang from the centre taken to whole twips.
        QCOMPARE(f.body, QLineF(1208, 2045, 1208, 4045));
        // The body starts at the head's bottom (1245 + 800 = 2045); the arms start 500 below that
        // and reach 1200 out and down, 1208 + 1200 = 2408 and 1208 - 1200 = 8.
        QCOMPARE(f.rightArm, QLineF(1208, 2545, 2408, 3745));
        QCOMPARE(f.leftArm, QLineF(1208, 2545, 8, 3745));
        // The eyes sit a third of the head radius either side of the centre and 200 above it, 1245
        // - 200 = 1045.
        QCOMPARE(f.rightEye, QPointF(1207.5 + 800.0 / 3, 1045));
        QCOMPARE(f.leftEye, QPointF(1207.5 - 800.0 / 3, 1045));
        QCOMPARE(f.eyeRadius, 50.0);
        QCOMPARE(f.mouthCentre, f.headCentre);
        // The mouth shares the head's centre with two thirds of its radius, 2 × 800 / 3.
        QCOMPARE(f.mouthRadius, 1600.0 / 3);
        QVERIFY(f.leftEyeOpen);
    }

    void winkFrameClosesTheLeftEyeWithAShortLine()
    {
        const SmileAnimation::Figure f = SmileAnimation::figure(6, 2415, 3735);
        QVERIFY(!f.leftEyeOpen);
        // The closed eye is a level line twice the eye radius long, starting one eye radius left
        // of where the open eye's centre would be.
        const double x = 1207.5 - 800.0 / 3 - 50;
        QCOMPARE(f.leftEyeClosed, QLineF(x, 1045, x + 100, 1045));
    }
};

QTEST_GUILESS_MAIN(TestSmileAnimation)
#include "tst_smileanimation.moc"
