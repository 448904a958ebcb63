// The editor-mode view server over trees of every registered class: what it reads it writes back
// byte for byte, every view carries the edit-mode behavior and the stream never does, and the
// places where the editor's form differs from the framework's.
#include <functional>
#include <string>
#include <vector>

#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "tests/framework/views/FrameworkTree.h"

namespace {

// The class names of a tree's objects in stream order: registered names for a tree made here,
// the object dictionary's for a tree read in editor mode. Edit-mode behaviors are not listed.
void CollectNames(const TView& view, bool fromDictionary, std::vector<std::string>& names) {
    auto nameOf = [&](const MStreamable_AC* object) {
        if (!fromDictionary) return RegisteredClassNameOf(object).ToString();
        CStr255_AC name;
        gObjectDictionary->GetOwnerClassName(object, name, false);
        return name.ToString();
    };
    names.push_back(nameOf(&view));
    for (TBehavior* b = view.GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (b->GetIdentifier() != kInterActionID) names.push_back(nameOf(b));
    if (const TDrawingEnvironment* environment = view.GetDrawingEnvironment()) names.push_back(nameOf(environment));
    if (const TAdornerList* list = view.GetAdornerList())
        for (const AdornerElement& e : list->Entries()) names.push_back(nameOf(e.fAdorner));
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) CollectNames(*view.GetSubView(i), fromDictionary, names);
}

// Views whose count of edit-mode behaviors is not what it should be: one, but none on windows
// and on a scroller's scroll bars.
SInt32 ViewsWithWrongInterActions(const TView& view) {
    SInt32 count = 0;
    for (const TBehavior* b = view.GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (b->GetIdentifier() == kInterActionID) ++count;
    bool exempt = dynamic_cast<const TWindow*>(&view) || dynamic_cast<const TScrollerScrollBar*>(&view);
    SInt32 wrong = count == (exempt ? 0 : 1) ? 0 : 1;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) wrong += ViewsWithWrongInterActions(*view.GetSubView(i));
    return wrong;
}

// Subviews that each hold a drawing environment of their own, so that its class-ID record
// appears more than once.
void AddViewsWithOwnEnvironments(TView& root, int count) {
    for (int i = 0; i < count; ++i) {
        auto* view = new TView;
        view->SetDrawingEnvironment(new TDrawingEnvironment);
        root.AddSubView(view);
    }
}

}  // namespace

TEST_F(EditorModeTest, EveryRegisteredClassReadsAndWritesBackTheSameBytesInEachForm) {
    for (const FrameworkTreeForm& form : kFrameworkTreeForms) {
        SCOPED_TRACE(form.what);
        CFrameworkTreeMaker maker(form.version);
        std::unique_ptr<TView> tree = maker.Make(4, SInt32(maker.Classes().views.size()));
        Bytes plain = PlainWrite(tree.get());

        // The editor reads the tree the framework reads, each object known by its own class
        // name whatever class it was made as.
        std::unique_ptr<TView> framework = PlainRead(plain);
        ASSERT_TRUE(framework);
        std::unique_ptr<TView> read = EditorRead(plain);
        ASSERT_TRUE(read);
        EXPECT_EQ(fServer->GetSkippedCount(), 0);
        std::vector<std::string> expected, readBack;
        CollectNames(*framework, false, expected);
        CollectNames(*read, true, readBack);
        EXPECT_EQ(readBack, expected);
        EXPECT_EQ(ViewsWithWrongInterActions(*read), 0);

        Bytes editor = EditorWrite(read.get());
        EXPECT_FALSE(Holds(editor, FourCC(kInterActionID)));
        EXPECT_EQ(ViewsWithWrongInterActions(*read), 0);  // each is back after the write
        std::unique_ptr<TView> again = EditorRead(editor);
        ASSERT_TRUE(again);
        EXPECT_EQ(EditorWrite(again.get()), editor);
        // The editor's form names the class of every class-ID record; the framework reads it
        // as the same tree as the original.
        EXPECT_EQ(PlainWrite(PlainRead(editor).get()), PlainWrite(framework.get()));
        EXPECT_EQ(GetSysBeepCount(), 0u);
    }
}

// The framework names a class-ID record's class only the first time; the editor names it in
// every record, so that an object made as another class keeps its own name.
TEST_F(EditorModeTest, EveryClassIDRecordIsNamed) {
    TView root;
    AddViewsWithOwnEnvironments(root, 2);
    Bytes plain = PlainWrite(&root);
    EXPECT_EQ(Occurrences(plain, NameBytes("TDrawingEnvironment")), 1u);
    std::unique_ptr<TView> read = EditorRead(plain);
    ASSERT_TRUE(read);
    Bytes editor = EditorWrite(read.get());
    EXPECT_EQ(Occurrences(editor, NameBytes("TDrawingEnvironment")), 2u);
    EXPECT_EQ(editor.size(), plain.size() + std::strlen("TDrawingEnvironment"));
}

// A class-ID record of an unknown class that introduced its stream class ID names the objects of
// the later records that omit the name.
TEST_F(EditorModeTest, ObjectsMadeAsAnotherClassKeepTheirNameInLaterRecords) {
    TView root;
    AddViewsWithOwnEnvironments(root, 2);
    Bytes plain = PlainWrite(&root);
    // The same length as "TDrawingEnvironment": a class no registry knows.
    Bytes from = NameBytes("TDrawingEnvironment"), to = NameBytes("TUserEnvironmentXY");
    to.push_back('Z');
    to[0] = from[0];
    auto at = std::search(plain.begin(), plain.end(), from.begin(), from.end());
    ASSERT_NE(at, plain.end());
    std::copy(to.begin(), to.end(), at);

    std::unique_ptr<TView> read = EditorRead(plain);
    ASSERT_TRUE(read);
    for (SInt32 i = 0; i < 2; ++i) {
        const TDrawingEnvironment* environment = read->GetSubView(i)->GetDrawingEnvironment();
        ASSERT_TRUE(environment) << i;
        EXPECT_EQ(RecordedName(environment).View(), "TUserEnvironmentXYZ") << i;
    }
    // Both are written under the name with one substitute class ID.
    Bytes editor = EditorWrite(read.get());
    EXPECT_EQ(Occurrences(editor, to), 2u);
    std::unique_ptr<TView> again = EditorRead(editor);
    EXPECT_EQ(EditorWrite(again.get()), editor);
}
