// Every character of the strikes as Qt draws it at a device pixel ratio of 1, for
// tests/web/strikes-check to hold the page's drawing and metrics against:
//   glyph-sheet FACE CHARACTERS PX OUT.rgb
// draws the characters of the file CHARACTERS in FACE at PX pixels, black on white, one a cell
// of 2 PX square, the pen PX / 2 from the cell's left, the baseline PX + PX / 4 below its top,
// SheetColumns cells a row, into OUT.rgb (8-bit RGB, top row first). Prints the font's ascent,
// descent and each character's advance as JSON.

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "qt/CrispTexts.h"

namespace {

constexpr int kSheetColumns = 16;

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: glyph-sheet FACE CHARACTERS PX OUT.rgb\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    QFile characters(QString::fromLocal8Bit(argv[2]));
    if (id < 0 || !characters.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "glyph-sheet: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QString text = QString::fromUtf8(characters.readAll());
    text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const int px = QString::fromLocal8Bit(argv[3]).toInt();

    // As the window's labels have it: the Song face at a pixel size, set for a ratio of 1.
    QFont font;
    font.setFamilies(QFontDatabase::applicationFontFamilies(id));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(px);
    font = CrispTexts::AtPixelRatio(font, 1);
    const QFontMetrics metrics(font);

    const int cell = 2 * px;
    const int rows = (static_cast<int>(text.size()) + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(kSheetColumns * cell, rows * cell, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(1);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::black);
    std::printf("{\"ascent\":%d,\"descent\":%d,\"advances\":[", metrics.ascent(), metrics.descent());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString character(text[i]);
        const int x = static_cast<int>(i % kSheetColumns) * cell + px / 2;
        const int y = static_cast<int>(i / kSheetColumns) * cell + px + px / 4;
        painter.drawText(QPoint(x, y), character);
        std::printf("%s[%u,%d]", i ? "," : "", static_cast<unsigned>(text[i].unicode()), metrics.horizontalAdvance(character));
    }
    std::printf("]}\n");
    painter.end();

    const QImage rgb = sheet.convertToFormat(QImage::Format_RGB888);
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < rgb.height(); ++y)
        out.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return 0;
}
