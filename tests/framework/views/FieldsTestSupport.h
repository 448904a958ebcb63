// Writing and reading single records and whole trees of the framework's own classes on view
// streams, for the tests of their stream fields.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/foundation/StreamTestSupport.h"

// The framework's classes, and TAdorner and TBehavior by name as the application registers them.
inline void RegisterFrameworkClassesForTests() {
    RegisterAllFrameworkClassesForTools();
    CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
    CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
}

// One record on a fresh view stream.
inline Bytes WriteRecord(const MStreamable_AC* object, bool standard = true) {
    ViewImage image;
    image.stream->WriteStreamObject(object, standard);
    return image.Finish();
}

// One record read from a fresh view stream; the caller owns the object the record made.
template <class T = MStreamable_AC>
std::unique_ptr<T> ReadRecord(const Bytes& bytes, SInt32* endPosition = nullptr) {
    ViewImage image(bytes);
    bool found = false;
    std::unique_ptr<T> object(ReadNewObject_AC<T>(*image.stream, found));
    if (endPosition) *endPosition = image.stream->GetPosition();
    image.stream->SetPosition(image.stream->GetSize());
    return object;
}

// The fields of a record after its header: tag, signature or class ID, size, then the name.
inline Bytes RecordBody(const Bytes& record) {
    if (record.size() < 11) return {};
    size_t nameLength = record[10];
    return Bytes(record.begin() + SInt32(11 + nameLength), record.end());
}

inline Bytes FourCC(OSType code) { return Bytes{UInt8(code >> 24), UInt8(code >> 16), UInt8(code >> 8), UInt8(code)}; }

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
