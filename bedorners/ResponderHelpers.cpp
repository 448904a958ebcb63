/*
 * Edits the settings of the run-mode responders through panels. Each helper class holds its own
 * copy of one responder's fields. It fills them with defaults for a new view
 * (InitializeBedornerFields) or from an existing responder (InitializeFromBedorner), shows them on
 * the panel's controls, reads edited values back in ExtractPanelAttributes, and builds a fresh
 * responder in GetNewBehavior. Each initialize, validate and extract override calls its
 * TBehaviorHelper base first. The anonymous-namespace helpers map numeric settings to radio
 * buttons through value tables and fetch controls by identifier. The grid-fill helper also owns
 * three handles, with widths and heights kept as big-endian 16-bit lists that FillIntArray and
 * IntArrayText turn into and from comma-separated text.
 */
#include "bedorners/ResponderHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bedorners/RadioChoices.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "app/widgets/UserWarnings.h"
#include "bedorners/GridFillViews.h"
#include "bedorners/Responders.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/windows/Window.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/Picture.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

// Defaults for a new alert helper: InitializeBedornerFields reads item 3 of the kMiscStringsID
// string list from the application's resources, and starts with alert resource 1000, which is the
// first row of kAlertIDs.
constexpr SInt16 kNewAlertTextItem = 3;
constexpr SInt16 kNewAlertID = 1000;
// Placeholder target that new expand and show-hide helpers start with. The expand helper's
// validation warns with kNoTargetWarning when the typed target cannot be found.
constexpr IdentifierType kNewTargetID = 'View';
constexpr SInt16 kNoTargetWarning = 15;
// CanAttachToView starts walking the owner's behavior chain at the behavior with this identifier
// when it looks for an existing grid-fill responder.
constexpr IdentifierType kGridFillID = 'GrdF';
// Values written for blank pieces of the row-height and column-width texts. They equal the sizes
// TGridFillResponder gives to fresh rows and columns before it applies its lists.
constexpr SInt16 kDefaultRowHeight = 16;
constexpr SInt16 kDefaultColumnWidth = 69;
// IntArrayText stops appending once its text reaches this length. The last number added can take
// it a little past this, before the final cut to 255 characters.
constexpr size_t kListTextLimit = 250;

// The panel's controls, as the helpers name them.
constexpr IdentifierType kTextField = 'ETID';
// Each panel names its two radio clusters by these identifiers; which setting a cluster holds
// depends on the helper that uses it.
constexpr IdentifierType kFirstCluster = 'clus';
constexpr IdentifierType kSecondCluster = 'clu0';

// Alert type and alert ID by radio; the last row of each is what any other value shows.
constexpr RadioValue kAlertTypes[] = {
    {'radb', 0}, {'rad1', kNoteAlertIcon}, {'rad0', kCautionAlertIcon}, {'rad2', kStopAlertIcon}};
constexpr RadioValue kAlertIDs[] = {{'rad3', 1000}, {'radB', 1001}, {'radA', 1002}, {'radC', 1003}};
// InitializePanelAttributes sets each of these buttons directly from its row, while
// ExtractPanelAttributes reads the chosen one back through ReadChoice.
constexpr RadioValue kShowFlags[] = {{'rad1', kShowView}, {'rad2', kHideView}, {'rad3', kToggleView}};
constexpr RadioValue kEnableFlags[] = {{'radA', kEnableView}, {'radB', kDisableView}, {'radC', kEnableWhileShown}};

// Scans the table for the row holding value and returns that row's radio. A value found in no row
// gets the last row's radio: an alert resource ID of 999, for example, selects 'radC'.
template <size_t N>
IdentifierType RadioFor(const RadioValue (&table)[N], SInt32 value) {
    for (const RadioValue& row : table)
        if (row.value == value) return row.radio;
    return table[N - 1].radio;
}

// The accessors below fetch a control by identifier through NeedSubViewAs, typed as the control
// class the field is meant to be.
void ShowChoice(TView* panelArea, IdentifierType cluster, IdentifierType radio) {
    NeedSubViewAs<TCluster>(panelArea, cluster).SetCurrentChoice(radio, true);
}

