// What the two areas show, read from their kept images.

#include <set>
#include <utility>

#include "tests/qt/SameImage.h"
#include "tests/qt/WindowFixture.h"

namespace {

constexpr QRgb kBack = qRgb(192, 192, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// A block as drawn at 19 x 19 pixels: black, dark grey and light grey edges round a blue face.
QImage ExpectedBlock()
{
    const QRgb rings[] = {kBlack, qRgb(128, 128, 128), qRgb(192, 192, 192)};
    QImage block(19, 19, QImage::Format_RGB32);
    block.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            const int ring = std::min({x, y, 18 - x, 18 - y});
            if (ring < 3)
                block.setPixel(x, y, rings[ring]);
        }
    }
    return block;
}

QRect Cell(int column, int row)
{
    return QRect(5 + 20 * (column - 1), 5 + 20 * (row - 1), 19, 19);
}

QImage Cut(const QImage& image, const QRect& box)
{
    return image.copy(box).convertToFormat(QImage::Format_RGB32);
}

QImage Uniform(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The preview as it should look: blocks at (20 * column - 70, 20 * row), cut at the edge.
QImage ExpectedPreview(const std::set<std::pair<int, int>>& cells)
{
    QImage preview = Uniform({93, 93}, kBack);
    const QImage block = ExpectedBlock();
    for (const auto& [column, row] : cells) {
        const QPoint at(20 * column - 70, 20 * row);
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                if (preview.rect().contains(at + QPoint(x, y)))
                    preview.setPixel(at + QPoint(x, y), block.pixel(x, y));
    }
    return preview;
}

class DrawingTest : public WindowTest {
protected:
    const QImage& Well() { return Area("GameArea")->Image(); }
    const QImage& Preview() { return Area("NextArea")->Image(); }

    void ExpectWell(const std::set<std::pair<int, int>>& blocks)
    {
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 10; ++column) {
                const bool block = blocks.count({column, row}) > 0;
                EXPECT_TRUE(SameImage(Cut(Well(), Cell(column, row)), block ? ExpectedBlock() : Uniform({19, 19}, kBack)))
                    << "cell " << column << "," << row << (block ? " should be a block" : " should be empty");
            }
        }
    }
};

}  // namespace

TEST_F(DrawingTest, StartShowsTheFramedEmptyWellWithTheFirstPiece)
{
    Start(0, 0);  // the lying I: columns 4 to 7 of row 1
    for (int i = 3; i <= 205; ++i) {
        ASSERT_EQ(Well().pixel(i, 3), kBlack) << i;
        ASSERT_EQ(Well().pixel(i, 405), kBlack) << i;
    }
    for (int i = 3; i <= 405; ++i) {
        ASSERT_EQ(Well().pixel(3, i), kBlack) << i;
        ASSERT_EQ(Well().pixel(205, i), kBlack) << i;
    }
    EXPECT_EQ(Well().pixel(4, 4), kBack);
    EXPECT_EQ(Well().pixel(2, 2), kBack);
    EXPECT_EQ(Well().pixel(206, 406), kBack);
    EXPECT_EQ(Well().pixel(24, 24), kBack);  // the gap between cells
    ExpectWell({{4, 1}, {5, 1}, {6, 1}, {7, 1}});
}

TEST_F(DrawingTest, DrawBackShowsTheSettledCellsAndNotThePiece)
{
    Start(6, 0);
    game.Board(1, 20) = 1;
    game.Board(10, 19) = 1;
    window.DrawBack();
    ExpectWell({{1, 20}, {10, 19}});
}

TEST_F(DrawingTest, ACellShownThenClearedLooksLikeAnEmptyCell)
{
    Start(0, 0);
    const QImage emptyFromDrawBack = Cut(Well(), Cell(1, 20));
    game.MoveRight();
    EXPECT_TRUE(SameImage(Cut(Well(), Cell(4, 1)), emptyFromDrawBack));
    ExpectWell({{5, 1}, {6, 1}, {7, 1}, {8, 1}});
}

TEST_F(DrawingTest, ClearingAPieceLeavesTheBlocksItCameInOver)
{
    Start(0, 0);
    game.Board(4, 1) = 1;  // as if the piece had come in over a settled block
    game.MoveRight();
    ExpectWell({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
}

TEST_F(DrawingTest, PreviewShowsTheNextPieceOnAClearedBackground)
{
    Start(0, 0, 0, 1);  // next: the standing I, its lowest cell cut off by the edge
    EXPECT_TRUE(SameImage(Preview(), ExpectedPreview({{5, 1}, {5, 2}, {5, 3}, {5, 4}})));

    game.NextKind = 6;
    game.NextTurn = 0;
    game.GetNextItemData();
    window.ShowNextItem();
    EXPECT_TRUE(SameImage(Preview(), ExpectedPreview({{5, 1}, {6, 1}, {5, 2}, {6, 2}})));
}

TEST_F(DrawingTest, RepaintCopiesTheKeptImageInsideTheBorder)
{
    Start(3, 2, 4, 1);
    for (const char* name : {"GameArea", "NextArea"}) {
        SCOPED_TRACE(name);
        DrawArea* area = Area(name);
        const QImage screen = area->grab().toImage();
        EXPECT_TRUE(SameImage(Cut(screen, area->contentsRect()), area->Image()));
    }
}
