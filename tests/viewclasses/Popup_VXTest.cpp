// The menus of the edit-mode popup and icon popup: where each comes from (the document's
// 'MENU', else its 'CMNU', from the document's files only), the placeholder menu under a fresh
// ID while the document has neither, the ID the popup reports and writes in each state, the
// menu list that only records IDs, installing a new menu, and copies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/menus/MenuTestSupport.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/Popup_VX.h"

namespace {

using Bytes = std::vector<UInt8>;
using Texts = std::vector<std::string>;

constexpr SInt16 kMenuID = 128;
const Texts kPlaceholderTexts{"Could not find", "MENU or CMNU", "resource in this file"};

SInt16 pDocumentFile = 0;  // the file the document keeps its resources in

// The document's files, as the document class answers for them: here a single one.
SInt16 DocumentFileHolding(TDocument*, ResType type, SInt16 id) {
    // Get1Resource searches only the current file, so making pDocumentFile current confines the
    // lookup to that file. The hook answers with the file's reference number, or 0 when it lacks
    // the resource.
    CSaveResFile_AC use(pDocumentFile);
    return Get1Resource(type, id) ? pDocumentFile : 0;
}

class Popup_VXTest : public ViewClassesTest {
public:
    // Points the hook at this fixture's document file. CheckSources later repoints pDocumentFile
    // at each row's own file.
    void SetUp() override {
        ViewClassesTest::SetUp();
        pDocumentFile = fDocumentFile.RefNum();
        gDocumentRsrcRefNumHook = DocumentFileHolding;
    }

    template <class T>
    std::unique_ptr<T> Popup(SInt16 menuID) {
        // The menu ID is set before the popup joins the document, and nothing here loads the menu.
        // Loading waits for the first GetMenuHandle.
        auto popup = std::make_unique<T>();
        popup->SetMenuID(menuID);
        popup->BeInDocument(&fDocument);
        return popup;
    }

    // The ID the popup's stream carries: what a copy made through the stream reads.
    template <class T>
    static SInt16 WrittenMenuID(const T& popup) {
        // Reads the base-class TPopup field on the clone, bypassing the _VX override, so a
        // placeholder's fresh ID would show up here if the stream carried it.
        return popup.Clone()->TPopup::GetMenuID();
    }

protected:
    // An editor's menu of the same IDs lies further down the resource chain.
    app_test::ScopedResFile fEditorFile{"editor"};
    app_test::ScopedResFile fDocumentFile{"document"};
};

// Each row: what the document's file (and the editor's) hold, the popup's menu ID, and what the
// popup shows: the document's menu with these texts, or the placeholder menu.
struct SourceCase {
    const char* what;
    std::function<void(app_test::ScopedResFile& document, app_test::ScopedResFile& editor)> hold;
    SInt16 menuID;
    bool placeholder;
    Texts texts;
};

// Rows cover each source the document may hold, plus the cases that fall to the placeholder. These
// include the editor's own menu of the same ID, a 'CMNU' cut short, ID 0 even when a 'MENU' 0
// exists, and -1.
const SourceCase kSources[] = {
    {"a 'MENU' of the document",
     [](auto& doc, auto&) {
         doc.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}, {"Two"}}));
     },
     kMenuID, false, Texts{"One", "Two"}},
    {"a 'CMNU' alone, converted",
     [](auto& doc, auto&) {
         doc.Add('CMNU', kMenuID, CMNUImage(kMenuID, "T", {{"Cut"}, {"Copy("}}));
     },
     kMenuID, false, Texts{"Cut", "Copy("}},
    {"'MENU' before 'CMNU' of the same file",
     [](auto& doc, auto&) {
         doc.Add('CMNU', kMenuID, CMNUImage(kMenuID, "T", {{"from CMNU"}}));
         doc.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"from MENU"}}));
     },
     kMenuID, false, Texts{"from MENU"}},
    {"a 'CMNU' whose first item text is empty: the title alone",
     [](auto& doc, auto&) { doc.Add('CMNU', kMenuID, CMNUImage(kMenuID, "Title", {})); }, kMenuID, false, Texts{}},
    {"a menu whose data name another ID",
     [](auto& doc, auto&) { doc.Add('MENU', kMenuID, MENUImage(5, "T", {{"Five"}})); }, kMenuID, false, Texts{"Five"}},
    {"only the editor's own menu of the ID",
     [](auto&, auto& editor) { editor.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"Editor"}})); }, kMenuID, true,
     kPlaceholderTexts},
    {"neither resource", [](auto&, auto&) {}, kMenuID, true, kPlaceholderTexts},
    {"a 'CMNU' cut short in its title",
     [](auto& doc, auto&) {
         Bytes cut = CMNUImage(kMenuID, "Title", {}, false);
         cut.resize(cut.size() - 2);
         doc.Add('CMNU', kMenuID, cut);
     },
     kMenuID, true, kPlaceholderTexts},
    {"menu ID 0, though the document has a 'MENU' 0",
     [](auto& doc, auto&) { doc.Add('MENU', 0, MENUImage(0, "T", {{"Zero"}})); }, 0, true, kPlaceholderTexts},
    {"menu ID -1 of a new popup", [](auto&, auto&) {}, kNoResource, true, kPlaceholderTexts},
};

