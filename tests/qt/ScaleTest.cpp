// The window at the device pixel ratio this process runs at: the same logical layout, surfaces
// kept in device pixels that stay sharp, seamless and alike from cell to cell, and texts that
// keep their line breaks.

#include <QBackingStore>
#include <QTextLayout>
#include <QWindow>
#include <cmath>
#include <vector>

#include "qt/WrappedLabel.h"
#include "tests/qt/DevicePixels.h"
#include "tests/qt/SameImage.h"
#include "tests/qt/TextPixels.h"
#include "tests/qt/WindowFixture.h"

namespace {

constexpr QRgb kBack = qRgb(192, 192, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kBlue = qRgb(0, 0, 255);

constexpr int kPitch = 20;  // units from one cell to the next

// One pitch of the well in units: a block, or an empty cell, and the gap right and below it.
QImage UnitTile(bool block)
{
    const QRgb rings[] = {kBlack, kDarkGrey, kLightGrey};
    QImage tile(kPitch, kPitch, QImage::Format_RGB32);
    tile.fill(kBack);
    if (!block)
        return tile;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            const int ring = std::min({x, y, 18 - x, 18 - y});
            tile.setPixel(x, y, ring < 3 ? rings[ring] : kBlue);
        }
    }
    return tile;
}

struct ColourRun {
    QRgb colour;
    int length;
};

std::vector<ColourRun> Runs(const QImage& image, QPoint from, QPoint step, int count)
{
    std::vector<ColourRun> runs;
    for (QPoint at = from; count > 0; at += step, --count) {
        const QRgb pixel = image.pixel(at);
        if (!runs.empty() && runs.back().colour == pixel)
            ++runs.back().length;
        else
            runs.push_back({pixel, 1});
    }
    return runs;
}

// The lines a word-wrapped label draws its text in, and where each stands.
std::vector<std::string> Lines(const WrappedLabel& label, std::vector<int>* tops = nullptr)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < label.LineCount(); ++i) {
        const WrappedLine& line = label.Line(i);
        lines.push_back(label.text()
                            .mid(static_cast<qsizetype>(line.from), static_cast<qsizetype>(line.to - line.from))
                            .toStdString());
        if (tops)
            tops->push_back(line.top);
    }
    return lines;
}

// The rows of a picture that hold ink of the colour, as runs of rows: first row, row count.
std::vector<std::pair<int, int>> InkRows(const QImage& picture, QRgb ink)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width() && !inked; ++x)
            inked = picture.pixel(x, y) == ink;
        if (!inked)
            continue;
        if (!bands.empty() && bands.back().first + bands.back().second == y)
            ++bands.back().second;
        else
            bands.emplace_back(y, 1);
    }
    return bands;
}

bool operator==(const ColourRun& a, const ColourRun& b)
{
    return a.colour == b.colour && a.length == b.length;
}

void PrintTo(const ColourRun& run, std::ostream* out)
{
    *out << std::hex << run.colour << std::dec << " x" << run.length;
}

class ScaleTest : public WindowTest {
protected:
    const double factor = ScaleFactor();

    int Px(double unit) const { return DevicePixel(unit, factor); }
    const QImage& Well() { return Area("GameArea")->Image(); }
    const QImage& Preview() { return Area("NextArea")->Image(); }

    // The device pixels of one pitch of the well, from the cell's top-left corner.
    QRect Tile(int column, int row) const
    {
        const int pitch = Px(kPitch);
        return QRect(Px(5) + pitch * (column - 1), Px(5) + pitch * (row - 1), pitch, pitch);
    }

    void FillWell(int value)
    {
        for (int row = 1; row <= kWellRows; ++row)
            for (int column = 1; column <= kWellColumns; ++column)
                game.Board(column, row) = value;
        window.TheForm().DrawBack();
        window.TheForm().ShowChanges();
    }

    // The device pixels the window gives an area: its logical edges in the window, rounded.
    QRect OnScreen(const QWidget& area)
    {
        const QRect logical(area.mapTo(&window, QPoint(0, 0)), area.size());
        return QRect(QPoint(Px(logical.left()), Px(logical.top())),
                     QPoint(Px(logical.right() + 1) - 1, Px(logical.bottom() + 1) - 1));
    }