CStr255_AC FieldText(TView* panelArea, IdentifierType field) {
    return NeedSubViewAs<TEditText>(panelArea, field).GetText();
}

void ShowText(TView* panelArea, IdentifierType field, const CStr255_AC& text) {
    NeedSubViewAs<TEditText>(panelArea, field).SetText(text, true);
}

// Number fields are read as SInt32, and callers narrow the result to SInt16 themselves, so only
// the low 16 bits of a larger typed value survive.
SInt32 NumberOf(TView* panelArea, IdentifierType field) {
    return NeedSubViewAs<TNumberText>(panelArea, field).GetValue();
}

void ShowNumber(TView* panelArea, IdentifierType field, SInt32 value) {
    NeedSubViewAs<TNumberText>(panelArea, field).SetValue(value, true);
}

void ShowIdentifier(TView* panelArea, IdentifierType field, IdentifierType id) {
    ShowText(panelArea, field, IdentifierFieldText(id));
}

// A target identifier as typed, padded with blanks as every identifier field is.
IdentifierType ReadIdentifier(TView* panelArea, IdentifierType field) {
    CStr255_AC text = FieldText(panelArea, field);
    return BlankPadViewID(text);
}

// Disposes the handle the field holds, if any, before storing the new one, so a field never keeps
// an old list alive; passing nullptr just empties the field.
void Replace(Handle& field, Handle with) {
    if (field) DisposeHandle(field);
    field = with;
}

// Stores value big-endian at entry index: 300 (0x012C) becomes the bytes 0x01 and 0x2C, and -1
// becomes 0xFF 0xFF. The caller keeps index below the handle's size divided by two.
void PutEntry(Handle h, SInt32 index, SInt16 value) {
    auto* bytes = reinterpret_cast<UInt8*>(*h) + 2 * index;
    bytes[0] = UInt8(UInt16(value) >> 8);
    bytes[1] = UInt8(value);
}

// A list of `count` entries (at most 1000) from the panel's text, the default where it says nothing.
Handle ListFromText(SInt16 defaultValue, CStr255_AC text, SInt16 count) {
    // A negative count is clamped to 0 and gives an empty handle. The text arrives by value, so
    // FillIntArray consumes only this copy. OwnedHandle disposes the list if filling throws, and
    // release hands the list to the caller.
    const SInt16 entries = std::clamp<SInt16>(count, 0, kMaxGridFillEntries);
    OwnedHandle list(NewHandle(2 * entries));
    ThrowIfMemError_AC();
    FillIntArray(defaultValue, text, list.get(), entries);
    return list.release();
}

// A grid's widths or heights as a list of 16-bit entries.
template <class Get>
Handle ListFromGrid(SInt16 count, Get get) {
    // Grid columns and rows are numbered from 1, so entry i holds get(i + 1). Three columns, for
    // example, give entries 0 to 2 holding the widths of columns 1 to 3.
    const SInt16 entries = std::clamp<SInt16>(count, 0, kMaxGridFillEntries);
    OwnedHandle list(NewHandle(2 * entries));
    ThrowIfMemError_AC();
    for (SInt16 i = 0; i < entries; ++i) PutEntry(list.get(), i, get(i + 1));
    return list.release();
}

}  // namespace

// A null handle leaves text untouched. Only as many entries as the handle holds are written, and
// any pieces left over stay in text. With default 16, text "20,,-5" and count 5, the pieces 20,
// blank and -5 give 20, 20 and 5, and the empty rest repeats 5 twice. The list becomes 20,20,5,5,5
// and text ends empty.
void FillIntArray(SInt16 defaultValue, CStr255_AC& text, Handle handle, SInt16 count) {
    if (!handle) return;
    const SInt32 entries = std::min<SInt32>(count, GridFillEntriesHeld(handle));
    std::string rest = text.ToString();
    SInt16 running = defaultValue;
    for (SInt32 i = 0; i < entries; ++i) {
        std::string piece;
        if (!rest.empty()) {
            const size_t comma = rest.find(',');
            piece = rest.substr(0, comma);
            rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        }
        // Values above 32767 are cut to 0x7FFF, so every entry written from text lies in 0 to
        // 32767.
        if (!piece.empty()) running = SInt16(std::min<SInt32>(std::abs(StringToNum(piece)), 0x7FFF));
        PutEntry(handle, i, running);
    }
    text = CStr255_AC(rest);
}

