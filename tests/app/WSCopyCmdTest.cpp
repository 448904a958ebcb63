// Clear, copy and cut of the selected views on the worksheet, as the user gives them: views
// clicked, Backspace pressed or the Edit menu chosen, then Undo and Redo from the menu. What the
// clip view records of each copied view (its resources, its text, the class templates of its
// class) and what goes on the desk scrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup/ProtoApplication.h"
#include "app/manager/ProtoView.h"
#include "app/manager/ViewUtilities.h"
#include "app/viewlist/PasteVVV.h"
#include "editor/clipboard/WSCopyCmd.h"
#include "app/util/CLSSMgr.h"
#include "streams/CLSSData.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/Icon.h"
#include "framework/views/Picture.h"
#include "framework/views/StaticText.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

// The window 'View' 128: two plain views, a container three levels deep, an icon naming 'ICON'
// 4444 (no 'cicn' has that ID), a picture naming 'PICT' 200, a static text and a button.
std::unique_ptr<TWindow> CopyCmdWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(320, 200), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('wind');
    window->AddSubView(PlainAt('butA', 10, 10, 40, 20).release());
    window->AddSubView(PlainAt('butB', 60, 10, 40, 20).release());
    std::unique_ptr<TView> cont = PlainAt('cont', 10, 50, 150, 100);
    std::unique_ptr<TView> mid = PlainAt('mid ', 5, 5, 60, 40);
    mid->AddSubView(PlainAt('leaf', 5, 5, 20, 10).release());
    cont->AddSubView(mid.release());
    cont->AddSubView(PlainAt('next', 120, 5, 20, 10).release());
    window->AddSubView(cont.release());
    auto icon = std::make_unique<TIcon>();
    icon->SetIconRsrcID(4444, false);
    window->AddSubView(PlacedView(std::move(icon), 'icon', 200, 10, 32, 32).release());
    auto picture = std::make_unique<TPicture>();
    picture->SetPictureRsrcID(200, false);
    window->AddSubView(PlacedView(std::move(picture), 'pict', 120, 10, 40, 30).release());
    window->AddSubView(PlacedView(std::make_unique<TStaticText>(), 'stat', 200, 60, 80, 16).release());
    window->AddSubView(PlacedView(std::make_unique<TButton>(), 'butn', 200, 90, 60, 20).release());
    return window;
}

std::vector<UInt8> RunOfBytes(size_t count, UInt8 seed) {
    std::vector<UInt8> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = UInt8(seed + i);
    return bytes;
}

std::vector<UInt8> HandleBytes(Handle h) {
    if (!h || !*h) return {};
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(p, p + GetHandleSize(h));
}

class WSCopyCmdTest : public WorksheetFixture {
protected:
    void Open() {
        ASSERT_NE(OpenWorksheet({{'View', 128, "Window", ImageOf(*CopyCmdWindow())},
                                 {'ICON', 4444, "Mono", RunOfBytes(128, 1)},
                                 {'PICT', 200, "Picture", RunOfBytes(40, 7)}},
                                128),
                  nullptr);
        // Clear of the tool palette, which floats at the top left.
        App().PerformAsEvent([&] { fWorksheet->Locate(CLongPoint_AC(240, 80), true); });
        fDriver->RunUntilIdle();
    }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* Find(IdentifierType id) const { return Proto()->SearchSubView(id); }
    bool Enabled(CommandNumber command) {
        gApplication->SetupTheMenus();
        return gApplication->CommandEnabled(command);
    }
    void Menu(CommandNumber command) { EXPECT_TRUE(fDriver->ChooseMenuCommand(command)) << command; }
    TPasteVVV* Clip() const { return dynamic_cast<TPasteVVV*>(gClipboardMgr->GetClipView()); }
    // The worksheet of 'View' 1001 of a copy of the real views file.
    void OpenRealViews() {
        const std::string copy = fFiles.Path() + "/xpostfacto.rsrc";
        std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        FSSpec file;
        ASSERT_EQ(FSMakeFSSpecFromPath(copy, &file), noErr);
        ASSERT_NE(OpenWorksheet(file, 1001), nullptr);
    }
};

