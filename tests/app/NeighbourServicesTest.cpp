// What each side of the program uses of the other, named once: the editing windows' classes and
// operations that the documents and managers rely on, and the services of the streams, the
// documents, the managers and the view classes that the editing windows, panels and writers
// call, each in the form its callers use and with the result they rely on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/util/EditorGlobals.h"
#include "app/util/IDTexts.h"
#include "app/util/LongString.h"
#include "app/startup/ProtoApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcInfo.h"
#include "app/util/RsrcUtilities.h"
#include "app/viewlist/SelectedRowIterator.h"
#include "app/manager/SubViewListIterator.h"
#include "app/util/TextMeasures.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/EditorUnits.h"
#include "editor/worksheet/InterAction.h"
#include "editor/MeasureWindow.h"
#include "editor/ToolPalette.h"
#include "editor/ToolSelection.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Button.h"
#include "framework/views/GridView.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/AppTestSupport.h"
#include "viewclasses/ViewHelper.h"

namespace {

using namespace app_test;

class NeighbourServices : public AppFixture {
public:
    TProtoApplication& Application() { return App(); }
};

// Each row: a class the documents and managers, or the panels and writers, make by name from a
// view resource, and the unit that registers it at start-up.
const char* const kRegisteredByName[] = {
    // the editing windows' units, in their order
    "TDirectEditText", "TMeasureWindow", "TMeasurement", "TStandardPalette", "TPaletteGrid", "TEditToolGrid",
    "TStdToolGrid", "TInfoText", "TDecompView", "TDisplayWindow", "TAdornWindow", "TPasteVVV", "TWorksheetWindow",
    "TWSScroller", "TWSDialogView", "THierarchyWindow", "TInterAction", "TCreationResponder", "TSprdEvenDialogView",
    "TProtoMeasureWindow",
    // the view classes the editor reads resources into, and the plain twins of its own windows
    "TProtoView", "TIncludeView_VX", "TEditText_VX", "TNumberText_VX", "TTextGridView_VX", "TTextListView_VX",
    "TIcon_VX", "TPattern_VX", "TPicture_VX", "TPopup_VX", "TIconPopup_VX", "TNumberText_MA", "TEditText_MA",
    "TPopup_MA"};

TEST_F(NeighbourServices, EveryClassOtherPartsMakeByNameIsRegistered) {
    for (const char* name : kRegisteredByName) ExpectMadeByName(name);
}

// A 'cicn' of 2 by 2 pixels at 1 bit: red on the left, blue on the right, the right column masked
// out (the pixel map is drawn whole all the same).
std::vector<UInt8> SmallColorIcon() {
    std::vector<UInt8> data;
    auto u16 = [&](UInt16 v) {
        data.push_back(UInt8(v >> 8));
        data.push_back(UInt8(v));
    };
    auto u32 = [&](UInt32 v) {
        u16(UInt16(v >> 16));
        u16(UInt16(v));
    };
    // the pixel map: base address, row bytes (with the pixel-map flag), bounds
    u32(0);
    u16(0x8002);
    for (UInt16 v : {0, 0, 2, 2}) u16(v);
    u16(0);           // version
    u16(0);           // pack type
    u32(0);           // pack size
    u32(0x00480000);  // horizontal resolution
    u32(0x00480000);  // vertical resolution
    u16(0);           // pixel type
    u16(1);           // pixel size
    u16(1);           // component count
    u16(1);           // component size
    u32(0);           // plane bytes
    u32(0);           // colour table
    u32(0);           // reserved
    // the mask's bit map: base address, row bytes, bounds
    u32(0);
    u16(2);
    for (UInt16 v : {0, 0, 2, 2}) u16(v);
    // the one-bit image's bit map: none
    u32(0);
    u16(0);
    for (UInt16 v : {0, 0, 0, 0}) u16(v);
    u32(0);  // icon data handle
    // mask bits: the left column only
    u16(0x8000);
    u16(0x8000);
    // the colour table: seed, flags, size (entries - 1), then value and red, green, blue
    u32(0);
    u16(0);
    u16(1);
    for (UInt16 v : {0, 0xFFFF, 0, 0}) u16(v);
    for (UInt16 v : {1, 0, 0, 0xFFFF}) u16(v);
    // the pixels: 0 (red) then 1 (blue) in each row
    u16(0x4000);
    u16(0x4000);
    return data;
}

struct ServiceCase {
    const char* name;
    std::function<void(NeighbourServices&)> check;
};

// The operations, in the forms their callers use: each named once here.
const std::vector<ServiceCase>& ServiceCases() {
    static const std::vector<ServiceCase> cases = {
        {"CVBCManager::FirstFromSelectionList and LastFromSelectionList",
         [](NeighbourServices&) {
             TProtoDocument document(nullptr, 'ZVQd', nullptr, nullptr, false);
             CVBCManager manager(&document, 128, CStr255_AC("Sel"), 'View', false);
             EXPECT_EQ(manager.FirstFromSelectionList(true), nullptr);
             EXPECT_EQ(manager.LastFromSelectionList(true), nullptr);
             TProtoView* proto = manager.GetProtoView(false);
             auto* a = new TView;
             auto* b = new TView;
             proto->AddSubView(a);
             proto->AddSubView(b);
             manager.AddViewToSelection(a);
             manager.AddViewToSelection(b);
             manager.AddViewToSelection(proto);
             EXPECT_EQ(manager.LastFromSelectionList(true), proto);
             EXPECT_EQ(manager.LastFromSelectionList(false), b);  // the next one inward
             EXPECT_EQ(manager.FirstFromSelectionList(false), a);
             manager.ClearSelections();
             manager.AddViewToSelection(proto);
             EXPECT_EQ(manager.LastFromSelectionList(false), nullptr);
             manager.ClearSelections();
         }},
        {"GetTextStyleFontInfo",
         [](NeighbourServices&) {
             FontInfo small, big;
             GetTextStyleFontInfo(CTextStyle_AC::kApplicationSmallStyle, small);
             CTextStyle_AC large = CTextStyle_AC::kSystemStyle;
             large.fTextSize = 24;
             GetTextStyleFontInfo(large, big);
             EXPECT_GT(small.ascent, 0);
             EXPECT_GT(big.ascent + big.descent, small.ascent + small.descent);
             EXPECT_EQ(big.ascent + big.descent + big.leading, GetFontHt(large));
         }},
        {"PlotCIcon_VX",
         [](NeighbourServices&) {
             const std::vector<UInt8> bytes = SmallColorIcon();
             Handle icon = NewHandle(SInt32(bytes.size()));
             std::copy(bytes.begin(), bytes.end(), *icon);
             const SInt8 state = HGetState(icon);
             CGrafPort port(40, 40);
             CSavePort saved(&port);
             const Rect r{0, 0, 20, 20};
             EraseRect(&r);
             PlotCIcon_VX(r, icon);
             // The left half red; the right half blue, though the mask leaves it out.
             EXPECT_EQ(GetPixelValue(5, 5), 0xFF0000u);
             EXPECT_EQ(GetPixelValue(15, 5), 0x0000FFu);
             EXPECT_EQ(HGetState(icon), state);
             // Bytes that are no colour icon draw nothing.
             SetHandleSize(icon, 10);
             EraseRect(&r);
             PlotCIcon_VX(r, icon);
             EXPECT_EQ(GetPixelValue(5, 5), 0xFFFFFFu);
             DisposeHandle(icon);
         }},
        {"CSelectedRowIterator",
         [](NeighbourServices&) {
             TGridView grid;
             grid.InsRowLast(5, 10);
             grid.InsColLast(3, 20);
             for (CLongPoint_AC cell : {CLongPoint_AC(3, 4), CLongPoint_AC(1, 2), CLongPoint_AC(2, 2)})
                 grid.SelectCell(cell, true, false, true);
             CSelectedRowIterator rows(&grid);
             EXPECT_EQ(rows.CurrentCell(), CLongPoint_AC(1, 2));
             EXPECT_EQ(rows.Next().v, 4);  // row 2's other cell is passed over
             EXPECT_EQ(rows.Next().v, 0);
             EXPECT_FALSE(rows.More());
             EXPECT_EQ(rows.First(), CLongPoint_AC(1, 2));
             EXPECT_EQ(SelectedRowsOf(&grid), (std::vector<SInt32>{2, 4}));
             EXPECT_TRUE(SelectedRowsOf(nullptr).empty());
         }},
        {"TProtoApplication::ChooseDocument",
         [](NeighbourServices& test) {
             files_test::TempFolder folder;
             const std::string path = folder.Path() + "/Styles.rsrc";
             CreateResFile(path);
             std::vector<FSSpec> files;
             SInt16 answer = kFileDialogCancel;
             SetModalResponder([&](TWindow*) -> IdentifierType {
                 CFileDialogState* dialog = GetPosedFileDialog();
                 if (!dialog) return kNoIdentifier;
                 dialog->folder = folder.Path();
                 dialog->ReadListing();
                 dialog->name = CStr255_AC("Styles.rsrc");
                 return IdentifierType(answer);
             });
             EXPECT_FALSE(test.Application().ChooseDocument(cChooseResourceFile, files));
             EXPECT_TRUE(files.empty());
             answer = kFileDialogOK;
             EXPECT_TRUE(test.Application().ChooseDocument(cChooseResourceFile, files));
             SetModalResponder({});
             ASSERT_EQ(files.size(), 1u);
             EXPECT_EQ(files[0].Path(), path);
         }},
        {"BlankPadViewID, IDTypeToString, SetStringLength, MenuItemToRsrcID, MenuItemToName",
         [](NeighbourServices&) {
             CStr255_AC two("ab");
             EXPECT_EQ(BlankPadViewID(two), IdentifierType('ab  '));
             CStr255_AC text;
             IDTypeToString('View', text);
             EXPECT_EQ(text.ToString(), "View");
             CStr255_AC long10("abcdefghij");
             SetStringLength(long10, 4);
             EXPECT_EQ(long10.ToString(), std::string("abc") + char(0xC9));
             CStr255_AC item("  130  Big");
             EXPECT_EQ(MenuItemToRsrcID(item), 130);
             CStr255_AC name;
             MenuItemToName(name, CStr255_AC("  130  "));
             EXPECT_EQ(name.ToString(), "No Name");
         }},
        {"CanHaveDefaultSize, GetDefaultSize, GetOldRsrcID, IsIconType, IsPatternType, GetClassDesc_VX",
         [](NeighbourServices&) {
             TButton button;
             EXPECT_TRUE(CanHaveDefaultSize(&button));
             EXPECT_FALSE(CanHaveDefaultSize(nullptr));
             CLongPoint_AC size;
             GetDefaultSize(size, &button);
             EXPECT_EQ(size.v, GetFontHt(button.GetTextStyle()) + 4);
             ResType type = 0;
             EXPECT_EQ(GetOldRsrcID(&button, type), 0);
             EXPECT_EQ(type, ResType('    '));
             EXPECT_TRUE(IsIconType('cicn'));
             EXPECT_TRUE(IsPatternType('ppat'));
             EXPECT_FALSE(IsIconType('PICT'));
             EXPECT_NE(GetClassDesc_VX(OSType('butn')), nullptr);
         }},
        {"MatchScrollbars, CSubViewListIterator, GetRealClassNameHack",
         [](NeighbourServices&) {
             CStr255_AC name("TEditText_VX");
             GetRealClassNameHack(name);
             EXPECT_EQ(name.ToString(), "TEditText");
             TView container;
             container.AddSubView(new TView);
             container.AddSubView(new TView);
             SInt32 seen = 0;
             for (CSubViewListIterator views(&container); views.More(); views.Advance()) ++seen;
             EXPECT_EQ(seen, 2);
         }},
        {"CreationToolSelected and the view-helper registry",
         [](NeighbourServices&) {
             const SInt16 helpers = GetNumberOfViewHelpers();
             ASSERT_GT(helpers, 0);
             EXPECT_NE(GetIndexedViewHelper(1), nullptr);
             CStr255_AC signatureName;
             GetIndexedViewHelper(1)->GetSignatureName(signatureName);
             EXPECT_EQ(GetViewHelperWithName(signatureName), GetIndexedViewHelper(1));
             const SInt16 saved = gActiveTool;
             gActiveTool = SInt16(4023 + helpers);
             EXPECT_TRUE(CreationToolSelected());
             gActiveTool = SInt16(4024 + helpers);
             EXPECT_FALSE(CreationToolSelected());
             gActiveTool = saved;
         }},
        {"CLongString, CRsrcInfo, MakeNewExtraInfo",
         [](NeighbourServices&) {
             CLongString text(nullptr);
             EXPECT_EQ(text.AppendString(CStr255_AC("abc")), 0);
             Handle copy = text.ReturnText();
             EXPECT_EQ(GetHandleSize(copy), 3);
             DisposeHandle(copy);
             CRsrcInfo info(nullptr, 128, CStr255_AC(std::string(40, 'n')), 'PICT');
             EXPECT_EQ(info.GetName().Length(), 40);
             TView view;
             CExtraInfo* record = ObjectDictionary().MakeNewExtraInfo(&view, CStr255_AC("TMyView"), true);
             EXPECT_EQ(ObjectDictionary().GetInfoForOwner(&view), record);
         }},
    };
    return cases;
}

TEST_F(NeighbourServices, TheOperationsOtherPartsCallBehaveAsTheyRelyOn) {
    for (const ServiceCase& c : ServiceCases()) {
        SCOPED_TRACE(c.name);
        c.check(*this);
    }
}

}  // namespace
