// At a device pixel ratio of 1 the window's texts are the Song face's own bitmap strikes, in
// their exact colours. ctest runs these on the machine's fonts and under each fontconfig setup
// of its table, rendering rules of every kind among them.

#include <QResource>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "qt/SongFace.h"
#include "tests/qt/SameImage.h"
#include "tests/qt/TextPixels.h"
#include "tests/qt/WindowFixture.h"

namespace {

const QString kDigits = QStringLiteral("0123456789");

// The face as FreeType reads it from the program's own resource.
class StrikeReader {
public:
    StrikeReader()
        : data_(QResource(QString::fromUtf8(SongFace::kResource)).uncompressedData())
    {
        if (FT_Init_FreeType(&library_) != 0)
            return;
        if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data_.constData()), data_.size(), 0, &face_) != 0)
            face_ = nullptr;
    }
    ~StrikeReader()
    {
        if (face_)
            FT_Done_Face(face_);
        if (library_)
            FT_Done_FreeType(library_);
    }
    StrikeReader(const StrikeReader&) = delete;
    StrikeReader& operator=(const StrikeReader&) = delete;

    bool Loaded() const { return face_ != nullptr; }

    bool HasStrike(int pixels) const
    {
        for (int i = 0; i < face_->num_fixed_sizes; ++i) {
            if (face_->available_sizes[i].y_ppem == pixels * 64)
                return true;
        }
        return false;
    }

    // One line of text as the strike of that size has it: each glyph's bitmap, set one after
    // the other by their own advances, the baseline at ascent. Characters the strike lacks (and
    // so would come from the outline) are listed in missing.
    QImage Line(const QString& text, int pixels, int ascent, QSize size, QRgb colour, QRgb background, QString& missing) const
    {
        QImage line(size, QImage::Format_RGB32);
        line.fill(background);
        FT_Set_Pixel_Sizes(face_, 0, pixels);
        int pen = 0;
        for (const char32_t character : text.toUcs4()) {
            if (FT_Load_Char(face_, character, FT_LOAD_DEFAULT) != 0) {
                missing += QString::fromUcs4(&character, 1);
                continue;
            }
            const FT_GlyphSlot glyph = face_->glyph;
            if (glyph->format != FT_GLYPH_FORMAT_BITMAP) {
                if (!QChar::isSpace(character))
                    missing += QString::fromUcs4(&character, 1);
            } else {
                const FT_Bitmap& bitmap = glyph->bitmap;
                for (unsigned int row = 0; row < bitmap.rows; ++row) {
                    const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                    for (unsigned int column = 0; column < bitmap.width; ++column) {
                        const QPoint at(pen + glyph->bitmap_left + static_cast<int>(column),
                                        ascent - glyph->bitmap_top + static_cast<int>(row));
                        if ((bits[column / 8] & (0x80 >> (column % 8))) && line.rect().contains(at))
                            line.setPixel(at, colour);
                    }
                }
            }
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
        return line;
    }

private:
    QByteArray data_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace

TEST_F(WindowTest, EveryPixelOfEachLabelIsItsColourOrTheBackground)
{
    const auto check = [this](const char* when) {
        SCOPED_TRACE(when);
        for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_EQ(label->palette().color(QPalette::Window), window.palette().color(QPalette::Window));
            const TextPixels pixels = PixelsOf(*label);
            EXPECT_GT(pixels.text, 0);
            EXPECT_EQ(pixels.between, 0);
        }
    };
    check("before any game");
    Start(1, 0, 6, 1);
    window.TheForm().SetLabel(Label::Labscore, "得分:1234567890");
    check("in a game");
}

TEST_F(WindowTest, EveryGlyphIsTheFacesOwnStrike)
{
    const StrikeReader strikes;
    ASSERT_TRUE(strikes.Loaded());
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const int pixels = label->font().pixelSize();
        ASSERT_TRUE(strikes.HasStrike(pixels)) << pixels << " pixels";
        // On one line, where the glyphs simply follow each other: the window's own label wraps
        // the instructions.
        QLabel line(label->text() + kDigits);
        line.setTextFormat(Qt::PlainText);
        line.setFont(label->font());
        const QRgb colour = label->palette().color(QPalette::WindowText).rgb();
        const QRgb background = label->palette().color(QPalette::Window).rgb();
        QPalette colours = line.palette();
        colours.setColor(QPalette::WindowText, colour);
        colours.setColor(QPalette::Window, background);
        line.setPalette(colours);
        line.adjustSize();
        const QImage drawn = line.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QString missing;
        const QImage expected =
            strikes.Line(line.text(), pixels, line.fontMetrics().ascent(), drawn.size(), colour, background, missing);
        EXPECT_EQ(missing.toStdString(), "") << "not in the strike";
        EXPECT_TRUE(SameImage(drawn, expected));
    }
}
