#include "qt/DrawArea.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "qt/a11y/AccessibleArea.h"
#include "qt/Boxes.h"
#include "qt/Layout.h"

namespace {

// Logical and device pixels round differently at fractional ratios: repaints reach this much
// past what changed, so that no device pixel of it is left out.
constexpr int kRepaintMargin = 2;

// Half up, as the window system puts a widget's edges on device pixels.
QPoint NearestPixel(const QPointF& device)
{
    return QPoint(static_cast<int>(std::floor(device.x() + 0.5)), static_cast<int>(std::floor(device.y() + 0.5)));
}

}  // namespace

DrawArea::DrawArea(const QRect& box, QRgb background, QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(Layout::kAreaBorder);
    setGeometry(box);
    setFixedSize(box.size());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(background));
    setPalette(colours);
    // Border and surface cover every pixel; the size never changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    AccessibleArea::Install();

    // The format of an opaque window's backing store, so a repaint copies without converting.
    units_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    units_.fill(background);
    FollowPixelRatio();
}

void DrawArea::FilledBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    const QRect box = Boxes::Between(x1, y1, x2, y2);
    Paint(box, colour);
    Touched(box);
}

void DrawArea::BoxOutline(int x1, int y1, int x2, int y2, QRgb colour)
{
    // Edge by edge in units, so each edge is one unit wide whatever the ratio.
    const QRect box = Boxes::Between(x1, y1, x2, y2);
    for (const QRect& edge : Boxes::Edges(box))
        Paint(edge, colour);
    Touched(box);
}

void DrawArea::Paint(const QRect& unitBox, QRgb colour)
{
    Boxes::Fill(units_, unitBox, colour);
    if (!device_.isNull())
        Boxes::Fill(device_, ToImage(unitBox), colour);
}

QRect DrawArea::ToImage(const QRect& unitBox) const
{
    // The one place where area units become image pixels.
    return scale_.ToDevice(unitBox);
}

void DrawArea::Touched(const QRect& unitBox)
{
    const QRect contents = contentsRect();
    const QRect dirty = unitBox.adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin)
                            .translated(contents.topLeft())
                        & contents;
    if (pending_.contains(dirty))
        return;
    pending_ |= dirty;
    update(pending_);
}

void DrawArea::FollowPixelRatio()
{
    const qreal ratio = devicePixelRatio();
    if (ratio == scale_.Ratio())
        return;
    scale_ = UnitScale(ratio);
    device_ = scale_.IsIdentity() ? QImage() : scale_.Enlarge(units_);
    BuildFrame();
    update();
}

void DrawArea::BuildFrame()
{
    // The style draws the border's lines one device pixel wide at any ratio and leaves the
    // rest of it unpainted; drawn at one pixel per unit and enlarged, it scales like the rest.
    if (scale_.IsIdentity()) {
        frame_ = QImage();
        return;
    }
    QImage units(size(), QImage::Format_RGB32);
    units.fill(palette().color(QPalette::Window));
    QPainter painter(&units);
    drawFrame(&painter);
    painter.end();
    frame_ = scale_.Enlarge(units);
}

bool DrawArea::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:  // the window went to another screen
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        FollowPixelRatio();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        BuildFrame();
        update();
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

void DrawArea::paintEvent(QPaintEvent* event)
{
    pending_ = QRect();
    // Not every platform tells of a new ratio; a repaint always follows one.
    FollowPixelRatio();
    QPainter painter(this);
    // Images are copied pixel for pixel onto whole device pixels where the window system puts
    // the area's edges, the same for every repaint: a corner half way between pixels would
    // round one way for one copy and the other way for the next.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    const QPoint start = NearestPixel(toDevice.map(QPointF(0, 0)));
    const QPoint end = NearestPixel(toDevice.map(QPointF(width(), height())));
    const QRect dirty = toDevice.mapRect(QRectF(event->rect()))
                            .toAlignedRect()
                            .adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin);
    const auto copy = [&](const QImage& image, const QRect& part, QPoint at) {
        const QPoint shift = at - part.topLeft();
        const QRect source = part & dirty.translated(-shift);
        if (!source.isEmpty())
            painter.drawImage(fromDevice.mapRect(QRectF(source.translated(shift))), image, source);
    };

    if (frame_.isNull())
        drawFrame(&painter);
    else
        copy(frame_, frame_.rect(), start);
    copy(Image(), Image().rect(), start + scale_.ToDevice(contentsRect()).topLeft());
    if (frame_.isNull())
        return;
    // The right and bottom lines go to the far edges the window system gives the area, which
    // can be a pixel off those of the enlarged border.
    const QSize lines = frame_.size() - scale_.ToDevice(size() - QSize(frameWidth(), frameWidth()));
    const QPoint inner = end - QPoint(lines.width(), lines.height());
    const int right = frame_.width() - lines.width();
    const int bottom = frame_.height() - lines.height();
    copy(frame_, QRect(right, 0, lines.width(), frame_.height()), {inner.x(), start.y()});
    copy(frame_, QRect(0, bottom, frame_.width(), lines.height()), {start.x(), inner.y()});
    copy(frame_, QRect(QPoint(right, bottom), lines), inner);
}
