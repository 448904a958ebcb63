/*
 * Keeps the list of view helpers and the parts they share. Helpers are appended to one owned list
 * and found by 1-based position, by signature through a scan, or by name through an index filled
 * lazily from the list's unindexed tail. Before a helper writes its template, the writer and
 * source are stored, and every Read and Write member goes through them. Attribute panels come from
 * a panel stack's cache or are built from the application's 'View' resources, then placed with a
 * gap of 5.
 */
#include "viewclasses/ViewHelper.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/View.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/views/ViewServer.h"
#include "viewclasses/ViewClassUnits.h"
#include "viewclasses/ViewHelperBlocks.h"

namespace {

// A function-local static, so the list exists at the first registration whatever the order of
// initialisation.
std::vector<std::unique_ptr<CViewHelper>>& ViewHelpers() {
    static std::vector<std::unique_ptr<CViewHelper>> helpers;
    return helpers;
}

// The helpers by name, the first of a name winning as in the list. Every view of a tree asks at
// every save and whenever the tree's state is taken, so the names are not read over each time.
// The list only grows or is emptied; the index follows it.
struct CHelpersByName {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, CViewHelper*, Hash, std::equal_to<>> byName;
    size_t indexed = 0;  // the leading helpers of the list that the index holds
};

CHelpersByName& HelpersByName() {
    static CHelpersByName index;
    return index;
}

CStr255_AC LoadIndexedString(ResID listID, SInt16 index) {
    // The buffer starts zeroed, so an item that GetIndString does not fill reads back as an empty
    // string.
    Str255 text{};
    GetIndString(text, listID, index);
    return CStr255_AC::FromPascal(text);
}

}  // namespace

// --- The registry ---

SInt16 GetNumberOfViewHelpers() { return SInt16(ViewHelpers().size()); }

CViewHelper* GetIndexedViewHelper(SInt16 n) {
    // Positions are 1-based: n of 1 is element 0.
    if (n < 1 || n > GetNumberOfViewHelpers()) return nullptr;
    return ViewHelpers()[size_t(n - 1)].get();
}

CViewHelper* GetViewHelperWithName(const CStr255_AC& name) {
    if (name.IsEmpty()) return nullptr;
    // Names are equal in the text order only when they are the same bytes.
    CHelpersByName& index = HelpersByName();
    const auto& helpers = ViewHelpers();
    // Only helpers appended since the last lookup are indexed. emplace keeps an existing key, so
    // the first helper of a name stays. With three helpers of which two are indexed, one
    // GetSignatureName call is made.
    for (CStr255_AC helperName; index.indexed < helpers.size(); ++index.indexed) {
        helpers[index.indexed]->GetSignatureName(helperName);
        index.byName.emplace(std::string(helperName.View()), helpers[index.indexed].get());
    }
    auto found = index.byName.find(name.View());
    return found == index.byName.end() ? nullptr : found->second;
}

CViewHelper* GetViewHelperWithSignature(OSType signature) {
    // Signature 0 never matches; otherwise the first in registration order wins.
    if (signature == 0) return nullptr;
    for (const auto& helper : ViewHelpers())
        if (helper->GetSignature() == signature) return helper.get();
    return nullptr;
}

namespace {

bool HelperStrItems(TView* view, const CStr255_AC& helperName, CStr255_AC& text, SInt16& listID, SInt16& index) {
    const CViewHelper* helper = GetViewHelperWithName(helperName);
    // A missing helper, or one whose views keep no text, tells the caller nothing was filled.
    if (!helper || !helper->NeedsToSaveStr()) return false;
    helper->GetStrItems(view, text, listID, index);
    return true;
}

void SetHelperStrItems(TView* view, const CStr255_AC& helperName, SInt16 listID, SInt16 index) {
    if (const CViewHelper* helper = GetViewHelperWithName(helperName)) helper->SetStrItems(view, listID, index);
}

}  // namespace

void RegisterViewHelper(std::unique_ptr<CViewHelper> helper) {
    // The hooks are set on every registration, even for a null helper, which is not appended.
    gHelperStrItemsHook = &HelperStrItems;
    gSetHelperStrItemsHook = &SetHelperStrItems;
    if (helper) ViewHelpers().push_back(std::move(helper));
}