    // Lets the window repaint what changed, and nothing else.
    static void DeliverRepaints() { QCoreApplication::processEvents(); }

    // An area's sunken border in a picture, the area at box: on every side two lines a unit
    // wide each, solid, then the surface.
    void ExpectSunkenBorder(const QImage& picture, const QRect& box, QSize units) const
    {
        const auto width = [this](int unit) { return Px(unit + 1) - Px(unit); };
        const QPoint middle = box.center();
        struct Side {
            const char* what;
            QPoint from;
            QPoint step;
            int count;
            int outer;  // the unit of the outer line
            int inward;
        };
        const Side sides[] = {
            {"left", {box.left(), middle.y()}, {1, 0}, box.width(), 0, 1},
            {"top", {middle.x(), box.top()}, {0, 1}, box.height(), 0, 1},
            {"right", {box.right(), middle.y()}, {-1, 0}, box.width(), units.width() - 1, -1},
            {"bottom", {middle.x(), box.bottom()}, {0, -1}, box.height(), units.height() - 1, -1},
        };
        for (const Side& side : sides) {
            SCOPED_TRACE(side.what);
            const std::vector<ColourRun> runs = Runs(picture, side.from, side.step, side.count);
            ASSERT_GE(runs.size(), 3u);
            EXPECT_EQ(runs[0].length, width(side.outer));
            EXPECT_EQ(runs[1].length, width(side.outer + side.inward));
            EXPECT_EQ(runs[2].colour, kBack);
        }
    }
};

}  // namespace

TEST_F(ScaleTest, TheLayoutScalesAsAWhole)
{
    ASSERT_EQ(window.devicePixelRatio(), factor);
    EXPECT_EQ(window.windowHandle()->devicePixelRatio(), factor);
    EXPECT_EQ(window.centralWidget()->size(), QSize(358, 433));
    EXPECT_EQ(window.grab().size(), (QSizeF(window.size()) * factor).toSize());

    struct AreaRow {
        const char* name;
        QRect geometry;
        QSize units;
    };
    const AreaRow rows[] = {
        {"GameArea", {16, 8, 213, 412}, {209, 408}},
        {"NextArea", {248, 32, 97, 97}, {93, 93}},
    };
    for (const AreaRow& row : rows) {
        SCOPED_TRACE(row.name);
        AreaWidget* area = Area(row.name);
        EXPECT_EQ(area->geometry(), row.geometry);
        EXPECT_EQ(area->Image().size(), QSize(Px(row.units.width()), Px(row.units.height())));
        EXPECT_EQ(area->Image().devicePixelRatio(), factor);
        EXPECT_EQ(area->Image().format(), QImage::Format_RGB32);
    }
    EXPECT_EQ(Child<QLabel>("Labscore")->geometry(), QRect(248, 136, 113, 17));
    EXPECT_EQ(Child<QLabel>("Label1")->geometry(), QRect(240, 304, 113, 113));
}

TEST_F(ScaleTest, EveryCellOfTheWellLooksLikeEveryOther)
{
    // The pitch is whole device pixels, so every cell starts on the same phase.
    ASSERT_EQ(Px(kPitch), kPitch * factor);
    Start(0, 0);
    for (const bool blocks : {true, false}) {
        SCOPED_TRACE(blocks ? "all blocks" : "all empty");
        FillWell(blocks ? 1 : 0);
        const QImage expected = AtFactor(UnitTile(blocks), factor, {5, 5});
        ASSERT_TRUE(SameImage(Well().copy(Tile(1, 1)), expected));
        for (int row = 1; row <= kWellRows; ++row)
            for (int column = 1; column <= kWellColumns; ++column)
                ASSERT_TRUE(SameImage(Well().copy(Tile(column, row)), expected)) << "cell " << column << "," << row;
    }
}

