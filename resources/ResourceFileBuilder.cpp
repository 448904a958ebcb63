/*
 * Collects resources in memory and writes them out as a resource fork through the Resource
 * Manager. Add uses Find to refuse a repeated type and ID, then stores the name converted to Mac
 * Roman. WriteFork replays the entries into a resource file held in memory and returns its bytes.
 */
#include "resources/ResourceFileBuilder.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "resources/SourceText.h"

void CResourceFileBuilder::Add(ResType type, ResID id, std::string_view name, std::vector<UInt8> data,
                               SInt16 attributes) {
    // Find scans linearly, so adding n resources costs about n²/2 comparisons. Both this check and
    // the name conversion run before anything is stored, so a throw leaves the list unchanged.
    if (Find(type, id))
        ThrowException_AC(paramErr, "resource '" + FourCCBytes(type) + "' " + std::to_string(id) + " is made twice");
    fEntries.push_back(Entry{type, id, PascalTextFromSource(name), attributes, std::move(data)});
}

const CResourceFileBuilder::Entry* CResourceFileBuilder::Find(ResType type, ResID id) const {
    for (const Entry& e : fEntries)
        if (e.type == type && e.id == id) return &e;
    return nullptr;
}

std::vector<UInt8> CResourceFileBuilder::WriteFork() const {
    CSaveResFile_AC savedFile;
    const SInt16 refNum = OpenResFileFromMemory({}, false, "Vantix");
    ThrowIfResError_AC();
    // The file only lives in memory; closing it, on every path, is all that is left to do.
    CScopeExit_AC closeOnExit([refNum] { CloseResFile(refNum); });

    UseResFile(refNum);
    for (const Entry& e : fEntries) {
        Handle h = NewHandle(Size(e.data.size()));
        ThrowIfMemError_AC();
        if (!e.data.empty()) BlockMoveData(e.data.data(), *h, Size(e.data.size()));
        Str255 name;
        // The length fits a byte: fEntries is filled only by Add, which accepts names of at most
        // 255 Mac Roman bytes.
        name[0] = UInt8(e.name.size());
        std::copy(e.name.begin(), e.name.end(), name + 1);
        AddResource(h, e.type, e.id, name);
        // A handle that AddResource refused is not a resource yet, so it is disposed here before
        // the error is raised.
        if (ResError() != noErr) {
            DisposeHandle(h);
            ThrowIfResError_AC();
        }
        SetResAttrs(h, e.attributes);
        ThrowIfResError_AC();
        ChangedResource(h);
        ThrowIfResError_AC();
    }
    std::vector<UInt8> fork = GetResFileBytes(refNum);
    ThrowIfResError_AC();
    return fork;
}
