#pragma once

#include <QLineF>
#include <QPointF>

// The win screen's animation: a figure whose smile widens frame by frame and whose
// left eye winks once. Frames are drawn alternately on two buffers; geometry is in
// twips from the buffer's top-left corner, y growing downwards.
namespace SmileAnimation {

inline constexpr int FrameCount = 8; // frames 0 to 7; from SmileFrame 8 on nothing changes

struct Frame
{
    bool leftEyeOpen = true;
    double d1 = 0; // divisor of the mouth's start angle
    double d2 = 0; // divisor of the mouth's end angle
    int nextFrame = 0;
    int nextBuffer = 0;
};

// Row n (0 to FrameCount - 1) of the frame table.
const Frame &frame(int n);

// The mouth's angles in radians, counter-clockwise from 3 o'clock, computed with 3.14
// for pi in double precision and kept as single-precision values.
float startAngle(const Frame &frame);
float endAngle(const Frame &frame);

// Everything drawn for one frame on a buffer of width x height twips.
struct Figure
{
    QPointF headCentre;
    double headRadius = 0;
    QLineF body;
    QLineF rightArm;
    QLineF leftArm;
    QPointF rightEye;
    double eyeRadius = 0;
    bool leftEyeOpen = true;
    QPointF leftEye;       // centre of the open left eye
    QLineF leftEyeClosed;  // the closed left eye, a short horizontal line
    QPointF mouthCentre;
    double mouthRadius = 0;
    float mouthStart = 0;  // radians
    float mouthEnd = 0;    // radians
};

Figure figure(int frameNumber, double width, double height);

} // namespace SmileAnimation
