// Text styles in the attribute panels and dialogs, as the user meets them: the styles menu a
// document's popups list, the face cluster, the style dialog and the style-ID dialog clicked
// through, a new style made from the style-ID dialog and the panels' style cluster.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/startup/ProtoApplication.h"
#include "app/documents/ProtoDocument.h"
#include "attributes/PanelControls.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/TextStyleDialogs.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

// A 'TxSt' image: face, filler, size, black, the font's name.
std::vector<UInt8> StyleBytes(UInt8 face, SInt16 size, const std::string& font) {
    std::vector<UInt8> bytes{face, 0, UInt8(UInt16(size) >> 8), UInt8(size), 0, 0, 0, 0, 0, 0};
    bytes.push_back(UInt8(font.size()));
    bytes.insert(bytes.end(), font.begin(), font.end());
    return bytes;
}

std::string Item(SInt16 id, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%5d  ", int(id));
    return number + name;
}

std::unique_ptr<TWindow> PlainWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(200, 100), false);
    window->SetViewVersion(kViewVersion3);
    return window;
}

class TextStyles : public WorksheetFixture {
protected:
    void TearDown() override {
        if (CPrefs* prefs = App().GetPrefs()) {
            prefs->ClosePrefsFiles();
            prefs->fSharedStyleFiles.clear();
        }
        SetModalResponder({});
        WorksheetFixture::TearDown();
    }
    // A document with a view resource and the other resources given, and shared style files
    // holding the styles given.
    TProtoDocument& OpenDocumentWith(std::vector<FileResource> resources, std::vector<FileResource> shared = {}) {
        if (!shared.empty()) {
            MakeFile("Shared Styles", shared);
            CPrefs* prefs = App().GetPrefs();
            tVXFileSpec file;
            file.path = fFiles.Path() + "/Shared Styles";
            prefs->fSharedStyleFiles = {file};
            prefs->OpenPrefsFiles();
        }
        resources.push_back({'View', 128, "Plain", ImageOf(*PlainWindow())});
        return OpenWith(resources);
    }
    std::vector<std::string> StylesMenu() {
        std::vector<std::string> texts;
        if (Menu* menu = GetPrefsMenu(kTextStylesMenuID))
            for (const MenuItem& item : menu->items) texts.push_back(item.text.ToString());
        return texts;
    }
    // Clicks queued on the dialog's controls, in order, then the modal loop plays them.
    void Click(TWindow* window, IdentifierType id, SInt16 clicks = 1) {
        TView* view = window->SearchSubView(id);
        if (!view) {
            ADD_FAILURE() << "no " << FourCCBytes(id);
            return;
        }
        fDriver->GetInput().Click(CTestDriver::CenterOf(view), clicks);
    }
    bool StyleDialog(CTextStyle_AC& style) {
        bool result = false;
        App().PerformAsEvent([&] { result = MakeTextStyleWindow(fDocument, style); });
        return result;
    }
    bool StyleIDDialog(SInt16* id, bool* preferOutline) {
        bool result = false;
        App().PerformAsEvent([&] { result = MakeTextStyleWindowThree(fDocument, id, preferOutline); });
        return result;
    }
    // The style-ID dialog's 'New Style…' clicked; in the style dialog the clicks given, then its
    // OK, and once it is gone the style-ID dialog's OK. Answers the count of dialogs posed.
    const int* AnswerNewStyle(std::vector<IdentifierType> styleClicks) {
        fPosed = 0;
        SetModalResponder([this, styleClicks](TWindow* window) {
            if (fPosed++ == 0) {
                fOuter = window;
                Click(window, 'new ');
            } else {
                for (IdentifierType id : styleClicks) Click(window, id);
                Click(window, 'OK  ');
                Click(fOuter, 'okay');
            }
            return kNoIdentifier;
        });
        return &fPosed;
    }
    SInt16 CountScratchStyles() {
        CSaveResFile_AC saved(fDocument->GetScratchRefNum());
        return Count1Resources('TxSt');
    }

    int fPosed = 0;
    TWindow* fOuter = nullptr;  // not owned: the style-ID dialog while it is posed
};

