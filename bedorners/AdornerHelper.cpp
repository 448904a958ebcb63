/*
 * Helpers that turn an adorner row's panel into an adorner and attach it to a view. Each helper
 * loads its identifier, free-on-deletion flag and user class name from an adorner or from
 * defaults, snapshots them, and shows and reads them in its panel. On apply,
 * AttachToViewWithPriority takes an adorner from GetNewAdorner, gives it a dictionary record and
 * adds it to the view at a priority worked out from the row order. Standard helpers hand back the
 * framework's shared adorners when these are not freed on deletion; compatibility helpers pack
 * eight check boxes into one adornment byte.
 */
#include "bedorners/AdornerHelper.h"

#include <memory>
#include <string>

#include "bedorners/BehaviorHelper.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/Adorners.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr IdentifierType kFreeOnDeletionBox = 'FDEL';
constexpr char kDrawAdornerClass[] = "TDrawAdorner";

// The identifier and free-on-deletion flag a new standard row starts with, by class; the seven
// classes not freed on deletion are the classes of the shared adorners below.
constexpr StandardAdornerDefaults kAdornerDefaults[] = {
    {"TDimAdorner", 'dima', false},
    {"TDrawAdorner", 'draw', false},
    {"TEraseAdorner", 'eras', false},
    {"THiliteAdorner", 'hili', false},
    {"TResizeIconAdorner", 'resz', false},
    {"TSelectionAdorner", 'sele', false},
    {"TPrintAdorner", 'prnt', false},
    {"TFrameAdorner", 'fram', true},
    {"TLineBottomAdorner", 'lnbo', true},
    {"TLineLeftAdorner", 'lnlf', true},
    {"TLineRightAdorner", 'lnrt', true},
    {"TLineTopAdorner", 'lntp', true},
    {"TOvalAdorner", 'oval', true},
    {"TRRectAdorner", 'rrct', true},
    {"TShadowedFrameAdorner", 'sfra', true},
    {"TBackgroundAdorner", 'bgad', true},
    {"TModalBackgroundAdorner", 'mbad', true},
    {"TBorderFrameAdorner", 'bfad', true},
    {"TControlFocusAdorner", 'focs', true},
    {"TNotchedBorderFrameAdorner", 'nbad', true},
    {"TNotchedWhiteBackgroundAdorner", 'ngad', true},
    {"TWhiteBackgroundAdorner", 'wgad', true},
};

// The shared adorners in the order their class names are tested.
struct SharedAdorner {
    const char* className;
    TAdorner* adorner;
};
const SharedAdorner kSharedAdorners[] = {
    {"TDimAdorner", TAdorner::fgDimAdorner},
    {"TDrawAdorner", TAdorner::fgDrawAdorner},
    {"TEraseAdorner", TAdorner::fgEraseAdorner},
    {"THiliteAdorner", TAdorner::fgHiliteAdorner},
    {"TResizeIconAdorner", TAdorner::fgResizeIconAdorner},
    {"TSelectionAdorner", TAdorner::fgSelectionAdorner},
    {"TPrintAdorner", TAdorner::fgPrintAdorner},
};

// Shared adorners are matched by address, so a separate instance of the same class does not count
// as shared.
bool IsSharedAdorner(const TAdorner* adorner) {
    for (const SharedAdorner& shared : kSharedAdorners)
        if (shared.adorner == adorner) return true;
    return false;
}

// An adorner of a class the editor has an edit-mode variant of is made as that variant, as it is
// when read from an edited resource: attaching the framework's class in the editor would do at
// once what the adorner does in a running application (a white background replaces the view's
// drawing environment).
MStreamable_AC* NewAdornerOfClass(const CStr63_AC& className) {
    // For example "TWhiteBackgroundAdorner" is first looked up as "TWhiteBackgroundAdorner_VX";
    // the plain name is made only when no class of that name is registered.
    const std::string editMode = std::string(className.View()) + "_VX";
    if (CClassRegistration_AC::GetClassDescFromClassName(editMode))
        return CClassRegistration_AC::NewByClassName(editMode);
    return CClassRegistration_AC::NewByClassName(className.View());
}

}  // namespace

StandardAdornerDefaults DefaultsForAdornerClass(const CStr63_AC& className) {
    for (const StandardAdornerDefaults& row : kAdornerDefaults)
        if (className == row.className) return row;
    // An unknown class gets an empty name and kNoIdentifier, and is freed on deletion.
    return {"", kNoIdentifier, true};
}

