#pragma once

class QPoint;
class QWidget;

// Moves window (a top-level window) so that its frame's centre lies at centre, in
// global coordinates, and keeps it whole on its screen, the title bar first should it
// be larger.
void centreWindow(QWidget *window, const QPoint &centre);
