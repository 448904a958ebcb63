// The icon, pattern, picture, popup and radio panels on a 3.0 'View' as the user meets them: the
// view clicked on the worksheet, values typed or clicked into the panels and applied with Enter;
// and the 2.0 popup and radio panels, built into the same attributes window, run on its views.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/RsrcBlocks.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/MenuResources.h"
#include "streams/EditorSettings.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/attributes/AttributesFixture.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"
#include "viewclasses/Popup_VX.h"

namespace rsrc_panels_test {

using namespace app_test;

constexpr SInt16 kMissingIcon = 500;
constexpr SInt16 kDocumentIcon = 501;
constexpr SInt16 kMonochromePattern = 600;
constexpr SInt16 kMissingPicture = 510;
constexpr SInt16 kDocumentMenu = 700;
constexpr SInt16 kOtherDocumentMenu = 701;

template <class T>
T* Placed(TView& window, T* view, IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    view->SetIdentifier(id);
    window.AddSubView(view);
    return view;
}

// An icon and a picture naming resources the document lacks, a monochrome pattern, two popups
// (one of a justification no radio shows) and a radio button.
std::unique_ptr<TWindow> EditedWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(400, 200), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('WIND');
    TIcon* icon = Placed(*window, new TIcon, 'icn1', 10, 10, 32, 32);
    icon->SetPreferColor(false);
    icon->SetIconRsrcID(kMissingIcon, false);
    TPattern* pattern = Placed(*window, new TPattern, 'pat1', 60, 10, 32, 32);
    pattern->SetPreferColor(false);
    pattern->SetPatternRsrcID(kMonochromePattern, false);
    Placed(*window, new TPicture, 'pic1', 110, 10, 40, 40)->SetPictureRsrcID(kMissingPicture, false);
    for (auto [id, left, justification] : {std::tuple{'pop1', 10, SInt16(-1)}, std::tuple{'pop2', 140, SInt16(5)}}) {
        TPopup* popup = Placed(*window, new TPopup, id, left, 70, 120, 20);
        popup->SetMenuID(kDocumentMenu);
        popup->SetTitleJustification(justification);
        popup->SetTitle(CStr255_AC("Pick"), false);
        popup->SetLabelRef(CStrListRef{kNoResource, 0});
    }
    TRadio* radio = Placed(*window, new TRadio, 'rad1', 10, 110, 90, 16);
    radio->SetTitle(CStr255_AC("Radio"), false);
    radio->SetTitleRef(CStrListRef{kNoResource, 0});
    return window;
}

std::vector<UInt8> MenuBytes(SInt16 id, std::initializer_list<const char*> items) {
    MenuSpec spec{id, "Doc", {}};
    for (const char* text : items) spec.items.push_back(MenuItemSpec{text});
    return EncodeMENU(spec);
}

std::vector<UInt8> MonochromeIcon() { return std::vector<UInt8>(128, 0x5A); }

CStr255_AC ItemText(TPopup& popup, SInt16 item) {
    Menu* menu = popup.GetMenuHandle();
    if (!menu || item < 1 || size_t(item) > menu->items.size()) return {};
    return menu->items[size_t(item) - 1].text;
}

class RsrcPanelsTest : public AttributesFixture {
protected:
    void OpenDocument(std::vector<FileResource> more = {}) {
        more.insert(more.end(), {{'View', 128, "Window", ImageOf(*EditedWindow())},
                                 {'ICON', kDocumentIcon, "Icon", MonochromeIcon()},
                                 {'PAT ', kMonochromePattern, "Stripes", {0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0}},
                                 {'MENU', kDocumentMenu, "Menu", MenuBytes(kDocumentMenu, {"One", "Two", "Three"})},
                                 {'MENU', kOtherDocumentMenu, "Other", MenuBytes(kOtherDocumentMenu, {"Uno", "Dos"})}});
        ASSERT_NE(OpenWorksheet(more, 128), nullptr);
    }
    SInt32 Number(IdentifierType id) const { return Field<TNumberText>(id).GetValue(); }
    bool IsOn(IdentifierType id) const { return Field<TCheckBox>(id).IsOn(); }
    void SetBox(IdentifierType id, bool on) {
        if (IsOn(id) != on) ClickButton(id);
    }
    // The 2.0 form of a panel, built into the attributes window beside the 3.0 ones.
    template <class Block>
    Block& TwoOhPanel(SInt16 panelID) {
        if (!fTwoOh) fTwoOh = std::make_unique<CBlockCache>(false);
        TBlock* block = fTwoOh->ShowBlock(panelID, &Stack(), CLongPoint_AC(0, 2000));
        auto* typed = dynamic_cast<Block*>(block);
        if (!typed) throw std::runtime_error("the panel is of another class");
        return *typed;
    }
    void TearDown() override {
        if (fTwoOh) {
            fTwoOh->FreeEachBlock();
            fTwoOh.reset();
        }
        AttributesFixture::TearDown();
    }
    // The resource of the scratch file, with its name; none when it is not there.
    Handle ScratchResource(ResType type, SInt16 id, std::string* name = nullptr) const {
        CSaveResFile_AC use(fDocument->GetScratchRefNum());
        Handle h = Get1Resource(type, id);
        if (h && name) {
            Str255 text{};
            ResID ignoredID = 0;
            ResType ignoredType = 0;
            GetResInfo(h, &ignoredID, &ignoredType, text);
            *name = std::string(reinterpret_cast<const char*>(text + 1), text[0]);
        }
        return h;
    }