TEST_F(WSCopyCmdTest, BackspaceClearsAndTheMenuUndoesAndRedoes) {
    Open();
    TDocument* document = fManager->GetDocument();
    TView* butA = ViewOf('butA');
    TView* leaf = ViewOf('leaf');
    ClickView('leaf');
    ClickView('butA', kModifierShift);
    ASSERT_TRUE(IsSelected('butA') && IsSelected('leaf'));
    const SInt32 changes = document->GetChangeCount();
    fDriver->PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(Find('butA'), nullptr);
    EXPECT_EQ(Find('leaf'), nullptr);
    EXPECT_EQ(butA->GetSuperView(), nullptr);
    EXPECT_EQ(document->GetChangeCount(), changes + 1);
    EXPECT_FALSE(fManager->AnyViewsSelected(true));

    Menu(cUndo);
    EXPECT_EQ(butA->GetSuperView(), Proto());
    EXPECT_EQ(leaf->GetSuperView(), Find('mid '));
    EXPECT_TRUE(fManager->IsViewSelected(butA) && fManager->IsViewSelected(leaf));
    // The special view comes back by identifier: the first one clicked.
    EXPECT_EQ(fManager->GetSpecialView(), leaf);

    Menu(cRedo);
    EXPECT_EQ(Find('butA'), nullptr);
    EXPECT_EQ(Find('leaf'), nullptr);
    Menu(cUndo);
    EXPECT_EQ(Find('butA'), butA);
    // A later command commits the clear undone: the views stay the tree's.
    ClickView('butB');
    fDriver->PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(Find('butB'), nullptr);
    EXPECT_EQ(Find('butA'), butA);
}

TEST_F(WSCopyCmdTest, ClearingTheProtoViewTakesTheWindowOutAndUndoBringsTheSameWindow) {
    Open();
    TWindow* window = fManager->GetProtoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Enabled(cClear));
    // The sizer selects the proto view alone; Backspace then does nothing, the menu clears.
    const CLongPoint_AC size = window->GetSize();
    fDriver->Click(CTestDriver::GlobalPoint(Proto(), CLongPoint_AC(size.h + 1, size.v + 1)));
    ASSERT_TRUE(fManager->IsViewSelected(Proto()));
    EXPECT_TRUE(Enabled(cClear) && Enabled(cCopy) && Enabled(cCut));
    Menu(cClear);
    EXPECT_EQ(fManager->GetProtoWindow(), nullptr);
    // The views stay: only the window went.
    EXPECT_NE(Find('butA'), nullptr);
    Menu(cUndo);
    EXPECT_EQ(fManager->GetProtoWindow(), window);
    Menu(cRedo);
    EXPECT_EQ(fManager->GetProtoWindow(), nullptr);
    // Closing the worksheet discards the clear, done: the window goes with it.
    App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
}

TEST_F(WSCopyCmdTest, CopyLeavesTheDocumentCutChangesItAndStaysCutWhenSaved) {
    Open();
    TDocument* document = fManager->GetDocument();
    ClickView('butB');
    SInt32 changes = document->GetChangeCount();
    Menu(cCopy);
    EXPECT_EQ(document->GetChangeCount(), changes);
    ASSERT_NE(Clip(), nullptr);
    EXPECT_NE(Find('butB'), nullptr);

    changes = document->GetChangeCount();
    Menu(cCut);
    EXPECT_EQ(document->GetChangeCount(), changes + 1);
    EXPECT_EQ(Find('butB'), nullptr);
    ASSERT_NE(Clip(), nullptr);
    ASSERT_EQ(Clip()->CountSubViews(), 1);
    EXPECT_EQ(Clip()->GetSubView(0)->GetIdentifier(), IdentifierType('butB'));
    Menu(cUndo);
    EXPECT_NE(Find('butB'), nullptr);
    Menu(cRedo);
    EXPECT_EQ(Find('butB'), nullptr);

    Menu(cSave);
    App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
    App().PerformAsEvent([&] { fManager->ReleaseProtoView(); });
    ASSERT_NE(fManager->GetProtoView(), nullptr);
    EXPECT_EQ(fManager->GetProtoView()->SearchSubView('butB'), nullptr);
    EXPECT_NE(fManager->GetProtoView()->SearchSubView('butA'), nullptr);
}