TEST_F(TextStyles, TheMenuListsSharedThenDocumentStylesBetweenLines) {
    struct Case {
        const char* what;
        std::vector<FileResource> shared, document;
        std::vector<std::string> listed;  // above the fixed items
    };
    const std::vector<Case> cases = {
        {"no styles", {}, {}, {}},
        {"shared only, the built-in IDs left out",
         {{'TxSt', 2000, "Shared Monaco", StyleBytes(0, 9, "Monaco")},
          {'TxSt', 130, "Application", StyleBytes(0, 12, "a")}},
         {},
         {Item(2000, "Shared Monaco"), "-"}},
        {"document only", {}, {{'TxSt', 3000, "Mine", StyleBytes(kBoldFace, 10, "Times")}}, {Item(3000, "Mine"), "-"}},
        // The document finds its own style under the ID: its row names it, and the shared one
        // stays to be picked (it then gets an ID of its own).
        {"both, an ID holding another style in each",
         {{'TxSt', 2000, "Shared Monaco", StyleBytes(0, 9, "Monaco")}},
         {{'TxSt', 2000, "Again", StyleBytes(0, 10, "Monaco")},
          {'TxSt', 3000, "Mine", StyleBytes(kBoldFace, 10, "Times")},
          {'TxSt', 128, "System", StyleBytes(0, 12, "")}},
         {Item(2000, "Shared Monaco"), "-", Item(2000, "Again"), Item(3000, "Mine"), "-"}},
        {"both, an ID holding the same style in each, listed once",
         {{'TxSt', 2000, "Shared Monaco", StyleBytes(0, 9, "Monaco")}},
         {{'TxSt', 2000, "Same", StyleBytes(0, 9, "Monaco")},
          {'TxSt', 3000, "Mine", StyleBytes(kBoldFace, 10, "Times")}},
         {Item(2000, "Shared Monaco"), "-", Item(3000, "Mine"), "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDocumentWith(c.document, c.shared);
        App().PerformAsEvent([&] { UpdateTextStylesMenu(fDocument); });
        std::vector<std::string> menu = StylesMenu();
        ASSERT_EQ(menu.size(), c.listed.size() + size_t(kFixedTextStyleItems));
        EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + std::ptrdiff_t(c.listed.size())), c.listed);
        EXPECT_FALSE(GetPrefsMenu(kTextStylesMenuID)->items.back().enabled);
        App().PerformAsEvent([&] { fDocument->Close(); });
        fDriver->RunUntilIdle();
        App().GetPrefs()->ClosePrefsFiles();
        App().GetPrefs()->fSharedStyleFiles.clear();
        std::remove((fFiles.Path() + "/Shared Styles").c_str());
        std::remove((fFiles.Path() + "/Views.rsrc").c_str());
    }
}

TEST_F(TextStyles, TheStyleDialogReturnsWhatWasClickedAndCancelLeavesTheStyle) {
    OpenDocumentWith({});
    // 'Application 9', underline, OK.
    SetModalResponder([&](TWindow* window) {
        Click(window, 'APP9');
        Click(window, 'undr');
        Click(window, 'OK  ');
        return kNoIdentifier;
    });
    CTextStyle_AC style(kFontIDTimes, kBoldFace, 14, {65535, 0, 0});
    ASSERT_TRUE(StyleDialog(style));
    EXPECT_EQ(style, CTextStyle_AC(applFont, kUnderlineFace, 9));

    // Bold, then Cancel: nothing changes.
    SetModalResponder([&](TWindow* window) {
        Click(window, 'bold');
        Click(window, 'cncl');
        return kNoIdentifier;
    });
    const CTextStyle_AC before(kFontIDCourier, kItalicFace, 10, {0, 0, 65535});
    style = before;
    EXPECT_FALSE(StyleDialog(style));
    EXPECT_EQ(style, before);
}

TEST_F(TextStyles, TheStyleDialogShowsSizeZeroAsTwelveAndAnUnknownFontAsTheFirstItem) {
    OpenDocumentWith({});
    struct Seen {
        SInt32 size = 0;
        SInt16 current = 0;
        int marked = 0;
        size_t fonts = 0;
    } seen;
    SetModalResponder([&](TWindow* window) {
        seen.size = NeedSubViewAs<TNumberText>(window, 'SIZE').GetValue();
        auto& fonts = NeedSubViewAs<TPopup>(window, 'cn19');
        seen.current = fonts.GetCurrentItem();
        seen.fonts = fonts.GetMenuHandle()->items.size();
        for (const MenuItem& item : fonts.GetMenuHandle()->items) seen.marked += item.mark != kNoMark;
        return IdentifierType('OK  ');
    });
    CTextStyle_AC style(999, 0, 0);
    ASSERT_TRUE(StyleDialog(style));
    EXPECT_EQ(seen.size, 12);
    EXPECT_EQ(seen.current, 1);
    EXPECT_EQ(seen.marked, 0);
    EXPECT_GE(seen.fonts, FontFamilyNames().size()) << "the font families fill the empty menu";
    EXPECT_EQ(style.fTextSize, 12);
    EXPECT_EQ(style.fTextFont, GetFontNumber(FontFamilyNames().front()));
}

