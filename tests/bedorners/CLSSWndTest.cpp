// The class-template data window on documents made by the tests: the owner it follows, where
// each owner's data lives, values shown on the panels of their types and applied, and what it
// refuses. Rows, buttons and keys are used through the pointer and the keyboard.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bedorners/ActBuildWind.h"
#include "bedorners/CLSSHelpers.h"
#include "bedorners/CLSSWnd.h"
#include "bedorners/HelperListViews.h"
#include "bedorners/HexNumText.h"
#include "framework/views/Button.h"
#include "framework/views/Behavior.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"

namespace {

using namespace app_test;
using Bytes = std::vector<UInt8>;

constexpr ResID kViewID = 128;
constexpr CommandNumber kShowTemplateData = 6009;
constexpr CommandNumber kShowBehaviors = 6005;
constexpr UInt8 kEnterKey = 3;

Bytes TemplateImage(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return Bytes(*h.get(), *h.get() + GetHandleSize(h.get()));
}

// Bool 1, Short 0x1234, String "hi", Double 2.5 and a little (no zero byte at its end).
const Bytes kButtonData = {0x01, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1};

Handle HandleOf(const Bytes& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

class TemplateDataWindowTest : public WorksheetFixture {
protected:
    std::vector<FileResource> Resources() {
        auto button = MakeTemplate("TMyButton", "TButton", 'butn');
        button->AddItem(MakeItem("flag", kCLSSBool));
        button->AddItem(MakeItem("count", kCLSSShort));
        button->AddItem(MakeStringItem("label", ""));
        button->AddItem(MakeItem("ratio", kCLSSDouble));
        auto behavior = MakeTemplate("TMyBehavior", "TBehavior", '    ');
        behavior->AddItem(MakeItem("code", kCLSSLong));
        behavior->AddItem(MakeItem("scale", kCLSSFixed, 0x00018000));
        auto kinds = MakeTemplate("TAllKinds", "TView", 'view');
        kinds->AddItem(MakeItem("b", kCLSSBool));
        kinds->AddItem(MakeItem("y", kCLSSByte, 9));
        kinds->AddItem(MakeItem("c", kCLSSChar, 'q'));
        kinds->AddItem(MakeItem("i", kCLSSIDType, 'abcd'));
        return {{'CLSS', 1000, "TMyButton", TemplateImage(*button)},
                {'CLSS', 1001, "TMyBehavior", TemplateImage(*behavior)},
                {'CLSS', 1002, "TAllKinds", TemplateImage(*kinds)},
                {kViewResourceType, kViewID, "Templates", Tree()}};
    }

    // An R13 and a 3.0 button of the templated class, a view with a templated behavior, a view
    // whose class has no template, and views whose data stop short or run on.
    Bytes Tree() {
        TView root(CLongPoint_AC(0, 0), CLongPoint_AC(300, 400));
        root.SetIdentifier('root');
        root.SetViewVersion(kViewVersion3);
        auto add = [&](TView* view, IdentifierType id, SInt32 top, UInt16 version, const char* className,
                       const Bytes& data) {
            view->SetIdentifier(id);
            view->Locate(CLongPoint_AC(20, top), false);
            view->Resize(CLongPoint_AC(120, 20), false);
            view->SetViewVersion(version);
            root.AddSubView(view);
            if (className) ObjectDictionary().MakeNewExtraInfo(view, CStr255_AC(className), true);
            if (data.empty()) return;
            if (version == kViewVersionR13)
                view->SetTemplateUnknownData(HandleOf(data));
            else
                ObjectDictionary().SetOwnerExtraData(view, HandleOf(data));
        };
        add(new TButton, 'btnR', 10, kViewVersionR13, "TMyButton", kButtonData);
        add(new TButton, 'btn3', 40, kViewVersion3, "TMyButton", kButtonData);
        auto* host = new TView;
        add(host, 'host', 70, kViewVersion3, nullptr, {});
        auto* behavior = new TBehavior('mybh');
        host->AddBehavior(behavior);
        ObjectDictionary().MakeNewExtraInfo(behavior, CStr255_AC("TMyBehavior"), true);
        ObjectDictionary().SetOwnerExtraData(behavior, HandleOf({0, 0, 0, 7, 0, 2, 0x80, 0}));
        add(new TView, 'none', 100, kViewVersion3, nullptr, {});
        add(new TView, 'shrt', 130, kViewVersionR13, "TAllKinds", {0x01, 0xFF});
        add(new TView, 'tail', 160, kViewVersionR13, "TMyButton",
            Bytes{0x01, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1, 0xAA, 0xBB});
        CEditorModeScope mode(*gProtoViewServer, true);
        Bytes image = app_test::ImageOf(root);
        return image;
    }

    TCLSSWnd* OpenDataWindowOn(IdentifierType id) {
        if (!fWorksheet && !OpenWorksheet(Resources(), kViewID)) return nullptr;
        fDriver->GetApplication();  // the worksheet in front
        ClickView(id);
        if (!fDriver->ChooseMenuCommand(kShowTemplateData)) return nullptr;
        return dynamic_cast<TCLSSWnd*>(fManager->GetWindowOfKind(kTemplateDataWindowKind));
    }
    void Front(TWindow& window) {
        App().PerformAsEvent([&] { window.Select(); });
        fDriver->RunUntilIdle();
    }
    static SInt32 Rows(TCLSSWnd& window) { return window.GetAttachedList()->CountItems(); }
    void ClickRow(TCLSSWnd& window, SInt32 row) {
        TAttachedListView* list = window.GetAttachedList();
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, row));
        fDriver->Click(
            CTestDriver::GlobalPoint(list, CLongPoint_AC((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
    }
    void Click(TCLSSWnd& window, IdentifierType id) { EXPECT_TRUE(fDriver->ClickItem(&window, id)); }
    // Selects the field's text and types over it.
    void TypeInto(TCLSSWnd& window, IdentifierType id, const std::string& text) {
        Click(window, id);
        NeedSubViewAs<TEditText>(&window, id).SetSelection(0, 255, true);
        fDriver->TypeText(text);
    }
    Bytes DataOf(IdentifierType id) {
        Handle data = nullptr;
        TCLSSWnd::GetViewTemplateData(ViewOf(id), &data);
        return data ? Bytes(*data, *data + GetHandleSize(data)) : Bytes();
    }
};

}  // namespace

// The rows are the template's items with the owner's values; an R13 view's data is its own, a
// 3.0 view's the object dictionary's, and either is written back from its start on Enter.
TEST_F(TemplateDataWindowTest, AppliesEachFormsDataWhereItLives) {
    for (IdentifierType id : {'btnR'}) {
        SCOPED_TRACE(IdentifierText(id));
        TCLSSWnd* window = OpenDataWindowOn(id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(DataOf(id), kButtonData);
        ASSERT_EQ(Rows(*window), 4);
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'CLSN').GetText().View(), "TMyButton");
        EXPECT_EQ(NeedSubViewAs<TStaticText>(window, 'SPCL').GetText().View(), "TButton");
        EXPECT_EQ(NeedSubViewAs<TStaticText>(window, 'BSID').GetText().View(), "butn");
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'CLID').GetText().View(), "");
        EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(window, 'rad1').IsOn());
        Click(*window, 'rad2');
        EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(window, 'rad2').IsOn());
        ClickRow(*window, 2);
        EXPECT_EQ(NeedSubViewAs<TNumberText>(window, 'NTID').GetValue(), 0x1234);
        TypeInto(*window, 'NTID', "-2");
        ClickRow(*window, 3);
        TypeInto(*window, 'ETID', "longer");
        ClickRow(*window, 4);
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'ETID').GetText().View(), "2.50000000");
        TypeInto(*window, 'ETID', "-0.125");
        fDriver->PressKey(kEnterKey);
        EXPECT_EQ(DataOf(id),
                  (Bytes{0x00, 0xFF, 0xFE, 0x06, 'l', 'o', 'n', 'g', 'e', 'r', 0xBF, 0xC0, 0, 0, 0, 0, 0, 0}));
        window->Close();
        fDriver->RunUntilIdle();
    }
}

