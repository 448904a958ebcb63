// The view list's edit commands on whole view resources: cut, copy and clear with undo, redo and
// commit; paste into the same and into another document, also where the ID is taken or held by
// a pending cut; duplicate; the IDs a view resource may take; a real file's view copied into a
// new document and saved.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "app/viewlist/ViewListCommands.h"
#include "app/viewlist/ViewWindow.h"
#include "app/viewlist/PasteVVV.h"
#include "app/util/ReservedRsrcIDs.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/commands/UndoHandler.h"
#include "framework/views/Behavior.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Scroller.h"
#include "framework/views/TEView.h"
#include "streams/CLSSData.h"
#include "streams/ObjectDictionary.h"
#include "framework/views/StaticText.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"
#include "viewclasses/RsrcIdNumber.h"

namespace {

using namespace app_test;

// A lone text referring to item 1 of `listID`, with the list holding the text.
std::vector<FileResource> TextView(ResID id, const char* name, const char* text) {
    TStaticText view;
    view.SetText(CStr255_AC(text), false);
    view.SetTextRef({id, 1});
    view.Resize(CLongPoint_AC(120, 16), false);
    return {{kViewResourceType, id, name, FrameworkImage(&view)},
            {kStrListType, id, std::string(name) + " texts", StrListImage({text})}};
}

// A lone text of view resource `id` that takes its text from item 1 of the list `listID`, another
// ID, with that list holding the text.
std::vector<FileResource> TextViewUsingList(ResID id, const char* name, ResID listID, const char* text) {
    TStaticText view;
    view.SetText(CStr255_AC(text), false);
    view.SetTextRef({listID, 1});
    view.Resize(CLongPoint_AC(120, 16), false);
    return {{kViewResourceType, id, name, FrameworkImage(&view)},
            {kStrListType, listID, "Shared texts", StrListImage({text})}};
}

std::vector<FileResource> Join(std::initializer_list<std::vector<FileResource>> parts) {
    std::vector<FileResource> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every resource of an open file, by type and ID.
std::map<std::pair<ResType, ResID>, HeldResource> Contents(SInt16 refNum) {
    std::map<std::pair<ResType, ResID>, HeldResource> contents;
    CSaveResFile_AC saved(refNum);
    const bool load = GetResLoad();
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 r = 1; r <= Count1Resources(type); ++r) {
            SetResLoad(false);
            Handle h = Get1IndResource(type, r);
            SetResLoad(load);
            ResID id = 0;
            ResType found = 0;
            GetResInfo(h, &id, &found, nullptr);
            contents[{type, id}] = *ResourceIn(refNum, type, id);
        }
    }
    return contents;
}

class ViewListCommandsTest : public ViewDocumentFixture {
protected:
    TViewWindow& ListWindow(TProtoDocument& document) {
        TViewWindow* window = document.GetViewWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    TVVTextListView& List(TProtoDocument& document) { return *ListWindow(document).GetListView(); }

    std::vector<ResID> ListedIDs(TProtoDocument& document) {
        std::vector<ResID> ids;
        for (ArrayIndex_AC i = 1; i <= document.GetViewRsrcList()->GetSize(); ++i)
            ids.push_back(document.VBCManagerAt(i)->GetRsrcID());
        return ids;
    }
    std::vector<SInt32> SelectedRows(TProtoDocument& document) { return List(document).SelectedRows(); }

    void SelectRows(TProtoDocument& document, std::initializer_list<SInt32> rows) {
        List(document).SetEmptySelection(true);
        for (SInt32 row : rows) List(document).SelectCell(CLongPoint_AC(1, row), true, true, true);
    }

    // The command chosen from the menus with the list window in front.
    void Run(TProtoDocument& document, CommandNumber command) {
        ListWindow(document).Select();
        EXPECT_TRUE(fDriver->ChooseMenuCommand(command)) << "command " << command << " is not enabled";
        fDriver->RunUntilIdle();
    }

    TUndoHandler* HandlerHolding(TProtoDocument& document) {
        for (TWindow* window : document.GetWindows())
            if (window->GetUndoHandler()->GetLastCommand()) return window->GetUndoHandler();
        return nullptr;
    }
    void Undo(TProtoDocument& document) {
        TUndoHandler* handler = HandlerHolding(document);
        ASSERT_NE(handler, nullptr);
        App().PerformAsEvent([&] { handler->Undo(); });
    }
    void Redo(TProtoDocument& document) {
        TUndoHandler* handler = HandlerHolding(document);
        ASSERT_NE(handler, nullptr);
        App().PerformAsEvent([&] { handler->Redo(); });
    }

    // A document whose view `id` ("Pasted", its text "Hello") is copied, and a document with its
    // own view 128 ("Mine", its text "Mine") to paste into; no target when either did not open.
    std::pair<TProtoDocument*, TProtoDocument*> CopyIntoAnother(ResID id) {
        TProtoDocument* source = Open(MakeFile("Source", TextView(id, "Pasted", "Hello")));
        TProtoDocument* target = Open(MakeFile("Target", TextView(128, "Mine", "Mine")));
        if (!source || !target) return {source, nullptr};
        SelectRows(*source, {1});
        Run(*source, cCopy);
        return {source, target};
    }

    static TPasteVVV* Clip() { return dynamic_cast<TPasteVVV*>(gClipboardMgr->GetClipView()); }

    // The first text of the resource's tree as a window reads it.
    static std::string FirstTextOf(CVBCManager& manager) {
        TProtoView* tree = manager.GetProtoView();
        if (!tree || tree->CountSubViews() == 0) return "(no tree)";
        auto* text = dynamic_cast<TStaticText*>(tree->GetSubView(0));
        return text ? text->GetText().ToString() : "(no text)";
    }
};

struct SafeIDCase {
    SInt32 id;
    bool safe;
};
const SafeIDCase kSafeIDs[] = {{-1, false}, {0, false},   {127, false}, {128, true},   {199, true},    {200, false},
                               {201, true}, {202, false}, {203, true},  {32767, true}, {32768, false}, {70000, false}};

TEST(ViewListIDs, OnlyIDsFrom128To32767Except200And202AreSafe) {
    for (const SafeIDCase& c : kSafeIDs) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IsSafeViewID(c.id), c.safe);
    }
}

