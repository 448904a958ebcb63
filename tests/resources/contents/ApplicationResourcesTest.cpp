// The application's resource file as the build makes and embeds it: what it holds, that it
// opens as a plain resource fork, and that what the code will read is there.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/documents/FileBasedDocument.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/NeededStrings.h"
#include "resources/ResourceGeneration.h"
#include "resources/StringResources.h"
#include "resources/ViewContracts.h"
#include "resources/contents/ApplicationResources.h"

namespace {

using Bytes = std::vector<UInt8>;

// Copies the bytes of a resource from the current resource file only; Get1Resource does not search
// other open files. A missing resource gives an empty vector, which callers cannot tell apart from
// a resource that is present but empty.
Bytes ResourceBytes(ResType type, ResID id) {
    Handle h = Get1Resource(type, id);
    if (!h) return {};
    return Bytes(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

// The name comes back as a Pascal string: the length is in name[0] and the characters start at
// name + 1. "(missing)" stands in for an absent resource, so a name comparison fails with a
// readable value instead of crashing.
std::string ResourceName(ResType type, ResID id) {
    Handle h = Get1Resource(type, id);
    if (!h) return "(missing)";
    Str255 name;
    GetResInfo(h, nullptr, nullptr, name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// Opens the embedded application resource file before each test and closes it afterwards. It makes
// that file the current one, because every Get1 call in these tests searches the current file
// alone.
class ApplicationResourceFile : public ::testing::Test {
protected:
    void SetUp() override {
        fRefNum = OpenApplicationResourceFile();
        // A fatal failure in SetUp skips the test body, and TearDown then sees fRefNum still
        // unopened and closes nothing.
        ASSERT_NE(fRefNum, kResFileNotOpened) << ResErrorMessage();
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }

    // A string list that is missing or fails to decode gives an empty vector. Callers that use
    // .at(0) then throw std::out_of_range, which gtest reports as a failure.
    std::vector<std::string> Strings(ResID id) {
        auto items = DecodeStringList(ResourceBytes('STR#', id));
        return items ? *items : std::vector<std::string>{};
    }
    // The flag tells the decoder to read the 'CMNU' form rather than the plain 'MENU' form. A
    // failure to decode is recorded without stopping the test, and an empty MenuSpec is returned
    // so the caller's loops run over nothing.
    MenuSpec Menu(ResType type, ResID id) {
        auto menu = DecodeMenuSpec(ResourceBytes(type, id), type == 'CMNU');
        EXPECT_TRUE(menu) << FourCCBytes(type) << " " << id;
        return menu.value_or(MenuSpec{});
    }

    // Starts as kResFileNotOpened so TearDown can tell whether SetUp got as far as opening the
    // file.
    SInt16 fRefNum = kResFileNotOpened;
};

// A second reader of the fork, written from the published layout alone: header, data area,
// map, type list, reference lists and names. Answers (type, ID) -> (name, data).
struct PlainResource {
    std::string name;
    Bytes data;
};
// Reads the fork by its published layout. The header's first two 32-bit big-endian words give the
// start of the data area and of the map. Map offsets 24 and 26 give the type list and the name
// list, both relative to the map. Each type entry points to its reference list, and each reference
// points to a name and to a length-prefixed data block.
std::map<std::pair<ResType, ResID>, PlainResource> ReadPlainFork(const Bytes& fork) {
    std::map<std::pair<ResType, ResID>, PlainResource> out;
    // at() bounds-checks the last byte the read needs, so a truncated or corrupt offset throws
    // std::out_of_range instead of reading past the vector. The pointer then steps back to the
    // first byte of the value.
    auto at32 = [&](size_t o) { return GetBigEndian32(&fork.at(o + 3) - 3); };
    auto at16 = [&](size_t o) { return GetBigEndian16(&fork.at(o + 1) - 1); };
    const size_t dataStart = at32(0), mapStart = at32(4);
    const size_t typeList = mapStart + at16(mapStart + 24), nameList = mapStart + at16(mapStart + 26);
    // The type count is stored minus one, so a stored 0 means one type and a stored 2 means three.
    const size_t types = size_t(at16(typeList)) + 1;
    for (size_t t = 0; t < types; ++t) {
        // The 2 skips the count field, and each type entry is 8 bytes: type at 0, count minus one
        // at 4, and the reference-list offset at 6. For t = 1 the entry is at typeList + 10.
        const size_t entry = typeList + 2 + 8 * t;
        const ResType type = at32(entry);
        const size_t count = size_t(at16(entry + 4)) + 1;
        // Reference-list offsets are relative to the start of the type list, not to the map.
        const size_t refs = typeList + at16(entry + 6);
        for (size_t r = 0; r < count; ++r) {
            // Each reference is 12 bytes. The ID is at 0, the name offset at 2, and the attributes
            // plus data offset at 4; the last four bytes are not read.
            const size_t ref = refs + 12 * r;
            PlainResource resource;
            const UInt16 nameOffset = at16(ref + 2);
            // 0xFFFF in the name-offset field means the resource has no name, which leaves
            // resource.name empty.
            if (nameOffset != 0xFFFF) {
                const size_t name = nameList + nameOffset;
                // A name in the name list is a Pascal string: a length byte followed by that many
                // characters.
                resource.name.assign(fork.begin() + ptrdiff_t(name) + 1,
                                     fork.begin() + ptrdiff_t(name) + 1 + fork.at(name));
            }
            // The high byte of this word holds the resource's attributes, so only the low 24 bits
            // are the offset into the data area.
            const size_t data = dataStart + (at32(ref + 4) & 0xFFFFFF);
            // Each data block starts with its own 32-bit length; the bytes follow it.
            const size_t length = at32(data);
            resource.data.assign(fork.begin() + ptrdiff_t(data) + 4, fork.begin() + ptrdiff_t(data + 4 + length));
            // Keyed by (type, ID). If a key appeared twice, the later reference would replace the
            // earlier one.
            out[{type, ResID(at16(ref))}] = std::move(resource);
        }
    }
    return out;
}

// Every command number a menu of the menu bar must carry.
std::vector<CommandNumber> BarCommands() {
    // MenuBarCarriesEveryCommandOnce requires each of these numbers on exactly one item of the
    // bar's menus.
    std::vector<CommandNumber> commands = {1,    10,   20,   30,   31,   32,   33,   34,   36,   101,  103,  104,
                                           105,  106,  110,  177,  178,  1010, 1011, 1012, 4100, 4104, 4105, 4106,
                                           4107, 4108, 6001, 6002, 6003, 6004, 6005, 6008, 6009, 6100, 7001, 7003,
                                           8001, 8002, 8003, 8004, 8005, 8006, 8801, 8802, 8803};
    // Adds 5001 through 5016 without 5007 and 5013: fourteen commands.
    for (CommandNumber c = 5001; c <= 5016; ++c)
        if (c != 5007 && c != 5013) commands.push_back(c);  // there are no such commands
    return commands;
}

}  // namespace

// Checks that the bytes compiled into the program are exactly the resource file the build wrote.
// It also checks that running the generator again gives those same bytes.
TEST(ApplicationResourceFileBuild, EmbeddedBytesAreTheGeneratedFile) {
    // Binary mode keeps the bytes as they are, with no line-ending translation.
    std::ifstream in(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", std::ios::binary);
    Bytes onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::span<const UInt8> embedded = ApplicationResourceForkBytes();
    // Stops here so that a missing or unreadable file is reported as such, not as a byte mismatch.
    ASSERT_FALSE(onDisk.empty());
    // The four-iterator std::equal also fails when the lengths differ, not only when a byte
    // differs.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), onDisk.begin(), onDisk.end()));
    // The same sources make the same bytes every time.
    EXPECT_EQ(GenerateApplicationResourceFork(), onDisk);
}

// Builds the full list of (type, ID) pairs the program needs and expects each to be present. It
// then walks every resource in the file to make sure none is unlisted. Since a type and ID occur
// at most once in a file, "all listed" plus equal counts means the file holds exactly the wanted
// set.
TEST_F(ApplicationResourceFile, HoldsTheResourcesStartUpNeeds) {
    struct Expected {
        ResType type;
        std::vector<ResID> ids;
    };
    const Expected expected[] = {
        {'MBAR', {kMenuBarID}},
        {'CMNU', {1, 2, 3, 4, 5, 6, 7, kCommandNamesMenuID, kPlaceholderMenuID}},
        {'MENU',
         {kTextStylesMenuID, kLabelsMenuID, kLabelItemsMenuID, kDeterminersMenuID, kPenModesMenuID,
          kControlMessagesMenuID, kWindowDefinitionsMenuID, kFontsMenuID}},
        {'STR#',
         {kUndoWordsID, kIDToNameStringsID, kClipNoteStringsID, kWarningStringsID, kMiscStringsID, kProgressTitlesID,
          kRezCommentsID, kRezFileHeaderID, kHelperClassNamesID, kHelperToolNamesID}},
        {'STR ', {kScratchFilePrefixID, kPrefsFileNameID, kClipboardFilePrefixID}},
        {'ALRT', {kStandardAlertID, kAlreadyOpenAlertID, kALIBAlertID, TFileBasedDocument::kSaveChangesAlert}},
        {'DITL',
         {kStandardAlertID, kAlreadyOpenAlertID, kALIBAlertID, TFileBasedDocument::kSaveChangesAlert,
          kSplashColorDialogID, kSplashDialogID}},
        {'DLOG', {kSplashColorDialogID, kSplashDialogID}},
        {'PAT#', {kPenPatternsID}},
        {'TxSt', {128, 129, 130, 131, 132, 133, 134, 135, 136}},
        {'CURS', {kOpenHandCursorID, kClosedHandCursorID, kTextToolCursorID}},
        {'ICN#', {kApplicationIconID, kPlaceHolderRsrcID}},
        {'icl4', {kApplicationIconID, kPlaceHolderRsrcID}},
        {'icl8', {kApplicationIconID, kPlaceHolderRsrcID}},
        {'ics#', {kApplicationIconID, kPlaceHolderRsrcID}},
        {'ics4', {kApplicationIconID, kPlaceHolderRsrcID}},
        {'ics8', {kApplicationIconID, kPlaceHolderRsrcID}},
        // The alerts' stop, note and caution icons are the application's, as there is no system file.
        {'ICON',
         {kApplicationIconID, kPlaceHolderRsrcID, kCautionIconID, kStopAlertIconID, kNoteAlertIconID,
          kCautionAlertIconID}},
        {'cicn',
         {kApplicationIconID, kPlaceHolderRsrcID, kCautionIconID,
          // The tool palette: the edit tools, then one creation tool per standard class.
          1100, 1101, 1102, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4014,
          4015, 4016, 4017, 4018, 4019, 4020}},
        {'SICN', {kPlaceHolderRsrcID}},
        {'PICT', {kPlaceHolderRsrcID}},
        {'PAT ', {kPlaceHolderPatternID}},
        {'ppat', {kPlaceHolderColorPatternID}},
    };
    // Copied into a vector so the groups computed below can be appended to the fixed ones.
    std::vector<Expected> all(std::begin(expected), std::end(expected));
    // The view helpers' tools: a 'cicn' each, an icon family where the palette shows one, and the
    // small icon's 'SICN', which a new small icon shows.
    const std::vector<ResID> helperTools = {4024, 4025, 4026, 4027, 4028, 4029, 4030, 4031, 4032,
                                            4033, 4035, 4036, 4037, 4038, 4039, 4040, 4042, 4043,
                                            4044, 4045, 4046, 4047, 4048, 4049, 4050, 4051, 4053};
    const std::vector<ResID> helperFamilies = {4024, 4030, 4031, 4032, 4033, 4035, 4042, 4043, 4044,
                                               4045, 4046, 4047, 4048, 4049, 4050, 4051, 4053};
    all.push_back({'cicn', helperTools});
    // The hierarchy window's arrows, state icons and the class icons no tool has.
    all.push_back({'cicn', {900, 910, 920, 1900, 1910, 1920, 1930, 4021, 4022, 4023}});
    // Every helper with an icon family gets all six family members, large and small, at one, four
    // and eight bits.
    for (ResType type : {'ICN#', 'icl4', 'icl8', 'ics#', 'ics4', 'ics8'}) all.push_back({type, helperFamilies});
    all.push_back({'SICN', {4024}});
    // What the creation tools give new views: default titles, a pattern, two pictures, an icon.
    all.push_back({'STR#', {kDefaultTitlesStrListID}});
    all.push_back({'PAT ', {kDefaultPatternID}});
    // The view panel's pen-pattern swatches.
    all.push_back({'PAT ', std::vector<ResID>(std::begin(kPenSwatchPatternIDs), std::end(kPenSwatchPatternIDs))});
    all.push_back({'PICT', {kDefaultColorPictureID, kDefaultPictureID}});
    for (ResType type : {'cicn', 'ICON'}) all.push_back({type, {kDefaultIconID}});
    // The views the contracts promise, each but the clip views and the proto view (which show no
    // texts) with the list of its texts.
    Expected views{'View', {}}, viewTexts{'STR#', {}};
    // Every contracted view has a 'View' resource. All but the three textless ones also have a
    // 'STR#' of the same ID holding their texts.
    for (const ViewResourceContract& contract : ApplicationViewContracts()) {
        views.ids.push_back(contract.id);
        if (contract.id != kClipViewID && contract.id != kTemplateClipViewID && contract.id != kProtoViewResourceID)
            viewTexts.ids.push_back(contract.id);
    }
    all.push_back(views);
    EXPECT_EQ(ResourceName('View', kRezSampleViewID), "Sample");  // the preview writers read it by name
    // The sample in the 2.0 form, for the 2.0 format preview.
    all.push_back({'view', {kRezSampleViewID}});
    EXPECT_EQ(ResourceName('view', kRezSampleViewID), "Sample");
    all.push_back(viewTexts);
    // One helper-list resource per helper, numbered from the first ID.
    const std::pair<ResType, size_t> helperLists[] = {
        {'BBDL', BehaviorHelpers().size()}, {'ABDL', AdornerHelpers().size()}, {'CBDL', TemplateItemHelpers().size()}};
    // The helper lists are numbered from 128 without gaps; for example, three behavior helpers
    // need 'BBDL' 128, 129 and 130.
    for (auto [type, count] : helperLists) {
        Expected list{type, {}};
        for (size_t i = 0; i < count; ++i) list.ids.push_back(ResID(128 + i));
        all.push_back(list);
    }
    // A set, so an ID listed in two groups (such as 'cicn' entries repeated above) counts once
    // against the file's total.
    std::set<std::pair<ResType, ResID>> wanted;
    for (const Expected& e : all) {
        for (ResID id : e.ids) {
            SCOPED_TRACE(testing::Message() << FourCCBytes(e.type) << " " << id);
            // A non-fatal check, so every missing resource is reported in one run, not only the
            // first.
            EXPECT_NE(Get1Resource(e.type, id), nullptr);
            wanted.insert({e.type, id});
        }
    }
    // Nothing else: a resource added to the sources is added to this list too.
    size_t count = 0;
    // Resource Manager indices count from 1 up to and including the count.
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            ResID id = 0;
            GetResInfo(Get1IndResource(type, i), &id, nullptr, nullptr);
            EXPECT_TRUE(wanted.count({type, id})) << "unlisted " << FourCCBytes(type) << " " << id;
            ++count;
        }
    }
    EXPECT_EQ(count, wanted.size());
}

// The opened file must refuse changes, and its embedded bytes must parse with the independent
// reader above into the same resources, with the same data and names, that the Resource Manager
// returns.
TEST_F(ApplicationResourceFile, IsReadOnlyAndAPlainResourceFork) {
    Handle h = Get1Resource('STR ', kPrefsFileNameID);
    ASSERT_NE(h, nullptr);
    // Setting the ID the resource already has, with no new name, changes nothing; only the
    // permission error from ChangedResource is under test.
    SetResInfo(h, kPrefsFileNameID, nullptr);
    ChangedResource(h);
    EXPECT_EQ(ResError(), wrPermErr);

    // The second reader works on the raw embedded bytes, so a layout error that the Resource
    // Manager tolerated would still show up here.
    std::span<const UInt8> bytes = ApplicationResourceForkBytes();
    auto plain = ReadPlainFork(Bytes(bytes.begin(), bytes.end()));
    size_t count = 0;
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        count += size_t(Count1Resources(type));
    }
    // Equal totals, together with the per-key comparisons below, mean the two readers see the same
    // set of resources.
    EXPECT_EQ(plain.size(), count);
    for (const auto& [key, resource] : plain) {
        SCOPED_TRACE(testing::Message() << FourCCBytes(key.first) << " " << key.second);
        EXPECT_EQ(ResourceBytes(key.first, key.second), resource.data);
        Str255 name;
        GetResInfo(Get1Resource(key.first, key.second), nullptr, nullptr, name);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), resource.name);
        // An empty name here would also be what the plain reader gives for a resource with no name
        // at all.
        EXPECT_FALSE(resource.name.empty());  // every resource carries a name for the listing
    }
}

