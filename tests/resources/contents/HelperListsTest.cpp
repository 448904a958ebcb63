// The helper lists 'BBDL', 'ABDL' and 'CBDL' as the windows read them from the application's
// resource file: every resource decodes, names a helper class the windows can make, a bedorner
// class that exists, and a panel holding what that helper looks up.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/HelperListResources.h"
#include "resources/ViewContracts.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"

namespace {

using Ids = std::vector<IdentifierType>;

const Ids kBehavior = {'CLSN', 'CLID', 'NABL', 'IDLE', 'IFRQ'};
const Ids kAdorner = {'CLSN', 'CLID', 'FDEL'};
const Ids kSizer = {'CLSN', 'CLID', 'NABL', 'IDLE', 'IFRQ', 'et00', 'clus', 'rb00', 'rb01', 'rb02'};

// Copies the base and appends the extra identifiers after it, keeping duplicates; With(kBehavior,
// {'recu'}) gives the five behavior identifiers followed by 'recu', six in all.
Ids With(const Ids& base, std::initializer_list<IdentifierType> more) {
    Ids all = base;
    all.insert(all.end(), more);
    return all;
}

// Each helper class a list may name, and the identifiers its panel operations look up.
struct HelperClass {
    // The resource type whose entries may name this class; the lookup matches on both list and
    // class name, so a behavior helper named in 'ABDL' counts as unknown.
    ResType list;
    const char* helperClass;
    // Each of these must appear among the panel contract's identifiers; every one is searched for
    // separately, so their order does not matter.
    Ids panelNeeds;
};
const HelperClass kHelperClasses[] = {
    {'BBDL', "TStandardBehaviorHelper", kBehavior},
    {'BBDL', "TDialogBehaviorHelper", With(kBehavior, {'Mode', 'Ditm', 'Citm'})},
    {'BBDL', "TTabberHelper", With(kBehavior, {'recu'})},
    {'BBDL', "TViewTabberHelper", With(kBehavior, {'recu'})},
    {'BBDL', "TMultiWindowTabberHelper", With(kBehavior, {'recu'})},
    {'BBDL', "TDragDropBehaviorHelper",
     With(kBehavior, {'cb00', 'cb01', 'clus', 'rb00', 'rb01', 'rb02', 'rb03', 'rb04', 'et00'})},
    {'BBDL', "TBaseSizerHelper", kSizer},
    {'BBDL', "TBottomSizerHelper", With(kSizer, {'st00'})},
    {'BBDL', "TRightSizerHelper", With(kSizer, {'st00'})},
    {'BBDL', "TSizerHelper",
     With(kSizer,
          {'cl00', 'rb03', 'rb04', 'rb05', 'rb06', 'rb07', 'cl01', 'rb08', 'rb09', 'rb10', 'rb11', 'rb12', 'rb13'})},
    {'BBDL', "TMultiSizerHelper",
     With(kSizer, {'cl00', 'cl01', 'cl02', 'cl03', 'rb03', 'rb07', 'rb08', 'rb12', 'rb13', 'rb17', 'rb18', 'rb22'})},
    {'BBDL', "TSizeToParentHelper", kBehavior},
    {'BBDL', "TBottomOfParentHelper", kBehavior},
    {'BBDL', "TRightOfParentHelper", kBehavior},
    {'BBDL', "TBottomRightOfParentHelper", kBehavior},
    {'BBDL', "TAlertResponderHelper",
     With(kBehavior, {'ETID', 'clus', 'radb', 'rad2', 'rad1', 'rad0', 'clu0', 'rad3', 'radB', 'radA', 'radC'})},
    {'BBDL', "TExpandResponderHelper", With(kBehavior, {'ETID', 'SSZV', 'SSZH', 'SPID', 'BPID', 'rad1', 'rad2'})},
    {'BBDL', "TGridFillResponderHelper", With(kBehavior, {'#COL', '#ROW', 'COLW', 'ROWH', 'tevw'})},
    {'BBDL', "TOpenWindResponderHelper", With(kBehavior, {'NTID', 'MNID', 'CKBX', 'MWND', 'DOCH', 'MODN', 'MENU'})},
    {'BBDL', "TShowHideResponderHelper",
     With(kBehavior, {'ETID', 'clus', 'rad1', 'rad2', 'rad3', 'clu0', 'radA', 'radB', 'radC'})},
    {'BBDL', "TSysBeepResponderHelper", With(kBehavior, {'NTID'})},
    {'ABDL', "TStandardAdornerHelper", kAdorner},
    {'ABDL', "TResizeIconAdornerHelper", kAdorner},
    {'ABDL', "TCompatibilityAdornerHelper",
     With(kAdorner, {'TOP ', 'LEFT', 'BOTT', 'RGHT', 'PATF', 'OVAL', 'RRCT', 'SHAD'})},
    {'CBDL', "TBoolTemplateHelper", {'NAME', 'clus', 'rad1', 'rad2'}},
    {'CBDL', "TByteTemplateHelper", {'NAME', 'NTID', 'shex'}},
    {'CBDL', "TShortTemplateHelper", {'NAME', 'NTID', 'shex'}},
    {'CBDL', "TLongTemplateHelper", {'NAME', 'NTID', 'shex'}},
    {'CBDL', "TCharTemplateHelper", {'NAME', 'ETID'}},
    {'CBDL', "TIDTypeTemplateHelper", {'NAME', 'ETID'}},
    {'CBDL', "TStringTemplateHelper", {'NAME', 'ETID'}},
    {'CBDL', "TFloatTemplateHelper", {'NAME', 'ETID'}},
    {'CBDL', "TDoubleTemplateHelper", {'NAME', 'ETID'}},
};

// Bedorners that are the system's own (registered with the parts that define them) or the
// generic rows; every other bedorner class is the framework's and is registered already.
const std::set<std::string> kNotFrameworkBedorners = {
    "TBehavior",          "TAdorner",           "TAlertResponder",   "TExpandResponder",    "TGridFillResponder",
    "TOpenWindResponder", "TShowHideResponder", "TSysBeepResponder", "TCloseWindResponder",
};

// The item-type names by type number; type 7 has no helper.
const char* const kTemplateNames[] = {"TBoolTemplate",  "TByteTemplate",  "TCharTemplate",   "TIDTypeTemplate",
                                      "TShortTemplate", "TLongTemplate",  "TStringTemplate", "TFixedTemplate",
                                      "TFloatTemplate", "TDoubleTemplate"};

class HelperLists : public ::testing::Test {
protected:
    // Classes are registered before any check, because the bedorner check asks the class registry
    // by name; a failed open stops the test here and leaves fRefNum unopened.
    void SetUp() override {
        RegisterAllFrameworkClassesForTools();
        fRefNum = OpenApplicationResourceFile();
        ASSERT_NE(fRefNum, kResFileNotOpened);
        // Makes the application file current, so the Count1, Get1Ind and Get1 calls below search
        // only this file.
        UseResFile(fRefNum);
    }
    void TearDown() override {
        // Guards the close, because a failed ASSERT in SetUp still runs TearDown with the unopened
        // value.
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }

