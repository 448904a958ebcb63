#include "framework/foundation/ClassRegistration_AC.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/toolbox/Handles.h"

namespace {

struct Registry {
    std::deque<CClassDesc_AC> entries;  // a deque keeps the descriptions in place as it grows
    std::map<std::string_view, UInt16, CCaseInsensitiveStringCompare_AC> byName;
    // The registered names as registered: a stream names a class as it was registered nearly
    // always, so a hash of the exact text answers first and the case-blind map only after a miss.
    // Only first registrations are here, so an exact hit is the entry the case-blind map gives.
    std::unordered_map<std::string_view, UInt16> byExactName;
    std::map<OSType, UInt16> bySignature;
    // The same bindings by hash, which readers and writers ask with nearly every object; the
    // ordered map is for the smallest signature of each class.
    std::unordered_map<OSType, UInt16> bySignatureHash;
    std::unordered_map<std::type_index, const char*> nameOfType;
    // Every object written asks for its class: remember the last few answers by the address of
    // the type's information (one address is always one type; a miss just asks the map).
    struct Remembered {
        const std::type_info* type = nullptr;
        const char* name = nullptr;
        const CClassDesc_AC* desc = nullptr;
    };
    Remembered remembered[128];
    std::unordered_map<const std::type_info*, Remembered> byTypeAddress;  // every answer found so far
    // The smallest signature bound to each class ID (index 0 unused), rebuilt after a binding
    // changes: writing asks for it with nearly every object.
    std::vector<OSType> smallestSignature;
    bool signaturesStale = true;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

OSType SignatureOfClassID(UInt16 classID) {
    Registry& r = TheRegistry();
    if (r.signaturesStale) {
        r.smallestSignature.assign(r.entries.size() + 1, kNoIdentifier);
        std::vector<bool> bound(r.entries.size() + 1, false);
        for (const auto& [signature, id] : r.bySignature) {  // ascending, so the first one wins
            if (bound[id]) continue;
            bound[id] = true;
            r.smallestSignature[id] = signature;
        }
        r.signaturesStale = false;
    }
    return classID < r.smallestSignature.size() ? r.smallestSignature[classID] : kNoIdentifier;
}

OSType StandardSignatureOf(const MStreamable_AC& object) {
    const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromTypeID(object);
    return desc ? SignatureOfClassID(desc->fClassID) : kNoIdentifier;
}

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; }

}  // namespace

int CCaseInsensitiveStringCompare_AC::relstrcmp(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int ca = UInt8(ToUpper(a[i])), cb = UInt8(ToUpper(b[i]));
        if (ca != cb) return ca - cb;
        // A zero inside a name ends it, as the end of the text does.
        if (ca == 0) return 0;
    }
    // The end of a string compares as its terminating zero.
    const int ca = common < a.size() ? UInt8(ToUpper(a[common])) : 0;
    const int cb = common < b.size() ? UInt8(ToUpper(b[common])) : 0;
    return ca - cb;
}

void CClassRegistration_AC::RegisterClass_AC(const char* className, StreamableFactory_AC factory,
                                             const std::type_info& type) {
    ThrowIfNULL_AC(className, paramErr);
    Registry& r = TheRegistry();
    gStandardSignatureHook_AC = &StandardSignatureOf;
    // One search of the names: where the name is, or where it goes.
    const std::string_view name(className);
    const auto place = r.byName.lower_bound(name);
    if (place != r.byName.end() && !r.byName.key_comp()(name, place->first)) return;
    if (r.entries.size() >= 0xFFFF) ThrowException_AC(paramErr, "the class registry is full");
    UInt16 id = UInt16(r.entries.size() + 1);
    r.entries.push_back(CClassDesc_AC{className, factory, id});
    r.byName.emplace_hint(place, name, id);
    r.byExactName.emplace(className, id);
    r.nameOfType.emplace(std::type_index(type), className);
    r.signaturesStale = true;
}

void CClassRegistration_AC::RegisterSignature(const char* className, OSType signature) {
    const CClassDesc_AC* desc = className ? GetClassDescFromClassName(className) : nullptr;
    if (!desc)
        ThrowException_AC(paramErr, std::string("signature bound to an unregistered class ") +
                                        (className ? className : "(none)"));
    TheRegistry().bySignature.insert_or_assign(signature, desc->fClassID);
    TheRegistry().bySignatureHash.insert_or_assign(signature, desc->fClassID);
    TheRegistry().signaturesStale = true;
}

