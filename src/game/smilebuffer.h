#pragma once

#include <QFrame>

#include <optional>

// One of the win screen's two drawing buffers (BG): the landscape with the frame of the
// animation last drawn on it, which it keeps until it is cleared or drawn on again.
class SmileBuffer : public QFrame
{
    Q_OBJECT

public:
    explicit SmileBuffer(QWidget *parent = nullptr);

    // Drawn this many times its designed size.
    void setScale(qreal scale);
    // Clears the buffer to its landscape and draws frame on it.
    void drawFrame(int frame);
    // The frame on the buffer; empty when nothing has been drawn since the buffer was made.
    std::optional<int> frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<int> m_frame;
    qreal m_scale = 1.0;
};
