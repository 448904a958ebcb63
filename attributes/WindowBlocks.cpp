/*
 * Panels for a proto window's settings, driven by tables that map window kinds to proc IDs,
 * floating proc IDs to their classic forms, classic proc IDs to appearance ones, and check-box
 * changes to new proc IDs. TWindowBlock fills the panel from the manager's proto window, then
 * keeps the kind cluster, the zoom, close and size boxes, the proc ID field and the definitions
 * popup in step as each is edited. On apply it writes the flag rows and remakes the toolbox window
 * with the typed proc ID, restoring the old values if that fails. TWindowBlockThree overrides the
 * virtual lookups to add floating, side-title and appearance forms, and can swap the proto window
 * for a new one of the other window class.
 */
#include "attributes/WindowBlocks.h"

#include <algorithm>
#include <string>

#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "attributes/Block.h"
#include "attributes/LabelCluster.h"
#include "attributes/ViewBlocks.h"
#include "framework/application/Application.h"
#include "framework/documents/Document.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Behavior.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TEView.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/WindowKinds.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/EditText_VX.h"

namespace {

// --- The tables ---

const ProcKindRow kWindowKinds[] = {
    // kind   proc  zoom   close  size   floats as
    {'docP', 0, false, true, true, 1987}, {'dBxP', 1, false, false, false, 0},   {'plan', 2, false, false, false, 0},
    {'altD', 3, false, false, false, 0},  {'ngDP', 4, false, true, false, 1985}, {'mDBP', 5, false, false, false, 0},
    {'zmDP', 8, true, true, true, 1991},  {'zNDP', 12, true, true, false, 1989}, {'rDPr', 16, false, true, false, 0},
};

// Each row names a floating proc ID, the classic proc ID it floats, and whether it has a side
// title; each side-title row is 8 above its plain row, so 1993 is 1985 plus kSideTitleStep and
// floats proc 4.
const FloatingProcIDRow kFloatingProcIDs[] = {
    {1985, 4, false}, {1987, 0, false}, {1989, 12, false}, {1991, 8, false},
    {1993, 4, true},  {1995, 0, true},  {1997, 12, true},  {1999, 8, true},
};

// Pairs each classic proc ID with its appearance counterpart, searched both ways by the Translate
// functions; the appearance side-title floaters sit 16 above their plain ones (1057 and 1073),
// which is why kAppearanceSideTitleStep differs from kSideTitleStep.
const AppearanceRow kAppearance[] = {
    {0, 1025},    {1, 1042},    {2, 1040},    {3, 1041},    {4, 1024},    {5, 1043},    {8, 1031},    {12, 1030},
    {1985, 1057}, {1987, 1059}, {1989, 1069}, {1991, 1071}, {1993, 1073}, {1995, 1075}, {1997, 1085}, {1999, 1087},
};

// A rule fires when its box is toggled to the given state while the proc ID field shows the given
// value; for example turning 'Zoom' on with 0 shown gives 8, the 'zmDP' kind, and turning 'Rsiz'
// on with 4 shown gives 0.
const RadioRuleRow kRadioRules[] = {
    // box  shown  turned on  gives
    {'Rsiz', 4, true, 0},  {'Rsiz', 0, false, 4}, {'Rsiz', 12, true, 8}, {'Rsiz', 8, false, 12}, {' GO ', 5, true, 4},
    {' GO ', 4, false, 5}, {'Zoom', 0, true, 8},  {'Zoom', 8, false, 0}, {'Zoom', 4, true, 12},  {'Zoom', 12, false, 4},
};

// The definition families the window manager draws itself: the classic, rounded, appearance
// and floating ones.
constexpr SInt16 kSystemDefinitions[] = {0, 1, 64, 65, 66, 67, 124};

constexpr IdentifierType kKindCluster = 'clus';
constexpr IdentifierType kProcIDField = 'prID';
constexpr IdentifierType kVariationField = 'vrcd';
constexpr IdentifierType kVariationLabel = 'vcst';
constexpr IdentifierType kDefinitionsPopup = 'cwpp';
constexpr IdentifierType kTitleCluster = 'LCLU';
constexpr SInt16 kFirstDefinitionItem = 3;  // after "Other" and the separator
// Distance between a floating proc ID and its side-title form, for example 1985 and 1993.
constexpr SInt16 kSideTitleStep = 8;
// The same distance among appearance proc IDs, for example 1057 and 1073.
constexpr SInt16 kAppearanceSideTitleStep = 16;
constexpr ResType kWDEFType = 'WDEF';
// The kinds that are disabled while floating is on.
constexpr IdentifierType kStandardKindsOfFloating[] = {'dBxP', 'plan', 'altD', 'mDBP', 'rDPr'};

// Linear search of kWindowKinds; callers take nullptr as no zoom, close or size box and, in
// GetProcID, as proc ID -1.
const ProcKindRow* KindRowOf(IdentifierType kind) {
    for (const ProcKindRow& row : kWindowKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Reads one flag through a pointer to member, so one template serves every flag row.
template <bool CWindowFlags::*Flag>
SInt32 ShowFlag(const TWindow& window) {
    return window.GetWindowFlags().*Flag ? 1 : 0;
}
template <bool CWindowFlags::*Flag>
void ApplyFlag(TWindow& window, SInt32 on) {
    CWindowFlags flags = window.GetWindowFlags();
    flags.*Flag = on != 0;
    window.SetWindowFlags(flags);
}
template <bool CWindowFlags::*Flag>
constexpr PanelRow<TWindow> FlagRow(IdentifierType box) {
    return {box, PanelControl::kCheckBox, ShowFlag<Flag>, ApplyFlag<Flag>};
}

// ShowRows calls each row's getter and ApplyRows its setter; rows with no functions are only
// declared here, and the block's own code reads and writes them.
const PanelRow<TWindow> kWindowRows[] = {
    {'Trgt', PanelControl::kIdentifier, [](const TWindow& w) { return SInt32(w.GetTargetID()); },
     [](TWindow& w, SInt32 id) { w.SetTargetID(IdentifierType(id)); }},
    FlagRow<&CWindowFlags::fHasCloseBox>(' GO '),
    FlagRow<&CWindowFlags::fResizable>('Rsiz'),
    FlagRow<&CWindowFlags::fDoFirstClick>('Hfck'),
    FlagRow<&CWindowFlags::fFreeOnClosing>('FonC'),
    FlagRow<&CWindowFlags::fDisposeOnFree>('DonF'),
    FlagRow<&CWindowFlags::fClosesDocument>('CDoc'),
    FlagRow<&CWindowFlags::fOpensWithDocument>('ODoc'),
    FlagRow<&CWindowFlags::fAdaptToScreen>('Adpt'),
    FlagRow<&CWindowFlags::fStagger>('Stag'),
    FlagRow<&CWindowFlags::fForceOnScreen>('Forc'),
    FlagRow<&CWindowFlags::fCenterHorizontally>('Horz'),
    FlagRow<&CWindowFlags::fCenterVertically>('Vert'),
    // The block's own code: the zoom box follows the proc ID, the rest make the proc ID.
    {'Zoom', PanelControl::kCheckBox},
    {kProcIDField, PanelControl::kNumber},
    {kVariationField, PanelControl::kNumber},
    {kDefinitionsPopup, PanelControl::kPopup},
    {kVariationLabel, PanelControl::kStaticText},
};

// Rows the 3.0 panel adds on top of kWindowRows.
const PanelRow<TWindow> kWindowThreeRows[] = {
    FlagRow<&CWindowFlags::fHidesOnSuspend>('HonS'),
    FlagRow<&CWindowFlags::fGeneratesActivates>('GAct'),
    // Floating is shown by the class as well as by the flag, and may make a new window.
    {'Flot', PanelControl::kCheckBox, nullptr, ApplyFlag<&CWindowFlags::fFloats>},
    {'FSTi', PanelControl::kCheckBox},
    {'AMgr', PanelControl::kCheckBox},
};

// Resources are only counted and named here: their data stay on disk.
class CNoResLoad {
public:
    // Turns resource loading off for the object's lifetime and puts back the earlier setting on
    // destruction.
    CNoResLoad() : fSaved(GetResLoad()) { SetResLoad(false); }
    ~CNoResLoad() { SetResLoad(fSaved); }
    // Not copyable, so the saved setting is restored exactly once.
    CNoResLoad(const CNoResLoad&) = delete;
    CNoResLoad& operator=(const CNoResLoad&) = delete;

private:
    bool fSaved;
};

// Both kResFileNotOpened and 0 count as no open file.
bool IsOpenRefNum(SInt16 refNum) { return refNum != kResFileNotOpened && refNum != 0; }

// The files custom definitions come from, in the order a same ID is taken from.
std::vector<SInt16> DefinitionFiles(const TProtoDocument* document) {
    // Order matters: AddWDEFItems skips an ID already listed, so a definition in the scratch file
    // hides one with the same ID in the document file, and both hide the application's.
    std::vector<SInt16> files;
    if (document) {
        if (IsOpenRefNum(document->GetScratchRefNum())) files.push_back(document->GetScratchRefNum());
        if (IsOpenRefNum(document->GetDocumentRefNum())) files.push_back(document->GetDocumentRefNum());
    }
    if (IsOpenRefNum(gApplicationRefNum)) files.push_back(gApplicationRefNum);
    return files;
}

// The system window made again from the window's fields with the scratch file current, where
// the document's own definitions and titles are found. The flags stay as the panel set them.
void RemakeSystemWindow(TWindow& window, const TProtoDocument* document) {
    // Without a document, or with its scratch file closed, the current resource file stays
    // current.
    const SInt16 scratch = document ? document->GetScratchRefNum() : CurResFile();
    CSaveResFile_AC saved(IsOpenRefNum(scratch) ? scratch : CurResFile());
    // Flags are read before the remake and written back after it, so the panel's values are what
    // the new toolbox window ends with.
    const CWindowFlags flags = window.GetWindowFlags();
    window.FreeIfWMgrWindow();
    window.CreateToolboxWindow();
    window.SetWindowFlags(flags);
    // A floating window's toolbox record is marked with the floating window kind.
    if (dynamic_cast<TFloatWindow*>(&window) && window.GetToolboxWindow())
        window.GetToolboxWindow()->fWindowKind = kFloatWindowKind;
}

bool IsRadioOf(const TView* cluster, const TView* view) {
    // True only for a strict descendant of the cluster; a null cluster or view, or the cluster
    // itself, gives false.
    return cluster && view && view != cluster && view->IsAncestorOrSelf(cluster);
}

}  // namespace

std::span<const ProcKindRow> ProcKinds() { return kWindowKinds; }
std::span<const FloatingProcIDRow> FloatingProcIDs() { return kFloatingProcIDs; }
std::span<const AppearanceRow> AppearanceProcIDs() { return kAppearance; }
std::span<const RadioRuleRow> RadioRules() { return kRadioRules; }

const std::span<const PanelRow<TWindow>> TWindowBlock::kRows = kWindowRows;
const std::span<const PanelRow<TWindow>> TWindowBlockThree::kRows = kWindowThreeRows;

// Any ID not in kAppearance, such as a classic or custom one, comes back unchanged.
SInt16 TranslateThemeToClassicProcID(SInt16 procID) {
    for (const AppearanceRow& row : kAppearance)
        if (row.appearance == procID) return row.classic;
    return procID;
}

// Any ID without an appearance counterpart comes back unchanged.
SInt16 TranslateClassicToThemeProcID(SInt16 procID) {
    for (const AppearanceRow& row : kAppearance)
        if (row.classic == procID) return row.appearance;
    return procID;
}

bool IsAppearanceProcID(SInt16 procID) {
    return std::any_of(std::begin(kAppearance), std::end(kAppearance),
                       [procID](const AppearanceRow& row) { return row.appearance == procID; });
}

// Appearance IDs are turned classic first, so an appearance side-title floater finds the same row
// as 1993.
const FloatingProcIDRow* FloatingRowOf(SInt16 procID) {
    const SInt16 classic = TranslateThemeToClassicProcID(procID);
    for (const FloatingProcIDRow& row : kFloatingProcIDs)
        if (row.procID == classic) return &row;
    return nullptr;
}

// The family is the definition resource ID, proc ID / 16: 17 gives family 1 and 1985 gives 124;
// negative proc IDs are never system ones.
bool IsSystemProcID(SInt16 procID) {
    if (procID < 0) return false;
    const SInt16 family = SInt16(procID / 16);
    return std::find(std::begin(kSystemDefinitions), std::end(kSystemDefinitions), family) !=
           std::end(kSystemDefinitions);
}

// --- TWindowBlock ---

CVBCManager* TWindowBlock::GetManager() const {
    // Null when the block sits in no attributes view.
    TAttributesView* attributes = GetAttributesView();
    return attributes ? attributes->GetManager() : nullptr;
}

TWindow* TWindowBlock::ProtoWindow() const {
    CVBCManager* manager = GetManager();
    return manager ? manager->GetProtoWindow() : nullptr;
}

// The argument is ignored: the target is always the manager's proto window, and having none throws
// through ThrowIfBadAlloc_AC.
TWindow& TWindowBlock::TargetOf(TView*) const {
    TWindow* window = ProtoWindow();
    ThrowIfBadAlloc_AC(window);
    return *window;
}

SInt16 TWindowBlock::ShownProcID() const {
    const SInt32 value = NeedSubViewAs<TNumberText>(this, kProcIDField).GetValue();
    // A value typed beyond 16 bits is clamped rather than wrapped, so 40000 reads as 32767.
    return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

IdentifierType TWindowBlock::ShownKind() const {
    return NeedSubViewAs<TCluster>(this, kKindCluster).GetCurrentChoice();
}

void TWindowBlock::ShowKind(IdentifierType kind) {
    NeedSubViewAs<TCluster>(this, kKindCluster).SetCurrentChoice(kind, true);
}

// -1 for kCustomKind and any other kind not in kWindowKinds.
SInt16 TWindowBlock::GetProcID(IdentifierType kind) const {
    const ProcKindRow* row = KindRowOf(kind);
    return row ? row->procID : -1;
}

IdentifierType TWindowBlock::GetWindowType(SInt16 procID) const {
    for (const ProcKindRow& row : kWindowKinds)
        if (row.procID == procID) return row.kind;
    return kCustomKind;
}

// An unknown or custom kind clears all three boxes.
void TWindowBlock::UpdateCheckBoxes(IdentifierType kind) {
    const ProcKindRow* row = KindRowOf(kind);
    SetPanelValue(this, 'Zoom', PanelControl::kCheckBox, row && row->zoom);
    SetPanelValue(this, ' GO ', PanelControl::kCheckBox, row && row->goAway);
    SetPanelValue(this, 'Rsiz', PanelControl::kCheckBox, row && row->resizable);
}

void TWindowBlock::UpdateProcID(SInt16 procID) {
    auto& field = NeedSubViewAs<TNumberText>(this, kProcIDField);
    // The field is only written when its value differs.
    if (field.GetValue() != procID) field.SetValue(procID, true);
}

// Only the first matching rule is taken; with none, the proc ID and kind stay as they are.
void TWindowBlock::UpdateRadios(IdentifierType box) {
    const SInt16 shown = ShownProcID();
    const bool on = GetPanelValue(this, box, PanelControl::kCheckBox) != 0;
    for (const RadioRuleRow& rule : kRadioRules) {
        if (rule.box != box || rule.shown != shown || rule.turnedOn != on) continue;
        const SInt16 now = rule.gives;
        UpdateProcID(now);
        ShowKind(GetWindowType(now));
        return;
    }
}

void TWindowBlock::SetVariationState(bool on) {
    // Label and field dim together, but only the field is enabled or disabled.
    NeedSubViewAs<TStaticText>(this, kVariationLabel).DimState(!on, true);
    auto& variation = NeedSubViewAs<TNumberText>(this, kVariationField);
    variation.DimState(!on, true);
    variation.ViewEnable(on, true);
}

// Enabling the popup still leaves the variation off until a definition is picked from it.
void TWindowBlock::SetWDEFState(bool on) {
    auto& popup = NeedSubViewAs<TPopup>(this, kDefinitionsPopup);
    popup.ViewEnable(on, false);
    popup.DimState(!on, true);
    SetVariationState(false);
}

// Text in the form "ID name", which GetWDEFNum parses back.
CStr255_AC TWindowBlock::MakeMenuItem(const WDEFEntry& entry) {
    return CStr255_AC(std::to_string(entry.id) + " " + std::string(entry.name.View()));
}

// Items are 1-based; the ID is the run of digits before the first blank, and any other character
// or a value past kMaxWDEFID makes it 0, as does "Other", which has no blank. The result is ID *
// 16 plus the variation clamped to 0 to 15: "130 Frame" with variation 3 gives 2083.
SInt16 TWindowBlock::GetWDEFNum(SInt16 item) const {
    auto& popup = NeedSubViewAs<TPopup>(this, kDefinitionsPopup);
    Menu* menu = const_cast<TPopup&>(popup).GetMenuHandle();
    SInt32 id = 0;
    if (menu && item >= 1 && size_t(item) <= menu->items.size()) {
        const std::string_view text = menu->items[size_t(item - 1)].text.View();
        const size_t blank = text.find(' ');
        if (blank != std::string_view::npos && blank > 0)
            for (char c : text.substr(0, blank)) {
                if (c < '0' || c > '9' || id > kMaxWDEFID) {
                    id = 0;
                    break;
                }
                id = id * 10 + (c - '0');
            }
    }
    if (id > kMaxWDEFID) id = 0;
    const SInt32 variation = std::clamp<SInt32>(NeedSubViewAs<TNumberText>(this, kVariationField).GetValue(), 0, 15);
    return SInt16(id * 16 + variation);
}

// The definition is the list entry whose ID is procID / 16, and the variation the low four bits:
// 2083 finds entry 130 and shows 3. The popup item is the entry's index plus kFirstDefinitionItem,
// matching the menu RebuildWDEFMenu builds; a negative or unlisted ID shows "Other" with variation
// 0.
void TWindowBlock::MatchProcID(SInt16 procID) {
    auto found = fWDEFList.end();
    if (procID >= 0)
        found = std::find_if(fWDEFList.begin(), fWDEFList.end(),
                             [procID](const WDEFEntry& e) { return e.id == procID / 16; });
    auto& popup = NeedSubViewAs<TPopup>(this, kDefinitionsPopup);
    auto& variation = NeedSubViewAs<TNumberText>(this, kVariationField);
    if (found != fWDEFList.end()) {
        popup.SetCurrentItem(SInt16(found - fWDEFList.begin() + kFirstDefinitionItem), true);
        variation.SetValue(procID & 15, true);
        SetVariationState(true);
    } else {
        popup.SetCurrentItem(1, true);
        variation.SetValue(0, true);
        SetVariationState(false);
    }
}

void TWindowBlock::AddWDEFItems() {
    // Only resource info is read, so no definition code is loaded.
    CNoResLoad noLoad;
    // Count1Resources and Get1IndResource look only at the current file; CollectWDEFs makes each
    // file current in turn.
    const SInt16 count = Count1Resources(kWDEFType);
    for (SInt16 i = 1; i <= count; ++i) {
        Handle h = Get1IndResource(kWDEFType, i);
        if (!h) continue;
        ResID id = 0;
        ResType type = 0;
        Str255 name{};
        GetResInfo(h, &id, &type, name);
        // A 16-bit proc ID names only the definitions 0 to 2047.
        if (id < 0 || id > kMaxWDEFID) continue;
        // The list is kept sorted by ID, and an ID already present keeps its earlier entry.
        auto at = std::lower_bound(fWDEFList.begin(), fWDEFList.end(), id,
                                   [](const WDEFEntry& e, SInt16 key) { return e.id < key; });
        if (at != fWDEFList.end() && at->id == id) continue;
        fWDEFList.insert(at, WDEFEntry{id, CStr255_AC::FromPascal(name)});
    }
}

void TWindowBlock::CollectWDEFs() {
    CVBCManager* manager = GetManager();
    // The current resource file is put back when the loop ends.
    CSaveResFile_AC saved;
    for (SInt16 file : DefinitionFiles(manager ? manager->GetDocument() : nullptr)) {
        UseResFile(file);
        AddWDEFItems();
    }
}

void TWindowBlock::RebuildWDEFMenu(SInt16 procID, IdentifierType kind) {
    auto& popup = NeedSubViewAs<TPopup>(this, kDefinitionsPopup);
    Menu* menu = popup.GetMenuHandle();
    ThrowIfBadAlloc_AC(menu);
    // Items are rebuilt as "Other", a separator, then one per definition, so definition i of the
    // list is item i + 3.
    menu->items.clear();
    AppendMenuItemText(menu, CStr255_AC("Other"));
    AppendMenuItemText(menu, CStr255_AC("-"));
    for (const WDEFEntry& entry : fWDEFList) AppendMenuItemText(menu, MakeMenuItem(entry));
    const bool custom = kind == kCustomKind;
    // Without definitions a custom window still shows its "Other" choice.
    SetWDEFState(custom);
    if (custom) {
        MatchProcID(procID);
    } else {
        popup.SetCurrentItem(1, true);
        NeedSubViewAs<TNumberText>(this, kVariationField).SetValue(0, true);
        SetVariationState(false);
    }
}

// The list is cleared first so that definitions no longer in any file drop out.
void TWindowBlock::HandleDataExtraction(TView* view) {
    TWindow& window = TargetOf(view);
    fWDEFList.clear();
    const SInt16 procID = window.GetProcID();
    ShowRows(window);
    // Zoom follows the proc ID: 8 and 12 are the two kinds with a zoom box.
    SetPanelValue(this, 'Zoom', PanelControl::kCheckBox, procID == 8 || procID == 12);
    SetPanelValue(this, kProcIDField, PanelControl::kNumber, procID);
    // Through the virtual kind, which the 3.0 panel widens; no radio hit is sent while filling.
    const IdentifierType kind = GetWindowType(procID);
    ShowKind(kind);
    CollectWDEFs();
    RebuildWDEFMenu(procID, kind);
}

void TWindowBlock::HandleDataChange(TView* view) { ApplyToWindow(view); }

// Returns false, having changed nothing, when the typed ID is out of range or the window cannot be
// made with it; an unchanged proc ID skips the remake.
bool TWindowBlock::ApplyToWindow(TView* view) {
    TWindow& window = TargetOf(view);
    const SInt32 typed = NeedSubViewAs<TNumberText>(this, kProcIDField).GetValue();
    if (typed < -32768 || typed > 32767) {
        ShowManagerMessage(CStr255_AC("The definition ID " + std::to_string(typed) +
                                      " is not one a window can have (-32768 to 32767); nothing was applied."));
        return false;
    }
    // Put back should the window not be made with the new ID: one Enter applies all it says or
    // nothing of it.
    const CWindowFlags flags = window.GetWindowFlags();
    const IdentifierType target = window.GetTargetID();
    // Writes the target and every flag row, close and size boxes included.
    ApplyRows(window);
    if (typed == window.GetProcID() || ApplyProcID(window, SInt16(typed))) return true;
    window.SetWindowFlags(flags);
    window.SetTargetID(target);
    return false;
}

bool TWindowBlock::ApplyProcID(TWindow& window, SInt16 procID) {
    // A custom definition the document does not hold is no reason to refuse: it mostly lives in
    // the program that uses the View, and the window manager draws such a window with the frame
    // of a plain document window.
    CVBCManager* manager = GetManager();
    const TProtoDocument* document = manager ? manager->GetDocument() : nullptr;
    // The old ID is kept so a failed remake can be rolled back to it.
    const SInt16 old = window.GetProcID();
    window.SetProcID(procID);
    try {
        RemakeSystemWindow(window, document);
    } catch (const CException_AC& failure) {
        // The window is remade with the old ID and the field shows it again before the message.
        window.SetProcID(old);
        RemakeSystemWindow(window, document);
        UpdateProcID(old);
        ShowManagerMessage(CStr255_AC("The window cannot be made with definition ID " + std::to_string(procID) + " (" +
                                      std::string(failure.what()) + "); it keeps " + std::to_string(old) +
                                      " and the settings it had."));
        return false;
    }
    return true;
}

void TWindowBlock::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The base class handles the event first; the cases below only keep the panel's own controls
    // in step.
    TBlockOf::DoEvent(eventNumber, source, event);
    NeedSubViewAs<TPopup>(this, kDefinitionsPopup);
    auto* view = dynamic_cast<TView*>(source);
    if (!view) return;
    const IdentifierType id = view->GetIdentifier();
    switch (eventNumber) {
        case mRadioHit:
            // The radio's identifier is its kind, so for kCustomKind the base GetProcID puts -1 in
            // the field.
            if (IsRadioOf(SearchSubView(kKindCluster), view)) {
                UpdateCheckBoxes(id);
                SetWDEFState(id == kCustomKind);
                UpdateProcID(GetProcID(id));
            }
            break;
        case mPopupHit:
            if (id == kDefinitionsPopup) {
                const SInt16 item = NeedSubViewAs<TPopup>(this, kDefinitionsPopup).GetCurrentItem();
                // Item 1 is "Other", which leaves the proc ID as typed; picking a definition shows
                // its ID times 16 plus the variation.
                if (item > 1) {
                    UpdateProcID(GetWDEFNum(item));
                    SetVariationState(true);
                } else {
                    SetVariationState(false);
                }
            }
            break;
        case mTextChangedByCommand:
        case mTextKeyTyped:
            if (id == kProcIDField) {
                // Kind, boxes and popup are all re-derived from what is now in the field.
                const SInt16 procID = ShownProcID();
                const IdentifierType kind = GetWindowType(procID);
                ShowKind(kind);
                SetWDEFState(kind == kCustomKind);
                if (kind == kCustomKind)
                    MatchProcID(procID);
                else
                    UpdateCheckBoxes(kind);
            } else if (id == kVariationField) {
                const SInt16 item = NeedSubViewAs<TPopup>(this, kDefinitionsPopup).GetCurrentItem();
                // A changed variation only alters the proc ID while a definition is picked.
                if (item > 1) UpdateProcID(GetWDEFNum(item));
            }
            break;
        case mCheckBoxHit:
            // The title cluster's boxes are its own.
            if (dynamic_cast<TCheckBox*>(view) && !IsRadioOf(SearchSubView(kTitleCluster), view)) UpdateRadios(id);
            break;
        default: break;
    }
}

// --- TWindowBlockThree ---

bool TWindowBlockThree::IsOn(IdentifierType box) const {
    // True when the box's panel value is non-zero.
    return GetPanelValue(this, box, PanelControl::kCheckBox) != 0;
}

void TWindowBlockThree::EnableView(bool on, IdentifierType identifier) {
    // A missing control throws through ThrowIfBadAlloc_AC.
    TView* view = SearchSubView(identifier);
    ThrowIfBadAlloc_AC(view);
    view->SetEnable(on);
    view->SetActiveState(on, true);
}

SInt16 TWindowBlockThree::GetProcID(IdentifierType kind) const {
    const ProcKindRow* row = KindRowOf(kind);
    // With floating on, a kind that has a floating form gives it, plus 8 with a side title: 'docP'
    // gives 1987, or 1995 with 'FSTi'.
    if (row && row->floating && IsOn('Flot')) return SInt16(row->floating + (IsOn('FSTi') ? kSideTitleStep : 0));
    return TWindowBlock::GetProcID(kind);
}

IdentifierType TWindowBlockThree::GetWindowType(SInt16 procID) const {
    // An appearance or floating ID is brought back to the kind it came from: 1073 becomes 1993,
    // whose row floats 4, so the kind is 'ngDP'.
    const SInt16 classic = TranslateThemeToClassicProcID(procID);
    if (const FloatingProcIDRow* floating = FloatingRowOf(classic))
        return TWindowBlock::GetWindowType(floating->classic);
    return TWindowBlock::GetWindowType(classic);
}

void TWindowBlockThree::UpdateProcID(SInt16 procID) {
    // The field always shows the form the 'AMgr' box asks for: 8 with the box on becomes 1031, and
    // 1031 with it off becomes 8.
    TWindowBlock::UpdateProcID(IsOn('AMgr') ? TranslateClassicToThemeProcID(procID)
                                            : TranslateThemeToClassicProcID(procID));
}

void TWindowBlockThree::UpdateCheckBoxes(IdentifierType kind) {
    TWindowBlock::UpdateCheckBoxes(kind);
    const ProcKindRow* row = KindRowOf(kind);
    // Floating is offered only for custom windows and kinds with a floating form; the side title
    // only while the shown ID floats.
    const bool allowed = kind == kCustomKind || (row && row->floating);
    const SInt16 shown = ShownProcID();
    const FloatingProcIDRow* floating = FloatingRowOf(shown);
    EnableView(allowed, 'Flot');
    EnableView(allowed && floating, 'FSTi');
    // The boxes are set from the shown proc ID, not kept from earlier clicks.
    SetPanelValue(this, 'Flot', PanelControl::kCheckBox, floating != nullptr);
    SetPanelValue(this, 'FSTi', PanelControl::kCheckBox, floating && floating->sideTitle);
    SetPanelValue(this, 'AMgr', PanelControl::kCheckBox, IsAppearanceProcID(shown));
}

void TWindowBlockThree::UpdateRadios(IdentifierType box) {
    // Only the three boxes of this panel are handled here; any other goes to the base rules.
    const SInt16 shown = ShownProcID();
    const bool on = box == 'Flot' || box == 'FSTi' || box == 'AMgr' ? IsOn(box) : false;
    SInt16 now = shown;
    bool changed = false;
    if (box == 'Flot') {
        SInt16 classic = TranslateThemeToClassicProcID(shown);
        // The side title is stripped first so the classic proc ID can be matched, for example 1995
        // back to 1987.
        if (const FloatingProcIDRow* row = FloatingRowOf(classic); row && row->sideTitle) classic -= kSideTitleStep;
        if (on) {
            for (const ProcKindRow& row : kWindowKinds)
                if (row.floating && row.procID == classic) {
                    // Turning floating on with 0 shown gives 1987, or 1995 with 'FSTi' on.
                    now = SInt16(row.floating + (IsOn('FSTi') ? kSideTitleStep : 0));
                    changed = true;
                }
        } else {
            if (const FloatingProcIDRow* row = FloatingRowOf(classic)) {
                // Turning floating off with 1987 shown gives 0.
                now = row->classic;
                changed = true;
            }
            // Without floating there is no side title to keep.
            SetPanelValue(this, 'FSTi', PanelControl::kCheckBox, 0);
        }
        for (IdentifierType kind : kStandardKindsOfFloating) EnableView(!on && !(kind == 'rDPr' && IsOn('AMgr')), kind);
        EnableView(on, 'FSTi');
    } else if (box == 'FSTi') {
        // The side-title step is 8 for classic floaters and 16 for appearance ones, so 1057
        // becomes 1073.
        const SInt16 step = IsOn('AMgr') ? kAppearanceSideTitleStep : kSideTitleStep;
        now = SInt16(on ? shown + step : shown - step);
        changed = true;
    } else if (box == 'AMgr') {
        // Rounded windows have no appearance form, nor a floating one.
        EnableView(!IsOn('AMgr') && !IsOn('Flot'), 'rDPr');
        // The proc ID itself is unchanged; the UpdateProcID call below turns it into the
        // appearance or classic form.
        changed = true;
    } else {
        TWindowBlock::UpdateRadios(box);
        return;
    }
    // A custom window keeps its typed proc ID whatever these boxes do.
    if (!changed || ShownKind() == kCustomKind) return;
    UpdateProcID(now);
    ShowKind(GetWindowType(now));
}

void TWindowBlockThree::HandleDataExtraction(TView* view) {
    // The window is taken before the base extraction so the 3.0 rows can be shown from it
    // afterwards.
    TWindow* window = view ? ProtoWindow() : nullptr;
    TWindowBlock::HandleDataExtraction(view);
    if (!window) return;
    ShowRows(*window);
    // Floating shows on when either the flag is set or the window is of the floating class.
    const bool floats = window->GetWindowFlags().fFloats || dynamic_cast<TFloatWindow*>(window) != nullptr;
    SetPanelValue(this, 'Flot', PanelControl::kCheckBox, floats);
    NeedSubViewAs<TLabelCluster>(this, kTitleCluster)
        .SetData(window->GetTitle(), window->GetTitleRsrcID(), window->GetTitleIndex());
    const SInt16 procID = window->GetProcID();
    const FloatingProcIDRow* floating = FloatingRowOf(procID);
    SetPanelValue(this, 'FSTi', PanelControl::kCheckBox, floating && floating->sideTitle);
    SetPanelValue(this, 'AMgr', PanelControl::kCheckBox, IsAppearanceProcID(procID));
    // Run as if floating were toggled, so the kinds, the side-title box and the proc ID match what
    // was just shown.
    UpdateRadios('Flot');
}

void TWindowBlockThree::HandleDataChange(TView* view) {
    // When the floating box disagrees with the window's class, the proto window is replaced first,
    // and the apply below then edits the new one.
    TWindow* window = view ? ProtoWindow() : nullptr;
    bool replaced = false;
    if (window) {
        const bool floating = IsOn('Flot');
        if (floating != (dynamic_cast<TFloatWindow*>(window) != nullptr))
            replaced = MakeAWindow(floating, window, nullptr);
    }
    // Refused, nothing more of the same apply is taken either.
    if (!ApplyToWindow(view)) {
        // A replaced window stays even when the apply is refused; the structure is refreshed so
        // the panels show it.
        if (replaced)
            if (CVBCManager* manager = GetManager()) manager->RefreshStructure(kAttributesWindowKind, true);
        return;
    }
    // The new window takes the rest of the same apply as well.
    TWindow& target = TargetOf(view);
    ApplyRows(target);
    CStr255_AC title;
    SInt16 listID = kNoResource;
    SInt16 index = kNoResource;
    // The title goes through the label cluster as text, string list ID and index together.
    NeedSubViewAs<TLabelCluster>(this, kTitleCluster).GetData(title, &listID, &index);
    target.SetTitle(title);
    target.SetTitleStrItems(listID, index);
    if (replaced) {
        if (CVBCManager* manager = GetManager()) manager->RefreshStructure(kAttributesWindowKind, true);
    }
}

// Returns false only when the template window cannot be built, so the caller applies to the old
// window. Otherwise the template's subviews, behaviors, adorners and drawing environment are
// dropped, the old window's behaviors, adorners and environment are moved over, its view and
// window fields copied, and the new window replaces it in the manager.
bool TWindowBlockThree::MakeAWindow(bool floating, TWindow* oldWindow, TWindow*) {
    CVBCManager* manager = GetManager();
    ThrowIfBadAlloc_AC(manager);
    ThrowIfBadAlloc_AC(oldWindow);
    TAttributesView* attributes = GetAttributesView();
    TView* general = attributes ? attributes->SearchSubView(kViewBlockID) : nullptr;
    ThrowIfBadAlloc_AC(general);
    auto& className = NeedSubViewAs<TEditText>(general, 'CLSS');
    ThrowIfBadAlloc_AC(gProtoViewServer);

    std::unique_ptr<TWindow> made;
    try {
        // The template is built from the application's resources, in editor mode.
        CUseApplicationResFile useApplication;
        CEditorModeScope editor(*gProtoViewServer, true);
        made.reset(gProtoViewServer->NewTemplateWindow(floating ? kNewFloatingProtoWindowViewID : kNewProtoWindowViewID,
                                                       manager->GetDocument()));
    } catch (const CException_AC&) {
        // A template that cannot be built leaves the old window, which the apply then edits.
        made.reset();
    }
    if (!made) return false;
    if (TDocument* document = made->GetDocument())
        document->DeleteWindow(made.get());
    else if (gApplication)
        gApplication->DeleteWindow(made.get());
    made->Show(false, false);

    // The template's own parts give way to the old window's.
    CObjectDictionary& dictionary = ObjectDictionary();
    CStr255_AC madeName;
    // The template's class name is read before its record is removed, since a stock-named window
    // takes it.
    dictionary.GetOwnerClassName(made.get(), madeName, true);
    dictionary.RemoveViewFromDictionary(made.get());
    // Each removed subview leaves the dictionary and is deleted by its unique_ptr.
    while (made->CountSubViews() > 0) {
        std::unique_ptr<TView> extra(made->RemoveSubView(made->GetSubView(0)));
        dictionary.RemoveViewFromDictionary(extra.get());
    }
    while (TBehavior* behavior = made->GetFirstBehavior()) {
        made->RemoveBehavior(behavior);
        delete behavior;
    }
    made->SetAdornerList(nullptr);
    made->SetDrawingEnvironment(nullptr);
    while (TBehavior* behavior = oldWindow->GetFirstBehavior()) {
        oldWindow->RemoveBehavior(behavior);
        made->AddBehavior(behavior);
    }
    made->SetAdornerList(oldWindow->GetAdornerList());
    // The old window's pointers are cleared so the adorners and environment are held by the new
    // window alone.
    oldWindow->SetAdornerList(nullptr);
    made->SetDrawingEnvironment(oldWindow->GetDrawingEnvironment());
    oldWindow->SetDrawingEnvironment(nullptr);

    made->SetIdentifier(oldWindow->GetIdentifier());
    made->Locate(oldWindow->GetLocation(), false);
    made->Resize(oldWindow->GetSize(), false);
    made->SetSizeDeterminers(oldWindow->GetHorizontalDeterminer(), oldWindow->GetVerticalDeterminer());
    made->SetViewVersion(oldWindow->GetViewVersion());
    made->SetUserArea(oldWindow->GetUserArea());
    made->SetHandlesCursor(oldWindow->HandlesCursor(), oldWindow->LetsSubViewsHandleCursor());
    made->SetCursorID(oldWindow->GetCursorID());
    made->SetHandlesHelp(oldWindow->HandlesHelp(), oldWindow->LetsSubViewsHandleHelp());
    made->SetHelp(oldWindow->GetHelpID(), oldWindow->GetHelpIndex());
    made->SetTargetID(oldWindow->GetTargetID());
    made->SetWindowFlags(oldWindow->GetWindowFlags());
    made->SetTitle(oldWindow->GetTitle());
    made->SetTitleStrItems(oldWindow->GetTitleRsrcID(), oldWindow->GetTitleIndex());
    made->SetProcID(oldWindow->GetProcID());

    // The record: a class name of the user's own stays; a stock window's becomes the new class's.
    CStr255_AC oldName;
    dictionary.GetOwnerClassName(oldWindow, oldName, true);
    CStr255_AC stock = oldName;
    GetRealClassNameHack(stock);
    // Empty, "TWindow" and "TFloatWindow" count as stock names; any other class name is the user's
    // and is kept.
    const bool stockName = stock.IsEmpty() || stock == CStr255_AC("TWindow") || stock == CStr255_AC("TFloatWindow");
    Handle extra = nullptr;
    SInt32 extraSize = 0;
    dictionary.GetOwnerExtraData(oldWindow, extra, extraSize);
    dictionary.MakeNewExtraInfo(made.get(), stockName ? madeName : oldName, true);
    if (extra) {
        // The new record gets a copy of the extra data, made by HandToHand; if copying fails it
        // has none.
        Handle copy = extra;
        if (HandToHand(&copy) == noErr) dictionary.SetOwnerExtraData(made.get(), copy);
    }

    RemakeSystemWindow(*made, manager->GetDocument());
    AddVBCReference(made.get(), manager);

    // The manager gives up the old proto window and takes the new one, then the old one leaves the
    // dictionary and is deleted.
    TWindow* old = manager->DestructiveRead();
    manager->ReconstructProtoWindow(made.release());
    dictionary.RemoveViewFromDictionary(old);
    delete old;

    // Only a stock name of the other class is switched; a class name of the user's own stays in
    // the general panel.
    const CStr255_AC shown = className.GetText();
    if (floating && shown == CStr255_AC("TWindow")) className.SetText(CStr255_AC("TFloatWindow"), true);
    if (!floating && shown == CStr255_AC("TFloatWindow")) className.SetText(CStr255_AC("TWindow"), true);
    return true;
}
