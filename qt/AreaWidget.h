#pragma once
// A drawing area: a sunken panel that shows its form record's picture from images, so a
// repaint only copies pixels back and never asks the game. The record, and the device picture
// at a ratio other than 1, live in the images.

#include <QFrame>
#include <QImage>

#include "form/AreaRecord.h"
#include "look/Geometry.h"
#include "look/UnitScale.h"

class AreaWidget : public QFrame {
    Q_OBJECT  // the tests and benchmarks find the areas by class and name

public:
    // box: the outer geometry, border included, in the parent's coordinates.
    AreaWidget(AreaRecord& record, const Rect& box, QWidget* parent);

    // Asks for the repaint of what changed, in units.
    void Show(const Rect& units);

    // The surface in device pixels, with the area's device pixel ratio; at a ratio of 1 one
    // unit is one pixel.
    const QImage& Image() const { return device_.isNull() ? units_ : device_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowPixelRatio();
    void BuildFrame();
    QImage Enlarged(const QImage& units) const;

    AreaRecord& record_;
    // The record's memory, one pixel per unit: the record the surface is rebuilt from when the
    // ratio changes. At a ratio of 1 it is the surface itself and device_ stays empty.
    QImage units_;
    QImage device_;
    // The sunken border, drawn at one pixel per unit and enlarged like the surface, so that it
    // scales with the window; empty at a ratio of 1, where the style draws it straight.
    QImage frame_;
    UnitScale scale_;
};
