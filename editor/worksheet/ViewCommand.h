// The worksheet's view commands: the tracker that moving and aligning views build on, and the
// creation of a view by dragging out its frame with a palette creation tool. A creation makes the
// view of the tool's class (a standard framework class, or a view helper's), gives it a default
// title or content and an identifier unique in the tree, attaches, selects and opens it for
// in-place editing of its title; undo takes it out again and redo puts it back.
#pragma once

#include <memory>
#include <vector>

#include "framework/commands/Tracker.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class CVBCManager;
class TDocument;
class TView;

// The rectangle two points span, whichever corners they are.
CLongRect_AC Spanned(const CLongPoint_AC& a, const CLongPoint_AC& b);

// A tracker in a view of a view resource's tree, with the resource's manager; the views or
// records a subclass works on go into its list.
class TViewCommand : public TTracker {
public:
    TViewCommand(CommandNumber command, TDocument* document, TView* view, CVBCManager* manager,
                 const CLongPoint_AC& point);

    CVBCManager* GetManager() const { return fManager; }

protected:
    CVBCManager* fManager = nullptr;  // not owned
    std::unique_ptr<TemplateList_AC<TView>> fList = std::make_unique<TemplateList_AC<TView>>();
};

// Drags out a frame in the container and makes a view there. A drag of 6 pixels or less either
// way makes nothing and leaves nothing to undo.
class TViewCreationCommand : public TTracker {
public:
    // The command number is the tool.
    TViewCreationCommand(SInt16 tool, TDocument* document, TView* container, CVBCManager* manager,
                         const CLongPoint_AC& mouse);
    // A creation that is undone owns the view it took out and frees it.
    ~TViewCreationCommand() override;

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    // One name for every tool: the command number is the tool's.
    CStr255_AC GetCommandName() const override;

    // Makes the view of the tool inside the container (the size may change as the class wants);
    // none here.
    virtual TView* DoCreateView(TView* container, const CLongPoint_AC& location, CLongPoint_AC& size);
    // Names, selects and records the new view and starts editing its title.
    void SetView(TView* view, IdentifierType identifier);

    TView* GetCreatedView() const { return fCreatedView; }
    bool IsUndone() const { return fUndone; }

protected:
    TView* fCreatedView = nullptr;  // the tree's, or ours while undone
    CLongPoint_AC fAnchor;
    CLongPoint_AC fEndPoint;
    CVBCManager* fManager = nullptr;  // not owned
    SInt16 fTool = 0;
    bool fUndone = false;

private:
    // The views the creation added to the container besides the created view (the scroll bars
    // of a new scroller): they leave and come back with it.
    std::vector<TView*> fCompanions;
    TView* fSuperView = nullptr;  // not owned: where the view was when it was taken out
};

// The creation of the palette's standard classes (tools 4000 to 4020) and of the view helpers'
// classes (a tool from 4024 on).
class TStdObjectCreationCmd : public TViewCreationCommand {
public:
    using TViewCreationCommand::TViewCreationCommand;
    TView* DoCreateView(TView* container, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// A new pattern, picture or icon view shows the application's resource of that ID: copied into
// the document's scratch file when only the application has it ('cicn' and 'ICON' for an icon).
void DefaultPATToScratch(TDocument* document, ResID id);
void DefaultPICTToScratch(TDocument* document, ResID id);
void DefaultIconToScratch(TDocument* document, ResID id);
