// Class templates: the 'CLSS' resource format byte for byte with its padding rules, the data
// size recomputed on reading, and template data in item order with the base templates first.
#include <gtest/gtest.h>

#include "streams/CLSSData.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Writes the template through WriteToHandle and returns the handle's bytes. OwnedHandle takes the
// handle, so it is released when this helper returns and only the copied bytes leave it.
Bytes WriteTemplate(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return HandleBytes(h.get());
}

// Reads a whole 'CLSS' resource image into a fresh template and returns it by value; a read
// failure propagates to the caller as an exception.
CLSSData ReadTemplate(const Bytes& bytes) {
    BigEndianImage image(bytes, true);
    CLSSData tmpl;
    tmpl.ReadFrom(image.stream.get());
    return tmpl;
}

// Base "TView" (5 characters: the count needs no pad), one Short item "a" = 0x1234.
const Bytes kViewBased = {
    'M',  'y',  'V',  'w',             // class signature
    'v',  'i',  'e',  'w',             // base signature
    0x00, 0x00, 0x00, 0x02,            // data size
    0x00, 0x00, 0x00, 0x02,            // total size
    0x00, 0x00, 0x00, 0x00,            // reserved
    0x05, 'T',  'V',  'i',  'e', 'w',  // base class name, ends at 26: even
    0x00, 0x01,                        // item count at 26
    0x01, 'a',                         // name, ends at 30: even
    0x00, 0x04,                        // type Short
    0x12, 0x34,                        // value, ends at 34: even
};

// Base "TFoo" (4 characters: a pad before the count), a String item "ab" = "abc" and a Byte
// item "b" = 7.
const Bytes kFooBased = {
    'M',  'y',  'F',  'o',  'c', 'n',  't', 'l', 0x00, 0x00, 0x00, 0x04,  // data size: 3 characters + 1 byte
    0x00, 0x00, 0x00, 0x09,                                               // total size
    0x00, 0x00, 0x00, 0x2A,                                               // reserved, kept as read
    0x04, 'T',  'F',  'o',  'o', 0x00,                                    // base class name and a pad to 26
    0x00, 0x02,                                                           // item count at 26
    0x02, 'a',  'b',  0x00,                                               // name (ends at 31) and a pad
    0x00, 0x06,                                                           // type String
    0x03, 'a',  'b',  'c',                                                // value, ends at 38: even
    0x01, 'b',                                                            // name
    0x00, 0x01,                                                           // type Byte
    0x07, 0x00,                                                           // value (ends at 43) and a pad
};

}  // namespace

// The expected images show the padding rule: the Pascal base name starts at offset 20. "TView"
// takes 1+5 bytes and ends at 26, which is even. "TFoo" takes 1+4 bytes and ends at 25, so one pad
// byte brings the item count to 26.
TEST(CLSSData, TemplatesWriteTheirResourceImageWithItsPads) {
    CLSSData viewBased;
    viewBased.fClassSignature = 'MyVw';
    viewBased.fBaseSignature = 'view';
    viewBased.fDataSize = 2;
    viewBased.fTotalSize = 2;
    viewBased.fBaseClassName = "TView";
    viewBased.AddItem(MakeItem("a", kCLSSShort, 0x1234));

    CLSSData fooBased;
    fooBased.fClassSignature = 'MyFo';
    fooBased.fBaseSignature = 'cntl';
    fooBased.fDataSize = 4;
    fooBased.fTotalSize = 9;
    fooBased.fReserved = 42;
    fooBased.fBaseClassName = "TFoo";
    fooBased.AddItem(MakeStringItem("ab", "abc"));
    fooBased.AddItem(MakeItem("b", kCLSSByte, 7));

    // The cases hold references to the locals above and to the constant images, so they are valid
    // only inside this test.
    const struct {
        const char* what;
        const CLSSData& tmpl;
        const Bytes& bytes;
    } kCases[] = {{"5-character base", viewBased, kViewBased}, {"4-character base", fooBased, kFooBased}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each image is checked both ways: the built template must write it exactly, and the
        // template read from it must write it again unchanged.
        EXPECT_EQ(WriteTemplate(c.tmpl), c.bytes);
        CLSSData read = ReadTemplate(c.bytes);
        EXPECT_EQ(WriteTemplate(read), c.bytes);
        // The count field read from the resource must match the number of items actually added to
        // the built template.
        EXPECT_EQ(read.fItemCount, c.tmpl.CountItems());
        EXPECT_EQ(read.fBaseClassName.View(), c.tmpl.fBaseClassName.View());
        // fReserved is carried through as read; 42 is the 0x2A in kFooBased.
        EXPECT_EQ(read.fReserved, c.tmpl.fReserved);
    }
}

