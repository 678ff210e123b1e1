// The window as laid out: geometry, colours, fonts, menus, focus.

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <optional>

#include "qt/SongFace.h"
#include "tests/qt/WindowFixture.h"

namespace {

struct LabelRow {
    const char* name;
    QRect geometry;  // empty: sized to its text at this top-left
    QPoint topLeft;
    const char* text;
    std::optional<QRgb> colour;  // none: the default text colour
    int pixelSize;
};

const LabelRow kLabelRows[] = {
    {"Labscore", {248, 136, 113, 17}, {248, 136}, "得分:", qRgb(255, 0, 0), 16},
    {"Labline", {248, 168, 105, 17}, {248, 168}, "行数:", qRgb(0, 0, 255), 16},
    {"LabSpeed", {248, 200, 105, 17}, {248, 200}, "速度:", qRgb(0, 128, 0), 16},
    {"LabStartLine", {248, 232, 105, 17}, {248, 232}, "级别:", std::nullopt, 16},
    {"LabNext", {248, 8, 81, 17}, {248, 8}, "下一个:", qRgb(0, 0, 192), 16},
    {"Label1", {240, 304, 113, 113}, {240, 304},
     "说明：               请使用小键盘的“箭头”方向盘控制方块的移动，祝您玩得开心！", qRgb(255, 0, 0), 14},
    {"Label2", {}, {240, 392}, nullptr, qRgb(0, 0, 255), 12},
};

struct ActionRow {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
};

const ActionRow kActions[] = {
    {"start", "开始", QKeySequence(Qt::Key_F5), true},
    {"GamePause", "暂停", QKeySequence(Qt::Key_F8), false},
    {"qui", "退出", QKeySequence(Qt::Key_F9), true},
    {"abo", "关於(&A)", QKeySequence(), true},
};

bool IsText(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 140 && qBlue(pixel) < 140;
}

}  // namespace

TEST_F(WindowTest, WindowHasItsCaptionFixedClientAreaAndDialogFrame)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Morvek(精简版) - 程序大小:14KB"));

    const QWidget* client = window.centralWidget();
    EXPECT_EQ(client->geometry(), QRect(QPoint(0, window.menuBar()->geometry().bottom() + 1), QSize(358, 433)));
    EXPECT_EQ(window.size(), QSize(358, client->geometry().bottom() + 1));
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowType(), Qt::Window);

    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST_F(WindowTest, WindowOpensCentredOnTheScreenByItsOuterFrame)
{
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
}

TEST_F(WindowTest, LabelsHaveTheirPlacesColoursFontsAndBareCaptions)
{
    const QColor defaultText = QApplication::palette(window.centralWidget()).color(QPalette::WindowText);
    for (const LabelRow& row : kLabelRows) {
        SCOPED_TRACE(row.name);
        auto* label = Child<QLabel>(row.name);
        ASSERT_NE(label, nullptr);
        if (!row.geometry.isEmpty()) {
            EXPECT_EQ(label->geometry(), row.geometry);
        }
        EXPECT_EQ(label->pos(), row.topLeft);
        if (row.text) {
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour ? QColor(*row.colour) : defaultText);
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->font().pixelSize(), row.pixelSize);
        // "宋体" is the program's own Song face.
        EXPECT_EQ(QFontInfo(label->font()).family(), QString::fromUtf8(SongFace::kFamily));
    }
}

TEST_F(WindowTest, CreditsAreSizedToTheirTextWithinTheirBox)
{
    auto* credits = Child<QLabel>("Label2");
    EXPECT_FALSE(credits->text().isEmpty());
    EXPECT_EQ(credits->size(), credits->sizeHint());
    EXPECT_LE(credits->width(), 114);
    EXPECT_LE(credits->height(), 12);
}

TEST_F(WindowTest, InstructionsWrapWithTheirSpacesKept)
{
    auto* instructions = Child<QLabel>("Label1");
    EXPECT_TRUE(instructions->wordWrap());
    const QImage picture = instructions->grab().toImage();
    const int line = QFontMetrics(instructions->font()).lineSpacing();
    const int colonEnd = QFontMetrics(instructions->font()).horizontalAdvance(QStringLiteral("说明："));
    int firstLineEnd = -1;
    bool secondLineHasText = false;
    for (int y = 0; y < std::min(picture.height(), 2 * line); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!IsText(picture.pixel(x, y)))
                continue;
            if (y < line)
                firstLineEnd = std::max(firstLineEnd, x);
            else
                secondLineHasText = true;
        }
    }
    // The run of spaces fills the first line, so the instructions begin on the second.
    EXPECT_GE(firstLineEnd, 0);
    EXPECT_LE(firstLineEnd, colonEnd);
    EXPECT_TRUE(secondLineHasText);
}

TEST_F(WindowTest, DrawingAreasAreSunkenPanelsThatTakeTheFocus)
{
    struct AreaRow {
        const char* name;
        QRect geometry;
        QSize surface;
    };
    const AreaRow rows[] = {
        {"GameArea", {16, 8, 213, 412}, {209, 408}},
        {"NextArea", {248, 32, 97, 97}, {93, 93}},
    };
    for (const AreaRow& row : rows) {
        SCOPED_TRACE(row.name);
        AreaWidget* area = Area(row.name);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->geometry(), row.geometry);
        EXPECT_EQ(area->frameWidth(), 2);
        EXPECT_EQ(area->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(area->contentsRect().size(), row.surface);
        EXPECT_EQ(area->Image().size(), row.surface);
        EXPECT_EQ(area->focusPolicy(), Qt::StrongFocus);
        EXPECT_FALSE(area->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_TRUE(area->testAttribute(Qt::WA_StaticContents));
        // Before any game an area shows only its background.
        const QImage& image = area->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(192, 192, 255)) << x << "," << y;
    }
}

TEST_F(WindowTest, OnlyTheDrawingAreasTakeTheFocusAndTheWellHasItFirst)
{
    QList<QWidget*> focusable;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(&window))
            focusable.append(widget);
    }
    EXPECT_EQ(focusable, (QList<QWidget*>{Area("GameArea"), Area("NextArea")}));
    EXPECT_EQ(QApplication::focusWidget(), Area("GameArea"));
}

TEST_F(WindowTest, MenuHoldsTheGameCommandsAndAboutStandsAlone)
{
    auto* gameMenu = Child<QMenu>("Game");
    ASSERT_NE(gameMenu, nullptr);
    EXPECT_EQ(gameMenu->title(), QStringLiteral("游戏(&G)"));
    EXPECT_EQ(gameMenu->actions(), (QList<QAction*>{Action("start"), Action("GamePause"), Action("qui")}));
    EXPECT_EQ(window.menuBar()->actions(), (QList<QAction*>{gameMenu->menuAction(), Action("abo")}));
    EXPECT_EQ(Action("abo")->menu(), nullptr);

    for (const ActionRow& row : kActions) {
        SCOPED_TRACE(row.name);
        QAction* action = Action(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut(), row.shortcut);
        EXPECT_EQ(action->isEnabled(), row.enabled);
    }
}
