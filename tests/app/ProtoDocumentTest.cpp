// Documents: the view-resource list read from a file and its order, the view-list window, the
// scratch file and the lookups through it, each document's own resource chain, unique IDs and
// the class templates' base data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/startup/ProtoApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/documents/TempResFile.h"
#include "app/viewlist/ViewWindow.h"
#include "app/util/CLSSMgr.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/windows/Window.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/Resources.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/CLSSData.h"
#include "streams/EditorSettings.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

using namespace app_test;

using FixtureResource = FileResource;

using app_test::kPlainView;

std::vector<UInt8> ISOView(const std::string& name) {
    const std::string bytes = char(name.size()) + name + '\0';
    return {bytes.begin(), bytes.end()};
}

std::vector<UInt8> Text(const std::string& text) { return {text.begin(), text.end()}; }

std::string DataOf(Handle h) { return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string("<none>"); }

class ProtoDocumentTest : public DocumentFixture {
protected:
    static std::vector<std::string> Rows(TProtoDocument& document) {
        std::vector<std::string> rows;
        TVVTextListView* list = document.GetViewWindow()->GetListView();
        for (SInt32 row = 1; row <= list->GetNumberOfRows(); ++row)
            rows.push_back(list->GetText(CLongPoint_AC(1, row)).ToString() + "|" +
                           list->GetText(CLongPoint_AC(2, row)).ToString() + "|" +
                           list->GetText(CLongPoint_AC(3, row)).ToString());
        return rows;
    }
};

// 'View' 200 and 128, an ISO 'View' and a 'view' 128: ISO first, then 'View' before 'view', by ID
// or by name; the grid shows the same rows, and row 1 is selected when the window opens.
TEST_F(ProtoDocumentTest, ListsTheViewResourcesInTheirOrder) {
    const FSSpec file = MakeFile("Views.rsrc", {
                                                   {'View', 200, "Alpha", kPlainView},
                                                   {'View', 128, "Zeta", kPlainView},
                                                   {'View', 300, "stored name", ISOView("Old Form")},
                                                   {'view', 128, "Beta", {0x00, 0x01}},
                                               });
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetViewWindow(), nullptr);
    EXPECT_TRUE(document->GetViewWindow()->IsOpen());
    const std::vector<std::string> byID = {"ISO View|300| Old Form", "3.0 View|128| Zeta", "3.0 View|200| Alpha",
                                           "2.0 view|128| Beta"};
    EXPECT_EQ(Rows(*document), byID);
    TVVTextListView* list = document->GetViewWindow()->GetListView();
    EXPECT_TRUE(list->IsCellSelected(CLongPoint_AC(1, 1)));
    EXPECT_TRUE(list->IsCellSelected(CLongPoint_AC(3, 1)));
    EXPECT_EQ(list->CountSelectedCells(), 3);
    ASSERT_TRUE(fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/test-files/view-list.png"));

    EXPECT_TRUE(fDriver->ChooseMenuCommand(cSortByName));
    EXPECT_TRUE(document->GetSortByName());
    EXPECT_EQ(Rows(*document), (std::vector<std::string>{"ISO View|300| Old Form", "3.0 View|200| Alpha",
                                                         "3.0 View|128| Zeta", "2.0 view|128| Beta"}));
    // The selected resource stays selected in the new order (the ISO view keeps the first row).
    EXPECT_EQ(list->SelectedRows(), std::vector<SInt32>{1});
    App().SetupTheMenus();
    EXPECT_TRUE(GetCommandStates().IsChecked(cSortByName));
    EXPECT_FALSE(GetCommandStates().IsChecked(cSortByID));
    EXPECT_TRUE(fDriver->ChooseMenuCommand(cSortByID));
    EXPECT_EQ(Rows(*document), byID);

    // A 2.0 row cannot be selected; a click on the last row selects the lowest 3.0 row instead.
    list->SelectCell(CLongPoint_AC(1, 4), false, true, true);
    EXPECT_TRUE(list->IsCellSelected(CLongPoint_AC(1, 3)));
    EXPECT_FALSE(list->IsCellSelected(CLongPoint_AC(1, 4)));
}

