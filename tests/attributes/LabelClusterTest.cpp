// The title cluster of the control panels: its text, list ID and index, as the panels read and
// write them through its fields, and the cluster in a real panel kept in step as the user picks a
// list and an item, types numbers or a text.
#include <memory>

#include <gtest/gtest.h>

#include "app/prefs/Prefs.h"
#include "app/startup/ProtoApplication.h"
#include "app/manager/ProtoView.h"
#include "app/util/SymbolTable_VX.h"
#include "app/manager/VBCManager.h"
#include "attributes/LabelCluster.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationCommands.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

// The cluster as the panels' resources lay it out: a text and two number fields.
std::unique_ptr<TLabelCluster> NewCluster(bool withIndex = true) {
    auto cluster = std::make_unique<TLabelCluster>();
    auto add = [&](TView* field, IdentifierType identifier) {
        field->SetIdentifier(identifier);
        cluster->AddSubView(field);
    };
    add(new TEditText, 'LABL');
    add(new TNumberText, 'STID');
    if (withIndex) add(new TNumberText, 'SNDX');
    return cluster;
}

TEST(LabelCluster, GivesBackWhatItWasGiven) {
    struct Case {
        const char* text;
        SInt16 listID, index;
    };
    for (Case c : {Case{"13:45:30", 300, 4}, Case{"", -1, 1}, Case{"Title", -32768, 32767}}) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TLabelCluster> cluster = NewCluster();
        cluster->SetData(CStr255_AC(c.text), c.listID, c.index);
        CStr255_AC text("unchanged");
        SInt16 listID = 0, index = 0;
        cluster->GetData(text, &listID, &index);
        EXPECT_EQ(text.ToString(), c.text);
        EXPECT_EQ(listID, c.listID);
        EXPECT_EQ(index, c.index);
    }
}

TEST(LabelCluster, ReadsWhatWasTypedInItsFields) {
    std::unique_ptr<TLabelCluster> cluster = NewCluster();
    static_cast<TEditText*>(cluster->SearchSubView('LABL'))->SetText(CStr255_AC("typed"), false);
    static_cast<TEditText*>(cluster->SearchSubView('STID'))->SetText(CStr255_AC(" 129 "), false);
    static_cast<TEditText*>(cluster->SearchSubView('SNDX'))->SetText(CStr255_AC("no number"), false);
    CStr255_AC text;
    SInt16 listID = 0, index = 7;
    cluster->GetData(text, &listID, &index);
    EXPECT_EQ(text.ToString(), "typed");
    EXPECT_EQ(listID, 129);
    EXPECT_EQ(index, 0) << "a field that holds no number reads as 0";
}

TEST(LabelCluster, AClusterLackingAFieldFails) {
    std::unique_ptr<TLabelCluster> cluster = NewCluster(false);
    CStr255_AC text;
    SInt16 listID = 0, index = 0;
    EXPECT_THROW(cluster->GetData(text, &listID, &index), CException_AC);
    EXPECT_THROW(cluster->SetData(CStr255_AC("text"), 1, 2), CException_AC);
}

// --- The cluster in a real panel -------------------------------------------------------------

// The date control's panel holds a title cluster: a 'View' 128 with a date control, the view's
// own texts in 'STR#' 128 and a list of another resource in 'STR#' 300.
constexpr IdentifierType kDateID = 'date';

std::vector<UInt8> StrList(UInt16 count, std::initializer_list<std::string> strings) {
    std::vector<UInt8> bytes = {UInt8(count >> 8), UInt8(count & 0xFF)};
    for (const std::string& s : strings) {
        bytes.push_back(UInt8(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    return bytes;
}

std::unique_ptr<TWindow> DateWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 200), false);
    window->SetViewVersion(kViewVersion3);
    auto* control = new TDateControl(CLongPoint_AC(20, 20), CLongPoint_AC(120, 20), sizeFixed, sizeFixed,
                                     CTextStyle_AC::kSystemStyle, 0, true, 0);
    control->SetIdentifier(kDateID);
    control->SetViewVersion(kViewVersion3);
    control->SetStrItems(kNoResource, 0);
    window->AddSubView(control);
    return window;
}

