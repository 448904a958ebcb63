// Editing a title or text in place on the worksheet: an edit field laid over a button, check box,
// radio, cluster, static, edit or number text in the view's own text style. When the field gives
// up the keyboard (Enter, Return, a click elsewhere, the document closing) its text becomes the
// view's, at once and without an undo step. At most one such editor is open (gCurrentDET).
#pragma once

#include <memory>

#include "framework/commands/Command.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/EditText.h"

class CVBCManager;
class TView;

// What the edited view is, which says how its text is read and written.
enum UpdateViewType : SInt32 {
    kButtonTitle = 0,
    kCheckBoxTitle = 1,
    kStaticTextText = 2,
    kEditTextText = 3,
    kNumberTextText = 4,
    kClusterLabel = 5,
    kRadioTitle = 6,
};

// The editor's identifier, and the error of an editor made for a view it cannot edit.
inline constexpr IdentifierType kDirectEditTextID = 'TDET';
inline constexpr OSErr kNotDirectlyEditableErr = -23389;

class TDirectEditText : public TEditText {
public:
    TDirectEditText();
    // Over the view, in its style, holding its text; kNotDirectlyEditableErr for a view of
    // another kind.
    TDirectEditText(CVBCManager* manager, TView* view);
    ~TDirectEditText() override;  // no longer the current editor

    // Resigning the target applies the text.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Enter and Return end the editing.
    void DoKeyEvent(TToolboxEvent* event) override;
    void Draw(const CLongRect_AC& area) override;
    // A number the edited number text would refuse keeps the editor open.
    SInt32 GetValidationError() override;
    // For a number text, what that number text says of the refusal (its own words and limits).
    CStr255_AC GetValidationMessage(SInt32 error) override;

    // Ends the editing: with `accept` the text is applied (at once with `immediate`, else as an
    // undoable command); either way the editor leaves its container and is freed after the event.
    void AcceptText(bool accept, bool immediate);
    // The frame over the edited view for a style of that line height, grown by 3 on each side.
    void SetSizeNLocation(const CTextStyle_AC& style);

    TView* GetEditedView() const { return fEditedView; }
    UpdateViewType GetKind() const { return fKind; }
    CVBCManager* GetManager() const { return fManager; }

    // Adds the locations of the view's superviews below the proto view to the location; answers
    // the last view reached.
    static TView* RelativeToProtoView(TView* view, CLongPoint_AC& location, const TView* protoView);

private:
    TNumberText* EditedNumberText() const;

    TView* fEditedView = nullptr;  // not owned: a view of the tree
    UpdateViewType fKind = kButtonTitle;
    CVBCManager* fManager = nullptr;  // not owned
    bool fEnded = false;              // the text was applied or dropped; the editor awaits freeing
};

// The in-place editor open now; none when there is none.
inline TDirectEditText* gCurrentDET = nullptr;

// Applies the typed text (command 5017): title, text or label by kind, with the 'STR#' ID and
// index of the label symbol table when it holds that text (else -1 and 0). Doing it again swaps
// the previous text back.
class TDETCommand : public TCommand {
public:
    TDETCommand(CommandNumber command, CVBCManager* manager, bool canUndo, UpdateViewType kind, TView* view,
                const CStr255_AC& text);
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    void Apply();
    TView* fEditedView = nullptr;     // not owned
    CVBCManager* fManager = nullptr;  // not owned
    UpdateViewType fKind = kButtonTitle;
    CStr255_AC fTextToApply;
    CStr255_AC fTextInEffect;
    SInt16 fIDToApply = -1;
    SInt16 fIDInEffect = -1;
    SInt16 fIndexToApply = 0;
    SInt16 fIndexInEffect = 0;
};

// Opens the editor over the view, inside the container, and makes it the target.
class TCreateDETCommand : public TCommand {
public:
    TCreateDETCommand(CVBCManager* manager, TView* container, TView* view);
    void DoIt() override;

private:
    TView* fView = nullptr;           // not owned
    CVBCManager* fManager = nullptr;  // not owned
    TView* fContainer = nullptr;      // not owned
};

// Frees an editor that has left its container, after the event that ended it.
class TCloseDETCommand : public TCommand {
public:
    TCloseDETCommand(CommandNumber command, TDirectEditText* editor);
    ~TCloseDETCommand() override;  // an editor never closed is freed here
    void DoIt() override;

private:
    std::unique_ptr<TDirectEditText> fEditor;
};

// Starts editing the view in place when it has a title or text that can be edited so (not an
// icon control, include view or picture); nothing otherwise.
void DoMakeDirectEditText(CVBCManager* manager, TView* container, TView* view);
// Ends an open editor: its text is applied. A text the edited view would refuse (a number out of
// its limits) is dropped and the view keeps its own; either way no editor is current afterwards.
void CleanUpDET();
// Ends the open editor as CleanUpDET does, or with its text dropped, when it stands over the view
// or one the view holds: run before the view leaves its tree, while the editor may still read it.
void EndDETOver(const TView* leaving, bool apply = true);
// The view's text style (controls, text views and text grids); the system style otherwise.
CTextStyle_AC GetTheTextStyle(const TView* view);
