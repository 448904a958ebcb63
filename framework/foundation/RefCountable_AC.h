// Intrusive reference counting: the count starts at 0, each holder acquires, and the object
// deletes itself when the last holder releases it.
#pragma once

#include <utility>

#include "framework/toolbox/MacTypes.h"

class MRefCountable_AC {
public:
    virtual ~MRefCountable_AC() = default;

    void Acquire() { ++fRefCount; }
    void Release() {
        if (--fRefCount <= 0) delete this;
    }
    SInt32 GetRefCount() const { return fRefCount; }

protected:
    MRefCountable_AC() = default;
    MRefCountable_AC(const MRefCountable_AC&) : fRefCount(0) {}  // a copy has no holders yet
    MRefCountable_AC& operator=(const MRefCountable_AC&) { return *this; }

private:
    SInt32 fRefCount = 0;
};

// A counted reference: acquires on construction and copy, releases on destruction.
template <class T>
class CRefPtr_AC {
public:
    CRefPtr_AC() = default;
    CRefPtr_AC(T* object) : fObject(object) {
        if (fObject) fObject->Acquire();
    }
    CRefPtr_AC(const CRefPtr_AC& other) : CRefPtr_AC(other.fObject) {}
    CRefPtr_AC(CRefPtr_AC&& other) noexcept : fObject(other.fObject) { other.fObject = nullptr; }
    ~CRefPtr_AC() {
        if (fObject) fObject->Release();
    }
    CRefPtr_AC& operator=(CRefPtr_AC other) noexcept {
        std::swap(fObject, other.fObject);
        return *this;
    }
    T* get() const { return fObject; }
    T* operator->() const { return fObject; }
    T& operator*() const { return *fObject; }
    explicit operator bool() const { return fObject != nullptr; }

private:
    T* fObject = nullptr;
};
