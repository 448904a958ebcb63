// The framework view server over handles: writing a tree into a 'View' image, reading it back,
// the offset, ISO views and hostile images.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Each test registers the stream test classes and starts with a new current view server.
class ViewServer : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        fServer = new TViewServer;
    }
    // Deletes whichever server is current, which also covers a test that made a new one.
    void TearDown() override { delete TViewServer::GetViewServer(); }

    TViewServer* fServer = nullptr;  // not owned: the current view server owns itself
};

// A root with two subviews, one of them nested, with behaviors, adorners (shared and not) and a
// drawing environment.
std::unique_ptr<TTestView> MakeTree() {
    auto root = std::make_unique<TTestView>(CLongPoint_AC(5, 6), CLongPoint_AC(300, 200));
    root->SetIdentifier('root');
    auto* environment = new TTestDrawingEnvironment;
    environment->fPenMode = 11;
    root->SetDrawingEnvironment(environment);
    // The erase and draw adorners are framework-wide objects, shared rather than copied into the
    // tree.
    root->AddAdorner(TAdorner::fgEraseAdorner, kAdornFirst);
    root->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    auto* frame = new TTestAdorner;
    frame->fStyle = 3;
    // The same frame adorner is also added to the left view below, so the image must keep it as
    // one object.
    root->AddAdorner(frame, kAdornAfter);
    auto* behavior = new TTestBehavior;
    behavior->SetIdleFreq(60);
    root->AddBehavior(behavior);
    root->AddBehavior(new TTestBehavior);

    auto* left = new TTestView(CLongPoint_AC(10, 10), CLongPoint_AC(100, 20));
    left->SetIdentifier('left');
    left->AddAdorner(frame, kAdornAfter);  // the same adorner again: a back-reference
    left->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    root->AddSubView(left);
    auto* right = new TTestView(CLongPoint_AC(120, 10), CLongPoint_AC(100, 20));
    right->SetIdentifier('rght');
    // A negative user area checks that the value keeps its sign through writing and reading.
    right->SetUserArea(-7);
    auto* inner = new TTestView(CLongPoint_AC(1, 2), CLongPoint_AC(3, 4));
    inner->SetIdentifier('innr');
    right->AddSubView(inner);
    root->AddSubView(right);
    return root;
}

// Copies the written handle's bytes; OwnedHandle releases the handle afterwards.
Bytes WriteImage(TViewServer& server, const TView* view) {
    OwnedHandle h(server.WriteViewsToHandle(view));
    return HandleBytes(h.get());
}

// Reads an image the way the view server reads a resource, from a stream over a copy.
std::unique_ptr<TView> ReadImage(TViewServer& server, const Bytes& bytes, const CLongPoint_AC& offset = {}) {
    OwnedHandle h(NewHandleWith(bytes));
    std::unique_ptr<CHandleStream_AC> stream = server.DoMakeViewStream(-1, h.get());
    // The version word comes first, as in a resource, and is read here before the tree.
    EXPECT_EQ(ReadStreamValue_AC<SInt16>(*stream), kViewResourceVersion);
    return std::unique_ptr<TView>(server.ReadViewsFrom(*stream, nullptr, offset));
}

}  // namespace

TEST_F(ViewServer, WritesAnImageOfExactlyItsBytes) {
    std::unique_ptr<TTestView> tree = MakeTree();
    OwnedHandle h(fServer->WriteViewsToHandle(tree.get()));
    Bytes bytes = HandleBytes(h.get());
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x03, 0x00, 0x00, 0x03}));
    EXPECT_LT(bytes.size(), 1024u);  // cut to what was written, not the first allocation
    // The root's size field covers everything after the signature.
    UInt32 rootSize = (UInt32(bytes[8]) << 24) | (UInt32(bytes[9]) << 16) | (UInt32(bytes[10]) << 8) | bytes[11];
    EXPECT_EQ(rootSize, bytes.size() - 8);

    // An empty tree still gives a four-byte image.
    EXPECT_EQ(WriteImage(*fServer, nullptr), (Bytes{0x03, 0x00, 0x00, 0x00}));
}

