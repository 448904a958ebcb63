// The panels as their tables state them, against the layouts the application builds them from:
// every row's control is in the panel resource, once, of the row's kind; a panel class that
// exists is the class its layout's root records; and the special controls behave as the panels
// need them to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/util/RsrcUtilities.h"
#include "attributes/Block.h"
#include "attributes/PanelControls.h"
#include "attributes/PanelRows.h"
#include "attributes/ViewBlocks.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/backend/Screen.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/EditText.h"
#include "framework/windows/Window.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/Pattern.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ViewContracts.h"
#include "tests/app/AppTestSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using namespace app_test;

class PanelContract : public AppFixture {
protected:
    // The panel resource as the application builds it.
    std::unique_ptr<TView> Build(ResID id) {
        CUseApplicationResFile useApplication;
        return std::unique_ptr<TView>(TViewServer::GetViewServer()->DoCreateViews(nullptr, nullptr, id, {}));
    }
};

int CountIdentifier(const TView& view, IdentifierType identifier) {
    int count = view.GetIdentifier() == identifier ? 1 : 0;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) count += CountIdentifier(*view.GetSubView(i), identifier);
    return count;
}

TEST_F(PanelContract, EveryBlocksRowsAreItsLayoutsControls) {
    size_t checked = 0;
    for (const ViewResourceContract& contract : ApplicationViewContracts()) {
        if (!contract.rootBecomes) continue;
        for (const BlockLayoutEntry& block : BlockLayouts()) {
            if (std::string(block.className) != contract.rootBecomes) continue;
            SCOPED_TRACE("'View' " + std::to_string(contract.id) + " " + block.className);
            std::unique_ptr<TView> panel = Build(contract.id);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*panel), std::string(block.className));
            for (const PanelRowLayout& row : block.layout()) {
                SCOPED_TRACE(FourCCBytes(row.identifier));
                EXPECT_EQ(CountIdentifier(*panel, row.identifier), 1);
                EXPECT_TRUE(IsPanelControl(panel->SearchSubView(row.identifier), row.control));
            }
            ++checked;
        }
    }
    // 1201 to 1219, 1221 to 1223 and their 3.0 forms; the helpers' 3104, 3106 to 3116 and 3120.
    EXPECT_EQ(checked, 57u);
}

// Once its class exists, a layout that names it must hold it: a root or control built as its
// framework base would lose what the class adds.
TEST_F(PanelContract, AClassThatExistsIsTheOneItsLayoutRecords) {
    auto isStandIn = [](const char* name) {
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(name);
        return !desc;
    };
    for (const ViewResourceContract& contract : ApplicationViewContracts()) {
        if (contract.id < 1201 || contract.id > 1273) continue;
        SCOPED_TRACE("'View' " + std::to_string(contract.id));
        std::unique_ptr<TView> panel = Build(contract.id);
        ASSERT_NE(panel, nullptr);
        if (contract.rootBecomes && !isStandIn(contract.rootBecomes)) {
            EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*panel), std::string(contract.rootBecomes));
        }
        for (const ViewIdentifierContract& wanted : contract.identifiers) {
            if (!wanted.becomes || isStandIn(wanted.becomes)) continue;
            SCOPED_TRACE(FourCCBytes(wanted.identifier));
            TView* view = panel->SearchSubView(wanted.identifier);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*view), std::string(wanted.becomes));
        }
    }
}

TEST_F(PanelContract, ThreeOhPanelsAreBuiltOnceFromTheirOwnIDsAndHelpersFromTheirs) {
    TView container;
    CBlockCache cache(true);
    TBlock* first = cache.ShowBlock(1201, &container, CLongPoint_AC(0, 10));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<TViewBlockThree*>(first), nullptr);  // 1251, not 1201
    TBlock* again = cache.ShowBlock(1201, &container, CLongPoint_AC(0, 40));
    EXPECT_EQ(again, first);
    EXPECT_EQ(cache.GetBuildCount(), 1);
    EXPECT_EQ(again->GetLocation(), CLongPoint_AC(0, 40));
    EXPECT_TRUE(again->IsShown());
    // A helper's panel in the same list is found under its own ID, never built from ID + 50.
    auto* helperPanel = new TNoDataBlock;
    cache.GetBlockList().Insert(std::make_unique<CBlockListItem>(3002, helperPanel));
    EXPECT_EQ(cache.ShowBlock(3002, &container, CLongPoint_AC()), helperPanel);
    EXPECT_EQ(cache.GetBuildCount(), 1);
    // A resource whose root is no panel is refused, and nothing is cached for it.
    const SInt16 notAPanel = kResourcePickerViewID - 50;
    try {
        cache.ShowBlock(notAPanel, &container, CLongPoint_AC());
        ADD_FAILURE() << "a window was taken as a panel";
    } catch (const CException_AC& failure) { EXPECT_EQ(failure.GetError(), kNotAPanelErr); }
    EXPECT_EQ(cache.GetBlockList().FindByID(notAPanel), 0);
    cache.FreeEachBlock();
    EXPECT_EQ(container.CountSubViews(), 0);
    cache.ShowBlock(1201, &container, CLongPoint_AC());
    EXPECT_EQ(cache.GetBuildCount(), 2);
    cache.FreeEachBlock();
}

