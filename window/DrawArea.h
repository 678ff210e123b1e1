#pragma once
// A drawing area: a sunken panel whose surface keeps everything drawn on it in an image, so
// a repaint only copies pixels back and never asks the game.

#include <QFrame>
#include <QImage>
#include <QRgb>

class DrawArea : public QFrame {
public:
    // box: the outer geometry, border included, in the parent's coordinates.
    DrawArea(const QRect& box, QRgb background, QWidget* parent);

    // Both in the area's units, far corner included.
    void FilledBox(int x1, int y1, int x2, int y2, QRgb colour);
    void BoxOutline(int x1, int y1, int x2, int y2, QRgb colour);

    // The surface in the area's units (one unit is one pixel).
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ToImage(int x1, int y1, int x2, int y2) const;
    void Touched(const QRect& imageRect);

    QImage image_;
};