TEST_F(TextStyles, TheFaceClusterKeepsPlainAndTheFacesApart) {
    OpenDocumentWith({});
    struct Case {
        const char* what;
        std::vector<IdentifierType> clicks;
        UInt8 face;
    };
    const Case cases[] = {
        {"a box on turns plain off", {'bold'}, kBoldFace},
        {"two boxes", {'bold', 'ital'}, kBoldFace | kItalicFace},
        {"the last box off turns plain on", {'bold', 'ital', 'bold', 'ital'}, 0},
        {"plain on", {'undr', 'shad', 'plyn'}, 0},
        {"plain turned the boxes off", {'undr', 'shad', 'plyn', 'bold'}, kBoldFace},
        {"after plain, a box again", {'undr', 'plyn', 'extd'}, kExtendFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModalResponder([&](TWindow* window) {
            for (IdentifierType id : c.clicks) Click(window, id);
            Click(window, 'OK  ');
            return kNoIdentifier;
        });
        CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
        ASSERT_TRUE(StyleDialog(style));
        EXPECT_EQ(style.fTextFace, c.face);
    }
}

TEST_F(TextStyles, TheStyleIDDialogFollowsTheTypedIDAndMakesANewStyle) {
    OpenDocumentWith({{'TxSt', 3000, "Times 10, bold", StyleBytes(kBoldFace, 10, "Times")}});
    struct Seen {
        std::string name;
        CTextStyle_AC sample;
    };
    std::vector<Seen> seen;
    auto look = [&](TWindow* window) {
        seen.push_back({NeedSubViewAs<TStaticText>(window, 'TSNM').GetText().ToString(),
                        NeedSubViewAs<TStaticText>(window, 'SAMP').GetTextStyle()});
    };
    // The ID typed and left with Tab, then OK.
    SetModalResponder([&](TWindow* window) {
        look(window);
        Click(window, 'TSTN', 2);
        fDriver->GetInput().TypeText("3000");
        fDriver->GetInput().PressKey(kCharTab, kKeyTab);
        Click(window, 'okay');
        return kNoIdentifier;
    });
    SInt16 id = 128;
    bool outline = false;
    ASSERT_TRUE(StyleIDDialog(&id, &outline));
    EXPECT_EQ(id, 3000);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sample, CTextStyle_AC::kSystemStyle);

    // Opened on none (-1): the system style.
    seen.clear();
    SetModalResponder([&](TWindow* window) {
        look(window);
        return IdentifierType('cncl');
    });
    SInt16 none = -1;
    EXPECT_FALSE(StyleIDDialog(&none, &outline));
    EXPECT_EQ(none, -1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sample, CTextStyle_AC::kSystemStyle) << "-1 shows the system style";

    // Opened on 3000: its name and its sample; an ID no style has shows the system style.
    seen.clear();
    SetModalResponder([&](TWindow* window) {
        look(window);
        Click(window, 'TSTN', 2);
        fDriver->GetInput().TypeText("4444");
        fDriver->GetInput().PressKey(kCharTab, kKeyTab);
        Click(window, 'cncl');
        return kNoIdentifier;
    });
    EXPECT_FALSE(StyleIDDialog(&id, &outline));
    EXPECT_EQ(id, 3000) << "cancel leaves the ID";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Times 10, bold");
    EXPECT_EQ(seen[0].sample, CTextStyle_AC(kFontIDTimes, kBoldFace, 10));

    // 'New Style…': the style dialog, Application 9 underlined, OK; the new style is made in
    // the scratch file, listed and chosen.
    const int* posed = AnswerNewStyle({'APP9', 'undr'});
    const SInt16 before = CountScratchStyles();
    ASSERT_TRUE(StyleIDDialog(&id, &outline));
    EXPECT_EQ(*posed, 2);
    EXPECT_GE(id, 131);
    EXPECT_NE(id, 3000);
    EXPECT_EQ(CountScratchStyles(), before + 1);
    {
        CSaveResFile_AC saved(fDocument->GetScratchRefNum());
        Handle made = Get1Resource('TxSt', id);
        ASSERT_NE(made, nullptr);
        ResID found = 0;
        ResType type = 0;
        Str255 name = {0};
        GetResInfo(made, &found, &type, name);
        EXPECT_EQ(CStr255_AC::FromPascal(name).ToString(), "Application 9, underline");
    }
    const std::vector<std::string> menu = StylesMenu();
    EXPECT_NE(std::find(menu.begin(), menu.end(), Item(id, "Application 9, underline")), menu.end());
    // Saved, the style is the document's file's.
    fDocument->SetChangeCount(fDocument->GetChangeCount() + 1);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    fDriver->RunUntilIdle();
    CSaveResFile_AC saved(fDocument->GetDocumentRefNum());
    EXPECT_NE(Get1Resource('TxSt', id), nullptr);
}