// Each string the code reads must exist and be non-empty. GetIndString leaves a zero length byte
// for an item that is missing, so a missing item and an empty item both fail the same check.
TEST_F(ApplicationResourceFile, StringItemsTheCodeReadsExist) {
    for (const NeededStringItem& item : NeededStringItems()) {
        SCOPED_TRACE(testing::Message() << "STR# " << item.listID << " item " << item.index << ": " << item.use);
        Str255 text;
        GetIndString(text, item.listID, item.index);
        EXPECT_GT(text[0], 0);
    }
    for (const NeededString& string : NeededStrings()) {
        SCOPED_TRACE(string.use);
        // 'STR ' resources are decoded from their raw bytes. ASSERT stops at the first one that
        // does not decode, because dereferencing an empty result would be undefined.
        auto text = DecodeStringResource(ResourceBytes('STR ', string.id));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->empty());
    }
    // The empty view list splits item 1 into three columns at characters 8 and 14.
    EXPECT_GT(Strings(kMiscStringsID).at(0).size(), 14u);
}

// The table alternates a decimal number with a name. The count must be even, every number must be
// digits only and fit in 32 bits, its four bytes read as a four-character code must be printable,
// and every name must be non-empty.
TEST_F(ApplicationResourceFile, IDToNameTableHoldsIdentifierNamePairs) {
    std::vector<std::string> items = Strings(kIDToNameStringsID);
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items.size() % 2, 0u);
    for (size_t i = 0; i < items.size(); i += 2) {
        SCOPED_TRACE(items[i]);
        // Digits only, so that stoull reads the whole item and cannot accept a sign or leading
        // blanks.
        ASSERT_TRUE(std::all_of(items[i].begin(), items[i].end(), [](char c) { return std::isdigit(UInt8(c)); }));
        const unsigned long long value = std::stoull(items[i]);
        // Stops before the cast to OSType, which would otherwise drop the high bits of a larger
        // value.
        ASSERT_LE(value, 0xFFFFFFFFull);
        for (char c : FourCCBytes(OSType(value))) EXPECT_TRUE(std::isprint(UInt8(c)));
        EXPECT_FALSE(items[i + 1].empty());
    }
}

