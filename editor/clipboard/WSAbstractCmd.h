// The base of the worksheet's and the hierarchy window's commands on the selected views: it
// records the selection (each view with its superview, and the special view's identifier),
// takes views out of the edited tree and puts them back, and keeps the keyboard target on an
// editor window of the resource. Clear, copy and cut, paste and duplicate derive from it.
#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/commands/Command.h"
#include "framework/toolbox/MacTypes.h"

class CViewsLeaving;

class CVBCManager;
class TView;
class TWindow;

// Puts the keyboard target back on an editor view of the resource: the worksheet's dialog view,
// else the active hierarchy window's hierarchy view, else the active window's own target, else
// the application.
void KLUDGE_TARGET_IMPROVE(CVBCManager* manager);
// The view becomes the keyboard target of its window, and the target itself only when its window
// is the active one.
void TargetInItsWindow(TView* view);

class TWSAbstractCmd : public TCommand {
public:
    // Changes the document unless it is a plain copy.
    TWSAbstractCmd(CommandNumber command, CVBCManager* manager);
    // Frees a taken-out proto window still held; a cut or a clear that stands done frees the
    // views it took out. Views back in the tree are never freed here, nor views another command
    // took out.
    ~TWSAbstractCmd() override;

    // Records the selection (nothing when none is selected, the proto view counted).
    void DoIt() override;
    void RedoIt() override {}
    // Makes the first recorded view with the special identifier the special view again.
    void UndoIt() override;

    CVBCManager* GetManager() const { return fManager; }
    const std::vector<TView*>& GetRecordedViews() const { return fViews; }
    TWindow* GetTakenOutWindow() const { return fTakenOutWindow; }

protected:
    // The views this command took out and has not put back: only these are its to put back or
    // free. Another window's command may have taken out a view this one recorded.
    bool HoldsOut(TView* view) const { return fTakenOut.count(view) != 0; }

    // Takes every selected view out of the tree, from a snapshot of the selection.
    void ClearCutViews();
    // The proto view gives up its window (the command holds it); any other view leaves its
    // superview, a scroller with its scroll bars: those given, else those beside it.
    // With a go, the view leaves with the go's other views when the go ends.
    void RemoveViewGuts(TView* view, CViewsLeaving* going = nullptr, const std::vector<TView*>* bars = nullptr);
    // Puts the views of the list this command holds out (with their scroll bars) back among their
    // recorded superviews' subviews where each stood, so that the order written is the one read.
    void PutBackInPlaces(const std::vector<TView*>& views, const std::vector<TView*>& superViews);
    // Puts back a view this command took out (with its scroll bars) and selects it; a view that
    // another command holds out stays out and unselected.
    void RestoreView(TView* view, TView* superView);
    void RestoreViewToSelection(TView* view);
    // Frees the views of the list this command still holds out, each with the scroll bars it
    // took out beside it.
    void FreeHeldOut(const std::vector<TView*>& views);
    // The recorded views back where they were, the proto window too; without the target step
    // for a cut.
    void PutBackRecorded(bool target);
    // The recorded views selected again, then DoIt.
    void ReselectAndDo();

    CVBCManager* fManager;               // not owned
    TWindow* fTakenOutWindow = nullptr;  // owned while set
    std::vector<TView*> fViews;          // the tree's, or ours while taken out
    std::vector<TView*> fSuperViews;     // at the same positions
    // The scroll bars a scroller took out with it, by scroller: ours while out, as the views.
    std::map<TView*, std::vector<TView*>> fScrollBars;
    std::unordered_set<TView*> fTakenOut;  // ours: see HoldsOut
    // Where each view taken out stood: its index among its superview's subviews when its go took
    // it out, and which go of the command that was (a later go saw the tree without the earlier).
    struct Place {
        SInt32 go = 0;
        SInt32 index = -1;
    };
    std::unordered_map<TView*, Place> fPlaces;
    SInt32 fGoes = 0;
    IdentifierType fSpecialID = '    ';
    // Whether the recorded views stand out of the tree while the command is done (clear, cut).
    bool fTakesViewsOut = false;
    TView* fProtoView = nullptr;  // not owned: the tree's root when the views were recorded
};
