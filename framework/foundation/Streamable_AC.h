// The interface of every object that can travel on an object stream: its standard signature and
// the mirror pair that writes and reads its fields. The streams and the class registry are built
// on this interface, so the stream is only named here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "framework/toolbox/MacTypes.h"

class CStream_AC;
class MStreamable_AC;

// The class registry answers the default signature (the smallest signature bound to the object's
// registered class). It is built on this interface, so it installs itself here when the first
// class is registered; before that no class has a signature.
using StandardSignatureHook_AC = OSType (*)(const MStreamable_AC& object);
inline StandardSignatureHook_AC gStandardSignatureHook_AC = nullptr;

// Told of every streamable object as it is destroyed, so that whatever keeps records by an
// object's address (the editor's object dictionary) drops them before the address is reused.
using StreamableDestroyedHook_AC = void (*)(const MStreamable_AC* object);
inline StreamableDestroyedHook_AC gStreamableDestroyedHook_AC = nullptr;

class MStreamable_AC {
public:
    virtual ~MStreamable_AC() {
        if (gStreamableDestroyedHook_AC) gStreamableDestroyedHook_AC(this);
    }

    virtual OSType GetStandardSignature() const {
        return gStandardSignatureHook_AC ? gStandardSignatureHook_AC(*this) : kNoIdentifier;
    }
    // Exact mirrors: whatever WriteTo writes, ReadFrom reads back.
    virtual void ReadFrom(CStream_AC&) {}
    virtual void WriteTo(CStream_AC&) const {}

protected:
    MStreamable_AC() = default;
    MStreamable_AC(const MStreamable_AC&) = default;
    MStreamable_AC& operator=(const MStreamable_AC&) = default;
};

// An answer per class, remembered by the address of the class's type_info (one per class):
// readers and writers ask the same few questions of every object they stream, and each
// question's first answer for a class stands for all its objects. A small table indexed by the
// address answers first; every answer is kept behind it, so a class is asked only once.
template <class Answer, size_t Slots = 64>
class CClassAnswers_AC {
public:
    template <class Ask>
    Answer Get(const std::type_info& type, Ask&& ask) {
        Slot& slot = fSlots[(reinterpret_cast<std::uintptr_t>(&type) >> 3) % Slots];
        if (slot.type != &type) {
            auto known = fAll.find(&type);
            if (known == fAll.end()) known = fAll.emplace(&type, ask()).first;
            slot = {&type, known->second};
        }
        return slot.answer;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        Answer answer{};
    };
    Slot fSlots[Slots];
    std::unordered_map<const std::type_info*, Answer> fAll;
};

// dynamic_cast<T*> of a streamed object, the answer for its class remembered. T has
// MStreamable_AC as its one, non-virtual base, so the cast down is a static_cast once the class
// is known to be a T.
template <class T>
T* StreamableCast_AC(MStreamable_AC* object) {
    static_assert(std::is_base_of_v<MStreamable_AC, T>);
    if (!object) return nullptr;
    static CClassAnswers_AC<bool> isT;
    return isT.Get(typeid(*object), [object] { return dynamic_cast<T*>(object) != nullptr; }) ? static_cast<T*>(object)
                                                                                              : nullptr;
}
