// What the documents, managers and windows use of the behavior, adorner and class-template units:
// each class is registered by its name at start-up, and the operations they call are there in the
// forms they call them in.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "app/util/CLSSMgr.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace app_test;

class BedornerServices : public AppFixture {};

// Each row: a class the other subsystems make by name, from the unit that registers it.
const char* const kRegisteredByName[] = {
    // the helper descriptors
    "TBehaviorHelper", "TStandardBehaviorHelper", "TAdornerHelper", "TStandardAdornerHelper",
    "TResizeIconAdornerHelper", "TCompatibilityAdornerHelper", "TDialogBehaviorHelper", "TTabberHelper",
    "TViewTabberHelper", "TMultiWindowTabberHelper", "TDragDropBehaviorHelper", "TBaseSizerHelper",
    // the bedorner windows and their lists
    "TBedornWnd", "THelperListView", "TAvailListView", "TAttachedListView", "TAddedListView", "TActBuildWind",
    "TAdornWnd",
    // the template data window
    "TCLSSWnd", "TCLSSHelper", "THexNumText", "TBoolTemplateHelper", "TStringTemplateHelper",
    // the template list window, its editor and clip view
    "TCLSSViewWindow", "TCViewerGridView", "TEditCLSSWindow", "TCAvailListView", "TCAttachedListView", "TCLSSClipView"};

TEST_F(BedornerServices, EveryClassOtherPartsMakeByNameIsRegistered) {
    for (const char* name : kRegisteredByName) ExpectMadeByName(name);
}

// The item types' helpers are chosen by these names, in type order.
TEST_F(BedornerServices, TheTemplateNamesAreInTypeOrder) {
    const char* const expected[] = {"TBoolTemplate",  "TByteTemplate",  "TCharTemplate",   "TIDTypeTemplate",
                                    "TShortTemplate", "TLongTemplate",  "TStringTemplate", "TFixedTemplate",
                                    "TFloatTemplate", "TDoubleTemplate"};
    static_assert(std::size(expected) == kCLSSTypeCount);
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_STREQ(kTemplateNames[i], expected[i]) << i;
}

// A name that is empty, or any name in an empty manager, is found nowhere.
TEST_F(BedornerServices, AnEmptyNameOrAnEmptyManagerFindsNoTemplate) {
    CLSSMgr manager;
    EXPECT_EQ(manager.FindCLSSTemplate(CStr255_AC("TMyButton")), 0);
    EXPECT_EQ(manager.FindCLSSTemplate(CStr255_AC()), 0);
    manager.CalcBaseClassSize();  // nothing to size: no effect, no error
}

}  // namespace