// Rows far apart, more than the list shows: an undone cut selects them again, the first of them
// at the top of the list, and a paste selects the rows it added.
TEST_F(ViewListCommandsTest, ManyRowsFarApartComeBackSelectedTheFirstInSight) {
    std::vector<FileResource> resources;
    for (ResID id = 128; id < 158; ++id) {
        const std::string name = "View " + std::to_string(id);
        for (FileResource& each : TextView(id, name.c_str(), "Text")) resources.push_back(std::move(each));
    }
    TProtoDocument* document = Open(MakeFile("Many", resources));
    ASSERT_NE(document, nullptr);
    TVVTextListView& list = List(*document);
    TScroller* scroller = list.GetScroller(false);
    ASSERT_NE(scroller, nullptr);
    ASSERT_GT(list.GetCellRect(CLongPoint_AC(1, 28)).bottom - list.GetCellRect(CLongPoint_AC(1, 3)).top,
              scroller->GetSize().v);

    SelectRows(*document, {3, 15, 28});
    Run(*document, cCut);
    EXPECT_EQ(List(*document).GetNumberOfRows(), 27);
    App().PerformAsEvent([&] { scroller->ScrollTo(CLongPoint_AC(0, 0), true); });
    Undo(*document);
    EXPECT_EQ(SelectedRows(*document), (std::vector<SInt32>{3, 15, 28}));
    EXPECT_EQ(scroller->GetTranslation().v, list.GetCellRect(CLongPoint_AC(1, 3)).top + list.GetLocation().v);

    const std::vector<ResID> before = ListedIDs(*document);
    SelectRows(*document, {2, 20, 29});
    Run(*document, cCopy);
    Run(*document, cPaste);
    const std::vector<ResID> after = ListedIDs(*document);
    ASSERT_EQ(after.size(), before.size() + 3);
    std::vector<SInt32> added;
    for (size_t i = 0; i < after.size(); ++i)
        if (std::find(before.begin(), before.end(), after[i]) == before.end()) added.push_back(SInt32(i + 1));
    EXPECT_EQ(SelectedRows(*document), added);
}

// Cut, then undo, redo and commit, with the rows, the selection and the scratch file after each.
TEST_F(ViewListCommandsTest, CutUndoRedoAndCommitKeepRowsSelectionAndScratchFileInStep) {
    TProtoDocument* document =
        Open(MakeFile("Cut", Join({TextView(128, "Alpha", "Hello"), TextView(129, "Beta", "There")})));
    ASSERT_NE(document, nullptr);
    const SInt16 scratch = document->GetScratchRefNum();
    SelectRows(*document, {1});

    Run(*document, cCut);
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{129});
    EXPECT_EQ(List(*document).GetNumberOfRows(), 1);
    EXPECT_TRUE(SelectedRows(*document).empty());
    // Pending: the resource waits in the scratch file, and its ID stays taken.
    EXPECT_TRUE(ResourceIn(scratch, kViewResourceType, 128));
    EXPECT_TRUE(IsViewIDInUse(*document, 128));
    ASSERT_NE(Clip(), nullptr);
    ASSERT_EQ(Clip()->GetViewRsrcList().GetSize(), 1);
    EXPECT_EQ(Clip()->GetViewRsrcList().First()->GetRsrcID(), 128);
    ASSERT_EQ(Clip()->GetStrLists().GetSize(), 1);
    EXPECT_EQ(Clip()->GetStrLists().First()->GetRsrcID(), 128);

    Undo(*document);
    EXPECT_EQ(ListedIDs(*document), (std::vector<ResID>{128, 129}));
    EXPECT_EQ(List(*document).GetNumberOfRows(), 2);
    EXPECT_EQ(SelectedRows(*document), std::vector<SInt32>{1});
    EXPECT_TRUE(ResourceIn(scratch, kViewResourceType, 128));

    Redo(*document);
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{129});
    EXPECT_TRUE(SelectedRows(*document).empty());

    document->CommitLastCommand();
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{129});
    EXPECT_FALSE(ResourceIn(scratch, kViewResourceType, 128));
    // Its texts are one of the document's other resources: they stay.
    EXPECT_TRUE(ResourceIn(scratch, kStrListType, 128));
    EXPECT_FALSE(IsViewIDInUse(*document, 128));
    // The document's own file is not touched before a save.
    EXPECT_TRUE(ResourceIn(document->GetDocumentRefNum(), kViewResourceType, 128));
}

TEST_F(ViewListCommandsTest, CuttingTheOnlyRowLeavesOneEmptyRowAndUndoSelectsItAgain) {
    TProtoDocument* document = Open(MakeFile("Only", TextView(128, "Alpha", "Hello")));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    Run(*document, cCut);
    EXPECT_TRUE(ListedIDs(*document).empty());
    EXPECT_EQ(List(*document).GetNumberOfRows(), 1);
    EXPECT_TRUE(ListWindow(*document).IsListEmpty());
    Undo(*document);
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{128});
    EXPECT_EQ(SelectedRows(*document), std::vector<SInt32>{1});
}

// Which of the document and the clipboard each command changes.
struct ChangeCase {
    CommandNumber command;
    bool changesDocument;
    bool changesClipboard;
};
const ChangeCase kChanges[] = {{cCut, true, true}, {cCopy, false, true}, {cClear, true, false}};

TEST_F(ViewListCommandsTest, CopyChangesTheClipboardClearTheDocumentCutBoth) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.command);
        TProtoDocument* document = Open(MakeFile("Changes" + std::to_string(c.command), TextView(128, "A", "x")));
        ASSERT_NE(document, nullptr);
        gClipboardMgr->ClaimClipboard(new TView);
        const TView* clipBefore = gClipboardMgr->GetClipView();
        const SInt32 changesBefore = document->GetChangeCount();
        SelectRows(*document, {1});
        Run(*document, c.command);
        EXPECT_EQ(document->GetChangeCount() != changesBefore, c.changesDocument);
        EXPECT_EQ(ListedIDs(*document).empty(), c.changesDocument);
        EXPECT_EQ(gClipboardMgr->GetClipView() != clipBefore, c.changesClipboard);
        App().PerformAsEvent([&] { document->Close(); });
    }
}

