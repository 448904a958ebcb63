// Taking a resource from another file: the up and down keys of a grid, the picker over files the
// tests make (chosen in the get-file dialog, the list clicked and typed into), its file filter,
// and the get-resource button that copies the pick into the document's scratch file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/documents/TempResFile.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/util/RsrcUtilities.h"
#include "attributes/GetRsrcButton.h"
#include "attributes/ResourcePicker.h"
#include "attributes/UpDownKeyBehavior.h"
#include "framework/documents/FileDialogs.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/framework/toolbox/CompressedResourceBuilder.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/attributes/AttributesFixture.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"
#include "viewclasses/Popup_VX.h"

namespace {

using namespace app_test;

// --- Up and down keys ---------------------------------------------------------------------

// A grid that records the keys that reach it.
class TKeyGrid : public TGridView {
public:
    void DoKeyEvent(TToolboxEvent* event) override { fPassed.push_back(event->GetCharCode()); }
    std::vector<UInt8> fPassed;
};

TToolboxEvent KeyDown(UInt8 c) {
    ScreenEvent key;
    key.kind = ScreenEventKind::kKeyDown;
    key.charCode = c;
    return TToolboxEvent(key);
}

struct UpDownCase {
    const char* what;
    SInt32 rows, cols;
    CLongPoint_AC selected;  // (h, v); (0, 0): none
    UInt8 key;
    CLongPoint_AC wanted;  // (0, 0): the selection stays empty
    bool passedOn;
};
const UpDownCase kUpDownCases[] = {
    {"nothing selected, down", 4, 3, {0, 0}, kCharDownArrow, {1, 1}, false},
    {"nothing selected, up", 4, 3, {0, 0}, kCharUpArrow, {1, 1}, false},
    {"row 1 up stays", 4, 3, {2, 1}, kCharUpArrow, {2, 1}, false},
    {"the last row down stays", 4, 3, {3, 4}, kCharDownArrow, {3, 4}, false},
    {"down keeps the column", 4, 3, {3, 2}, kCharDownArrow, {3, 3}, false},
    {"up keeps the column", 4, 3, {2, 3}, kCharUpArrow, {2, 2}, false},
    {"another key goes on", 4, 3, {0, 0}, 'a', {0, 0}, true},
    {"a grid without rows", 0, 3, {0, 0}, kCharDownArrow, {0, 0}, true},
    {"a grid without columns", 4, 0, {0, 0}, kCharUpArrow, {0, 0}, true},
};

TEST(UpDownKeyBehavior, MovesTheSelectionOneRowWithinTheGrid) {
    for (const UpDownCase& c : kUpDownCases) {
        SCOPED_TRACE(c.what);
        TKeyGrid grid;
        if (c.rows) grid.InsRowLast(c.rows, 16);
        if (c.cols) grid.InsColLast(c.cols, 40);
        if (c.selected.v) grid.SelectCell(c.selected, false, false, true);
        auto* behavior = new TUpDownKeyBehavior;
        grid.AddBehavior(behavior);
        EXPECT_EQ(behavior->GetIdentifier(), IdentifierType('UPDO'));
        TToolboxEvent key = KeyDown(c.key);
        grid.HandleKeyEvent(&key);
        EXPECT_EQ(grid.FirstSelectedCell(), c.wanted);
        EXPECT_EQ(grid.CountSelectedCells(), c.wanted.v ? 1 : 0);
        EXPECT_EQ(grid.fPassed.size(), c.passedOn ? 1u : 0u);
    }
}

TEST(UpDownKeyBehavior, AnOwnerThatIsNoGridIsRefused) {
    TView view;
    view.AddBehavior(new TUpDownKeyBehavior);
    TToolboxEvent key = KeyDown(kCharDownArrow);
    EXPECT_THROW(view.HandleKeyEvent(&key), CException_AC);
}

// --- The picker ---------------------------------------------------------------------------

std::vector<UInt8> BytesOf(Handle h) {
    if (!h || !*h) return {};
    return std::vector<UInt8>(reinterpret_cast<const UInt8*>(*h),
                              reinterpret_cast<const UInt8*>(*h) + GetHandleSize(h));
}

// A resource of the application's own file, to put real icons, patterns and pictures into the
// files the tests make.
std::vector<UInt8> ApplicationBytes(ResType type, ResID id) {
    CSaveResFile_AC application(gApplicationRefNum);
    std::vector<UInt8> bytes = BytesOf(Get1Resource(type, id));
    EXPECT_FALSE(bytes.empty()) << FourCCBytes(type) << " " << id;
    return bytes;
}

std::string NonBreaking(size_t n) { return std::string(n, '\xCA'); }

// What the user does in one picker session: the files chosen in turn (then Cancel), and what is
// done in the picker's window each time it comes (clicks and keys queued, or an item answered).
struct PickerSession {
    explicit PickerSession(std::vector<std::string> chosen = {}) : files(std::move(chosen)) {}
    std::vector<std::string> files;
    std::function<IdentifierType(TWindow& window)> inPicker;
    int fileDialogs = 0;
    int pickers = 0;
    std::vector<std::string> listed;  // the list's texts the last time it showed
};

class ResourcePicker : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        fAlerts.Start();
    }
    void TearDown() override {
        SetModalResponder({});
        fAlerts.Stop();
        DocumentFixture::TearDown();
    }

    std::string MakeResourceFile(const std::string& name, const std::vector<FileResource>& resources) {
        return MakeFile(name, resources).Path();
    }

    // The point of an item of the picker's list on the screen.
    static Point ItemPoint(TWindow& window, SInt32 item) {
        auto& list = NeedSubViewAs<TTextListView>(&window, 'ptlv');
        const CLongRect_AC cell = list.GetCellRect(CLongPoint_AC(1, item));
        return CTestDriver::GlobalPoint(&list,
                                        CLongPoint_AC((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }

    void Answer(PickerSession& session) {
        SetModalResponder([&session](TWindow* window) -> IdentifierType {
            if (CFileDialogState* dialog = GetPosedFileDialog()) {
                const size_t n = size_t(session.fileDialogs++);
                if (n >= session.files.size()) return IdentifierType(kFileDialogCancel);
                const std::string& path = session.files[n];
                dialog->folder = path.substr(0, path.rfind('/'));
                dialog->ReadListing();
                dialog->name = CStr255_AC(path.substr(path.rfind('/') + 1));
                return IdentifierType(kFileDialogOK);
            }
            auto* list = FindSubViewAs<TTextListView>(window, 'ptlv');
            if (!list) {
                ADD_FAILURE() << "an unexpected modal window";
                return window->GetCancelItemID();
            }
            ++session.pickers;
            session.listed.clear();
            for (SInt32 i = 1; i <= list->CountItems(); ++i) session.listed.push_back(list->GetItemText(i).ToString());
            return session.inPicker ? session.inPicker(*window) : IdentifierType('cncl');
        });
    }

    struct Picked {
        SInt16 id = 0;
        CStr255_AC name;
        ResType type = 0;
        OwnedHandle primary;
        OwnedHandle secondary;
    };
    // A picker for the types, asked with the first one and ID 0, run through the session.
    Picked Pick(PickerSession& session, std::vector<ResType> types) {
        Answer(session);
        CResourcePicker picker(types.front());
        for (size_t i = 1; i < types.size(); ++i) picker.AddResType(types[i]);
        Picked picked;
        picked.name = CStr255_AC("before");
        picked.type = types.front();
        Handle primary = nullptr, secondary = nullptr;
        picker.QueryUser(&picked.id, picked.name, &picked.type, primary, secondary);
        picked.primary.reset(primary);
        picked.secondary.reset(secondary);
        return picked;
    }

    // In the picker: a click on its Open button, as the user ends it.
    IdentifierType ClickOpen(TWindow& window) {
        fDriver->GetInput().Click(CTestDriver::CenterOf(&NeedSubViewAs<TView>(&window, 'Open')));
        return kNoIdentifier;
    }

    CAlertRecorder fAlerts;
};

std::vector<FileResource> IconFile(bool withColor) {
    std::vector<FileResource> resources = {{'ICON', 128, "Caution", ApplicationBytes('ICON', 2001)},
                                           {'ICON', 5, "Small", ApplicationBytes('ICON', 301)},
                                           {'ICON', 12345, "Five digits", ApplicationBytes('ICON', 2000)}};
    if (withColor) resources.push_back({'cicn', 128, "Colour", ApplicationBytes('cicn', 128)});
    return resources;
}

TEST_F(ResourcePicker, ListsTheFilesResourcesByTypeAndIDWithEightCharacterIDs) {
    const std::string file = MakeResourceFile("Icons.rsrc", IconFile(true));
    PickerSession session{{file}};
    Picked picked = Pick(session, {'ICON', 'cicn'});
    EXPECT_EQ(session.pickers, 1);
    const std::vector<std::string> wanted = {"5" + NonBreaking(7) + "Small", "128" + NonBreaking(5) + "Caution",
                                             "12345" + NonBreaking(3) + "Five digits",
                                             "128" + NonBreaking(5) + "Colour"};
    EXPECT_EQ(session.listed, wanted);
    // Cancelled: nothing comes back and nothing changes.
    EXPECT_EQ(picked.primary, nullptr);
    EXPECT_EQ(picked.secondary, nullptr);
    EXPECT_EQ(picked.id, 0);
    EXPECT_EQ(picked.name, CStr255_AC("before"));
    EXPECT_EQ(picked.type, ResType('ICON'));
    EXPECT_EQ(FindOpenResFile(file), kResFileNotOpened);
}

TEST_F(ResourcePicker, AnIconComesWithItsColourFormOfTheSameIDWhenTheFileHasOne) {
    for (bool withColor : {true, false}) {
        SCOPED_TRACE(withColor ? "with 'cicn' 128" : "without 'cicn' 128");
        const std::string file = MakeResourceFile(withColor ? "Both.rsrc" : "Mono.rsrc", IconFile(withColor));
        PickerSession session{{file}};
        // The down key moves from item 1 to item 2 ('ICON' 128), which Open takes.
        session.inPicker = [this](TWindow& window) {
            fDriver->GetInput().PressKey(kCharDownArrow, kKeyUnknown);
            return ClickOpen(window);
        };
        Picked picked = Pick(session, {'ICON', 'cicn'});
        EXPECT_EQ(picked.id, 128);
        EXPECT_EQ(picked.name, CStr255_AC("Caution"));
        EXPECT_EQ(picked.type, ResType('ICON'));
        EXPECT_EQ(BytesOf(picked.primary.get()), ApplicationBytes('ICON', 2001));
        if (withColor)
            EXPECT_EQ(BytesOf(picked.secondary.get()), ApplicationBytes('cicn', 128));
        else
            EXPECT_EQ(picked.secondary, nullptr);
        EXPECT_TRUE(fAlerts.empty());
    }
}

TEST_F(ResourcePicker, ALoneColourIconBringsNoMonochromeOneFromAFileBelow) {
    // The application's file, below the chosen one, has an 'ICON' 128; so has this open file.
    const std::string below = MakeResourceFile("Below.rsrc", {{'ICON', 128, "Below", ApplicationBytes('ICON', 2001)}});
    const SInt16 belowRefNum = OpenResFile(below, fsRdPerm);
    ASSERT_NE(belowRefNum, kResFileNotOpened);
    CScopeExit_AC closeBelow([&] { CloseResFile(belowRefNum); });
    const std::string file = MakeResourceFile("Colour.rsrc", {{'cicn', 128, "Colour", ApplicationBytes('cicn', 128)}});
    PickerSession session{{file}};
    session.inPicker = [this](TWindow& window) { return ClickOpen(window); };
    Picked picked = Pick(session, {'ICON', 'cicn'});
    EXPECT_EQ(picked.type, ResType('cicn'));
    EXPECT_EQ(picked.primary, nullptr);
    EXPECT_EQ(BytesOf(picked.secondary.get()), ApplicationBytes('cicn', 128));
}

TEST_F(ResourcePicker, AColourEntryThatGivesNoColourResourceFailsAndClosesTheFile) {
    const std::string file = MakeResourceFile("Broken.rsrc", {{'ppat', 200, "Empty", {}}});
    PickerSession session{{file}};
    session.inPicker = [this](TWindow& window) { return ClickOpen(window); };
    Answer(session);
    CResourcePicker picker('PAT ');
    picker.AddResType('ppat');
    SInt16 id = 7;
    CStr255_AC name("kept");
    ResType type = 'PAT ';
    Handle primary = nullptr, secondary = nullptr;
    try {
        picker.QueryUser(&id, name, &type, primary, secondary);
        ADD_FAILURE() << "no error";
    } catch (const CException_AC& failure) { EXPECT_EQ(failure.GetError(), kNoColorResourceErr); }
    EXPECT_EQ(primary, nullptr);
    EXPECT_EQ(secondary, nullptr);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(FindOpenResFile(file), kResFileNotOpened);
}

TEST_F(ResourcePicker, AFileWithNothingWantedIsToldOnceWithAnAlertThenWithBeepsUntilCancel) {
    const std::string file =
        MakeResourceFile("Pictures.rsrc", {{'PICT', 128, "A picture", ApplicationBytes('PICT', 1002)}});
    PickerSession session{{file, file, file}};
    Picked picked = Pick(session, {'ICON', 'cicn'});
    EXPECT_EQ(session.fileDialogs, 4);  // three files, then Cancel
    EXPECT_EQ(session.pickers, 0);
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(fAlerts.IDs().front(), 2001);
    EXPECT_NE(fAlerts[0].find("'ICON' or 'cicn'."), std::string::npos) << fAlerts[0];
    EXPECT_NE(fAlerts[0].find("Choose another file."), std::string::npos) << fAlerts[0];
    // Each of the three listed nothing (a beep); the second and third were told with a beep.
    EXPECT_EQ(GetSysBeepCount(), 5u);
    EXPECT_EQ(picked.primary, nullptr);
}

TEST_F(ResourcePicker, MenusCannotBePickedAndTheWarningSaysSo) {
    const std::string file = MakeResourceFile("Menus.rsrc", {{'MENU', 128, "A menu", {0, 128, 0, 0}}});
    PickerSession session{{file}};
    Picked picked = Pick(session, {'MENU', 'CMNU'});
    EXPECT_EQ(session.pickers, 0);
    ASSERT_EQ(fAlerts.size(), 2u);
    EXPECT_NE(fAlerts[0].find("Menus can"), std::string::npos) << fAlerts[0];
    EXPECT_NE(fAlerts[1].find("'MENU'."), std::string::npos) << fAlerts[1];
    EXPECT_EQ(picked.primary, nullptr);
}

TEST_F(ResourcePicker, ADoubleClickOnAnItemOpensIt) {
    const std::string file = MakeResourceFile("Icons.rsrc", IconFile(true));
    PickerSession session{{file}};
    session.inPicker = [this](TWindow& window) {
        fDriver->GetInput().Click(ItemPoint(window, 3), 1);
        fDriver->GetInput().Click(ItemPoint(window, 3), 2);
        return kNoIdentifier;
    };
    Picked picked = Pick(session, {'ICON', 'cicn'});
    EXPECT_EQ(picked.id, 12345);
    EXPECT_EQ(picked.name, CStr255_AC("Five digits"));
    EXPECT_EQ(BytesOf(picked.primary.get()), ApplicationBytes('ICON', 2000));
}

// The preview shows the resource of the row chosen: by a click on a row, by the arrow keys, for
// icons and for pictures; the same row chosen again shows the same picture.
TEST_F(ResourcePicker, ThePreviewFollowsTheRowChosenByAClickOrAnArrowKey) {
    struct PreviewCase {
        const char* what;
        std::vector<FileResource> resources;
        std::vector<ResType> types;
        IdentifierType preview;
    };
    const PreviewCase kCases[] = {
        {"icons", IconFile(false), {'ICON', 'cicn'}, 'ICON'},
        {"pictures",
         {{'PICT', 130, "First", ApplicationBytes('PICT', 1002)},
          {'PICT', 131, "Second", ApplicationBytes('PICT', 301)}},
         {'PICT'},
         'PICT'},
    };
    for (const PreviewCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PickerSession session{{MakeResourceFile(std::string(c.what) + ".rsrc", c.resources)}};
        session.inPicker = [&](TWindow& window) -> IdentifierType {
            TView& preview = NeedSubViewAs<TView>(&window, c.preview);
            // What the preview area shows, the first row's resource at first.
            auto shown = [&] {
                const Point topLeft = CTestDriver::GlobalPoint(preview.GetSuperView(), CLongPoint_AC());
                const CLongPoint_AC size = preview.GetSuperView()->GetSize();
                const Rect area{topLeft.v, topLeft.h, SInt16(topLeft.v + size.v), SInt16(topLeft.h + size.h)};
                return fDriver->ReadScreen(&area).pixels;
            };
            const std::vector<UInt32> first = shown();
            fDriver->Click(ItemPoint(window, 2));
            const std::vector<UInt32> second = shown();
            EXPECT_TRUE(second != first) << "a click on the second row";
            fDriver->PressKey(kCharUpArrow, kKeyUpArrow);
            EXPECT_TRUE(shown() == first) << "the up arrow back to the first row";
            fDriver->PressKey(kCharDownArrow, kKeyDownArrow);
            EXPECT_TRUE(shown() == second) << "the down arrow to the second row";
            fDriver->Click(ItemPoint(window, 1));
            EXPECT_TRUE(shown() == first) << "a click on the first row";
            EXPECT_TRUE(fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/picker-follows-" + c.what + ".png"));
            return IdentifierType('cncl');
        };
        Pick(session, c.types);
        EXPECT_EQ(session.pickers, 1);
    }
}

TEST_F(ResourcePicker, AFifthTypeIsRefused) {
    CResourcePicker picker('ICON');
    for (ResType type : {'cicn', 'PICT', 'PAT '}) picker.AddResType(type);
    EXPECT_EQ(picker.CountResTypes(), 4);
    try {
        picker.AddResType('ppat');
        ADD_FAILURE() << "a fifth type was taken";
    } catch (const CException_AC& failure) { EXPECT_EQ(failure.GetError(), kTooManyResTypesErr); }
}

// Pictures of the picker with each kind of preview, for looking at (build/…/picker-*.png):
// each file holds the one resource, which the picker selects as it opens.
TEST_F(ResourcePicker, EachKindOfResourceShowsInItsPreview) {
    struct PreviewCase {
        const char* what;
        FileResource resource;
        std::vector<ResType> types;
        IdentifierType preview;
    };
    const PreviewCase kCases[] = {
        {"icon", {'ICON', 128, "Caution", ApplicationBytes('ICON', 2001)}, {'ICON', 'cicn'}, 'ICON'},
        {"colour-icon", {'cicn', 128, "Colour icon", ApplicationBytes('cicn', 128)}, {'ICON', 'cicn'}, 'ICON'},
        {"pattern", {'PAT ', 129, "Gray", ApplicationBytes('PAT ', 1012)}, {'PAT ', 'ppat'}, 'PAT '},
        {"colour-pattern", {'ppat', 129, "Colour pattern", ApplicationBytes('ppat', 1002)}, {'PAT ', 'ppat'}, 'PAT '},
        {"picture", {'PICT', 130, "Picture", ApplicationBytes('PICT', 1002)}, {'PICT'}, 'PICT'},
    };
    for (const PreviewCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PickerSession session{{MakeResourceFile(std::string(c.what) + ".rsrc", {c.resource})}};
        const std::string png = std::string(VANTIX_BINARY_DIR) + "/picker-" + c.what + ".png";
        session.inPicker = [&](TWindow& window) -> IdentifierType {
            EXPECT_TRUE(NeedSubViewAs<TView>(&window, c.preview).IsVisible());
            for (IdentifierType other :
                 {IdentifierType('ICON'), IdentifierType('PAT '), IdentifierType('PICT'), IdentifierType('MENU')})
                if (other != c.preview) { EXPECT_FALSE(NeedSubViewAs<TView>(&window, other).IsVisible()); }
            CStr255_AC typeText = CStr255_AC::FromOSType(c.resource.type);
            EXPECT_EQ(NeedSubViewAs<TStaticText>(&window, 'stat').GetText(), typeText);
            EXPECT_TRUE(fDriver->SavePNG(png));
            return IdentifierType('cncl');
        };
        Pick(session, c.types);
        EXPECT_EQ(session.pickers, 1);
    }
}

// --- The file filter ----------------------------------------------------------------------

TEST_F(ResourcePicker, TheFileDialogListsFoldersAndFilesWithResourcesToPick) {
    const std::vector<FileResource> one = {{'ICON', 128, "Icon", ApplicationBytes('ICON', 2001)}};
    const std::string prefix = CTempResFile::GetTempFilePrefix(kScratchFilePrefixID).ToString();
    struct FilterCase {
        std::string name;
        OSType type;  // 0: as made
        UInt16 flags;
        bool shown;
    };
    const std::vector<FilterCase> kCases = {
        {"Resources", 0, 0, true},        {"Locked", 0, kNameLocked, false}, {"Invisible", 0, kIsInvisible, false},
        {"Typed merb", 'merb', 0, false}, {"Typed MMPr", 'MMPr', 0, false},  {"Typed MMCH", 'MMCH', 0, false},
        {"Typed QPRJ", 'QPRJ', 0, false}, {"Typed TEXT", 'TEXT', 0, false},  {"Typed OBJ", 'OBJ ', 0, false},
        {"Typed rsrc", 'rsrc', 0, true},  {prefix + "12345", 0, 0, false},   {prefix, 0, 0, true},
        {"Opened here", 0, 0, false},     {".Dotted", 0, 0, false},
    };
    for (const FilterCase& c : kCases) {
        const FSSpec spec = MakeFile(c.name, one);
        if (c.type || c.flags) {
            FInfo info;
            ASSERT_EQ(FSpGetFInfo(spec, &info), noErr);
            if (c.type) info.fdType = c.type;
            info.fdFlags |= c.flags;
            ASSERT_EQ(FSpSetFInfo(spec, &info), noErr);
        }
    }
    // A plain file holds no resource map; a folder is always shown.
    MacFileImage plain;
    plain.dataFork = {'t', 'e', 'x', 't'};
    ASSERT_EQ(WriteMacFile(fFiles / "Plain", plain), noErr);
    ASSERT_EQ(FSpDirCreate([&] {
                  FSSpec folder;
                  FSMakeFSSpec(fFiles.Path(), "Folder", &folder);
                  return folder;
              }()),
              noErr);
    // The document's own file is open as a document, another is open as a resource file.
    TProtoDocument* document = Open(MakeFile("Document", one));
    ASSERT_NE(document, nullptr);
    const SInt16 opened = OpenResFile(fFiles / "Opened here", fsRdPerm);
    ASSERT_NE(opened, kResFileNotOpened);
    CScopeExit_AC close([&] { CloseResFile(opened); });

    std::vector<std::pair<std::string, bool>> wanted;
    for (const FilterCase& c : kCases) wanted.emplace_back(c.name, c.shown);
    wanted.emplace_back("Plain", false);
    wanted.emplace_back("Folder", true);
    wanted.emplace_back("Document", false);
    FolderListing listing;
    ASSERT_EQ(listing.Read(fFiles.Path()), noErr);
    for (const auto& [name, shown] : wanted) {
        SCOPED_TRACE(name);
        bool found = false;
        for (SInt32 i = 1; i <= listing.Count(); ++i) {
            CatalogItem item;
            ASSERT_EQ(listing.GetIndItem(i, &item), noErr);
            if (item.spec.name != name) continue;
            found = true;
            EXPECT_EQ(NavResPickFilter(item), shown);
        }
        EXPECT_TRUE(found);
    }

    // The application's dialog for a resource's file uses the filter.
    std::vector<std::string> listed, folders;
    SetModalResponder([&](TWindow*) -> IdentifierType {
        CFileDialogState* dialog = GetPosedFileDialog();
        if (!dialog) return kNoIdentifier;
        dialog->folder = fFiles.Path();
        dialog->ReadListing();
        listed = dialog->listed;
        folders = dialog->folders;
        return IdentifierType(kFileDialogCancel);
    });
    FSSpec chosen;
    EXPECT_FALSE(App().ChooseFileToOpen(cChooseResourceFile, &chosen));
    std::vector<std::string> shownNames;
    for (const FilterCase& c : kCases)
        if (c.shown && c.name.front() != '.') shownNames.push_back(c.name);
    std::sort(shownNames.begin(), shownNames.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, shownNames);
    EXPECT_EQ(folders, std::vector<std::string>{"Folder"});
}

// --- The get-resource button --------------------------------------------------------------

class GetResourceButton : public ResourcePicker {
protected:
    // The document holds 'ICON' 128 and 'cicn' 129: an icon pair taken in needs another ID.
    TProtoDocument& OpenDocumentWithIcons() {
        fDocument = Open(MakeFile("Document.rsrc", {{'ICON', 128, "Mine", ApplicationBytes('ICON', 301)},
                                                    {'cicn', 129, "Mine too", ApplicationBytes('cicn', 301)}}));
        EXPECT_NE(fDocument, nullptr);
        fButton.BeInDocument(fDocument);
        return *fDocument;
    }
    // The scratch file's resource of the type and ID, with its name; empty when it has none.
    std::vector<UInt8> InScratch(ResType type, ResID id, CStr255_AC* name = nullptr) {
        CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
        Handle h = Get1Resource(type, id);
        if (h && name) {
            Str255 text;
            ResID ignoredID;
            ResType ignoredType;
            GetResInfo(h, &ignoredID, &ignoredType, text);
            *name = CStr255_AC::FromPascal(text);
        }
        return BytesOf(h);
    }
    // A file with a monochrome and a colour pattern of ID 300.
    std::string PatternFile() {
        return MakeResourceFile("Patterns.rsrc", {{'PAT ', 300, "Gray", ApplicationBytes('PAT ', 1012)},
                                                  {'ppat', 300, "Colour", ApplicationBytes('ppat', 1002)}});
    }
    SInt16 CountInScratch(ResType type) {
        CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
        return Count1Resources(type);
    }

    TProtoDocument* fDocument = nullptr;
    TGetRsrcButton fButton;
};

TEST_F(GetResourceButton, CopiesBothFormsUnderOneFreeIDAndGivesThemToTheIcon) {
    TProtoDocument& document = OpenDocumentWithIcons();
    const std::string file = MakeResourceFile("Icons.rsrc", IconFile(true));
    PickerSession session{{file}};
    session.inPicker = [this](TWindow& window) {
        fDriver->GetInput().Click(ItemPoint(window, 2));  // 'ICON' 128 "Caution"
        return ClickOpen(window);
    };
    Answer(session);
    TIcon_VX icon;
    icon.BeInDocument(&document);
    icon.SetPreferColor(false);
    const SInt32 changes = document.GetChangeCount();
    SInt16 id = 128;
    CStr255_AC name;
    ResType type = 'ICON';
    fButton.LoadRsrc(&icon, &id, name, &type);
    EXPECT_NE(id, 128);
    EXPECT_NE(id, 129);
    EXPECT_EQ(name, CStr255_AC("Caution"));
    CStr255_AC monoName, colorName;
    EXPECT_EQ(InScratch('ICON', id, &monoName), ApplicationBytes('ICON', 2001));
    EXPECT_EQ(InScratch('cicn', id, &colorName), ApplicationBytes('cicn', 128));
    EXPECT_EQ(monoName, CStr255_AC("Caution"));
    EXPECT_EQ(colorName, CStr255_AC("Caution"));
    EXPECT_EQ(CountInScratch('ICON') + CountInScratch('cicn'), 2);
    EXPECT_EQ(icon.GetIconRsrcID(), id);
    EXPECT_TRUE(icon.GetPreferColor());
    EXPECT_FALSE(icon.IsUsingPlaceholder());
    EXPECT_EQ(document.GetChangeCount(), changes + 1);
}

TEST_F(GetResourceButton, CancellingChangesNothing) {
    TProtoDocument& document = OpenDocumentWithIcons();
    PickerSession session;  // the file dialog is cancelled
    Answer(session);
    TIcon_VX icon;
    icon.BeInDocument(&document);
    const SInt32 changes = document.GetChangeCount();
    SInt16 id = 128;
    CStr255_AC name("name");
    ResType type = 'ICON';
    fButton.LoadRsrc(&icon, &id, name, &type);
    EXPECT_EQ(id, 128);
    EXPECT_EQ(name, CStr255_AC("name"));
    EXPECT_EQ(CountInScratch('ICON') + CountInScratch('cicn'), 0);
    EXPECT_EQ(document.GetChangeCount(), changes);
    EXPECT_EQ(session.fileDialogs, 1);
}

TEST_F(GetResourceButton, AFailureToGiveTheViewItsResourceLeavesTheScratchFileAsItWas) {
    TProtoDocument& document = OpenDocumentWithIcons();
    PickerSession session{{PatternFile()}};
    session.inPicker = [this](TWindow& window) { return ClickOpen(window); };
    Answer(session);
    // An icon asked to take a pattern finds neither an 'ICON' nor a 'cicn' of the new ID.
    TIcon_VX icon;
    icon.BeInDocument(&document);
    const SInt32 changes = document.GetChangeCount();
    SInt16 id = 5000;  // no file has an icon of this ID
    CStr255_AC name;
    ResType type = 'PAT ';
    EXPECT_THROW(fButton.LoadRsrc(&icon, &id, name, &type), CException_AC);
    EXPECT_EQ(id, 5000);
    EXPECT_EQ(CountInScratch('PAT ') + CountInScratch('ppat'), 0);
    EXPECT_EQ(document.GetChangeCount(), changes);
    EXPECT_EQ(FindOpenResFile(session.files.front()), kResFileNotOpened);
}

TEST_F(GetResourceButton, APatternIsGivenItsColourFormWhenOneCame) {
    TProtoDocument& document = OpenDocumentWithIcons();
    PickerSession session{{PatternFile()}};
    session.inPicker = [this](TWindow& window) { return ClickOpen(window); };
    Answer(session);
    TPattern_VX pattern;
    pattern.BeInDocument(&document);
    pattern.SetPreferColor(false);
    SInt16 id = -1;
    CStr255_AC name;
    ResType type = 'PAT ';
    fButton.LoadRsrc(&pattern, &id, name, &type);
    EXPECT_EQ(id, 300);  // free in the document for both types from the ID in hand on
    EXPECT_EQ(pattern.GetPatternRsrcID(), 300);
    EXPECT_TRUE(pattern.GetPreferColor());
    EXPECT_EQ(InScratch('PAT ', 300), ApplicationBytes('PAT ', 1012));
}

// A picked resource is copied as its file stores it: one marked compressed stays marked so in the
// document, its stream as it was, where the default attributes would call its compressed bytes
// plain; the other form of the pair, plain, gets the defaults.
TEST_F(GetResourceButton, APickedCompressedResourceStaysMarkedCompressed) {
    TProtoDocument& document = OpenDocumentWithIcons();
    const std::vector<UInt8> stream = compressed_test::CompressDcmp0(ApplicationBytes('PAT ', 1012));
    const std::string file =
        MakeResourceFile("Patterns.rsrc", {{'PAT ', 300, "Gray", stream, resCompressed},
                                           {'ppat', 300, "Colour", ApplicationBytes('ppat', 1002)}});
    PickerSession session{{file}};
    session.inPicker = [this](TWindow& window) { return ClickOpen(window); };
    Answer(session);
    TPattern_VX pattern;
    pattern.BeInDocument(&document);
    SInt16 id = -1;
    CStr255_AC name;
    ResType type = 'PAT ';
    fButton.LoadRsrc(&pattern, &id, name, &type);
    ASSERT_EQ(id, 300);
    CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
    auto bytesOf = [](Handle h) {
        const auto bytes = HandleBytes(h);
        return std::vector<UInt8>(bytes.begin(), bytes.end());
    };
    Handle gray = Get1Resource('PAT ', 300);
    EXPECT_EQ(GetResAttrs(gray) & ~resChanged, resCompressed);
    EXPECT_EQ(bytesOf(gray), ApplicationBytes('PAT ', 1012));  // loaded for use: expanded
    OwnedHandle stored(CopyResourceAsStored(gray));
    EXPECT_EQ(bytesOf(stored.get()), stream);
    EXPECT_EQ(GetResAttrs(Get1Resource('ppat', 300)) & ~resChanged, 0);
}

// Each row picks a resource for a view that names an ID the application's file holds and the
// document does not: the pick goes in under a new ID that neither the document nor the
// application holds, so the application's resource stays the one that ID finds.
TEST_F(GetResourceButton, APickNeverTakesAnIDTheApplicationHolds) {
    struct Case {
        const char* what;
        ResType type;
        ResType second;
        SInt16 named;  // held by the application
        bool icon;     // else a pattern
    };
    const Case cases[] = {
        {"an icon naming the application's icon 2001", 'ICON', 'cicn', 2001, true},
        {"a pattern naming the application's pattern 1000", 'PAT ', 'ppat', 1000, false},
    };
    TProtoDocument& document = OpenDocumentWithIcons();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app_test::ApplicationHolds(c.type, c.named));
        PickerSession session{{c.icon ? MakeResourceFile("Icons.rsrc", IconFile(true)) : PatternFile()}};
        session.inPicker = [this, &c](TWindow& window) {
            if (c.icon) fDriver->GetInput().Click(ItemPoint(window, 2));  // 'ICON' 128 "Caution"
            return ClickOpen(window);
        };
        Answer(session);
        TIcon_VX icon;
        TPattern_VX pattern;
        TView* target = c.icon ? static_cast<TView*>(&icon) : static_cast<TView*>(&pattern);
        icon.BeInDocument(&document);
        pattern.BeInDocument(&document);
        SInt16 id = c.named;
        CStr255_AC name;
        ResType type = c.type;
        fButton.LoadRsrc(target, &id, name, &type);
        EXPECT_NE(id, c.named);
        for (ResType each : {c.type, c.second}) {
            EXPECT_FALSE(app_test::ApplicationHolds(each, id)) << id;
            EXPECT_TRUE(IsFreeToGive(each, id)) << id;
        }
        EXPECT_EQ(InScratch(c.type, id), c.icon ? ApplicationBytes('ICON', 2001) : ApplicationBytes('PAT ', 1012));
        EXPECT_EQ(c.icon ? icon.GetIconRsrcID() : pattern.GetPatternRsrcID(), id);
        EXPECT_TRUE(InScratch(c.type, c.named).empty());
    }
}

}  // namespace

