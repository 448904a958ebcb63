// Whole trees of every registered framework class through the view server and back: the bytes
// written again equal the bytes read, in the 3.0 and the R13 form and mixed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/views/Adorners.h"
#include "framework/views/Cluster.h"
#include "framework/views/OSADispatcher.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "tests/framework/views/FrameworkTree.h"

namespace {

class ViewTreeRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkClassesForTests();
        fServer = new TViewServer;
    }
    void TearDown() override { delete TViewServer::GetViewServer(); }

    Bytes Write(const TView* view) {
        OwnedHandle h(fServer->WriteViewsToHandle(view));
        return HandleBytes(h.get());
    }
    std::unique_ptr<TView> Read(const Bytes& bytes) {
        OwnedHandle h(NewHandleWith(bytes));
        std::unique_ptr<CHandleStream_AC> stream = fServer->DoMakeViewStream(-1, h.get());
        EXPECT_EQ(ReadStreamValue_AC<SInt16>(*stream), kViewResourceVersion);
        std::unique_ptr<TView> root(fServer->ReadViewsFrom(*stream, nullptr, {}));
        EXPECT_EQ(stream->GetPosition(), stream->GetSize());
        return root;
    }

    TViewServer* fServer = nullptr;
};

// Every cluster of the tree holds its cluster behavior first, identified as the framework
// writes it, as a cluster read from the 3.0 form gets it again though that form leaves it out.
void GiveClustersTheirBehavior(TView& view) {
    if (auto* cluster = dynamic_cast<TCluster*>(&view); cluster && !cluster->GetClusterBehavior()) {
        auto* behavior = new TClusterBehavior;
        behavior->SetIdentifier(TClusterBehavior::kSignature);
        cluster->InsertBehavior(behavior, nullptr);
    }
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) GiveClustersTheirBehavior(*view.GetSubView(i));
}

}  // namespace

TEST_F(ViewTreeRoundTrip, EveryRegisteredClassSurvivesInEachForm) {
    for (const FrameworkTreeForm& form : kFrameworkTreeForms) {
        SCOPED_TRACE(form.what);
        CFrameworkTreeMaker maker(form.version);
        std::unique_ptr<TView> tree = maker.Make(4, SInt32(maker.Classes().views.size()));
        GiveClustersTheirBehavior(*tree);
        Bytes bytes = Write(tree.get());

        std::unique_ptr<TView> read = Read(bytes);
        ASSERT_TRUE(read);
        std::vector<const std::type_info*> written, readBack;
        CollectTypes(*tree, written);
        CollectTypes(*read, readBack);
        ASSERT_EQ(readBack.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(*readBack[i], *written[i]) << i;
        EXPECT_EQ(Write(read.get()), bytes);
    }
}

TEST_F(ViewTreeRoundTrip, SharedObjectsStaySharedAndOwnedOnce) {
    CFrameworkTreeMaker maker(kViewVersionR13);
    std::unique_ptr<TView> tree = maker.Make(1, 6);
    std::unique_ptr<TView> read = Read(Write(tree.get()));
    ASSERT_TRUE(read);
    TView* first = read->GetSubView(0)->GetSubView(3);   // the 5th view: a drawing environment
    TView* second = read->GetSubView(0)->GetSubView(4);  // and the 6th shares it
    ASSERT_TRUE(first->GetDrawingEnvironment());
    EXPECT_EQ(second->GetDrawingEnvironment(), first->GetDrawingEnvironment());
    EXPECT_EQ(first->GetDrawingEnvironment()->GetRefCount(), 2);
    // Every view shares the draw adorner; neighbours share a free-on-deletion adorner.
    TAdorner* shared = nullptr;
    TAdorner* draw = nullptr;
    for (const AdornerElement& e : first->GetAdornerList()->Entries()) {
        if (e.fPriority == kAdornAfter) shared = e.fAdorner;
        if (e.fPriority == kDrawView) draw = e.fAdorner;
    }
    EXPECT_EQ(draw, TAdorner::fgDrawAdorner);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->GetUseCount(), 2);
    EXPECT_NE(shared, TAdorner::fgDrawAdorner);
    read.reset();  // the sanitizers see each shared object destroyed once
    tree.reset();
}

TEST_F(ViewTreeRoundTrip, TheDispatcherStreamsNothing) {
    TOSADispatcher dispatcher;
    Bytes record = WriteRecord(&dispatcher);
    EXPECT_EQ(record, (Bytes{0x00, 0x03, ' ', ' ', ' ', ' ', 0x00, 0x00, 0x00, 0x13, 0x0E, 'T', 'O',
                             'S',  'A',  'D', 'i', 's', 'p', 'a',  't',  'c',  'h',  'e',  'r'}));
    EXPECT_TRUE(ReadRecord<TOSADispatcher>(record));
}

// Seeds for the view-stream fuzz target: VANTIX_WRITE_FUZZ_SEEDS=fuzz/corpus/viewstream.
TEST_F(ViewTreeRoundTrip, WritesFuzzSeedsWhenAsked) {
    const char* folder = std::getenv("VANTIX_WRITE_FUZZ_SEEDS");
    if (!folder) GTEST_SKIP() << "VANTIX_WRITE_FUZZ_SEEDS not set";
    auto write = [folder](const char* name, const Bytes& bytes) { WriteFuzzSeed(folder, name, bytes); };
    // Every class once in the mixed tree; small trees of each form keep the fuzzer quick.
    CFrameworkTreeMaker mixed(0);
    write("framework-mixed", Write(mixed.Make(1, SInt32(mixed.Classes().views.size())).get()));
    write("framework-30", Write(CFrameworkTreeMaker(kViewVersion3).Make(2, 3).get()));
    write("framework-r13", Write(CFrameworkTreeMaker(kViewVersionR13).Make(2, 3).get()));
    TView single;
    single.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    write("framework-single", Write(&single));
    TView deep;
    TView* at = &deep;
    for (int i = 0; i < 8; ++i) {
        auto* next = new TView;
        next->SetViewVersion(i % 2 ? kViewVersion3 : kViewVersionR13);
        next->AddBehavior(new TBehavior);
        next->SetDrawingEnvironment(new TDrawingEnvironment);
        at->AddSubView(next);
        at = next;
    }
    write("framework-deep", Write(&deep));
}
