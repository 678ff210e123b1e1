// The About box: its text, Alt+A, and the game holding still under it.

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "tests/qt/WindowFixture.h"
#include "qt/AboutBox.h"

// Opens the about box from its action and by key, then checks what it says, what it does to the
// game's timer and where the focus goes afterwards. The WindowTest cases read the record that the
// fixture's window leaves in aboutBoxes, including whether the timer ran at that moment. The
// AboutBoxTest cases use the real QMessageBox; showing it blocks the caller, so its closing has to
// be arranged beforehand.
TEST_F(WindowTest, AboutShowsThreeParagraphsInAnInformationBox)
{
    Action("abo")->trigger();
    ASSERT_EQ(window.aboutBoxes.size(), 1u);
    const auto& box = window.aboutBoxes.front();
    EXPECT_EQ(box.title, QStringLiteral("Morvek"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.okText, QStringLiteral("确定"));

    const QStringList paragraphs = box.text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("Morvek")));
    EXPECT_EQ(paragraphs[1], QStringLiteral("精简版去掉了声音及说明文件，程序大小只有14K，无需安装直接运行"));
    const QString service = QStringLiteral(" 如需提供特殊服务请与作者联系");
    EXPECT_TRUE(paragraphs[2].endsWith(service));
    // endsWith alone would pass on a paragraph that is nothing but this suffix; something must
    // stand before it.
    EXPECT_GT(paragraphs[2].size(), service.size());
}

// Qt's own texts are English: the box shows none of them.
TEST(AboutBoxTest, NoTextOfQtsOwnCanBeReached)
{
    const auto box = AboutBox::Make(nullptr);
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons())
        buttons.append(button->text());
    EXPECT_EQ(buttons, QStringList{QStringLiteral("确定")});
    // No selectable text, so no context menu of Qt's.
    const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(box->detailedText().isEmpty());  // no "Show Details..." button
}

TEST_F(WindowTest, TheGameHoldsStillUnderTheAboutBoxAndGoesOnAsItWas)
{
    struct Row {
        const char* state;
        bool start;
        bool pause;
    };
    // The rows share one window, so each goes on from the last: the third starts a new game over
    // the running one, then pauses it.
    const Row rows[] = {{"before any game", false, false}, {"running", true, false}, {"paused", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        if (row.start)
            Start();
        if (row.pause)
            Action("GamePause")->trigger();
        const bool wasEnabled = timer.Enabled();
        const int interval = timer.Interval();
        // Emptied so that the count of one below is this row's box alone.
        window.aboutBoxes.clear();

        Action("abo")->trigger();
        ASSERT_EQ(window.aboutBoxes.size(), 1u);
        EXPECT_FALSE(window.aboutBoxes.front().timerEnabled);
        // A paused game must come back paused: that row fails if closing the box switches the
        // timer on regardless.
        EXPECT_EQ(timer.Enabled(), wasEnabled);
        EXPECT_EQ(timer.Interval(), interval);
    }
}

TEST_F(WindowTest, AltAShowsTheAboutBoxAndTheArrowsStillSteerAfterwards)
{
    Start(1, 0);
    Click(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(window.aboutBoxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), Area("GameArea"));
    Click(Qt::Key_Left);
    EXPECT_EQ(game.ItemX, -1);
}

TEST_F(WindowTest, AltGOpensTheGameMenu)
{
    Click(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Child<QMenu>("Game"));
    // Closes the popup again, so that it is not left open when the test ends.
    Click(Qt::Key_Escape);
}

// The real box, closed as soon as it is up.
TEST(AboutBoxTest, ClosingTheRealBoxRestoresTheTimer)
{
    ScriptedRandom random;
    Block1 window(random);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.findChild<QAction*>(QStringLiteral("start"))->trigger();

    bool seen = false;
    bool timerHeld = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString okText;
    // Queued before the trigger below, which does not return while the box is up; the box's own
    // event loop runs this.
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Leaves seen false, so the test fails at its first check after the trigger.
        if (!box)
            return;
        seen = true;
        timerHeld = !window.Timer().Enabled();
        icon = box->icon();
        okText = box->button(QMessageBox::Ok)->text();
        // Ends the box's loop, and with it the waiting trigger call.
        box->accept();
    });
    window.findChild<QAction*>(QStringLiteral("abo"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(timerHeld);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(okText, QStringLiteral("确定"));
    EXPECT_TRUE(window.Timer().Enabled());
    // The window asks for the focus back, and the well has it again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>(QStringLiteral("GameArea")));
}