// A null handle holds no entries and gives an empty text. Entries are read signed, so a stored
// 0xFFFE shows as -2. Entries 69, 69 and 100 become "69,69,100".
CStr255_AC IntArrayText(Handle handle, SInt16 count) {
    std::string text;
    const SInt32 entries = std::min<SInt32>(count, GridFillEntriesHeld(handle));
    for (SInt32 i = 0; i < entries && text.size() < kListTextLimit; ++i) {
        if (i > 0) text += ",";
        text += std::to_string(GridFillEntryAt(handle, i));
    }
    return CStr255_AC(text.substr(0, 255));
}

// ---- TAlertResponderHelper -------------------------------------------------------------------

TBedornerHelper* TAlertResponderHelper::Clone() const { return new TAlertResponderHelper(*this); }

void TAlertResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fAlertType = 0;
    // The zeroed buffer is an empty Pascal string before the read. The inner block ends
    // useApplication right after GetIndString, before the text is converted.
    Str255 text = {0};
    {
        CUseApplicationResFile useApplication;
        GetIndString(text, kMiscStringsID, kNewAlertTextItem);
    }
    fAlertText = CStr255_AC::FromPascal(text);
    fAlertResourceID = kNewAlertID;
}

void TAlertResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    // Fields are copied only when bedorner is an alert responder; any other object leaves the
    // current values in place.
    if (auto* alert = dynamic_cast<TAlertResponder*>(bedorner)) {
        fAlertType = alert->GetAlertType();
        alert->GetAlertText(fAlertText);
        fAlertResourceID = alert->GetAlertResourceID();
    }
}

// An alert type or resource ID that matches no table row still lights one radio: the last one of
// its cluster.
void TAlertResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowText(panelArea, kTextField, fAlertText);
    ShowChoice(panelArea, kFirstCluster, RadioFor(kAlertTypes, fAlertType));
    ShowChoice(panelArea, kSecondCluster, RadioFor(kAlertIDs, fAlertResourceID));
}

void TAlertResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    const CStr255_AC text = FieldText(panelArea, kTextField);
    // Cut to kMaxAlertTextLength, the same limit the TAlertResponder constructor applies.
    fAlertText = CStr255_AC(text.View().substr(0, kMaxAlertTextLength));
    ReadChoice(panelArea, kFirstCluster, kAlertTypes, fAlertType);
    // fAlertResourceID is 16-bit, while ReadChoice takes the SInt32 kind of value that fAlertType
    // is. So the ID goes through id, preset to the current value, and is narrowed back.
    SInt32 id = fAlertResourceID;
    ReadChoice(panelArea, kSecondCluster, kAlertIDs, id);
    fAlertResourceID = SInt16(id);
}

// Builds a responder from the helper's current fields; the helper keeps its values and can make
// another.
TBehavior* TAlertResponderHelper::GetNewBehavior() {
    return new TAlertResponder(fIdentifier, fEnabled, fIdleFreq, fAlertType, fAlertText, fAlertResourceID);
}

// ---- TExpandResponderHelper ------------------------------------------------------------------

TBedornerHelper* TExpandResponderHelper::Clone() const { return new TExpandResponderHelper(*this); }

// A zero small size is later replaced, axis by axis, by the target's size in
// TExpandResponder::ApplySettingsToOwner.
void TExpandResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fViewID = kNewTargetID;
    fSmallSize = CLongPoint_AC();
    fSmallPictureID = 0;
    fBigSize = CLongPoint_AC();
    fBigPictureID = 0;
    fIsInitiallyBig = true;
}

void TExpandResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* expand = dynamic_cast<TExpandResponder*>(bedorner)) {
        fViewID = expand->GetViewID();
        fSmallSize = expand->GetSmallSize();
        fSmallPictureID = expand->GetSmallPictureID();
        fBigSize = expand->GetBigSize();
        fBigPictureID = expand->GetBigPictureID();
        fIsInitiallyBig = expand->GetIsInitiallyBig();
    }
}

// Only the small size and the two picture IDs have fields. The big size has none, and the
// responder takes it from the target's size when it is applied. rad1 and rad2 are always set to
// opposite states.
void TExpandResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowIdentifier(panelArea, kTextField, fViewID);
    ShowNumber(panelArea, 'SSZV', SInt16(fSmallSize.v));
    ShowNumber(panelArea, 'SSZH', SInt16(fSmallSize.h));
    ShowNumber(panelArea, 'SPID', fSmallPictureID);
    ShowNumber(panelArea, 'BPID', fBigPictureID);
    NeedSubViewAs<TOnOffControl>(panelArea, 'rad1').SetState(fIsInitiallyBig, true);
    NeedSubViewAs<TOnOffControl>(panelArea, 'rad2').SetState(!fIsInitiallyBig, true);
}

// Searches the same places as FindResponderTarget does at run time: the owner's superview first,
// then the owner's window, and the window only when a superview exists. A null view, or one
// without a superview, fails and warns.
bool TExpandResponderHelper::ValidatePanelAttributes(TView* view, TView* panelArea) {
    if (!TBehaviorHelper::ValidatePanelAttributes(view, panelArea)) return false;
    const IdentifierType target = ReadIdentifier(panelArea, kTextField);
    TView* superView = view ? view->GetSuperView() : nullptr;
    bool found = superView && superView->SearchSubView(target);
    if (!found && superView)
        if (TWindow* window = view->GetWindow()) found = window->SearchSubView(target) != nullptr;
    if (!found) WarnUser(kNoTargetWarning);
    return found;
}

void TExpandResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fViewID = ReadIdentifier(panelArea, kTextField);
    fSmallPictureID = SInt16(NumberOf(panelArea, 'SPID'));
    fBigPictureID = SInt16(NumberOf(panelArea, 'BPID'));
    // The point is built horizontal first, so 'SSZH' comes before 'SSZV'. fBigSize is not read
    // from the panel.
    fSmallSize = CLongPoint_AC(SInt16(NumberOf(panelArea, 'SSZH')), SInt16(NumberOf(panelArea, 'SSZV')));
    fIsInitiallyBig = NeedSubViewAs<TOnOffControl>(panelArea, 'rad1').IsOn();
}

bool TExpandResponderHelper::CanAttachToView(TView* view) { return dynamic_cast<TPicture*>(view) != nullptr; }

// Any non-null view is refused only for not being a picture, so it gets kOnlyPictureWarning; a
// null view takes the base class's warning.
SInt16 TExpandResponderHelper::GetRefusalWarning(TView* view) {
    return view ? kOnlyPictureWarning : TBehaviorHelper::GetRefusalWarning(view);
}

TBehavior* TExpandResponderHelper::GetNewBehavior() {
    return new TExpandResponder(fIdentifier, fEnabled, fIdleFreq, fViewID, fSmallSize, fSmallPictureID, fBigSize,
                                fBigPictureID, fIsInitiallyBig);
}

// ---- TGridFillResponderHelper ----------------------------------------------------------------

TGridFillResponderHelper::TGridFillResponderHelper(const TGridFillResponderHelper& other)
    : TBehaviorHelper(other), fNumberOfColumns(other.fNumberOfColumns), fNumberOfRows(other.fNumberOfRows) {
    // Both list copies sit in OwnedHandle guards, so a failure while copying a later handle frees
    // the earlier copies. fData is copied last, and nothing after it can throw, so it goes
    // straight into its field.
    OwnedHandle widths(CopyOfResponderHandle(other.fColumnWidths));
    OwnedHandle heights(CopyOfResponderHandle(other.fRowHeights));
    fData = CopyOfResponderHandle(other.fData);
    fColumnWidths = widths.release();
    fRowHeights = heights.release();
}

