#include "window/DrawArea.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/Boxes.h"
#include "window/Layout.h"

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

    image_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    image_.fill(background);
}

void DrawArea::FilledBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    const QRect box = ToImage(x1, y1, x2, y2);
    Boxes::Fill(image_, box, colour);
    Touched(box);
}

void DrawArea::BoxOutline(int x1, int y1, int x2, int y2, QRgb colour)
{
    const QRect box = ToImage(x1, y1, x2, y2);
    Boxes::Outline(image_, box, colour);
    Touched(box);
}

QRect DrawArea::ToImage(int x1, int y1, int x2, int y2) const
{
    // The one place where area units become image pixels.
    return Boxes::Between(x1, y1, x2, y2);
}

void DrawArea::Touched(const QRect& imageRect)
{
    update(imageRect.translated(contentsRect().topLeft()) & contentsRect());
}

void DrawArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect dirty = event->rect() & contentsRect();
    if (!dirty.isEmpty())
        painter.drawImage(dirty, image_, dirty.translated(-contentsRect().topLeft()));
}
