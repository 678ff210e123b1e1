// What assistive technology learns from the window: named drawing areas, labels known by
// their texts and read in screen order, the preview's label, and the menu's shortcuts.

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "tests/qt/WindowFixture.h"

namespace {

// Asks Qt's accessibility layer what it would tell a screen reader about the window's widgets and
// actions, and compares that with the widgets themselves. Each test goes through Face, which turns
// an object into its interface; Qt caches one per object and owns it, so parents, children and
// relations can be compared by pointer and nothing is deleted here. A null interface is recorded
// as a failure but still returned, so Face does not stop the test by itself.
QAccessibleInterface* Face(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}

class AccessibilityTest : public WindowTest {
protected:
    // Writes straight into the board, whose columns and rows count from 1, so that the next
    // ClearLine finds a full row without a piece being played.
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
            // A fatal check leaves only this helper, not the test that called it; the labels after
            // a missing one go unchecked.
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
        // The areas must hang directly under the central widget, with no unnamed layer between for
        // a reader to step through.
        EXPECT_EQ(face->parent(), Face(window.centralWidget()));
    }
    // The well has the focus from the start, before any key or click.
    EXPECT_TRUE(Face(Area("GameArea"))->state().focused);
}

TEST_F(AccessibilityTest, EveryLabelIsStaticTextKnownByWhatItSays)
{
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface* face = Face(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::StaticText);
        // Without this, an empty label with an empty name would pass the comparison below.
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(face->text(QAccessible::Name), label->text());
    }
}

TEST_F(AccessibilityTest, NewScoresRowsSpeedsAndLevelsAreWhatTheLabelsSay)
{
    // Before the first game the labels are bare captions; starting one adds the zeros.
    ExpectLabels("得分:", "行数:", "速度:", "级别:");
    Start();
    ExpectLabels("得分:0", "行数:0", "速度:0", "级别:0");

    FillBottomRow();
    game.ClearLine();
    // One cleared row is worth 100 points here and adds 1 to the row count.
    ExpectLabels("得分:100", "行数:1", "速度:0", "级别:0");

    // The next hundred points reach the first speed step.
    game.Score = 9900;
    FillBottomRow();
    game.ClearLine();
    // 9900 and 100 for the row make 10000, which moves the speed from 0 to 1. The row count goes
    // on from 1 to 2, and the level stays.
    ExpectLabels("得分:10000", "行数:2", "速度:1", "级别:0");
}

TEST_F(AccessibilityTest, ControlsAreReadTopToBottomWithTheNotificationLast)
{
    QAccessibleInterface* panel = Face(window.centralWidget());
    ASSERT_NE(panel, nullptr);
    // Reading order, with the caption LabNext just ahead of the preview it describes.
    const char* order[] = {"GameArea", "LabNext", "NextArea", "Labscore", "Labline",
                           "LabSpeed", "LabStartLine", "Label1", "Label2"};
    // Nine named controls and the notification make ten; the indexes in the loop rely on this
    // count.
    ASSERT_EQ(panel->childCount(), static_cast<int>(std::size(order)) + 1);
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        ASSERT_NE(child, nullptr) << i;
        if (i < static_cast<int>(std::size(order)))
            EXPECT_EQ(child->object()->objectName(), QString::fromUtf8(order[i])) << i;
        else
            EXPECT_EQ(child->role(), QAccessible::Notification);
        // A reader walks both ways, so looking up a child must give back the index it was fetched
        // from.
        EXPECT_EQ(panel->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), panel) << i;
    }
    // Nothing moved: the controls are still stacked as they were made.
    const QObjectList made = window.centralWidget()->children();
    // Label2 is read ninth yet sits at index 2 among the QObject children, so the reading order
    // does not come from the child order, which also decides stacking.
    EXPECT_EQ(made.indexOf(Child<QLabel>("Label2")), 2);
}

TEST_F(AccessibilityTest, NextIsTheLabelOfThePreview)
{
    QAccessibleInterface* label = Face(Child<QLabel>("LabNext"));
    QAccessibleInterface* preview = Face(Area("NextArea"));
    // The link is checked from both ends: the preview names its label, and the label names what it
    // labels. Each entry pairs an interface with the kind of relation.
    const auto labels = preview->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, label);
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, preview);
    // No mnemonic in the text, so the label has no shortcut of its own.
    EXPECT_EQ(Child<QLabel>("LabNext")->text(), QStringLiteral("下一个:"));
    // The well has a name of its own but no label, so the relation must not be given to every
    // drawing area.
    EXPECT_TRUE(Face(Area("GameArea"))->relations(QAccessible::Label).isEmpty());
}

TEST_F(AccessibilityTest, MenuItemsGiveMnemonicKeyPathAndShortcut)
{
    struct Row {
        const char* action;
        const char* name;
        const char* binding;
    };
    // Hides the fixture's game for the rest of this test: here the name means the menu.
    QMenu* game = window.findChild<QMenu*>(QStringLiteral("Game"));
    ASSERT_NE(game, nullptr);
    // A binding is three parts joined by semicolons: mnemonic, full key path, shortcut. Start has
    // only the last, giving ";;F5"; the about item has the first two, giving "A;Alt+A;".
    const Row rows[] = {{"start", "开始", ";;F5"}, {"GamePause", "暂停", ";;F8"}, {"qui", "退出", ";;F9"},
                        {"abo", "关於(A)", "A;Alt+A;"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // Found the way a reader finds it, from the menu or the menu bar it sits in.
        QWidget* owner = row.action == std::string_view("abo") ? static_cast<QWidget*>(window.menuBar()) : game;
        QAccessibleInterface* menu = Face(owner);
        // Stays null if no child stands for the action, and the check after the loop then stops
        // the test.
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->object() == Action(row.action))
                item = menu->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(row.name));
        EXPECT_EQ(item->parent(), menu);
        QAccessibleActionInterface* actions = item->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Exactly one action, so index 0 below is both valid and the whole list.
        ASSERT_EQ(actions->actionNames().size(), 1);
        EXPECT_EQ(actions->keyBindingsForAction(actions->actionNames()[0]).join(u';'), QString::fromUtf8(row.binding));
    }
    EXPECT_TRUE(Face(Action("GamePause"))->state().disabled);

    // The menu's own entry on the bar opens it.
    QAccessibleInterface* entry = Face(game->menuAction());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("游戏(G)"));
    // The entry's first child is the menu itself, the same interface a reader gets by asking for
    // the menu directly.
    EXPECT_EQ(entry->child(0), Face(game));
    QAccessibleActionInterface* opens = entry->actionInterface();
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(opens->keyBindingsForAction(opens->actionNames()[0]).join(u';'), QStringLiteral("G;Alt+G;"));
}

TEST_F(AccessibilityTest, PressingAnItemRunsItsCommand)
{
    QAccessibleActionInterface* start = Face(Action("start"))->actionInterface();
    ASSERT_NE(start, nullptr);
    // Queued before the press, as the new game draws its piece from random. The fixture's Start is
    // not used, because the press itself must start the game.
    random.PushPiece(0, 0);
    start->doAction(start->actionNames()[0]);
    EXPECT_TRUE(game.Started());
    EXPECT_FALSE(Face(Action("GamePause"))->state().disabled);
}
