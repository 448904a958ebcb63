// Object records on a stream: tags, class names, back-references, sizes and the context.
#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Shares TTestView's signature without one of its own.
class TTestSubView : public TTestView {};

// Refers to itself from its own fields.
class TTestSelfReference : public MStreamable_AC {
public:
    OSType GetStandardSignature() const override { return 'tslf'; }
    // Writes its own pointer as a nested object, so the writer meets the object again while still
    // writing it.
    void WriteTo(CStream_AC& stream) const override { stream.WriteStreamObject(fOther, true); }
    void ReadFrom(CStream_AC& stream) override {
        bool found = false;
        // This resolves to the object itself only if the object entered the context before its
        // fields were read.
        fOther = stream.ReadStreamObject(found);
    }
    // Starts out as the object itself, which makes the record refer back to its own entry.
    const MStreamable_AC* fOther = this;
};

// Fails in the middle of its fields.
class TTestFailing : public MStreamable_AC {
public:
    // Counts live instances, so a test can show that a half-read object was deleted.
    static inline SInt32 fgLiving = 0;
    TTestFailing() { ++fgLiving; }
    ~TTestFailing() override { --fgLiving; }
    OSType GetStandardSignature() const override { return 'tfai'; }
    void ReadFrom(CStream_AC& stream) override {
        (void)ReadStreamValue_AC<SInt32>(stream);
        ThrowException_AC(ioErr, "failing on purpose");
    }
};

// Neither class is registered: one derives directly from MStreamable_AC, the other from a
// registered view class.
class TNotRegistered : public MStreamable_AC {};
class TUnregisteredView : public TTestView {};

class ObjectFraming : public ::testing::Test {
protected:
    // The two local classes with their own signature also get that signature registered, but
    // TTestSubView gets only its name, so it is written under TTestView's signature.
    void SetUp() override {
        RegisterStreamTestClasses();
        CClassRegistration_AC::RegisterClass_AC<TTestSubView>("TTestSubView");
        CClassRegistration_AC::RegisterClass_AC<TTestSelfReference>("TTestSelfReference");
        CClassRegistration_AC::RegisterSignature("TTestSelfReference", 'tslf');
        CClassRegistration_AC::RegisterClass_AC<TTestFailing>("TTestFailing");
        CClassRegistration_AC::RegisterSignature("TTestFailing", 'tfai');
    }
};

// Callers pass only registered names, because the descriptor is used without a check.
UInt16 ClassIDOf(const char* name) { return CClassRegistration_AC::GetClassDescFromClassName(name)->fClassID; }

}  // namespace

TEST_F(ObjectFraming, AViewWithTheSharedDrawAdornerIsWrittenByteForByte) {
    TTestView view;
    // Only the shared draw adorner is added, so the record holds no adorner of its own in full.
    view.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    ViewImage image;
    image.stream->WriteStreamObject(&view, true);
    // clang-format off
    Bytes expected{0x00, 0x03, 't', 'v', 'e', 'w', 0x00, 0x00, 0x00, 0x36, 0x00,  // header, empty name
                   ' ', ' ', ' ', ' ', 0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00,  // handler, no behaviors
                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,               // location, size
                   0x04, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00,                     // determiners, shown, user area
                   0x00, 0x00,                                                   // no drawing environment
                   0x00, 0x00, 0x00, 0x01, 0x40,                                 // one adorner at 64:
                   0x00, 0x01, 0x00, 0x00, 0x00, 0x02,                           // the shared draw adorner
                   0x00, 0x00};                                                  // no subviews
    // clang-format on
    EXPECT_EQ(image.Finish(), expected);
}

// The same adorner is added twice, so the second entry is written as a back-reference; reading it
// gives both entries one object with a use count of 2.
TEST_F(ObjectFraming, AnObjectMetAgainIsABackReference) {
    TTestView view;
    auto* adorner = new TTestAdorner;
    view.AddAdorner(adorner, 10);
    view.AddAdorner(adorner, 20);
    ViewImage image;
    image.stream->WriteStreamObject(&view, true);
    Bytes bytes = image.Finish();
    // The view is index 8, its adorner 9; the second entry ends the adorner list.
    Bytes tail(bytes.end() - 9, bytes.end());
    EXPECT_EQ(tail, (Bytes{0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00}));

    ViewImage reader(bytes);
    bool found = false;
    // ReadNewObject_AC hands back a new object, which the unique_ptr then owns.
    std::unique_ptr<TTestView> read(ReadNewObject_AC<TTestView>(*reader.stream, found));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetAdornerList()->GetSize(), 2);
    EXPECT_EQ(read->GetAdornerList()->At(0).fAdorner, read->GetAdornerList()->At(1).fAdorner);
    EXPECT_EQ(read->GetAdornerList()->At(0).fAdorner->GetUseCount(), 2);
}

