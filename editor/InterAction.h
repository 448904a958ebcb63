// The edit-mode behaviors: the creation responder the proto view carries first ('Crea'), and
// the behavior every edited view carries ('IAct'), which will select it and turn clicks into
// commands. The view reader attaches an interaction to each view it reads in editor mode, and
// the editor-mode writer leaves it out of the stream.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Behavior.h"

class CVBCManager;
class TView;

inline constexpr IdentifierType kCreationResponderID = 'Crea';

class TCreationResponder : public TBehavior {
public:
    TCreationResponder() : TCreationResponder(nullptr, nullptr, {}) {}
    TCreationResponder(TView* view, CVBCManager* manager, const CStr255_AC& text);

    TView* GetView() const { return fView; }
    CVBCManager* GetManager() const { return fManager; }
    void SetManager(CVBCManager* manager) { fManager = manager; }
    const CStr255_AC& GetText() const { return fText; }

protected:
    TView* fView = nullptr;           // not owned: the view owns us through its behavior chain
    CVBCManager* fManager = nullptr;  // not owned; none while the view reader makes us
    CStr255_AC fText;
};

class TInterAction : public TCreationResponder {
public:
    TInterAction() : TInterAction(nullptr, nullptr, {}) {}
    // Records the class name for the view in the object dictionary (an empty record name when
    // it is the view's registered class name). The caller attaches the behavior.
    TInterAction(TView* view, CVBCManager* manager, const CStr255_AC& className);

    bool IsSelected() const { return fSelected; }
    void SetSelected(bool selected) { fSelected = selected; }
    // Selects or deselects the view, whose hiliting is then drawn anew.
    void SelectOwner(bool select);

private:
    bool fSelected = false;
};

// The view's edit-mode behavior; none for a view without one.
TInterAction* GetInterAction(const TView* view);

// Removes and deletes the 'IAct' behavior of the view and of every view below it.
void RemoveResponders(TView* view);

// Registers the responder classes and lets the editor-mode view reader attach interactions.
void InitUResponders();
