// Every view of the real view resources, every panel the attributes window stacks for it:
// the panels filled from the view and applied as they stand change none of the view's stored
// bytes. A field a panel shows in another form than the view keeps it (a flag read from one
// field and written to another, a title rebuilt from its list) shows here as a changed image.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "app/manager/ViewUtilities.h"
#include "attributes/AttributesWindow.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/attributes/AttributesFixture.h"

namespace {

using namespace app_test;

class PanelRoundTrip : public AttributesFixture {
protected:
    // The view made the special view of the selection, as a click makes it, and its panels shown.
    void Choose(TView* view) {
        App().PerformAsEvent([&] {
            fManager->ClearSelections();
            fManager->AddViewToSelection(view);
            fManager->SetSpecialView(view);
            fManager->RefreshSelection(kNoWindowSender, true);
        });
        fDriver->RunUntilIdle();
        if (!Attributes()) {
            ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
            fDriver->RunUntilIdle();
        }
        ASSERT_NE(Attributes(), nullptr);
    }

    // Each view of each resource of the file applied unchanged; answers how many were applied.
    int ApplyEveryViewUnchanged(const std::string& fixture) {
        const std::string copy = fFiles.Path() + "/" + fixture;
        std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture, copy);
        FSSpec file;
        EXPECT_EQ(FSMakeFSSpecFromPath(copy, &file), noErr);
        fDocument = Open(file);
        if (!fDocument) {
            ADD_FAILURE() << fixture << " does not open";
            return 0;
        }
        std::vector<ResID> ids;
        CViewRsrcSortedList* list = fDocument->GetViewRsrcList();
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
            if (CVBCManager* m = list->At(i); m->GetRsrcType() == kViewResourceType && m->CanWriteEdits())
                ids.push_back(m->GetRsrcID());
        int applied = 0;
        for (ResID id : ids) {
            if (!OpenWorksheetOfDocument(id)) {
                ADD_FAILURE() << "View " << id << " has no worksheet";
                continue;
            }
            TProtoView* proto = fManager->GetProtoViewIfRead();
            std::vector<TView*> views;
            if (fManager->GetProtoWindow()) views.push_back(proto);
            ForEachViewBelow(proto, [&views](TView* v) {
                // A scroller's own bar has no panels: it shows the empty one.
                if (!dynamic_cast<TScrollerScrollBar*>(v)) views.push_back(v);
            });
            for (TView* view : views) {
                TView* stored = view == proto ? static_cast<TView*>(fManager->GetProtoWindow()) : view;
                const char* className = CClassRegistration_AC::GetClassNameFromTypeID(*stored);
                SCOPED_TRACE(fixture + ", View " + std::to_string(id) + ", " + (className ? className : "?") + " '" +
                             IdentifierText(stored->GetIdentifier()) + "'");
                Choose(view);
                if (HasFatalFailure()) return applied;
                if (Stack().GetCurrentView() != view) {
                    ADD_FAILURE() << "the attributes window shows another view";
                    continue;
                }
                const std::vector<UInt8> before = ImageOf(*stored);
                const CStr255_AC nameBefore = StoredClassName(stored);
                App().PerformAsEvent([&] { Attributes()->ApplyChanges(); });
                fDriver->RunUntilIdle();
                const std::vector<UInt8> after = ImageOf(*stored);
                EXPECT_TRUE(after == before) << "the panels changed the view's stored bytes";
                // The class name its record names, written in the record's frame.
                EXPECT_TRUE(StoredClassName(stored) == nameBefore)
                    << "the panels changed the class name the view names";
                ++applied;
            }
            App().PerformAsEvent([&] { Attributes()->CloseByUser(); });
            App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
            fDriver->RunUntilIdle();
        }
        return applied;
    }

    static CStr255_AC StoredClassName(TView* view) {
        CStr255_AC name;
        ObjectDictionary().GetOwnerClassName(view, name, true);
        return name;
    }

    static std::string IdentifierText(IdentifierType id) {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8) text += char((id >> shift) & 0xFF);
        return text;
    }
};

TEST_F(PanelRoundTrip, EveryViewOfTheRealViewsFileAppliedUnchangedKeepsItsBytes) {
    EXPECT_GT(ApplyEveryViewUnchanged("xpostfacto-views.rsrc"), 0);
}

TEST_F(PanelRoundTrip, EveryViewOfTheOlderProgressWindowAppliedUnchangedKeepsItsBytes) {
    EXPECT_GT(ApplyEveryViewUnchanged("xpostfacto-progress-b566339.rsrc"), 0);
}

}  // namespace