// Decodes each menu of the bar as 'CMNU'. Each menu's ID must match the bar and its title must be
// non-empty. Separators must be disabled and carry no command. Every other item needs a command,
// and keyboard equivalents must be unique across the whole bar.
TEST_F(ApplicationResourceFile, MenuBarCarriesEveryCommandOnce) {
    auto bar = DecodeMBAR(ResourceBytes('MBAR', kMenuBarID));
    ASSERT_TRUE(bar);
    std::map<CommandNumber, int> seen;
    std::set<char> keys;
    for (ResID id : *bar) {
        MenuSpec menu = Menu('CMNU', id);
        EXPECT_EQ(menu.id, id);
        EXPECT_FALSE(menu.title.empty());
        for (const MenuItemSpec& item : menu.items) {
            SCOPED_TRACE(item.text);
            if (item.IsSeparator()) {
                EXPECT_FALSE(item.enabled);
                EXPECT_EQ(item.command, cNoCommand);
                continue;
            }
            EXPECT_NE(item.command, cNoCommand);
            // Counts every command seen so both directions can be checked: each required command
            // once, and no command on two items.
            ++seen[item.command];
            // A key of 0 means the item has no keyboard equivalent. insert returning false means
            // another item already took the key.
            if (item.key) { EXPECT_TRUE(keys.insert(item.key).second) << "key used twice: " << item.key; }
        }
    }
    for (CommandNumber command : BarCommands()) {
        SCOPED_TRACE(command);
        // operator[] inserts a zero for a missing command, so the loop that follows reports that
        // command once more.
        EXPECT_EQ(seen[command], 1);
    }
    for (const auto& [command, count] : seen) EXPECT_EQ(count, 1) << command;
    // The command names menu names commands that are on no menu.
    for (const MenuItemSpec& item : Menu('CMNU', kCommandNamesMenuID).items) EXPECT_EQ(seen.count(item.command), 0u);
}

