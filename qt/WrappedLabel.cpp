#include "qt/WrappedLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace {

// Qt's raster engine draws a line of bitmap glyphs right only up to its first glyph on a 16-bit
// image, the window's own on a 16-bit screen; on 32 bits it draws every glyph right.
constexpr int TrueColourDepth = 24;

bool DrawsOnFewColours(QPainter& painter)
{
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    return target && target->devType() == QInternal::Image && static_cast<const QImage*>(target)->depth() < TrueColourDepth;
}

// A run's advance as the label draws it.
class FontMeasure final : public TextMeasure {
public:
    explicit FontMeasure(const QFont& font) : metrics_(font) {}
    int Width(std::u16string_view run) override
    {
        return metrics_.horizontalAdvance(QString(reinterpret_cast<const QChar*>(run.data()), static_cast<qsizetype>(run.size())));
    }

private:
    QFontMetrics metrics_;
};

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

std::size_t WrappedLabel::LineCount() const
{
    Relayout();
    return layout_.count;
}

void WrappedLabel::Relayout() const
{
    if (laidOut_ == text() && laidOutFont_ == font())
        return;
    laidOut_ = text();
    laidOutFont_ = font();
    // Measured in logical pixels, those of a 96 dpi screen, which Qt scales.
    FontMeasure measure(font());
    const std::u16string_view units(reinterpret_cast<const char16_t*>(laidOut_.utf16()),
                                    static_cast<std::size_t>(laidOut_.size()));
    layout_.LayOut(units, measure);
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    Relayout();
    QPainter painter(this);
    if (!DrawsOnFewColours(painter)) {
        DrawLines(painter);
        return;
    }
    // There the lines are drawn on 32 bits and the picture copied over what is behind them.
    const qreal ratio = devicePixelRatioF();
    QImage lines((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    lines.setDevicePixelRatio(ratio);
    lines.fill(Qt::transparent);
    QPainter linesPainter(&lines);
    DrawLines(linesPainter);
    linesPainter.end();
    painter.drawImage(QPoint(0, 0), lines);
}

void WrappedLabel::DrawLines(QPainter& painter) const
{
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int ascent = QFontMetrics(font()).ascent();
    for (std::size_t i = 0; i < layout_.count; ++i) {
        const WrappedLine& line = layout_.lines[i];
        painter.drawText(QPoint(0, line.top + ascent), laidOut_.mid(static_cast<qsizetype>(line.from),
                                                                    static_cast<qsizetype>(line.to - line.from)));
    }
}

void WrappedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    update();
}

void WrappedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    update();
}
