// The editor-mode stream's probes and tables that need no view hierarchy: the extra-data
// heuristic after a 3.0 view's fields, class remapping, the R13 adorner names and the signature
// tables of the two forms.
#include <gtest/gtest.h>

#include "streams/ProtoStream.h"
#include "streams/ProtoViewServer.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Bytes that stand for a view's fields before the probed position.
constexpr SInt32 kFieldBytes = 10;

// Before every test, the test classes are registered and a proto view server is made. The stream
// in each test is built over a handle together with that server.
class ProtoStreamProbe : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        fServer = new TProtoViewServer;
    }
    // The server is deleted through the current-server accessor rather than through fServer,
    // because it owns itself.
    void TearDown() override { delete TViewServer::GetViewServer(); }

    // The extra-data count for the bytes that follow the view's fields, and whether the
    // position came back.
    SInt32 Detect(const Bytes& after) {
        // Ten 0xAA bytes fill the place of the view's fields, so every probe starts at position
        // 10.
        Bytes bytes(kFieldBytes, 0xAA);
        for (UInt8 byte : after) bytes.push_back(byte);
        OwnedHandle h(NewHandleWith(bytes));
        CProtoStream stream(h.get(), fServer);
        // The big-endian filter makes multi-byte values read most significant byte first, which is
        // how AppendRecord lays them out.
        stream.AddFilter(new CBigEndianFilter_AC);
        stream.SetPosition(kFieldBytes);
        SInt32 count = stream.DetectExtraData();
        // The probe has to put the position back where it found it, so the caller can go on
        // reading from the same place.
        EXPECT_EQ(stream.GetPosition(), kFieldBytes);
        stream.SetPosition(stream.GetSize());
        return count;
    }

    TProtoViewServer* fServer = nullptr;  // the current view server owns itself
};

// Each record is laid out as a 2-byte tag 0x0003, a 4-byte signature, a 4-byte size of 4 + 1 + the
// body length, a zero name byte and then the body. A 2-byte body gives a size of 7.
void AppendRecord(Bytes& bytes, UInt32 signature, const Bytes& body) {
    Append(bytes, {0x00, 0x03});
    AppendLong(bytes, signature);
    AppendLong(bytes, UInt32(4 + 1 + body.size()));
    bytes.push_back(0x00);  // no name
    for (UInt8 byte : body) bytes.push_back(byte);
}

}  // namespace

