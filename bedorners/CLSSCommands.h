// The edit commands of a document's class-template list: cut, copy and clear (TCLSSCopyCmd),
// paste (TCLSSPasteCmd) and duplicate (TCLSSDupCmd), undoable with the document as context.
// Copied templates travel on the clipboard as 'CLSS' records in a clip view of their own
// (TCLSSClipView, clip type 'ClCV'), so that they can be pasted into any open document. Each
// command keeps the very template objects it takes out or puts in and moves those between the
// document's manager and itself on undo and redo: names repeat, so none is found by its name.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/util/RsrcInfo.h"
#include "framework/commands/Command.h"
#include "framework/views/View.h"
#include "streams/CLSSData.h"

class CLSSMgr;
class TCLSSViewWindow;
class TCViewerGridView;
class TProtoDocument;

inline constexpr ResType kCLSSClipView = 'ClCV';

// The clipboard's view of copied class templates; other programs see only a note.
class TCLSSClipView : public TView {
public:
    TCLSSClipView();
    ~TCLSSClipView() override;

    bool ContainsClipType(ResType type) const override { return type == kCLSSClipView; }
    // The view's picture, then the note as text; no template data leaves the application.
    void WriteToDeskScrap() override;
    // The names of the templates, one a line.
    void Draw(const CLongRect_AC& area) override;

    // The list takes the record; the view grows to show its name. The template's whole name
    // is kept beside the record, whose own name stops at 31 characters.
    void AddTemplate(std::unique_ptr<CRsrcInfo> record, const CStr255_AC& name);
    void AddTemplate(std::unique_ptr<CRsrcInfo> record);
    const CRsrcSortedList& GetTemplates() const { return *fTemplates; }
    CStr255_AC GetTemplateName(const CRsrcInfo* record) const;

private:
    std::unique_ptr<CRsrcSortedList> fTemplates;    // by name
    std::map<const CRsrcInfo*, CStr255_AC> fNames;  // the whole names of fTemplates' records
};

// What the template commands share: the document and its manager.
class TCLSSCmd : public TCommand {
public:
    TCLSSCmd(CommandNumber command, TProtoDocument* document, bool canUndo, bool causesChange);

protected:
    // The document's list window, when it is open.
    TCLSSViewWindow* ListWindow() const;
    // Takes the template out of the manager (the command keeps it); an editor open on it
    // closes first without storing anything.
    CLSSData* TakeOut(CLSSData* tmpl);

    TProtoDocument* fDocument;  // not owned: the context
    CLSSMgr* fTemplates;        // not owned: the document's
};

// Cut (103), copy (104) or clear (106) of the selected templates.
class TCLSSCopyCmd : public TCLSSCmd {
public:
    TCLSSCopyCmd(CommandNumber command, TProtoDocument* document, TCViewerGridView* grid);
    ~TCLSSCopyCmd() override;  // a cut in effect deletes its templates

    void DoIt() override;
    void RedoIt() override;
    void UndoIt() override;

    const std::vector<CLSSData*>& GetCutList() const { return fCutList; }
    bool HoldsTemplates() const { return fTaken; }

private:
    void DoTheCut();

    TCViewerGridView* fGrid;                   // not owned: the list window's
    std::unique_ptr<TCLSSClipView> fClipView;  // until the clipboard takes it
    bool fIsCut;
    std::vector<CLSSData*> fCutList;  // the command's while fTaken, else the manager's
    bool fTaken = false;
};

// Paste (105) of the clipboard's templates, each under a name of its own; the base of duplicate.
class TCLSSPasteCmd : public TCLSSCmd {
public:
    TCLSSPasteCmd(CommandNumber command, TProtoDocument* document);
    ~TCLSSPasteCmd() override;  // templates out of the manager (undone) are deleted

    // A record that holds no whole template is raised, naming it, and nothing is added.
    void DoIt() override;
    void RedoIt() override;
    void UndoIt() override;

    const std::vector<CLSSData*>& GetPastedList() const { return fPastedList; }

protected:
    // The list window's rows, the templates added selected.
    void ShowPasted();

    std::vector<CLSSData*> fPastedList;  // the manager's while done, else the command's
    bool fInManager = false;

private:
    struct Source {
        std::unique_ptr<CRsrcInfo> record;  // a copy of the clipboard's
        CStr255_AC name;                    // the template's whole name
    };
    std::vector<Source> fSource;
};

// Duplicate (1010) of the selected templates: copies under names of their own and free IDs.
class TCLSSDupCmd : public TCLSSPasteCmd {
public:
    TCLSSDupCmd(CommandNumber command, TProtoDocument* document, TCViewerGridView* grid);
    ~TCLSSDupCmd() override;

    void DoIt() override;

private:
    std::vector<std::unique_ptr<CLSSData>> fCopies;  // until the first DoIt puts them in
};