// The menu holds only its fixed items: style items, then a separator, then a disabled last item.
// Each style item names a 'TxSt' resource that must exist and carry that name.
TEST_F(ApplicationResourceFile, TextStylesMenuEndsWithItsFixedItems) {
    MenuSpec menu = Menu('MENU', kTextStylesMenuID);
    ASSERT_EQ(menu.items.size(), size_t(kFixedTextStyleItems));
    const size_t n = menu.items.size();
    EXPECT_TRUE(menu.items[n - 2].IsSeparator());
    EXPECT_FALSE(menu.items[n - 1].enabled);  // the item of a style in no list
    for (size_t i = 0; i + 2 < n; ++i) {
        const std::string& text = menu.items[i].text;
        SCOPED_TRACE(text);
        // The item form: the ID in the first five characters, two blanks, the resource's name.
        ASSERT_GT(text.size(), 7u);
        // The ID sits in the first five characters and the name starts after two blanks. For "
        // 128  Plain", stoi skips the leading blanks and reads 128, and substr(7) gives "Plain".
        const ResID id = ResID(std::stoi(text.substr(0, 5)));
        Handle style = Get1Resource('TxSt', id);
        ASSERT_NE(style, nullptr);
        Str255 name;
        GetResInfo(style, nullptr, nullptr, name);
        EXPECT_EQ(text.substr(7), std::string(reinterpret_cast<char*>(name + 1), name[0]));
    }
    EXPECT_EQ(Menu('MENU', kLabelsMenuID).items.size(), 1u);  // the one item the rebuild keeps
}