class LabelClusterPanel : public WorksheetFixture {
protected:
    void Open(std::vector<UInt8> ownList = StrList(3, {"1/2/1999", "", "7/4/2001"})) {
        ASSERT_NE(OpenWorksheet({{'View', 128, "Dates", ImageOf(*DateWindow())},
                                 {'STR#', 128, "Dates", std::move(ownList)},
                                 {'STR#', 300, "Other", StrList(2, {"Foreign", "List"})}},
                                128),
                  nullptr);
        ClickView(kDateID);
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
        fDriver->RunUntilIdle();
        ASSERT_NE(Attributes(), nullptr);
    }
    TManagedWindow* Attributes() const { return fManager->GetWindowOfKind(kAttributesWindowKind); }
    TLabelCluster& Cluster() const { return NeedSubViewAs<TLabelCluster>(Attributes(), 'LCLU'); }
    template <class T>
    T& Field(IdentifierType id) const {
        return NeedSubViewAs<T>(&Cluster(), id);
    }
    std::string Label() const { return Field<TEditText>('LABL').GetText().ToString(); }
    SInt32 ListID() const { return Field<TNumberText>('STID').GetValue(); }
    SInt32 Index() const { return Field<TNumberText>('SNDX').GetValue(); }
    std::vector<std::string> Items(IdentifierType popup) const {
        std::vector<std::string> texts;
        for (const MenuItem& item : Field<TPopup>(popup).GetMenuHandle()->items) texts.push_back(item.text.ToString());
        return texts;
    }
    SInt16 Current(IdentifierType popup) const { return Field<TPopup>(popup).GetCurrentItem(); }
    // Pressed on the popup and released on the item of the menu that opens over it (the current
    // item over the popup's box).
    void Choose(IdentifierType popupID, SInt16 item) {
        TPopup& popup = Field<TPopup>(popupID);
        const Menu& menu = *popup.GetMenuHandle();
        auto offset = [&](SInt16 n) {
            SInt32 pixels = 0;
            for (SInt16 i = 1; i < n; ++i) pixels += menu.items[size_t(i - 1)].IsSeparator() ? 8 : 16;
            return pixels;
        };
        const CLongPoint_AC size = popup.GetSize();
        const Point press = CTestDriver::GlobalPoint(&popup, CLongPoint_AC(size.h - 20, size.v / 2));
        const Point top = CTestDriver::GlobalPoint(&popup, CLongPoint_AC(size.h - 20, 0));
        const SInt32 v = top.v + offset(item) - offset(std::max<SInt16>(popup.GetCurrentItem(), 1)) + 8;
        fDriver->Drag(press, Point{SInt16(v), press.h});
        fDriver->RunUntilIdle();
    }
    // A double click selects a word of the field; what is left of the old text is deleted.
    void TypeInto(IdentifierType id, const std::string& text) {
        ASSERT_TRUE(fDriver->ClickItem(&Cluster(), id, 2));
        const size_t length = size_t(Field<TEditText>(id).GetText().Length());
        for (size_t i = 0; i < length; ++i) fDriver->PressKey(kCharBackspace, kKeyDelete);
        fDriver->TypeText(text);
    }
    void PressKey(UInt8 charCode, UInt8 keyCode) {
        fDriver->PressKey(charCode, keyCode);
        fDriver->RunUntilIdle();
    }
    TDateControl& Control() const { return *dynamic_cast<TDateControl*>(ViewOf(kDateID)); }
};

TEST_F(LabelClusterPanel, ChosenListAndItemShowTheLabelApplyAndReadBackSaved) {
    Open();
    // The date's own text, in no list: the lists popup and the items popup show their last item.
    EXPECT_EQ(Label(), DateText_AC(Control().GetDate()));
    EXPECT_EQ(ListID(), -1);
    EXPECT_EQ(Current('PSID'), SInt16(Items('PSID').size()));
    EXPECT_EQ(Current('PNDX'), SInt16(Items('PNDX').size()));
    ASSERT_GE(Items('PSID').size(), 3u);
    EXPECT_EQ(Items('PSID')[0], "  128  This view's texts");
    EXPECT_EQ(Items('PSID')[1], "-");

    Choose('PSID', 1);
    EXPECT_EQ(ListID(), 128);
    EXPECT_EQ(Index(), 1);
    const std::vector<std::string> items = Items('PNDX');
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.end() - 1),
              (std::vector<std::string>{"1/2/1999", " ", "7/4/2001", "-"}))
        << "an empty string shows as a blank";
    EXPECT_FALSE(Field<TPopup>('PNDX').GetMenuHandle()->items.back().enabled);
    EXPECT_EQ(Current('PNDX'), 1);
    EXPECT_EQ(Label(), "1/2/1999");

    Choose('PNDX', 3);
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(Label(), "7/4/2001");

    PressKey(kCharEnter, kKeyEnter);
    EXPECT_EQ(Control().GetTextRsrcID(), 128);
    EXPECT_EQ(Control().GetTextIndex(), 3);

    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    App().PerformAsEvent([&] { Attributes()->CloseByUser(); });
    App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
    fWorksheet = nullptr;
    App().PerformAsEvent([&] { fManager->ReleaseProtoView(); });
    ASSERT_NE(fManager->GetProtoView(), nullptr);
    auto* read = dynamic_cast<TDateControl*>(fManager->GetProtoView()->SearchSubView(kDateID));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTextRsrcID(), 128);
    EXPECT_EQ(read->GetTextIndex(), 3);
    EXPECT_EQ(DateText_AC(read->GetDate()), "7/4/2001");
}