TEST_F(WSCopyCmdTest, EachCopiedViewGetsItsItemDepthFirst) {
    Open();
    App().PerformAsEvent([&] {
        dynamic_cast<TStaticText*>(Find('stat'))->SetText(CStr255_AC("Hello"), false);
        dynamic_cast<TCtlMgr*>(Find('butn'))->SetTitle(CStr255_AC("Push"), false);
    });
    SelectViews({'icon', 'cont', 'stat', 'butn', 'pict'});
    for (IdentifierType id : {'icon', 'cont', 'stat', 'butn', 'pict'})
        EXPECT_TRUE(IsSelected(id)) << IdentifierText(id);
    Menu(cCopy);
    TPasteVVV* clip = Clip();
    ASSERT_NE(clip, nullptr);
    CAuxInfoList& items = clip->GetItems();
    // icon; cont, mid, leaf, next; stat; butn; pict.
    ASSERT_EQ(items.GetSize(), 8);
    const CAuxInfoItem& icon = *items.At(1);
    ASSERT_NE(icon.GetFirst(), nullptr);
    ASSERT_NE(icon.GetSecond(), nullptr);
    EXPECT_EQ(HandleBytes(icon.GetFirst()->GetData()), RunOfBytes(128, 1));
    EXPECT_EQ(icon.GetSecond()->GetData(), nullptr) << "no 'cicn' 4444";
    EXPECT_EQ(icon.GetFirst()->GetRsrcID(), 4444);
    EXPECT_EQ(icon.GetFirst()->GetRsrcType(), ResType('    '));
    // The containers and plain views refer to nothing.
    for (ArrayIndex_AC i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items.At(i)->GetFirst(), nullptr);
        EXPECT_EQ(items.At(i)->GetText().View(), "");
    }
    EXPECT_EQ(items.At(6)->GetText().View(), "Hello");
    EXPECT_EQ(items.At(7)->GetText().View(), "Push");
    const CAuxInfoItem& picture = *items.At(8);
    EXPECT_EQ(picture.GetText().View(), "");
    ASSERT_NE(picture.GetFirst(), nullptr);
    EXPECT_EQ(HandleBytes(picture.GetFirst()->GetData()), RunOfBytes(40, 7));
}

TEST_F(WSCopyCmdTest, ACopyLeavesTheSourcesResourcesAsTheyWere) {
    Open();
    Handle before = fManager->GetDocument()->GetSDResource('PICT', 200);
    ASSERT_NE(before, nullptr);
    ClickView('pict');
    Menu(cCopy);
    Menu(cCopy);  // the first clip goes: nothing of it was the document's
    Handle after = fManager->GetDocument()->GetSDResource('PICT', 200);
    EXPECT_EQ(after, before);
    EXPECT_EQ(HandleBytes(after), RunOfBytes(40, 7));
    App().PerformAsEvent([&] { Find('pict')->ForceRedraw(); });
    fDriver->RunUntilIdle();
}

TEST_F(WSCopyCmdTest, TheDeskScrapGetsThePictureTheImageAndTheRezText) {
    Open();
    SelectViews({'butA', 'stat'});
    Menu(cCopy);
    TPasteVVV* clip = Clip();
    ASSERT_NE(clip, nullptr);
    gClipboardMgr->ExportToDesk();
    CScrap& scrap = gClipboardMgr->GetScrap();
    EXPECT_TRUE(scrap.Has('PICT'));
    ASSERT_TRUE(scrap.Has('View'));
    OwnedHandle view(scrap.Get('View'));
    EXPECT_EQ(HandleBytes(view.get()), HandleBytes(clip->GetViewRsrcHdl()));
    ASSERT_TRUE(scrap.Has('TEXT'));
    OwnedHandle text(scrap.Get('TEXT'));
    const std::string rez(*text, size_t(GetHandleSize(text.get())));
    EXPECT_NE(rez.find("resource 'View'"), std::string::npos) << rez;
    EXPECT_NE(rez.find("'butA'"), std::string::npos) << rez;
    EXPECT_NE(rez.find("'stat'"), std::string::npos) << rez;
}

}  // namespace

namespace {

std::unique_ptr<CLSSData> TemplateNamed(const char* name, const char* base, SInt32 id) {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = CStr255_AC(name);
    tmpl->fBaseClassName = CStr255_AC(base);
    tmpl->fRsrcID = id;
    return tmpl;
}

std::vector<std::string> TemplatesOnClip(TPasteVVV& clip) {
    std::vector<std::string> names;
    CRsrcSortedList& list = clip.GetCLSSRefs();
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i) {
        EXPECT_EQ(list.At(i)->GetRsrcType(), ResType('CLSS'));
        EXPECT_NE(list.At(i)->GetData(), nullptr);
        names.push_back(std::string(list.At(i)->GetName().View()));
    }
    return names;
}