TEST_F(ObjectFraming, OnlyTheFirstClassIDObjectOfAClassCarriesItsName) {
    TTestDrawingEnvironment first, second;
    second.fPenMode = 9;
    BigEndianImage image;
    image.stream->WriteStreamObject(&first, false);
    image.stream->WriteStreamObject(&second, false);
    Bytes bytes = image.Finish();

    const std::string name = "TTestDrawingEnvironment";
    // A record is a 2-byte tag, a 4-byte ID and a size that counts itself, the name-length byte,
    // the name and the fields. With 26 bytes of fields and a 23-character name, the first size is
    // 4 + 1 + 23 + 26 = 54 and the nameless second is 4 + 1 + 26 = 31.
    const size_t fields = 4 + 2 + 8 + 6 + 6;
    const size_t firstSize = 4 + 1 + name.size() + fields;
    // The second record starts after the 6 bytes of tag and ID plus the 54 bytes the first size
    // counts, at byte 60.
    const size_t secondStart = 6 + firstSize;
    ASSERT_EQ(bytes.size(), secondStart + 6 + 4 + 1 + fields);
    Bytes firstHeader{0x00, 0x02};
    AppendLong(firstHeader, ClassIDOf("TTestDrawingEnvironment"));
    AppendLong(firstHeader, UInt32(firstSize));
    firstHeader.push_back(UInt8(name.size()));
    firstHeader.insert(firstHeader.end(), name.begin(), name.end());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + SInt32(firstHeader.size())), firstHeader);
    Bytes secondHeader{0x00, 0x02};
    AppendLong(secondHeader, ClassIDOf("TTestDrawingEnvironment"));
    AppendLong(secondHeader, UInt32(4 + 1 + fields));
    secondHeader.push_back(0x00);  // no name the second time
    // Compares 11 bytes: tag, ID, size and the zero name length.
    EXPECT_EQ(Bytes(bytes.begin() + SInt32(secondStart), bytes.begin() + SInt32(secondStart + 11)), secondHeader);

    // A reader that knows the class by name maps both records to it, whatever the stream's ID.
    for (size_t at : {size_t(2), secondStart + 2}) {
        // Puts 0x63 in the stream class ID field, 4 bytes after each tag. The reader still finds
        // the class from the name in the first record and maps 0x63 to it, so the nameless second
        // record resolves too.
        bytes[at] = bytes[at + 1] = bytes[at + 2] = 0;
        bytes[at + 3] = 0x63;
    }
    BigEndianImage reader(bytes);
    bool found = false;
    std::unique_ptr<MStreamable_AC> a(reader.stream->ReadStreamObject(found));
    std::unique_ptr<MStreamable_AC> b(reader.stream->ReadStreamObject(found));
    ASSERT_TRUE(dynamic_cast<TTestDrawingEnvironment*>(a.get()));
    ASSERT_TRUE(dynamic_cast<TTestDrawingEnvironment*>(b.get()));
    EXPECT_EQ(static_cast<TTestDrawingEnvironment*>(b.get())->fPenMode, 9);
    EXPECT_EQ(reader.stream->LookupClassID(0x63), ClassIDOf("TTestDrawingEnvironment"));
}

// TTestSubView has no signature of its own, so it is written under 'tvew' with its class name
// after the size, while TTestView writes an empty name; either way the reader rebuilds the exact
// dynamic type.
TEST_F(ObjectFraming, ASubclassSharingItsBaseSignatureNamesItself) {
    struct Case {
        const char* what;
        std::unique_ptr<MStreamable_AC> object;
        std::string name;
    };
    Case cases[] = {
        {"class with its own signature", std::make_unique<TTestView>(), ""},
        {"subclass sharing the signature", std::make_unique<TTestSubView>(), "TTestSubView"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BigEndianImage image;
        image.stream->WriteStreamObject(c.object.get(), true);
        Bytes bytes = image.Finish();
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x00, 0x03, 't', 'v', 'e', 'w'}));
        // Byte 10 is the name length, after the 2-byte tag, the 4-byte signature and the 4-byte
        // size.
        EXPECT_EQ(std::string(bytes.begin() + 11, bytes.begin() + 11 + bytes[10]), c.name);

        BigEndianImage reader(bytes);
        bool found = false;
        std::unique_ptr<MStreamable_AC> read(reader.stream->ReadStreamObject(found));
        ASSERT_TRUE(read);
        const MStreamable_AC& made = *read;
        const MStreamable_AC& original = *c.object;
        EXPECT_EQ(typeid(made), typeid(original));
    }
}