TEST_F(ScaleTest, EveryEdgeOfABlockIsSolidAndAsWideAsItsUnit)
{
    Start(0, 0);
    FillWell(1);
    // Across the middle of a block, both ways: three edges, the face, three edges, the gap.
    const auto width = [this](int from, int to) { return Px(to + 1) - Px(from); };
    const int x1 = 5 + kPitch * 2;
    const std::vector<ColourRun> across = {
        {kBlack, width(x1, x1)},           {kDarkGrey, width(x1 + 1, x1 + 1)},   {kLightGrey, width(x1 + 2, x1 + 2)},
        {kBlue, width(x1 + 3, x1 + 15)},   {kLightGrey, width(x1 + 16, x1 + 16)}, {kDarkGrey, width(x1 + 17, x1 + 17)},
        {kBlack, width(x1 + 18, x1 + 18)}, {kBack, width(x1 + 19, x1 + 19)},
    };
    if (factor == 2) {
        const std::vector<ColourRun> twoPixelEdges = {{kBlack, 2},     {kDarkGrey, 2}, {kLightGrey, 2}, {kBlue, 26},
                                                      {kLightGrey, 2}, {kDarkGrey, 2}, {kBlack, 2},     {kBack, 2}};
        ASSERT_EQ(across, twoPixelEdges);
    }
    const QRect tile = Tile(3, 7);
    ASSERT_EQ(tile.left(), Px(x1));
    const int middle = tile.width() / 2;
    EXPECT_EQ(Runs(Well(), tile.topLeft() + QPoint(0, middle), {1, 0}, tile.width()), across);
    EXPECT_EQ(Runs(Well(), tile.topLeft() + QPoint(middle, 0), {0, 1}, tile.height()), across);
}

TEST_F(ScaleTest, TheFramedWellIsItsUnitPictureAtThisFactor)
{
    Start(0, 0);  // the lying I: columns 4 to 7 of row 1
    QImage units(209, 408, QImage::Format_RGB32);
    units.fill(kBack);
    for (int i = 3; i <= 205; ++i) {
        units.setPixel(i, 3, kBlack);
        units.setPixel(i, 405, kBlack);
    }
    for (int i = 3; i <= 405; ++i) {
        units.setPixel(3, i, kBlack);
        units.setPixel(205, i, kBlack);
    }
    const QImage block = UnitTile(true);
    for (int column = 4; column <= 7; ++column)
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                units.setPixel(5 + kPitch * (column - 1) + x, 5 + y, block.pixel(x, y));
    EXPECT_TRUE(SameImage(Well(), AtFactor(units, factor)));
}

TEST_F(ScaleTest, PreviewBlocksLookAlike)
{
    Start(0, 0, 6, 0);  // next: the square, cells at preview units (30, 20) to (68, 58)
    const QImage& preview = Preview();
    const QImage first = preview.copy(QRect(Px(30), Px(20), Px(kPitch), Px(kPitch)));
    EXPECT_TRUE(SameImage(first, AtFactor(UnitTile(true), factor, {30, 20})));
    for (const QPoint corner : {QPoint(50, 20), QPoint(30, 40), QPoint(50, 40)}) {
        SCOPED_TRACE(testing::Message() << "block at " << corner.x() << "," << corner.y());
        EXPECT_TRUE(SameImage(preview.copy(QRect(Px(corner.x()), Px(corner.y()), Px(kPitch), Px(kPitch))), first));
    }
}

TEST_F(ScaleTest, RepaintsShowTheSurfaceAndTheBorderPixelForPixel)
{
    Start(3, 2, 4, 1);
    // Partial repaints: a moving piece, and boxes one unit wide at every column, on every phase
    // of the device pixels, each repainted before the next.
    game.MoveRight();
    window.TheForm().ShowChanges();
    DeliverRepaints();
    game.Rotate();
    window.TheForm().ShowChanges();
    DeliverRepaints();
    game.Timer1_Timer();
    window.TheForm().ShowChanges();
    DeliverRepaints();
    AreaRecord& well = window.TheForm().Area(AreaName::GameArea);
    for (int x = 0; x < 209; ++x) {
        well.FilledBox(x, 100 + x % 3, x, 104, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x), 0});
        window.TheForm().ShowChanges();
        DeliverRepaints();
    }

    // The backing store's pixels: what the window system was last handed.
    const auto* stored = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(stored, nullptr);
    const QImage onScreen = stored->convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), (QSizeF(window.size()) * factor).toSize());
    for (const char* name : {"GameArea", "NextArea"}) {
        SCOPED_TRACE(name);
        AreaWidget* area = Area(name);
        const QImage& surface = area->Image();
        const int border = area->frameWidth();
        const QPoint inset(Px(border), Px(border));
        {
            SCOPED_TRACE("grabbed");
            const QImage grabbed = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(SameImage(grabbed.copy(QRect(inset, surface.size())), surface));
            ExpectSunkenBorder(grabbed, grabbed.rect(), area->size());
        }
        {
            SCOPED_TRACE("on screen");
            // The right and bottom lines at the area's far edges may cover the surface's last
            // pixel.
            const QRect box = OnScreen(*area);
            const QSize farLines(Px(area->width()) - Px(area->width() - border),
                                 Px(area->height()) - Px(area->height() - border));
            const QRect shown = QRect(box.topLeft() + inset, surface.size())
                & box.adjusted(0, 0, -farLines.width(), -farLines.height());
            EXPECT_TRUE(SameImage(onScreen.copy(shown), surface.copy(shown.translated(-box.topLeft() - inset))));
            ExpectSunkenBorder(onScreen, box, area->size());
        }
    }
}

