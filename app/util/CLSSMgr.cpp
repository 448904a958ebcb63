#include "app/util/CLSSMgr.h"

#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/util/ReservedRsrcIDs.h"
#include "app/util/RsrcInfo.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/Resources.h"

const char* const kTemplateNames[kCLSSTypeCount] = {
    "TBoolTemplate", "TByteTemplate",   "TCharTemplate",  "TIDTypeTemplate", "TShortTemplate",
    "TLongTemplate", "TStringTemplate", "TFixedTemplate", "TFloatTemplate",  "TDoubleTemplate",
};

namespace {

// The IDs below are the system's; templates keep above them.
constexpr SInt32 kFirstTemplateID = 128;
constexpr int kRandomIDDraws = 1000;

// Why a template read from a 'CLSS' image does not stand for all of it, so that writing it back
// would lose what the image holds: a negative item count (which reads as no items), or bytes
// after its items (an item count or an item type that does not match them). Empty when it does.
std::string WhyNotWhole(const CLSSData& tmpl, CHandleStream_AC& stream) {
    const SInt32 end = stream.GetPosition();
    if (tmpl.CountItems() == 0) {
        // With no item read, the count is the last thing read.
        stream.SetPosition(end - SInt32(sizeof(SInt16)));
        if (const SInt16 count = ReadStreamValue_AC<SInt16>(stream); count != 0)
            return "its item count is " + std::to_string(count);
    }
    const SInt32 left = stream.GetSize() - end;
    if (left <= 0) return {};
    for (SInt32 i = 1; i <= tmpl.CountItems(); ++i)
        if (const SInt16 type = tmpl.GetItem(i)->GetType(); type < 0 || type >= kCLSSTypeCount)
            return "its item " + std::to_string(i) + " has the unknown type " + std::to_string(type) + " and " +
                   std::to_string(left) + " bytes follow its items";
    return std::to_string(left) + " bytes follow its items";
}

// The template a 'CLSS' image holds, under the name and ID given. The image is left whole.
std::unique_ptr<CLSSData> ReadTemplate(Handle data, SInt32 id, const CStr255_AC& name) {
    ThrowIfNULL_AC(data, paramErr);
    auto tmpl = std::make_unique<CLSSData>();
    try {
        CHandleStream_AC stream(data, 0, true);
        stream.AddFilter(new CBigEndianFilter_AC);
        tmpl->ReadFrom(&stream);
        if (const std::string why = WhyNotWhole(*tmpl, stream); !why.empty())
            ThrowException_AC(kMalformedStreamErr_AC, why);
    } catch (const CException_AC& e) {
        ThrowException_AC(e.GetError(), "the class template \"" + name.ToString() + "\" ('CLSS' " + std::to_string(id) +
                                            ") is damaged: " + e.GetMessage());
    }
    tmpl->fName = name;
    tmpl->fRsrcID = id;
    return tmpl;
}

std::unique_ptr<CLSSData> ReadTemplate(const CRsrcInfo& record) {
    return ReadTemplate(record.GetData(), record.GetRsrcID(), record.GetName());
}

}  // namespace

CLSSMgr::~CLSSMgr() { fTemplates.FreeAll(); }

void CLSSMgr::ReadCLSSInfo() {
    std::vector<std::unique_ptr<CLSSData>> read;
    ForEachResource(kCLSSResourceType, [&](const ResourceEntry& resource) {
        read.push_back(ReadTemplate(resource.handle, resource.id, resource.name));
    });
    for (auto& tmpl : read) Join(std::move(tmpl));
    CountChangeAndResize();
}

