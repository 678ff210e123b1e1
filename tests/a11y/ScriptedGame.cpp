// The real window with its pieces and its clock in a script's hands, for the screen-reader
// tests: commands arrive on stdin, one a line, and each is answered with "ok" once done.
//
//   start KIND TURN NEXTKIND NEXTTURN   F5, with the first piece and the preview
//   next KIND TURN                      the piece the next landing brings into the preview
//   gap ROW FIRST LAST                  fills ROW but for columns FIRST..LAST
//   stack TOP                           fills rows TOP..20 but for column 1
//   score POINTS                        sets the score
//   land                                drop ticks until the piece lands
//   key NAME                            a key through the window: F5 F8 Left Right Up Down Tab
//   quit
//
// The drop timer never ticks on its own here: the script is its clock. A key command is done
// when its release has reached a drawing area: with a screen reader listening for keys, Qt
// first asks the reader and delivers the key only when the answer comes.

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

#include "rules/Game.h"
#include "tests/rules/ScriptedRandom.h"
#include "qt/Block1.h"
#include "qt/AreaWidget.h"
#include "qt/Utf8Ctype.h"

namespace {

constexpr int kMaxTicksToLand = kWellRows + 5;
constexpr int kKeyWaitMs = 5000;

class ScriptClock : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        // Only the drop timer is precise.
        if (event->type() == QEvent::Timer)
            if (auto* timer = qobject_cast<QTimer*>(receiver); timer && timer->timerType() == Qt::PreciseTimer)
                return true;
        return QApplication::notify(receiver, event);
    }
};

// Counts the key releases that reach the areas.
class KeyWatch : public QObject {
public:
    int releases = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        return false;
    }
};

Qt::Key KeyNamed(const std::string& name)
{
    const std::pair<const char*, Qt::Key> keys[] = {{"F5", Qt::Key_F5},     {"F8", Qt::Key_F8},
                                                    {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
                                                    {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
                                                    {"Tab", Qt::Key_Tab}};
    for (const auto& [keyName, key] : keys)
        if (name == keyName)
            return key;
    return Qt::Key_unknown;
}

class Script {
public:
    Script(Block1& window, ScriptedRandom& random) : window_(window), game_(window.GameState()), random_(random)
    {
        for (AreaWidget* area : window.findChildren<AreaWidget*>())
            area->installEventFilter(&keys_);
    }

    // False when the command is not known.
    bool Run(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "start") {
            int kind = 0, turn = 0, nextKind = 0, nextTurn = 0;
            words >> kind >> turn >> nextKind >> nextTurn;
            random_.PushPiece(kind, turn);
            random_.PushPiece(nextKind, nextTurn);
            QTest::keyClick(window_.windowHandle(), Qt::Key_F5);
        } else if (command == "next") {
            int kind = 0, turn = 0;
            words >> kind >> turn;
            random_.PushPiece(kind, turn);
        } else if (command == "gap") {
            int row = 0, first = 0, last = 0;
            words >> row >> first >> last;
            for (int column = 1; column <= kWellColumns; ++column)
                game_.Board(column, row) = column >= first && column <= last ? 0 : 1;
            window_.TheForm().DrawBack();
            window_.TheForm().ShowItem();
            window_.TheForm().ShowChanges();
        } else if (command == "stack") {
            int top = kWellRows;
            words >> top;
            for (int row = top; row <= kWellRows; ++row)
                for (int column = 1; column <= kWellColumns; ++column)
                    game_.Board(column, row) = column == 1 ? 0 : 1;
            window_.TheForm().DrawBack();
            window_.TheForm().ShowItem();
            window_.TheForm().ShowChanges();
        } else if (command == "score") {
            words >> game_.Score;
        } else if (command == "land") {
            for (int tick = 0; tick < kMaxTicksToLand; ++tick) {
                const bool landing = game_.TestBottom() == 1;
                window_.Tick();
                if (landing)
                    break;
            }
        } else if (command == "key") {
            std::string name;
            words >> name;
            const Qt::Key key = KeyNamed(name);
            if (key == Qt::Key_unknown)
                return false;
            const int before = keys_.releases;
            QTest::keyClick(window_.windowHandle(), key);
            QElapsedTimer waited;
            waited.start();
            while (keys_.releases == before && waited.elapsed() < kKeyWaitMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        } else {
            return false;
        }
        return true;
    }

private:
    Block1& window_;
    Game& game_;
    ScriptedRandom& random_;
    KeyWatch keys_;
};

}  // namespace

int main(int argc, char* argv[])
{
    ChooseUtf8Ctype();
    ScriptClock application(argc, argv);
    ScriptedRandom random;
    Block1 window(random);
    window.show();
    Script script(window, random);

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            std::printf("%s\n", script.Run(line) ? "ok" : "unknown");
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
