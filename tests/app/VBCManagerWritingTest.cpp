// Writing a view resource back into the scratch file: the texts in the same-ID 'STR#' in tree
// order, resources the editor cannot write copied unchanged, one container for several roots,
// the purgeable rule, lists other resources use, failed writes, and conversion between forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/prefs/Prefs.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/StaticText.h"
#include "tests/app/ViewWritingTestSupport.h"

namespace {

using namespace app_test;

constexpr ResID kWindowID = 128;

TStaticText* AddText(TView& super, const char* text, CStrListRef ref) {
    auto* view = new TStaticText;
    view->SetText(CStr255_AC(text), false);
    view->SetTextRef(ref);
    view->Resize(CLongPoint_AC(80, 16), false);
    super.AddSubView(view);
    return view;
}

// A window as another program wrote it: a text, a group holding a button and a check box, a
// second text equal to the first; the texts in 'STR#' `listID`, the title last.
Bytes WindowImage(ResID listID) {
    TWindow window;
    window.Resize(CLongPoint_AC(300, 200), false);
    window.SetTitleStrItems(listID, 4);
    AddText(window, "Same", {listID, 1});
    auto* group = new TView(CLongPoint_AC(10, 30), CLongPoint_AC(200, 100));
    window.AddSubView(group);
    auto* button = new TButton;
    button->SetTitle(CStr255_AC("OK"), false);
    button->SetTitleRef({listID, 2});
    group->AddSubView(button);
    auto* check = new TCheckBox;
    check->SetTitle(CStr255_AC("Check"), false);
    check->SetTitleRef({listID, 3});
    group->AddSubView(check);
    AddText(window, "Same", {listID, 1});
    return FrameworkImage(&window);
}

// A lone text as the root, referring to item `index` of `listID`.
Bytes TextImage(const char* text, ResID listID, SInt16 index) {
    TStaticText view;
    view.SetText(CStr255_AC(text), false);
    view.SetTextRef({listID, index});
    return FrameworkImage(&view);
}

TStaticText* FirstText(TView& view) {
    if (auto* text = dynamic_cast<TStaticText*>(&view)) return text;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i)
        if (TStaticText* text = FirstText(*view.GetSubView(i))) return text;
    return nullptr;
}

// Writes nothing but fails, as a stream error or a full memory would.
class TFailingView : public TView {
public:
    void WriteFields(CStream_AC*) const override { ThrowException_AC(memFullErr, "no room to write the view"); }
};

class VBCManagerWritingTest : public ViewDocumentFixture {};