void CLSSMgr::WriteTemplatesToFile(SInt16 refNum) {
    CSaveResFile_AC saved(refNum);
    ThrowIfResError_AC();
    // Two templates of one ID would write one over the other; a later one takes a free ID.
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        CLSSData* tmpl = fTemplates.At(i);
        for (ArrayIndex_AC j = 1; j < i; ++j)
            if (fTemplates.At(j)->fRsrcID == tmpl->fRsrcID) {
                tmpl->fRsrcID = FreeTemplateID();
                break;
            }
    }
    // What the file holds of an earlier write goes, so a template deleted or renumbered since
    // does not come back.
    {
        const bool load = GetResLoad();
        SetResLoad(false);
        CScopeExit_AC restoreLoad([load] { SetResLoad(load); });
        while (Count1Resources(kCLSSResourceType) > 0) {
            Handle existing = Get1IndResource(kCLSSResourceType, 1);
            ThrowIfResError_AC();
            ThrowIfNULLResource_AC(existing);
            RemoveResource(existing);
            ThrowIfResError_AC();
            DisposeHandle(existing);
        }
    }
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        const CLSSData* tmpl = fTemplates.At(i);
        OwnedHandle h(tmpl->WriteToHandle());
        AddResource(h.get(), kCLSSResourceType, ResID(tmpl->fRsrcID), tmpl->fName.Pascal());
        ThrowIfResError_AC();
        h.release();  // the resource file's from here on
    }
}

SInt32 CLSSMgr::FindCLSSTemplate(const CStr255_AC& className) const {
    if (className.IsEmpty() || fTemplates.GetSize() == 0) return 0;
    return fTemplates.FindByName(className);
}

CLSSData* CLSSMgr::GetCLSSTemplate(SInt32 position) const { return fTemplates.At(position); }

// ---- Joining and leaving ---------------------------------------------------------------------

CLSSData* CLSSMgr::Join(std::unique_ptr<CLSSData> tmpl) {
    ThrowIfNULL_AC(tmpl.get(), paramErr);
    if (fTemplates.Contains(tmpl.get())) return tmpl.release();  // ours already
    if (HoldsID(tmpl->fRsrcID, nullptr)) tmpl->fRsrcID = FreeTemplateID();
    fTemplates.InsertElementInOrder(tmpl.get());
    return tmpl.release();  // ours through the list from here on
}

CLSSData* CLSSMgr::JoinAndSize(std::unique_ptr<CLSSData> tmpl) {
    CLSSData* joined = Join(std::move(tmpl));
    CountChangeAndResize();
    return joined;
}

bool CLSSMgr::HoldsID(SInt32 id, const CLSSData* except) const {
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        const CLSSData* tmpl = fTemplates.At(i);
        if (tmpl != except && tmpl->fRsrcID == id) return true;
    }
    return false;
}

SInt16 CLSSMgr::FreeTemplateID() const {
    // The Resource Manager draws at random; with few IDs free it may keep answering taken ones,
    // so after a while the IDs are tried in turn.
    for (int draw = 0; draw < kRandomIDDraws; ++draw) {
        const ResID id = UniqueID(kCLSSResourceType);
        if (ResError() != noErr) break;
        if (id >= kFirstTemplateID && IsFreeToGive(kCLSSResourceType, id) && !HoldsID(id, nullptr)) return id;
    }
    const bool load = GetResLoad();
    SetResLoad(false);
    CScopeExit_AC restoreLoad([load] { SetResLoad(load); });
    for (SInt32 id = kFirstTemplateID; id <= std::numeric_limits<SInt16>::max(); ++id)
        if (IsFreeToGive(kCLSSResourceType, id) && !HoldsID(id, nullptr) && !GetResource(kCLSSResourceType, ResID(id)))
            return SInt16(id);
    ThrowException_AC(addResFailed, "every resource ID a class template may have is in use");
}

CLSSData* CLSSMgr::CreateCLSSTemplate(SInt16 id, const CStr255_AC& name) {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = name;
    tmpl->fRsrcID = id;
    return JoinAndSize(std::move(tmpl));
}

CLSSData* CLSSMgr::RestoreCLSSTemplate(std::unique_ptr<CLSSData> tmpl) { return JoinAndSize(std::move(tmpl)); }

std::unique_ptr<CLSSData> CLSSMgr::DeleteCLSSTemplate(const CLSSData* tmpl) {
    const ArrayIndex_AC position = fTemplates.GetIndex(tmpl);
    if (position == kEmptyIndex_AC) return nullptr;
    std::unique_ptr<CLSSData> taken(fTemplates.DeleteAt(position));
    CountChangeAndResize();
    return taken;
}

