// What assistive technology learns from the window: named drawing areas, and labels known by
// their texts, so that every new score, row count, speed or level is what it reads.

#include <QAccessible>
#include <QLabel>

#include "tests/window/WindowFixture.h"

namespace {

QAccessibleInterface* Face(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}

class AccessibilityTest : public WindowTest {
protected:
    void FillBottomRow()
    {
        for (int column = 1; column <= kWellColumns; ++column)
            game.Board(column, kWellRows) = 1;
    }

    // What assistive technology is told each of the four labels says.
    void ExpectLabels(const char* score, const char* rows, const char* speed, const char* level)
    {
        const std::pair<const char*, const char*> labels[] = {
            {"Labscore", score}, {"Labline", rows}, {"LabSpeed", speed}, {"LabStartLine", level}};
        for (const auto& [name, text] : labels) {
            auto* label = Child<QLabel>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(text));
            EXPECT_EQ(Face(label)->text(QAccessible::Name), QString::fromUtf8(text)) << name;
        }
    }
};

}  // namespace

TEST_F(AccessibilityTest, DrawingAreasAreNamedFocusableCanvases)
{
    const std::pair<const char*, const char*> areas[] = {{"GameArea", "游戏区"}, {"NextArea", "下一个方块"}};
    for (const auto& [name, accessibleName] : areas) {
        SCOPED_TRACE(name);
        QAccessibleInterface* face = Face(Area(name));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(accessibleName));
        EXPECT_EQ(face->role(), QAccessible::Canvas);
        EXPECT_TRUE(face->state().focusable);
        EXPECT_EQ(face->parent(), Face(window.centralWidget()));
    }
    EXPECT_TRUE(Face(Area("GameArea"))->state().focused);
}

TEST_F(AccessibilityTest, EveryLabelIsStaticTextKnownByWhatItSays)
{
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* face = Face(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::StaticText);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(face->text(QAccessible::Name), label->text());
    }
}

TEST_F(AccessibilityTest, NewScoresRowsSpeedsAndLevelsAreWhatTheLabelsSay)
{
    ExpectLabels("得分:", "行数:", "速度:", "级别:");
    Start();
    ExpectLabels("得分:0", "行数:0", "速度:0", "级别:0");

    FillBottomRow();
    game.ClearLine();
    ExpectLabels("得分:100", "行数:1", "速度:0", "级别:0");

    // The next hundred points reach the first speed step.
    game.Score = 9900;
    FillBottomRow();
    game.ClearLine();
    ExpectLabels("得分:10000", "行数:2", "速度:1", "级别:0");
}
