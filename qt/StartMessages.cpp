#include "qt/StartMessages.h"

#include <unistd.h>

#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "qt/DisplayCheck.h"
#include "qt/PrintableText.h"

namespace {

// Qt's handler is a plain function: it finds the one guard here.
std::atomic<StartMessages*> current = nullptr;

constexpr std::string_view PluginNotFound = "Could not find the Qt platform plugin \"";
constexpr std::string_view PluginNotLoaded = "Could not load the Qt platform plugin \"";
constexpr std::string_view FoundButNotLoaded = "even though it was found";
// Longer texts are cut: the line stays a line.
constexpr std::size_t LongestName = 40;
constexpr std::size_t LongestWords = 200;

// The plugin a message of Qt's names, and whether it was there to load; empty if none.
std::string_view NamedPlugin(std::string_view message, bool& found)
{
    for (const std::string_view start : {PluginNotFound, PluginNotLoaded}) {
        const auto at = message.find(start);
        if (at == std::string_view::npos)
            continue;
        const auto rest = message.substr(at + start.size());
        const auto end = rest.find('"');
        if (end == std::string_view::npos)
            continue;
        found = message.find(FoundButNotLoaded) != std::string_view::npos;
        return rest.substr(0, end);
    }
    return {};
}

}  // namespace

StartMessages::StartMessages(Cleanup beforeExit, void* data)
    : beforeExit_(beforeExit)
    , data_(data)
{
    current = this;
    previous_ = qInstallMessageHandler(&StartMessages::Handle);
    installed_ = true;
}

void StartMessages::Release()
{
    if (!installed_)
        return;
    qInstallMessageHandler(previous_);
    installed_ = false;
    current = nullptr;
    const std::lock_guard lock(heldLock_);
    for (const Held& held : held_) {
        const QMessageLogContext context(held.file.empty() ? nullptr : held.file.c_str(), held.line,
                                         held.function.empty() ? nullptr : held.function.c_str(),
                                         held.hasCategory ? held.category.c_str() : nullptr);
        if (previous_)
            previous_(held.type, context, held.message);
        else
            qt_message_output(held.type, context, held.message);
    }
    held_.clear();
}

std::string StartMessages::FailureLine(const std::vector<std::string>& said, std::string_view fatal)
{
    for (const std::string& message : said) {
        bool found = false;
        const std::string_view plugin = NamedPlugin(message, found);
        if (plugin.empty())
            continue;
        // Its platform there, but not the display it connects to.
        if (found && (plugin == "xcb" || plugin.starts_with("wayland")))
            return NoDisplayLine;
        const std::string name = PrintableText(plugin, LongestName);
        return "morvek: 无法载入图形平台“" + name + "”，请检查 QT_QPA_PLATFORM。 The graphics platform \"" + name
            + "\" could not be loaded: check QT_QPA_PLATFORM.";
    }
    // Qt's own words, up to the advice to reinstall.
    std::string_view first = fatal.substr(0, fatal.find('\n'));
    first = first.substr(0, first.find(" Reinstalling"));
    return "morvek: 图形界面无法启动。 The window system could not start: " + PrintableText(first, LongestWords);
}

void StartMessages::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    StartMessages* self = current;
    if (!self)
        return;
    const std::lock_guard lock(self->heldLock_);
    if (type != QtFatalMsg) {
        self->held_.push_back({type, context.category != nullptr, context.category ? context.category : "", context.file ? context.file : "",
                               context.function ? context.function : "", context.line, message});
        return;
    }
    std::vector<std::string> said;
    for (const Held& held : self->held_)
        said.push_back(held.message.toStdString());
    const std::string line = FailureLine(said, message.toStdString());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (self->beforeExit_)
        self->beforeExit_(self->data_);
    // Not exit(): Qt is half made, and its objects' destructors would run on that.
    _exit(1);
}