// Names are compared without regard to case; equal names are then ordered by ID.
TEST_F(ProtoDocumentTest, SortingByNameIgnoresCaseAndThenTakesTheID) {
    const FSSpec file = MakeFile("Case.rsrc", {
                                                  {'View', 140, "main", kPlainView},
                                                  {'View', 130, "MAIN", kPlainView},
                                                  {'View', 150, "Aux", kPlainView},
                                              });
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    document->SetViewViewerSorting(true);
    EXPECT_EQ(Rows(*document),
              (std::vector<std::string>{"3.0 View|150| Aux", "3.0 View|130| MAIN", "3.0 View|140| main"}));
}

// Damaged or short 'View' resources are listed, never read past: one shorter than its version
// word is a damaged 3.0 resource under its own name, not one of the ISO format; a length byte
// beyond an ISO resource gives what the resource holds.
TEST_F(ProtoDocumentTest, ShortViewResourcesAreListedWithoutReadingPastThem) {
    const FSSpec file = MakeFile("Short.rsrc", {
                                                   {'View', 128, "one byte", {0x03}},
                                                   {'View', 129, "empty", {}},
                                                   {'View', 130, "long name", {0x40, 'a', 'b'}},
                                               });
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(Rows(*document),
              (std::vector<std::string>{"ISO View|130| ab", "3.0 View|128| one byte", "3.0 View|129| empty"}));
}

// A text style no file lists yet is the document's own until it is saved: its 'TxSt' goes into
// the scratch file, whichever file is current (here one the user merely looked into).
TEST_F(ProtoDocumentTest, ANewTextStyleGoesIntoTheScratchFile) {
    TProtoDocument* document = Open(MakeFile("Styles.rsrc", {{'View', 128, "v", kPlainView}}));
    ASSERT_NE(document, nullptr);
    const SInt16 other = OpenResFileFromMemory({}, false, "Other");
    ASSERT_NE(other, kResFileNotOpened);
    CScopeExit_AC close([other] { CloseResFile(other); });
    UseResFile(other);
    CTextStyle_AC style(kFontIDMonaco, kBoldFace, 10);
    const SInt16 id = App().GetPrefs()->GetOrMakeStyleID(style, document);
    EXPECT_GE(id, 131);
    EXPECT_EQ(CurResFile(), other);
    EXPECT_EQ(Count1Resources('TxSt'), 0);
    CSaveResFile_AC scratch(document->GetScratchRefNum());
    EXPECT_NE(Get1Resource('TxSt', id), nullptr);
}

// An empty document shows the note of 'STR#' 3010 item 1 in its one row, which cannot be selected.
TEST_F(ProtoDocumentTest, AFileWithoutViewResourcesShowsTheNote) {
    const FSSpec file = MakeFile("NoViews.rsrc", {{'STR ', 128, "", Text("\x02hi")}});
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    TVVTextListView* list = document->GetViewWindow()->GetListView();
    ASSERT_EQ(list->GetNumberOfRows(), 1);
    EXPECT_EQ(list->GetText(CLongPoint_AC(3, 1)).ToString().find("No view resources"), 0u);
    EXPECT_TRUE(list->IsSelectionEmpty());
}

TEST_F(ProtoDocumentTest, LookupsTakeTheScratchFileFirstAndKeepTheCurrentFile) {
    const FSSpec file = MakeFile("Lookup.rsrc", {
                                                    {'PICT', 128, "", Text("from the document")},
                                                    {'PICT', 129, "", Text("only in the document")},
                                                });
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    OwnedHandle copy(NewHandle(0));
    PtrAndHand("from the scratch file", copy.get(), 21);
    document->AddHandleToScratchAsResource(copy.get(), 'PICT', 128, CStr255_AC("edited"));

    const SInt16 current = CurResFile();
    const SInt16 scratch = document->GetScratchRefNum();
    const SInt16 own = document->GetDocumentRefNum();
    EXPECT_EQ(DataOf(document->GetSDResource('PICT', 128)), "from the scratch file");
    EXPECT_EQ(DataOf(document->GetSDResource('PICT', 129)), "only in the document");
    EXPECT_EQ(document->GetSDResource('PICT', 999), nullptr);
    EXPECT_EQ(document->GetSDResource('STR#', kMiscStringsID), nullptr);
    EXPECT_NE(document->GetSDAResource('STR#', kMiscStringsID), nullptr);
    EXPECT_EQ(document->GetSDRsrcRefNum('PICT', 128), scratch);
    EXPECT_EQ(document->GetSDRsrcRefNum('PICT', 129), own);
    EXPECT_EQ(document->GetSDRsrcRefNum('STR#', kMiscStringsID), 0);
    EXPECT_EQ(document->GetSDARsrcRefNum('STR#', kMiscStringsID), gApplicationRefNum);
    EXPECT_EQ(document->GetSDARsrcRefNum('PICT', 999), 0);
    EXPECT_EQ(CurResFile(), current);

    // With no handle, or an empty handle that is no resource, nothing is written.
    document->AddHandleToScratchAsResource(nullptr, 'PICT', 140, CStr255_AC());
    OwnedHandle empty(NewHandle(0));
    EmptyHandle(empty.get());
    document->AddHandleToScratchAsResource(empty.get(), 'PICT', 141, CStr255_AC());
    EXPECT_EQ(document->GetSDRsrcRefNum('PICT', 140), 0);
    EXPECT_EQ(document->GetSDRsrcRefNum('PICT', 141), 0);
    // A purged resource is loaded again and copied.
    Handle purged = document->GetSDResource('PICT', 129);
    ASSERT_NE(purged, nullptr);
    EmptyHandle(purged);
    document->AddHandleToScratchAsResource(purged, 'PICT', 142, CStr255_AC());
    EXPECT_EQ(document->GetSDRsrcRefNum('PICT', 142), scratch);
    EXPECT_EQ(DataOf(document->GetSDResource('PICT', 142)), "only in the document");
    EXPECT_EQ(CurResFile(), current);
}