TGridFillResponderHelper::~TGridFillResponderHelper() { ReleaseHandles(); }

// Each owned handle is disposed and set to nullptr, so a later call, such as the destructor's
// after a re-initialisation, finds nothing left to dispose.
void TGridFillResponderHelper::ReleaseHandles() {
    Replace(fColumnWidths, nullptr);
    Replace(fRowHeights, nullptr);
    Replace(fData, nullptr);
}

TBedornerHelper* TGridFillResponderHelper::Clone() const { return new TGridFillResponderHelper(*this); }

void TGridFillResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    // Old handles go first, so re-initialising does not leak them. A view that is not a grid ends
    // with zero counts and all three handles null.
    ReleaseHandles();
    fNumberOfColumns = 0;
    fNumberOfRows = 0;
    auto* grid = dynamic_cast<TGridView*>(view);
    if (!grid) return;
    fNumberOfColumns = grid->GetNumberOfCols();
    fNumberOfRows = grid->GetNumberOfRows();
    fColumnWidths = ListFromGrid(fNumberOfColumns, [&](SInt32 column) { return grid->GetColWidth(column); });
    fRowHeights = ListFromGrid(fNumberOfRows, [&](SInt32 row) { return grid->GetRowHeight(row); });
    fData = NewHandle(0);
    ThrowIfMemError_AC();
}

// Unlike InitializeBedornerFields, a bedorner that is not a grid-fill responder leaves counts and
// handles as they were. Otherwise each old handle is disposed and replaced by a private copy of
// the responder's; a null handle stays null.
void TGridFillResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    auto* grid = dynamic_cast<TGridFillResponder*>(bedorner);
    if (!grid) return;
    fNumberOfColumns = grid->GetNumberOfColumns();
    fNumberOfRows = grid->GetNumberOfRows();
    Replace(fColumnWidths, CopyOfResponderHandle(grid->GetColumnWidths()));
    Replace(fRowHeights, CopyOfResponderHandle(grid->GetRowHeights()));
    Replace(fData, CopyOfResponderHandle(grid->GetData()));
}

// The counts limit how many list entries are shown, even if the handles hold more. The cell-text
// handle goes into the 'tevw' text view unchanged.
void TGridFillResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowNumber(panelArea, '#COL', fNumberOfColumns);
    ShowNumber(panelArea, '#ROW', fNumberOfRows);
    ShowText(panelArea, 'COLW', IntArrayText(fColumnWidths, fNumberOfColumns));
    ShowText(panelArea, 'ROWH', IntArrayText(fRowHeights, fNumberOfRows));
    auto& cells = NeedSubViewAs<TTEView>(panelArea, 'tevw');
    cells.StuffText(fData);
    cells.ForceRedraw();
}

void TGridFillResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    // Counts are clamped to 0..kMaxGridFillEntries, and each list is rebuilt with exactly that
    // many entries, a blank piece taking the value before it. With 3 rows, a ROWH text of "20"
    // gives 20,20,20 and an empty one gives 16,16,16.
    fNumberOfRows = SInt16(std::clamp<SInt32>(NumberOf(panelArea, '#ROW'), 0, kMaxGridFillEntries));
    fNumberOfColumns = SInt16(std::clamp<SInt32>(NumberOf(panelArea, '#COL'), 0, kMaxGridFillEntries));
    Replace(fRowHeights, ListFromText(kDefaultRowHeight, FieldText(panelArea, 'ROWH'), fNumberOfRows));
    Replace(fColumnWidths, ListFromText(kDefaultColumnWidth, FieldText(panelArea, 'COLW'), fNumberOfColumns));
    Replace(fData, CopyOfResponderHandle(NeedSubViewAs<TTEView>(panelArea, 'tevw').ExtractText()));
}