SInt8 AdornerPriority(bool isDrawAdorner, SInt16 index, SInt16 count, SInt8 previous) {
    // Worked with count 3: rows Draw, A, B give 64, then 2-3+127 = 126, then 127; rows A, Draw, B
    // give 0, 64, 127; rows A, B, C give 0, 1, 127. The draw adorner always sits at 64 and the
    // last row at 127; rows before the draw climb from 0, and the row just after it starts from
    // index - count + 127.
    if (isDrawAdorner) return 64;
    if (previous == 64) return SInt8(index - count + 127);
    if (index == 1) return 0;
    if (index == count) return 127;
    return SInt8(previous + 1);
}

// --- TAdornerHelper ---

TBedornerHelper* TAdornerHelper::Clone() const { return new TAdornerHelper(*this); }

void TAdornerHelper::InitializeBedornerFields(TView*) {
    fIdentifier = kNoIdentifier;
    fFreeOnDeletion = true;
    // The snapshot follows the setting, so a fresh row starts out unchanged.
    MarkFieldsInitial();
}

void TAdornerHelper::MarkFieldsInitial() {
    fInitialIdentifier = fIdentifier;
    fInitialUserClassName = fUserClassName;
}

void TAdornerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBedornerHelper::InitializeFromBedorner(bedorner);
    if (auto* adorner = dynamic_cast<TAdorner*>(bedorner)) {
        fIdentifier = adorner->GetIdentifier();
        fFreeOnDeletion = adorner->GetFreeOnDeletion();
    }
    // The snapshot is taken after the adorner's values are copied; a bedorner that is not an
    // adorner leaves the identifier and flag as they were.
    MarkFieldsInitial();
}

void TAdornerHelper::InitializePanelAttributes(TView* panelArea) {
    NeedSubViewAs<TEditText>(panelArea, 'CLSN').SetText(CStr255_AC(fUserClassName.View()), true);
    ShowIdentifierField(panelArea, 'CLID', fIdentifier);
    ShowCheckBox(panelArea, kFreeOnDeletionBox, fFreeOnDeletion);
}

void TAdornerHelper::ExtractPanelAttributes(TView* panelArea) {
    fUserClassName = ReadClassNameField(panelArea);
    fIdentifier = ReadIdentifierField(panelArea, 'CLID');
    fFreeOnDeletion = ReadCheckBox(panelArea, kFreeOnDeletionBox);
}

TAdorner* TAdornerHelper::GetNewAdorner() { return nullptr; }

void TAdornerHelper::AttachToViewWithPriority(TView* view, SInt16 index, SInt16 count, SInt8* priority) {
    ThrowIfNULL_AC(view, paramErr);
    ThrowIfNULL_AC(priority, paramErr);
    *priority =
        AdornerPriority(EqualString(fBedornerClassName, kDrawAdornerClass, false, true), index, count, *priority);
    TAdorner* adorner = GetNewAdorner();
    ThrowIfBadAlloc_AC(adorner);
    const bool shared = IsSharedAdorner(adorner);
    // Until the view's list counts it, a new adorner is ours to free.
    std::unique_ptr<TAdorner> made(shared ? nullptr : adorner);
    // A shared adorner keeps its dictionary record unless ChangedClassName holds; a new adorner
    // always gets a fresh record under the user class name and receives the template data.
    if (!shared || ChangedClassName()) {
        ObjectDictionary().DeleteOwner(adorner);
        ObjectDictionary().MakeNewExtraInfo(adorner, CStr255_AC(fUserClassName.View()), true);
        if (!shared) PassOnTemplateData(adorner);
    }
    // Nobody else holds a new adorner: the last list to let it go frees it.
    if (!shared) adorner->GiveToLists();
    // The unique_ptr lets go only after AddAdorner returns, so a throw from it still frees a new
    // adorner.
    view->AddAdorner(adorner, *priority);
    made.release();
    StandFor(adorner);
}

// --- TStandardAdornerHelper ---

TBedornerHelper* TStandardAdornerHelper::Clone() const { return new TStandardAdornerHelper(*this); }