// Two documents, each with its own 'PICT' 128: a search from either's files finds its own and
// never the other's, whichever was opened first.
TEST_F(ProtoDocumentTest, TwoDocumentsNeverSeeEachOthersResources) {
    TProtoDocument* first =
        Open(MakeFile("First.rsrc", {{'PICT', 128, "", Text("first")}, {'PICT', 7, "", Text("x")}}));
    TProtoDocument* second = Open(MakeFile("Second.rsrc", {{'PICT', 128, "", Text("second")}}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    SInt16 applicationPictures = 0;  // below every document in the chain
    {
        CSaveResFile_AC use(gApplicationRefNum);
        applicationPictures = Count1Resources('PICT');
    }
    for (TProtoDocument* document : {first, second})
        for (SInt16 refNum : {document->GetScratchRefNum(), document->GetDocumentRefNum()}) {
            CSaveResFile_AC use(refNum);
            EXPECT_EQ(DataOf(GetResource('PICT', 128)), document == first ? "first" : "second");
            EXPECT_EQ(GetResource('PICT', 7) != nullptr, document == first);
            EXPECT_EQ(CountResources('PICT'), applicationPictures + (document == first ? 2 : 1));
            // The application's resources are in every document's chain.
            EXPECT_NE(GetResource('STR#', kMiscStringsID), nullptr);
        }
}

TEST_F(ProtoDocumentTest, UniqueIDsAreAtLeast128AndNever200Or202) {
    TProtoDocument* document = Open(MakeFile("IDs.rsrc", {{'View', 128, "v", kPlainView}}));
    ASSERT_NE(document, nullptr);
    CSaveResFile_AC use(document->GetScratchRefNum());
    for (int i = 0; i < 500; ++i) {
        const ResID id = GetUniqueID('TEST');
        ASSERT_GE(id, 128);
        ASSERT_NE(id, 200);
        ASSERT_NE(id, 202);
    }
    // With every ID taken but 5, 200, 202 and 500, the only one to answer is 500.
    for (SInt32 id = 1; id <= 0x7FFF; ++id) {
        if (id == 5 || id == 200 || id == 202 || id == 500) continue;
        AddResource(NewHandle(0), 'TEST', ResID(id), nullptr);
    }
    EXPECT_EQ(GetUniqueID('TEST'), 500);
    AddResource(NewHandle(0), 'TEST', 500, nullptr);
    EXPECT_THROW(GetUniqueID('TEST'), CException_AC);
}

std::unique_ptr<CLSSData> Template(const char* name, const char* base, std::initializer_list<const char*> items) {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = CStr255_AC(name);
    tmpl->fBaseClassName = CStr255_AC(base);
    for (const char* item : items) tmpl->AddItem(std::make_unique<CLSSItem>(CStr255_AC(item), kCLSSShort));
    return tmpl;
}

std::vector<std::string> ItemNames(const CLSSData& tmpl) {
    std::vector<std::string> names;
    for (SInt32 i = 1; i <= tmpl.CountItems(); ++i) names.push_back(tmpl.GetItem(i)->GetName().ToString());
    return names;
}

// Bases come root-most first, from the document's templates and then the application's; a cycle
// of base names ends the walk with each class once.
TEST_F(ProtoDocumentTest, ReadBaseDataPutsTheRootMostBaseFirstAndStopsOnACycle) {
    TProtoDocument* document = Open(MakeFile("Templates.rsrc", {{'View', 128, "v", kPlainView}}));
    ASSERT_NE(document, nullptr);
    document->GetTemplates()->AddCLSSTemplate(Template("TChild", "TMiddle", {"child"}));
    document->GetTemplates()->AddCLSSTemplate(Template("TMiddle", "TRoot", {"middle"}));
    App().GetTemplates()->AddCLSSTemplate(Template("TRoot", "", {"root1", "root2"}));
    document->GetTemplates()->AddCLSSTemplate(Template("TLoopA", "TLoopB", {"a"}));
    document->GetTemplates()->AddCLSSTemplate(Template("TLoopB", "TLoopA", {"b"}));

    bool fromApplication = true;
    EXPECT_EQ(document->FindCLSSTemplate(CStr255_AC(""), fromApplication), 0);
    const SInt32 root = document->FindCLSSTemplate(CStr255_AC("TRoot"), fromApplication);
    EXPECT_TRUE(fromApplication);
    ASSERT_NE(document->GetCLSSTemplate(root, fromApplication), nullptr);
    const SInt32 child = document->FindCLSSTemplate(CStr255_AC("TChild"), fromApplication);
    EXPECT_FALSE(fromApplication);
    CLSSData* childTemplate = document->GetCLSSTemplate(child, false);
    ASSERT_NE(childTemplate, nullptr);
    CLSSData into(*childTemplate);
    document->ReadBaseData(*childTemplate, into);
    EXPECT_EQ(ItemNames(into), (std::vector<std::string>{"root1", "root2", "middle", "child"}));

    CLSSData* loopA =
        document->GetCLSSTemplate(document->FindCLSSTemplate(CStr255_AC("TLoopA"), fromApplication), false);
    ASSERT_NE(loopA, nullptr);
    CLSSData loop(*loopA);
    document->ReadBaseData(*loopA, loop);
    EXPECT_EQ(ItemNames(loop), (std::vector<std::string>{"b", "a"}));
}

// The scratch file lives while the document does and is deleted with it.
TEST_F(ProtoDocumentTest, TheScratchFileGoesWithTheDocument) {
    TProtoDocument* document = Open(MakeFile("Scratch.rsrc", {{'View', 128, "v", kPlainView}}));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetScratchRefNum(), kResFileNotOpened);
    EXPECT_EQ(GetResFileOwner(document->GetScratchRefNum()), document);
    EXPECT_EQ(GetResFileOwner(document->GetDocumentRefNum()), document);
    const SInt16 scratch = document->GetScratchRefNum();
    EXPECT_TRUE(fDriver->ChooseMenuCommand(cClose));
    fDriver->RunUntilIdle();
    EXPECT_TRUE(App().GetDocuments().empty());
    UseResFile(scratch);
    EXPECT_EQ(ResError(), resFNotFound);
}

// A missing file and a file without resources are each refused with an alert naming the file;
// the good file between them still opens.
TEST_F(ProtoDocumentTest, FilesThatCannotBeOpenedAreNamedAndTheOthersOpen) {
    CAlertRecorder alerts;
    alerts.Start();
    FSSpec missing;
    FSMakeFSSpec(fFiles.Path(), "Missing.rsrc", &missing);
    const FSSpec good = MakeFile("Good.rsrc", {{'View', 128, "v", kPlainView}});
    FSSpec empty;
    FSMakeFSSpec(fFiles.Path(), "Empty", &empty);
    FSpCreate(empty, '????', '????');
    App().PerformAsEvent([&] { App().OpenOld(cOpen, {missing, good, empty}); });
    alerts.Stop();
    ASSERT_EQ(App().GetDocuments().size(), 1u);
    EXPECT_EQ(static_cast<TProtoDocument*>(App().GetDocuments()[0])->GetTitle().ToString(), "Good.rsrc");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[0].find("Missing.rsrc"), std::string::npos);
    EXPECT_NE(alerts[1].find("Empty"), std::string::npos);
    EXPECT_NE(alerts[1].find("no resources"), std::string::npos);
}