// The target has a resource and a text list of the pasted ID: the paste takes a fresh ID, its
// views refer to its own texts under it, and undo leaves the target as it was.
TEST_F(ViewListCommandsTest, PasteWhereTheIDIsTakenRenumbersAndKeepsItsOwnTexts) {
    auto [source, target] = CopyIntoAnother(128);
    ASSERT_NE(target, nullptr);
    const auto before = Contents(target->GetScratchRefNum());

    Run(*target, cPaste);
    ASSERT_EQ(target->GetViewRsrcList()->GetSize(), 2);
    CVBCManager* pasted = Manager(*target, kViewResourceType, target->VBCManagerAt(2)->GetRsrcID());
    ASSERT_NE(pasted, nullptr);
    const ResID id = pasted->GetRsrcID();
    EXPECT_NE(id, 128);
    EXPECT_TRUE(IsSafeViewID(id));
    EXPECT_EQ(pasted->GetRsrcName().ToString(), "Pasted");
    EXPECT_EQ(SelectedRows(*target), std::vector<SInt32>{2});
    EXPECT_EQ(TextsIn(target->GetScratchRefNum(), id), std::vector<std::string>{"Hello"});
    EXPECT_EQ(TextsIn(target->GetDocumentRefNum(), 128), std::vector<std::string>{"Mine"});
    EXPECT_FALSE(ResourceIn(target->GetScratchRefNum(), kStrListType, 128));
    // Read afresh from the scratch file, the pasted view shows its own text.
    pasted->UpdateProtoView();
    EXPECT_EQ(FirstTextOf(*pasted), "Hello");
    EXPECT_EQ(FirstTextOf(*Manager(*target, kViewResourceType, 128)), "Mine");

    Undo(*target);
    EXPECT_EQ(ListedIDs(*target), std::vector<ResID>{128});
    EXPECT_EQ(Contents(target->GetScratchRefNum()), before);

    Redo(*target);
    EXPECT_EQ(target->GetViewRsrcList()->GetSize(), 2);
    EXPECT_EQ(TextsIn(target->GetScratchRefNum(), target->VBCManagerAt(2)->GetRsrcID()),
              std::vector<std::string>{"Hello"});
}

// The pasted view takes its text from the list 500, not from a list of its own ID. The target
// lacks that list, has the same one, or has another list 500 of its own: in each the pasted view
// shows its own text and the target's list 500 keeps its texts.
TEST_F(ViewListCommandsTest, APastedViewShowsTheTextsOfAListOfAnotherIDInAnyTarget) {
    constexpr ResID kList = 500;
    struct Case {
        const char* what;
        std::vector<FileResource> targetList;
        std::vector<std::string> targetTextsAfter;  // of list 500, seen through the document
    };
    const Case cases[] = {
        {"the target lacks the list", {}, {"Shared"}},
        {"the target has the same list", {{kStrListType, kList, "Shared texts", StrListImage({"Shared"})}}, {"Shared"}},
        {"the target has another list of that ID",
         {{kStrListType, kList, "Mine", StrListImage({"Not yours"})}},
         {"Not yours"}},
    };
    TProtoDocument* source = Open(MakeFile("Source", TextViewUsingList(300, "Pasted", kList, "Shared")));
    ASSERT_NE(source, nullptr);
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectRows(*source, {1});
        Run(*source, cCopy);
        TProtoDocument* target =
            Open(MakeFile("Target" + std::to_string(++made), Join({TextView(128, "Mine", "Mine"), c.targetList})));
        ASSERT_NE(target, nullptr);
        const SInt16 scratch = target->GetScratchRefNum();
        const auto before = Contents(scratch);

        Run(*target, cPaste);
        ASSERT_EQ(target->GetViewRsrcList()->GetSize(), 2);
        CVBCManager* pasted = target->VBCManagerAt(2);
        pasted->UpdateProtoView();
        EXPECT_EQ(FirstTextOf(*pasted), "Shared");
        EXPECT_EQ(FirstTextOf(*target->VBCManagerAt(1)), "Mine");
        const auto seen = [&] {
            Handle h = target->GetSDResource(kStrListType, kList);
            return h ? TextsIn(HomeResFile(h), kList) : std::vector<std::string>{};
        };
        EXPECT_EQ(seen(), c.targetTextsAfter);
        if (!c.targetList.empty()) {
            EXPECT_EQ(ResourceIn(target->GetDocumentRefNum(), kStrListType, kList)->bytes, c.targetList[0].bytes);
        }

        Undo(*target);
        EXPECT_EQ(ListedIDs(*target), std::vector<ResID>{128});
        EXPECT_EQ(Contents(scratch), before);
        App().PerformAsEvent([&] { target->Close(); });
        fDriver->RunUntilIdle();
    }
}

// Two copied views that use one list of another ID carry it once; duplicating a view that uses
// it leaves the document's list alone.
TEST_F(ViewListCommandsTest, ACopyCarriesASharedListOnceAndDuplicateKeepsIt) {
    constexpr ResID kList = 500;
    std::vector<FileResource> file = TextViewUsingList(300, "One", kList, "Shared");
    file.push_back(TextViewUsingList(301, "Two", kList, "Shared")[0]);
    TProtoDocument* document = Open(MakeFile("Shared", file));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1, 2});
    Run(*document, cCopy);
    ASSERT_NE(Clip(), nullptr);
    std::vector<ResID> carried;
    for (ArrayIndex_AC i = 1; i <= Clip()->GetStrLists().GetSize(); ++i)
        carried.push_back(Clip()->GetStrLists().At(i)->GetRsrcID());
    EXPECT_EQ(carried, std::vector<ResID>{kList});

    SelectRows(*document, {1});
    Run(*document, cDuplicate);
    ASSERT_EQ(document->GetViewRsrcList()->GetSize(), 3);
    CVBCManager* copy = document->VBCManagerAt(3);
    copy->UpdateProtoView();
    EXPECT_EQ(FirstTextOf(*copy), "Shared");
    EXPECT_EQ(TextsIn(document->GetDocumentRefNum(), kList), std::vector<std::string>{"Shared"});
    EXPECT_FALSE(ResourceIn(document->GetScratchRefNum(), kStrListType, kList));
}