template <class T>
void CheckSources(Popup_VXTest& test, std::unique_ptr<T> (Popup_VXTest::*make)(SInt16)) {
    // Every row opens new document and editor files and repoints the hook, so no resource from an
    // earlier row can be found.
    for (const SourceCase& c : kSources) {
        SCOPED_TRACE(c.what);
        app_test::ScopedResFile document("document"), editor("editor");
        pDocumentFile = document.RefNum();
        c.hold(document, editor);
        std::unique_ptr<T> popup = (test.*make)(c.menuID);
        const SInt16 before = CurResFile();
        Menu* menu = popup->GetMenuHandle();
        ASSERT_NE(menu, nullptr);
        // Loading the menu must leave the current resource file as it found it.
        EXPECT_EQ(CurResFile(), before);
        EXPECT_EQ(ItemTexts(*menu), c.texts);
        EXPECT_EQ(popup->IsUsingPlaceholderMenu(), c.placeholder);
        EXPECT_EQ(popup->GetMenuID(), c.menuID);
        // A placeholder keeps the named ID as its real ID. It shows its menu under a fresh
        // registered ID of at least 64, distinct from the named one, with an empty title.
        if (c.placeholder) {
            EXPECT_EQ(popup->GetRealMenuID(), c.menuID);
            EXPECT_GE(menu->id, 64);
            EXPECT_NE(menu->id, c.menuID);
            EXPECT_EQ(menu->title.Length(), 0);
            EXPECT_TRUE(IsMenuIDInUse(menu->id));
        } else {
            // The "data name another ID" row fixes this: a 'MENU' whose data say 5 still yields a
            // menu with ID 128.
            EXPECT_EQ(menu->id, c.menuID) << "the ID asked for, whatever the data hold";
        }
        // The item count is checked after the control exists, against the row's texts. The
        // placeholder rows expect 3.
        popup->CreateControl();
        EXPECT_EQ(popup->GetNumberOfItems(), SInt16(c.texts.size()));
        EXPECT_EQ(Popup_VXTest::WrittenMenuID(*popup), c.menuID) << "the stream carries the ID the view names";

        // Letting go of the menu returns to the ID named; the next need looks again.
        const SInt16 shownID = menu->id;
        // Freeing drops the menu and the placeholder state and leaves the named ID in the base
        // field. It also releases a placeholder's fresh ID. The following GetMenuHandle loads
        // again and must produce the same texts.
        popup->FreeMenu();
        EXPECT_FALSE(popup->HasMenu());
        EXPECT_FALSE(popup->IsUsingPlaceholderMenu());
        EXPECT_EQ(popup->TPopup::GetMenuID(), c.menuID);
        if (c.placeholder) { EXPECT_FALSE(IsMenuIDInUse(shownID)); }
        EXPECT_EQ(ItemTexts(*popup->GetMenuHandle()), c.texts);
    }
}

TEST_F(Popup_VXTest, TheMenuComesFromTheDocumentsFilesOrIsThePlaceholder) {
    CheckSources<TPopup_VX>(*this, &Popup_VXTest::Popup<TPopup_VX>);
}

TEST_F(Popup_VXTest, TheIconPopupFindsItsMenuTheSameWay) {
    CheckSources<TIconPopup_VX>(*this, &Popup_VXTest::Popup<TIconPopup_VX>);
}