std::vector<UInt8> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<UInt8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A locked file opens read-only.
TEST_F(ProtoDocumentTest, LockedFilesOpenReadOnly) {
    const FSSpec file = MakeFile("Locked.rsrc", {{'View', 128, "v", kPlainView}});
    std::filesystem::permissions(file.Path(), std::filesystem::perms::owner_read);
    // Root writes a write-protected file all the same: the host refuses it as it would anyone else.
    DenyHostWritesForTesting(file.Path());
    CScopeExit_AC allow([] { DenyHostWritesForTesting({}); });
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsReadOnly());
    // Its edits are not dropped: closing asks, and Save saves them as another file, the locked
    // one left as it was.
    const std::vector<UInt8> locked = ReadFileBytes(file.Path());
    document->SetChangeCount(1);
    EXPECT_TRUE(document->IsChanged());
    std::vector<SInt16> asked;
    SetAlertResponder([&](const AlertShown& alert) {
        asked.push_back(alert.alertID);
        return SInt16(1);
    });
    SetModalResponder([&](TWindow*) -> IdentifierType {
        CFileDialogState* dialog = GetPosedFileDialog();
        if (!dialog) return kNoIdentifier;
        dialog->folder = fFiles.Path();
        dialog->name = CStr255_AC("Unlocked.rsrc");
        return IdentifierType(kFileDialogOK);
    });
    bool closed = false;
    App().PerformAsEvent([&] { closed = document->Close(); });
    SetModalResponder({});
    SetAlertResponder({});
    EXPECT_TRUE(closed);
    EXPECT_EQ(asked, std::vector<SInt16>{TFileBasedDocument::kSaveChangesAlert});
    EXPECT_TRUE(std::filesystem::exists(fFiles.Path() + "/Unlocked.rsrc"));
    EXPECT_EQ(ReadFileBytes(file.Path()), locked);
}