    std::unique_ptr<CBlockCache> fTwoOh;
};

// --- Icons and pictures ---

TEST_F(RsrcPanelsTest, AnIconShowsTheIDItNamesUnderThePlaceholderAndIgnoresMinusOne) {
    OpenDocument();
    ShowPanelsOf('icn1');
    auto& icon = View<TIcon_VX>('icn1');
    ASSERT_TRUE(icon.IsUsingPlaceholder());
    EXPECT_EQ(Number('RSID'), kMissingIcon);  // not the placeholder's 301
    EXPECT_FALSE(IsOn('PCLR'));

    struct Row {
        const char* typed;
        bool color;
        SInt16 expectedID;
        bool placeholder;
    };
    // The view decides between the icon and the placeholder by the colour flag it had before.
    const Row rows[] = {
        {"-1", false, kMissingIcon, true},     // no ID: the one named stays
        {"501", false, kDocumentIcon, false},  // the document's 'ICON' shows
        {"501", true, kDocumentIcon, false},   // the same ID: only the colour flag
        {"-1", false, kDocumentIcon, false},   // still only the flag
        {"500", false, kMissingIcon, true},    // the placeholder again, under the ID named
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + (row.color ? " colour" : ""));
        TypeInto('RSID', row.typed);
        SetBox('PCLR', row.color);
        PressEnter();
        EXPECT_EQ(icon.GetIconRsrcID(), row.expectedID);
        EXPECT_EQ(icon.IsUsingPlaceholder(), row.placeholder);
        EXPECT_EQ(icon.GetPreferColor(), row.color);
        EXPECT_EQ(Number('RSID'), row.expectedID);
    }
}

TEST_F(RsrcPanelsTest, APictureShowsAndTakesTheIDItNames) {
    OpenDocument();
    ShowPanelsOf('pic1');
    auto& picture = View<TPicture_VX>('pic1');
    EXPECT_EQ(Number('RSID'), kMissingPicture);
    TypeInto('RSID', "520");
    PressEnter();
    EXPECT_EQ(picture.GetRsrcID(), 520);
    EXPECT_TRUE(picture.IsUsingPlaceholder());
}

// --- Patterns ---

TEST_F(RsrcPanelsTest, APatternLoadsWhatTheDocumentHasAndColourWithOnlyAPatEndsMonochrome) {
    OpenDocument();
    ShowPanelsOf('pat1');
    auto& pattern = View<TPattern>('pat1');
    EXPECT_EQ(Number('RSID'), kMonochromePattern);
    struct Row {
        const char* typed;
        bool color;
        SInt16 expectedID;
        bool expectedColor;
        bool pixelPattern;
    };
    const Row rows[] = {
        {"600", true, kMonochromePattern, false, false},  // only a 'PAT ': monochrome
        // The application's colour placeholder, found below the document's files.
        {"1002", true, kPlaceHolderColorPatternID, true, true},
        {"-1", false, kPlaceHolderColorPatternID, false, false},  // the flag alone
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + (row.color ? " colour" : ""));
        TypeInto('RSID', row.typed);
        SetBox('PCLR', row.color);
        PressEnter();
        EXPECT_EQ(pattern.GetPatternRsrcID(), row.expectedID);
        EXPECT_EQ(pattern.GetPreferColor(), row.expectedColor);
        if (row.typed != std::string("-1")) { EXPECT_EQ(pattern.IsPixelPatternLoaded(), row.pixelPattern); }
        EXPECT_EQ(IsOn('PCLR'), row.expectedColor);
    }
    EXPECT_TRUE(fAlerts.empty());
}

