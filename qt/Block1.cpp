#include "qt/Block1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <utility>

#include "form/GameKeys.h"
#include "form/LabelIndex.h"
#include "look/Colours.h"
#include "look/Layout.h"
#include "look/SpokenTexts.h"
#include "look/WindowTexts.h"
#include "qt/AboutBox.h"
#include "qt/AppIcon.h"
#include "qt/CrispTexts.h"
#include "qt/AreaWidget.h"
#include "qt/Fonts.h"
#include "qt/KeyCodes.h"
#include "qt/LookTypes.h"
#include "qt/SkipTaskbar.h"
#include "qt/SystemClock.h"
#include "qt/Utf8.h"
#include "qt/WrappedLabel.h"
#include "qt/a11y/AccessibleArea.h"
#include "qt/a11y/AccessibleMenuItem.h"
#include "qt/a11y/Announcement.h"
#include "qt/a11y/ScreenOrderPanel.h"
#include "rules/Random.h"

namespace {

void SetTextColour(QWidget& widget, Rgb colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, ToQColor(colour));
    widget.setPalette(colours);
}

}  // namespace

Block1::Block1()
    : Block1(std::make_unique<ClockRandom>(SystemClock), nullptr)
{
}

Block1::Block1(Random& random)
    : Block1(nullptr, &random)
{
}

Block1::Block1(std::unique_ptr<Random> ownRandom, Random* random)
    : ownRandom_(std::move(ownRandom))
    , form_(*this, voice_, ownRandom_ ? *ownRandom_ : *random)
{
    clock_.setTimerType(Qt::PreciseTimer);
    clock_.setSingleShot(true);
    connect(&clock_, &QTimer::timeout, this, [this] { Tick(); });

    setWindowTitle(QString::fromUtf8(WindowTexts::kCaption));
    setWindowIcon(AppIcon::Icon());
    // A fixed dialog frame: a close button, nothing to minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(Colours::kWindowBack));
    setPalette(colours);

    BuildControls();
    voice_.Attach(*GameArea, *NextArea, *announcement_);
    Fonts::PutSongBehindDesktopFonts();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    form_.Form_Load();
}

Block1::~Block1() = default;

void Block1::BuildControls()
{
    auto* client = new ScreenOrderPanel(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ToQSize(Layout::kClientSize));
    // The controls' default font; the menu bar keeps the desktop's.
    client->setFont(Fonts::Song(Fonts::kWindowPoints));
    setCentralWidget(client);

    AccessibleArea::Install();
    // Created in tab order: the well first, so it has the focus when the window opens.
    GameArea = new AreaWidget(form_.Area(AreaName::GameArea), Layout::kGameArea, client);
    GameArea->setObjectName(QStringLiteral("GameArea"));
    GameArea->setAccessibleName(QString::fromUtf8(AccessibleNames::kGameArea));
    NextArea = new AreaWidget(form_.Area(AreaName::NextArea), Layout::kNextArea, client);
    NextArea->setObjectName(QStringLiteral("NextArea"));
    NextArea->setAccessibleName(QString::fromUtf8(AccessibleNames::kNextArea));
    for (AreaWidget* area : {GameArea, NextArea}) {
        area->setFocusPolicy(Qt::StrongFocus);
        area->setAttribute(Qt::WA_InputMethodEnabled, false);
        area->installEventFilter(this);  // key preview: the window sees every key first
    }
    // Qt's own tab chain, in the form's order: the area that takes the focus first, then the
    // one Tab moves it to from there.
    const auto widget = [this](AreaName name) { return name == AreaName::GameArea ? GameArea : NextArea; };
    const AreaName first = Form::TabTarget(std::nullopt);
    setTabOrder(widget(first), widget(Form::TabTarget(first)));
    widget(first)->setFocus();

    for (std::size_t i = 0; i < kLabels.size(); ++i)
        labels_[i] = AddLabel(kLabels[i]);
    labels_[LabelIndex("LabNext")]->setBuddy(NextArea);  // the preview's label for assistive technology
    new CrispTexts(*client);

    announcement_ = new Announcement(client);
}