void FreeViewHelpersList() {
    ViewHelpers().clear();
    // Resetting the index with the list drops its pointers to the freed helpers and sets indexed
    // back to 0, so later lookups index the new list from its start.
    HelpersByName() = CHelpersByName();
}

namespace {

HelperPanelRegistrar gHelperPanelRegistrar = nullptr;

}  // namespace

void SetHelperPanelRegistrar(HelperPanelRegistrar registrar) { gHelperPanelRegistrar = registrar; }

void RegisterHelperPanel(const char* className) {
    if (gHelperPanelRegistrar) gHelperPanelRegistrar(className);
}

// --- CBaseViewHelper ---

TView* CBaseViewHelper::ShowAttributesBlock(TView*, CLongPoint_AC&, long*, TView*) { return nullptr; }

bool CBaseViewHelper::Write3OhTemplate(CHandleStream_AC& stream, MRezItemWriter& writer) {
    // The writer and stream are stored before DoWrite3OhTemplate runs, because every Read and
    // Write member uses them; they stay set after the call.
    fRezWriter = &writer;
    fStream = &stream;
    DoWrite3OhTemplate();
    return true;
}

void CBaseViewHelper::Write2OhTemplate(const char* data, MRezItemWriter& writer) {
    fRezWriter = &writer;
    // Only the writer and the 2.0 data are set; fStream keeps whatever it held.
    f2OhData = data;
    DoWrite2OhTemplate();
}

void CBaseViewHelper::GetBaseViewClassName(CStr255_AC& name) const {
    const std::string className = GetHelperClassName();
    // For CSmallIconHelper, 16 characters, typeName is 16CSmallIconHelper; erasing the six letters
    // of the first Helper leaves 16CSmallIcon, with a length that still counts Helper.
    std::string typeName = std::to_string(className.size()) + className;
    const size_t at = typeName.find("Helper");
    if (at == std::string::npos) {
        name.Clear();
        return;
    }
    typeName.erase(at, 6);
    name = CStr255_AC(typeName);
}

bool CBaseViewHelper::ReadBoolean() { return fStream->ReadBoolean(); }
SInt8 CBaseViewHelper::ReadCharacter() { return ReadStreamValue_AC<SInt8>(*fStream); }
UInt8 CBaseViewHelper::ReadByte() { return ReadStreamValue_AC<UInt8>(*fStream); }
SInt16 CBaseViewHelper::ReadInteger() { return ReadStreamValue_AC<SInt16>(*fStream); }
OSType CBaseViewHelper::ReadIDType() { return ReadStreamValue_AC<UInt32>(*fStream); }
SInt32 CBaseViewHelper::ReadLongInt() { return ReadStreamValue_AC<SInt32>(*fStream); }
CStr255_AC CBaseViewHelper::ReadString() { return fStream->ReadString(255); }
void CBaseViewHelper::WordAlignRead() { fStream->ReadWordAlign(); }

void CBaseViewHelper::ReadRGBColor(RGBColor& color) {
    // Red, green, blue, each 16 bits, in that order.
    color.red = ReadStreamValue_AC<UInt16>(*fStream);
    color.green = ReadStreamValue_AC<UInt16>(*fStream);
    color.blue = ReadStreamValue_AC<UInt16>(*fStream);
}

void CBaseViewHelper::ReadPoint(Point& point) {
    // Vertical before horizontal, as a QuickDraw Point is laid out.
    point.v = ReadInteger();
    point.h = ReadInteger();
}

void CBaseViewHelper::ReadRect(Rect& rect) {
    // Top, left, bottom, right, each a 16-bit integer; ReadVRect keeps the same order with 32-bit
    // values.
    rect.top = ReadInteger();
    rect.left = ReadInteger();
    rect.bottom = ReadInteger();
    rect.right = ReadInteger();
}

void CBaseViewHelper::ReadVPoint(CLongPoint_AC& point) {
    point.v = ReadLongInt();
    point.h = ReadLongInt();
}

void CBaseViewHelper::ReadVRect(CLongRect_AC& rect) {
    rect.top = ReadLongInt();
    rect.left = ReadLongInt();
    rect.bottom = ReadLongInt();
    rect.right = ReadLongInt();
}

void CBaseViewHelper::WriteChar(char c) { fRezWriter->WriteChar(c); }