// The size is 9: four bytes for the size field itself, one for the empty name length and four for
// the SInt32 value.
TEST_F(ObjectFraming, TheSizeFieldIsPatchedToCountItselfTheNameAndTheFields) {
    TTestRecord record;
    record.fValue = 0x01020304;
    BigEndianImage image;
    image.stream->WriteStreamObject(&record, true);
    EXPECT_EQ(image.Finish(), (Bytes{0x00, 0x03, 't', 'r', 'e', 'c', 0x00, 0x00, 0x00, 0x09, 0x00, 1, 2, 3, 4}));
}

// Written, the self reference becomes a back-reference to the object's own context entry; read, it
// resolves only because the new object entered the context before ReadFrom ran.
TEST_F(ObjectFraming, AnObjectIsInTheContextBeforeItsFields) {
    TTestSelfReference object;
    ViewImage image;
    image.stream->WriteStreamObject(&object, true);
    Bytes bytes = image.Finish();
    EXPECT_EQ(Bytes(bytes.end() - 6, bytes.end()), (Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0x08}));

    ViewImage reader(bytes);
    bool found = false;
    std::unique_ptr<MStreamable_AC> read(reader.stream->ReadStreamObject(found));
    auto* self = dynamic_cast<TTestSelfReference*>(read.get());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->fOther, self);
}

// Each record names a class that cannot be built. The reader must skip exactly the bytes its size
// counts, so the nil record after it still reads right, with found false and the context
// unchanged. Stream ID 0 is the exception: the case expects found true and one new context entry.
TEST_F(ObjectFraming, RecordsThatCannotBeMadeAreSkippedExactly) {
    struct Case {
        const char* what;
        Bytes record;
        bool found;
        SInt32 contextGrowth;
    };
    Case cases[] = {
        {"signature object of an unknown signature",
         {0x00, 0x03, 'z', 'z', 'z', 'z', 0x00, 0x00, 0x00, 0x0B, 0x00, 9, 9, 9, 9, 9, 9},
         false,
         0},
        {"signature object of an unknown name",
         {0x00, 0x03, 't', 'v', 'e', 'w', 0x00, 0x00, 0x00, 0x08, 0x03, 'T', 'N', 'o'},
         false,
         0},
        {"class-ID object of an unknown name",
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0B, 0x05, 'T', 'N', 'o', 'p', 'e', 7},
         false,
         0},
        {"class-ID object of an ID the table lacks",
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07, 0x00, 1, 2},
         false,
         0},
        {"class-ID object of stream ID 0 that cannot be resolved",
         {0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00},
         true,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = c.record;
        Append(bytes, {0x00, 0x00});  // a nil record follows
        ViewImage image(bytes);
        SInt32 before = image.stream->GetContext()->GetCount();
        // Starting found at the opposite of the expected value makes the check prove that
        // ReadStreamObject set it.
        bool found = !c.found;
        EXPECT_EQ(image.stream->ReadStreamObject(found), nullptr);
        EXPECT_EQ(found, c.found);
        // The position must land just past the record, at its full length.
        EXPECT_EQ(image.stream->GetPosition(), SInt32(c.record.size()));
        EXPECT_EQ(image.stream->GetContext()->GetCount(), before + c.contextGrowth);
        // The nil record after it reads as null with found true.
        EXPECT_EQ(image.stream->ReadStreamObject(found), nullptr);
        EXPECT_TRUE(found);
    }
}