TEST(CLSSData, ReadingRecomputesTheDataSizeFromTheItems) {
    Bytes bytes = kFooBased;
    // Bytes 8..11 hold the data size, so byte 11 is its low byte: 0x63 makes the stored size 99.
    bytes[11] = 0x63;                             // the resource claims 99 bytes of data
    // The stored size is ignored. The String "abc" counts its 3 characters but not its length
    // byte, and the Byte counts 1, giving 4.
    EXPECT_EQ(ReadTemplate(bytes).fDataSize, 4);  // "abc" counts 3, the Byte 1

    CLSSData reals;
    reals.AddItem(MakeItem("f", kCLSSFloat));
    reals.AddItem(MakeItem("d", kCLSSDouble));
    // A Float counts 4 and a Double counts 8, so a written and re-read template reports 4 + 8 =
    // 12.
    EXPECT_EQ(ReadTemplate(WriteTemplate(reals)).fDataSize, 12);
}

TEST(CLSSData, EveryValueTypeEncodesAndCountsAsItsTypeSays) {
    struct ValueCase {
        SInt16 type;
        Bytes value;
        SInt32 counted;
    };
    const ValueCase kCases[] = {
        {kCLSSBool, {0x01}, 1},
        {kCLSSByte, {0xFE}, 1},
        {kCLSSChar, {0x80}, 1},
        {kCLSSIDType, {'a', 'b', 'c', 'd'}, 4},
        {kCLSSShort, {0xFF, 0xFE}, 2},
        {kCLSSLong, {0x80, 0x00, 0x00, 0x01}, 4},
        {kCLSSString, {0x03, 'x', 'y', 'z'}, 3},
        {kCLSSFixed, {0x00, 0x01, 0x80, 0x00}, 4},
        {kCLSSFloat, {0x3F, 0xC0, 0x00, 0x00}, 4},
        {kCLSSDouble, {0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18}, 8},
        {10, {}, 0},  // an unknown type reads and writes nothing
    };
    // Each value is read from its bytes, then written back alone. ReadFields returns the counted
    // size, which for a String is 3 although 4 bytes are read. Type 10 consumes and produces no
    // bytes.
    for (const ValueCase& c : kCases) {
        SCOPED_TRACE(c.type);
        CLSSItem item(CStr255_AC("v"), c.type);
        BigEndianImage in(c.value, true);
        EXPECT_EQ(item.ReadFields(in.stream.get()), c.counted);
        BigEndianImage out;
        item.WriteFields(out.stream.get());
        EXPECT_EQ(out.Finish(), c.value);
    }
    CLSSItem real(CStr255_AC("f"), kCLSSFloat);
    BigEndianImage in(Bytes{0x3F, 0xC0, 0x00, 0x00}, true);
    real.ReadFields(in.stream.get());
    // 0x3FC00000 is the IEEE single-precision encoding of 1.5, so GetReal converts the stored bits
    // rather than returning them as an integer.
    EXPECT_EQ(real.GetReal(), 1.5);
    CLSSItem signedChar(CStr255_AC("c"), kCLSSChar);
    // A Char item keeps its sign: -128 set is -128 read, not 128.
    signedChar.SetNumber(-128);
    EXPECT_EQ(signedChar.GetNumber(), -128);
}

// 255 is the most a Pascal length byte can hold. The name, the item name and the string value must
// all come back untruncated, and the data size counts the 255 string characters.
TEST(CLSSData, NamesAndStringsOf255CharactersSurviveWhole) {
    std::string longText(255, 'q');
    CLSSData tmpl;
    tmpl.fBaseClassName = longText;
    tmpl.AddItem(MakeStringItem(longText.c_str(), longText.c_str()));
    CLSSData read = ReadTemplate(WriteTemplate(tmpl));
    ASSERT_EQ(read.CountItems(), 1);
    EXPECT_EQ(read.fBaseClassName.View(), longText);
    EXPECT_EQ(read.GetItem(1)->GetName().View(), longText);
    EXPECT_EQ(read.GetItem(1)->GetString().View(), longText);
    EXPECT_EQ(read.fDataSize, 255);
}

