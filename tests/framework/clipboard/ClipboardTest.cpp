// The clip view changes hands through commands that undo and redo, the desk scrap carries its
// flavors, and the "TEXT" flavor goes to and comes from the desktop's clipboard as UTF-8.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/commands/Command.h"
#include "framework/commands/UndoHandler.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/views/DeskScrapView.h"
#include "framework/views/View.h"

namespace {

int gLiveClipViews = 0;

// Holds a text; pastes as a view list and writes itself as "TEXT" and 'View'.
struct TTextClipView : TView {
    explicit TTextClipView(std::string text) : fText(std::move(text)) { ++gLiveClipViews; }
    ~TTextClipView() override { --gLiveClipViews; }
    bool ContainsClipType(ResType type) const override { return type == 'VRLx'; }
    void WriteToDeskScrap() override {
        PutScrap(Size(fText.size()), 'TEXT', fText.data());
        PutScrap(4, 'View', "VIEW");
    }
    std::string fText;
};

struct TCopyCmd : TCommand {
    TCopyCmd(std::string text, bool fails = false)
        : TCommand(cCopy, nullptr, true, false), fText(std::move(text)), fFails(fails) {
        SetChangesClipboard(true);
    }
    void DoIt() override {
        gClipboardMgr->ClaimClipboard(new TTextClipView(fText));
        if (fFails) ThrowException_AC(memFullErr);
    }
    std::string fText;
    bool fFails;
};

struct TOtherCmd : TCommand {
    TOtherCmd() : TCommand(5001, nullptr, true, false) {}
};

std::string ClipText() {
    auto* view = dynamic_cast<TTextClipView*>(gClipboardMgr->GetClipView());
    return view ? view->fText : std::string("<none>");
}

std::string ScrapText() {
    Handle h = GetDeskScrap().Get('TEXT');
    std::string text = h ? std::string(*h, size_t(GetHandleSize(h))) : std::string("<none>");
    DisposeHandle(h);
    return text;
}

// A desktop clipboard that keeps UTF-8 with line feeds, as the SDL screen's does.
struct TUTF8Desktop : ScriptedEventSource {
    std::string GetClipboardText() override { return DesktopTextToMac(fUTF8); }
    void SetClipboardText(const std::string& macRoman) override { fUTF8 = MacTextToDesktop(macRoman); }
    std::string fUTF8;
};

struct ClipboardFixture : ::testing::Test {
    void SetUp() override { gLiveClipViews = 0; }
    void TearDown() override { gApplication->CommitLastCommand(); }
    CTestDriver driver;
    TUndoHandler& Undo() { return *gApplication->GetUndoHandler(); }
};

TEST(Scrap, KeepsOneFlavorPerTypeInOrderAndRefusesBadArguments) {
    CScrap scrap;
    UInt32 before = scrap.GetCount();
    scrap.Zero();
    EXPECT_EQ(scrap.GetCount(), before + 1);
    EXPECT_EQ(scrap.Put('TEXT', "abc", 3), noErr);
    EXPECT_EQ(scrap.Put('PICT', "", 0), noErr);
    EXPECT_EQ(scrap.Put('TEXT', "de", 2), noErr);
    EXPECT_EQ(scrap.GetTypes(), (std::vector<ResType>{'TEXT', 'PICT'}));
    EXPECT_EQ(scrap.GetSize('TEXT'), 2);
    EXPECT_EQ(scrap.GetSize('PICT'), 0);
    EXPECT_EQ(scrap.GetSize('View'), -1);
    EXPECT_EQ(scrap.Get('View'), nullptr);
    EXPECT_EQ(scrap.Put('View', nullptr, 5), paramErr);
    EXPECT_EQ(scrap.Put('View', "x", -1), paramErr);
    EXPECT_EQ(scrap.PutHandle('View', nullptr), paramErr);
    EXPECT_FALSE(scrap.Has('View'));
    scrap.Zero();
    EXPECT_TRUE(scrap.GetTypes().empty());
}

// A deferred flavor is made once, when first read or when its owner settles it, and not at
// all when the scrap moves on or its owner forgets it before anyone asks.
TEST(Scrap, MakesADeferredFlavorOnlyWhenItIsReadOrItsOwnerSettlesIt) {
    int made = 0;
    const int owner = 0, other = 0;
    auto picture = [&made](std::optional<std::vector<UInt8>> bytes) {
        return [&made, bytes] {
            ++made;
            return bytes;
        };
    };
    const std::vector<UInt8> bytes{1, 2, 3};
    struct Case {
        const char* what;
        std::function<void(CScrap&)> after;  // what happens once the flavor is put
        int made;                            // how many times it was made by then
        int madeOnceRead;                    // and after a reader asked for it
        bool has;                            // whether the scrap then has the flavor
    };
    const Case cases[] = {
        {"nobody reads", [](CScrap&) {}, 0, 1, true},
        {"read twice",
         [](CScrap& s) {
             DisposeHandle(s.Get('PICT'));
             DisposeHandle(s.Get('PICT'));
         },
         1, 1, true},
        {"its owner settles", [&](CScrap& s) { s.Settle(&owner); }, 1, 1, true},
        {"another owner settles", [&](CScrap& s) { s.Settle(&other); }, 0, 1, true},
        {"the scrap is zeroed", [](CScrap& s) { s.Zero(); }, 0, 0, false},
        {"its owner forgets it", [&](CScrap& s) { s.Forget(&owner); }, 0, 0, false},
        {"another owner forgets", [&](CScrap& s) { s.Forget(&other); }, 0, 1, true},
        {"another put replaces it", [](CScrap& s) { s.Put('PICT', "x", 1); }, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        made = 0;
        CScrap scrap;
        ASSERT_EQ(scrap.Put('TEXT', "t", 1), noErr);
        ASSERT_EQ(scrap.PutDeferred('PICT', &owner, picture(bytes)), noErr);
        c.after(scrap);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(scrap.Has('PICT'), c.has);
        if (c.has) { EXPECT_EQ(scrap.GetTypes(), (std::vector<ResType>{'TEXT', 'PICT'})); }
        EXPECT_EQ(made, c.madeOnceRead);
    }
    {
        // Its bytes are those made, and the order of the flavors is the order put.
        CScrap scrap;
        ASSERT_EQ(scrap.PutDeferred('PICT', &owner, picture(bytes)), noErr);
        ASSERT_EQ(scrap.Put('TEXT', "t", 1), noErr);
        OwnedHandle got(scrap.Get('PICT'));
        ASSERT_NE(got.get(), nullptr);
        EXPECT_EQ(std::vector<UInt8>(*got.get(), *got.get() + GetHandleSize(got.get())), bytes);
        EXPECT_EQ(scrap.GetTypes(), (std::vector<ResType>{'PICT', 'TEXT'}));
    }
    {
        // A maker with nothing to give, or one that fails, leaves no flavor behind.
        CScrap scrap;
        ASSERT_EQ(scrap.PutDeferred('PICT', &owner, picture(std::nullopt)), noErr);
        ASSERT_EQ(scrap.PutDeferred('View', &owner,
                                    []() -> std::optional<std::vector<UInt8>> { ThrowException_AC(memFullErr); }),
                  noErr);
        ASSERT_EQ(scrap.Put('TEXT', "t", 1), noErr);
        EXPECT_EQ(scrap.GetTypes(), (std::vector<ResType>{'TEXT'}));
        EXPECT_EQ(scrap.GetSize('PICT'), -1);
        EXPECT_EQ(scrap.PutDeferred('PICT', &owner, nullptr), paramErr);
    }
}

TEST(Scrap, GetScrapCopiesIntoTheHandleOrAnswersNoTypeErr) {
    ZeroScrap();
    ASSERT_EQ(PutScrap(5, 'TEXT', "hello"), noErr);
    Handle h = NewHandle(0);
    EXPECT_EQ(GetScrap(h, 'TEXT'), 5);
    EXPECT_EQ(std::string(*h, 5), "hello");
    EXPECT_EQ(GetScrap(h, 'PICT'), noTypeErr);
    EXPECT_EQ(GetScrap(nullptr, 'TEXT'), 5);  // the size alone
    DisposeHandle(h);
    ZeroScrap();
}

TEST(DesktopText, CrossesWithTheDesktopsLineEndsAndEncoding) {
    struct {
        const char* what;
        std::string mac, desktop;
    } kCases[] = {
        {"lines", "one\rtwo\r", "one\ntwo\n"},
        {"Mac Roman", "Caf\x8E\r\xA5", "Caf\xC3\xA9\n\xE2\x80\xA2"},
        {"empty lines", "\r\r", "\n\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MacTextToDesktop(c.mac), c.desktop);
        EXPECT_EQ(DesktopTextToMac(c.desktop), c.mac);
    }
    // A pasted CR LF is one line end; a lone CR stays one.
    EXPECT_EQ(DesktopTextToMac("a\r\nb\rc\r\n\r\n"), "a\rb\rc\r\r");
}

TEST_F(ClipboardFixture, WhatWasCopiedGoesToTheDesktopWhenAnotherProgramTakesTheFocus) {
    gClipboardMgr->ClaimClipboard(new TTextClipView("mine"));
    ASSERT_EQ(driver.GetInput().GetClipboardText(), "mine");
    driver.GetInput().SetClipboardText("");  // the desktop lost it meanwhile
    driver.GetInput().Suspend();
    driver.RunUntilIdle();
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "mine");
}

TEST_F(ClipboardFixture, UndoGivesBackThePreviousClipViewAndRedoClaimsAgain) {
    gClipboardMgr->ClaimClipboard(new TTextClipView("zero"));
    EXPECT_EQ(ClipText(), "zero");
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "zero");  // exported at once

    (new TCopyCmd("one"))->Process();
    EXPECT_EQ(ClipText(), "one");
    EXPECT_EQ(ScrapText(), "one");
    EXPECT_EQ(GetDeskScrap().GetSize('View'), 4);
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "one");
    EXPECT_TRUE(gClipboardMgr->CanPaste('VRLx'));
    EXPECT_FALSE(gClipboardMgr->CanPaste('PICT'));
    EXPECT_EQ(gLiveClipViews, 2);  // "zero" is kept for undo

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Undo().Undo();
        EXPECT_EQ(ClipText(), "zero");
        EXPECT_EQ(driver.GetInput().GetClipboardText(), "zero");
        Undo().Redo();
        EXPECT_EQ(ClipText(), "one");
        EXPECT_EQ(driver.GetInput().GetClipboardText(), "one");
        EXPECT_EQ(gLiveClipViews, 2);  // a redo that claims anew frees the view it replaces
    }

    // A later command commits the copy: "zero" can no longer come back and goes.
    (new TOtherCmd)->Process();
    EXPECT_EQ(ClipText(), "one");
    EXPECT_EQ(gLiveClipViews, 1);
}