// A tree only read is not written again: the resource and its list keep their bytes, also when
// the list holds an item no view refers to and the writer would order the texts otherwise.
TEST_F(VBCManagerWritingTest, AReadTreeThatDidNotChangeIsCopiedByteForByte) {
    const Bytes image = TextImage("Hello", 300, 2);
    const Bytes texts = StrListImage({"Read by index", "Hello"});
    TProtoDocument* document = Open(
        MakeFile("Viewed.rsrc", {{'View', 300, "Viewed", image, resPurgeable}, {kStrListType, 300, "Viewed", texts}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', 300);
    ReadTree(*manager);
    WriteIntoScratch(*manager);
    ASSERT_TRUE(Scratch(*manager, 'View'));
    EXPECT_EQ(Scratch(*manager, 'View')->bytes, image);
    EXPECT_EQ(Scratch(*manager, 'View')->attributes, resPurgeable);
    EXPECT_EQ(Scratch(*manager, kStrListType)->bytes, texts);
    // Changed, it is written: its text stays at item 2, the item before it too.
    FirstText(*manager->GetProtoViewIfRead())->SetText(CStr255_AC("Hi"), false);
    WriteIntoScratch(*manager);
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 300), (std::vector<std::string>{"Read by index", "Hi"}));
    EXPECT_EQ(FirstText(*manager->GetProtoViewIfRead())->GetTextRef(), (CStrListRef{300, 2}));
}

// A new view resource written with an empty tree, or with the window the worksheet's switch
// gives it, reads back as it was made.
TEST_F(VBCManagerWritingTest, ANewViewResourceReadsBackEmptyOrWithItsWindow) {
    TProtoDocument* document = Open(MakeFile("New.rsrc", {{kStrListType, 500, "Other", StrListImage({"x"})}}));
    ASSERT_NE(document, nullptr);
    for (bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow);
        const ResID id = withWindow ? 401 : 400;
        CVBCManager* manager = document->AddNewView(CStr255_AC("Made"), id, 'View', false);
        ReadTree(*manager);
        if (withWindow) manager->MakeProtoWindow();
        WriteIntoScratch(*manager);
        ASSERT_TRUE(Scratch(*manager, 'View'));
        {
            CSaveResFile_AC scratch(document->GetScratchRefNum());
            EXPECT_EQ(IsEmptyViewImage(Get1Resource('View', id)), !withWindow);
        }
        manager->UpdateProtoView();
        ASSERT_NE(manager->GetProtoViewIfRead(), nullptr);
        EXPECT_EQ(manager->GetProtoWindow() != nullptr, withWindow);
        EXPECT_EQ(manager->GetProtoViewIfRead()->CountSubViews(), 0);
        EXPECT_TRUE(fAlerts.empty());
    }
}

