#include "bedorners/WindowCommands.h"

#include <memory>

#include "framework/application/Application.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Behavior.h"
#include "framework/views/DialogView.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

// Marks a window that an open-window command made: the resource and the document it was made
// for. It lives in the window's chain, so it goes when the window goes; it is never written.
class COpenedWindowMark : public TBehavior {
public:
    static constexpr IdentifierType kIdentifier = 'OWnd';
    COpenedWindowMark(SInt16 windowID, const TDocument* document)
        : TBehavior(kIdentifier), fWindowID(windowID), fDocument(document) {}
    bool Matches(SInt16 windowID, const TDocument* document) const {
        return fWindowID == windowID && fDocument == document;
    }

private:
    SInt16 fWindowID;
    const TDocument* fDocument;  // not owned; only compared
};

}  // namespace

// ---- TCloseWindowCmd -------------------------------------------------------------------------

TCloseWindowCmd::TCloseWindowCmd(TWindow* window)
    : TCommand(cCloseResponderWindow, nullptr, false, false, window), fWindow(window) {}

TCloseWindowCmd* TCloseWindowCmd::Clone() const { return new TCloseWindowCmd(fWindow); }

void TCloseWindowCmd::DoIt() {
    ThrowIfBadAlloc_AC(fWindow);
    // The window hears of the command only while it lives.
    fObjectToNotify = nullptr;
    if (fWindow->IsModal()) fWindow->CloseByUser();
    fWindow = nullptr;
}

// ---- TOpenWindowCmd --------------------------------------------------------------------------

TOpenWindowCmd::TOpenWindowCmd(SInt16 windowID, bool useDocument, bool openNewWindow, TDocument* document,
                               SInt16 resourceFile)
    : TCommand(cOpenResponderWindow, document, false, false, document), fWindowResourceID(windowID),
      fUseDocument(useDocument), fOpenNewWindow(openNewWindow), fResourceFile(resourceFile) {}

TOpenWindowCmd* TOpenWindowCmd::Clone() const {
    return new TOpenWindowCmd(fWindowResourceID, fUseDocument, fOpenNewWindow, fContext, fResourceFile);
}

bool TOpenWindowCmd::IsDialog(const TView* view) { return dynamic_cast<const TDialogView*>(view) != nullptr; }

bool TOpenWindowCmd::FindMyWindow(const TWindow* window) const {
    if (!window || !window->IsOpen()) return false;
    auto* mark = dynamic_cast<COpenedWindowMark*>(window->GetBehaviorWithIdentifier(COpenedWindowMark::kIdentifier));
    return mark && mark->Matches(fWindowResourceID, fUseDocument ? fContext : nullptr);
}

TWindow* TOpenWindowCmd::FindOpenWindow() const {
    if (!gApplication) return nullptr;
    for (TDocument* document : gApplication->GetDocuments())
        for (TWindow* window : document->GetWindows())
            if (FindMyWindow(window)) return window;
    for (TWindow* window : gApplication->GetWindows())
        if (FindMyWindow(window)) return window;
    return nullptr;
}

void TOpenWindowCmd::DoIt() {
    if (!fOpenNewWindow) {
        if (TWindow* open = FindOpenWindow()) {
            open->Select();
            return;
        }
    }
    ThrowIfBadAlloc_AC(gProtoViewServer);
    TDocument* document = fUseDocument ? fContext : nullptr;
    std::unique_ptr<TWindow> window;
    {
        // Read as the run-mode window of the resource is, so that its views are the same classes.
        CSaveResFile_AC tried(fResourceFile != 0 ? fResourceFile : CurResFile());
        CEditorModeScope editor(*gProtoViewServer, true);
        window.reset(gProtoViewServer->NewTemplateWindow(fWindowResourceID, document));
    }
    ThrowIfBadAlloc_AC(window.get());
    window->AddBehavior(new COpenedWindowMark(fWindowResourceID, document));
    // Windows are mostly kept hidden in their resources, to be shown by the program that uses them.
    if (!window->IsShown()) window->Show(true, false);
    bool hasDialogView = false;
    for (SInt32 i = 0; i < window->CountSubViews() && !hasDialogView; ++i)
        hasDialogView = IsDialog(window->GetSubView(i));
    if (window->IsModal() && hasDialogView) {
        window->Open();
        TWindow* posed = window.release();  // the application frees it once closed
        posed->PoseModally();
        if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(posed);
        if (posed->IsOpen()) posed->Close();
        return;
    }
    if (window->IsModal()) window->SetModal(false);
    window->Open();
    window.release();  // the application's or the document's window list holds it
}