    // In the Resource Manager's index order, which is the order the windows list them in.
    std::vector<HelperListEntry> Entries(ResType type) {
        std::vector<HelperListEntry> entries;
        // Resource indices run from 1 through the count inclusive; index 0 is not a resource.
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            // Views the whole handle as bytes, with the length taken from the handle rather than
            // from the entry's format.
            std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
            std::optional<HelperListEntry> entry = DecodeHelperListEntry(data);
            // An entry that fails to decode is reported and skipped, so later ones are still
            // checked; the returned vector is then shorter than the count, which also fails
            // ListTheSourcesInOrder.
            EXPECT_TRUE(entry) << FourCCBytes(type) << " number " << i;
            if (entry) entries.push_back(*entry);
        }
        return entries;
    }

    SInt16 fRefNum = kResFileNotOpened;
};

// Linear search over the promised views; returns the first contract with this ID, or nullptr when
// none is promised.
const ViewResourceContract* PanelContract(ResID id) {
    for (const ViewResourceContract& contract : ApplicationViewContracts())
        if (contract.id == id) return &contract;
    return nullptr;
}

// An empty displayName matches any name, so callers check a display name only when they pass one.
bool Has(const std::vector<HelperListEntry>& entries, std::string_view helperClass, std::string_view bedorner,
         std::string_view displayName = {}) {
    return std::any_of(entries.begin(), entries.end(), [&](const HelperListEntry& e) {
        return e.helperClass == helperClass && e.bedornerClass == bedorner &&
               (displayName.empty() || e.displayName == displayName);
    });
}

}  // namespace