// In the real file, 'View' 1033 shows in its text 'sta0' the second text of 'STR#' 1030, the
// list of another view. Pasted into a new document, and into one with a list 1030 of its own,
// the view still shows that text, and the other document's list stays as it was.
TEST_F(ViewListCommandsTest, ARealViewUsingAnotherViewsTextsShowsThemWhenPastedElsewhere) {
    constexpr ResID kView = 1033, kList = 1030;
    constexpr IdentifierType kText = 'sta0';
    const std::string copyPath = fFiles.Path() + "/xpostfacto-views.rsrc";
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", copyPath);
    FSSpec file;
    ASSERT_EQ(FSMakeFSSpecFromPath(copyPath, &file), noErr);
    TProtoDocument* real = Open(file);
    ASSERT_NE(real, nullptr);
    auto textOf = [](CVBCManager& manager) -> std::string {
        manager.UpdateProtoView();
        TProtoView* tree = manager.GetProtoView();
        auto* text = tree ? dynamic_cast<TStaticText*>(tree->SearchSubView(kText)) : nullptr;
        return text ? text->GetText().ToString() : "(no text)";
    };
    // The view is copied as the file holds it, never opened (an opened one is written afresh,
    // its texts in its own list).
    CVBCManager* source = Manager(*real, kViewResourceType, kView);
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> listed = TextsIn(real->GetDocumentRefNum(), kList);
    ASSERT_GE(listed.size(), 2u);
    const std::string shown = listed[1];
    ASSERT_NE(shown.find("start up using"), std::string::npos) << shown;

    const Bytes othersList = StrListImage({"Not yours", "Nor this"});
    struct Case {
        const char* what;
        std::vector<FileResource> target;
    };
    const Case cases[] = {
        {"a new document", {}},
        {"a document with a list 1030 of its own",
         Join({TextView(128, "Mine", "Mine"), {{kStrListType, kList, "Mine", othersList}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectRows(*real, {SInt32(real->GetViewRsrcList()->GetIndex(source))});
        Run(*real, cCopy);
        TProtoDocument* target = nullptr;
        if (c.target.empty()) {
            App().PerformAsEvent([&] { App().OpenNew(cNew); });
            fDriver->RunUntilIdle();
            target = dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
        } else {
            target = Open(MakeFile("Has1030", c.target));
        }
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target, real);
        const ArrayIndex_AC before = target->GetViewRsrcList()->GetSize();
        Run(*target, cPaste);
        ASSERT_EQ(target->GetViewRsrcList()->GetSize(), before + 1);
        CVBCManager* pasted = nullptr;
        for (ArrayIndex_AC i = 1; i <= target->GetViewRsrcList()->GetSize(); ++i)
            if (target->VBCManagerAt(i)->GetRsrcName() == source->GetRsrcName()) pasted = target->VBCManagerAt(i);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(textOf(*pasted), shown);
        if (!c.target.empty()) {
            Handle list = target->GetSDResource(kStrListType, kList);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(TextsIn(HomeResFile(list), kList), (std::vector<std::string>{"Not yours", "Nor this"}));
        }
        // Reading the copied view for the lists it uses warns of nothing.
        EXPECT_TRUE(fAlerts.empty());
        App().PerformAsEvent([&] { target->Close(); });
        fDriver->RunUntilIdle();
        fAlerts.clear();  // the question whether to save the target
    }
}

TEST_F(ViewListCommandsTest, PasteOfAFreeIDKeepsItWithItsTexts) {
    auto [source, target] = CopyIntoAnother(300);
    ASSERT_NE(target, nullptr);
    Run(*target, cPaste);
    EXPECT_EQ(ListedIDs(*target), (std::vector<ResID>{128, 300}));
    EXPECT_EQ(ResourceIn(target->GetScratchRefNum(), kViewResourceType, 300)->bytes,
              ResourceIn(source->GetDocumentRefNum(), kViewResourceType, 300)->bytes);
    EXPECT_EQ(TextsIn(target->GetScratchRefNum(), 300), std::vector<std::string>{"Hello"});
}

// Leaving the list ends a paste: it can no longer be undone, and what it added stays.
TEST_F(ViewListCommandsTest, LeavingTheListCommitsAPaste) {
    auto [source, target] = CopyIntoAnother(300);
    ASSERT_NE(target, nullptr);
    Run(*target, cPaste);
    ASSERT_NE(HandlerHolding(*target), nullptr);
    ListWindow(*source).Select();
    fDriver->RunUntilIdle();
    EXPECT_EQ(HandlerHolding(*target), nullptr);
    EXPECT_EQ(ListedIDs(*target), (std::vector<ResID>{128, 300}));
    EXPECT_TRUE(ResourceIn(target->GetScratchRefNum(), kViewResourceType, 300));
}

// A cut resource, its cut not yet committed, is the only one of its ID: pasted back, it takes
// that ID again, and the cut's commit (which the paste brings about) leaves the pasted resource
// in the scratch file. Undone, the paste takes its resource away but leaves the texts, which the
// document held before.
TEST_F(ViewListCommandsTest, ACutResourcePastedBackTakesItsIDAgain) {
    TProtoDocument* document =
        Open(MakeFile("Pending", Join({TextView(128, "Alpha", "Hello"), TextView(129, "Beta", "There")})));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    Run(*document, cCut);
    Run(*document, cPaste);
    EXPECT_EQ(ListedIDs(*document), (std::vector<ResID>{128, 129}));
    document->CommitLastCommand();
    EXPECT_TRUE(ResourceIn(document->GetScratchRefNum(), kViewResourceType, 128));
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128), std::vector<std::string>{"Hello"});

    SelectRows(*document, {1});
    Run(*document, cCut);
    Run(*document, cPaste);
    Undo(*document);
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{129});
    EXPECT_FALSE(ResourceIn(document->GetScratchRefNum(), kViewResourceType, 128));
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 128), std::vector<std::string>{"Hello"});
}

TEST_F(ViewListCommandsTest, DuplicateAddsARowWithANewIDAndTheSameName) {
    TProtoDocument* document = Open(MakeFile("Dup", TextView(128, "Alpha", "Hello")));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    Run(*document, cDuplicate);
    ASSERT_EQ(document->GetViewRsrcList()->GetSize(), 2);
    const CVBCManager* copy = document->VBCManagerAt(2);
    const ResID id = copy->GetRsrcID();
    EXPECT_NE(id, 128);
    EXPECT_TRUE(IsSafeViewID(id));
    EXPECT_EQ(copy->GetRsrcName().ToString(), "Alpha");
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), id), std::vector<std::string>{"Hello"});
    Undo(*document);
    EXPECT_EQ(ListedIDs(*document), std::vector<ResID>{128});
    EXPECT_FALSE(ResourceIn(document->GetScratchRefNum(), kViewResourceType, id));
    EXPECT_FALSE(ResourceIn(document->GetScratchRefNum(), kStrListType, id));
}