// A document opened read-only: Save is off and named for it; save as makes it writable. In run
// mode the save and revert commands only beep.
TEST_F(ProtoDocumentTest, ReadOnlyDocumentsAreSavedAsAndRunModeRefusesSaving) {
    const FSSpec file = MakeFile("ReadOnly.rsrc", {{'View', 128, "v", kPlainView}});
    App().SetOpenReadOnly(true);
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsReadOnly());
    document->SetChangeCount(3);
    EXPECT_FALSE(document->IsChanged());
    App().SetupTheMenus();
    EXPECT_FALSE(GetCommandStates().IsEnabled(cSave));
    ASSERT_NE(GetCommandStates().Find(cSave), nullptr);
    EXPECT_EQ(GetCommandStates().Find(cSave)->name.ToString(), "Save (Read Only)");

    gEditMode = false;
    const UInt32 beeps = GetSysBeepCount();
    App().PerformAsEvent([&] { document->DoMenuCommand(cSaveAs); });
    gEditMode = true;
    EXPECT_EQ(GetSysBeepCount(), beeps + 1);
    EXPECT_TRUE(document->IsReadOnly());

    SetModalResponder([&](TWindow*) -> IdentifierType {
        CFileDialogState* dialog = GetPosedFileDialog();
        if (!dialog) return kNoIdentifier;
        dialog->folder = fFiles.Path();
        dialog->name = CStr255_AC("Copy.rsrc");
        return IdentifierType(kFileDialogOK);
    });
    App().PerformAsEvent([&] { document->DoMenuCommand(cSaveAs); });
    SetModalResponder({});
    EXPECT_FALSE(document->IsReadOnly());
    EXPECT_EQ(document->GetTitle().ToString(), "Copy.rsrc");
    // What was saved holds the document's view resource.
    const SInt16 saved = OpenResFile(fFiles.Path() + "/Copy.rsrc", fsRdPerm);
    ASSERT_NE(saved, kResFileNotOpened);
    {
        CSaveResFile_AC use(saved);
        EXPECT_NE(Get1Resource('View', 128), nullptr);
    }
    CloseResFile(saved);
}

// The real views fixture: 18 'View' rows, each with its name.
TEST_F(ProtoDocumentTest, TheRealViewsFixtureListsItsEighteenViews) {
    FSSpec file;
    ASSERT_EQ(FSMakeFSSpecFromPath(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", &file),
              noErr);
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    const std::vector<std::string> rows = Rows(*document);
    ASSERT_EQ(rows.size(), 18u);
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        EXPECT_EQ(row.rfind("3.0 View|", 0), 0u);
        EXPECT_GT(row.size(), row.find("| ") + 2);
    }
}

}  // namespace
