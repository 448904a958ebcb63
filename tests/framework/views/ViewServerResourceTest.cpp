// The resource paths of the view server and the resource stream, over a resource file opened
// from memory. Skipped while the Resource Manager cannot open one.
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "framework/foundation/ResourceStream_AC.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Holds the last message given to CaptureReport, which the version test installs as the program
// reporter.
std::string pReported;
void CaptureReport(const std::string& message) { pReported = message; }

// Counts DoPostCreate calls, to see that DoCreateViews completes the hierarchy.
class TPostCreateView : public TTestView {
public:
    // Shared by every instance; a test resets it before counting.
    static inline SInt32 fgPostCreated = 0;
    void DoPostCreate(TDocument*) override { ++fgPostCreated; }
};

class ViewServerResources : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        // The class is registered under its name, so the image written below can be made again
        // when read.
        CClassRegistration_AC::RegisterClass_AC<TPostCreateView>("TPostCreateView");
        fServer = new TViewServer;

        TPostCreateView tree;
        tree.Locate(CLongPoint_AC(3, 4), false);
        tree.AddSubView(new TPostCreateView);
        // The image holds a root at (3, 4) with one subview.
        fImage = WriteImage(&tree);
        Bytes withTrailer = fImage;
        // Resource 131 carries three bytes after the image, to show that reading ends with the
        // tree.
        Append(withTrailer, {0xEE, 0xEE, 0xEE});
        Bytes fork = BuildResourceFork({
            {kViewResourceType, 128, "Main", fImage},
            {kViewResourceType, 129, "", {0x03, 0x00}},
            {kViewResourceType, 130, "", {0x00, 0x03, 0x00, 0x00}},
            {kViewResourceType, 131, "", withTrailer},
            {'DATA', 1, "", {1, 2, 3, 4, 5}},
        });
        // An empty fork means building failed, and ASSERT stops SetUp here.
        ASSERT_FALSE(fork.empty());
        fRefNum = OpenResFileFromMemory(fork, false, "views.rsrc");
        ASSERT_NE(fRefNum, kResFileNotOpened);
        // Makes the opened file current, so GetResource and Get1Resource in the tests look in it.
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
        // Deletes whichever server is current, the one made in SetUp unless a test replaced it.
        delete TViewServer::GetViewServer();
    }

    Bytes WriteImage(const TView* view) {
        OwnedHandle h(fServer->WriteViewsToHandle(view));
        return HandleBytes(h.get());
    }
    Bytes ResourceBytes(ResType type, ResID id) { return HandleBytes(GetResource(type, id)); }

    TViewServer* fServer = nullptr;  // not owned: the current view server owns itself
    Bytes fImage;
    SInt16 fRefNum = kResFileNotOpened;
};

}  // namespace

TEST_F(ViewServerResources, ReadsAViewResourceAndLeavesItsBytesWhole) {
    for (ResID id : {128, 131}) {
        SCOPED_TRACE(id);
        // The bytes are taken before and after the read, and must match: reading leaves the
        // resource as it was.
        Bytes before = ResourceBytes(kViewResourceType, id);
        std::unique_ptr<TView> root(fServer->ReadViewsFromResource(nullptr, nullptr, id, CLongPoint_AC(20, 10)));
        ASSERT_TRUE(root);
        // The written (3, 4) plus the offset (20, 10) gives (23, 14).
        EXPECT_EQ(root->GetLocation(), CLongPoint_AC(23, 14));
        EXPECT_EQ(root->CountSubViews(), 1);
        EXPECT_EQ(ResourceBytes(kViewResourceType, id), before);
    }
}

TEST_F(ViewServerResources, ATwoByteResourceFailsAtTheEndAndKeepsItsBytes) {
    // ErrorOf returns the error code thrown inside the lambda.
    EXPECT_EQ(ErrorOf([&] { fServer->ReadViewsFromResource(nullptr, nullptr, 129, {}); }), eofErr);
    EXPECT_EQ(ResourceBytes(kViewResourceType, 129), (Bytes{0x03, 0x00}));
}

TEST_F(ViewServerResources, AnotherVersionIsReportedToTheProgrammerAndReadsAsNone) {
    pReported.clear();
    ProgramReporter_AC previous = SetProgramReporter_AC(&CaptureReport);
    TView* root = fServer->ReadViewsFromResource(nullptr, nullptr, 130, {});
    // The previous reporter comes back before the checks, so a failing check cannot leave
    // CaptureReport installed.
    SetProgramReporter_AC(previous);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(pReported, "Incompatible version of 'View' resources");
    EXPECT_EQ(ResourceBytes(kViewResourceType, 130), (Bytes{0x00, 0x03, 0x00, 0x00}));
}

TEST_F(ViewServerResources, AMissingResourceIsAnError) {
    EXPECT_EQ(ErrorOf([&] { fServer->ReadViewsFromResource(nullptr, nullptr, 999, {}); }), resNotFound);
}

TEST_F(ViewServerResources, CreatingViewsCompletesEveryViewOfTheTree) {
    TPostCreateView::fgPostCreated = 0;
    std::unique_ptr<TView> root(fServer->DoCreateViews(nullptr, nullptr, 128, {}));
    ASSERT_TRUE(root);
    // Two calls: the root and its one subview.
    EXPECT_EQ(TPostCreateView::fgPostCreated, 2);
}

TEST_F(ViewServerResources, WritingAViewResourceReplacesTheOneThere) {
    TTestView view;
    view.SetIdentifier('new ');
    fServer->WriteViewsToResource(&view, 128, CStr255_AC("Replaced"), resPurgeable);
    Handle h = Get1Resource(kViewResourceType, 128);
    ASSERT_TRUE(h);
    EXPECT_EQ(HandleBytes(h), WriteImage(&view));
    // resChanged is masked off, because writing marks the resource as changed.
    EXPECT_EQ(GetResAttrs(h) & ~resChanged, resPurgeable);
    Str255 name;
    ResID id = 0;
    ResType type = 0;
    GetResInfo(h, &id, &type, name);
    EXPECT_EQ(CStr255_AC::FromPascal(name), "Replaced");
    // Four 'View' resources remain, so resource 128 was replaced, not added.
    EXPECT_EQ(Count1Resources(kViewResourceType), 4);
}

TEST_F(ViewServerResources, AResourceStreamReadsInPlaceAndFailsShortReads) {
    CResourceStream_AC stream('DATA', 1);
    EXPECT_EQ(stream.GetSize(), 5);
    stream.SetPosition(2);
    UInt8 buffer[8] = {};
    // From position 2 of five bytes, three remain: the read of eight copies those three, fails
    // with eofErr, and leaves the position at the end.
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(buffer, 8); }), eofErr);
    EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{3, 4, 5}));
    EXPECT_EQ(stream.GetPosition(), 5);

    stream.SetPosition(4);
    // Writing two bytes at position 4 overwrites the fifth byte and adds one, so the size goes
    // from 5 to 6.
    stream.WriteBytes("\x09\x08", 2);
    EXPECT_EQ(stream.GetSize(), 6);
    stream.SetPosition(0);
    UInt8 all[6] = {};
    stream.ReadBytes(all, 6);
    EXPECT_EQ(Bytes(all, all + 6), (Bytes{1, 2, 3, 4, 9, 8}));

    CResourceStream_AC missing('DATA', 2);
    // Making the stream for a missing resource throws nothing; the error comes from GetSize.
    EXPECT_NE(ErrorOf([&] { missing.GetSize(); }), noErr);
}