// Each row: the class whose template is asked for, and the templates on the clip afterwards.
// The document holds TMine (base TBase), TBase (base TShared), TLoopA and TLoopB (each the
// other's base) and TAlone; the application holds TShared.
TEST_F(WSCopyCmdTest, AClassTakesItsDocumentTemplatesAlongOnceAndSharedOnesNever) {
    Open();
    TProtoDocument& document = *fManager->GetDocument();
    document.GetTemplates()->AddCLSSTemplate(TemplateNamed("TMine", "TBase", 300));
    document.GetTemplates()->AddCLSSTemplate(TemplateNamed("TBase", "TShared", 301));
    document.GetTemplates()->AddCLSSTemplate(TemplateNamed("TLoopA", "TLoopB", 302));
    document.GetTemplates()->AddCLSSTemplate(TemplateNamed("TLoopB", "TLoopA", 303));
    document.GetTemplates()->AddCLSSTemplate(TemplateNamed("TAlone", "TView", 304));
    gProtoApplication->GetTemplates()->AddCLSSTemplate(TemplateNamed("TShared", "TView", 305));
    const struct {
        const char* what;
        const char* className;
        std::vector<std::string> onClip;
    } rows[] = {
        {"a base with a document template comes along", "TMine", {"TBase", "TMine"}},
        {"a cycle of base names ends", "TLoopA", {"TLoopA", "TLoopB"}},
        {"a base without a template ends the chain", "TAlone", {"TAlone"}},
        {"a shared template stays behind", "TShared", {}},
        {"a class without a template brings none", "TNobody", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TPasteVVV clip;
        MCopyable copier(&document);
        const SInt32 index = copier.CheckCLSSNameRef(CStr255_AC(row.className), &clip);
        if (index > 0) copier.AddCLSSRef(index, &clip);
        EXPECT_EQ(TemplatesOnClip(clip), row.onClip);
        // Asked again, a template on the clip is not copied twice.
        EXPECT_EQ(copier.CheckCLSSNameRef(CStr255_AC(row.className), &clip) > 0, false);
    }
}

Handle ImageHandle(const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// A clip of a 2.0 image gives the picture and the 2.0 writer's text, no 'View'; the edit mode is
// as it was once the copied views have drawn.
// The picture of the copied views is recorded when first read: read at once, read after other
// work, or left unread until the clip view goes, it is the same picture of the clip.
TEST_F(WSCopyCmdTest, TheScrapsPictureIsTheClipsWheneverItIsRead) {
    Open();
    SelectViews({'butA', 'stat'});
    auto copyAndExport = [&] {
        Menu(cCopy);
        gClipboardMgr->ExportToDesk();
    };
    auto pictureOnScrap = [] {
        OwnedHandle picture(GetDeskScrap().Get('PICT'));
        return picture ? HandleBytes(picture.get()) : std::vector<UInt8>{};
    };
    copyAndExport();
    TPasteVVV* clip = Clip();
    ASSERT_NE(clip, nullptr);
    const std::vector<UInt8> atOnce = pictureOnScrap();
    ASSERT_FALSE(atOnce.empty());
    std::optional<PixelImage> image = RenderPicture(atOnce);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, clip->GetSize().h);
    EXPECT_EQ(image->height, clip->GetSize().v);

    copyAndExport();
    App().PerformAsEvent([&] { Find('stat')->ForceRedraw(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(pictureOnScrap(), atOnce) << "read after other work";

    copyAndExport();
    // Once no command keeps it for undo, a clipboard emptied outside a command frees the clip
    // view and leaves the scrap as it was.
    App().CommitLastCommand();
    App().PerformAsEvent([] { gClipboardMgr->ClaimClipboard(nullptr); });
    EXPECT_EQ(gClipboardMgr->GetClipView(), nullptr);
    EXPECT_EQ(pictureOnScrap(), atOnce) << "read after the clip view went";
}

TEST_F(WSCopyCmdTest, ATwoOhClipGivesAPictureAndTextOnly) {
    Open();
    std::unique_ptr<TView> made(gProtoApplication->CreateClipsProtoView(fManager));
    auto* clip = dynamic_cast<TPasteVVV*>(made.get());
    ASSERT_NE(clip, nullptr);
    clip->SetViewRsrcHdl(ImageHandle({0x00, 0x00}));
    EXPECT_EQ(clip->GetViewRsrcList().First()->GetRsrcType(), ResType('view'));
    clip->AddSubView(PlainAt('one ', 0, 0, 40, 20).release());
    clip->SetToPICTSize();
    CScrap& scrap = GetDeskScrap();
    scrap.Zero();
    clip->WriteToDeskScrap();
    EXPECT_TRUE(gEditMode);
    EXPECT_TRUE(scrap.Has('PICT'));
    EXPECT_FALSE(scrap.Has('View'));
    ASSERT_TRUE(scrap.Has('TEXT'));
    OwnedHandle text(scrap.Get('TEXT'));
    const std::string rez(*text, size_t(GetHandleSize(text.get())));
    EXPECT_NE(rez.find("resource 'view' (128"), std::string::npos) << rez;
}

// Three view resources on the clip draw "2" and the plural note; two draw the singular; one
// draws none, and neither does the desk scrap's picture.
TEST_F(WSCopyCmdTest, SeveralViewResourcesDrawANoteOfHowManyMore) {
    const struct {
        int resources;
        bool pictScrap;
        bool note;
    } rows[] = {{3, false, true}, {2, false, true}, {1, false, false}, {3, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.resources);
        TPasteVVV clip;
        auto list = std::make_unique<CRsrcInfoList>();
        for (int i = 0; i < row.resources; ++i)
            list->InsertLast(new CRsrcInfo(ImageHandle({0x03, 0x00}), ResID(128 + i), CStr255_AC("V"), 'View'));
        clip.SetViewRsrcList(std::move(list));
        clip.Resize(CLongPoint_AC(200, 20), false);
        CGrafPort port(200, 20);
        TView::gDrawingPictScrap = row.pictScrap;
        clip.DrawIntoPort(&port, clip.GetExtent(), CLongPoint_AC());
        TView::gDrawingPictScrap = false;
        const PixelImage image = ReadPortPixels(&port);
        const UInt32 background = image.At(image.width - 1, image.height - 1);
        const auto drawn =
            std::count_if(image.pixels.begin(), image.pixels.end(), [&](UInt32 p) { return p != background; });
        EXPECT_EQ(drawn > 0, row.note);
    }
}

}  // namespace

// The real views file ties no scroller to its bar: the install list 'bol0' names the bar of the
// other list ('voli', in another view) while its own bar 'vol0' sits beside it, named by no
// scroller; the target list 'boli' names its bar 'voli'. Cleared by a click and the menu, each list
// takes its own bar along and leaves the other list's; undo puts both back where they were.
TEST_F(WSCopyCmdTest, ClearingAListOfTheRealViewsFileTakesItsOwnBarAlong) {
    struct ListCase {
        const char* what;
        IdentifierType list, bar, otherBar;
    };
    const ListCase kCases[] = {
        {"a list naming the other list's bar", 'bol0', 'vol0', 'voli'},
        {"a list naming its own bar", 'boli', 'voli', 'vol0'},
    };
    ASSERT_NO_FATAL_FAILURE(OpenRealViews());
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TView* list = ViewOf(c.list);
        TView* bar = ViewOf(c.bar);
        TView* otherBar = ViewOf(c.otherBar);
        ASSERT_TRUE(list && bar && otherBar);
        TView* superView = list->GetSuperView();
        ASSERT_EQ(bar->GetSuperView(), superView);
        ClickView(c.list);
        ASSERT_TRUE(IsSelected(c.list));
        Menu(cClear);
        EXPECT_EQ(fWorksheet->SearchSubView(c.list), nullptr);
        EXPECT_EQ(fWorksheet->SearchSubView(c.bar), nullptr) << "the list's bar stays behind";
        EXPECT_EQ(fWorksheet->SearchSubView(c.otherBar), otherBar);
        Menu(cUndo);
        EXPECT_EQ(list->GetSuperView(), superView);
        EXPECT_EQ(bar->GetSuperView(), superView);
        EXPECT_EQ(fWorksheet->SearchSubView(c.otherBar), otherBar);
    }
}

// A 'View' whose root is no window: leaves of several classes side by side, some of which follow
// their superview's width by their determiner although the file gives them another width.
std::unique_ptr<TView> LeavesRoot() {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(400, 120), sizeSuperView, sizeFixed);
    root->SetIdentifier('root');
    root->SetViewVersion(kViewVersion3);
    auto add = [&](std::unique_ptr<TView> view, IdentifierType id, SInt32 h, SizeDeterminer determiner) {
        view->SetViewVersion(kViewVersion3);
        view->SetSizeDeterminers(determiner, sizeFixed);
        root->AddSubView(PlacedView(std::move(view), id, h, 10, 40, 18).release());
    };
    add(std::make_unique<TDateControl>(), 'date', 10, sizeSuperView);
    add(std::make_unique<TView>(), 'plan', 60, sizeSuperView);
    add(std::make_unique<TView>(), 'rel ', 110, sizeRelSuperView);
    add(std::make_unique<TButton>(), 'butn', 160, sizeFixed);
    add(std::make_unique<TStaticText>(), 'stat', 210, sizeSuperView);
    return root;
}

// Every view below the proto view in the order written, with its superview and frame.
struct PlacedViewRecord {
    TView* view;
    TView* superView;
    CLongRect_AC frame;
    bool operator==(const PlacedViewRecord& other) const {
        return view == other.view && superView == other.superView && frame == other.frame;
    }
};

std::string FourChars(const TView* view) {
    if (!view) return "none";
    const UInt32 id = UInt32(view->GetIdentifier());
    return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
}

std::ostream& operator<<(std::ostream& out, const PlacedViewRecord& r) {
    return out << FourChars(r.view) << " in " << FourChars(r.superView) << " at " << r.frame.left << "," << r.frame.top
               << "," << r.frame.right << "," << r.frame.bottom;
}

struct UndoneEditCase {
    const char* what;
    ResID view;                           // 128: the window; 130: the root of leaves
    bool all;                             // Select All first
    IdentifierType click;                 // then a click on that view, with Shift after Select All
    std::vector<CommandNumber> commands;  // the last of them undone
};

const UndoneEditCase kUndoneEdits[] = {
    {"a view cleared from the front of its siblings", 128, false, 'butA', {cClear}},
    {"a view cut from the middle of its siblings", 130, false, 'plan', {cCut}},
    {"all cut", 130, true, 0, {cCut}},
    {"all of the window cut", 128, true, 0, {cCut}},
    {"all but one view cleared", 130, true, 'rel ', {cClear}},
    {"all but one view of the window cleared", 128, true, 'butB', {cClear}},
    {"all copied and pasted", 130, true, 0, {cCopy, cPaste}},
    {"all of the window but one view copied and pasted", 128, true, 'stat', {cCopy, cPaste}},
};

TEST_F(WSCopyCmdTest, UndoPutsEveryViewBackInItsPlaceAndFrame) {
    OpenWith({{'View', 128, "Window", ImageOf(*CopyCmdWindow())},
              {'View', 130, "Leaves", ImageOf(*LeavesRoot())},
              {'ICON', 4444, "Mono", RunOfBytes(128, 1)},
              {'PICT', 200, "Picture", RunOfBytes(40, 7)}});
    for (const UndoneEditCase& c : kUndoneEdits) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenWorksheetOfDocument(c.view), nullptr);
        App().PerformAsEvent([&] { fWorksheet->Locate(CLongPoint_AC(240, 80), true); });
        fDriver->RunUntilIdle();
        auto placed = [&] {
            std::vector<PlacedViewRecord> views;
            ForEachViewBelow(Proto(), [&](TView* v) { views.push_back({v, v->GetSuperView(), v->GetFrame()}); });
            return views;
        };
        const std::vector<PlacedViewRecord> before = placed();
        if (c.all) Menu(cSelectAll);
        if (c.click) ClickView(c.click, c.all ? kModifierShift : 0);
        const SInt32 selected = fManager->CountSelectedViews(true);
        for (CommandNumber command : c.commands) Menu(command);
        EXPECT_NE(placed().size(), before.size());
        Menu(cUndo);
        EXPECT_EQ(placed(), before);
        EXPECT_EQ(fManager->CountSelectedViews(true), selected);
        App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
        fDriver->RunUntilIdle();
    }
}

TEST_F(WSCopyCmdTest, UndoPutsTheRealViewsBackInTheirOrder) {
    ASSERT_NO_FATAL_FAILURE(OpenRealViews());
    auto order = [&] {
        std::vector<std::pair<TView*, TView*>> views;
        ForEachViewBelow(Proto(), [&](TView* v) { views.emplace_back(v, v->GetSuperView()); });
        return views;
    };
    const auto before = order();
    // A list cleared takes its scroll bar along from among the siblings; all cut takes the bars
    // Select All passes over beside their scrollers.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all cut" : "a list cleared");
        if (all)
            Menu(cSelectAll);
        else
            ClickView('bol0');
        Menu(all ? cCut : cClear);
        Menu(cUndo);
        EXPECT_TRUE(order() == before);
    }
}
