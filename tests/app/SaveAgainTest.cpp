// A real views file with one view of every view resource nudged by the arrow key and saved, then
// reopened, every resource read into its worksheet again and saved once more: the second file
// holds the same resources as the first, byte for byte. Whatever the editor sets on a view for
// itself while it shows it (idling stopped, placeholder menus, edit-mode behaviors) stays out of
// both.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/ViewUtilities.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/ScrollBar.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

struct Stored {
    std::vector<UInt8> bytes;
    std::string name;
    SInt16 attributes = 0;
    friend bool operator==(const Stored&, const Stored&) = default;
};

// Every resource of the file by type and ID.
std::map<std::pair<ResType, ResID>, Stored> ResourcesOf(const std::string& path) {
    std::map<std::pair<ResType, ResID>, Stored> all;
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    if (refNum == kResFileNotOpened) return all;
    UseResFile(refNum);
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 r = 1; r <= Count1Resources(type); ++r) {
            Handle h = Get1IndResource(type, r);
            if (!h) continue;
            ResID id = 0;
            ResType found = 0;
            Str255 name = {0};
            GetResInfo(h, &id, &found, name);
            const auto* bytes = reinterpret_cast<const UInt8*>(*h);
            all[{type, id}] = Stored{std::vector<UInt8>(bytes, bytes + GetHandleSize(h)),
                                     std::string(reinterpret_cast<const char*>(name + 1), name[0]),
                                     SInt16(GetResAttrs(h) & ~resChanged)};
        }
    }
    CloseResFile(refNum);
    return all;
}

class SaveAgainTest : public WorksheetFixture {
protected:
    static FSSpec Spec(const std::string& path) {
        FSSpec spec;
        const OSErr err = FSMakeFSSpecFromPath(path, &spec);
        EXPECT_TRUE(err == noErr || err == fnfErr) << err;  // a file to save is not there yet
        return spec;
    }
    std::vector<ResID> ViewIDs() const {
        std::vector<ResID> ids;
        CViewRsrcSortedList* list = fDocument->GetViewRsrcList();
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
            if (CVBCManager* m = list->At(i); m->GetRsrcType() == kViewResourceType && m->CanWriteEdits())
                ids.push_back(m->GetRsrcID());
        return ids;
    }
    // The worksheet of each view resource opened and, with `nudge`, its first view that can be
    // moved made the special view and moved one pixel right by the arrow key; then closed.
    void VisitEveryResource(bool nudge) {
        for (ResID id : ViewIDs()) {
            SCOPED_TRACE("View " + std::to_string(id));
            ASSERT_NE(OpenWorksheetOfDocument(id), nullptr);
            if (nudge) {
                TView* first = nullptr;
                ForEachViewBelow(fManager->GetProtoViewIfRead(), [&first](TView* v) {
                    if (!first && !dynamic_cast<TScrollerScrollBar*>(v)) first = v;
                });
                ASSERT_NE(first, nullptr);
                const CLongPoint_AC was = first->GetLocation();
                App().PerformAsEvent([&] {
                    fManager->ClearSelections();
                    fManager->AddViewToSelection(first);
                    fManager->SetSpecialView(first);
                });
                fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
                EXPECT_EQ(first->GetLocation(), CLongPoint_AC(was.h + 1, was.v));
            }
            App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
            fDriver->RunUntilIdle();
        }
    }
    void SaveAs(const std::string& path) {
        App().PerformAsEvent([&] { fDocument->SaveFile(cSaveAs, Spec(path), false); });
        fDriver->RunUntilIdle();
    }
};

TEST_F(SaveAgainTest, AResavedRealFileIsTheFileSavedBefore) {
    for (const char* fixture : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        SCOPED_TRACE(fixture);
        const std::string copy = fFiles.Path() + "/" + fixture;
        std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture, copy);
        fDocument = Open(Spec(copy));
        ASSERT_NE(fDocument, nullptr);
        VisitEveryResource(true);
        const std::string first = copy + ".first";
        SaveAs(first);

        // Reopened as another file: the document saved is still open on the first.
        const std::string reopened = copy + ".reopened";
        std::filesystem::copy_file(first, reopened);
        fDocument = Open(Spec(reopened));
        ASSERT_NE(fDocument, nullptr);
        VisitEveryResource(false);
        const std::string second = copy + ".second";
        SaveAs(second);

        const auto once = ResourcesOf(first);
        const auto twice = ResourcesOf(second);
        EXPECT_FALSE(once.empty());
        for (const auto& [key, stored] : once) {
            SCOPED_TRACE("resource " + std::to_string(key.second));
            const auto again = twice.find(key);
            ASSERT_NE(again, twice.end());
            EXPECT_TRUE(again->second == stored);
        }
        EXPECT_EQ(twice.size(), once.size());
    }
}

}  // namespace