// The whole decoded record is compared with the expected one, so a difference in any field fails.
TEST_F(ApplicationResourceFile, ReservedTextStyles) {
    struct Case {
        ResID id;
        TextStyleSpec style;
    };
    const Case cases[] = {
        {kSystemTextStyleID, {0, 12, {}, ""}},
        {kApplication9TextStyleID, {0, 9, {}, "a"}},
        {kApplicationTextStyleID, {0, 12, {}, "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DecodeTxSt(ResourceBytes('TxSt', c.id)), c.style);
    }
}

// The standard alert's first item must be a button. Its texts, taken together, must hold the
// ParamText placeholders ^0 to ^3. The save-changes alert's first three items must be its three
// answer buttons. Every item of these alerts and of both splash dialogs must lie inside its
// window, and every icon item must exist both as 'ICON' and as 'cicn'.
TEST_F(ApplicationResourceFile, AlertsAndDialogsHoldTheirItems) {
    auto alert = DecodeALRTSpec(ResourceBytes('ALRT', kStandardAlertID));
    ASSERT_TRUE(alert);
    auto items = DecodeDITLSpec(ResourceBytes('DITL', alert->itemsID));
    ASSERT_TRUE(items);
    ASSERT_FALSE(items->empty());
    EXPECT_EQ((*items)[0].kind, DialogItemKind::button);  // item 1 is the default button
    std::string texts;
    // Joined, so each placeholder may appear in any item.
    for (const DialogItemSpec& item : *items) texts += item.text;
    for (const char* parameter : {"^0", "^1", "^2", "^3"}) EXPECT_NE(texts.find(parameter), std::string::npos);

    struct Window {
        const char* what;
        Rect bounds;
        std::vector<DialogItemSpec> items;
    };
    // Collected so that one loop below checks the bounds of every window's items.
    std::vector<Window> windows = {{"alert 2001", alert->bounds, *items}};
    // The framework's question before a changed document closes: its items 1, 2 and 3 are the
    // buttons it answers by.
    auto saveChanges = DecodeALRTSpec(ResourceBytes('ALRT', TFileBasedDocument::kSaveChangesAlert));
    ASSERT_TRUE(saveChanges);
    auto saveItems = DecodeDITLSpec(ResourceBytes('DITL', saveChanges->itemsID));
    ASSERT_TRUE(saveItems);
    // At least four items: the three answer buttons and at least one more.
    ASSERT_GE(saveItems->size(), 4u);
    const char* const kAnswers[] = {"Save", "Cancel", "Don't Save"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*saveItems)[i].kind, DialogItemKind::button);
        EXPECT_EQ((*saveItems)[i].text, kAnswers[i]);
    }
    windows.push_back({"alert 129", saveChanges->bounds, *saveItems});
    for (ResID id : {kSplashColorDialogID, kSplashDialogID}) {
        auto dialog = DecodeDLOG(ResourceBytes('DLOG', id));
        ASSERT_TRUE(dialog);
        auto dialogItems = DecodeDITLSpec(ResourceBytes('DITL', dialog->itemsID));
        ASSERT_TRUE(dialogItems);
        windows.push_back({"splash", dialog->bounds, *dialogItems});
    }
    for (const Window& window : windows) {
        SCOPED_TRACE(window.what);
        // Item rectangles are in window-local coordinates, so they are checked against 0 and the
        // window's width and height, not against its bounds.
        const SInt16 width = window.bounds.right - window.bounds.left;
        const SInt16 height = window.bounds.bottom - window.bounds.top;
        for (const DialogItemSpec& item : window.items) {
            EXPECT_GE(item.bounds.left, 0);
            EXPECT_GE(item.bounds.top, 0);
            EXPECT_LE(item.bounds.right, width);
            EXPECT_LE(item.bounds.bottom, height);
            if (item.kind == DialogItemKind::icon) {
                EXPECT_NE(Get1Resource('ICON', item.resourceID), nullptr);
                EXPECT_NE(Get1Resource('cicn', item.resourceID), nullptr);
            }
        }
    }
}