TEST_F(ViewServer, ATreeReadsBackAsItWasWritten) {
    std::unique_ptr<TTestView> tree = MakeTree();
    Bytes bytes = WriteImage(*fServer, tree.get());
    std::unique_ptr<TView> read = ReadImage(*fServer, bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetIdentifier(), OSType('root'));
    EXPECT_EQ(read->CountBehaviors(), 2);
    EXPECT_EQ(read->GetFirstBehavior()->GetIdleFreq(), 60);
    ASSERT_EQ(read->CountSubViews(), 2);
    EXPECT_EQ(read->GetSubView(1)->GetSubView(0)->GetIdentifier(), OSType('innr'));
    EXPECT_EQ(read->GetSubView(1)->GetUserArea(), -7);
    ASSERT_TRUE(read->GetAdornerList());
    ASSERT_EQ(read->GetAdornerList()->GetSize(), 3);
    EXPECT_EQ(read->GetAdornerList()->At(0).fAdorner, TAdorner::fgEraseAdorner);
    EXPECT_EQ(read->GetAdornerList()->At(1).fAdorner, TAdorner::fgDrawAdorner);
    TAdorner* frame = read->GetAdornerList()->At(2).fAdorner;
    EXPECT_EQ(static_cast<TTestAdorner*>(frame)->fStyle, 3);
    // The left view's second adorner is the same pointer as the root's third, so the shared
    // adorner is read back as one object.
    EXPECT_EQ(read->GetSubView(0)->GetAdornerList()->At(1).fAdorner, frame);  // still one shared adorner
    auto* environment = dynamic_cast<TTestDrawingEnvironment*>(read->GetDrawingEnvironment());
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->fPenMode, 11);
    // Written again, the tree gives the same bytes.
    EXPECT_EQ(WriteImage(*fServer, read.get()), bytes);
}

TEST_F(ViewServer, TheOffsetMovesOnlyTheRoot) {
    std::unique_ptr<TTestView> tree = MakeTree();
    Bytes bytes = WriteImage(*fServer, tree.get());
    std::unique_ptr<TView> same = ReadImage(*fServer, bytes, CLongPoint_AC(0, 0));
    EXPECT_EQ(same->GetLocation(), CLongPoint_AC(5, 6));
    std::unique_ptr<TView> moved = ReadImage(*fServer, bytes, CLongPoint_AC(20, 10));  // h 20, v 10
    // Only the root moves: (5, 6) plus (20, 10) is (25, 16), while the left subview keeps its
    // written (10, 10).
    EXPECT_EQ(moved->GetLocation(), CLongPoint_AC(25, 16));
    EXPECT_EQ(moved->GetSubView(0)->GetLocation(), CLongPoint_AC(10, 10));
}

TEST_F(ViewServer, TheRootJoinsTheSuperviewGiven) {
    Bytes bytes = WriteImage(*fServer, MakeTree().get());
    OwnedHandle h(NewHandleWith(bytes));
    std::unique_ptr<CHandleStream_AC> stream = fServer->DoMakeViewStream(-1, h.get());
    (void)ReadStreamValue_AC<SInt16>(*stream);
    TTestView super;
    // With a superview given, the read root is added to it.
    TView* root = fServer->ReadViewsFrom(*stream, &super, {});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetSuperView(), &super);
    EXPECT_EQ(super.GetSubView(0), root);
}