TEST_F(ProtoStreamProbe, ExtraDataAreFoundBeforeTheFirstPlausibleSubviewList) {
    Bytes twoSubViews = {0x00, 0x02};
    AppendRecord(twoSubViews, 'tvew', {0x11, 0x22});
    AppendRecord(twoSubViews, 'tvew', {0x33});
    Bytes afterSix(6, 0xEE);
    for (UInt8 byte : twoSubViews) afterSix.push_back(byte);

    // Its records chain up to the end, but a third record would start past it.
    Bytes runsOut = {0x00, 0x02};
    // The count says 2, but only one record follows.
    AppendRecord(runsOut, 'tvew', {0x11});

    // More subviews than the guess allows after extra data, all of them whole.
    Bytes manySubViews = {0x04, 0x4C};
    for (int i = 0; i < 1100; ++i) AppendRecord(manySubViews, 'tvew', {});
    Bytes manyAfterSix(6, 0xEE);
    for (UInt8 byte : manySubViews) manyAfterSix.push_back(byte);

    const struct {
        const char* what;
        Bytes after;
        SInt32 count;
    } kCases[] = {
        {"two bytes left", {0x00, 0x00}, 0},
        {"three bytes left", {0x00, 0x00, 0x07}, 1},
        {"four bytes: an empty subview list and a nil", {0x00, 0x01, 0x00, 0x00}, 0},
        {"four other bytes", {0x00, 0x01, 0x00, 0x01}, 2},
        {"four zero bytes", {0x00, 0x00, 0x00, 0x00}, 2},
        {"no subviews, then the parent's next tag", {0x00, 0x00, 0x00, 0x03, 0x12, 0x34}, 0},
        {"six bytes before two subviews", afterSix, 6},
        {"a tag of 4 never passes", {0x00, 0x00, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}, 4},
        {"a tag of 3 passes", {0x00, 0x00, 0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"a count of 1028 never passes", {0x04, 0x04, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 4},
        {"a probe that runs out of stream is implausible", runsOut, SInt32(runsOut.size()) - 4},
        {"1,100 whole subviews right after the fields", manySubViews, 0},
        {"but not after six bytes", manyAfterSix, SInt32(manyAfterSix.size()) - 4},
    };
    // When no plausible subview list is found, the count is all the bytes after the fields minus
    // 4. For example, the 8-byte "tag of 4" case gives 4. A very large count such as 1100 is
    // accepted only when it comes right after the fields.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Detect(c.after), c.count);
    }
}

TEST_F(ProtoStreamProbe, FewerThanTwoBytesAfterTheFieldsIsTheEndOfFile) {
    // ErrorOf catches the error that is thrown. With fewer than two bytes after the fields, not
    // even a subview count can be read.
    EXPECT_EQ(ErrorOf([&] { Detect({}); }), eofErr);
    EXPECT_EQ(ErrorOf([&] { Detect({0x00}); }), eofErr);
}

TEST_F(ProtoStreamProbe, SubviewRecordSizesMustChainUpInsideTheStream) {
    Bytes good;
    AppendRecord(good, 'tvew', {0x01, 0x02});
    AppendRecord(good, 'tvew', {});
    Bytes tooSmall = good;
    // Byte 9 is the low byte of the first record's size, which is normally 7.
    tooSmall[9] = 0x01;  // the first record's size: 1
    Bytes tooLarge = good;
    // Byte 6 is the high byte of the same size, which makes the size reach far past the stream.
    tooLarge[6] = 0x7F;

    const struct {
        const char* what;
        Bytes records;
        SInt16 count;
        bool implausible;
    } kCases[] = {
        {"no subviews", {}, 0, false},
        {"two records", good, 2, false},
        {"a third record past the end", good, 3, true},
        {"a size of 1", tooSmall, 2, true},
        {"a size beyond the stream", tooLarge, 2, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        OwnedHandle h(NewHandleWith(c.records));
        CProtoStream stream(h.get(), fServer);
        stream.AddFilter(new CBigEndianFilter_AC);
        // Position 2 is right after the count's tag, where the record chain begins. An empty
        // buffer is probed from 0.
        stream.SetPosition(c.records.empty() ? 0 : 2);  // right after the first record's tag
        // The probe returns true when the sizes are implausible, for example when three records
        // are claimed but only two exist.
        EXPECT_EQ(stream.SubViewSizesDontCheckOut(c.count), c.implausible);
        EXPECT_EQ(stream.GetPosition(), c.records.empty() ? 0 : 2);
        stream.SetPosition(stream.GetSize());
    }
}

// The templates chain TLeaf to TMiddle to TTestView, form a closed cycle between TCycleA and
// TCycleB, and map TMyBackground onto an R13 adorner.
TEST_F(ProtoStreamProbe, ClassesAreRemappedThroughTheRegistryTheTemplatesAndTheR13AdornerNames) {
    CTestTemplates templates;
    templates.Add(MakeTemplate("TMyView", "TTestView", 'tvew'));
    templates.Add(MakeTemplate("TLeaf", "TMiddle", 'zzz0'));
    templates.Add(MakeTemplate("TMiddle", "TTestView", 'tvew'));
    templates.Add(MakeTemplate("TCycleA", "TCycleB", 'zzz1'));
    templates.Add(MakeTemplate("TCycleB", "TCycleA", 'zzz2'));
    templates.Add(MakeTemplate("TMyBackground", "TBackgroundAdorner", kNoIdentifier));
    fServer->SetTemplates(&templates);

    const struct {
        const char* what;
        OSType signature;
        const char* name;
        OSType result;
        const char* nameAfter;
    } kCases[] = {
        {"a known signature", 'tvew', "TMyView", 'tvew', ""},
        {"an adorner list keeps its name", kNoIdentifier, "TAdornerList", kNoIdentifier, "TAdornerList"},
        {"any case of the adorner list", kNoIdentifier, "tadornerlist", kNoIdentifier, "tadornerlist"},
        {"a dialog behavior without signature", kNoIdentifier, "TDialogBehavior", kNoIdentifier, "TDialogBehavior"},
        {"a dialog behavior with its signature", 'dlgb', "TDialogBehavior", 'dlgb', ""},
        {"a template's base signature", 'myvw', "TMyView", 'tvew', ""},
        {"two templates up", 'leaf', "TLeaf", 'tvew', ""},
        {"a cycle of templates ends where it closes", 'cyc0', "TCycleA", 'zzz2', ""},
        {"an R13 adorner by name", kNoIdentifier, "TBackgroundAdorner", 'bgad', ""},
        {"an R13 adorner through a template", kNoIdentifier, "TMyBackground", 'bgad', ""},
        {"an unknown blank-signature name", kNoIdentifier, "TNothing", kNoIdentifier, ""},
        {"an unknown signature", 'unkn', "TNothing", 'unkn', ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CStr255_AC name(c.name);
        // ReMapClass returns the resulting signature and clears the name when a known signature is
        // found. The adorner list, and the dialog behavior without a signature, keep their names.
        // An unknown signature is returned unchanged.
        EXPECT_EQ(fServer->ReMapClass(c.signature, name), c.result);
        EXPECT_EQ(name.View(), c.nameAfter);
    }
    fServer->SetTemplates(nullptr);
    CStr255_AC name("TMyView");
    // Without templates, an unknown signature comes back unchanged.
    EXPECT_EQ(fServer->ReMapClass('myvw', name), OSType('myvw'));  // no templates, no walk
}

TEST_F(ProtoStreamProbe, R13AdornerNamesGiveTheirSignatures) {
    const struct {
        const char* name;
        OSType signature;
    } kNames[] = {{"TBackgroundAdorner", 'bgad'},        {"TModalBackgroundAdorner", 'mbad'},
                  {"TWhiteBackgroundAdorner", 'wgad'},   {"TNotchedWhiteBackgroundAdorner", 'ngad'},
                  {"TBorderFrameAdorner", 'bfad'},       {"TNotchedBorderFrameAdorner", 'nbad'},
                  {"tbackgroundadorner", kNoIdentifier}, {"TFrameAdorner", kNoIdentifier}};
    for (const auto& n : kNames) {
        SCOPED_TRACE(n.name);
        // The R13 names are matched exactly, including case. TFrameAdorner has no R13 signature.
        EXPECT_EQ(fServer->RemapR13ClassNames(kNoIdentifier, CStr255_AC(n.name)), n.signature);
    }
    // A signature that is already set is returned as it is, whatever the name.
    EXPECT_EQ(fServer->RemapR13ClassNames('fram', CStr255_AC("TBackgroundAdorner")), OSType('fram'));
}

TEST_F(ProtoStreamProbe, TheTwoFormsNameTheirClassesByTheTables) {
    const struct {
        const char* what;
        bool toR13;
        OSType signature;
        const char* name;
        OSType signatureAfter;
        const char* nameAfter;
    } kCases[] = {
        {"date to 3.0", false, 'date', "", 'cntl', "TDateControl"},
        {"any name goes", false, 'ibtn', "TMyIconButton", 'butn', "TIconButton"},
        {"a slider", false, 'slid', "", 'cntl', "TSlider"},
        {"a named slider", false, 'slid', "TMySlider", 'cntl', "TLabelsSlider"},
        {"a 3.0 class stays", false, 'butn', "TMyButton", 'butn', "TMyButton"},
        {"date to R13", true, 'cntl', "TDateControl", 'date', ""},
        {"labels slider to R13", true, 'cntl', "TLabelsSlider", 'slid', ""},
        {"a button stays", true, 'cntl', "TButton", 'cntl', "TButton"},
        {"names compare exactly", true, 'cntl', "tdatecontrol", 'cntl', "tdatecontrol"},
        {"a pair that does not match", true, 'view', "TDateControl", 'view', "TDateControl"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        OSType signature = c.signature;
        CStr255_AC name(c.name);
        // Converting to R13 needs the signature and the name to match a pair. Converting to 3.0
        // goes by the signature alone, except that a named 'slid' becomes TLabelsSlider.
        if (c.toR13)
            CProtoStream::Make4OhView(signature, name);
        else
            CProtoStream::Make3OhView(signature, name);
        EXPECT_EQ(signature, c.signatureAfter);
        EXPECT_EQ(name.View(), c.nameAfter);
    }
}

TEST_F(ProtoStreamProbe, TemplateDataAreMeasuredByTheTemplateAndCutShortByTheEnd) {
    CTestTemplates templates;
    // The template adds a short field after those of its base class TView.
    templates.Add(MakeTemplate("TBase", "TView")).AddItem(MakeItem("b", kCLSSShort));
    CLSSData& user = templates.Add(MakeTemplate("TUser", "TBase"));
    user.AddItem(MakeItem("l", kCLSSLong));
    user.AddItem(MakeStringItem("s", ""));
    fServer->SetTemplates(&templates);

    const struct {
        const char* what;
        const char* className;
        Bytes bytes;
        SInt32 count;
    } kCases[] = {
        {"base first, then the class's own", "TUser", {0, 1, 0, 0, 0, 2, 3, 'a', 'b', 'c', 0xEE}, 10},
        {"no template", "TOther", {0, 1, 0, 0}, 0},
        {"ending early", "TUser", {0, 1, 0, 0, 0, 2}, 6},
        {"cut inside an item", "TUser", {0, 1, 0, 0}, 4},
    };
    // When the data end early, the count stops at the end: 6 bytes covers the short and the long,
    // and 4 bytes is cut inside the long. The position always returns to 0.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        OwnedHandle h(NewHandleWith(c.bytes));
        CProtoStream stream(h.get(), fServer);
        stream.AddFilter(new CBigEndianFilter_AC);
        EXPECT_EQ(stream.DetectCLSSData(CStr255_AC(c.className)), c.count);
        EXPECT_EQ(stream.GetPosition(), 0);
        stream.SetPosition(stream.GetSize());
    }
    // The templates are detached before the local object goes out of scope.
    fServer->SetTemplates(nullptr);
}