// The popup never joins a document, so the 'MENU' in the document file is not consulted and the
// placeholder shows.
TEST_F(Popup_VXTest, APopupOutsideADocumentShowsThePlaceholder) {
    fDocumentFile.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}}));
    TPopup_VX popup;
    popup.SetMenuID(kMenuID);
    EXPECT_EQ(ItemTexts(*popup.GetMenuHandle()), kPlaceholderTexts);
    EXPECT_EQ(popup.GetMenuID(), kMenuID);
}

TEST_F(Popup_VXTest, EachPopupOwnsItsMenuAndTheListKeepsOnlyIDs) {
    fDocumentFile.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}, {"Two"}}));
    // Both popups name 128. Each loads its own Menu, so freeing the first leaves the second's
    // object and texts intact and the ID still registered. Only destroying the second unregisters
    // 128.
    auto first = Popup<TPopup_VX>(kMenuID);
    auto second = Popup<TPopup_VX>(kMenuID);
    Menu* secondMenu = second->GetMenuHandle();
    first->GetMenuHandle();
    EXPECT_NE(first->GetMenuHandle(), secondMenu);
    first->FreeMenu();
    EXPECT_EQ(second->GetMenuHandle(), secondMenu);
    EXPECT_EQ(ItemTexts(*secondMenu), (Texts{"One", "Two"}));
    EXPECT_TRUE(IsMenuIDInUse(kMenuID)) << "the second popup still holds the ID";
    second.reset();
    EXPECT_FALSE(IsMenuIDInUse(kMenuID));

    // Placeholder menus take distinct fresh IDs, and give them up when they go.
    auto missingA = Popup<TPopup_VX>(300);
    auto missingB = Popup<TIconPopup_VX>(301);
    const SInt16 a = missingA->GetMenuHandle()->id;
    const SInt16 b = missingB->GetMenuHandle()->id;
    EXPECT_NE(a, b);
    EXPECT_TRUE(IsMenuIDInUse(a) && IsMenuIDInUse(b));
    missingA.reset();
    EXPECT_FALSE(IsMenuIDInUse(a));
    EXPECT_EQ(missingB->GetMenuHandle()->id, b);
    missingB->DeleteControl();
    EXPECT_FALSE(IsMenuIDInUse(b));
    EXPECT_EQ(missingB->TPopup::GetMenuID(), 301);
}

// Each row: the popup's state before, the file the new menu is installed from, and what the
// popup shows afterwards.
enum class From { kDocumentFile, kApplicationFile, kNoFile, kFileWithoutTheMenu };
struct InstallCase {
    const char* what;
    // kMenuID is 128, which the fixture's document file holds as a 'MENU'. Nothing holds 300.
    SInt16 startID;  // 128 is in the document, 300 is not
    From from;
    SInt16 newID;
    bool placeholder;
    Texts texts;
};

// Only the document file counts: the editor's 'MENU' 200 found through the application's file
// still yields the placeholder. The last row passes the document file for ID 400, which it lacks.
const InstallCase kInstalls[] = {
    {"the document's menu for another of the document", kMenuID, From::kDocumentFile, 200, false, {"New", "Menu"}},
    {"the placeholder for a menu of the document", 300, From::kDocumentFile, 200, false, {"New", "Menu"}},
    {"a menu found in the application's file", kMenuID, From::kApplicationFile, 200, true, kPlaceholderTexts},
    {"a menu found nowhere", kMenuID, From::kNoFile, 400, true, kPlaceholderTexts},
    {"the placeholder for another missing menu", 300, From::kNoFile, 400, true, kPlaceholderTexts},
    {"a file that does not hold the menu after all", kMenuID, From::kFileWithoutTheMenu, 400, true, kPlaceholderTexts},
};