const CClassDesc_AC* CClassRegistration_AC::GetClassDescFromClassName(std::string_view className) {
    Registry& r = TheRegistry();
    if (auto exact = r.byExactName.find(className); exact != r.byExactName.end()) return &r.entries[exact->second - 1];
    auto it = r.byName.find(className);
    return it == r.byName.end() ? nullptr : &r.entries[it->second - 1];
}

const CClassDesc_AC* CClassRegistration_AC::GetClassDescFromSignature(OSType signature) {
    Registry& r = TheRegistry();
    auto it = r.bySignatureHash.find(signature);
    return it == r.bySignatureHash.end() ? nullptr : &r.entries[it->second - 1];
}

const CClassDesc_AC* CClassRegistration_AC::GetClassDescFromClassID(SInt32 classID) {
    Registry& r = TheRegistry();
    if (classID < 1 || size_t(classID) > r.entries.size()) return nullptr;
    return &r.entries[size_t(classID - 1)];
}

namespace {
// The name and entry of an object's dynamic type, through the remembered answers.
const Registry::Remembered* ClassOfType(const std::type_info& type) {
    Registry& r = TheRegistry();
    Registry::Remembered& remembered =
        r.remembered[(reinterpret_cast<uintptr_t>(&type) >> 4) % std::size(r.remembered)];
    if (remembered.type == &type) return &remembered;
    if (auto known = r.byTypeAddress.find(&type); known != r.byTypeAddress.end()) {
        remembered = known->second;
        return &remembered;
    }
    auto it = r.nameOfType.find(std::type_index(type));
    if (it == r.nameOfType.end()) return nullptr;  // not kept: the type may be registered later
    remembered = {&type, it->second, CClassRegistration_AC::GetClassDescFromClassName(it->second)};
    r.byTypeAddress.emplace(&type, remembered);
    return &remembered;
}
}  // namespace

const char* CClassRegistration_AC::GetClassNameFromTypeID(const MStreamable_AC& object) {
    const Registry::Remembered* known = ClassOfType(typeid(object));
    return known ? known->name : nullptr;
}

const CClassDesc_AC* CClassRegistration_AC::GetClassDescFromTypeID(const MStreamable_AC& object) {
    const Registry::Remembered* known = ClassOfType(typeid(object));
    return known ? known->desc : nullptr;
}

OSType CClassRegistration_AC::GetSignatureFromClassName(std::string_view className) {
    const CClassDesc_AC* desc = GetClassDescFromClassName(className);
    return desc ? SignatureOfClassID(desc->fClassID) : kNoIdentifier;
}

SInt32 CClassRegistration_AC::GetRegisteredClassesSize() { return SInt32(TheRegistry().entries.size()); }

MStreamable_AC* CClassRegistration_AC::NewByClassName(std::string_view className) {
    const CClassDesc_AC* desc = GetClassDescFromClassName(className);
    return desc && desc->fFactory ? desc->fFactory() : nullptr;
}

MStreamable_AC* CClassRegistration_AC::NewBySignature(OSType signature) {
    const CClassDesc_AC* desc = GetClassDescFromSignature(signature);
    return desc && desc->fFactory ? desc->fFactory() : nullptr;
}

MStreamable_AC* CClassRegistration_AC::NewByClassID(SInt32 classID) {
    const CClassDesc_AC* desc = GetClassDescFromClassID(classID);
    return desc && desc->fFactory ? desc->fFactory() : nullptr;
}

MStreamable_AC* NewObjectBySignature_AC(OSType signature, std::string_view className) {
    if (!className.empty()) return CClassRegistration_AC::NewByClassName(className);
    return CClassRegistration_AC::NewBySignature(signature);
}

MStreamable_AC* CopyThroughStream_AC(const MStreamable_AC& object) {
    const char* className = CClassRegistration_AC::GetClassNameFromTypeID(object);
    if (!className) return nullptr;
    std::unique_ptr<MStreamable_AC> copy(CClassRegistration_AC::NewByClassName(className));
    if (!copy) return nullptr;
    OwnedHandle bytes(NewHandle(0));
    ThrowIfMemError_AC();
    CHandleStream_AC stream(bytes.get(), 64, false);
    stream.AddFilter(new CBigEndianFilter_AC);
    object.WriteTo(stream);
    stream.SetPosition(0);
    copy->ReadFrom(stream);
    return copy.release();
}
