/*
 * Holds the editing state behind each row of a bedorner window and the lists that carry those
 * rows. A helper is read from a helper-list resource (panel id, bedorner class name, display
 * name). It may then take a stream copy of an existing bedorner, its user class name and the
 * template data the object dictionary keeps for it. PassOnTemplateData gives that data to a newly
 * made bedorner only while the user class name is unchanged. CHelperList owns its helpers and
 * indexes them from one; it can build them from every resource of a type, each naming its helper
 * class first and that helper's fields after.
 */
#include "bedorners/BedornerHelper.h"

#include <algorithm>
#include <cstring>

#include "app/util/RsrcUtilities.h"
#include "app/widgets/UserWarnings.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/View.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"

namespace {

// A name of a helper-list resource: a length byte, at most 63 characters, then the pad that
// puts the next field on an even offset.
CStr63_AC ReadHelperName(CStream_AC& stream) {
    // The limit counts the length byte, so at most 63 characters are read; the alignment keeps the
    // next field on an even offset.
    const CStr255_AC name = stream.ReadString(SInt16(CStr63_AC::kMaxLength + 1));
    stream.ReadWordAlign();
    return CStr63_AC(name.View());
}

}  // namespace

void TBedornerHelper::ReadFrom(CStream_AC& stream) {
    ReadStreamData_AC(fPanelID, stream);
    fBedornerClassName = ReadHelperName(stream);
    fDisplayName = ReadHelperName(stream);
    // The user class name starts as the class name until a bedorner or an edit changes it.
    fUserClassName = fBedornerClassName;
}

TBedornerHelper* TBedornerHelper::Clone() const { return new TBedornerHelper(*this); }

void TBedornerHelper::InitializeBedornerFields(TView*) {}

// The user class name comes from the bedorner's dictionary record, so it may differ from the row's
// class. The stream copy lets a later apply make fresh copies with the same fields. A null
// bedorner leaves no copy and no template data.
void TBedornerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    CStr255_AC name;
    ObjectDictionary().GetOwnerClassName(bedorner, name, false);
    fUserClassName = CStr63_AC(name.View());
    fKeptBedorner.reset();
    KeepTemplateDataOf(bedorner);
    if (!bedorner) return;
    try {
        fKeptBedorner.reset(CopyThroughStream_AC(*bedorner));
    } catch (const CException_AC&) {
        // A class whose fields do not read back is made anew from the row, as a new row is.
        fKeptBedorner.reset();
    }
}

void TBedornerHelper::KeepTemplateDataOf(const MStreamable_AC* bedorner) {
    CStr255_AC name;
    ObjectDictionary().GetOwnerClassName(bedorner, name, false);
    fKeptUserClassName = CStr63_AC(name.View());
    fHasKeptBedorner = bedorner != nullptr;
    fKeptTemplateData.clear();
    if (!bedorner) return;
    Handle data = nullptr;
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(bedorner, data, size);
    // Copied only when the dictionary reports a positive size that fits in the handle, so reading
    // never goes past its end; otherwise the row keeps no data.
    if (data && size > 0 && size <= GetHandleSize(data))
        fKeptTemplateData.assign(reinterpret_cast<const UInt8*>(*data), reinterpret_cast<const UInt8*>(*data) + size);
}

void TBedornerHelper::StandFor(const MStreamable_AC* made) {
    // Given the bedorner just made, so later lookups compare against it and its template data
    // becomes the new baseline.
    fListedBedorner = made;
    KeepTemplateDataOf(made);
}

MStreamable_AC* TBedornerHelper::NewCopyOfKeptBedorner() const {
    // Every call makes a new copy that the caller owns; null when no copy was kept or it did not
    // read back.
    return fKeptBedorner ? CopyThroughStream_AC(*fKeptBedorner) : nullptr;
}

bool TBedornerHelper::KeptBedornerIsOfOtherClass() const {
    if (!fKeptBedorner) return false;
    CStr255_AC kept = RegisteredClassNameOf(fKeptBedorner.get());
    GetRealClassNameHack(kept);
    // Compared with EqualString after the registered name is put through GetRealClassNameHack; no
    // kept copy counts as the same class.
    return !EqualString(kept, fBedornerClassName, false, true);
}

void TBedornerHelper::PassOnTemplateData(const MStreamable_AC* made) const {
    // A renamed row passes nothing, so template data kept under one class name never reaches a
    // bedorner of another.
    if (!made || !fHasKeptBedorner || fKeptTemplateData.empty() || fUserClassName != fKeptUserClassName) return;
    // The handle stays owned until the dictionary takes it; if the made bedorner has no record, it
    // is freed on return.
    OwnedHandle data(NewHandle(Size(fKeptTemplateData.size())));
    ThrowIfMemError_AC();
    std::memcpy(*data, fKeptTemplateData.data(), fKeptTemplateData.size());
    if (ObjectDictionary().GetInfoForOwner(made)) ObjectDictionary().SetOwnerExtraData(made, data.release());
}