TEST(CLSSData, ATemplateWhoseItemsRunPastItsEndFailsAndKeepsItsItems) {
    // tmpl first holds the single item of kViewBased. The same object is reused for every cut, so
    // its item count shows that a failed read leaves it untouched.
    CLSSData tmpl = ReadTemplate(kViewBased);
    // In kFooBased, cut 27 ends inside the item count, 29 inside the first item's name, and 33
    // inside that item's type. Each cut must fail with eofErr.
    for (size_t cut : {size_t(33), size_t(29), size_t(27)}) {
        SCOPED_TRACE(cut);
        Bytes truncated(kFooBased.begin(), kFooBased.begin() + ptrdiff_t(cut));
        BigEndianImage image(truncated, true);
        EXPECT_EQ(ErrorOf([&] { tmpl.ReadFrom(image.stream.get()); }), eofErr);
        EXPECT_EQ(tmpl.CountItems(), 1);  // the items read before stay until a read completes
    }
    // A negative count reads no items.
    Bytes negative = kViewBased;
    // Bytes 26 and 27 are the item count; 0xFFFF reads as -1. The image is cut right after the
    // count, so the read succeeds only if no item is attempted.
    negative[26] = 0xFF;
    negative[27] = 0xFF;
    EXPECT_EQ(ReadTemplate(Bytes(negative.begin(), negative.begin() + 28)).CountItems(), 0);
}

TEST(CLSSData, CopiesAreDeepAndAppendDataPutsTheBaseItemsFirst) {
    CLSSData base;
    base.AddItem(MakeItem("b1", kCLSSShort, 1));
    base.AddItem(MakeItem("b2", kCLSSShort, 2));
    CLSSData own;
    own.AddItem(MakeItem("c1", kCLSSLong, 3));

    // The copy must own separate items: changing the copy's first item leaves own's value at 3.
    CLSSData copy(own);
    copy.GetItem(1)->SetNumber(99);
    EXPECT_EQ(own.GetItem(1)->GetNumber(), 3);

    // AppendData copies base's items in front of the class's own, giving b1, b2, c1, and leaves
    // base with its 2 items.
    copy.AppendData(base);
    ASSERT_EQ(copy.CountItems(), 3);
    EXPECT_EQ(copy.GetItem(1)->GetName().View(), "b1");
    EXPECT_EQ(copy.GetItem(3)->GetName().View(), "c1");
    EXPECT_EQ(copy.fItemCount, 1);  // the count stays the class's own
    EXPECT_EQ(base.CountItems(), 2);

    // Positions are 1-based, and the removed item's ownership passes to the caller. fItemCount
    // drops from 1 to 0 here, even though the removed item came from the base. Position 5 is past
    // the end and yields an empty pointer.
    std::unique_ptr<CLSSItem> taken = copy.DeleteItemAt(2);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetName().View(), "b2");
    EXPECT_EQ(copy.fItemCount, 0);
    EXPECT_FALSE(copy.DeleteItemAt(5));
}

TEST(CLSSData, TemplateDataReadTheBaseTemplatesItemsFirst) {
    CTestTemplates templates;
    CLSSData& b = templates.Add(MakeTemplate("TB", "TView"));
    b.AddItem(MakeItem("b", kCLSSShort, 0));
    CLSSData& c = templates.Add(MakeTemplate("TC", "TB"));
    c.AddItem(MakeItem("c", kCLSSLong, 0));

    CLSSData data(c);
    // ReadBaseData puts TB's Short in front of TC's Long in the copy, so the stream is consumed as
    // 2 bytes (0x000B = 11) and then 4 bytes (0x0000000C = 12).
    templates.ReadBaseData(c, data);
    BigEndianImage image(Bytes{0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C}, true);
    data.ReadFields(image.stream.get());
    ASSERT_EQ(data.CountItems(), 2);
    EXPECT_EQ(data.GetItem(1)->GetNumber(), 11);  // B's item first
    EXPECT_EQ(data.GetItem(2)->GetNumber(), 12);
    EXPECT_EQ(image.stream->GetPosition(), 6);

    BigEndianImage out;
    data.WriteFields(out.stream.get());
    // Template data carry no count and no pads: writing them back yields exactly the six bytes
    // read.
    EXPECT_EQ(out.Finish(), (Bytes{0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C}));
}