void CBaseViewHelper::WriteBoolean(bool value, const char* trueWord, const char* falseWord) {
    fRezWriter->WriteOutBoolean(value, CStr255_AC(trueWord), CStr255_AC(falseWord));
}

void CBaseViewHelper::WriteNumber(long value) { fRezWriter->WriteNum(SInt32(value)); }
void CBaseViewHelper::WriteString(const CStr255_AC& text) { fRezWriter->WriteString(text); }
void CBaseViewHelper::WriteDoubleQuotedString(const CStr255_AC& text) { fRezWriter->WriteDoubQuotedString(text); }
void CBaseViewHelper::WriteVPoint(const CLongPoint_AC& point) { fRezWriter->WriteOutVPoint(point); }
void CBaseViewHelper::WriteRect(const Rect& rect) { fRezWriter->WriteOutRect(rect); }
void CBaseViewHelper::WriteRGB(const RGBColor& color) { fRezWriter->WriteRGB(color); }

void CBaseViewHelper::WriteFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName) {
    fRezWriter->WriteOutFontInfo(face, size, color, fontName);
}

void CBaseViewHelper::WriteIDType(OSType code) {
    CStr255_AC text;
    // The code is turned into text before the writer quotes it.
    IDTypeToString(code, text);
    fRezWriter->WriteIDType(text);
}

void CBaseViewHelper::WriteRsrcID(SInt16 id) {
    if (id == kNoResource)
        fRezWriter->WriteString(CStr255_AC("kNoResource"));
    else
        fRezWriter->WriteNum(id);
}

// --- CViewHelper ---

CViewHelper::CViewHelper(SInt16 panelViewID, OSType signature, OSType baseSignature, SInt16 nameIndex,
                         SInt16 toolNameIndex, SInt16 iconID, OSType defaultID)
    : fPanelViewID(panelViewID), fSignature(signature), fBaseSignature(baseSignature),
      fSignatureName(LoadIndexedString(kHelperClassNamesID, nameIndex)),
      fToolName(LoadIndexedString(kHelperToolNamesID, toolNameIndex)), fIconID(iconID), fDefaultID(defaultID) {}

// Each row's name index also serves as the tool-name index and places the icon at kHelperIconBase
// plus that index, so index 3 gives 'cicn' 4026; the new view's identifier is the signature.
CViewHelper::CViewHelper(const CHelperRow& row)
    : CViewHelper(row.fPanelViewID, row.fSignature, row.fBaseSignature, row.fNameIndex, row.fNameIndex,
                  SInt16(kHelperIconBase + row.fNameIndex), row.fSignature) {}

TView* CViewHelper::ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) {
    return AddAttributesBlock(container, location, height, fPanelViewID, previous);
}

TView* CViewHelper::DoCreateView(TView*, const CLongPoint_AC&, CLongPoint_AC&) { return nullptr; }

TView* CViewHelper::AddAttributesBlock(TView* container, CLongPoint_AC& location, long* height, SInt16 panelViewID,
                                       TView* previous) {
    // A container that is no MPanelStack gets a newly built panel each time, measured by the
    // panel's own size.
    auto* stack = dynamic_cast<MPanelStack*>(container);
    TView* panel = GetAttributesBlock(stack, panelViewID);
    // A panel that could not be built goes to ThrowIfBadAlloc_AC before anything is placed.
    ThrowIfBadAlloc_AC(panel);
    InstallAttributesBlock(panel, container, location, previous);
    const SInt32 panelHeight = stack ? stack->PanelHeight(panel) : panel->GetSize().v;
    // A panel 60 high gives a step of 65, which is added to both the height and the location.
    const SInt16 step = SInt16(panelHeight + GetDefaultBlockSpacing());
    *height += step;
    location.v += step;
    return panel;
}

TView* CViewHelper::GetAttributesBlock(MPanelStack* stack, SInt16 panelViewID) {
    // With a stack, a panel already built for this ID is reused.
    if (stack)
        if (TView* cached = stack->CachedPanel(panelViewID)) return cached;
    TView* panel = NewAttributesBlock(panelViewID);
    // Only a built panel is cached, and only when there is a stack.
    if (panel && stack) stack->CachePanel(panelViewID, panel);
    return panel;
}

