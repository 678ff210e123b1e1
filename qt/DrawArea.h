#pragma once
// A drawing area: a sunken panel whose surface keeps everything drawn on it in an image, so
// a repaint only copies pixels back and never asks the game.

#include <QFrame>
#include <QImage>
#include <QRgb>
#include <cstdint>

#include "look/Canvas.h"
#include "look/Geometry.h"
#include "look/UnitScale.h"

class DrawArea : public QFrame, public Canvas {
    Q_OBJECT  // the tests and benchmarks find the areas by class and name

public:
    // box: the outer geometry, border included, in the parent's coordinates.
    DrawArea(const Rect& box, Rgb background, QWidget* parent);

    // Canvas: both in the area's units, far corner included.
    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override;

    // The surface in device pixels, with the area's device pixel ratio; at a ratio of 1 one
    // unit is one pixel.
    const QImage& Image() const { return device_.isNull() ? units_ : device_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(const Rect& unitBox, std::uint32_t pixel);
    void Touched(const Rect& unitBox);
    void FollowPixelRatio();
    void BuildFrame();
    QImage Enlarged(const QImage& units) const;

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