TEST_F(ViewServer, AnythingButAViewAtTheRootReadsAsNone) {
    TTestRecord record;
    TTestBehavior behavior;
    struct Case {
        const char* what;
        Bytes image;
    } cases[] = {
        {"nil", WriteImage(*fServer, nullptr)},
        {"back-reference to a shared adorner", {0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {"back-reference to nothing", {0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09}},
        {"unknown tag", {0x03, 0x00, 0x00, 0x09}},
        {"unknown class", {0x03, 0x00, 0x00, 0x03, 'z', 'z', 'z', 'z', 0x00, 0x00, 0x00, 0x05, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each bad root reads as nullptr rather than throwing.
        EXPECT_EQ(ReadImage(*fServer, c.image), nullptr);
    }
    // Objects of other classes are made and destroyed again (the sanitizer run sees no leak).
    OwnedHandle h(NewHandle(0));
    {
        // The stream is scoped, so it is gone before HandleBytes reads the handle.
        std::unique_ptr<CHandleStream_AC> stream = fServer->DoMakeViewStream(-1, h.get());
        WriteStreamData_AC(kViewResourceVersion, *stream);
        // A record that is not a view is written at the root.
        stream->WriteStreamObject(&record, true);
    }
    EXPECT_EQ(ReadImage(*fServer, HandleBytes(h.get())), nullptr);
}

TEST_F(ViewServer, RecognisesISOViews) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool iso;
        std::string name;
    } cases[] = {
        {"3.0 view", {0x03, 0x00, 0x00, 0x03}, false, ""},
        {"version word 00 03", {0x00, 0x03, 'x'}, true, ""},
        {"version word 13 00 (name clamped)", {0x13, 0x00, 'a', 'b'}, true, std::string("\0ab", 3)},
        {"named", {0x04, 'T', 'e', 's', 't', 0x00}, true, "Test"},
        {"name longer than the handle", {0x05, 'a', 'b'}, true, "ab"},
        {"one byte", {0x03}, false, ""},
        {"empty", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedHandle h(NewHandleWith(c.bytes));
        // The name starts as "stale" so each case shows that IsISOView sets it, to empty when the
        // handle is not an ISO view.
        CStr255_AC name("stale");
        EXPECT_EQ(IsISOView(h.get(), name), c.iso);
        EXPECT_EQ(name.ToString(), c.name);
    }
    CStr255_AC name("stale");
    // A null handle is not an ISO view, and the name is cleared.
    EXPECT_FALSE(IsISOView(nullptr, name));
    EXPECT_TRUE(name.IsEmpty());
}

TEST_F(ViewServer, EveryTruncatedImageFailsCleanly) {
    Bytes bytes = WriteImage(*fServer, MakeTree().get());
    // Lengths start at 2 so the version word is always whole, and stop below the full size so
    // every image is cut short.
    for (size_t length = 2; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        Bytes cut(bytes.begin(), bytes.begin() + SInt32(length));
        OSErr err = ErrorOf([&] { ReadImage(*fServer, cut); });
        // A cut image may end inside a value (eofErr) or leave a record inconsistent
        // (kMalformedStreamErr_AC); both are accepted.
        EXPECT_TRUE(err == eofErr || err == kMalformedStreamErr_AC) << err;
    }
}

TEST_F(ViewServer, NestingIsBoundedAndOwnershipIsNeverShared) {
    auto chain = [](SInt32 depth) {
        // Builds a line of depth views, each the only subview of the one before it.
        auto root = std::make_unique<TTestView>();
        TView* at = root.get();
        for (SInt32 i = 1; i < depth; ++i) {
            auto* next = new TTestView;
            at->AddSubView(next);
            at = next;
        }
        return root;
    };
    // A view inside a view is one record level each.
    EXPECT_TRUE(ReadImage(*fServer, WriteImage(*fServer, chain(kMaxObjectNesting_AC).get())));
    // A chain of exactly kMaxObjectNesting_AC views reads back; one view more fails with
    // kMalformedStreamErr_AC.
    EXPECT_EQ(ErrorOf([&] { ReadImage(*fServer, WriteImage(*fServer, chain(kMaxObjectNesting_AC + 1).get())); }),
              kMalformedStreamErr_AC);

    // A view whose subview slot refers back to the view itself, then holds a behavior (made and
    // destroyed), then refers back to that behavior (gone: not found), then to a shared adorner.
    Bytes image{0x03, 0x00, 0x00, 0x03, 't', 'v', 'e', 'w'};
    Bytes body{0x00, ' ', ' ', ' ', ' ', 0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
    body.insert(body.end(), 16, 0);
    Append(body, {0x04, 0x04, 0x01, 0, 0, 0, 0, 0x00, 0x00, 0, 0, 0, 0});
    Append(body, {0x00, 0x04});                          // four subviews:
    Append(body, {0x00, 0x01, 0x00, 0x00, 0x00, 0x08});  // the view itself
    Append(body, {0x00, 0x03, 't', 'b', 'h', 'v',  0x00, 0x00, 0x00, 0x0E,
                  0x00, 'b',  'h', 'v', 'r', 0x01, 0x00, 0x00, 0x00, 0x00});  // a behavior
    Append(body, {0x00, 0x01, 0x00, 0x00, 0x00, 0x09});                       // that behavior again
    Append(body, {0x00, 0x01, 0x00, 0x00, 0x00, 0x02});                       // the draw adorner
    // The size field counts its own four bytes plus the body.
    AppendLong(image, UInt32(body.size() + 4));
    image.insert(image.end(), body.begin(), body.end());
    std::unique_ptr<TView> read = ReadImage(*fServer, image);
    ASSERT_TRUE(read);
    // None of the four slots becomes a subview, and the view that was read has no superview.
    EXPECT_EQ(read->CountSubViews(), 0);
    EXPECT_EQ(read->GetSuperView(), nullptr);
}

TEST_F(ViewServer, ANewServerReplacesAndDestroysTheCurrentOne) {
    struct TCountedServer : TViewServer {
        explicit TCountedServer(bool& destroyed) : fDestroyed(destroyed) {}
        ~TCountedServer() override { fDestroyed = true; }
        bool& fDestroyed;
    };
    bool destroyed = false;
    auto* first = new TCountedServer(destroyed);
    // Making a TViewServer makes it the current one.
    EXPECT_EQ(TViewServer::GetViewServer(), first);
    auto* second = new TViewServer;
    // Making the second server destroyed the first, which the test never deletes itself; TearDown
    // deletes the second.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TViewServer::GetViewServer(), second);
}

// Writes the seed corpus of the view-stream fuzz target when VANTIX_WRITE_FUZZ_SEEDS names a
// folder: VANTIX_WRITE_FUZZ_SEEDS=fuzz/corpus/viewstream build/release/test_streams
// --gtest_filter='*FuzzSeeds*'
TEST_F(ViewServer, WritesFuzzSeedsWhenAsked) {
    const char* folder = std::getenv("VANTIX_WRITE_FUZZ_SEEDS");
    // Without the variable set, the test is skipped and writes nothing.
    if (!folder) GTEST_SKIP() << "VANTIX_WRITE_FUZZ_SEEDS not set";
    auto write = [folder](const char* name, const Bytes& bytes) { WriteFuzzSeed(folder, name, bytes); };
    write("tree", WriteImage(*fServer, MakeTree().get()));
    TTestView single;
    single.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    write("single", WriteImage(*fServer, &single));
    write("nil", WriteImage(*fServer, nullptr));
    TTestView deep;
    TView* at = &deep;
    // Below the root, eight levels, each with a behavior and a drawing environment, so the seed
    // holds deep nesting of every kind of object.
    for (int i = 0; i < 8; ++i) {
        auto* next = new TTestView;
        next->AddBehavior(new TTestBehavior);
        next->SetDrawingEnvironment(new TTestDrawingEnvironment);
        at->AddSubView(next);
        at = next;
    }
    write("deep", WriteImage(*fServer, &deep));
}

TEST_F(ViewServer, TheOffsetWrapsAroundAtTheEdgeOfTheCoordinates) {
    TTestView edge(CLongPoint_AC(0x7FFFFFF0, -0x7FFFFFF0), CLongPoint_AC(1, 1));
    std::unique_ptr<TView> moved = ReadImage(*fServer, WriteImage(*fServer, &edge), CLongPoint_AC(0x20, -0x20));
    ASSERT_TRUE(moved);
    // 0x7FFFFFF0 + 0x20 = 0x80000010 wraps to a negative value, and -0x7FFFFFF0 - 0x20 =
    // -0x80000010 wraps to 0x7FFFFFF0.
    EXPECT_EQ(moved->GetLocation(), CLongPoint_AC(SInt32(0x80000010u), SInt32(0x7FFFFFF0)));
}
