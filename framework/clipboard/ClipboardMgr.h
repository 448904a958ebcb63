// The clipboard: the view that holds what was last cut or copied (the clip view) and the desk
// scrap that other programs see. A command that changes the clipboard claims it with a new
// view; undoing the command gives the clipboard its previous view back and redoing claims it
// again. The clip view's data reaches the desk scrap, and its text the desktop's clipboard,
// when the clipboard is exported: after each step that changed it, when the application is
// suspended and when it quits.
#pragma once

#include <map>

#include "framework/toolbox/MacTypes.h"

class CScrap;
class EventSource;
class TCommand;
class TView;

class TClipboardMgr {
public:
    // Becomes gClipboardMgr until destroyed (the one before comes back then). The desktop
    // defaults to the application's input.
    TClipboardMgr();
    virtual ~TClipboardMgr();  // frees the clip view and the views kept for undo
    TClipboardMgr(const TClipboardMgr&) = delete;
    TClipboardMgr& operator=(const TClipboardMgr&) = delete;

    TView* GetClipView() const { return fClipView; }
    // The manager owns the view afterwards. A view inside a view hierarchy is refused
    // (paramErr) and stays the caller's. The view claimed before is freed, unless a
    // clipboard-changing command is running: it keeps it to give it back on undo.
    void ClaimClipboard(TView* view);
    // Whether what the clipboard holds can be pasted as `type`: the clip view's own answer,
    // or, for the view that shows the desk scrap, whether the scrap has the flavor.
    bool CanPaste(ResType type);
    // Another program's text on the desktop clipboard replaces ours (then the clip view is
    // made by MakeViewForAlienClipboard). True when it did.
    bool CheckDeskScrap();
    // The clip view writes itself to the desk scrap (which it empties first) and the scrap's
    // text goes to the desktop. Failures are kept from the caller: exporting must not stop
    // a quit.
    void ExportToDesk();
    void Suspend() { ExportToDesk(); }
    void Quitting() { ExportToDesk(); }

    CScrap& GetScrap() const;
    EventSource* GetDesktop() const;
    void SetDesktop(EventSource* desktop) { fDesktop = desktop; }  // not owned; nullptr: the application's

    // The command bookkeeping calls these around DoIt, UndoIt and RedoIt of a command that
    // changes the clipboard, and when the command goes.
    void BeginCommand(TCommand* command);
    void EndCommand(TCommand* command, bool succeeded);
    void CommandUndone(TCommand* command);
    void BeforeRedo(TCommand* command);
    void CommandGone(TCommand* command);

protected:
    // The clip view for a desk scrap filled by another program; the base version makes a
    // TDeskScrapView.
    virtual TView* MakeViewForAlienClipboard();

private:
    struct Change {
        TView* before = nullptr;  // the clip view the command replaced
        TView* after = nullptr;   // the clip view the command claimed
        bool undone = false;
    };
    void Install(TView* view);             // the clip view, without freeing the one it replaces
    bool IsKept(const TView* view) const;  // kept by a command for undo or redo
    void FreeUnlessKept(TView* view);

    TView* fClipView = nullptr;            // owned
    std::map<TCommand*, Change> fChanges;  // the views each command keeps (owned)
    TCommand* fRunning = nullptr;          // the clipboard-changing command in DoIt/RedoIt
    EventSource* fDesktop = nullptr;       // not owned
    TClipboardMgr* fPrevious = nullptr;
};

extern TClipboardMgr* gClipboardMgr;
