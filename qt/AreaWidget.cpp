#include "qt/AreaWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "look/Layout.h"
#include "qt/LookTypes.h"
#include "qt/PixelRatioEvents.h"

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

AreaWidget::AreaWidget(AreaRecord& record, const Rect& box, QWidget* parent)
    : QFrame(parent)
    , record_(record)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(Layout::kAreaBorder);
    setGeometry(ToQRect(box));
    setFixedSize(ToQSize(box.Extent()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(record.Background()));
    setPalette(colours);
    // Border and surface cover every pixel; the size never changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);

    // The format of an opaque window's backing store, so a repaint copies without converting.
    units_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    record_.Attach(PixelsOf(units_));
    FollowPixelRatio();
}

void AreaWidget::Show(const Rect& units)
{
    const QRect contents = contentsRect();
    update(ToQRect(units).adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin)
               .translated(contents.topLeft())
           & contents);
}

void AreaWidget::FollowPixelRatio()
{
    const qreal ratio = devicePixelRatio();
    if (ratio == scale_.Ratio())
        return;
    scale_ = UnitScale(ratio);
    device_ = QImage();
    if (!scale_.IsIdentity()) {
        device_ = QImage(ToQSize(scale_.ToDevice(FromQSize(units_.size()))), units_.format());
        device_.setDevicePixelRatio(ratio);
    }
    record_.Rescale(scale_, device_.isNull() ? Pixels{} : PixelsOf(device_));
    BuildFrame();
    update();
}

void AreaWidget::BuildFrame()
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
    frame_ = Enlarged(units);
}

QImage AreaWidget::Enlarged(const QImage& units) const
{
    QImage device(ToQSize(scale_.ToDevice(FromQSize(units.size()))), units.format());
    device.setDevicePixelRatio(scale_.Ratio());
    scale_.Enlarge(PixelsOf(units), PixelsOf(device));
    return device;
}

bool AreaWidget::event(QEvent* event)
{
    if (MayChangePixelRatio(*event))
        FollowPixelRatio();
    switch (event->type()) {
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

void AreaWidget::paintEvent(QPaintEvent* event)
{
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
    copy(Image(), Image().rect(), start + ToQRect(scale_.ToDevice(FromQRect(contentsRect()))).topLeft());
    if (frame_.isNull())
        return;
    // The right and bottom lines go to the far edges the window system gives the area, which
    // can be a pixel off those of the enlarged border.
    const QSize lines = frame_.size() - ToQSize(scale_.ToDevice(FromQSize(size() - QSize(frameWidth(), frameWidth()))));
    const QPoint inner = end - QPoint(lines.width(), lines.height());
    const int right = frame_.width() - lines.width();
    const int bottom = frame_.height() - lines.height();
    copy(frame_, QRect(right, 0, lines.width(), frame_.height()), {inner.x(), start.y()});
    copy(frame_, QRect(0, bottom, frame_.width(), lines.height()), {start.x(), inner.y()});
    copy(frame_, QRect(QPoint(right, bottom), lines), inner);
}