// Requires at least as many pen patterns as kSizingPatternIndex. Each cursor is decoded and its
// hot spot, data bits and mask bits are compared with the grid it was drawn from, pixel by pixel.
TEST_F(ApplicationResourceFile, PenPatternsAndCursors) {
    auto patterns = DecodePATList(ResourceBytes('PAT#', kPenPatternsID));
    ASSERT_GE(patterns.size(), size_t(kSizingPatternIndex));
    for (const CursorSource& source : ApplicationCursors()) {
        SCOPED_TRACE(source.name);
        auto cursor = DecodeCURS(ResourceBytes('CURS', source.id));
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->hotSpot, source.hotSpot);
        for (SInt32 y = 0; y < 16; ++y)
            for (SInt32 x = 0; x < 16; ++x) {
                // Each row is one 16-bit word with column 0 in the top bit. For x = 3, the mask
                // 0x8000 >> 3 is 0x1000.
                EXPECT_EQ(bool(cursor->data[size_t(y)] & (0x8000 >> x)), source.grid->Ink(x, y));
                EXPECT_EQ(bool(cursor->mask[size_t(y)] & (0x8000 >> x)), source.grid->Drawn(x, y));
            }
        // The hot spot points at a drawn pixel.
        EXPECT_TRUE(source.grid->Drawn(source.hotSpot.h, source.hotSpot.v));
    }
}