TEST_F(HelperLists, ListTheSourcesInOrder) {
    struct List {
        ResType type;
        std::vector<HelperListEntry> sources;
    };
    // Each list is compared as a whole vector with its source, so a missing, extra or reordered
    // entry fails, as does any field that differs.
    const List lists[] = {{'BBDL', BehaviorHelpers()}, {'ABDL', AdornerHelpers()}, {'CBDL', TemplateItemHelpers()}};
    for (const List& list : lists) {
        SCOPED_TRACE(FourCCBytes(list.type));
        EXPECT_EQ(Entries(list.type), list.sources);
    }
}

TEST_F(HelperLists, EveryEntryNamesAKnownHelperAndAPanelWithWhatItLooksUp) {
    for (ResType type : {ResType('BBDL'), ResType('ABDL'), ResType('CBDL')}) {
        // Names need only be distinct within one list; each list starts with an empty set.
        std::set<std::string> displayNames;
        for (const HelperListEntry& entry : Entries(type)) {
            SCOPED_TRACE(FourCCBytes(type) + " " + entry.displayName);
            EXPECT_FALSE(entry.displayName.empty());
            // insert returns false in second when the name is already in the set, so the second of
            // two equal rows fails.
            EXPECT_TRUE(displayNames.insert(entry.displayName).second) << "two rows would read the same";
            // Matches both the list type and the class name against kHelperClasses.
            const auto helper =
                std::find_if(std::begin(kHelperClasses), std::end(kHelperClasses), [&](const HelperClass& h) {
                    return h.list == type && entry.helperClass == h.helperClass;
                });
            // ASSERT rather than EXPECT, because helper is dereferenced below and would be the end
            // iterator otherwise.
            ASSERT_NE(helper, std::end(kHelperClasses)) << entry.helperClass << " is no helper of this list";
            // Entries in 'CBDL', and bedorner names in kNotFrameworkBedorners, are exempt from the
            // registry check.
            if (type != 'CBDL' && !kNotFrameworkBedorners.count(entry.bedornerClass)) {
                EXPECT_NE(CClassRegistration_AC::GetClassDescFromClassName(entry.bedornerClass), nullptr)
                    << entry.bedornerClass << " is no registered class";
            }
            // A zero panel ID fails before any contract is searched for.
            ASSERT_NE(entry.panelID, 0);
            const ViewResourceContract* panel = PanelContract(entry.panelID);
            ASSERT_NE(panel, nullptr) << "no 'View' " << entry.panelID << " is promised";
            // Every identifier the helper's panel operations look up must be declared by the
            // panel's contract; each missing one is reported separately under its own trace.
            for (IdentifierType needed : helper->panelNeeds) {
                SCOPED_TRACE(FourCCBytes(needed));
                EXPECT_TRUE(std::any_of(panel->identifiers.begin(), panel->identifiers.end(),
                                        [&](const ViewIdentifierContract& c) { return c.identifier == needed; }));
            }
            // The contract only promises the panel; this checks that the 'View' resource is
            // present in the open file.
            EXPECT_NE(Get1Resource('View', entry.panelID), nullptr);
        }
    }
}

TEST_F(HelperLists, OfferTheRowsTheWindowsRelyOn) {
    const std::vector<HelperListEntry> behaviors = Entries('BBDL');
    // Only these helper and bedorner pairs are required; other rows in the lists are not checked
    // here.
    EXPECT_TRUE(Has(behaviors, "TStandardBehaviorHelper", "TBehavior"));
    const std::vector<HelperListEntry> adorners = Entries('ABDL');
    EXPECT_TRUE(Has(adorners, "TStandardAdornerHelper", "TAdorner"));
    // Passes a display name, so a 'TDrawAdorner' row shown under another name does not count.
    EXPECT_TRUE(Has(adorners, "TStandardAdornerHelper", "TDrawAdorner", "Draw"));

    // One helper for each item type but the fixed one, which is listed under the Boolean helper.
    const std::vector<HelperListEntry> items = Entries('CBDL');
    // Counts the rows for each type name: for example, two rows with bedorner "TLongTemplate"
    // would give 2 and fail the EXPECT below.
    for (const char* name : kTemplateNames) {
        SCOPED_TRACE(name);
        const auto count = std::count_if(items.begin(), items.end(),
                                         [&](const HelperListEntry& e) { return e.bedornerClass == name; });
        // TFixedTemplate must have no row of its own, and each of the other nine must have exactly
        // one.
        EXPECT_EQ(count, std::string_view(name) == "TFixedTemplate" ? 0 : 1);
    }
    // Confirms the Boolean helper's row for its own type.
    EXPECT_TRUE(Has(items, "TBoolTemplateHelper", "TBoolTemplate"));
}