// A size too small for itself and the name, a size with the sign bit set, or a size that runs past
// the data each throws kMalformedStreamErr_AC. Thirteen bytes follow the start of the size field,
// so 0x0E (14) runs one byte past them, and 6 ends inside the 3-byte name, which needs 4 + 1 + 3 =
// 8.
TEST_F(ObjectFraming, MalformedSizesAbandonTheRead) {
    struct Case {
        const char* what;
        UInt32 size;
    } cases[] = {
        {"size below its own four bytes and the name", 4},
        {"size zero", 0},
        {"negative size", 0x80000000},
        {"size ending inside the name", 6},
        {"size past the end of the stream", 0x7FFFFFFF},
        {"size one byte past the end", 0x0E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes{0x00, 0x03, 'z', 'z', 'z', 'z'};
        AppendLong(bytes, c.size);
        Append(bytes, {0x03, 'a', 'b', 'c', 1, 2, 3, 4, 5});  // 13 bytes from the size field
        ViewImage image(bytes);
        bool found = false;
        EXPECT_EQ(ErrorOf([&] { image.stream->ReadStreamObject(found); }), kMalformedStreamErr_AC);
    }
}

TEST_F(ObjectFraming, BackReferencesOutsideTheContextReadAsNotFound) {
    // A fresh view stream's context holds indices 1 to 7, so 0, 8 and the huge or sign-bit values
    // all read as not found, and exactly the 6-byte reference is used up.
    for (UInt32 index : {0u, 8u, 99u, 0xFFFFFFFFu, 0x80000000u}) {
        SCOPED_TRACE(index);
        Bytes bytes{0x00, 0x01};
        AppendLong(bytes, index);
        ViewImage image(bytes);
        bool found = true;
        EXPECT_EQ(image.stream->ReadStreamObject(found), nullptr);
        EXPECT_FALSE(found);
        EXPECT_EQ(image.stream->GetPosition(), 6);
    }
    // Index 2 is the shared draw adorner on every view stream.
    ViewImage image({0x00, 0x01, 0x00, 0x00, 0x00, 0x02});
    bool found = false;
    EXPECT_EQ(image.stream->ReadStreamObject(found), TAdorner::fgDrawAdorner);
    EXPECT_TRUE(found);
    // A back-reference gives an object that already exists, so the read reports that it made no
    // new object.
    EXPECT_FALSE(image.stream->LastReadMadeObject());
    // Without a context nothing resolves.
    BigEndianImage plain({0x00, 0x01, 0x00, 0x00, 0x00, 0x02});
    EXPECT_EQ(plain.stream->ReadStreamObject(found), nullptr);
    EXPECT_FALSE(found);
}

TEST_F(ObjectFraming, AnUnknownTagReadsNothingFurther) {
    // Only the 2-byte tag is read; the two bytes after it stay unread.
    ViewImage image({0x00, 0x07, 0x00, 0x00});
    bool found = true;
    EXPECT_EQ(image.stream->ReadStreamObject(found), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(image.stream->GetPosition(), 2);
}

TEST_F(ObjectFraming, WritingAnUnregisteredClassIsRefusedWithAClearError) {
    TNotRegistered plain;
    TUnregisteredView subclassOfRegistered;
    // Both the class that was never registered and the unregistered subclass of a registered view
    // throw kUnregisteredClassErr_AC, in signature form and class-ID form alike.
    for (bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "signature object" : "class-ID object");
        ViewImage image;
        EXPECT_EQ(ErrorOf([&] { image.stream->WriteStreamObject(&plain, standard); }), kUnregisteredClassErr_AC);
        EXPECT_EQ(ErrorOf([&] { image.stream->WriteStreamObject(&subclassOfRegistered, standard); }),
                  kUnregisteredClassErr_AC);
        // The unfinished records left nothing that a later record could refer back to.
        EXPECT_EQ(image.stream->GetContext()->Find(8), nullptr);
        EXPECT_EQ(image.stream->GetContext()->Find(9), nullptr);
    }
}

// The failing ReadFrom passes ioErr on; the half-built object is destroyed, as the unchanged live
// count shows, and is not left at index 8.
TEST_F(ObjectFraming, AnObjectWhoseFieldsFailIsDestroyedAndForgotten) {
    ViewImage image({0x00, 0x03, 't', 'f', 'a', 'i', 0x00, 0x00, 0x00, 0x09, 0x00, 0, 0, 0, 1});
    SInt32 living = TTestFailing::fgLiving;
    bool found = false;
    EXPECT_EQ(ErrorOf([&] { image.stream->ReadStreamObject(found); }), ioErr);
    EXPECT_EQ(TTestFailing::fgLiving, living);
    EXPECT_EQ(image.stream->GetContext()->Find(8), nullptr);
}

// A fresh view stream holds 7 entries, so 13 records make 20. ResetContext keeps indices 1 to 8
// and the last seven, 20 - 5 = 15, and renumbers the rest, so records[6] moves from 14 to 9.
TEST_F(ObjectFraming, ResetContextKeepsTheFirstEightAndTheLastSeven) {
    ViewImage image;
    TTestRecord records[13];
    for (auto& r : records) image.stream->WriteStreamObject(&r, true);
    CStreamContext_AC& context = *image.stream->GetContext();
    ASSERT_EQ(context.GetCount(), 20);
    image.stream->ResetContext();
    ASSERT_EQ(context.GetCount(), 15);
    EXPECT_EQ(context.Find(7), TAdorner::fgSelectionAdorner);
    EXPECT_EQ(context.Find(8), &records[0]);
    EXPECT_EQ(context.Find(9), &records[6]);  // indices 9 to 13 (records 1 to 5) went
    EXPECT_EQ(context.Find(15), &records[12]);
    // An object that went is new again; one that stayed is still a back-reference.
    bool added = false;
    context.Add(&records[3], false, added);
    EXPECT_TRUE(added);
    // A record that was dropped counts as new again, while records[12], which stayed at index 15,
    // is found again without being added.
    EXPECT_EQ(context.Add(&records[12], false, added), 15);
    EXPECT_FALSE(added);

    ViewImage small;
    // Seven entries plus 8 records make 15, no more than eight plus seven, so ResetContext has
    // nothing to drop.
    for (SInt32 i = 0; i < 8; ++i) small.stream->WriteStreamObject(&records[i], true);
    small.stream->ResetContext();
    EXPECT_EQ(small.stream->GetContext()->GetCount(), 15);
}

// Add returns the object's 1-based index and sets added only for a new object, unless its second
// argument forces it; a forced re-add still returns 1 and does not grow the count.
TEST_F(ObjectFraming, ContextAddReportsWhetherItAdded) {
    CStreamContext_AC context;
    TTestRecord a, b;
    bool added = false;
    EXPECT_EQ(context.Add(&a, false, added), 1);
    EXPECT_TRUE(added);
    EXPECT_EQ(context.Add(&b, false, added), 2);
    EXPECT_EQ(context.Add(&a, false, added), 1);
    EXPECT_FALSE(added);
    EXPECT_EQ(context.Add(&a, true, added), 1);
    EXPECT_TRUE(added);
    EXPECT_EQ(context.GetCount(), 2);
    EXPECT_EQ(context.Find(0), nullptr);
    EXPECT_EQ(context.Find(3), nullptr);
}

// Stream ID 0 is never stored; when an ID is registered twice the first mapping wins, and an
// unknown ID looks up as 0.
TEST_F(ObjectFraming, TheClassIDTableAnswersTheFirstEntryOfAKey) {
    BigEndianImage image;
    CStream_AC& s = *image.stream;
    s.RegisterClassID(0, 5);
    EXPECT_EQ(s.CountClassIDs(), 0);
    s.RegisterClassID(7, 3);
    s.RegisterClassID(7, 4);
    EXPECT_EQ(s.LookupClassID(7), 3);
    EXPECT_EQ(s.LookupClassID(8), 0);
    EXPECT_EQ(s.LookupClassID(0), 0);
}

TEST_F(ObjectFraming, AStreamThatNamesTooManyClassIDsIsRefused) {
    // Every record names a registered class under a new stream class ID: the table's 16-bit
    // count cannot hold them all, and no real stream has that many classes.
    Bytes bytes;
    const std::string name = "TTestRecord";
    // 0x8000 records, each under its own stream ID, with size 4 + 1 + 11 + 4 = 20 for the
    // 11-character name and one SInt32 field.
    for (UInt32 id = 1; id <= 0x8000; ++id) {
        Append(bytes, {0x00, 0x02});
        AppendLong(bytes, id);
        AppendLong(bytes, UInt32(4 + 1 + name.size() + 4));
        bytes.push_back(UInt8(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        AppendLong(bytes, id);
    }
    BigEndianImage image(bytes);
    SInt32 read = 0;
    // Reads until an exception escapes; each unique_ptr deletes its object as the loop goes round.
    OSErr err = ErrorOf([&] {
        for (;;) {
            bool found = false;
            std::unique_ptr<MStreamable_AC> object(image.stream->ReadStreamObject(found));
            ++read;
        }
    });
    EXPECT_EQ(err, kMalformedStreamErr_AC);
    // The table fills to 0x7FFF entries, the largest signed 16-bit count, and the record that
    // would add the next new ID is refused.
    EXPECT_EQ(read, 0x7FFF);
    EXPECT_EQ(image.stream->CountClassIDs(), 0x7FFF);
}