TEST_F(Popup_VXTest, InstallingANewMenuNamesItInEveryCase) {
    fDocumentFile.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}, {"Two"}}));
    // ID 200 exists in the document only as a 'CMNU', so installing it from the document exercises
    // conversion. The editor's 'MENU' 200 is there only for the application-file row.
    fDocumentFile.Add('CMNU', 200, CMNUImage(200, "T", {{"New"}, {"Menu"}}));
    fEditorFile.Add('MENU', 200, MENUImage(200, "T", {{"Editor"}}));
    const SInt16 savedApplication = gApplicationRefNum;
    // The editor file stands as the application's file for the loop. The loop has only EXPECTs, so
    // the restore at the end always runs.
    gApplicationRefNum = fEditorFile.RefNum();
    for (const InstallCase& c : kInstalls) {
        SCOPED_TRACE(c.what);
        auto popup = Popup<TPopup_VX>(c.startID);
        popup->CreateControl();
        // kFileWithoutTheMenu deliberately passes the document file, paired with an ID it does not
        // hold.
        const SInt16 refNum = c.from == From::kDocumentFile      ? fDocumentFile.RefNum()
                              : c.from == From::kApplicationFile ? fEditorFile.RefNum()
                              : c.from == From::kNoFile          ? SInt16(0)
                                                                 : fDocumentFile.RefNum();
        const SInt16 before = CurResFile();
        popup->InstallNewMenu(refNum, 2, c.newID);
        EXPECT_EQ(CurResFile(), before);
        EXPECT_EQ(popup->GetMenuID(), c.newID);
        EXPECT_EQ(popup->IsUsingPlaceholderMenu(), c.placeholder);
        EXPECT_EQ(ItemTexts(*popup->GetMenuHandle()), c.texts);
        // Item 2 is selected in every case, the placeholder included.
        EXPECT_EQ(popup->GetCurrentItem(), 2);
        EXPECT_EQ(WrittenMenuID(*popup), c.newID);
        popup->FreeMenu();
        EXPECT_EQ(popup->TPopup::GetMenuID(), c.newID) << "freeing puts the new ID back";
    }
    gApplicationRefNum = savedApplication;
}

TEST_F(Popup_VXTest, InstallingTheSameMenuIDOnlySelectsTheItem) {
    fDocumentFile.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}, {"Two"}, {"Three"}}));
    auto popup = Popup<TIconPopup_VX>(kMenuID);
    Menu* menu = popup->GetMenuHandle();
    // Installing the ID the popup already names keeps the same Menu object and only moves the
    // current item to 3.
    popup->InstallNewMenu(fDocumentFile.RefNum(), 3, kMenuID);
    EXPECT_EQ(popup->GetMenuHandle(), menu);
    EXPECT_EQ(popup->GetCurrentItem(), 3);
}

TEST_F(Popup_VXTest, ACopyShowsTheSameMenuOrStartsAgainFromTheRealID) {
    fDocumentFile.Add('MENU', kMenuID, MENUImage(kMenuID, "T", {{"One"}}));
    auto held = Popup<TPopup_VX>(kMenuID);
    held->GetMenuHandle();
    std::unique_ptr<TPopup_VX> heldCopy = held->Clone();
    // The copy owns a separate Menu rather than sharing the original's.
    EXPECT_NE(heldCopy->GetMenuHandle(), held->GetMenuHandle());
    EXPECT_EQ(ItemTexts(*heldCopy->GetMenuHandle()), Texts{"One"}) << "a copy outside the document keeps the menu";

    auto missing = Popup<TIconPopup_VX>(300);
    const SInt16 shown = missing->GetMenuHandle()->id;
    std::unique_ptr<TIconPopup_VX> missingCopy = missing->Clone();
    // The copy does not inherit the placeholder state. Its base field holds 300, never the
    // original's fresh ID. While the original still holds `shown`, the copy's menu must come under
    // a different ID.
    EXPECT_FALSE(missingCopy->IsUsingPlaceholderMenu());
    EXPECT_EQ(missingCopy->TPopup::GetMenuID(), 300) << "never the placeholder's ID taken as real";
    EXPECT_NE(missingCopy->GetMenuHandle()->id, shown);
    EXPECT_EQ(missingCopy->GetMenuID(), 300);
}

TEST_F(Popup_VXTest, InEditModeTheFrameStaysAndAnEmptyMenuIsNotDimmed) {
    fDocumentFile.Add('CMNU', kMenuID, CMNUImage(kMenuID, "Empty", {}));
    auto popup = Popup<TPopup_VX>(kMenuID);
    popup->SetFrame(CLongRect_AC(5, 6, 25, 16), false);
    // The 'CMNU' holds only a title, so the menu has no items.
    ASSERT_EQ(popup->GetNumberOfItems(), 0);
    EXPECT_EQ(popup->CalcMinFrame(), CLongRect_AC(5, 6, 25, 16));
    EXPECT_FALSE(popup->DimsWhenEmpty());
    // Once CModeScope run(false) is in scope, the same empty popup dims and computes a minimum
    // frame other than the one set.
    CModeScope run(false);
    EXPECT_TRUE(popup->DimsWhenEmpty());
    EXPECT_NE(popup->CalcMinFrame(), CLongRect_AC(5, 6, 25, 16));
}

}  // namespace