CLSSData* CLSSMgr::ReplaceCLSSData(CLSSData* held, const CLSSData& replacement) {
    if (!held || !fTemplates.Contains(held)) return JoinAndSize(std::make_unique<CLSSData>(replacement));
    if (held == &replacement) return held;
    const bool sameName = CompareText(held->fName, replacement.fName) == 0;
    *held = replacement;
    if (HoldsID(held->fRsrcID, held)) held->fRsrcID = FreeTemplateID();
    // A template of the same name keeps its place; a renamed one moves to its name's.
    if (!sameName) {
        fTemplates.Delete(held);
        fTemplates.InsertElementInOrder(held);
    }
    CountChangeAndResize();
    return held;
}

CLSSData* CLSSMgr::DupCLSSTemplate(std::unique_ptr<CLSSData> copy) {
    ThrowIfNULL_AC(copy.get(), paramErr);
    ChangeName(*copy);
    return JoinAndSize(std::move(copy));
}

CLSSData* CLSSMgr::PasteCLSSTemplate(const CRsrcInfo& record) {
    return PasteCLSSTemplate(record, CStr255_AC(record.GetName().View()));
}

CLSSData* CLSSMgr::PasteCLSSTemplate(const CRsrcInfo& record, const CStr255_AC& name) {
    std::unique_ptr<CLSSData> tmpl = ReadTemplate(record.GetData(), record.GetRsrcID(), name);
    ChangeName(*tmpl);
    return JoinAndSize(std::move(tmpl));
}

CLSSData* CLSSMgr::AddCLSSTemplate(const CRsrcInfo& record) { return AddCLSSTemplate(ReadTemplate(record)); }

CLSSData* CLSSMgr::AddCLSSTemplate(std::unique_ptr<CLSSData> tmpl) {
    ThrowIfNULL_AC(tmpl.get(), paramErr);
    if (const SInt32 position = FindCLSSTemplate(tmpl->fName)) return ReplaceCLSSData(GetCLSSTemplate(position), *tmpl);
    return JoinAndSize(std::move(tmpl));
}

CLSSData* CLSSMgr::SaveCLSSInfo(Handle resource) {
    ThrowIfNULLResource_AC(resource);
    ResID id = 0;
    ResType type = 0;
    Str255 name = {0};
    GetResInfo(resource, &id, &type, name);
    ThrowIfResError_AC();
    return JoinAndSize(ReadTemplate(resource, id, CStr255_AC::FromPascal(name)));
}

void CLSSMgr::ChangeName(CLSSData& tmpl) const {
    if (FindCLSSTemplate(tmpl.fName) == 0) return;
    const std::string suffix = "-" + std::to_string(fTemplates.GetSize() + 1);
    // The name keeps within the 255 characters a template name may have.
    std::string name = tmpl.fName.ToString();
    if (name.size() + suffix.size() > 255) name.resize(255 - suffix.size());
    tmpl.fName = CStr255_AC(name + suffix);
}

void CLSSMgr::ResortRsrcList() {
    fTemplates.Sort();
    CountChangeAndResize();
}

// ---- Sizes -----------------------------------------------------------------------------------

SInt32 CLSSMgr::ReadBaseSize(const CLSSData& tmpl) const {
    SInt64 total = 0;
    std::unordered_set<const CLSSData*> seen{&tmpl};
    for (const CLSSData* base = GetCLSSTemplate(FindCLSSTemplate(tmpl.fBaseClassName));
         base && seen.insert(base).second; base = GetCLSSTemplate(FindCLSSTemplate(base->fBaseClassName)))
        total += base->fDataSize;
    return SInt32(std::min<SInt64>(total, std::numeric_limits<SInt32>::max()));
}

void CLSSMgr::CountChangeAndResize() {
    ++fChangeCount;
    CalcBaseClassSize();
}

void CLSSMgr::CalcBaseClassSize() {
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        CLSSData* tmpl = fTemplates.At(i);
        SInt64 total = SInt64(tmpl->fDataSize) + ReadBaseSize(*tmpl);
        tmpl->fTotalSize = SInt32(std::min<SInt64>(total, std::numeric_limits<SInt32>::max()));
    }
}
