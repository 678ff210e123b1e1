#pragma once
// A drawing area: a sunken panel whose surface keeps everything drawn on it in an image, so
// a repaint only copies pixels back and never asks the game.

#include <QFrame>
#include <QImage>
#include <QRgb>

#include "qt/UnitScale.h"

class DrawArea : public QFrame {
public:
    // box: the outer geometry, border included, in the parent's coordinates.
    DrawArea(const QRect& box, QRgb background, QWidget* parent);

    // Both in the area's units, far corner included.
    void FilledBox(int x1, int y1, int x2, int y2, QRgb colour);
    void BoxOutline(int x1, int y1, int x2, int y2, QRgb colour);

    // The surface in device pixels, with the area's device pixel ratio; at a ratio of 1 one
    // unit is one pixel.
    const QImage& Image() const { return device_.isNull() ? units_ : device_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(const QRect& unitBox, QRgb colour);
    QRect ToImage(const QRect& unitBox) const;
    void Touched(const QRect& unitBox);
    void FollowPixelRatio();
    void BuildFrame();

    // What was drawn, one pixel per unit: the record the surface is rebuilt from when the ratio
    // changes. At a ratio of 1 it is the surface itself and device_ stays empty.
    QImage units_;
    QImage device_;
    // Everything drawn since the last paint, in widget coordinates: one update per growth
    // instead of one per box.
    QRect pending_;
    // The sunken border, drawn at one pixel per unit and enlarged like the surface, so that it
    // scales with the window; empty at a ratio of 1, where the style draws it straight.
    QImage frame_;
    UnitScale scale_;
};
