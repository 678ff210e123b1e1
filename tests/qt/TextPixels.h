#pragma once
// The pixels of a label's picture: its text's colour, the background, or something between.

#include <QImage>
#include <QLabel>

struct TextPixels {
    int text = 0;
    int background = 0;
    int between = 0;  // antialiased edges, tints
};

// The label as it draws itself at its own device pixel ratio, on the window's background.
inline TextPixels PixelsOf(QLabel& label)
{
    const QImage picture = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb text = label.palette().color(QPalette::WindowText).rgb();
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    TextPixels pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == text)
                ++pixels.text;
            else if (pixel == background)
                ++pixels.background;
            else
                ++pixels.between;
        }
    }
    return pixels;
}