// Each text keeps its place in the 'STR#' (the application may read the list by index): a changed
// text replaces its own item, a text whose item another took comes after the list, and an item
// no view refers to ("Old") stays; the views refer to their items.
TEST_F(VBCManagerWritingTest, TheTextsKeepTheirPlacesInTheSameIDListAndUnusedItemsStay) {
    TProtoDocument* document = Open(MakeFile(
        "Texts.rsrc", {{'View', kWindowID, "Window", WindowImage(kWindowID)},
                       {kStrListType, kWindowID, "Window", StrListImage({"Same", "OK", "Check", "Title", "Old"})}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', kWindowID);
    ASSERT_NE(manager, nullptr);
    ReadTree(*manager);
    ASSERT_NE(manager->GetProtoWindow(), nullptr);
    EXPECT_EQ(manager->GetProtoWindow()->GetTitle().View(), "Title");
    TStaticText* first = FirstText(*manager->GetProtoViewIfRead());
    ASSERT_NE(first, nullptr);
    first->SetText(CStr255_AC("Name:"), false);
    manager->GetProtoWindow()->SetTitle(CStr255_AC("New Title"));

    WriteIntoScratch(*manager);
    const SInt16 scratch = document->GetScratchRefNum();
    EXPECT_EQ(TextsIn(scratch, kWindowID),
              (std::vector<std::string>{"Name:", "OK", "Check", "New Title", "Old", "Same"}));
    EXPECT_TRUE(manager->GetProtoViewIfRead()->CountSubViews() == 3) << "the window's views went back";

    // Read back from the scratch file, every view shows its text.
    ReadTree(*manager);
    TView* root = manager->GetProtoViewIfRead();
    ASSERT_EQ(root->CountSubViews(), 3);
    EXPECT_EQ(dynamic_cast<TStaticText*>(root->GetSubView(0))->GetText().View(), "Name:");
    EXPECT_EQ(dynamic_cast<TButton*>(root->GetSubView(1)->GetSubView(0))->GetTitle().View(), "OK");
    EXPECT_EQ(dynamic_cast<TCheckBox*>(root->GetSubView(1)->GetSubView(1))->GetTitle().View(), "Check");
    EXPECT_EQ(dynamic_cast<TStaticText*>(root->GetSubView(2))->GetText().View(), "Same");
    EXPECT_EQ(manager->GetProtoWindow()->GetTitle().View(), "New Title");
    EXPECT_TRUE(fAlerts.empty());
}

// A resource the manager never read, the framework's 200 and 202 and 2.0 'view' resources reach
// the scratch file byte for byte with their lists, names and attributes, however their trees
// were edited; a read 'View' of another ID is written from its tree.
TEST_F(VBCManagerWritingTest, ResourcesTheEditorCannotWriteAreCopiedUnchanged) {
    const Bytes oldForm = {0x00, 0x01, 0x02, 0x03, 0x04};
    const std::vector<FileResource> resources = {
        {'View', 200, "Framework A", TextImage("A", 200, 1), resPurgeable},
        {kStrListType, 200, "Framework A", StrListImage({"A"})},
        {'View', 202, "Framework B", TextImage("B", 202, 1)},
        {kStrListType, 202, "", StrListImage({"B"})},
        {'view', 130, "Old", oldForm, resPurgeable | resLocked},
        {'View', 140, "Unread", TextImage("U", 140, 1)},
        {kStrListType, 140, "Unread texts", StrListImage({"U", "extra"})},
        {'View', 150, "Edited", TextImage("E", 150, 1)},
    };
    TProtoDocument* document = Open(MakeFile("Copies.rsrc", resources));
    ASSERT_NE(document, nullptr);
    struct Row {
        ResType type;
        ResID id;
        bool readAndEdit;
        bool canWrite;
    };
    const Row rows[] = {
        {'View', 200, true, false}, {'View', 202, true, false}, {'view', 130, true, false}, {'View', 140, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CVBCManager* manager = Manager(*document, row.type, row.id);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->CanWriteEdits(), row.canWrite);
        if (row.readAndEdit) {
            ReadTree(*manager);
            if (TStaticText* text = FirstText(*manager->GetProtoViewIfRead())) text->SetText(CStr255_AC("edit"), false);
            manager->GetProtoViewIfRead()->AddSubView(new TView);
        }
        WriteIntoScratch(*manager);
        for (ResType type : {row.type, kStrListType}) {
            const std::optional<HeldResource> original = ResourceIn(document->GetDocumentRefNum(), type, row.id);
            EXPECT_EQ(Scratch(*manager, type), original) << "type " << (type == kStrListType ? "STR#" : "view");
        }
    }
    CVBCManager* edited = Manager(*document, 'View', 150);
    ReadTree(*edited);
    FirstText(*edited->GetProtoViewIfRead())->SetText(CStr255_AC("changed"), false);
    WriteIntoScratch(*edited);
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 150), (std::vector<std::string>{"changed"}));
}

// Several top-level views become one container ('    ') after warning 16; the resource holds
// the container with the views, and so does the tree.
TEST_F(VBCManagerWritingTest, SeveralRootsAreWrittenAsOneContainer) {
    TProtoDocument* document = Open(MakeFile("Roots.rsrc", {{'View', 300, "Empty", TextImage("x", -1, 1)}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = document->AddNewView(CStr255_AC("Roots"), 400, 'View', false);
    manager->CreateNewProtoView();
    TProtoView* proto = manager->GetProtoViewIfRead();
    const IdentifierType ids[] = {'aaaa', 'bbbb', 'cccc'};
    for (SInt32 i = 0; i < 3; ++i) {
        auto* view = new TView(CLongPoint_AC(10 * i, 40 * i), CLongPoint_AC(30, 20));
        view->SetIdentifier(ids[i]);
        proto->AddSubView(view);
    }
    WriteIntoScratch(*manager);
    EXPECT_TRUE(Warned("more than one top-level view"));
    ASSERT_EQ(proto->CountSubViews(), 1);
    EXPECT_EQ(proto->GetSubView(0)->GetIdentifier(), IdentifierType('    '));
    EXPECT_EQ(proto->GetSubView(0)->GetSize(), CLongPoint_AC(50, 100));  // (h, v)

    ReadTree(*manager);
    TView* root = manager->GetProtoViewIfRead();
    ASSERT_EQ(root->CountSubViews(), 1);
    TView* container = root->GetSubView(0);
    EXPECT_EQ(container->GetIdentifier(), IdentifierType('    '));
    ASSERT_EQ(container->CountSubViews(), 3);
    for (SInt32 i = 0; i < 3; ++i) EXPECT_EQ(container->GetSubView(i)->GetIdentifier(), ids[i]);
}

// The 3.0 format's purgeable option decides a 'View's purgeable attribute; its list is always
// purgeable when it is made.
TEST_F(VBCManagerWritingTest, TheViewIsPurgeableAsThePreferenceSays) {
    TProtoDocument* document = Open(MakeFile(
        "Purge.rsrc", {{'View', 300, "Text", TextImage("x", 300, 1)}, {kStrListType, 300, "", StrListImage({"x"})}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', 300);
    for (bool purgeable : {false, true}) {
        SCOPED_TRACE(purgeable);
        App().GetPrefs()->Set_MakePurgeable(purgeable, false);
        App().GetPrefs()->Set_MakePurgeable(!purgeable, true);  // the 2.0 format's has no say
        ReadTree(*manager);
        // Changed, so that it is written afresh.
        FirstText(*manager->GetProtoViewIfRead())->SetText(CStr255_AC(purgeable ? "p" : "q"), false);
        WriteIntoScratch(*manager);
        const std::optional<HeldResource> view = Scratch(*manager, 'View');
        ASSERT_TRUE(view);
        EXPECT_EQ((view->attributes & resPurgeable) != 0, purgeable);
        EXPECT_EQ(view->name, "Text");
        const std::optional<HeldResource> texts = Scratch(*manager, kStrListType);
        ASSERT_TRUE(texts);
        EXPECT_NE(texts->attributes & resPurgeable, 0);
    }
}

// The items of a list that another view resource refers to keep their texts (with a warning):
// our changed text in one of them goes after the list, so that the other resource still shows
// its own, and takes its own place otherwise, as in a list nobody else uses, where the item no
// view of ours refers to stays too. The keep-texts option appends without a warning.
TEST_F(VBCManagerWritingTest, AListAnotherResourceUsesKeepsItsTexts) {
    struct Row {
        const char* what;
        SInt16 otherNames;  // the item of our list the other resource shows; 0: its own list's
        bool keepTexts;
        std::vector<std::string> texts;
        bool warned;
    };
    const Row rows[] = {
        {"another resource shows our text's item", 1, false, {"Mine", "Theirs", "Changed"}, true},
        {"another resource shows another item", 2, false, {"Changed", "Theirs"}, true},
        {"ours alone", 0, false, {"Changed", "Theirs"}, false},
        {"keep-texts option", 0, true, {"Mine", "Theirs", "Changed"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fAlerts.clear();
        App().GetPrefs()->fKeepTexts = row.keepTexts;
        TProtoDocument* document =
            Open(MakeFile(std::string(row.what) + ".rsrc",
                          {{'View', 128, "Mine", TextImage("Mine", 128, 1)},
                           {'View', 129, "Theirs",
                            row.otherNames ? TextImage("Theirs", 128, row.otherNames) : TextImage("T", 129, 1)},
                           {kStrListType, 128, "Mine", StrListImage({"Mine", "Theirs"})},
                           {kStrListType, 129, "Theirs", StrListImage({"T"})}}));
        ASSERT_NE(document, nullptr);
        CVBCManager* mine = Manager(*document, 'View', 128);
        ReadTree(*mine);
        FirstText(*mine->GetProtoViewIfRead())->SetText(CStr255_AC("Changed"), false);
        WriteIntoScratch(*mine);
        EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128), row.texts);
        EXPECT_EQ(Warned("Another view resource uses texts"), row.warned);

        CVBCManager* theirs = Manager(*document, 'View', 129);
        ReadTree(*theirs);
        EXPECT_EQ(FirstText(*theirs->GetProtoViewIfRead())->GetText().View(), row.otherNames == 1   ? "Mine"
                                                                              : row.otherNames == 2 ? "Theirs"
                                                                                                    : "T");
        ReadTree(*mine);
        EXPECT_EQ(FirstText(*mine->GetProtoViewIfRead())->GetText().View(), "Changed");
        App().GetPrefs()->fKeepTexts = false;
    }
}

// A group of texts as the root: each text with its reference.
Bytes TextsImage(const std::vector<std::pair<const char*, CStrListRef>>& texts) {
    TView root(CLongPoint_AC(0, 0), CLongPoint_AC(300, 200));
    for (const auto& [text, ref] : texts) AddText(root, text, ref);
    return FrameworkImage(&root);
}

// However the list's texts are kept (another view resource uses them, or the keep-texts option),
// a view's text stays at the item that holds it, and a changed text is added only where its item
// is kept (every item with the option, those another resource shows without it): saves that
// bring no new text leave the list byte for byte. A copy of a view that refers to the same item
// gets an item of its own once. The warning that the list is shared comes once.
TEST_F(VBCManagerWritingTest, AViewsOwnTextKeepsItsItemWhenTheListsTextsAreKept) {
    struct Row {
        const char* what;
        SInt16 otherNames;  // the item of our list another resource shows; 0: none
        bool keepTexts;
    };
    const Row rows[] = {
        {"another resource shows the changed text's item", 1, false},
        {"another resource shows another item", 2, false},
        {"keep-texts option", 0, true},
        {"another resource shows another item, keep-texts option", 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fAlerts.clear();
        App().GetPrefs()->fKeepTexts = row.keepTexts;
        TProtoDocument* document = Open(
            MakeFile(std::string("kept ") + row.what + ".rsrc",
                     {{'View', 128, "Mine", TextsImage({{"Mine", {128, 1}}, {"Same", {128, 3}}, {"Same", {128, 3}}})},
                      {'View', 129, "Theirs",
                       row.otherNames ? TextImage("Theirs", 128, row.otherNames) : TextImage("T", 129, 1)},
                      {kStrListType, 128, "Mine", StrListImage({"Mine", "Theirs", "Same"})},
                      {kStrListType, 129, "Theirs", StrListImage({"T"})}}));
        ASSERT_NE(document, nullptr);
        CVBCManager* mine = Manager(*document, 'View', 128);
        ReadTree(*mine);
        TView* root = mine->GetProtoViewIfRead()->GetSubView(0);
        auto textAt = [root](SInt32 i) { return dynamic_cast<TStaticText*>(root->GetSubView(i)); };
        auto moveAndWrite = [&] {
            root->Locate(root->GetLocation() + CLongPoint_AC(1, 0), false);
            WriteIntoScratch(*mine);
        };
        const std::vector<std::string> first{"Mine", "Theirs", "Same", "Same"};
        moveAndWrite();
        EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128), first);
        EXPECT_EQ(textAt(0)->GetTextRef(), (CStrListRef{128, 1}));
        EXPECT_EQ(textAt(1)->GetTextRef(), (CStrListRef{128, 3}));
        EXPECT_EQ(textAt(2)->GetTextRef(), (CStrListRef{128, 4}));
        const std::optional<HeldResource> written = Scratch(*mine, kStrListType);
        for (int save = 0; save < 3; ++save) {
            moveAndWrite();
            EXPECT_EQ(Scratch(*mine, kStrListType), written);
        }
        textAt(0)->SetText(CStr255_AC("Changed"), false);
        moveAndWrite();
        const bool appended = row.keepTexts || row.otherNames == 1;
        EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128),
                  appended ? (std::vector<std::string>{"Mine", "Theirs", "Same", "Same", "Changed"})
                           : (std::vector<std::string>{"Changed", "Theirs", "Same", "Same"}));
        EXPECT_EQ(textAt(0)->GetTextRef(), (CStrListRef{128, SInt16(appended ? 5 : 1)}));
        moveAndWrite();
        EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128).size(), appended ? 5u : 4u);
        const size_t warnings =
            size_t(std::count_if(fAlerts.Shown().begin(), fAlerts.Shown().end(), [](const AlertShown& alert) {
                return !alert.texts.empty() && alert.texts[0].find("Another view resource uses texts") == 0;
            }));
        EXPECT_EQ(warnings, row.otherNames && !row.keepTexts ? 1u : 0u);

        CVBCManager* theirs = Manager(*document, 'View', 129);
        ReadTree(*theirs);
        EXPECT_EQ(FirstText(*theirs->GetProtoViewIfRead())->GetText().View(), row.otherNames == 1   ? "Mine"
                                                                              : row.otherNames == 2 ? "Theirs"
                                                                                                    : "T");
    }
    App().GetPrefs()->fKeepTexts = false;
}

// A text typed in place leaves its view naming no item (unless the label table knew the text);
// the write gives it back the item the view named when the tree was read, however often it was
// changed since, unless another view of the tree names that item, wherever that view stands: the
// item stays theirs and the typed text comes after the list. Each row edits one view of the
// window, whose two texts "Same" both name item 1.
TEST_F(VBCManagerWritingTest, ATextTypedInPlaceTakesBackItsItemWhileNoOtherViewNamesIt) {
    struct Row {
        const char* what;
        std::function<TControl*(TView& root)> edited;
        const char* shown;  // the text the view shows at the write; the edit typed "Typed"
        std::vector<std::string> texts;
        SInt16 editedIndex;
    };
    auto firstText = [](TView& root) { return static_cast<TControl*>(root.GetSubView(0)); };
    auto secondText = [](TView& root) { return static_cast<TControl*>(root.GetSubView(2)); };
    auto button = [](TView& root) { return static_cast<TControl*>(root.GetSubView(1)->GetSubView(0)); };
    // While the first text keeps item 1, the second, a copy of its reference, gets an item of its
    // own after the list.
    const Row rows[] = {
        {"a button whose item no other view names",
         button,
         "Typed",
         {"Same", "Typed", "Check", "Title", "Old", "Same"},
         2},
        {"the first of two texts naming one item",
         firstText,
         "Typed",
         {"Same", "OK", "Check", "Title", "Old", "Typed"},
         6},
        {"the second of two texts naming one item",
         secondText,
         "Typed",
         {"Same", "OK", "Check", "Title", "Old", "Typed"},
         6},
        {"a text changed again since the edit", button, "Other", {"Same", "Other", "Check", "Title", "Old", "Same"}, 2},
    };
    auto refOf = [](TControl* view) {
        CStrListRef now;
        ForEachViewText(view, [&](const CStr255_AC&, const CStrListRef& ref, const ViewTextSetter&) { now = ref; });
        return now;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TProtoDocument* document = Open(
            MakeFile(std::string("typed ") + row.what + ".rsrc",
                     {{'View', kWindowID, "Window", WindowImage(kWindowID)},
                      {kStrListType, kWindowID, "Window", StrListImage({"Same", "OK", "Check", "Title", "Old"})}}));
        ASSERT_NE(document, nullptr);
        CVBCManager* manager = Manager(*document, 'View', kWindowID);
        ReadTree(*manager);
        TProtoView* root = manager->GetProtoViewIfRead();
        ASSERT_EQ(root->CountSubViews(), 3);
        // As the in-place editor leaves the view.
        TControl* edited = row.edited(*root);
        ForEachViewText(edited, [&](const CStr255_AC&, const CStrListRef&, const ViewTextSetter& set) {
            set(CStrListRef{kNoResource, 0});
        });
        if (auto* text = dynamic_cast<TStaticText*>(edited))
            text->SetText(CStr255_AC(row.shown), false);
        else
            static_cast<TButton*>(edited)->SetTitle(CStr255_AC(row.shown), false);

        WriteIntoScratch(*manager);
        EXPECT_EQ(TextsIn(document->GetScratchRefNum(), kWindowID), row.texts);
        EXPECT_EQ(refOf(edited), (CStrListRef{kWindowID, row.editedIndex}));
        TControl* keeper = edited == firstText(*root) ? secondText(*root) : firstText(*root);
        EXPECT_EQ(refOf(keeper), (CStrListRef{kWindowID, 1}));
    }
}

// A write that fails while the tree is streamed leaves the scratch file's 'View' and 'STR#' as
// the last good write made them, and the tree as it was.
TEST_F(VBCManagerWritingTest, AFailedWriteLeavesThePreviousResourceAndList) {
    TProtoDocument* document = Open(
        MakeFile("Fail.rsrc", {{'View', kWindowID, "Window", WindowImage(kWindowID)},
                               {kStrListType, kWindowID, "Window", StrListImage({"Same", "OK", "Check", "Title"})}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', kWindowID);
    ReadTree(*manager);
    WriteIntoScratch(*manager);
    const std::optional<HeldResource> view = Scratch(*manager, 'View');
    const std::optional<HeldResource> texts = Scratch(*manager, kStrListType);
    ASSERT_TRUE(view && texts);

    TProtoView* proto = manager->GetProtoViewIfRead();
    FirstText(*proto)->SetText(CStr255_AC("Lost edit"), false);
    proto->AddSubView(new TFailingView);
    const bool shown = manager->GetProtoWindow()->IsShown();
    EXPECT_THROW(WriteIntoScratch(*manager), CException_AC);
    EXPECT_EQ(Scratch(*manager, 'View'), view);
    EXPECT_EQ(Scratch(*manager, kStrListType), texts);
    EXPECT_EQ(proto->CountSubViews(), 4);
    EXPECT_EQ(manager->GetProtoWindow()->CountSubViews(), 0);
    EXPECT_EQ(manager->GetProtoWindow()->IsShown(), shown);
}

// Converting to the R13 form gives every view version 0x1300 once read back; converting back
// gives the 3.0 image the tree had before, for a tree without R13-only classes.
TEST_F(VBCManagerWritingTest, ConversionToR13AndBackRestoresThe30Image) {
    TProtoDocument* document = Open(MakeFile(
        "Convert.rsrc", {{'View', kWindowID, "Window", WindowImage(kWindowID)},
                         {kStrListType, kWindowID, "Window", StrListImage({"Same", "OK", "Check", "Title"})}}));
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, 'View', kWindowID);
    ReadTree(*manager);
    CVBCManager::ModifyTemplateVersion(manager->GetProtoViewIfRead(), kViewVersion3);
    manager->GetProtoWindow()->SetViewVersion(kViewVersion3);
    WriteIntoScratch(*manager);
    const std::optional<HeldResource> threeOh = Scratch(*manager, 'View');
    ASSERT_TRUE(threeOh);

    const SInt32 changes = document->GetChangeCount();
    manager->ConvertTwo2Three();
    EXPECT_EQ(document->GetChangeCount(), changes + 1);
    EXPECT_EQ(gProtoViewServer->GetConversionMode(), kNoConversion);
    ASSERT_NE(manager->GetProtoWindow(), nullptr);
    EXPECT_EQ(manager->GetProtoWindow()->GetViewVersion(), kViewVersionR13);
    std::function<void(const TView&)> allR13 = [&](const TView& view) {
        for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
            EXPECT_EQ(view.GetSubView(i)->GetViewVersion(), kViewVersionR13);
            allR13(*view.GetSubView(i));
        }
    };
    allR13(*manager->GetProtoViewIfRead());
    EXPECT_NE(Scratch(*manager, 'View'), threeOh);

    manager->ConvertThree2Two();
    EXPECT_EQ(Scratch(*manager, 'View'), threeOh);
}

// With the shared-text-file option the texts go to the shared file's list, and the scratch file
// keeps no list of the ID; with the keep-texts option too, the scratch file's list stays.
TEST_F(VBCManagerWritingTest, TextsGoToTheSharedTextFileWhenThePreferenceSaysSo) {
    const SInt16 shared = OpenResFileFromMemory({}, false, "shared texts");
    ASSERT_NE(shared, kResFileNotOpened);
    CPrefs& prefs = *App().GetPrefs();
    const tVXFileSpec savedFile = prefs.fSharedTextFile;
    prefs.fUseSharedTextFile = true;
    prefs.fSharedTextFile.refNum = shared;
    prefs.fSharedTextFile.path = fFiles.Path() + "/shared texts";
    for (bool keepTexts : {false, true}) {
        SCOPED_TRACE(keepTexts);
        prefs.fKeepTexts = keepTexts;
        TProtoDocument* document = Open(MakeFile(
            std::string("Shared") + (keepTexts ? "Keep" : "") + ".rsrc",
            {{'View', 300, "Text", TextImage("x", 300, 1)}, {kStrListType, 300, "Text", StrListImage({"x"})}}));
        ASSERT_NE(document, nullptr);
        CVBCManager* manager = Manager(*document, 'View', 300);
        {
            // An earlier write left a list in the scratch file.
            CSaveResFile_AC scratch(document->GetScratchRefNum());
            Handle h = nullptr;
            const Bytes old = StrListImage({"old"});
            ASSERT_EQ(PtrToHand(old.data(), &h, Size(old.size())), noErr);
            AddResource(h, kStrListType, 300, CStr255_AC("Text").Pascal());
            ASSERT_EQ(ResError(), noErr);
        }
        ReadTree(*manager);
        FirstText(*manager->GetProtoViewIfRead())->SetText(CStr255_AC("shared"), false);
        WriteIntoScratch(*manager);
        EXPECT_EQ(TextsIn(shared, 300).back(), "shared");
        EXPECT_EQ(Scratch(*manager, kStrListType).has_value(), keepTexts);
    }
    prefs.fKeepTexts = false;
    prefs.fUseSharedTextFile = false;
    prefs.fSharedTextFile = savedFile;
    CloseResFile(shared);
}

// A damaged list can be replaced, but not kept: with the keep-texts option the write stops with
// a clear error and the scratch file gets nothing.
TEST_F(VBCManagerWritingTest, ADamagedListIsReplacedButNeverAppendedTo) {
    const Bytes damaged = {0x00, 0x05, 0x03, 'a', 'b'};  // five strings promised, one cut short
    for (bool keepTexts : {false, true}) {
        SCOPED_TRACE(keepTexts);
        App().GetPrefs()->fKeepTexts = keepTexts;
        TProtoDocument* document =
            Open(MakeFile(std::string("Damaged") + (keepTexts ? "Keep" : "") + ".rsrc",
                          {{'View', 300, "Text", TextImage("x", -1, 1)}, {kStrListType, 300, "Text", damaged}}));
        ASSERT_NE(document, nullptr);
        CVBCManager* manager = Manager(*document, 'View', 300);
        ReadTree(*manager);
        FirstText(*manager->GetProtoViewIfRead())->SetText(CStr255_AC("new"), false);
        if (keepTexts) {
            try {
                WriteIntoScratch(*manager);
                ADD_FAILURE() << "the damaged list was appended to";
            } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), kMalformedStrListErr); }
            EXPECT_FALSE(Scratch(*manager, 'View'));
            EXPECT_FALSE(Scratch(*manager, kStrListType));
        } else {
            WriteIntoScratch(*manager);
            EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 300), (std::vector<std::string>{"new"}));
        }
    }
    App().GetPrefs()->fKeepTexts = false;
}

}  // namespace
