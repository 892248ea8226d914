#pragma once

#include <functional>
#include <map>

namespace appframe {

// The number of a command. A program numbers its own commands in an enum of its own.
using CommandId = int;

namespace command {
enum : CommandId {
    Separator = 0,

    FirstPage = 50001,
    PreviousPage = 50002,
    NextPage = 50003,
    LastPage = 50004,
    ChooseSections = 50006,
    DocumentSettings = 50007,
    EditPosition = 50008,
    PrintToPdf = 50009,
    ShowAssistant = 50010,
    GraphicInput = 50012,
    ZoomOut = 50015,
    ZoomIn = 50016,
    Preview = 50017,
    FullView = 50018,
    ScaleSettings = 50019,
    TakeToDocument = 50020,
    OpenDocumentFile = 50021,  // opens a document file where a program gives FileOpen another meaning
    ValueScaleSettings = 50027,

    FileNew = 57600,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    PageSetup = 57605,
    Print = 57607,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    WindowCascade = 57650,
    WindowTile = 57651,
    About = 57664,
    Exit = 57665,
    ContextHelp = 57669,
    ShowToolBar = 59392,
    ShowStatusBar = 59393,
};
}  // namespace command

// What a window does for a command, and when. A rule that is left out always holds.
struct CommandHandler {
    std::function<void()> run;
    std::function<bool()> enabled;
    std::function<bool()> visible;  // whether the menus list the command
    std::function<bool()> checked;  // only for a command that switches something on and off

    bool IsEnabled() const { return !enabled || enabled(); }
    bool IsVisible() const { return !visible || visible(); }
};

// A window that handles commands. The frame asks the active view first and then itself; a command that nobody handles
// is disabled. Menus, toolbar and assistant all go this one way.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Null when this window does not handle the command.
    const CommandHandler* FindHandler(CommandId id) const {
        const auto found = handlers_.find(id);
        return found == handlers_.end() ? nullptr : &found->second;
    }

protected:
    // Replaces an earlier handler of the same command.
    void OnCommand(CommandId id, CommandHandler handler) { handlers_[id] = std::move(handler); }

private:
    std::map<CommandId, CommandHandler> handlers_;
};

}  // namespace appframe