void TStandardAdornerHelper::InitializeBedornerFields(TView* view) {
    TAdornerHelper::InitializeBedornerFields(view);
    const StandardAdornerDefaults defaults = DefaultsForAdornerClass(fBedornerClassName);
    fIdentifier = defaults.identifier;
    fFreeOnDeletion = defaults.freeOnDeletion;
    MarkFieldsInitial();
}

TAdorner* TStandardAdornerHelper::GetNewAdorner() {
    // The shared adorner itself is returned, so setting its identifier changes it for every view
    // it is attached to.
    if (!fFreeOnDeletion) {
        for (const SharedAdorner& shared : kSharedAdorners) {
            if (!EqualString(fBedornerClassName, shared.className, false, true)) continue;
            if (ChangedIdentifier()) shared.adorner->SetIdentifier(fIdentifier);
            return shared.adorner;
        }
    }
    std::unique_ptr<MStreamable_AC> made;
    // A copy of the kept bedorner is tried first when KeptBedornerIsOfOtherClass holds; without
    // one, a new object of the row's class is made.
    if (KeptBedornerIsOfOtherClass()) made.reset(NewCopyOfKeptBedorner());
    if (!made) made.reset(NewAdornerOfClass(fBedornerClassName));
    auto* adorner = dynamic_cast<TAdorner*>(made.get());
    // Checked while made still owns the object, so one that is not a TAdorner is freed as the
    // throw unwinds.
    ThrowIfBadAlloc_AC(adorner);
    made.release();
    adorner->SetIdentifier(fIdentifier);
    adorner->SetFreeOnDeletion(fFreeOnDeletion);
    return adorner;
}

TBedornerHelper* TResizeIconAdornerHelper::Clone() const { return new TResizeIconAdornerHelper(*this); }

bool TResizeIconAdornerHelper::CanAttachToView(TView* view) { return dynamic_cast<TWindow*>(view) != nullptr; }

SInt16 TResizeIconAdornerHelper::GetRefusalWarning(TView* view) {
    // A null view gets the base warning; any other refused view gets the window-only warning.
    return view ? kOnlyWindowWarning : TStandardAdornerHelper::GetRefusalWarning(view);
}

// --- TCompatibilityAdornerHelper ---

namespace {

struct AdornmentBox {
    IdentifierType box;
    UInt8 bit;
};
// Each box sets its own bit of the adornment byte; all eight checked give 255.
constexpr AdornmentBox kAdornmentBoxes[] = {{'TOP ', 1},  {'LEFT', 2},  {'BOTT', 4},  {'RGHT', 8},
                                            {'PATF', 16}, {'OVAL', 32}, {'RRCT', 64}, {'SHAD', 128}};

}  // namespace

TBedornerHelper* TCompatibilityAdornerHelper::Clone() const { return new TCompatibilityAdornerHelper(*this); }

void TCompatibilityAdornerHelper::InitializeBedornerFields(TView* view) {
    TAdornerHelper::InitializeBedornerFields(view);
    fIdentifier = 'comp';
    fAdornment = 0;
    MarkFieldsInitial();
}

void TCompatibilityAdornerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TAdornerHelper::InitializeFromBedorner(bedorner);
    if (auto* compatibility = dynamic_cast<TCompatibilityAdorner*>(bedorner))
        fAdornment = UInt8(compatibility->GetAdornment());
}

void TCompatibilityAdornerHelper::InitializePanelAttributes(TView* panelArea) {
    TAdornerHelper::InitializePanelAttributes(panelArea);
    for (const AdornmentBox& box : kAdornmentBoxes) ShowCheckBox(panelArea, box.box, (fAdornment & box.bit) != 0);
}

void TCompatibilityAdornerHelper::ExtractPanelAttributes(TView* panelArea) {
    TAdornerHelper::ExtractPanelAttributes(panelArea);
    // Built up from zero, so a box turned off clears its bit.
    UInt8 adornment = 0;
    for (const AdornmentBox& box : kAdornmentBoxes)
        if (ReadCheckBox(panelArea, box.box)) adornment = UInt8(adornment | box.bit);
    fAdornment = adornment;
}

TAdorner* TCompatibilityAdornerHelper::GetNewAdorner() {
    // A new compatibility adorner on each call; this class never hands out a shared one.
    auto* adorner = new TCompatibilityAdorner;
    adorner->SetAdornment(SInt8(fAdornment));
    adorner->SetIdentifier(fIdentifier);
    adorner->SetFreeOnDeletion(fFreeOnDeletion);
    return adorner;
}
