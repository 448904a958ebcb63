// Windows: the root views that a toolbox window shows.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/View.h"
#include "framework/windows/WindowData.h"

#include <functional>

class TUndoHandler;
class TWindow;

// Answers modal windows in tests and scripted runs: given the window posed (open and drawn), it
// may set its controls and answers the identifier of the item that dismisses it, or four blanks
// after queueing input that will answer it.
using ModalResponder = std::function<IdentifierType(TWindow* window)>;
void SetModalResponder(ModalResponder responder);  // empty: the user answers
const ModalResponder& GetModalResponder();

// The part of a window that scripts can address.
class MScriptableObject {
public:
    virtual ~MScriptableObject() = default;
};

class TWindow : public TView, public MScriptableObject {
public:
    TWindow() = default;
    ~TWindow() override;  // takes the window off the screen when it is still there
    static constexpr OSType kSignature = 'wind';
    OSType GetStandardSignature() const override { return kSignature; }

    // --- Stream fields, and the plain data they carry ---
    // Writing takes a resizable window's 'resz' adorner off for the time of the view fields and
    // leaves the shared resize-icon adorner at kAdornLast. Reading ignores dispose on free and
    // makes the toolbox window when the window has none.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetProcID() const { return fProcID; }
    void SetProcID(SInt16 procID) { fProcID = procID; }
    IdentifierType GetTargetID() const { return fTargetID; }  // the subview made target on opening
    void SetTargetID(IdentifierType targetID) { fTargetID = targetID; }
    SInt16 GetTitleRsrcID() const { return fTitleRsrcID; }  // 'STR#' of the title; -1 none
    SInt16 GetTitleIndex() const { return fTitleIndex; }
    void SetTitleStrItems(SInt16 listID, SInt16 index) {
        fTitleRsrcID = listID;
        fTitleIndex = index;
    }
    const CWindowFlags& GetWindowFlags() const { return fWindowFlags; }
    void SetWindowFlags(const CWindowFlags& flags) { fWindowFlags = flags; }
    bool IsResizable() const { return fWindowFlags.fResizable; }

    // The toolbox window; owned. CreateToolboxWindow makes it from the fields and sets dispose
    // on free, so the window gets rid of what it made.
    CToolboxWindowData* GetToolboxWindow() const { return fToolboxWindow.get(); }
    void CreateToolboxWindow();
    // Lets go of the toolbox window and of the toolbox controls made in it (each control's
    // DeleteControl), as a document does while it saves; drawing later makes new controls.
    void FreeIfWMgrWindow();
    // The default and cancel items that a dialog view hands its window once it is made.
    void SetDialogItems(IdentifierType defaultItem, IdentifierType cancelItem);
    IdentifierType GetDefaultItemID() const { return fDefaultItemID; }
    IdentifierType GetCancelItemID() const { return fCancelItemID; }

protected:
    SInt16 fProcID = kDocumentProc;
    IdentifierType fTargetID = kNoIdentifier;
    CWindowFlags fWindowFlags;
    SInt16 fTitleRsrcID = kNoResource;
    SInt16 fTitleIndex = kNoResource;
    std::unique_ptr<CToolboxWindowData> fToolboxWindow;
    IdentifierType fDefaultItemID = kNoIdentifier;
    IdentifierType fCancelItemID = kNoIdentifier;

public:
    // Run time: the window record -----------------------------------------------------------
    // The values a window is made with besides its stream fields (the proc ID picks the frame:
    // document, dialog, movable modal, floating or plain). The location is the content's top
    // left on the screen.
    bool HasCloseBox() const { return fWindowFlags.fHasCloseBox; }
    void SetCloseBox(bool closeBox) { fWindowFlags.fHasCloseBox = closeBox; }
    void SetResizable(bool resizable) { fWindowFlags.fResizable = resizable; }
    void SetFloats(bool floats) { fWindowFlags.fFloats = floats; }
    bool IsFloating() const;  // a floating window: its proc ID's family, its class, or the flag
    const CStr255_AC& GetTitle() const { return fTitle; }
    virtual void SetTitle(const CStr255_AC& title);
    bool IsModal() const { return fModal; }
    void SetModal(bool modal) { fModal = modal; }
    // Content sizes the user may grow the window to (height and width).
    void SetResizeLimits(const CLongPoint_AC& minSize, const CLongPoint_AC& maxSize);
    CLongPoint_AC GetMinSize() const { return fMinSize; }
    CLongPoint_AC GetMaxSize() const { return fMaxSize; }