TEST_F(ViewListCommandsTest, AnISOResourceIsNeitherCutCopiedNorDuplicated) {
    // An ISO resource starts with its name rather than the version word 0x0300.
    std::vector<FileResource> file = TextView(128, "Alpha", "Hello");
    file.push_back({kViewResourceType, 130, "ISO", {3, 'I', 'S', 'O'}});
    TProtoDocument* document = Open(MakeFile("ISO", file));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->VBCManagerAt(1)->IsISO());
    for (CommandNumber command : {cCut, cCopy, cClear, cDuplicate}) {
        SCOPED_TRACE(command);
        SelectRows(*document, {1, 2});
        fAlerts.clear();
        ListWindow(*document).Select();
        // Refused as it is made: the menu pick ends in the silent failure.
        fDriver->ChooseMenuCommand(command);
        fDriver->RunUntilIdle();
        EXPECT_EQ(document->GetViewRsrcList()->GetSize(), 2);
        EXPECT_EQ(fAlerts.size(), 1u);
    }
}

// The rename and new-view dialogs' ID field, in a document with 128 and 129 and a pending cut
// of 130; the field's own ID is 128.
struct IDFieldCase {
    SInt32 value;
    SInt32 error;
};
const IDFieldCase kIDFieldCases[] = {
    {128, 0},  // its own
    {129, 1},  // another resource's
    {130, 1},  // a pending cut's
    {200, 1}, {202, 1}, {131, 0}, {32767, 0},
};

TEST_F(ViewListCommandsTest, TheIDFieldRefusesTakenAndUnsafeIDsButKeepsItsOwn) {
    TProtoDocument* document =
        Open(MakeFile("IDs", Join({TextView(128, "A", "a"), TextView(129, "B", "b"), TextView(130, "C", "c")})));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {3});
    Run(*document, cCut);
    SelectRows(*document, {1});
    bool asked = false;
    // The rename dialog of row 1, whose field is tried with each value and then cancelled.
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        asked = true;
        auto* field = dynamic_cast<TRsrcIdNumber*>(dialog->SearchSubView('RNum'));
        EXPECT_NE(field, nullptr);
        if (!field) return dialog->GetCancelItemID();
        EXPECT_EQ(field->GetDefaultID(), 128);
        for (const IDFieldCase& c : kIDFieldCases) {
            SCOPED_TRACE(c.value);
            field->SetValue(c.value, false);
            EXPECT_EQ(field->GetValidationError(), c.error);
        }
        for (SInt32 outside : {127, 32768}) {
            SCOPED_TRACE(outside);
            field->SetValue(outside, false);
            EXPECT_NE(field->GetValidationError(), 0);
        }
        return dialog->GetCancelItemID();
    });
    Run(*document, cRenameViewResource);
    SetModalResponder({});
    EXPECT_TRUE(asked);
    EXPECT_EQ(document->VBCManagerAt(1)->GetRsrcID(), 128);
}

// A resource of the new ID left in the scratch file does not keep a rename from taking it; the
// resource taken names its texts in the list of its new ID.
TEST_F(ViewListCommandsTest, RenamingOntoAnIDLeftInTheScratchFileReplacesIt) {
    TProtoDocument* document = Open(MakeFile("Left", TextView(128, "A", "a")));
    ASSERT_NE(document, nullptr);
    OwnedHandle stray(NewHandle(4));
    document->AddHandleToScratchAsResource(stray.get(), kViewResourceType, 300, CStr255_AC("left"));
    CVBCManager* manager = document->VBCManagerAt(1);
    const Bytes original = ResourceIn(document->GetDocumentRefNum(), kViewResourceType, 128)->bytes;
    EXPECT_NO_THROW(manager->ChangeViewAttributes(CStr255_AC("Renamed"), 300));
    EXPECT_EQ(manager->GetRsrcID(), 300);
    const std::optional<HeldResource> taken = ResourceIn(document->GetScratchRefNum(), kViewResourceType, 300);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->bytes.size(), original.size());
    OwnedHandle image(NewHandle(Size(taken->bytes.size())));
    std::memcpy(*image, taken->bytes.data(), taken->bytes.size());
    EXPECT_EQ(TextListsOfImage(image.get(), document->GetTemplateSource()), std::vector<ResID>{300});
    EXPECT_EQ(TextsIn(document->GetScratchRefNum(), 300), std::vector<std::string>{"a"});
}

TEST_F(ViewListCommandsTest, ASaveAfterACutDoesNotBringTheResourceBack) {
    const FSSpec file = MakeFile("Saved", Join({TextView(128, "Alpha", "Hello"), TextView(129, "Beta", "There")}));
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    Run(*document, cCut);
    App().PerformAsEvent([&] { document->SaveFile(cSave, file, false); });
    App().PerformAsEvent([&] { document->Close(); });
    fDriver->RunUntilIdle();
    TProtoDocument* reopened = Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(ListedIDs(*reopened), std::vector<ResID>{129});
    EXPECT_FALSE(ResourceIn(reopened->GetDocumentRefNum(), kViewResourceType, 128));
    // Its 'STR#' is kept, as the document's other resources are: the application may read it.
    EXPECT_EQ(TextsIn(reopened->GetDocumentRefNum(), 128), std::vector<std::string>{"Hello"});
    EXPECT_TRUE(ResourceIn(reopened->GetDocumentRefNum(), kStrListType, 129));
}