// If GetBehaviorWithIdentifier finds nothing, the loop does not run and the text grid is accepted.
// Behaviors that come before the found one are not checked.
bool TGridFillResponderHelper::CanAttachToView(TView* view) {
    if (!dynamic_cast<TTextGridView*>(view)) return false;
    for (TBehavior* b = view->GetBehaviorWithIdentifier(kGridFillID); b; b = b->GetNextBehavior())
        if (dynamic_cast<TGridFillResponder*>(b)) return false;
    return true;
}

// As with the expand helper, any non-null view gets the text-grid warning; only a null view falls
// back to the base class.
SInt16 TGridFillResponderHelper::GetRefusalWarning(TView* view) {
    return view ? kOnlyTextGridWarning : TBehaviorHelper::GetRefusalWarning(view);
}

// WithCopies copies the three handles, so the new responder owns its own lists while the helper
// keeps its handles and disposes them later.
TBehavior* TGridFillResponderHelper::GetNewBehavior() {
    return TGridFillResponder::WithCopies(fIdentifier, fEnabled, fIdleFreq, fNumberOfColumns, fNumberOfRows,
                                          fColumnWidths, fRowHeights, fData);
}

// ---- TOpenWindResponderHelper ----------------------------------------------------------------

TBedornerHelper* TOpenWindResponderHelper::Clone() const { return new TOpenWindResponderHelper(*this); }

// A new open-window helper uses window resource 0 and menu command 1, and responds to events only.
void TOpenWindResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fWindowResourceID = 0;
    fUseDocument = false;
    fOpenNewWindow = false;
    fRespondsTo = kRespondsToEvents;
    fMenuCommand = 1;
}

void TOpenWindResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* open = dynamic_cast<TOpenWindResponder*>(bedorner)) {
        fWindowResourceID = open->GetWindowResourceID();
        fUseDocument = open->GetUseDocument();
        fOpenNewWindow = open->GetOpenNewWindow();
        fRespondsTo = open->GetRespondsTo();
        fMenuCommand = SInt16(open->GetMenuCommand());
    }
}

namespace {

// Ties each panel checkbox to one bit of fRespondsTo. Both panel methods walk this table, so the
// boxes and the bits stay in step.
const struct {
    IdentifierType box;
    UInt8 bit;
} kRespondsToBoxes[] = {{'DOCH', kRespondsToEvents}, {'MODN', kRespondsToClicks}, {'MENU', kRespondsToCommand}};

}  // namespace

// Bits become box states: events plus command, for example, turn 'DOCH' and 'MENU' on and 'MODN'
// off.
void TOpenWindResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowNumber(panelArea, 'NTID', fWindowResourceID);
    ShowNumber(panelArea, 'MNID', fMenuCommand);
    NeedSubViewAs<TOnOffControl>(panelArea, 'CKBX').SetState(fUseDocument, false);
    NeedSubViewAs<TOnOffControl>(panelArea, 'MWND').SetState(fOpenNewWindow, false);
    for (const auto& row : kRespondsToBoxes)
        NeedSubViewAs<TOnOffControl>(panelArea, row.box).SetState((fRespondsTo & row.bit) != 0, false);
}

void TOpenWindResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fWindowResourceID = SInt16(NumberOf(panelArea, 'NTID'));
    fMenuCommand = SInt16(NumberOf(panelArea, 'MNID'));
    fUseDocument = NeedSubViewAs<TOnOffControl>(panelArea, 'CKBX').IsOn();
    fOpenNewWindow = NeedSubViewAs<TOnOffControl>(panelArea, 'MWND').IsOn();
    // Cleared first, so an unchecked box removes its bit; each checked box then ORs in its own
    // bit.
    fRespondsTo = 0;
    for (const auto& row : kRespondsToBoxes)
        if (NeedSubViewAs<TOnOffControl>(panelArea, row.box).IsOn()) fRespondsTo |= row.bit;
}