    // Run time: on the screen ----------------------------------------------------------------
    // Puts the window on the screen of the current window manager, in front of its layer,
    // shown when its shown flag is set (and then selected); first centred as its centring flags
    // ask, and its title bar brought onto the desktop when it is to be kept on the screen.
    virtual void Open();
    bool IsOpen() const;
    // Takes the window off the screen and out of its document's and the application's window
    // lists. The window itself is freed after the event being handled unless the caller
    // deletes it first.
    virtual void Close();
    // The close box or the close command: Close, when nothing refuses.
    virtual void CloseByUser();
    virtual bool CanClose() { return true; }
    // Brings the window to the front of its layer and makes it the active window (a floating
    // window does not take activation from the front document window).
    virtual void Select();
    void Show(bool state, bool redraw) override;
    bool IsFrontWindow() const;
    // The window's activation: its views' active state and, on activation, its target.
    virtual void Activate(bool entering);
    bool IsWindowActive() const { return fWindowActive; }
    // The windows that are active, in the order they became so: mostly one, found without going
    // through every open window. A copy: windows may be deactivated while it is walked.
    static std::vector<TWindow*> GetActiveWindows();
    void Locate(const CLongPoint_AC& location, bool invalidate) override;
    void Resize(const CLongPoint_AC& size, bool invalidate) override;
    // Moves the window so that its title bar lies on the desktop.
    void ForceOnScreen();
    // Moves the window, as little as it takes, so that its title bar lies below the menu bar and
    // above the screen's bottom with enough of it across the desktop to drag it by: the place a
    // window kept on the screen opens at.
    void KeepTitleBarOnScreen();
    // Moves the window's frame, title bar included, to the middle of the desktop across
    // (horizontally) and to a third of the free height down (vertically), where the system puts
    // its dialogs. Open does so as the window's centring flags ask.
    void Center(bool horizontally, bool vertically);
    // Between the user's size and the largest the limits and the screen allow.
    virtual void Zoom();
    // The resource file current while the window's contents draw or print (the resources its
    // views show are looked for from there); 0 leaves the current one.
    virtual SInt16 GetDrawingResFile() const { return fDrawingResFile ? fDrawingResFile() : 0; }
    // For a window that shows another's resources without being its window (a document's views
    // tried out in a window of their own): asked each time it draws, so that a file opened anew
    // in place of another is followed. Empty: 0.
    void SetDrawingResFile(std::function<SInt16()> file) { fDrawingResFile = std::move(file); }
    // Runs the window as a modal dialog until an item dismisses it; answers that item's
    // identifier. The window is not closed.
    IdentifierType PoseModally();
    // Ends PoseModally with the given item (from controls, the dialog behavior, scripts).
    void DismissModal(IdentifierType item);
    bool IsPosingModally() const { return fPosingModally; }

    GrafPtr GetGrafPort() const;       // nullptr while the window is not open
    RgnHandle GetDrawingClip() const;  // window coordinates; set during an update
    void InvalidateWindowArea(const CLongRect_AC& windowRect);
    void ValidateWindowArea(const CLongRect_AC& windowRect);
    void UpdateNow();

    // The handler that becomes the target when the window is active: itself when none is set.
    TEventHandler* GetWindowTarget() const { return fWindowTarget ? fWindowTarget : const_cast<TWindow*>(this); }
    void SetWindowTarget(TEventHandler* target);
    // The view and its subviews are leaving the window (removed or destroyed): none of them stays
    // its remembered target.
    void ForgetSubtree(const TView* view);
    // When the keys are with one of the window's views, they go to the application: a view gone
    // with its window must not keep them.
    void TakeKeysFromViews();
    // When the keys are with the view or one it holds, they go to `heir`, or to the application
    // without one: a view leaving its tree must not keep them.
    static void TakeKeysFromSubtree(const TView* leaving, TWindow* heir);
    TDocument* GetDocument() const override { return fDocument; }
    void SetDocument(TDocument* document) { fDocument = document; }
    TEventHandler* GetNextHandler() const override;
    TUndoHandler* GetUndoHandler();  // owned; made when first asked for

    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;
    void DoKeyEvent(TToolboxEvent* event) override;

    static SInt16 gStandardWindowStaggerCount;

private:
    bool fModal = false;
    CStr255_AC fTitle;
    CLongPoint_AC fMinSize{64, 64};
    CLongPoint_AC fMaxSize{32000, 32000};
    bool fWindowActive = false;
    bool fPosingModally = false;
    IdentifierType fDismisser = kNoIdentifier;
    TEventHandler* fWindowTarget = nullptr;      // not owned: a view of the window, or the window
    TEventHandler* fRememberedTarget = nullptr;  // fWindowTarget while the window gives the target up
    TDocument* fDocument = nullptr;              // not owned: the document owns its windows
    TUndoHandler* fUndoHandler = nullptr;        // owned
    std::function<SInt16()> fDrawingResFile;
};

class TFloatWindow : public TWindow {
public:
    TFloatWindow() = default;
    static constexpr OSType kSignature = 'fwnd';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFields(CStream_AC* stream) override;  // the toolbox window is then a floating one
};