// A view of a real file copied into a new document, saved and opened again: the same resource.
TEST_F(ViewListCommandsTest, AViewOfARealFileCopiedIntoANewDocumentSurvivesASave) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::string copyPath = fFiles.Path() + "/xpostfacto-views.rsrc";
    std::filesystem::copy_file(fixture, copyPath);
    FSSpec source;
    ASSERT_EQ(FSMakeFSSpecFromPath(copyPath, &source), noErr);
    TProtoDocument* real = Open(source);
    ASSERT_NE(real, nullptr);
    ASSERT_GT(real->GetViewRsrcList()->GetSize(), 1);
    CVBCManager* copied = real->VBCManagerAt(2);
    const ResID id = copied->GetRsrcID();
    const std::string name = copied->GetRsrcName().ToString();
    SelectRows(*real, {2});
    Run(*real, cCopy);

    App().PerformAsEvent([&] { App().OpenNew(cNew); });
    fDriver->RunUntilIdle();
    auto* fresh = dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, real);
    Run(*fresh, cPaste);
    ASSERT_EQ(ListedIDs(*fresh), std::vector<ResID>{id});
    FSSpec saved;
    ASSERT_EQ(FSMakeFSSpecFromPath(fFiles.Path() + "/Saved copy", &saved), fnfErr);
    App().PerformAsEvent([&] { fresh->SaveFile(cSaveAs, saved, false); });
    App().PerformAsEvent([&] { fresh->Close(); });
    fDriver->RunUntilIdle();

    TProtoDocument* reopened = Open(saved);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(ListedIDs(*reopened), std::vector<ResID>{id});
    EXPECT_EQ(reopened->VBCManagerAt(1)->GetRsrcName().ToString(), name);
    for (ResType type : {kViewResourceType, kStrListType}) {
        SCOPED_TRACE(type == kViewResourceType ? "View" : "STR#");
        const auto original = ResourceIn(real->GetDocumentRefNum(), type, id);
        const auto result = ResourceIn(reopened->GetDocumentRefNum(), type, id);
        ASSERT_EQ(original.has_value(), result.has_value());
        if (original) { EXPECT_EQ(original->bytes, result->bytes); }
    }
}

// A text style the pasted view's text uses goes along: under its own ID into a document that
// lacks it, under a free ID into one whose style of that ID is another (the view then names
// that ID), and not at all into one that holds the very same style. The view keeps its
// attributes.
TEST_F(ViewListCommandsTest, APastedViewBringsItsTextStyleUnderAnIDFreeInTheTarget) {
    constexpr ResID kStyle = 27392;
    const Bytes style{0, 3, 0, 12, 1, 0, 0, 0, 0, 0};
    const Bytes otherStyle{0, 4, 0, 9, 0, 0, 0, 0, 0, 0};
    TStaticText text;
    text.SetText(CStr255_AC("Styled"), false);
    text.SetTextRef({300, 1});
    text.SetTextStyleID(kStyle);
    text.Resize(CLongPoint_AC(120, 16), false);
    std::vector<FileResource> sourceFile = {{kViewResourceType, 300, "Styled", FrameworkImage(&text), resPurgeable},
                                            {kStrListType, 300, "Styled texts", StrListImage({"Styled"})},
                                            {'TxSt', kStyle, "Bold 12", style}};
    TProtoDocument* source = Open(MakeFile("StyleSource", sourceFile));
    ASSERT_NE(source, nullptr);
    struct Case {
        const char* what;
        std::vector<FileResource> target;
        bool renumbered;
    };
    const Case cases[] = {
        {"a document without the style", TextView(128, "Mine", "Mine"), false},
        {"a document with another style of that ID",
         Join({TextView(128, "Mine", "Mine"), {{'TxSt', kStyle, "Other", otherStyle}}}), true},
        {"a document with the same style", Join({TextView(128, "Mine", "Mine"), {{'TxSt', kStyle, "Bold 12", style}}}),
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectRows(*source, {1});
        Run(*source, cCopy);
        TProtoDocument* target = Open(MakeFile("StyleTarget" + std::to_string(++n), c.target));
        ASSERT_NE(target, nullptr);
        Run(*target, cPaste);
        CVBCManager* pasted = Manager(*target, kViewResourceType, 300);
        ASSERT_NE(pasted, nullptr);
        const auto view = ResourceIn(target->GetScratchRefNum(), kViewResourceType, 300);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->attributes & resPurgeable, resPurgeable);
        pasted->UpdateProtoView();
        auto* shown = dynamic_cast<TStaticText*>(pasted->GetProtoView()->GetSubView(0));
        ASSERT_NE(shown, nullptr);
        const ResID named = shown->GetTextStyleID();
        EXPECT_EQ(named != kStyle, c.renumbered);
        Handle held = target->GetSDResource('TxSt', named);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(BytesOf(held), style);
        if (c.renumbered) { EXPECT_EQ(BytesOf(target->GetSDResource('TxSt', kStyle)), otherStyle); }
        // Undone, the paste takes the style out again.
        Undo(*target);
        EXPECT_EQ(ResourceIn(target->GetScratchRefNum(), 'TxSt', named).has_value(), false);
        App().PerformAsEvent([&] { target->Close(); });
        fDriver->RunUntilIdle();
        fAlerts.clear();
    }
}