TEST_F(TextStyles, ANewStyleEqualToTheSystemStyleIs128AndWritesNothing) {
    OpenDocumentWith({});
    AnswerNewStyle({});
    SInt16 id = 3000;
    bool outline = false;
    ASSERT_TRUE(StyleIDDialog(&id, &outline));
    EXPECT_EQ(id, 128);
    EXPECT_EQ(CountScratchStyles(), 0);
}

TEST_F(TextStyles, PopupsHearOfNewStylesWhileTheyLive) {
    OpenDocumentWith({});
    TProtoApplication& app = App();
    const SInt32 dependents = app.CountDependents();
    std::unique_ptr<TView> panel;
    App().PerformAsEvent([&] {
        CUseApplicationResFile application;
        panel.reset(TViewServer::GetViewServer()->DoCreateViews(fDocument, nullptr, 1269, CLongPoint_AC()));
    });
    ASSERT_NE(panel, nullptr);
    auto* popup = dynamic_cast<TTextStylePopup*>(panel->SearchSubView('TSTP'));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(app.CountDependents(), dependents + 1);
    const size_t listed = popup->GetMenuHandle()->items.size();
    CTextStyle_AC style(kFontIDMonaco, kBoldFace, 9);
    App().PerformAsEvent([&] { app.GetPrefs()->GetOrMakeStyleID(style, fDocument); });
    EXPECT_EQ(popup->GetMenuHandle()->items.size(), listed + 2) << "the style and its line";
    // A freed panel's popup hears nothing more.
    panel.reset();
    EXPECT_EQ(app.CountDependents(), dependents);
    CTextStyle_AC another(kFontIDMonaco, kBoldFace, 10);
    App().PerformAsEvent([&] { app.GetPrefs()->GetOrMakeStyleID(another, fDocument); });
}

}  // namespace

namespace {

// The name a style shows beside its popup: an item that starts with its style's ID names it;
// the item standing for a style in no list has no name of its own, so the style's resource name
// shows, the name made from its data when it has none, or "No Name" when no file has it.
TEST_F(TextStyles, AStyleInNoListShowsItsOwnNameOrNoName) {
    OpenDocumentWith({{'TxSt', 3000, "Times 10, bold", StyleBytes(kBoldFace, 10, "Times")},
                      {'TxSt', 3001, "", StyleBytes(0, 9, "a")}});
    struct Case {
        const char* item;
        SInt16 id;
        const char* name;
    } kCases[] = {
        {" 3000  Times 10, bold", 3000, "Times 10, bold"},
        {"Other Style", 3000, "Times 10, bold"},
        {"Other Style", 3001, "Application 9, plain"},
        {"Other Style", 4444, "No Name"},
        {"Other Style", -1, "No Name"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.id));
        EXPECT_EQ(TextStyleItemName(fDocument, CStr255_AC(c.item), c.id).ToString(), c.name);
    }
    // The style-ID dialog opened on an ID that no file has shows the last item and "No Name".
    std::string shown, item;
    SetModalResponder([&](TWindow* window) {
        shown = NeedSubViewAs<TStaticText>(window, 'TSNM').GetText().ToString();
        TPopup& popup = NeedSubViewAs<TPopup>(window, 'TSTP');
        item = popup.GetMenuHandle()->items[size_t(popup.GetCurrentItem() - 1)].text.ToString();
        return IdentifierType('cncl');
    });
    SInt16 id = 4444;
    bool outline = false;
    EXPECT_FALSE(StyleIDDialog(&id, &outline));
    EXPECT_EQ(item, "Other Style");
    EXPECT_EQ(shown, "No Name");
}

// The real views fixture's own styles reach the sample of the style-ID dialog as the file has
// them: 5312 is the application font, 12 points, bold; 14242 the system font in blue.
TEST_F(TextStyles, TheSampleShowsTheDocumentsOwnStyles) {
    const std::string file = fFiles.Path() + "/xpostfacto-views.rsrc";
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(file, &spec), noErr);
    fDocument = Open(spec);
    ASSERT_NE(fDocument, nullptr);
    struct Case {
        SInt16 id;
        const char* name;
        CTextStyle_AC style;
    } kCases[] = {
        {5312, "Application 12, bold", CTextStyle_AC(applFont, kBoldFace, 12)},
        {14242, "System 12, plain, { 0, 0, 65535 }", CTextStyle_AC(systemFont, 0, 12, {0, 0, 65535})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        std::string name;
        CTextStyle_AC sample;
        SetModalResponder([&](TWindow* window) {
            name = NeedSubViewAs<TStaticText>(window, 'TSNM').GetText().ToString();
            sample = NeedSubViewAs<TStaticText>(window, 'SAMP').GetTextStyle();
            return IdentifierType('cncl');
        });
        SInt16 id = c.id;
        bool outline = false;
        EXPECT_FALSE(StyleIDDialog(&id, &outline));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(sample, c.style);
    }
}

}  // namespace