QLabel* Block1::AddLabel(const LabelLook& look)
{
    QLabel* label = look.wordWrap ? new WrappedLabel(centralWidget()) : new QLabel(centralWidget());
    label->setText(FromUtf8(look.text));
    label->setObjectName(QString::fromUtf8(look.name));
    // Plain text keeps runs of spaces; without a background of its own a label is transparent.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setGeometry(ToQRect(look.box));
    // The rest keep the client area's font.
    if (look.points != Fonts::kWindowPoints)
        label->setFont(Fonts::Song(look.points));
    if (look.ownColour)
        SetTextColour(*label, look.colour);
    if (look.sizedToText)
        label->adjustSize();
    return label;
}

void Block1::BuildMenus()
{
    AccessibleMenuItem::Install();
    QMenu* game = menuBar()->addMenu(QString::fromUtf8(WindowTexts::kGameMenu));
    game->setObjectName(QString::fromUtf8(kGameMenuName));
    for (const MenuCommand& entry : kMenu) {
        auto* action = new QAction(FromUtf8(entry.caption), this);
        action->setObjectName(QString::fromUtf8(entry.name));
        if (entry.key != 0)
            action->setShortcut(QKeySequence(KeyCodes::QtKeyOf(entry.key)));
        action->setEnabled(entry.enabledAtStart);
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { form_.Choose(command); });
        // A command of its own goes on the menu bar, which turns its "&A" into Alt+A.
        if (entry.inGameMenu)
            game->addAction(action);
        else
            menuBar()->addAction(action);
        commands_[static_cast<std::size_t>(command)] = action;
    }
}

void Block1::CentreOnScreen()
{
    const QScreen* display = screen();
    if (!display)
        return;
    const QRect whole = display->geometry();
    const QSize outer = frameGeometry().size();
    move(whole.left() + (whole.width() - outer.width()) / 2, whole.top() + (whole.height() - outer.height()) / 2);
    centredFor_ = outer;
}

void Block1::KeepCentred()
{
    // The frame is known only once the window is up; centre again for the real outer size.
    if (frameGeometry().size() != centredFor_)
        CentreOnScreen();
}

void Block1::showEvent(QShowEvent* event)
{
    // The window exists but is not mapped yet: the one moment to tell the window manager.
    SkipTaskbar(*this);
    QMainWindow::showEvent(event);
    KeepCentred();
    // Open ready for the keys, with the well focused, even without a window manager to do it.
    activateWindow();
}

void Block1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    KeepCentred();
}

bool Block1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride && IsGameKey(KeyCodes::VirtualKeyOf(key->key()))) {
        // The game's keys come to the form as presses, not to the menu's shortcuts, which
        // take a key only while the menu has the focus.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        // Auto-repeated presses count: holding an arrow keeps moving the piece.
        form_.KeyPressed(KeyCodes::VirtualKeyOf(key->key()), KeyCodes::ShiftOf(key->modifiers()));
    } else if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
        // X11 sends a release before every repeated press; only the real release counts. The
        // filter watches the two areas only.
        form_.KeyReleased(watched == GameArea ? AreaName::GameArea : AreaName::NextArea,
                          KeyCodes::VirtualKeyOf(key->key()));
    }
    // The area still gets the key, so Tab moves the focus on.
    return QMainWindow::eventFilter(watched, event);
}

void Block1::closeEvent(QCloseEvent* event)
{
    event->accept();
    form_.Form_Unload();
}

// Platform

void Block1::ShowArea(AreaName area, const Rect& units)
{
    (area == AreaName::GameArea ? GameArea : NextArea)->Show(units);
}

void Block1::SetLabelText(std::size_t index, std::string_view text)
{
    labels_[index]->setText(FromUtf8(text));
}

void Block1::SetCommandCaption(Command command, std::string_view caption)
{
    commands_[static_cast<std::size_t>(command)]->setText(FromUtf8(caption));
}

void Block1::SetCommandEnabled(Command command, bool enabled)
{
    commands_[static_cast<std::size_t>(command)]->setEnabled(enabled);
}

void Block1::ShowAboutBox()
{
    const auto box = AboutBox::Make(this);
    RunAboutBox(*box);
    form_.AboutClosed();
    // Not every window manager hands the focus back when the box goes.
    activateWindow();
}

void Block1::RunAboutBox(QMessageBox& box)
{
    box.exec();
}

void Block1::EndProgram()
{
    QCoreApplication::exit(0);
}

// The program's one platform is its window.
PLATFORM_CALLS_GO_TO(Block1)