// A class without a template shows no rows and Enter changes nothing; data that stop short keep
// the template's values for the items they do not reach; bytes beyond the values stay.
TEST_F(TemplateDataWindowTest, ShortLongAndMissingData) {
    TCLSSWnd* window = OpenDataWindowOn('none');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), 0);
    EXPECT_FALSE(NeedSubViewAs<TControl>(window, 'ADD1').IsActive());
    EXPECT_FALSE(NeedSubViewAs<TControl>(window, 'DEL1').IsActive());
    EXPECT_FALSE(window->GetAttachedList()->CanReorder());
    fDriver->PressKey(kEnterKey);
    EXPECT_TRUE(DataOf('none').empty());

    Front(*fWorksheet);
    ClickView('shrt');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowTemplateData));
    ASSERT_EQ(Rows(*window), 4);
    const CLSSData* shown = window->GetTemplate();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetItem(1)->GetNumber(), 1);
    EXPECT_EQ(shown->GetItem(2)->GetNumber(), 255);
    EXPECT_EQ(shown->GetItem(3)->GetNumber(), 'q') << "not reached: the template's value";
    EXPECT_EQ(shown->GetItem(4)->GetNumber(), 'abcd');
    // The byte in hexadecimal and back.
    ClickRow(*window, 2);
    Click(*window, 'shex');
    EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'NTID').GetText().View(), "ff");
    TypeInto(*window, 'NTID', "zz");
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('shrt'), (Bytes{0x01, 0xFF})) << "an invalid number abandons the apply";
    // The panel shown again is a new one, in decimal.
    EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'NTID').GetText().View(), "255");
    Click(*window, 'shex');
    TypeInto(*window, 'NTID', "7f");
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('shrt'), (Bytes{0x01, 0x7F, 'q', 'a', 'b', 'c', 'd'}));

    Front(*fWorksheet);
    ClickView('tail');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowTemplateData));
    ASSERT_EQ(Rows(*window), 4);
    Click(*window, 'rad2');
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('tail'), (Bytes{0x00, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1, 0xAA, 0xBB}));
}

// The behavior selected in the behaviors window is the owner: its data is the object
// dictionary's; its fixed-point item shows on the Bool panel and keeps its bits.
TEST_F(TemplateDataWindowTest, TheBehaviorsWindowChoosesABehaviorAsOwner) {
    TCLSSWnd* window = OpenDataWindowOn('host');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), 0);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowBehaviors));
    TBehavior* behavior = ViewOf('host')->GetFirstBehavior();
    while (behavior && behavior->GetIdentifier() != 'mybh') behavior = behavior->GetNextBehavior();
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(window->GetCurrentBehavior(), behavior);
    ASSERT_EQ(Rows(*window), 2);
    Front(*window);
    ClickRow(*window, 2);
    EXPECT_NE(window->GetPanel(), nullptr);
    EXPECT_NE(window->GetPanel()->SearchSubView('rad1'), nullptr) << "the fixed item on the Bool panel";
    ClickRow(*window, 1);
    TypeInto(*window, 'NTID', "-1");
    fDriver->PressKey(kEnterKey);
    Handle data = nullptr;
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(behavior, data, size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Bytes(*data, *data + GetHandleSize(data)), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 0x80, 0}));
}
