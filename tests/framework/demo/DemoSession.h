// The demo application: a document window of boxes and a floating palette of colours, both read
// from 'View' images through the view server, with menus, undoable commands (new box, move,
// typing, colour, rounding, delete), a modal dialog and an alert. The tests script it headless;
// the desktop demo shows it in a real window.
#pragma once

#include <memory>

#include "framework/application/Application.h"
#include "framework/commands/Command.h"
#include "framework/commands/Tracker.h"
#include "framework/documents/Document.h"
#include "framework/windows/Window.h"
#include "tests/framework/demo/DemoViews.h"

class TMenuBar;

// Commands of the demo's menus.
inline constexpr CommandNumber cDemoNewBox = 5001;
inline constexpr CommandNumber cDemoBoxInfo = 5002;
inline constexpr CommandNumber cDemoColor = 5003;  // from the palette: not on a menu
inline constexpr CommandNumber cDemoRound = 5004;  // from the dialog: not on a menu
inline constexpr CommandNumber cDemoMove = 5005;
inline constexpr CommandNumber cDemoTyping = 5006;

// Resources of the demo's file.
inline constexpr ResID kDemoDocumentView = 1000;
inline constexpr ResID kDemoPaletteView = 1001;
inline constexpr ResID kDemoDialogView = 1002;
inline constexpr ResID kDemoDeleteAlert = 3000;  // ^0 the box's label

inline constexpr IdentifierType kDemoCanvasID = 'cnvs';
inline constexpr IdentifierType kDemoRoundedID = 'rond';
inline constexpr IdentifierType kDemoOKID = 'ok  ';
inline constexpr IdentifierType kDemoCancelID = 'CNCL';

// A document of boxes: one window, a selection of at most one box.
class TDemoDocument : public TDocument {
public:
    TDemoDocument();

    void DoMakeViews(bool forPrinting) override;
    TWindow* GetWindow() const { return fWindow; }
    TView* GetCanvas() const { return fCanvas; }
    TDemoBox* GetSelection() const { return fSelection; }
    void Select(TDemoBox* box);
    TDemoBox* FindBox(IdentifierType identifier) const;

    void DoSetupMenus() override;
    void DoMenuCommand(CommandNumber command) override;

    // The Box Info dialog for the selected box; answers the item that dismissed it.
    IdentifierType RunBoxInfo();

private:
    TWindow* fWindow = nullptr;      // owned by the document's window list
    TView* fCanvas = nullptr;        // not owned: a subview of the window
    TDemoBox* fSelection = nullptr;  // not owned: a subview of the canvas
};

class TDemoApplication : public TApplication {
public:
    TDemoApplication();
    ~TDemoApplication() override;

    // After InitScreen: the demo's resource file, menus, a document and the palette.
    void OpenDemo();
    TDemoDocument* NewDocument();
    TWindow* GetPalette() const { return fPalette; }
    SInt16 GetResourceFile() const { return fResourceFile; }

    void DoSetupMenus() override;
    void DoMenuCommand(CommandNumber command) override;

private:
    SInt16 fResourceFile = -1;
    TWindow* fPalette = nullptr;  // owned through the application's window list
    SInt16 fStagger = 0;
};

// The menus of the demo: File, Edit and Box.
void InstallDemoMenus(TMenuBar& menuBar);
// Makes the demo's 'View', 'ALRT' and 'DITL' resources in a new resource file in memory and
// answers its reference number (the current resource file afterwards).
SInt16 MakeDemoResourceFile();

// ---- Commands --------------------------------------------------------------------------------

// Adds a new box to the canvas; undo takes it away again.
class TDemoNewBoxCommand : public TCommand {
public:
    explicit TDemoNewBoxCommand(TDemoDocument* document);
    ~TDemoNewBoxCommand() override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    CStr255_AC GetCommandName() const override { return CStr255_AC("New Box"); }
    TDemoBox* GetBox() const { return fBox; }

private:
    TDemoDocument* fDocument;
    TDemoBox* fBox = nullptr;  // owned while not in the canvas
    bool fInCanvas = false;
};

// Takes the selected box out of the canvas; undo puts it back where it was.
class TDemoDeleteCommand : public TCommand {
public:
    TDemoDeleteCommand(TDemoDocument* document, TDemoBox* box);
    ~TDemoDeleteCommand() override;
    void DoIt() override;
    void UndoIt() override;
    CStr255_AC GetCommandName() const override { return CStr255_AC("Clear"); }

private:
    TDemoDocument* fDocument;
    TDemoBox* fBox;  // owned while out of the canvas
    bool fInCanvas = true;
};

// Changes one property of a box, remembering the old value for undo.
class TDemoBoxChangeCommand : public TCommand {
public:
    enum What { kColor, kRounded };
    TDemoBoxChangeCommand(TDemoDocument* document, TDemoBox* box, What what, SInt16 value);
    void DoIt() override { Apply(fNew); }
    void UndoIt() override { Apply(fOld); }
    CStr255_AC GetCommandName() const override;

private:
    void Apply(SInt16 value);
    TDemoBox* fBox;  // not owned
    What fWhat;
    SInt16 fOld = 0;
    SInt16 fNew = 0;
};

// Dragging a box: an outline follows the mouse, and on release the box moves there.
class TDemoMoveTracker : public TTracker {
public:
    TDemoMoveTracker(TDemoDocument* document, TDemoBox* box, const CLongPoint_AC& canvasPoint);
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchor, CLongPoint_AC& previous, CLongPoint_AC& next,
                         bool mouseDidMove) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchor, const CLongPoint_AC& previous,
                       const CLongPoint_AC& next, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;
    void UndoIt() override;
    CStr255_AC GetCommandName() const override { return CStr255_AC("Move"); }

private:
    TDemoBox* fBox;  // not owned
    CLongPoint_AC fFrom;
    CLongPoint_AC fTo;
};

// Typing into a box's label. Keys typed one after another go into the same command while it
// is the last one done, so that one Undo takes back the whole word, as users expect.
class TDemoTypingCommand : public TCommand {
public:
    TDemoTypingCommand(TDemoDocument* document, TDemoBox* box, UInt8 firstKey);
    void DoIt() override { Type(fFirstKey); }
    void UndoIt() override { fBox->SetLabel(fOld, true); }
    void RedoIt() override { fBox->SetLabel(fNew, true); }
    CStr255_AC GetCommandName() const override { return CStr255_AC("Typing"); }
    TDemoBox* GetBox() const { return fBox; }
    // Applies a key to the label: a character is added, Backspace takes the last one away.
    void Type(UInt8 charCode);

private:
    TDemoBox* fBox;  // not owned
    UInt8 fFirstKey;
    CStr255_AC fOld;
    CStr255_AC fNew;
};
