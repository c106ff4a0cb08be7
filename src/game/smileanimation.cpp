/*
 * Turns a table of eight frames into the figure drawn for each one. A row holds whether the left
 * eye is open and two divisors that set the ends of the mouth's arc, so a larger divisor gives a
 * wider smile. figure() looks up the row and places the head, body, arms, eyes and mouth from the
 * buffer's size.
 */
#include "smileanimation.h"

#include <array>
#include <cmath>

namespace SmileAnimation {

namespace {

// The approximation of pi the animation's angles are computed with.
constexpr double Pi = 3.14;

constexpr std::array<Frame, FrameCount> Frames{{
    {true, 2.2, 2.2, 1, 1},
    {true, 2.6, 2.6, 2, 0},
    {true, 3.0, 3.0, 3, 1},
    {true, 3.5, 3.4, 4, 0},
    {true, 3.8, 3.8, 5, 1},
    {true, 4.0, 4.0, 6, 0},
    {false, 4.0, 4.0, 7, 1},
    {true, 4.0, 4.0, 8, 0},
}};

} // namespace

const Frame &frame(int n)
{
    // at() throws std::out_of_range for any n outside 0 to FrameCount - 1.
    return Frames.at(std::size_t(n));
}

float startAngle(const Frame &frame)
{
    // Frame 0 (d1 = d2 = 2.2): start 3.14 + 1.427 = 4.567 and end 6.28 - 1.427 = 4.853, a narrow
    // arc; at 4.0 the arc runs from 3.925 to 5.495.
    return float(Pi + Pi / frame.d1);
}

float endAngle(const Frame &frame)
{
    return float(2 * Pi - Pi / frame.d2);
}

Figure figure(int frameNumber, double width, double height)
{
    const Frame &row = frame(frameNumber);
    const double centreX = width / 2;
    const double centreY = height / 3;
    // The body and arms hang from the head's centre taken to the nearest whole twip.
    const double cx = std::nearbyint(centreX);
    const double cy = std::nearbyint(centreY);
    // The eyes sit a third of the head's radius either side of its centre and 200 twips above it.
    const double eyeOffset = 800.0 / 3;

    Figure f;
    f.headCentre = {centreX, centreY};
    f.headRadius = 800;
    f.body = {cx, cy + 800, cx, cy + 2800};
    f.rightArm = {cx, cy + 1300, cx + 1200, cy + 2500};
    f.leftArm = {cx, cy + 1300, cx - 1200, cy + 2500};
    f.rightEye = {centreX + eyeOffset, centreY - 200};
    f.eyeRadius = 50;
    f.leftEyeOpen = row.leftEyeOpen;
    f.leftEye = {centreX - eyeOffset, centreY - 200};
    f.leftEyeClosed = {centreX - eyeOffset - 50, centreY - 200, centreX - eyeOffset + 50, centreY - 200};
    f.mouthCentre = {centreX, centreY};
    f.mouthRadius = 1600.0 / 3;
    f.mouthStart = startAngle(row);
    f.mouthEnd = endAngle(row);
    return f;
}

} // namespace SmileAnimation