// Each kind of reference a pasted view holds goes under an ID free in a target whose resource of
// that ID is another, and the view names the new ID: small icons, the text styles of text grids
// and text views as well as of controls.
TEST_F(ViewListCommandsTest, EveryKindOfReferenceIsRenumberedWhenItsIDIsTakenInTheTarget) {
    constexpr ResID kRef = 310;
    constexpr IdentifierType kSubject = 'subj';
    const Bytes style{0, 3, 0, 12, 1, 0, 0, 0, 0, 0}, otherStyle{0, 4, 0, 9, 0, 0, 0, 0, 0, 0};
    const Bytes icon(32, 0x5A), otherIcon(32, 0xA5);
    struct Case {
        const char* what;
        ResType type;
        std::function<TView*()> make;
        std::function<ResID(TView*)> named;
        Bytes mine, theirs;
    };
    const Case cases[] = {
        {"a small icon", 'SICN',
         [] {
             auto* view = new TSmallIcon;
             view->SetSmallIcon(kRef, false);
             return view;
         },
         [](TView* v) { return ResID(dynamic_cast<TSmallIcon&>(*v).GetIconRsrcID()); }, icon, otherIcon},
        {"a text grid's style", 'TxSt',
         [] {
             auto* view = new TTextGridView;
             view->SetTextStyle(kRef, CTextStyle_AC::kSystemStyle);
             return view;
         },
         [](TView* v) { return ResID(dynamic_cast<TTextGridView&>(*v).GetTextStyleID()); }, style, otherStyle},
        {"a text view's style", 'TxSt',
         [] {
             auto* view = new TTEView;
             view->SetTextStyle(kRef, CTextStyle_AC::kSystemStyle);
             return view;
         },
         [](TView* v) { return ResID(dynamic_cast<TTEView&>(*v).GetTextStyleID()); }, style, otherStyle},
        {"a control's style", 'TxSt',
         [] {
             auto* view = new TStaticText;
             view->SetTextStyleID(kRef);
             return view;
         },
         [](TView* v) { return ResID(dynamic_cast<TControl&>(*v).GetTextStyleID()); }, style, otherStyle},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        TView root(CLongPoint_AC(0, 0), CLongPoint_AC(200, 100));
        TView* subject = c.make();
        subject->Resize(CLongPoint_AC(40, 30), false);
        subject->SetIdentifier(kSubject);
        root.AddSubView(subject);
        TProtoDocument* source = Open(
            MakeFile("RefSource" + std::to_string(n),
                     {{kViewResourceType, 300, "Referring", FrameworkImage(&root)}, {c.type, kRef, "Mine", c.mine}}));
        ASSERT_NE(source, nullptr);
        SelectRows(*source, {1});
        Run(*source, cCopy);
        TProtoDocument* target =
            Open(MakeFile("RefTarget" + std::to_string(n),
                          Join({TextView(128, "Mine", "Mine"), {{c.type, kRef, "Theirs", c.theirs}}})));
        ASSERT_NE(target, nullptr);
        Run(*target, cPaste);
        CVBCManager* pasted = Manager(*target, kViewResourceType, 300);
        ASSERT_NE(pasted, nullptr);
        pasted->UpdateProtoView();
        TView* shown = pasted->GetProtoView()->SearchSubView(kSubject);
        ASSERT_NE(shown, nullptr);
        const ResID named = c.named(shown);
        EXPECT_NE(named, kRef);
        // A text style never goes under one of the IDs the built-in styles stand for.
        EXPECT_TRUE(IsFreeToGive(c.type, named)) << named;
        Handle held = target->GetSDResource(c.type, named);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(BytesOf(held), c.mine);
        EXPECT_EQ(BytesOf(target->GetSDResource(c.type, kRef)), c.theirs);
        for (TProtoDocument* document : {target, source}) App().PerformAsEvent([&] { document->Close(); });
        fDriver->RunUntilIdle();
        fAlerts.clear();
    }
}

// A popup whose menu ID is 0 names no menu: duplicated and saved twice, every copy still names 0.
TEST_F(ViewListCommandsTest, APopupNamingNoMenuKeepsMenuIDZeroThroughDuplicateAndSaves) {
    TPopup popup;
    popup.SetMenuID(0);
    popup.SetLabelRef({300, 1});
    popup.SetTitle(CStr255_AC("Pick"), false);
    popup.Resize(CLongPoint_AC(120, 20), false);
    const FSSpec file = MakeFile("Popup", {{kViewResourceType, 300, "Popup", FrameworkImage(&popup)},
                                           {kStrListType, 300, "Popup texts", StrListImage({"Pick"})}});
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    auto menuIDs = [&] {
        std::vector<SInt16> ids;
        const SInt16 refNum = OpenResFile(file.Path(), fsRdPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        {
            CSaveResFile_AC use(refNum);
            for (SInt16 i = 1; i <= Count1Resources(kViewResourceType); ++i) {
                std::unique_ptr<TView> tree = ReadImageTree(Get1IndResource(kViewResourceType, i), nullptr);
                if (auto* read = dynamic_cast<TPopup*>(tree.get())) ids.push_back(read->GetMenuID());
            }
        }
        CloseResFile(refNum);
        return ids;
    };
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        SelectRows(*document, {1});
        Run(*document, cDuplicate);
        // The copy is looked at, as a user does.
        document->VBCManagerAt(document->GetViewRsrcList()->GetSize())->OpenWorksheetWindow();
        fDriver->RunUntilIdle();
        App().PerformAsEvent([&] { document->SaveFile(cSave, file, false); });
        EXPECT_EQ(menuIDs(), std::vector<SInt16>(size_t(save + 1), 0));
    }
}

// A view resource whose picture names 'PICT' 200 and whose behavior is of a class with a
// document template: copied from the list, the clip carries the template; pasted into a
// document whose 'PICT' 200 is another picture, the picture comes under an ID free there and the
// template joins the document's.
TEST_F(ViewListCommandsTest, ACopiedViewResourceTakesItsPictureAndItsBehaviorsTemplate) {
    const Bytes picture(40, 7), otherPicture(30, 9);
    TView root(CLongPoint_AC(0, 0), CLongPoint_AC(200, 100));
    root.SetViewVersion(0x0300);
    auto* shown = new TPicture;
    shown->SetPictureRsrcID(200, false);
    shown->Resize(CLongPoint_AC(40, 30), false);
    shown->SetIdentifier('pict');
    root.AddSubView(shown);
    auto* behavior = new TBehavior;
    shown->AddBehavior(behavior);
    gObjectDictionary->MakeNewExtraInfo(behavior, CStr255_AC("TMyBehavior"), true);
    CLSSData tmpl;
    tmpl.fName = CStr255_AC("TMyBehavior");
    tmpl.fBaseClassName = CStr255_AC("TBehavior");
    tmpl.fRsrcID = 400;
    OwnedHandle tmplImage(tmpl.WriteToHandle());
    const Bytes tmplBytes(reinterpret_cast<const UInt8*>(*tmplImage),
                          reinterpret_cast<const UInt8*>(*tmplImage) + GetHandleSize(tmplImage.get()));
    Bytes image;
    {
        // As the editor writes it: the behavior under its own class name.
        CEditorModeScope editor(*gProtoViewServer, true);
        OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&root));
        image = BytesOf(h.get());
    }
    TProtoDocument* source = Open(MakeFile("PictureSource", {{kViewResourceType, 300, "Pictured", image},
                                                             {'PICT', 200, "Picture", picture},
                                                             {'CLSS', 400, "TMyBehavior", tmplBytes}}));
    ASSERT_NE(source, nullptr);
    SelectRows(*source, {1});
    Run(*source, cCopy);
    auto* clip = dynamic_cast<TPasteVVV*>(gClipboardMgr->GetClipView());
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->GetCLSSRefs().GetSize(), 1);
    EXPECT_EQ(clip->GetCLSSRefs().At(1)->GetName().View(), "TMyBehavior");
    // One item per copied view: the resource's root and its picture.
    ASSERT_EQ(clip->GetItems().GetSize(), 2);
    ASSERT_NE(clip->GetItems().At(2)->GetFirst(), nullptr);
    EXPECT_NE(clip->GetItems().At(2)->GetFirst()->GetData(), nullptr);

    TProtoDocument* target =
        Open(MakeFile("PictureTarget", Join({TextView(128, "Mine", "Mine"), {{'PICT', 200, "Other", otherPicture}}})));
    ASSERT_NE(target, nullptr);
    Run(*target, cPaste);
    CVBCManager* pasted = Manager(*target, kViewResourceType, 300);
    ASSERT_NE(pasted, nullptr);
    pasted->UpdateProtoView();
    auto* pastedPicture = dynamic_cast<TPicture*>(pasted->GetProtoView()->SearchSubView('pict'));
    ASSERT_NE(pastedPicture, nullptr);
    const ResID named = pastedPicture->GetRsrcID();
    EXPECT_NE(named, 200);
    Handle held = target->GetSDResource('PICT', named);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Bytes(reinterpret_cast<const UInt8*>(*held), reinterpret_cast<const UInt8*>(*held) + GetHandleSize(held)),
              picture);
    bool shared = true;
    EXPECT_GT(target->FindCLSSTemplate(CStr255_AC("TMyBehavior"), shared), 0);
    EXPECT_FALSE(shared);
}