TEST_F(ScaleTest, EveryDevicePixelOfTheAreasIsPainted)
{
    Start(3, 2, 4, 1);
    // Nothing under an area shows through it: what it leaves unpainted keeps this colour.
    constexpr QRgb kUnpainted = qRgb(255, 0, 255);
    for (const char* name : {"GameArea", "NextArea"}) {
        SCOPED_TRACE(name);
        AreaWidget* area = Area(name);
        auto* before = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(before, nullptr);
        before->fill(kUnpainted);
        area->repaint();
        // Taken again: at a ratio other than 1 each paint wraps the buffer anew.
        const auto* stored = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(stored, nullptr);
        const QRect device = OnScreen(*area);
        int unpainted = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                unpainted += stored->pixel(x, y) == kUnpainted;
        EXPECT_EQ(unpainted, 0) << "of " << device.width() << "x" << device.height();
    }
}

TEST_F(ScaleTest, TextsAreTheFacesPixelsAtOneAndAntialiasedElsewhereInTheirBoxesAndLines)
{
    // Where the device pixels are the layout's, the glyphs are the face's bitmap strikes, in
    // two colours; elsewhere they are scaled outlines, smoothed.
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const TextPixels pixels = PixelsOf(*label);
        if (factor == 1) {
            EXPECT_GT(pixels.text, 0);
            EXPECT_EQ(pixels.between, 0);
        } else {
            // Thin strokes may cover no pixel whole: the credits at 1.25 have none in their colour.
            EXPECT_GT(pixels.between, 0);
        }
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        EXPECT_TRUE(label->contentsRect().contains(text))
            << text.width() << "x" << text.height() << " in " << label->width() << "x" << label->height();
    }
    const std::vector<std::string> instructions = {
        "说明：", "请使用小键盘", "的“箭头”方向盘", "控制方块的移动，", "祝您玩得开心！",
    };
    std::vector<int> tops;
    EXPECT_EQ(Lines(*Child<WrappedLabel>("Label1"), &tops), instructions);
    EXPECT_EQ(tops, (std::vector<int>{0, 14, 28, 42, 56}));
}

TEST_F(ScaleTest, TheInstructionsLinesStandTheirFontsSizeApartWithARowBetween)
{
    // As the label draws itself: five bands of ink, each within its line's 14 units, a blank
    // row between each two. At a fractional pitch (17.5 pixels at 1.25) smoothed glyphs may
    // reach into the next line's first row.
    if (14 * factor != std::floor(14 * factor))
        GTEST_SKIP() << "a pitch of " << 14 * factor << " device pixels";
    auto* label = Child<WrappedLabel>("Label1");
    const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the glyphs are smoothed, ink is whatever is darker than the background's red half.
    QImage ink = picture;
    const QRgb red = label->palette().color(QPalette::WindowText).rgb();
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGreen(picture.pixel(x, y)) < 160)
                ink.setPixel(x, y, red);
    const std::vector<std::pair<int, int>> bands = InkRows(ink, red);
    ASSERT_EQ(bands.size(), 5u);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        const int line = Px(14 * static_cast<int>(i));
        EXPECT_GE(bands[i].first, line);
        EXPECT_LE(bands[i].first + bands[i].second, Px(14 * static_cast<int>(i + 1)));
    }
    for (std::size_t i = 1; i < bands.size(); ++i)
        EXPECT_GT(bands[i].first, bands[i - 1].first + bands[i - 1].second) << "no blank row above line " << i;
}