namespace {

using namespace app_test;

// The application's own picker layout, edited as any view resource: on the worksheet its views
// are the editor's, and as a running program reads it they are the picker's classes, without a
// listing until a picker gives them one.
class PickerLayout : public WorksheetFixture {};

TEST_F(PickerLayout, TheApplicationsPickerOpensOnTheWorksheetAndDraws) {
    const std::string path = fFiles / "Vantix.rsrc";
    std::filesystem::copy_file(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", path);
    FSSpec file;
    ASSERT_EQ(FSMakeFSSpecFromPath(path, &file), noErr);
    ASSERT_NE(OpenWorksheet(file, kResourcePickerViewID), nullptr);
    for (IdentifierType id : {IdentifierType('DLOG'), IdentifierType('ptlv'), IdentifierType('cntl')})
        ASSERT_NE(ViewOf(id), nullptr);
    fWorksheet->ForceRedraw();
    fDriver->RunUntilIdle();
    EXPECT_TRUE(fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/picker-layout-worksheet.png"));
    ClickView('ptlv');
    fDriver->RunUntilIdle();
    EXPECT_TRUE(IsSelected('ptlv'));

    std::unique_ptr<TView> running = ReadSavedView(path, kResourcePickerViewID);
    ASSERT_NE(running, nullptr);
    auto* dialog = dynamic_cast<TResPickDlg*>(running->SearchSubView('DLOG'));
    auto* list = dynamic_cast<TPckTextListView*>(running->SearchSubView('ptlv'));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(dialog->GetEntries(), nullptr);
    EXPECT_EQ(list->GetItemText(1), CStr255_AC());
}

}  // namespace

namespace {

using namespace app_test;

// The get-resource button writes into the document, so it is refused where applying is: in a
// resource without editing tools it tells why and asks for no file.
class GetResourceButtonInPanels : public AttributesFixture {};

TEST_F(GetResourceButtonInPanels, IsRefusedWhereApplyingIs) {
    struct RefusalCase {
        const char* what;
        ResID id;
        bool refused;
    };
    const RefusalCase kCases[] = {{"an editable resource", 1000, false}, {"one without editing tools", 200, true}};
    for (const RefusalCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TWindow> tree = WindowTree();
        OpenWith({{'View', c.id, "Views", ImageOf(*tree)}}, std::string("Views ") + std::to_string(c.id));
        ASSERT_NE(OpenWorksheetOfDocument(c.id), nullptr);
        SelectOnWorksheet('root');
        ASSERT_TRUE(IsSelected('root'));
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
        fDriver->RunUntilIdle();
        ASSERT_NE(Attributes(), nullptr);
        // A button of the panels, placed at the top of the stack, clicked as the user clicks it.
        auto* button = new TGetRsrcButton;
        button->Locate(CLongPoint_AC(200, 2), false);
        button->Resize(CLongPoint_AC(60, 20), false);
        button->SetIdentifier('TGRB');
        button->SetMessage(mButtonHit);  // as the panels' layouts give it
        Stack().AddSubView(button);
        Stack().ForceRedraw();
        fDriver->RunUntilIdle();
        fAlerts.clear();
        int fileDialogs = 0;
        SetModalResponder([&](TWindow*) -> IdentifierType {
            if (!GetPosedFileDialog()) return kNoIdentifier;
            ++fileDialogs;
            return IdentifierType(kFileDialogCancel);
        });
        ASSERT_TRUE(fDriver->ClickItem(Attributes(), 'TGRB'));
        fDriver->RunUntilIdle();
        SetModalResponder({});
        EXPECT_EQ(fileDialogs, c.refused ? 0 : 1);
        EXPECT_EQ(fAlerts.Warned("without editing tools"), c.refused) << ::testing::PrintToString(fAlerts.Texts());
        EXPECT_EQ(fDocument->GetChangeCount(), 0);
        App().PerformAsEvent([&] { App().CloseAllDocuments(); });
        fDriver->RunUntilIdle();
    }
}

}  // namespace

namespace {

using namespace app_test;

// A resource panel's button clicked with an icon selected: the picked icon's new ID and colour
// show beside it, the icon on the worksheet names it, and the document counts one change.
TEST_F(GetResourceButtonInPanels, APickedIconShowsInThePanelAndOnTheWorksheet) {
    std::unique_ptr<TWindow> tree = WindowTree();
    tree->AddSubView(new TIcon_VX(CLongPoint_AC(120, 40), CLongPoint_AC(32, 32), sizeFixed, sizeFixed, 128, false));
    tree->GetSubView(1)->SetIdentifier('icon');
    OpenWith({{'View', 1000, "Views", ImageOf(*tree)}, {'ICON', 128, "Mine", ApplicationBytes('ICON', 301)}});
    ASSERT_NE(OpenWorksheetOfDocument(1000), nullptr);
    SelectOnWorksheet('icon');
    ASSERT_TRUE(IsSelected('icon'));
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    ASSERT_EQ(Stack().GetCurrentView(), ViewOf('icon'));
    // The icon panel's resource ID, colour and Choose controls.
    auto* field = &Field<TNumberText>('RSID');
    auto* color = &Field<TCheckBox>('PCLR');
    const FSSpec icons = MakeFile("Icons.rsrc", {{'ICON', 128, "Caution", ApplicationBytes('ICON', 2001)},
                                                 {'cicn', 128, "Caution", ApplicationBytes('cicn', 128)}});
    SetModalResponder([&](TWindow* window) -> IdentifierType {
        if (CFileDialogState* dialog = GetPosedFileDialog()) {
            dialog->folder = fFiles.Path();
            dialog->ReadListing();
            dialog->name = CStr255_AC(icons.name);
            return IdentifierType(kFileDialogOK);
        }
        // The picker: its first item ('ICON' 128) opened with a double click.
        auto& list = NeedSubViewAs<TTextListView>(window, 'ptlv');
        const CLongRect_AC cell = list.GetCellRect(CLongPoint_AC(1, 1));
        const Point where = CTestDriver::GlobalPoint(&list, CLongPoint_AC(cell.left + 10, cell.top + 4));
        fDriver->GetInput().Click(where, 1);
        fDriver->GetInput().Click(where, 2);
        return kNoIdentifier;
    });
    const SInt32 changes = fDocument->GetChangeCount();
    ASSERT_TRUE(fDriver->ClickItem(Attributes(), 'TGRB'));
    fDriver->RunUntilIdle();
    SetModalResponder({});
    auto* icon = dynamic_cast<TIcon_VX*>(ViewOf('icon'));
    ASSERT_NE(icon, nullptr);
    const SInt16 id = icon->GetIconRsrcID();
    EXPECT_NE(id, 128);  // the document's own 'ICON' 128 stays its own
    EXPECT_TRUE(icon->GetPreferColor());
    EXPECT_EQ(field->GetValue(), id);
    EXPECT_TRUE(color->IsOn());
    EXPECT_EQ(fDocument->GetChangeCount(), changes + 1);
    EXPECT_NE(fDocument->GetSDResource('cicn', id), nullptr);
    EXPECT_NE(fDocument->GetSDResource('ICON', id), nullptr);
}

}  // namespace

namespace {

using namespace app_test;

// The picture and the popup are given the scratch file's resource of the ID; one the files lack
// is an error that leaves the view alone.
TEST_F(GetResourceButton, PicturesAndPopupsTakeTheResourceOfTheIDOrFail) {
    TProtoDocument& document = OpenDocumentWithIcons();
    for (const auto& [type, from, to] : {std::tuple<ResType, ResID, ResID>{'PICT', 1002, 3000}, {'MENU', 243, 3001}}) {
        const std::vector<UInt8> bytes = ApplicationBytes(type, from);
        Handle h = nullptr;
        ASSERT_EQ(PtrToHand(bytes.data(), &h, Size(bytes.size())), noErr);
        OwnedHandle owned(h);
        document.AddHandleToScratchAsResource(h, type, to, CStr255_AC("Picked"));
    }

    TPicture_VX pictureView;
    pictureView.BeInDocument(&document);
    TGetRsrcButton::BuildPicture(&document, &pictureView, 3000);
    EXPECT_EQ(pictureView.GetRsrcID(), 3000);
    EXPECT_THROW(TGetRsrcButton::BuildPicture(&document, &pictureView, 3100), CException_AC);
    EXPECT_EQ(pictureView.GetRsrcID(), 3000);

    TPopup_VX popup;
    popup.BeInDocument(&document);
    TGetRsrcButton::BuildMenu(&document, &popup, 3001);
    EXPECT_EQ(popup.GetMenuID(), 3001);
    EXPECT_EQ(popup.GetCurrentItem(), 1);
    EXPECT_GT(popup.GetNumberOfItems(), 0);
    EXPECT_THROW(TGetRsrcButton::BuildMenu(&document, &popup, 3101), CException_AC);
    EXPECT_EQ(popup.GetMenuID(), 3001);
}

}  // namespace