TBehavior* TOpenWindResponderHelper::GetNewBehavior() {
    return new TOpenWindResponder(fIdentifier, fEnabled, fIdleFreq, fWindowResourceID, fUseDocument, fOpenNewWindow,
                                  fRespondsTo, fMenuCommand);
}

// ---- TShowHideResponderHelper ----------------------------------------------------------------

TBedornerHelper* TShowHideResponderHelper::Clone() const { return new TShowHideResponderHelper(*this); }

// A new show-hide helper toggles the target and enables it only while it is shown. These values
// are the third row of each table.
void TShowHideResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fViewID = kNewTargetID;
    fShowFlag = kToggleView;
    fEnableFlag = kEnableWhileShown;
}

void TShowHideResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* showHide = dynamic_cast<TShowHideResponder*>(bedorner)) {
        fViewID = showHide->GetViewID();
        fShowFlag = showHide->GetShowFlag();
        fEnableFlag = showHide->GetEnableFlag();
    }
}

void TShowHideResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    // Each radio is set by comparing against its row's value, so a flag that matches no row leaves
    // every radio of its group off, unlike the RadioFor lookup.
    ShowIdentifier(panelArea, kTextField, fViewID);
    for (const RadioValue& row : kShowFlags)
        NeedSubViewAs<TOnOffControl>(panelArea, row.radio).SetState(fShowFlag == row.value, true);
    for (const RadioValue& row : kEnableFlags)
        NeedSubViewAs<TOnOffControl>(panelArea, row.radio).SetState(fEnableFlag == row.value, true);
}

void TShowHideResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fViewID = ReadIdentifier(panelArea, kTextField);
    // Any choice but the first two is the third.
    fShowFlag = kToggleView;
    ReadChoice(panelArea, kFirstCluster, kShowFlags, fShowFlag);
    fEnableFlag = kEnableWhileShown;
    ReadChoice(panelArea, kSecondCluster, kEnableFlags, fEnableFlag);
}

TBehavior* TShowHideResponderHelper::GetNewBehavior() {
    return new TShowHideResponder(fIdentifier, fEnabled, fIdleFreq, fViewID, fShowFlag, fEnableFlag);
}

// ---- TSysBeepResponderHelper -----------------------------------------------------------------

TBedornerHelper* TSysBeepResponderHelper::Clone() const { return new TSysBeepResponderHelper(*this); }

// A new beep helper sounds one beep.
void TSysBeepResponderHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fNumberOfBeeps = 1;
}

void TSysBeepResponderHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* beeps = dynamic_cast<TSysBeepResponder*>(bedorner)) fNumberOfBeeps = beeps->GetNumberOfBeeps();
}

void TSysBeepResponderHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowNumber(panelArea, 'NTID', fNumberOfBeeps);
}

void TSysBeepResponderHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    // Stored as typed and narrowed to 16 bits; SoundBeeps plays nothing for a count of zero or
    // less.
    fNumberOfBeeps = SInt16(NumberOf(panelArea, 'NTID'));
}

TBehavior* TSysBeepResponderHelper::GetNewBehavior() {
    return new TSysBeepResponder(fIdentifier, fEnabled, fIdleFreq, fNumberOfBeeps);
}

void RegisterResponderHelpers() {
    CClassRegistration_AC::RegisterClass_AC<TOpenWindResponderHelper>("TOpenWindResponderHelper");
    CClassRegistration_AC::RegisterClass_AC<TSysBeepResponderHelper>("TSysBeepResponderHelper");
    CClassRegistration_AC::RegisterClass_AC<TAlertResponderHelper>("TAlertResponderHelper");
    CClassRegistration_AC::RegisterClass_AC<TShowHideResponderHelper>("TShowHideResponderHelper");
    CClassRegistration_AC::RegisterClass_AC<TExpandResponderHelper>("TExpandResponderHelper");
    CClassRegistration_AC::RegisterClass_AC<TGridFillResponderHelper>("TGridFillResponderHelper");
}
