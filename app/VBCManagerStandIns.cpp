// The reading of a view resource into the edited tree, as little of it as writing and the
// selection need: the tree is made, read and thrown away again.
#include <vector>

#include "app/ProtoDocument.h"
#include "app/ProtoView.h"
#include "app/VBCManager.h"
#include "editor/InterAction.h"
#include "framework/application/Application.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Window.h"
#include "streams/ProtoViewServer.h"

CVBCManager::~CVBCManager() { DeleteTree(); }

// The selection list and the special view point into the tree, so they are dropped before the
// windows and the proto view are deleted. Each pointer is nulled, so a later call, such as from
// the destructor, deletes nothing twice.
void CVBCManager::DeleteTree() {
    ClearSelections();
    fSelectionList.reset();
    fSpecialView = nullptr;
    delete fProtoWindow;
    fProtoWindow = nullptr;
    delete fRemovedWindow;
    fRemovedWindow = nullptr;
    delete fProtoView;
    fProtoView = nullptr;
}

TProtoView* CVBCManager::GetProtoView() {
    // ReadProtoView always leaves a proto view unless it throws, in which case the exception
    // passes out of here.
    if (!fProtoView) ReadProtoView();
    return fProtoView;
}

void CVBCManager::CreateNewProtoView() {
    DeleteTree();
    fProtoView = new TProtoView;
    fProtoView->IProtoView(this);
    CreateSelectionList();
}

void CVBCManager::InstallProtoWindow(TWindow* window) {
    if (!window || !fProtoView) return;
    // The window's shown and enabled state is stored in the proto view before the window is
    // hidden.
    fProtoView->SetSavedWindowState(window->IsShown(), window->IsEnabled());
    fProtoWindow = window;
    window->SetShown(false);
    // The proto view takes the window's size, then the subviews move over one at a time from index
    // 0 until the window has none.
    fProtoView->Resize(window->GetSize(), false);
    while (window->CountSubViews() > 0) fProtoView->AddSubView(window->RemoveSubView(window->GetSubView(0)));
    // The window leaves its document's window list, or the application's list when it has no
    // document.
    if (TDocument* document = window->GetDocument())
        document->DeleteWindow(window);
    else if (gApplication)
        gApplication->DeleteWindow(window);
}

void CVBCManager::ReadProtoView() {
    CreateNewProtoView();
    SInt16 from = fDocument->GetScratchRefNum();
    // A resource that is not found leaves the new, empty proto view and selection list in place.
    if (!fDocument->GetSDResource(kViewResourceType, fRsrcID)) return;
    // The tree is read from the scratch file unless the resource was found in another file, and
    // then from the document's file.
    if (fDocument->GetSDRsrcRefNum(kViewResourceType, fRsrcID) != from) from = fDocument->GetDocumentRefNum();
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    CSaveResFile_AC saved(from);
    TView* root = nullptr;
    try {
        CEditorModeScope editorMode(*gProtoViewServer, true);
        root = gProtoViewServer->DoCreateViews(fDocument, nullptr, fRsrcID, CLongPoint_AC());
    } catch (...) {
        // A failed read deletes the whole tree, so no half-built tree or proto view is left
        // behind.
        DeleteTree();
        throw;
    }
    if (auto* window = dynamic_cast<TWindow*>(root)) {
        Str255 title = {0};
        // A title resource ID of -1 leaves the title empty.
        if (window->GetTitleRsrcID() != -1) GetIndString(title, window->GetTitleRsrcID(), window->GetTitleIndex());
        window->SetTitle(CStr255_AC::FromPascal(title));
        InstallProtoWindow(window);
    } else if (root) {
        fProtoView->AddSubView(root);
    }
    // Each subtree is walked depth first with an explicit stack, and every view's interaction is
    // handed this manager.
    for (SInt32 i = 0; i < fProtoView->CountSubViews(); ++i) {
        std::vector<TView*> pending{fProtoView->GetSubView(i)};
        while (!pending.empty()) {
            TView* view = pending.back();
            pending.pop_back();
            if (TInterAction* interaction = GetInterAction(view)) interaction->SetManager(this);
            for (SInt32 j = 0; j < view->CountSubViews(); ++j) pending.push_back(view->GetSubView(j));
        }
    }
    ClearSelections();
}

void CVBCManager::UpdateProtoView() {
    ClearSelections();
    DeleteTree();
    ReadProtoView();
    // The sender 6020 matches no window kind, so every open window rebuilds its structure.
    RefreshStructure(6020, true);
}
