// The base of every window of one view resource (attributes, hierarchy, Rez source, worksheet,
// behaviors, adorners, class-template data): on the manager's side of it (app/manager/ManagedWindow.h:
// the manager, the kind, the title after the resource, the notices, closing and moving), the
// commands, menus and keys every such window shares.
#pragma once

#include <optional>

#include "app/manager/ManagedWindow.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"
#include "resources/WindowKinds.h"

class CVBCManager;

// What a window's document announces before a copy or a cut replaces the clipboard.
inline constexpr ChangeID_AC kClipboardReplacedChange = 1001;

// The code an alignment command carries (5 and 6 are swapped against the menu order).
enum Alignment : SInt16 {
    kAlignLeft = 1,
    kAlignRight = 2,
    kAlignTop = 3,
    kAlignBottom = 4,
    kAlignHorizontalCentres = 5,
    kAlignVerticalCentres = 6,
    kAlignSameSize = 7,
    kAlignSnapToEnclosure = 8,
    kSpreadHorizontally = 9,
    kSpreadVertically = 10,
    kSpreadBoth = 11,
    kSpreadByDialog = 12,
    kAlignDefaultSize = 13,
};

// The function keys' alignment commands, by virtual key code (F5 to F12).
struct FunctionKeyCommand {
    UInt8 keyCode;
    CommandNumber command;
};
inline constexpr FunctionKeyCommand kFunctionKeyCommands[] = {
    {96, cAlignLeftEdges}, {97, cAlignRightEdges}, {98, cAlignTopEdges},       {100, cAlignBottomEdges},
    {101, cSameSize},      {109, cDefaultSize},    {103, cSpreadHorizontally}, {111, cSpreadVertically}};
// Has the application set up its menus, then gives the command to the current target when it
// is enabled; a disabled one does nothing.
void HandleFunctionKey(CommandNumber command);

// The framework's command event (mCommandEvent) carrying a Carbon HICommand. A control's command
// event without one carries the control's identifier as its command.
class THICommandEvent : public TEvent {
public:
    explicit THICommandEvent(OSType commandID) : fCommandID(commandID) {}
    OSType GetCommandID() const { return fCommandID; }

private:
    OSType fCommandID;
};

// The clipboard holds copied views or view resources.
bool ClipHasAPasteVVV();
// Paste goes to the worksheet and the hierarchy window only.
bool WindowCanHandlePaste(SInt32 kind);

class TDisplayWindow : public TManagedWindow {
public:
    TDisplayWindow() = default;

    // Called once by each subclass's initialiser: the manager's side (IManagedWindow), with no
    // print target yet.
    void IDisplayWindow(CVBCManager* manager, SInt32 kind);
    TView* GetPrintTarget() const { return fPrintTarget; }
    void SetPrintTarget(TView* target) { fPrintTarget = target; }

    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // In edit mode: Backspace clears the selection from the worksheet or the hierarchy window,
    // and the function keys give their alignment commands when those are enabled.
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoCommandKeyEvent(TToolboxEvent* event) override;
    // Cut, copy, clear, select all and the commands that open the resource's windows.
    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    // The same rules as DoSetupMenus for the one command; eventNotHandledErr at once for a
    // command that does not come from a menu.
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;
    // The tool palette comes to the front and the measure window follows the activation.
    void Activate(bool activating) override;

    // Posts a copy or a cut of the selected views (the document first announces that the
    // clipboard is about to change), or a clear.
    void CreateCopyCmd(CommandNumber command);
    void CreateClearCmd(CommandNumber command);
    // Posts a paste of the clipboard (into the special view with the option key), or a
    // duplicate of the selected views; nothing when the command is not enabled.
    void CreatePasteCmd(CommandNumber command);
    void CreateDupCmd(CommandNumber command);
    // Post the text-style or the adornment command of the selected views; the dialog runs while
    // the command is made.
    void CreateSetStyleCommand(CommandNumber command);
    void CreateSetAdornCommand(CommandNumber command);
    // Post the alignment commands of the selected views (editor/arrange/Aligners.cpp).
    void CreateAlignCommand(Alignment code);
    void CreateSprdEvenCommand(Alignment code);
    void CreateSnapToSuperCommand(Alignment code);

private:
    struct CommandState {
        bool enable = false;
        bool check = false;
    };
    // The state of a command the display windows decide on; none for the others.
    std::optional<CommandState> StateOf(CommandNumber command) const;
    // Edit mode, no title edited in place, the worksheet or the hierarchy window, and copied views
    // on the clipboard, or a picture with one picture view selected.
    bool PasteEnabled() const;
    TView* fPrintTarget = nullptr;  // not owned: a view of the window
    bool fForwardingPrint = false;  // a print command on its way to the print target
};