TView* TBedornerHelper::GetPanel() {
    // A zero panel id means the helper has no panel, and callers show only the header.
    if (fPanelID == 0) return nullptr;
    ThrowIfBadAlloc_AC(gProtoViewServer);
    CUseApplicationResFile useApplication;
    // The server leaves editor mode only for this build; the scope restores it afterwards.
    CEditorModeScope systemViews(*gProtoViewServer, false);
    TView* panel = gProtoViewServer->DoCreateViews(nullptr, nullptr, fPanelID, CLongPoint_AC(0, 0));
    ThrowIfBadAlloc_AC(panel);
    return panel;
}

void TBedornerHelper::InitializePanelAttributes(TView*) {}

bool TBedornerHelper::ValidatePanelAttributes(TView*, TView*) { return true; }

void TBedornerHelper::ExtractPanelAttributes(TView*) {}

void TBedornerHelper::GetBedornerClassName(CStr63_AC& name) const { name = fBedornerClassName; }

void TBedornerHelper::GetDisplayName(CStr63_AC& name) const { name = fDisplayName; }

void TBedornerHelper::GetUserClassName(CStr63_AC& name) const { name = fUserClassName; }

bool TBedornerHelper::CanAttachToView(TView* view) { return view != nullptr; }

SInt16 TBedornerHelper::GetRefusalWarning(TView* view) { return view ? kRefusedViewWarning : kNoChosenViewWarning; }

void TBedornerHelper::AttachToView(TView*) {}

// --- CHelperList ---

void CHelperList::InitializeFromResources(ResType type) {
    static bool reportedUnknown = false;  // once a run: every window reads the same lists
    const SInt16 count = CountResources(type);
    for (SInt16 i = 1; i <= count; ++i) {
        // A resource that fails to load is skipped and the rest are still read.
        Handle resource = GetIndResource(type, i);
        if (!resource) continue;
        // The resource stays loaded for its file, which owns it; only the stream goes.
        CHandleStream_AC stream(resource, 256, true);
        stream.AddFilter(new CBigEndianFilter_AC);
        const CStr63_AC helperClass = ReadHelperName(stream);
        // Only a registered name is constructed, and the result must be a helper; anything else is
        // freed by the unique pointer and reported once per run.
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(helperClass.View());
        std::unique_ptr<MStreamable_AC> made(desc ? CClassRegistration_AC::NewByClassName(helperClass.View())
                                                  : nullptr);
        auto* helper = dynamic_cast<TBedornerHelper*>(made.get());
        if (!helper) {
            if (!reportedUnknown) {
                reportedUnknown = true;
                ProgramReport_AC("a helper list names \"" + helperClass.ToUTF8() + "\", which is no helper class");
            }
            continue;
        }
        // Ownership moves to the typed pointer before ReadFrom, so a read that throws still frees
        // the helper; the read continues in the stream after the class name.
        made.release();
        std::unique_ptr<TBedornerHelper> owned(helper);
        owned->ReadFrom(stream);
        fHelpers.push_back(std::move(owned));
    }
}

void CHelperList::AddHelper(TBedornerHelper* helper) {
    ThrowIfNULL_AC(helper, paramErr);
    fHelpers.emplace_back(helper);
}

TBedornerHelper* CHelperList::GetHelperAt(SInt32 index) const {
    // One-based: index 1 is the first helper, and any index out of range gives null instead of
    // throwing.
    if (index < 1 || index > GetSize()) return nullptr;
    return fHelpers[size_t(index - 1)].get();
}

// The caller owns the helper returned; the list shrinks by one and the helpers after it move up.
TBedornerHelper* CHelperList::TakeHelperAt(SInt32 index) {
    if (index < 1 || index > GetSize()) return nullptr;
    TBedornerHelper* helper = fHelpers[size_t(index - 1)].release();
    fHelpers.erase(fHelpers.begin() + (index - 1));
    return helper;
}

void CHelperList::InsertHelperBefore(SInt32 index, TBedornerHelper* helper) {
    ThrowIfNULL_AC(helper, paramErr);
    // Example: in a list of 3, index 0 inserts first and index 9 inserts at position 4, the end.
    const SInt32 at = std::clamp<SInt32>(index, 1, GetSize() + 1);
    fHelpers.emplace(fHelpers.begin() + (at - 1), helper);
}

void CHelperList::DeleteHelperAt(SInt32 index) { delete TakeHelperAt(index); }

void CHelperList::GetDisplayNameAt(SInt32 index, CStr63_AC& name) const {
    name = CStr63_AC();
    if (TBedornerHelper* helper = GetHelperAt(index)) helper->GetDisplayName(name);
}

// The first match wins, so a later helper with the same class name is never returned.
TBedornerHelper* CHelperList::GetHelperForClassName(const CStr63_AC& name) const {
    for (const auto& helper : fHelpers) {
        CStr63_AC className;
        helper->GetBedornerClassName(className);
        if (EqualString(className, name, false, true)) return helper.get();
    }
    return nullptr;
}

std::unique_ptr<CHelperList> MakeNewHelperList() { return std::make_unique<CHelperList>(); }

std::unique_ptr<CHelperList> MakeNewHelperListFromResources(ResType type) {
    auto list = MakeNewHelperList();
    list->InitializeFromResources(type);
    return list;
}