TEST_F(RsrcPanelsTest, APatternNoFileHasIsAnErrorAndTheViewKeepsTheID) {
    OpenDocument();
    ShowPanelsOf('pat1');
    auto& pattern = View<TPattern>('pat1');
    TypeInto('RSID', "4321");
    PressEnter();
    EXPECT_EQ(fAlerts.size(), 1u);
    // The edit-mode pattern shows its placeholder and still names the ID typed.
    EXPECT_EQ(pattern.GetPatternRsrcID(), 4321);
    auto& named = View<TPattern_VX>('pat1');
    EXPECT_TRUE(named.IsUsingPlaceholder());
    EXPECT_EQ(named.GetRealRsrcID(), 4321);
}

// --- 3.0 popups ---

TEST_F(RsrcPanelsTest, TheJustificationRadioFollowsThePopup) {
    OpenDocument();
    ShowPanelsOf('pop1');
    EXPECT_TRUE(Field<TRadio>('RGTR').IsOn());
    for (IdentifierType other : {'SYSR', 'CENR', 'LFTR'}) EXPECT_FALSE(Field<TRadio>(other).IsOn());
    struct Row {
        IdentifierType radio;
        SInt16 justification;
    };
    for (const Row& row : {Row{'LFTR', -2}, Row{'CENR', 1}, Row{'SYSR', 0}, Row{'RGTR', -1}}) {
        SCOPED_TRACE(IdentifierText(row.radio));
        ClickButton(row.radio);
        PressEnter();
        EXPECT_EQ(View<TPopup>('pop1').GetTitleJustification(), row.justification);
        for (IdentifierType radio : {'SYSR', 'CENR', 'RGTR', 'LFTR'})
            EXPECT_EQ(Field<TRadio>(radio).IsOn(), radio == row.radio);
    }
}

TEST_F(RsrcPanelsTest, AJustificationNoRadioShowsTurnsNoneOnAndIsKept) {
    OpenDocument();
    ShowPanelsOf('pop2');
    EXPECT_TRUE(fAlerts.empty());
    for (IdentifierType radio : {'SYSR', 'CENR', 'RGTR', 'LFTR'}) EXPECT_FALSE(Field<TRadio>(radio).IsOn());
    TypeInto('LOFF', "12");
    PressEnter();
    EXPECT_TRUE(fAlerts.empty());
    EXPECT_EQ(View<TPopup>('pop2').GetTitleJustification(), 5);
    EXPECT_EQ(View<TPopup>('pop2').GetTitleWidth(), 12);
}

TEST_F(RsrcPanelsTest, TheResourceTypeIsPaddedToFourCharacters) {
    OpenDocument();
    ShowPanelsOf('pop1');
    auto& popup = View<TPopup>('pop1');
    ScrollIntoView('UADD', 'RTYP');
    bool listsResources = popup.GetUseResourceMenu();
    struct Row {
        const char* typed;
        ResType stored;
    };
    for (const Row& row : {Row{"FON", 'FON '}, Row{"", '    '}, Row{"snd ", 'snd '}, Row{"ab", 'ab  '}}) {
        SCOPED_TRACE(row.typed);
        // The whole text selected (blanks are no word a double click takes), then replaced.
        ClickButton('RTYP');
        fDriver->PressKey('a', kKeyUnknown, kModifierCommand);
        fDriver->PressKey(kCharBackspace, kKeyDelete);
        fDriver->TypeText(row.typed);
        ClickButton('UADD');
        PressEnter();
        listsResources = !listsResources;
        EXPECT_EQ(popup.GetResourceMenuType(), row.stored);
        EXPECT_EQ(popup.GetUseResourceMenu(), listsResources);
    }
}

