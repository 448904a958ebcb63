/*
 * Loads, writes and looks up a collection of class templates kept in name order. ReadCLSSInfo
 * reads every 'CLSS' resource of the current file into a local vector before adding any. A damaged
 * one therefore raises and leaves the manager unchanged, and once all are added the total sizes
 * are recomputed. WriteTemplatesToFile writes each template back under its ID. The list holds raw
 * pointers that the manager alone frees.
 */
#include "bedorners/CLSSMgr.h"

#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/Resources.h"
#include "framework/foundation/HandleStream_AC.h"

const char* const kTemplateNames[kCLSSTypeCount] = {
    "TBoolTemplate", "TByteTemplate",   "TCharTemplate",  "TIDTypeTemplate", "TShortTemplate",
    "TLongTemplate", "TStringTemplate", "TFixedTemplate", "TFloatTemplate",  "TDoubleTemplate",
};

// The list does not own its elements, so they are destroyed here.
CLSSMgr::~CLSSMgr() { fTemplates.FreeAll(); }

void CLSSMgr::ReadCLSSInfo() {
    std::vector<std::unique_ptr<CLSSData>> read;
    ForEachResource(kCLSSResourceType, [&](const ResourceEntry& resource) {
        auto tmpl = std::make_unique<CLSSData>();
        try {
            // Keep-size: the stream must not cut the resource's handle.
            CHandleStream_AC stream(resource.handle, 0, true);
            stream.AddFilter(new CBigEndianFilter_AC);
            tmpl->ReadFrom(&stream);
        } catch (const CException_AC& e) {
            // The error code is kept, and the message gains the resource's ID.
            ThrowException_AC(e.GetError(), "the class template 'CLSS' " + std::to_string(resource.id) +
                                                " is damaged: " + e.GetMessage());
        }
        // These are set after ReadFrom, so the resource's own name and ID are the ones kept.
        tmpl->fName = resource.name;
        tmpl->fRsrcID = resource.id;
        read.push_back(std::move(tmpl));
    });
    for (auto& tmpl : read) AddCLSSTemplate(std::move(tmpl));
    CalcBaseClassSize();
}

void CLSSMgr::WriteTemplatesToFile(SInt16 refNum) const {
    CSaveResFile_AC saved(refNum);
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        const CLSSData* tmpl = fTemplates.At(i);
        // The handle is freed if anything throws before the resource file takes it.
        OwnedHandle h(tmpl->WriteToHandle());
        ResID id = ResID(tmpl->fRsrcID);

        // With loading off, the old resource's data is not read in just to be removed.
        SetResLoad(false);
        Handle existing = Get1Resource(kCLSSResourceType, id);
        SetResLoad(true);
        if (existing) {
            // A removed resource's handle becomes an ordinary handle, so it is disposed here.
            RemoveResource(existing);
            ThrowIfResError_AC();
            DisposeHandle(existing);
        }
        AddResource(h.get(), kCLSSResourceType, id, tmpl->fName.Pascal());
        ThrowIfResError_AC();
        h.release();  // the resource file's from here on
    }
}

SInt32 CLSSMgr::FindCLSSTemplate(const CStr255_AC& className) const {
    // An empty name or an empty list gives 0 without a search.
    if (className.IsEmpty() || fTemplates.GetSize() == 0) return 0;
    return fTemplates.FindByName(className);
}

CLSSData* CLSSMgr::GetCLSSTemplate(SInt32 position) const { return fTemplates.At(position); }

void CLSSMgr::AddCLSSTemplate(std::unique_ptr<CLSSData> tmpl) {
    ThrowIfNULL_AC(tmpl.get(), paramErr);
    // The pointer is released only after the insert returns, so a throwing insert still deletes
    // the template.
    fTemplates.InsertElementInOrder(tmpl.get());
    tmpl.release();  // ours through the list from here on
}

SInt32 CLSSMgr::ReadBaseSize(const CLSSData& tmpl) const {
    SInt64 total = 0;
    // The template itself is marked as seen, so a chain that leads back to it stops. If A's base
    // is B and B's base is A, only B's size is summed.
    std::unordered_set<const CLSSData*> seen{&tmpl};
    for (const CLSSData* base = GetCLSSTemplate(FindCLSSTemplate(tmpl.fBaseClassName));
         base && seen.insert(base).second; base = GetCLSSTemplate(FindCLSSTemplate(base->fBaseClassName)))
        total += base->fDataSize;
    return SInt32(std::min<SInt64>(total, std::numeric_limits<SInt32>::max()));
}

void CLSSMgr::CalcBaseClassSize() {
    for (ArrayIndex_AC i = 1; i <= fTemplates.GetSize(); ++i) {
        CLSSData* tmpl = fTemplates.At(i);
        // For example, A with size 10, base B with 6 and B's base C with 4 gets a total of 20,
        // clamped to the SInt32 range.
        SInt64 total = SInt64(tmpl->fDataSize) + ReadBaseSize(*tmpl);
        tmpl->fTotalSize = SInt32(std::min<SInt64>(total, std::numeric_limits<SInt32>::max()));
    }
}
