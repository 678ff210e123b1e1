#pragma once
// A shown, active main window whose games take their pieces from the test.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/rules/ScriptedRandom.h"
#include "qt/Block1.h"
#include "qt/AreaWidget.h"

// Records the About box instead of waiting for someone to close it.
class TestWindow : public Block1 {
public:
    using Block1::Block1;

    struct AboutSeen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString okText;
        bool timerEnabled = false;
    };
    std::vector<AboutSeen> aboutBoxes;

protected:
    void RunAboutBox(QMessageBox& box) override
    {
        aboutBoxes.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                              box.button(QMessageBox::Ok) ? box.button(QMessageBox::Ok)->text() : QString(),
                              Timer().Enabled()});
    }
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Start with the given first piece and preview.
    void Start(int kind = 0, int turn = 0, int nextKind = 6, int nextTurn = 0)
    {
        random.PushPiece(kind, turn);
        random.PushPiece(nextKind, nextTurn);
        Action("start")->trigger();
    }

    template <typename T = QWidget>
    T* Child(const char* name)
    {
        T* child = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Action(const char* name) { return Child<QAction>(name); }
    AreaWidget* Area(const char* name) { return Child<AreaWidget>(name); }

    // Key events go in where the window system puts them: shortcuts first, then the focus.
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void Press(Qt::Key key, bool autoRepeat = false)
    {
        qt_handleKeyEvent(window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    }
    void Release(Qt::Key key, bool autoRepeat = false)
    {
        qt_handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    }

    void Focus(const char* area)
    {
        Area(area)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Area(area));
    }

    ScriptedRandom random;
    TestWindow window{random};
    Game& game = window.GameState();
    const DropTimer& timer = window.Timer();
};
