// Helpers shared by the stream tests: a big-endian handle stream over bytes, and the bytes a
// handle holds.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/foundation/HandleStream_AC.h"
#include "tests/framework/foundation/ErrorOf.h"

using Bytes = std::vector<UInt8>;

// Internal to each test file: framework/toolbox/ImageBytes.h has an inline HandleBytes of the
// same parameters that answers a span, and two inline definitions of one name would let the
// linker hand the framework's callers this one.
static inline Bytes HandleBytes(Handle h) {
    if (!h || IsEmptyHandle(h)) return {};
    auto* p = reinterpret_cast<const UInt8*>(*h);
    return Bytes(p, p + GetHandleSize(h));
}

inline Handle NewHandleWith(const Bytes& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// A handle and a big-endian stream over it; Finish() destroys the stream and answers the bytes.
struct BigEndianImage {
    explicit BigEndianImage(const Bytes& bytes = {}, bool keepSize = false)
        : handle(NewHandleWith(bytes)), stream(std::make_unique<CHandleStream_AC>(handle.get(), 64, keepSize)) {
        stream->AddFilter(new CBigEndianFilter_AC);
    }
    Bytes Finish() {
        stream.reset();
        return HandleBytes(handle.get());
    }
    OwnedHandle handle;
    std::unique_ptr<CHandleStream_AC> stream;
};

#include "framework/views/ViewServer.h"

// Writes one seed of a fuzz target's corpus into the folder.
inline void WriteFuzzSeed(const char* folder, const char* name, const Bytes& bytes) {
    FILE* f = std::fopen((std::string(folder) + "/" + name).c_str(), "wb");
    ASSERT_TRUE(f) << folder << "/" << name;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A view stream as the framework's view server makes it.
inline std::unique_ptr<CHandleStream_AC> MakeViewStream(Handle h) { return NewViewStream(h); }

// A handle and a view stream over it.
struct ViewImage {
    explicit ViewImage(const Bytes& bytes = {}) : handle(NewHandleWith(bytes)), stream(MakeViewStream(handle.get())) {}
    Bytes Finish() {
        stream.reset();
        return HandleBytes(handle.get());
    }
    OwnedHandle handle;
    std::unique_ptr<CHandleStream_AC> stream;
};

inline void Append(Bytes& bytes, std::initializer_list<UInt8> more) { bytes.insert(bytes.end(), more); }
inline void AppendLong(Bytes& bytes, UInt32 value) {
    Append(bytes, {UInt8(value >> 24), UInt8(value >> 16), UInt8(value >> 8), UInt8(value)});
}
