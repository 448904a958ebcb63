#include "framework/clipboard/Scrap.h"

#include <cstddef>
#include <cstring>

#include "framework/backend/Screen.h"
#include "framework/toolbox/MacErrors.h"

void CScrap::Zero() {
    fFlavors.clear();
    ++fCount;
}

bool CScrap::Make(size_t index) const {
    Flavor& flavor = fFlavors[index];
    if (!flavor.make) return true;
    const ResType type = flavor.type;
    FlavorMaker make = std::move(flavor.make);
    flavor.make = nullptr;
    flavor.owner = nullptr;
    std::optional<std::vector<UInt8>> bytes;
    try {
        bytes = make();
    } catch (...) {
        // Data that cannot be made is data the scrap does not have: readers ask for flavors,
        // they do not expect failures from them.
    }
    // The maker may have read the scrap itself: the flavor is looked for where it stood.
    if (index >= fFlavors.size() || fFlavors[index].type != type) return false;
    if (!bytes) {
        fFlavors.erase(fFlavors.begin() + std::ptrdiff_t(index));
        return false;
    }
    fFlavors[index].bytes = std::move(*bytes);
    return true;
}

const std::vector<UInt8>* CScrap::Find(ResType type) const {
    for (size_t i = 0; i < fFlavors.size(); ++i)
        if (fFlavors[i].type == type) return Make(i) ? &fFlavors[i].bytes : nullptr;
    return nullptr;
}

CScrap::Flavor& CScrap::Slot(ResType type) {
    for (Flavor& flavor : fFlavors)
        if (flavor.type == type) return flavor;
    return fFlavors.emplace_back(Flavor{type, {}, nullptr, nullptr});
}

OSErr CScrap::Put(ResType type, const void* data, Size byteCount) {
    if (byteCount < 0 || (byteCount > 0 && !data)) return paramErr;
    const auto* bytes = static_cast<const UInt8*>(data);
    std::vector<UInt8> copy(bytes, bytes + byteCount);
    Flavor& flavor = Slot(type);
    flavor.bytes = std::move(copy);
    flavor.make = nullptr;
    flavor.owner = nullptr;
    return noErr;
}

OSErr CScrap::PutDeferred(ResType type, const void* owner, FlavorMaker make) {
    if (!make) return paramErr;
    Flavor& flavor = Slot(type);
    flavor.bytes.clear();
    flavor.make = std::move(make);
    flavor.owner = owner;
    return noErr;
}

void CScrap::Settle(const void* owner) {
    if (!owner) return;
    for (size_t i = 0; i < fFlavors.size();)
        if (fFlavors[i].make && fFlavors[i].owner == owner && !Make(i))
            continue;  // it left: the next flavor stands at the same index
        else
            ++i;
}

void CScrap::Forget(const void* owner) {
    if (!owner) return;
    std::erase_if(fFlavors, [owner](const Flavor& flavor) { return flavor.make && flavor.owner == owner; });
}

OSErr CScrap::PutHandle(ResType type, Handle data) {
    if (!data) return paramErr;
    Size size = GetHandleSize(data);
    return Put(type, size ? *data : nullptr, size);
}

Handle CScrap::Get(ResType type) const {
    const std::vector<UInt8>* bytes = Find(type);
    if (!bytes) return nullptr;
    Handle h = NewHandle(Size(bytes->size()));
    if (h && !bytes->empty()) std::memcpy(*h, bytes->data(), bytes->size());
    return h;
}

Size CScrap::GetSize(ResType type) const {
    const std::vector<UInt8>* bytes = Find(type);
    return bytes ? Size(bytes->size()) : -1;
}

std::vector<ResType> CScrap::GetTypes() const {
    // A deferred flavor that turns out to have no bytes is no flavor: each is made first.
    for (size_t i = 0; i < fFlavors.size();)
        if (Make(i)) ++i;
    std::vector<ResType> types;
    for (const Flavor& flavor : fFlavors) types.push_back(flavor.type);
    return types;
}

void CScrap::ExportText(EventSource& desktop) {
    if (const std::vector<UInt8>* text = Find('TEXT'))
        desktop.SetClipboardText(std::string(text->begin(), text->end()));
    // Either way the desktop's text as it now stands is ours to ignore on the next import.
    // What the desktop gives back may differ from what it was given (a NUL cut short), so the
    // exchange remembers what it reads, not what it wrote.
    fExchangedText = desktop.GetClipboardText();
    fExchanged = true;
}

bool CScrap::ImportText(EventSource& desktop) {
    std::string text = desktop.GetClipboardText();
    if (fExchanged && text == fExchangedText) return false;
    if (!fExchanged && text.empty()) {
        // Nothing on the desktop yet: our scrap stands as it is.
        fExchangedText = text;
        fExchanged = true;
        return false;
    }
    fExchangedText = text;
    fExchanged = true;
    Zero();
    Put('TEXT', text.data(), Size(text.size()));
    return true;
}

CScrap& GetDeskScrap() {
    static CScrap scrap;
    return scrap;
}

void ZeroScrap() { GetDeskScrap().Zero(); }

OSErr PutScrap(Size byteCount, ResType type, const void* source) { return GetDeskScrap().Put(type, source, byteCount); }

Size GetScrap(Handle destination, ResType type) {
    const CScrap& scrap = GetDeskScrap();
    Size size = scrap.GetSize(type);
    if (size < 0) return noTypeErr;
    if (!destination) return size;
    SetHandleSize(destination, size);
    if (GetHandleSize(destination) != size) return memFullErr;
    Handle copy = scrap.Get(type);
    if (size > 0) std::memcpy(*destination, *copy, size_t(size));
    DisposeHandle(copy);
    return size;
}