// A view of the class "TMyView", whose template (a Long and a String) adds eight bytes to its data,
// holding a text that takes its text from item 1 of 'STR#' `listID`, in a root of the given form;
// with the template and the list. The data begin as an empty subview list would: read without
// the template, they would be taken for the view's subviews, and the text would be lost.
const Bytes kTemplatedViewData{0, 0, 0, 3, 3, 'a', 'b', 'c'};

std::vector<FileResource> TemplatedViewResources(ResID id, ResID listID, UInt16 version) {
    TView root(CLongPoint_AC(0, 0), CLongPoint_AC(200, 100));
    root.SetViewVersion(version);
    auto* templated = new TView(CLongPoint_AC(10, 10), CLongPoint_AC(160, 40));
    templated->SetIdentifier('tmpl');
    templated->SetViewVersion(version);
    root.AddSubView(templated);
    gObjectDictionary->MakeNewExtraInfo(templated, CStr255_AC("TMyView"), true);
    const Bytes data = kTemplatedViewData;
    Handle h = NewHandle(Size(data.size()));
    std::memcpy(*h, data.data(), data.size());
    if (version == kViewVersionR13)
        templated->SetTemplateUnknownData(h);
    else
        gObjectDictionary->SetOwnerExtraData(templated, h);
    auto* text = new TStaticText;
    text->SetIdentifier('far ');
    text->SetViewVersion(version);
    text->SetText(CStr255_AC("Far"), false);
    text->SetTextRef({listID, 1});
    text->Resize(CLongPoint_AC(120, 16), false);
    text->Locate(CLongPoint_AC(2, 2), false);
    templated->AddSubView(text);
    Bytes image;
    {
        CEditorModeScope editor(*gProtoViewServer, true);
        OwnedHandle written(gProtoViewServer->WriteViewsToHandle(&root));
        image = BytesOf(written.get());
    }
    auto tmpl = MakeTemplate("TMyView", "TView", 'view');
    tmpl->AddItem(MakeItem("count", kCLSSLong));
    tmpl->AddItem(MakeStringItem("label", ""));
    OwnedHandle tmplImage(tmpl->WriteToHandle());
    return {{kViewResourceType, id, "Templated", image},
            {kStrListType, listID, "Far texts", StrListImage({"Far"})},
            {'CLSS', 400, "TMyView", BytesOf(tmplImage.get())}};
}

// The resource's lists are found by reading its views with the document's class templates: the
// copy from the view list carries the list of the text behind the templated view, and the paste
// into a document without the template (it comes on the clip) brings the list along.
TEST_F(ViewListCommandsTest, TheListsOfAViewBehindATemplatedViewTravelWithItsCopy) {
    constexpr ResID kList = 301;
    TProtoDocument* source = Open(MakeFile("TemplatedSource", TemplatedViewResources(300, kList, kViewVersion3)));
    ASSERT_NE(source, nullptr);
    SelectRows(*source, {1});
    Run(*source, cCopy);
    ASSERT_NE(Clip(), nullptr);
    std::vector<ResID> carried;
    for (ArrayIndex_AC i = 1; i <= Clip()->GetStrLists().GetSize(); ++i)
        carried.push_back(Clip()->GetStrLists().At(i)->GetRsrcID());
    EXPECT_EQ(carried, std::vector<ResID>{kList});

    TProtoDocument* target = Open(MakeFile("TemplatedTarget", TextView(128, "Mine", "Mine")));
    ASSERT_NE(target, nullptr);
    Run(*target, cPaste);
    ASSERT_EQ(target->GetViewRsrcList()->GetSize(), 2);
    Handle list = target->GetSDResource(kStrListType, kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextsIn(HomeResFile(list), kList), std::vector<std::string>{"Far"});
    CVBCManager* pasted = target->VBCManagerAt(2);
    pasted->UpdateProtoView();
    auto* text = dynamic_cast<TStaticText*>(pasted->GetProtoView()->SearchSubView('far '));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText().View(), "Far");
}

// Converted to the 3.0 form from the view list, a resource holding a templated view is checked
// by reading it back with the document's templates: it converts, and its data stay whole.
TEST_F(ViewListCommandsTest, AResourceWithATemplatedViewConvertsToTheThreeOhForm) {
    TProtoDocument* document = Open(MakeFile("TemplatedR13", TemplatedViewResources(300, 301, kViewVersionR13)));
    ASSERT_NE(document, nullptr);
    SelectRows(*document, {1});
    Run(*document, cConvertTo3Oh);
    EXPECT_FALSE(Warned("left as it was"));
    CVBCManager* manager = document->VBCManagerAt(1);
    manager->UpdateProtoView();
    TView* templated = manager->GetProtoView()->SearchSubView('tmpl');
    ASSERT_NE(templated, nullptr);
    EXPECT_EQ(templated->GetViewVersion(), kViewVersion3);
    Handle data = nullptr;
    SInt32 size = 0;
    gObjectDictionary->GetOwnerExtraData(templated, data, size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(BytesOf(data), kTemplatedViewData);
    auto* text = dynamic_cast<TStaticText*>(manager->GetProtoView()->SearchSubView('far '));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText().View(), "Far");
}

}  // namespace