TEST_F(LabelClusterPanel, TypedNumbersAndTextFindTheirEntry) {
    Open();
    // A list ID typed and left with Tab: its first item.
    TypeInto('STID', "128");
    PressKey(kCharTab, kKeyTab);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Current('PSID'), 1);
    EXPECT_EQ(Label(), "1/2/1999");
    // An index typed: its item.
    TypeInto('SNDX', "3");
    PressKey(kCharTab, kKeyTab);
    EXPECT_EQ(Current('PNDX'), 3);
    EXPECT_EQ(Label(), "7/4/2001");
    // An index past the list: the last item, and no text.
    TypeInto('SNDX', "9");
    PressKey(kCharTab, kKeyTab);
    EXPECT_EQ(Current('PNDX'), SInt16(Items('PNDX').size()));
    EXPECT_EQ(Label(), "");
    // The text of the list's entry typed: the entry is kept.
    TypeInto('SNDX', "1");
    PressKey(kCharTab, kKeyTab);
    TypeInto('LABL', "1/2/1999");
    PressKey(kCharTab, kKeyTab);
    EXPECT_EQ(ListID(), 128);
    EXPECT_EQ(Index(), 1);
    // A text no list holds: no list, and the text as typed; applied, the date follows it.
    TypeInto('LABL', "5/6/2007");
    PressKey(kCharEnter, kKeyEnter);
    EXPECT_EQ(ListID(), -1);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Label(), "5/6/2007");
    EXPECT_EQ(Control().GetTextRsrcID(), -1);
    EXPECT_EQ(DateText_AC(Control().GetDate()), "5/6/2007");
}

TEST_F(LabelClusterPanel, SetNewLabelAndSetDataCases) {
    struct Case {
        const char* what;
        SInt16 listID, index;  // shown before
        const char* text;      // given to SetNewLabel, or nullptr for SetData alone
        SInt16 wantID, wantIndex;
        const char* wantLabel;
        size_t wantItems;    // of the items popup, with its separator and last item
        SInt16 wantCurrent;  // 0: the last item
    };
    const Case cases[] = {
        {"the shared files' label wins over the list shown", 128, 1, "Shared OK", 300, 2, "Shared OK", 1, 0},
        {"the entry shown is kept", 128, 3, "7/4/2001", 128, 3, "7/4/2001", 5, 3},
        {"no match: no list, the text kept", 128, 1, "typed freely", -1, 0, "typed freely", 1, 0},
        {"an empty string of the list", 128, 2, "", 128, 2, "", 5, 2},
        {"index 0", 128, 0, nullptr, 128, 0, "", 5, 0},
        {"index past the list", 128, 4, nullptr, 128, 4, "", 5, 0},
        {"a list of another resource lists nothing", 300, 1, nullptr, 300, 1, "", 1, 0},
    };
    Open();
    gSymbolTable->AddEntry(CStr255_AC("Shared OK"), 300, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App().PerformAsEvent([&] {
            Cluster().SetData(CStr255_AC(), c.listID, c.index);
            if (c.text) Cluster().SetNewLabel(CStr255_AC(c.text));
        });
        EXPECT_EQ(ListID(), c.wantID);
        EXPECT_EQ(Index(), c.wantIndex);
        if (c.text) { EXPECT_EQ(Label(), c.wantLabel); }
        EXPECT_EQ(Items('PNDX').size(), c.wantItems);
        EXPECT_EQ(Current('PNDX'), c.wantCurrent ? c.wantCurrent : SInt16(c.wantItems));
    }
}

// A list ID typed and left with Tab: the item popup lists a shared style file's list (only the
// strings its data holds), never a list of the document that no shared file holds.
TEST_F(LabelClusterPanel, TheItemPopupListsTheSharedFilesListsAndNoOtherFilesOnes) {
    MakeFile("Shared Styles", {{'STR#', 310, "Shared labels", StrList(2, {"Shared", "Label"})},
                               {'STR#', 311, "Short", StrList(4000, {"Only"})}});
    CPrefs* prefs = App().GetPrefs();
    ASSERT_NE(prefs, nullptr);
    tVXFileSpec file;
    file.path = fFiles.Path() + "/Shared Styles";
    prefs->fSharedStyleFiles = {file};
    prefs->OpenPrefsFiles();
    CScopeExit_AC closeShared([&] {
        prefs->ClosePrefsFiles();
        prefs->fSharedStyleFiles.clear();
    });
    Open();
    const std::vector<std::string> noList = Items('PNDX');
    ASSERT_FALSE(noList.empty());
    const struct {
        const char* what;
        const char* listID;
        std::vector<std::string> listed;  // above the line and the last item
    } kCases[] = {
        {"a shared list", "310", {"Shared", "Label"}},
        {"a shared list whose count runs past its data", "311", {"Only"}},
        {"the document's list of another resource", "300", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TypeInto('STID', c.listID);
        PressKey(kCharTab, kKeyTab);
        std::vector<std::string> expected = c.listed;
        if (!expected.empty()) expected.push_back("-");
        expected.push_back(noList.back());
        EXPECT_EQ(Items('PNDX'), expected);
    }
}

TEST_F(LabelClusterPanel, AListWhoseCountRunsPastItsDataListsOnlyItsStrings) {
    std::vector<UInt8> list = StrList(5000, {"1/2/1999", "7/4/2001"});
    Open(list);
    Choose('PSID', 1);
    EXPECT_EQ(Items('PNDX').size(), 4u);
    EXPECT_EQ(Label(), "1/2/1999");
}

}  // namespace
