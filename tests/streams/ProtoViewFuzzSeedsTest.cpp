// Writes the seed corpus of the editor-mode fuzz target when VANTIX_WRITE_FUZZ_SEEDS names a
// folder: VANTIX_WRITE_FUZZ_SEEDS=fuzz/corpus/protoview build/release/test_streams
// --gtest_filter='*ProtoViewFuzzSeeds*'
// The user classes are those the fuzz target's document has templates for.
#include <cstdio>
#include <cstdlib>

#include "framework/views/AdornerList.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "tests/framework/views/FrameworkTree.h"

TEST_F(EditorModeTest, WritesProtoViewFuzzSeedsWhenAsked) {
    const char* folder = std::getenv("VANTIX_WRITE_FUZZ_SEEDS");
    if (!folder) GTEST_SKIP() << "VANTIX_WRITE_FUZZ_SEEDS not set";
    auto write = [folder](const char* name, const Bytes& bytes) { WriteFuzzSeed(folder, name, bytes); };
    for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
        CFrameworkTreeMaker maker(version);
        std::unique_ptr<TView> tree = maker.Make(2, 12);
        write(version == kViewVersion3 ? "framework-30" : "framework-r13", PlainWrite(tree.get()));
    }

    TView root;
    root.SetViewVersion(kViewVersion3);
    auto* user = new TView;
    user->SetViewVersion(kViewVersion3);
    user->AddSubView(new TView);
    root.AddSubView(user);
    root.AddSubView(new TView);
    SetVersions(root, kViewVersion3);
    // TFuzzBaseView: a Short and a String; TFuzzView: a Bool.
    Record(user, "TFuzzView", {0x00, 0x07, 0x02, 'h', 'i', 0x01});
    auto* adorner = new TAdorner('fado');
    adorner->GiveToLists();
    user->AddAdorner(adorner, kAdornAfter);
    Record(adorner, "TFuzzAdorner", {0x00, 0x00, 0x00, 0x2A});
    auto* behavior = new TBehavior('fbhv');
    user->AddBehavior(behavior);
    Record(behavior, "TFuzzBehavior", {0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 'k', 'i', 'n', 'd'});
    auto* unknown = new TView;
    unknown->SetIdentifier('unkn');
    root.AddSubView(unknown);
    Record(unknown, "TNobodysView");
    write("user-classes-30", EditorWrite(&root));
    SetVersions(root, kViewVersionR13);
    write("user-classes-r13", EditorWrite(&root, kConvertToR13));
}