TEST_F(PanelContract, PatternEditorShowsBitsAsThePatternLooksAndGivesTheBytesBack) {
    std::unique_ptr<TView> panel = Build(1251);
    ASSERT_NE(panel, nullptr);
    auto* editor = dynamic_cast<TPatternEdit*>(panel->SearchSubView('UPAT'));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetNumberOfRows(), 8);
    ASSERT_EQ(editor->GetNumberOfCols(), 8);
    editor->SetPattern(PatternBytes{0x80, 0, 0, 0, 0, 0, 0, 0x01});
    EXPECT_TRUE(editor->IsCellSelected(CLongPoint_AC(1, 1)));  // column 1, row 1
    EXPECT_TRUE(editor->IsCellSelected(CLongPoint_AC(8, 8)));
    EXPECT_EQ(editor->CountSelectedCells(), 2);
    for (const PatternBytes& bytes : {PatternBytes{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
                                      PatternBytes{0x80, 0x01, 0x42, 0, 0xFF, 0, 0x10, 0x08}, PatternBytes{}}) {
        editor->SetPattern(bytes);
        EXPECT_EQ(editor->GetPattern(), bytes);
    }
}

TEST_F(PanelContract, APatternOfFewerThanEightBytesShowsAnEmptyGrid) {
    TPatternEdit editor;
    editor.InsRowBefore(1, 8, 8);
    editor.InsColBefore(1, 8, 8);
    editor.SetPattern(PatternBytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // A 4-byte 'PAT ' in a file of the test's own.
    files_test::TempFolder folder;
    const std::string path = folder.Path() + "/Short.rsrc";
    CSaveResFile_AC saved;
    CreateResFile(path);
    const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    Handle shortPattern = NewHandle(4);
    AddResource(shortPattern, 'PAT ', 500, CStr255_AC("Short").Pascal());
    TPattern view;
    view.SetPreferColor(false);
    view.SetPatternRsrcID(500, false);
    editor.SetPatternFromView(view);
    EXPECT_EQ(editor.CountSelectedCells(), 0);
    CloseResFile(refNum);
}

// A view that counts the events its subviews send up the chain.
class TCountingView : public TView {
public:
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override {
        ++fEvents;
        TView::DoEvent(eventNumber, source, event);
    }
    int fEvents = 0;
};

// The panels fill their controls in code; only the user's hand may send the controls' events.
TEST_F(PanelContract, FillingControlsInCodeSendsNoEvent) {
    std::unique_ptr<TView> panel = Build(1251);
    ASSERT_NE(panel, nullptr);
    TCountingView counter;
    TView* raw = panel.release();
    counter.AddSubView(raw);
    SetPanelValue(raw, 'SHWN', PanelControl::kCheckBox, 0);
    SetPanelValue(raw, 'HLOC', PanelControl::kNumber, 12);
    SetPanelValue(raw, 'HPOP', PanelControl::kPopup, 3);
    SetPanelValue(raw, 'CLID', PanelControl::kIdentifier, SInt32('abcd'));
    NeedSubViewAs<TEditText>(raw, 'CLSS').SetText(CStr255_AC("TView"), true);
    EXPECT_EQ(counter.fEvents, 0);
    EXPECT_EQ(GetPanelValue(raw, 'HPOP', PanelControl::kPopup), 3);
    EXPECT_EQ(GetPanelValue(raw, 'CLID', PanelControl::kIdentifier), SInt32('abcd'));
}

// A window that counts the Tab notices of its number fields.
class TTabCountingWindow : public TWindow {
public:
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override {
        if (eventNumber == kTabTypedEvent) ++fTabs;
        TWindow::DoEvent(eventNumber, source, event);
    }
    int fTabs = 0;
};

TEST_F(PanelContract, ATabInTheStyleNumberFieldTellsItsWindow) {
    TTabCountingWindow window;
    auto* field = new TTextWindowNum;
    field->Resize(CLongPoint_AC(40, 16), false);
    window.AddSubView(field);
    for (UInt8 key : {UInt8('7'), kCharTab}) {
        ScreenEvent typed;
        typed.kind = ScreenEventKind::kKeyDown;
        typed.charCode = key;
        TToolboxEvent event(typed);
        field->DoKeyEvent(&event);
    }
    EXPECT_EQ(window.fTabs, 1);
}

}  // namespace
