#include "framework/clipboard/Scrap.h"

#include <cstring>

#include "framework/backend/Screen.h"
#include "framework/toolbox/MacErrors.h"

void CScrap::Zero() {
    fFlavors.clear();
    ++fCount;
}

const std::vector<UInt8>* CScrap::Find(ResType type) const {
    for (const auto& [flavorType, bytes] : fFlavors)
        if (flavorType == type) return &bytes;
    return nullptr;
}

OSErr CScrap::Put(ResType type, const void* data, Size byteCount) {
    if (byteCount < 0 || (byteCount > 0 && !data)) return paramErr;
    const auto* bytes = static_cast<const UInt8*>(data);
    std::vector<UInt8> copy(bytes, bytes + byteCount);
    for (auto& [flavorType, existing] : fFlavors)
        if (flavorType == type) {
            existing = std::move(copy);
            return noErr;
        }
    fFlavors.emplace_back(type, std::move(copy));
    return noErr;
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
    std::vector<ResType> types;
    for (const auto& flavor : fFlavors) types.push_back(flavor.first);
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