TEST_F(ClipboardFixture, AnUndoneCopyThatIsDroppedFreesItsViewAndLeavesThePreviousOne) {
    gClipboardMgr->ClaimClipboard(new TTextClipView("zero"));
    (new TCopyCmd("one"))->Process();
    Undo().Undo();
    (new TOtherCmd)->Process();  // the undone copy is dropped
    EXPECT_EQ(ClipText(), "zero");
    EXPECT_EQ(gLiveClipViews, 1);
}

TEST_F(ClipboardFixture, AFailingCopyLeavesTheClipboardAsItWas) {
    gClipboardMgr->ClaimClipboard(new TTextClipView("zero"));
    EXPECT_THROW((new TCopyCmd("one", true))->Process(), CException_AC);
    EXPECT_EQ(ClipText(), "zero");
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "zero");
    EXPECT_EQ(gLiveClipViews, 1);
    EXPECT_FALSE(Undo().CanUndo());
}

TEST_F(ClipboardFixture, AViewInAHierarchyIsRefusedAndStaysTheCallers) {
    TView parent;
    auto* child = new TTextClipView("child");
    parent.AddSubView(child);
    EXPECT_THROW(gClipboardMgr->ClaimClipboard(child), CException_AC);
    EXPECT_EQ(gClipboardMgr->GetClipView(), nullptr);
    EXPECT_EQ(child->GetSuperView(), &parent);
}