TEST(CLSSData, TemplateDataThatEndEarlyLeaveTheRestAtTheirValues) {
    CLSSData tmpl;
    tmpl.AddItem(MakeItem("s", kCLSSShort, 5));
    tmpl.AddItem(MakeItem("l", kCLSSLong, 6));
    tmpl.AddItem(MakeStringItem("t", "default"));

    BigEndianImage empty(Bytes{}, true);
    CLSSData fromEmpty(tmpl);
    // An empty stream raises no error here, and every item keeps the value it was copied with.
    fromEmpty.ReadFields(empty.stream.get());
    EXPECT_EQ(fromEmpty.GetItem(1)->GetNumber(), 5);
    EXPECT_EQ(fromEmpty.GetItem(2)->GetNumber(), 6);
    EXPECT_EQ(fromEmpty.GetItem(3)->GetString().View(), "default");

    BigEndianImage shortData(Bytes{0x00, 0x09}, true);
    CLSSData fromShort(tmpl);
    // Two bytes fill only the Short with 9; the Long keeps its template value 6.
    fromShort.ReadFields(shortData.stream.get());
    EXPECT_EQ(fromShort.GetItem(1)->GetNumber(), 9);
    EXPECT_EQ(fromShort.GetItem(2)->GetNumber(), 6);
}

TEST(CLSSData, BaseTemplatesAreFollowedUntilAnUnknownBaseOrACycle) {
    CTestTemplates templates;
    // TA names TC as its base, so following bases from TC loops TC -> TB -> TA -> TC.
    templates.Add(MakeTemplate("TA", "TC")).AddItem(MakeItem("a", kCLSSBool));
    templates.Add(MakeTemplate("TB", "TA")).AddItem(MakeItem("b", kCLSSBool));
    CLSSData& c = templates.Add(MakeTemplate("TC", "TB"));
    c.AddItem(MakeItem("c", kCLSSBool));
    CLSSData& d = templates.Add(MakeTemplate("TD", "TUnknown"));
    d.AddItem(MakeItem("d", kCLSSBool));

    CLSSData cycle(c);
    templates.ReadBaseData(c, cycle);  // TC -> TB -> TA -> TC: each base once
    ASSERT_EQ(cycle.CountItems(), 3);
    EXPECT_EQ(cycle.GetItem(1)->GetName().View(), "a");
    EXPECT_EQ(cycle.GetItem(2)->GetName().View(), "b");

    CLSSData unknown(d);
    // The base name TUnknown matches no template, so the following stops at once and only d's own
    // item remains.
    templates.ReadBaseData(d, unknown);
    EXPECT_EQ(unknown.CountItems(), 1);
}

TEST(CLSSData, TheTemplateListIsOrderedByClassName) {
    CLSSData zeta, alpha, mid;
    zeta.fName = "TZeta";
    alpha.fName = "TAlpha";
    mid.fName = "tMid";
    CCLSSRsrcList list;
    list.InsertElementInOrder(&zeta);
    list.InsertElementInOrder(&alpha);
    list.InsertElementInOrder(&mid);
    // Insertion order is by name, and "tMid" lands between "TAlpha" and "TZeta". A plain byte
    // comparison would put the lowercase 't' last, so the ordering does not follow raw byte
    // values.
    EXPECT_EQ(list.At(1), &alpha);
    EXPECT_EQ(list.At(2), &mid);
    // FindByName returns the 1-based position, or 0 when no name matches.
    EXPECT_EQ(list.FindByName(CStr255_AC("TZeta")), 3);
    EXPECT_EQ(list.FindByName(CStr255_AC("TNone")), 0);
    EXPECT_EQ(list.FindByName(CStr255_AC("TMid")), 0);  // the same text only
}
