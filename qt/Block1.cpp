#include "qt/Block1.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <cassert>
#include <string_view>
#include <utility>

#include "look/AccessibleNames.h"
#include "look/Announcer.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Intervals.h"
#include "look/Labels.h"
#include "look/Layout.h"
#include "look/WindowTexts.h"
#include "qt/AppIcon.h"
#include "qt/CrispTexts.h"
#include "qt/DrawArea.h"
#include "qt/Fonts.h"
#include "qt/LookTypes.h"
#include "qt/SkipTaskbar.h"
#include "qt/Utf8.h"
#include "qt/a11y/AccessibleArea.h"
#include "qt/a11y/AccessibleVoice.h"
#include "qt/a11y/Announcement.h"
#include "qt/a11y/ScreenOrder.h"
#include "rules/ModBlock.h"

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
    , game(*this, ownRandom_ ? *ownRandom_ : *random)
    , Timer1(Intervals::kTimer1Interval, [this] { Timer1_Timer(); })
{
    setWindowTitle(QString::fromUtf8(WindowTexts::kCaption));
    setWindowIcon(AppIcon::Icon());
    // A fixed dialog frame: a close button, nothing to minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(Colours::kWindowBack));
    setPalette(colours);

    BuildControls();
    voice_ = std::make_unique<AccessibleVoice>(*GameArea, *NextArea, *announcement_);
    announcer_ = std::make_unique<Announcer>(game, *voice_);
    Fonts::PutSongBehindDesktopFonts();
    BuildActions();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    Form_Load();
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
    GameArea = new DrawArea(Layout::kGameArea, Colours::kAreaBack, client);
    GameArea->setObjectName(QStringLiteral("GameArea"));
    GameArea->setAccessibleName(QString::fromUtf8(AccessibleNames::kGameArea));
    NextArea = new DrawArea(Layout::kNextArea, Colours::kAreaBack, client);
    NextArea->setObjectName(QStringLiteral("NextArea"));
    NextArea->setAccessibleName(QString::fromUtf8(AccessibleNames::kNextArea));
    for (DrawArea* area : {GameArea, NextArea}) {
        area->setFocusPolicy(Qt::StrongFocus);
        area->setAttribute(Qt::WA_InputMethodEnabled, false);
        area->installEventFilter(this);  // key preview: the window sees every key first
    }
    setTabOrder(GameArea, NextArea);
    GameArea->setFocus();

    const std::pair<std::string_view, QLabel**> members[] = {
        {"Label2", &Label2},     {"Label1", &Label1},     {"LabStartLine", &LabStartLine}, {"LabSpeed", &LabSpeed},
        {"Labline", &Labline}, {"Labscore", &Labscore}, {"LabNext", &LabNext},
    };
    for (const LabelLook& look : kLabels) {
        QLabel* label = AddLabel(look);
        for (const auto& [name, member] : members)
            if (name == look.name)
                *member = label;
    }
    assert(Label2 && Label1 && LabStartLine && LabSpeed && Labline && Labscore && LabNext);
    LabNext->setBuddy(NextArea);  // the preview's label for assistive technology
    new CrispTexts(*client);

    announcement_ = new Announcement(client);
}

QLabel* Block1::AddLabel(const LabelLook& look)
{
    auto* label = new QLabel(FromUtf8(look.text), centralWidget());
    label->setObjectName(QString::fromUtf8(look.name));
    // Plain text keeps runs of spaces; without a background of its own a label is transparent.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setGeometry(ToQRect(look.box));
    // The rest keep the client area's font.
    if (look.points != Fonts::kWindowPoints)
        label->setFont(Fonts::Song(look.points));
    if (look.wordWrap)
        label->setWordWrap(true);
    if (look.ownColour)
        SetTextColour(*label, look.colour);
    if (look.sizedToText)
        label->adjustSize();
    return label;
}

void Block1::Form_Load()
{
    ModBlock::Speed = 0;
    ModBlock::StartLine = 0;
    ModBlock::BlockColor = Colours::kBlockFace;
    CentreOnScreen();
    ModBlock::InitItemShape();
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

// Screen

void Block1::DrawFrame()
{
    Drawing::DrawFrame(*GameArea);
}

void Block1::DrawBack()
{
    Drawing::DrawBack(*GameArea, game);
}

void Block1::ShowItem()
{
    Drawing::ShowItem(*GameArea, game);
}

void Block1::ClearItem()
{
    Drawing::ClearItem(*GameArea, game);
}

void Block1::ShowNextItem()
{
    Drawing::ShowNextItem(*NextArea, game);
    announcer_->NextItemShown();
}

void Block1::SetLabel(Label label, std::string_view text)
{
    QLabel* target = nullptr;
    switch (label) {
    case Label::Labscore: target = Labscore; break;
    case Label::Labline: target = Labline; break;
    case Label::LabSpeed: target = LabSpeed; break;
    case Label::LabStartLine: target = LabStartLine; break;
    }
    if (target)
        target->setText(FromUtf8(text));
    announcer_->LabelSet(label);
}

void Block1::SetTimerInterval(int milliseconds)
{
    Timer1.SetInterval(milliseconds);
}

void Block1::SetTimerEnabled(bool enabled)
{
    Timer1.SetEnabled(enabled);
}

void Block1::SetPauseCaption(std::string_view text)
{
    GamePause->setText(FromUtf8(text));
}

void Block1::SetPauseEnabled(bool enabled)
{
    GamePause->setEnabled(enabled);
    announcer_->PauseEnabled(enabled);
}