TEST_F(ClipboardFixture, QuittingExportsWhatTheClipViewHoldsNow) {
    auto* view = new TTextClipView("before");
    gClipboardMgr->ClaimClipboard(view);
    view->fText = "after";
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "before");
    EXPECT_TRUE(driver.ChooseMenuCommand(cQuit));
    EXPECT_EQ(driver.GetInput().GetClipboardText(), "after");
}

TEST_F(ClipboardFixture, TextTravelsToAndFromTheDesktopAsUTF8) {
    TUTF8Desktop desktop;
    gClipboardMgr->SetDesktop(&desktop);
    // Mac Roman 0x8E is é and 0xC6 is ∆ (glibc's table has another character there).
    gClipboardMgr->ClaimClipboard(new TTextClipView("caf\x8E \xC6"));
    EXPECT_EQ(desktop.fUTF8, "café ∆");

    // Another program puts text on the desktop: it becomes our scrap, shown by a desk scrap
    // view, and the view claimed before goes.
    desktop.fUTF8 = "naïve ∆ ✓";
    EXPECT_TRUE(gClipboardMgr->CanPaste('TEXT'));
    EXPECT_NE(dynamic_cast<TDeskScrapView*>(gClipboardMgr->GetClipView()), nullptr);
    EXPECT_FALSE(gClipboardMgr->CanPaste('VRLx'));
    EXPECT_EQ(ScrapText(), "na\x95ve \xC6 ?");  // no check mark in Mac Roman
    EXPECT_EQ(gLiveClipViews, 0);
    EXPECT_FALSE(gClipboardMgr->CheckDeskScrap());  // the same text again changes nothing

    // Exporting the desk scrap view hands the same text back unchanged.
    gClipboardMgr->ExportToDesk();
    EXPECT_EQ(ScrapText(), "na\x95ve \xC6 ?");
    EXPECT_FALSE(gClipboardMgr->CheckDeskScrap());

    // Malformed UTF-8 from another program arrives replaced, not as stray bytes.
    desktop.fUTF8 = std::string("a\xFF"
                                "b");
    EXPECT_TRUE(gClipboardMgr->CheckDeskScrap());
    EXPECT_EQ(ScrapText(), "a?b");
    gClipboardMgr->SetDesktop(nullptr);
}

}  // namespace