// Each icon source is read back through the toolbox's own getters for every kind it declares, and
// compared with the grid it was drawn from. Colour is compared only where the mask marks a pixel
// as drawn.
TEST_F(ApplicationResourceFile, IconsDecodeToTheGridsDrawn) {
    for (const IconSource& source : ApplicationIcons()) {
        SCOPED_TRACE(source.name);
        const CPixelGrid& large = *source.large;
        auto sameImage = [](const PixelImage& image, const PixelImage& expected) {
            // A fatal check inside the lambda ends only the lambda, so the test goes on to the
            // next image.
            ASSERT_EQ(image.width, expected.width);
            ASSERT_EQ(image.height, expected.height);
            for (SInt32 y = 0; y < image.height; ++y)
                for (SInt32 x = 0; x < image.width; ++x) {
                    EXPECT_EQ(image.Masked(x, y), expected.Masked(x, y)) << x << "," << y;
                    if (expected.Masked(x, y)) { EXPECT_EQ(image.At(x, y), expected.At(x, y)) << x << "," << y; }
                }
        };
        if (source.colorIcon) {
            auto icon = GetColorIcon(source.id);
            ASSERT_TRUE(icon);
            sameImage(icon->color, large.ToImage());
            sameImage(icon->oneBit, large.ToOneBitImage());
        }
        if (source.icon) {
            auto icon = GetIconImage(source.id);
            ASSERT_TRUE(icon);
            PixelImage expected = large.ToOneBitImage();
            // Plain 'ICON' data carries no mask, so the expected image is given none either.
            expected.mask.clear();
            sameImage(*icon, expected);
        }
        if (source.family) {
            // Through the toolbox's own look-up, at every depth; the grids use the colour cube,
            // so 8 bits keep them exactly.
            for (bool small : {false, true}) {
                const CPixelGrid& grid = small ? *source.small : large;
                // Read at 8 bits and at 1 bit. The 8-bit read must match the colour grid exactly,
                // and the 1-bit read must match its one-bit form.
                auto eight = GetIconFamilyImage(source.id, small, 8);
                ASSERT_TRUE(eight);
                sameImage(*eight, grid.ToImage());
                auto one = GetIconFamilyImage(source.id, small, 1);
                ASSERT_TRUE(one);
                sameImage(*one, grid.ToOneBitImage());
            }
        }
        if (source.smallIcon) {
            auto icons = GetSmallIconList(source.id);
            // The 'SICN' of a source must hold exactly one small icon.
            ASSERT_EQ(icons.size(), 1u);
            PixelImage expected = source.small->ToOneBitImage();
            expected.mask.clear();
            sameImage(icons[0], expected);
        }
    }
}