TEST_F(RsrcPanelsTest, ATypedMenuIDOfTheDocumentLoadsItsMenu) {
    OpenDocument();
    ShowPanelsOf('pop1');
    auto& popup = View<TPopup_VX>('pop1');
    EXPECT_EQ(Number('RSID'), kDocumentMenu);
    EXPECT_EQ(ItemText(popup, 1), "One");
    TypeInto('RSID', std::to_string(kOtherDocumentMenu));
    TypeInto('CURI', "2");
    PressEnter();
    EXPECT_EQ(popup.GetMenuID(), kOtherDocumentMenu);
    EXPECT_FALSE(popup.IsUsingPlaceholderMenu());
    EXPECT_EQ(popup.GetCurrentItem(), 2);
    EXPECT_EQ(ItemText(popup, 2), "Dos");
    // A menu no file of the document holds: the placeholder, naming the ID typed.
    TypeInto('RSID', "7777");
    PressEnter();
    EXPECT_TRUE(popup.IsUsingPlaceholderMenu());
    EXPECT_EQ(popup.GetMenuID(), 7777);
    EXPECT_EQ(Number('RSID'), 7777);
}

// An edit-mode popup whose menu cannot be installed, as a failing Menu Manager leaves it.
class TRefusingPopup : public TPopup_VX {
public:
    SInt16 GetMenuID() const override {
        if (fFailure != noErr) ThrowException_AC(fFailure);
        return TPopup_VX::GetMenuID();
    }
    void SetCurrentItem(SInt16 item, bool redraw) override {
        ++fItemsSet;
        TPopup_VX::SetCurrentItem(item, redraw);
    }
    OSErr fFailure = noErr;
    int fItemsSet = 0;
};

TEST_F(RsrcPanelsTest, AMenuThatCannotBeInstalledStillMovesTheItemAndOtherFailuresPass) {
    OpenDocument();
    ShowPanelsOf('pop1');
    auto* block = dynamic_cast<TPopupBlockThree*>(Field<TView>('RSID').GetSuperView());
    ASSERT_NE(block, nullptr);
    TRefusingPopup popup;
    popup.fFailure = -32768;
    block->InstallNewMenu(&popup, 3, kOtherDocumentMenu);
    EXPECT_EQ(popup.fItemsSet, 1);
    EXPECT_FALSE(popup.HasMenu());
    popup.fFailure = resNotFound;
    EXPECT_THROW(block->InstallNewMenu(&popup, 2, kOtherDocumentMenu), CException_AC);
    EXPECT_EQ(popup.fItemsSet, 1);
    // A popup that is no edit-mode popup is the failure for a missing part.
    TPopup plain;
    EXPECT_THROW(block->InstallNewMenu(&plain, 1, kOtherDocumentMenu), CException_AC);
}

// --- 2.0 popups ---

TEST_F(RsrcPanelsTest, MoveToScratchCopiesOnlyWhatTheDocumentLacks) {
    OpenDocument();
    ShowPanelsOf('pop1');
    auto& block = TwoOhPanel<TPopupBlock>(1209);
    const SInt16 scratch = fDocument->GetScratchRefNum();
    const SInt16 documentFile = fDocument->GetSDARsrcRefNum('MENU', kDocumentMenu);
    ASSERT_NE(documentFile, 0);
    ASSERT_NE(documentFile, gApplicationRefNum);

    // In the document already: that file, nothing copied.
    EXPECT_EQ(block.MoveToScratch(documentFile, kDocumentMenu, 'MENU'), documentFile);
    EXPECT_EQ(ScratchResource('MENU', kDocumentMenu), nullptr);

    // Only the application's: copied under its own ID.
    std::string name;
    EXPECT_EQ(block.MoveToScratch(gApplicationRefNum, kTextStylesMenuID, 'MENU'), scratch);
    ASSERT_NE(ScratchResource('MENU', kTextStylesMenuID, &name), nullptr);
    EXPECT_EQ(name, "Dummy");

    // Nowhere: the application's placeholder 'CMNU' under the ID asked for.
    EXPECT_EQ(block.MoveToScratch(0, 4444, 'CMNU'), scratch);
    Handle copy = ScratchResource('CMNU', 4444, &name);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(name, "Dummy");
    Handle placeholder = nullptr;
    {
        CUseApplicationResFile application;
        placeholder = Get1Resource('CMNU', kPlaceholderMenuID);
    }
    ASSERT_NE(placeholder, nullptr);
    ASSERT_EQ(GetHandleSize(copy), GetHandleSize(placeholder));
    EXPECT_EQ(std::memcmp(*copy, *placeholder, size_t(GetHandleSize(copy))), 0);

    // The application lacking the resource: the failure for a missing part, nothing copied.
    EXPECT_THROW(block.MoveToScratch(gApplicationRefNum, 31999, 'MENU'), CException_AC);
    EXPECT_EQ(ScratchResource('MENU', 31999), nullptr);
}

