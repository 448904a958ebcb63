/*
 * Builds and registers the adorners window, whose rows stand for a view's adorners. Clearing
 * before an apply deletes the records of adorners freed on deletion, empties the view's list and
 * notes whether a default button's ring went with them. Applying then attaches each row through
 * its helper with a running index and priority, drops a list left empty or holding only the draw
 * adorner, and uses that note. A draw row is put ahead of the first other adorner and taken away
 * when it is the last row.
 */
#include "bedorners/AdornWnd.h"

#include "app/manager/VBCManager.h"
#include "app/manager/WindowKinds.h"
#include "bedorners/AdornerHelper.h"
#include "bedorners/HelperListViews.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Button.h"
#include "framework/views/View.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr SInt16 kAdornersPanelOffset = 59;
constexpr SInt16 kAdornersWindowOffset = 7;
constexpr char kDrawAdornerClassName[] = "TDrawAdorner";
constexpr char kDrawRowText[] = "Draw";

bool MakesDrawAdorner(const TBedornerHelper& helper) {
    CStr63_AC name;
    helper.GetBedornerClassName(name);
    return EqualString(name, kDrawAdornerClassName, false, true);
}

UnregisteredWindow<TManagedWindow> MakeAdornWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kAdornersWindowViewID);
    WindowAs<TAdornWnd>(made).IAdornWnd(&manager);
    return made;
}

}  // namespace

TAdornWnd::TAdornWnd() {
    fHelperListType = 'ABDL';
    fWindowOffset = kAdornersWindowOffset;
}

void TAdornWnd::IAdornWnd(CVBCManager* manager) {
    IBedornWnd(manager, kAdornersWindowKind);
    if (manager)
        if (TManagedWindow* templateData = manager->GetWindowOfKind(kTemplateDataWindowKind))
            AddDependent(templateData);
    TellChosenRow();
}

void TAdornWnd::AttachToOwnerView(TAdornerHelper* helper, TView* view, SInt16 count, SInt16* index, bool* drawSeen,
                                  SInt8* priority) {
    // The index is raised before attaching, so the first row is 1 and the last equals count; the
    // priority carries from one row to the next through its pointer.
    ThrowIfBadCast_AC(helper);
    *index = SInt16(*index + 1);
    helper->AttachToViewWithPriority(view, *index, count, priority);
    if (MakesDrawAdorner(*helper)) *drawSeen = true;
}

void TAdornWnd::ApplyAttachedHelpersToOwnerView(TView* view) {
    CHelperList* helpers = GetAttachedList()->GetHelperList();
    const SInt16 count = SInt16(helpers ? helpers->GetSize() : 0);
    SInt16 index = 0;
    bool drawSeen = false;
    SInt8 priority = 0;
    for (SInt16 i = 1; i <= count; ++i)
        AttachToOwnerView(dynamic_cast<TAdornerHelper*>(helpers->GetHelperAt(i)), view, count, &index, &drawSeen,
                          &priority);
    // index counts the rows attached: 1 with drawSeen means the draw adorner was the only one, so
    // the list and its record go just as when none was attached.
    if (index == 0 || (index == 1 && drawSeen)) {
        if (TAdornerList* list = view->GetAdornerList()) {
            ObjectDictionary().DeleteOwner(list);
            view->SetAdornerList(nullptr);
        }
    }
    // A default button is stored as its round-rectangle ring: the ring taken off the list takes
    // the default state with it, or the button's write would put a ring back.
    if (auto* button = dynamic_cast<TButton*>(view))
        if (fClearedRing && button->GetDefaultState() && !button->HasRoundRectAdorner())
            button->SetDefaultState(false, true);
    // The flag serves one apply: ClearBedornerList sets it and has to run first, and it is reset
    // here.
    fClearedRing = false;
}

void TAdornWnd::InstallHelpersForAttachedBedorners(TView* view) {
    TAdornerList* list = view ? view->GetAdornerList() : nullptr;
    if (!list) return;
    // A copy: listing reads the adorners, and their records, and changes nothing.
    const std::vector<AdornerElement> entries = list->Entries();
    for (const AdornerElement& entry : entries) GetAttachedList()->InsertHelperForBedorner(entry.fAdorner);
}

void TAdornWnd::ClearBedornerList(TView* view) {
    if (!view) return;
    const auto* button = dynamic_cast<const TButton*>(view);
    // Read before the adorners go: only a default button that still holds its round-rectangle ring
    // sets it.
    fClearedRing = button && button->GetDefaultState() && button->HasRoundRectAdorner();
    if (TAdornerList* list = view->GetAdornerList()) {
        for (const AdornerElement& entry : list->Entries())
            if (entry.fAdorner->GetFreeOnDeletion()) ObjectDictionary().DeleteOwner(entry.fAdorner);
        view->RemoveAllAdorners();
    }
    // A list shared with other views stays theirs: this view gets one of its own.
    if (!view->GetAdornerList()) {
        view->SetAdornerList(new TAdornerList);
        ObjectDictionary().MakeNewExtraInfo(view->GetAdornerList(), CStr255_AC("TAdornerList"), true);
    }
}

SInt16 TAdornWnd::GetPanelOffset() const { return kAdornersPanelOffset; }

void TAdornWnd::InstallPanel(TBedornerHelper* helper) {
    TBedornWnd::InstallPanel(helper);
    if (IsWindowActive()) TellChosenRow();
}

void TAdornWnd::TellChosenRow() { Changed(kAdornersShownChange, this); }

void TAdornWnd::AttachHelper(TBedornerHelper* helper) {
    ThrowIfNULL_AC(helper, paramErr);
    // Owned from here, so the helper is freed if making the draw row throws.
    std::unique_ptr<TBedornerHelper> owned(helper);
    if (GetAttachedList()->CountItems() == 0 && !MakesDrawAdorner(*owned)) {
        // The draw row is cloned from the registered draw helper, loaded from the shared draw
        // adorner and inserted while the list is empty, so it comes before the row the base then
        // attaches.
        if (TBedornerHelper* draw = GetHelperForClassName(CStr63_AC(kDrawAdornerClassName))) {
            std::unique_ptr<TBedornerHelper> drawRow(draw->Clone());
            drawRow->InitializeFromBedorner(TAdorner::fgDrawAdorner);
            GetAttachedList()->InsertHelperLast(drawRow.release(), false);
        }
    }
    TBedornWnd::AttachHelper(owned.release());
}

void TAdornWnd::RemovedHelper() {
    TAttachedListView* list = GetAttachedList();
    // The draw row is recognized by its text, and only when it is the single row left.
    if (list->CountItems() == 1 && list->GetItemText(1) == kDrawRowText) list->RemoveHelperAt(1);
}

void InitUAdornWnd() {
    CClassRegistration_AC::RegisterClass_AC<TAdornWnd>("TAdornWnd");
    SetWindowMaker(kAdornersWindowKind, MakeAdornWindow, true);
}
