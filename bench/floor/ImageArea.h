#pragma once
// The least a persistent drawing area can be: a sunken panel that copies its image when painted.

#include <QFrame>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

class ImageArea : public QFrame {
public:
    ImageArea(const QRect& box, QRgb background, int border, QWidget* parent)
        : QFrame(parent)
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(border);
        setGeometry(box);
        setFixedSize(box.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_ = QImage(contentsRect().size(), QImage::Format_RGB32);
        image_.fill(background);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect dirty = event->rect() & contentsRect();
        painter.drawImage(dirty, image_, dirty.translated(-contentsRect().topLeft()));
    }

private:
    QImage image_;
};