TView* CViewHelper::NewAttributesBlock(SInt16 panelViewID) {
    TViewServer* server = TViewServer::GetViewServer();
    if (!server) return nullptr;
    CUseApplicationResFile useApplication;
    return server->DoCreateViews(nullptr, nullptr, panelViewID, CLongPoint_AC());
}

void CViewHelper::InstallAttributesBlock(TView* panel, TView* container, const CLongPoint_AC& location,
                                         TView* previous) {
    panel->Locate(location, false);
    // A stack places the panel itself; any other container takes it as a subview only when it has
    // no superview yet.
    if (auto* stack = dynamic_cast<MPanelStack*>(container))
        stack->StackPanel(panel, previous);
    else if (!panel->GetSuperView())
        container->AddSubView(panel);
    panel->Show(true, true);
    panel->ViewEnable(true, true);
}

void CViewHelper::InitTextFields(TView* panel) const { SetNoFieldsTexts(panel, fToolName); }

void CViewHelper::LoadAndSetNoViewFields(TView* panel, SInt16 toolNameIndex) {
    CStr255_AC name;
    {
        // The block ends the application-file scope before SetNoFieldsTexts runs, so only the
        // string load uses it.
        CUseApplicationResFile useApplication;
        name = LoadIndexedString(kHelperToolNamesID, toolNameIndex);
    }
    SetNoFieldsTexts(panel, name);
}

void CViewHelper::InformSuperView(TView* superView, TView* view) {
    // A null superview throws paramErr before the view is touched.
    ThrowIfNULL_AC(superView, paramErr);
    superView->AddSubView(view);
    view->HandlePostCreate(superView->GetDocument());
}

// --- CRsrcIDHelper ---

void CRsrcIDHelper::CalcSize(CLongPoint_AC& size) const {
    // A side up to 19 becomes 20, up to 31 becomes 24, else 40; the square then takes the smaller
    // side. A size of 18 by 30 becomes 20 by 24, then 20 by 20.
    auto side = [](SInt32 c) -> SInt32 {
        if (c <= 19) return 20;
        if (c <= 31) return 24;
        return 40;
    };
    size.h = side(size.h);
    size.v = side(size.v);
    const SInt32 smaller = size.h < size.v ? size.h : size.v;
    size.h = size.v = smaller;
}

// The class's one field is read as a 16-bit integer and written back as a number.
void CRsrcIDHelper::DoWrite3OhTemplate() { WriteNumber(ReadInteger()); }

void CRsrcIDHelper::AddResource(TDocument* document, ResType type) const {
    auto* proto = dynamic_cast<TProtoDocument*>(document);
    if (!proto) return;
    // Nothing is copied when GetSDRsrcRefNum already answers a file for it, or when GetSDAResource
    // answers null.
    if (proto->GetSDRsrcRefNum(type, fRsrcID) != 0) return;
    Handle h = proto->GetSDAResource(type, fRsrcID);
    if (!h) return;
    AddResourceToDocumentFile(document, h, type, fRsrcID);
}

void CRsrcIDHelper::AddIconSuite(TDocument* document) const {
    // Nine icon types, each at the helper's own ID.
    for (ResType type : {'icl8', 'icl4', 'ICN#', 'ics8', 'ics4', 'ics#', 'icm8', 'icm4', 'icm#'})
        AddResource(document, type);
}

void CRsrcIDHelper::AddResourceToDocumentFile(TDocument* document, Handle h, ResType type, ResID id) {
    auto* proto = dynamic_cast<TProtoDocument*>(document);
    // Unlike AddResource, a document of another class throws here.
    ThrowIfBadCast_AC(proto);
    proto->AddHandleToScratchAsResource(h, type, id, CStr255_AC());
}

bool CRsrcIDHelper::ResourceExistsInDocument(TDocument* document, ResType type, ResID id) {
    auto* proto = dynamic_cast<TProtoDocument*>(document);
    // A document that is not a TProtoDocument counts as having the resource; otherwise the answer
    // is false only when GetSDRsrcRefNum answers 0 and GetSDARsrcRefNum answers nonzero.
    if (!proto) return true;
    return proto->GetSDRsrcRefNum(type, id) != 0 || proto->GetSDARsrcRefNum(type, id) == 0;
}