TEST_F(RsrcPanelsTest, TheTwoOhPopupTakesTheDocumentsMenuNotTheApplicationsOfTheSameID) {
    // The document's own menu under the ID of the application's text-style menu.
    OpenDocument({{'MENU', kTextStylesMenuID, "Styles", MenuBytes(kTextStylesMenuID, {"Mine", "Yours"})}});
    ShowPanelsOf('pop1');
    auto& popup = View<TPopup_VX>('pop1');
    auto& block = TwoOhPanel<TPopupBlock>(1209);
    block.HandleDataExtraction(&popup);
    SetPanelValue(&block, 'RSID', PanelControl::kNumber, kTextStylesMenuID);
    SetPanelValue(&block, 'CURI', PanelControl::kNumber, 2);
    SetPanelValue(&block, 'LOFF', PanelControl::kNumber, 30);
    block.HandleDataChange(&popup);
    EXPECT_EQ(popup.GetMenuID(), kTextStylesMenuID);
    EXPECT_EQ(ItemText(popup, 1), "Mine");
    EXPECT_EQ(popup.GetCurrentItem(), 2);
    EXPECT_EQ(popup.GetTitleWidth(), 30);
    EXPECT_FALSE(popup.GetUseResourceMenu());
    EXPECT_EQ(popup.GetResourceMenuType(), ResType('    '));
    EXPECT_EQ(ScratchResource('MENU', kTextStylesMenuID), nullptr);

    // A menu that exists nowhere: the placeholder menu copied in under its ID, and shown.
    SetPanelValue(&block, 'RSID', PanelControl::kNumber, 4545);
    SetPanelValue(&block, 'CURI', PanelControl::kNumber, 1);
    block.HandleDataChange(&popup);
    EXPECT_EQ(popup.GetMenuID(), 4545);
    EXPECT_FALSE(popup.IsUsingPlaceholderMenu());
    EXPECT_NE(ScratchResource('CMNU', 4545), nullptr);
    block.HandleDataExtraction(&popup);
    EXPECT_EQ(GetPanelValue(&block, 'RSID', PanelControl::kNumber), 4545);
}

// --- Radio buttons ---

TEST_F(RsrcPanelsTest, TheRadioPanelTakesTheStateAndTitle) {
    OpenDocument();
    ShowPanelsOf('rad1');
    auto& radio = View<TRadio>('rad1');
    EXPECT_FALSE(IsOn('INON'));
    ClickButton('INON');
    TypeInto('LABL', "Chosen");
    PressEnter();
    EXPECT_TRUE(radio.IsOn());
    EXPECT_EQ(radio.GetStoredState(), 1);
    EXPECT_EQ(radio.GetTitle(), "Chosen");

    // The 2.0 form: the state shown and the title in its own field.
    auto& block = TwoOhPanel<TRadioBlock>(1214);
    block.HandleDataExtraction(&radio);
    EXPECT_EQ(GetPanelValue(&block, 'INON', PanelControl::kCheckBox), 1);
    EXPECT_EQ(NeedSubViewAs<TEditText>(&block, 'RLBL').GetText(), "Chosen");
    SetPanelValue(&block, 'INON', PanelControl::kCheckBox, 0);
    NeedSubViewAs<TEditText>(&block, 'RLBL').SetText(CStr255_AC("Two"), false);
    block.HandleDataChange(&radio);
    EXPECT_FALSE(radio.IsOn());
    EXPECT_EQ(radio.GetTitle(), "Two");
}

// The worksheet draws the resources only the document holds: its pattern of stripes shows.
TEST_F(RsrcPanelsTest, TheWorksheetDrawsThePatternOnlyTheDocumentHolds) {
    OpenDocument();
    App().PerformAsEvent([&] { fWorksheet->ForceRedraw(); });
    fDriver->RunUntilIdle();
    TView* pattern = ViewOf('pat1');
    ASSERT_NE(pattern, nullptr);
    int black = 0;
    for (SInt32 v = 4; v < 28; ++v)
        for (SInt32 h = 4; h < 28; ++h)
            black += fDriver->PixelAt(CTestDriver::GlobalPoint(pattern, CLongPoint_AC(h, v))) == 0 ? 1 : 0;
    // Every other row is every other pixel black.
    EXPECT_GT(black, 100);
}

}  // namespace rsrc_panels_test
