// Helpers for the stream-field tests of the framework's view classes: writing a view as an
// object record and reading it back, the bytes of a class's field operations, and a resource
// file for the text styles and 'STR#' texts that reading looks up.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "framework/views/View.h"
#include "framework/application/FrameworkRegistrations.h"
#include "tests/framework/foundation/StreamTestSupport.h"

// The bytes that `write` puts on a view stream (the fields of one class, or of its base).
inline Bytes FieldBytes(const std::function<void(CStream_AC*)>& write) {
    ViewImage image;
    write(image.stream.get());
    return image.Finish();
}

// Reads `bytes` into `view` with `read`, then checks that every byte was taken.
inline void ReadAllFields(const Bytes& bytes, const std::function<void(CStream_AC*)>& read) {
    Bytes marked = bytes;
    marked.push_back(0xA5);
    ViewImage image(marked);
    read(image.stream.get());
    EXPECT_EQ(ReadStreamValue_AC<UInt8>(*image.stream), 0xA5) << "the fields read more or fewer bytes";
}

// A view written as an object record, read back, and written again.
template <class T>
struct RoundTrip {
    Bytes first;
    Bytes second;
    std::unique_ptr<T> copy;
};

template <class T>
RoundTrip<T> WriteReadWrite(T& view, UInt16 version, bool standard = true) {
    RoundTrip<T> result;
    view.SetViewVersion(version);
    {
        ViewImage image;
        image.stream->WriteStreamObject(&view, standard);
        result.first = image.Finish();
    }
    {
        ViewImage image(result.first);
        bool found = false;
        std::unique_ptr<MStreamable_AC> object(image.stream->ReadStreamObject(found));
        EXPECT_TRUE(found);
        const MStreamable_AC* read = object.get();
        if (!read || typeid(*read) != typeid(T)) {
            ADD_FAILURE() << "read back as another class";
            return result;
        }
        result.copy.reset(static_cast<T*>(object.release()));
    }
    {
        ViewImage image;
        image.stream->WriteStreamObject(result.copy.get(), standard);
        result.second = image.Finish();
    }
    return result;
}

// An empty resource file in memory, current for the test, with the framework's classes
// registered: reading looks text styles and 'STR#' texts up through the resource chain.
class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllFrameworkClassesForTools();
        fFile = OpenResFileFromMemory({}, false);
        ASSERT_NE(fFile, kResFileNotOpened);
        UseResFile(fFile);
    }
    void TearDown() override { CloseResFile(fFile); }

    // Adds an 'STR#' of the given texts (Mac Roman bytes) to the test's file.
    void AddStrList(SInt16 id, const std::vector<std::string>& texts) {
        Bytes bytes{UInt8(texts.size() >> 8), UInt8(texts.size())};
        for (const std::string& t : texts) {
            bytes.push_back(UInt8(t.size()));
            bytes.insert(bytes.end(), t.begin(), t.end());
        }
        AddBytes('STR#', id, bytes);
    }
    void AddBytes(ResType type, SInt16 id, const Bytes& bytes) {
        Handle h = NewHandleWith(bytes);
        AddResource(h, type, id, reinterpret_cast<ConstStr255Param>("\0"));
        ASSERT_EQ(ResError(), noErr);
    }

    SInt16 fFile = kResFileNotOpened;
};

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the view in both forms, reads it back and writes the copy again: the copy has the
// fields `expectSame` compares, and its bytes are the first write's.
template <class T>
void ExpectRoundTrip(const std::function<std::unique_ptr<T>()>& make,
                     const std::function<void(const T& written, const T& read)>& expectSame, bool standard = true) {
    for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
        SCOPED_TRACE(version == kViewVersion3 ? "3.0 form" : "R13 form");
        std::unique_ptr<T> view = make();
        RoundTrip<T> trip = WriteReadWrite(*view, version, standard);
        ASSERT_TRUE(trip.copy);
        expectSame(*view, *trip.copy);
        EXPECT_EQ(trip.first, trip.second);
    }
}

// The class's fields are its base's followed by `own`; reading them back into a new object
// takes every byte and writes the same bytes again.
template <class T>
void ExpectOwnFieldBytes(const T& view, const std::function<void(const T&, CStream_AC*)>& writeBase, const Bytes& own) {
    Bytes base = FieldBytes([&](CStream_AC* s) { writeBase(view, s); });
    Bytes full = FieldBytes([&](CStream_AC* s) { view.WriteFields(s); });
    EXPECT_EQ(full, Concat(base, own));
    T copy;
    ReadAllFields(full, [&](CStream_AC* s) { copy.ReadFields(s); });
    EXPECT_EQ(FieldBytes([&](CStream_AC* s) { copy.WriteFields(s); }), full);
}

// Every image cut short of its end is refused with an error, and nothing is left behind.
inline void ExpectEveryCutImageFails(const Bytes& image) {
    for (size_t length = 0; length < image.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(image.size()) + " bytes");
        ViewImage cut(Bytes(image.begin(), image.begin() + std::ptrdiff_t(length)));
        OSErr err = ErrorOf([&] {
            bool found = false;
            std::unique_ptr<MStreamable_AC> object(cut.stream->ReadStreamObject(found));
        });
        EXPECT_NE(err, noErr);
    }
}
