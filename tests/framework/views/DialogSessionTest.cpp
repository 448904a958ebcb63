// A dialog read from a 'View' image and driven as a user would: clicks and typing in its fields,
// selection with the mouse and the clipboard, Tab order, a number refused with its validation
// error, a check box, radios, a popup and a list chosen with the mouse, and Return or Escape
// ending it. PNGs of the states land in the build folder
// (dialog_session_*.png).
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/Tabber.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/views/ViewServer.h"

namespace {

// The dialog's texts, as its 'STR#' holds them: controls and labels name their items, so the
// texts come back from the list when the image is read.
constexpr ResID kTextsID = 128;
const char* const kTexts[] = {"Resource Info", "Name:",  "Note:", "Size:",  "Locked", "Kind",
                              "Window",        "Dialog", "Font:", "Cancel", "OK"};

CStrListRef TextItem(const char* text) {
    for (size_t i = 0; i < std::size(kTexts); ++i)
        if (std::string_view(kTexts[i]) == text) return {kTextsID, SInt16(i + 1)};
    ADD_FAILURE() << text << " is not among the dialog's texts";
    return {};
}

// A resource file in memory holding the texts, current while the dialog is read.
SInt16 OpenTextsFile() {
    std::vector<UInt8> list = {0, UInt8(std::size(kTexts))};
    for (const char* text : kTexts) {
        list.push_back(UInt8(std::strlen(text)));
        list.insert(list.end(), text, text + std::strlen(text));
    }
    SInt16 refNum = OpenResFileFromMemory({}, false, "dialog texts");
    Handle h = NewHandle(Size(list.size()));
    std::memcpy(*h, list.data(), list.size());
    UseResFile(refNum);
    const unsigned char noName[] = {0};
    AddResource(h, 'STR#', kTextsID, noName);
    return refNum;
}

template <class T>
T* Place(TView* super, T* view, SInt32 left, SInt32 top, SInt32 width, SInt32 height, IdentifierType id) {
    view->SetFrame(CLongRect_AC(left, top, left + width, top + height), false);
    view->SetIdentifier(id);
    super->AddSubView(view);
    return view;
}

TEditText* Field(TView* super, TEditText* field, SInt32 left, SInt32 top, SInt32 width, IdentifierType id) {
    Place(super, field, left, top, width, 22, id);
    field->SetInset(CLongRect_AC(4, 4, 4, 2), false);
    field->AddAdorner(new TFrameAdorner, kAdornAfter);
    return field;
}

void Label(TView* super, SInt32 left, SInt32 top, const char* text) {
    auto* label = Place(super, new TStaticText, left, top, 60, 18, kNoIdentifier);
    label->SetText(CStr255_AC(text), false);
    label->SetTextRef(TextItem(text));
}

// The dialog as a program would describe it, before it goes through the view server.
std::unique_ptr<TWindow> DescribeDialog() {
    auto window = std::make_unique<TWindow>();
    window->SetFrame(CLongRect_AC(120, 80, 580, 380), false);
    window->SetProcID(movableDBoxProc);
    window->SetTitle(CStr255_AC("Resource Info"));
    window->SetTitleStrItems(kTextsID, TextItem("Resource Info").fIndex);
    auto* dialog = Place(window.get(), new TDialogView, 0, 0, 460, 300, 'dlog');
    dialog->SetDialogItems('okay', 'CNCL');
    Label(dialog, 12, 16, "Name:");
    Field(dialog, new TEditText, 80, 12, 220, 'name')->SetMaxLength(12);
    Label(dialog, 12, 48, "Note:");
    Field(dialog, new TEditText, 80, 44, 220, 'note');
    Label(dialog, 12, 80, "Size:");
    auto* size = static_cast<TNumberText*>(Field(dialog, new TNumberText, 80, 76, 60, 'size'));
    size->SetMinimum(1, false);
    size->SetMaximum(99, false);
    size->SetValue(12, false);
    auto* locked = Place(dialog, new TCheckBox, 12, 112, 140, 18, 'lock');
    locked->SetTitle(CStr255_AC("Locked"), false);
    locked->SetTitleRef(TextItem("Locked"));
    auto* kind = Place(dialog, new TCluster, 12, 140, 150, 76, 'kind');
    kind->SetLabel(CStr255_AC("Kind"), false);
    kind->SetLabelRef(TextItem("Kind"));
    auto* windowKind = Place(kind, new TRadio, 10, 22, 120, 18, 'rwin');
    windowKind->SetTitle(CStr255_AC("Window"), false);
    windowKind->SetTitleRef(TextItem("Window"));
    windowKind->SetState(true, false);
    auto* dialogKind = Place(kind, new TRadio, 10, 46, 120, 18, 'rdlg');
    dialogKind->SetTitle(CStr255_AC("Dialog"), false);
    dialogKind->SetTitleRef(TextItem("Dialog"));
    auto* font = Place(dialog, new TPopup, 180, 112, 140, 20, 'font');
    font->SetTitle(CStr255_AC("Font:"), false);
    font->SetLabelRef(TextItem("Font:"));
    font->SetTitleWidth(40);
    Place(dialog, new TTextListView, 330, 12, 118, 128, 'list');
    auto* cancel = Place(dialog, new TButton, 280, 264, 70, 20, 'CNCL');
    cancel->SetTitle(CStr255_AC("Cancel"), false);
    cancel->SetTitleRef(TextItem("Cancel"));
    auto* okay = Place(dialog, new TButton, 370, 264, 70, 20, 'okay');
    okay->SetTitle(CStr255_AC("OK"), false);
    okay->SetTitleRef(TextItem("OK"));
    okay->SetDefaultState(true, false);
    return window;
}

// Records the events that pass through the dialog view.
struct TEventLog : TBehavior {
    explicit TEventLog(std::vector<std::pair<EventNumber, IdentifierType>>& log) : fLog(log) {}
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override {
        fLog.push_back({eventNumber, source ? source->GetIdentifier() : kNoIdentifier});
        TBehavior::DoEvent(eventNumber, source, event);
    }
    std::vector<std::pair<EventNumber, IdentifierType>>& fLog;
};

struct DialogSession : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;  // owned by the application once open
    TDialogView* dialog = nullptr;
    TEditText* name = nullptr;
    TEditText* note = nullptr;
    TNumberText* size = nullptr;
    TCheckBox* locked = nullptr;
    TCluster* kind = nullptr;
    TPopup* font = nullptr;
    TTextListView* list = nullptr;
    SInt16 textsFile = kResFileNotOpened;
    std::vector<std::pair<EventNumber, IdentifierType>> events;

    void SetUp() override {
        RegisterFrameworkClasses();
        textsFile = OpenTextsFile();
        auto* server = new TViewServer;  // current until deleted
        std::unique_ptr<TWindow> described = DescribeDialog();
        Handle image = server->WriteViewsToHandle(described.get());
        ASSERT_NE(image, nullptr);
        std::unique_ptr<CHandleStream_AC> stream = server->DoMakeViewStream(-1, image);
        ASSERT_EQ(ReadStreamValue_AC<SInt16>(*stream), kViewResourceVersion);
        TView* root = server->ReadViewsFrom(*stream, nullptr, {});
        stream.reset();
        DisposeHandle(image);
        window = dynamic_cast<TWindow*>(root);
        ASSERT_NE(window, nullptr);
        window->HandlePostCreate(nullptr);
        dialog = dynamic_cast<TDialogView*>(window->FindSubView('dlog'));
        name = dynamic_cast<TEditText*>(window->FindSubView('name'));
        note = dynamic_cast<TEditText*>(window->FindSubView('note'));
        size = dynamic_cast<TNumberText*>(window->FindSubView('size'));
        ASSERT_TRUE(dialog && name && note && size);
        locked = dynamic_cast<TCheckBox*>(window->FindSubView('lock'));
        kind = dynamic_cast<TCluster*>(window->FindSubView('kind'));
        font = dynamic_cast<TPopup*>(window->FindSubView('font'));
        list = dynamic_cast<TTextListView*>(window->FindSubView('list'));
        ASSERT_TRUE(locked && kind && font && list);
        // What a program fills in when the dialog opens: the popup's menu and the list's items.
        Menu fonts;
        fonts.id = 320;
        for (const char* text : {"Chicago", "Geneva", "Monaco"}) {
            MenuItem item;
            item.text = CStr255_AC(text);
            fonts.items.push_back(item);
        }
        font->SetPopup(fonts, 1, false);
        list->SetTextStyle(kNoResource, CTextStyle_AC::kSystemStyle);
        for (const char* text : {"One", "Two", "Three", "Four", "Five", "Six"}) list->InsItemLast(CStr255_AC(text));
        dialog->AddBehavior(new TEventLog(events));
        window->Open();
        driver.RunUntilIdle();
        ResetSysBeepCount();
    }
    void TearDown() override {
        SetModalResponder({});
        delete TViewServer::GetViewServer();
        if (textsFile != kResFileNotOpened) CloseResFile(textsFile);
    }
    void Snapshot(const char* state) {
        driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/dialog_session_" + state + ".png");
    }
    // A point inside a field's text: just after the given character.
    Point AfterChar(TEditText* field, SInt32 offset) {
        Point p = field->GetTextEdit().GetPoint(offset);
        CLongPoint_AC local = field->QDToViewPt(Point{SInt16(p.v + 4), p.h});
        return CTestDriver::GlobalPoint(field, local);
    }
    bool Sent(EventNumber number, IdentifierType from) const {
        for (const auto& e : events)
            if (e.first == number && e.second == from) return true;
        return false;
    }
};

}  // namespace

TEST_F(DialogSession, TypingSelectionClipboardTabOrderAndValidationWorkAsAUserExpects) {
    // The values went through the image whole.
    EXPECT_EQ(name->GetMaxLength(), 12);
    EXPECT_EQ(size->GetValue(), 12);
    EXPECT_EQ(dialog->GetDefaultItemID(), IdentifierType('okay'));
    EXPECT_EQ(window->GetDefaultItemID(), IdentifierType('okay'));
    EXPECT_TRUE(dynamic_cast<TButton*>(window->FindSubView('okay'))->GetDefaultState());  // its ring came back
    EXPECT_EQ(window->GetTitle().ToString(), "Resource Info");                            // from the dialog's text list

    // Typing into a clicked field, then past its maximum length: the rest is refused.
    driver.Click(CTestDriver::CenterOf(name));
    EXPECT_TRUE(name->IsTarget());
    driver.TypeText("Main window");
    EXPECT_EQ(name->GetText().ToString(), "Main window");
    driver.TypeText("s!!");
    EXPECT_EQ(name->GetText().ToString(), "Main windows");
    EXPECT_GT(GetSysBeepCount(), 0u);
    Snapshot("1_typed");

    // A double click takes a word; copy it, Tab to the next field (its whole text selected)
    // and paste over it.
    driver.Click(AfterChar(name, 2), 2);
    EXPECT_EQ(name->GetSelStart(), 0);
    EXPECT_EQ(name->GetSelEnd(), 4);
    EXPECT_TRUE(driver.ChooseMenuCommand(cCopy));
    driver.PressKey(kCharTab, kKeyTab);
    ASSERT_TRUE(note->IsTarget());
    driver.TypeText("old note");
    driver.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    driver.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    driver.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    driver.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    EXPECT_EQ(note->GetSelStart(), 4);
    EXPECT_EQ(note->GetSelEnd(), 8);
    EXPECT_TRUE(driver.ChooseMenuCommand(cPaste));
    EXPECT_EQ(note->GetText().ToString(), "old Main");
    EXPECT_TRUE(Sent(mTextChangedByCommand, 'note'));
    Snapshot("2_pasted");

    // Undo puts the replaced word back and tells the chain again; a drag selects.
    events.clear();
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
    EXPECT_EQ(note->GetText().ToString(), "old note");
    EXPECT_TRUE(Sent(mTextChangedByCommand, 'note'));
    driver.Drag(AfterChar(note, 0), AfterChar(note, 2));
    EXPECT_EQ(note->GetSelStart(), 0);
    EXPECT_EQ(note->GetSelEnd(), 2);

    // Tab to the number field: a number above its maximum is refused when leaving it.
    driver.PressKey(kCharTab, kKeyTab);
    ASSERT_TRUE(size->IsTarget());
    EXPECT_EQ(size->GetSelEnd() - size->GetSelStart(), 2);
    driver.TypeText("250");
    EXPECT_EQ(size->GetValidationError(), kValueTooLarge);
    ResetSysBeepCount();
    driver.PressKey(kCharTab, kKeyTab);
    EXPECT_TRUE(size->IsTarget());
    EXPECT_GT(GetSysBeepCount(), 0u);
    driver.Click(CTestDriver::CenterOf(name));
    EXPECT_TRUE(size->IsTarget());  // a click elsewhere does not take the target either
    Snapshot("3_refused");

    // Mended, Tab goes round to the first field; Shift-Tab comes back.
    driver.PressKey(kCharRightArrow, kKeyRightArrow);
    driver.PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(size->GetValue(), 25);
    EXPECT_EQ(size->GetValidationError(), 0);
    driver.PressKey(kCharTab, kKeyTab);
    EXPECT_TRUE(name->IsTarget());
    driver.PressKey(kCharTab, kKeyTab, kModifierShift);
    EXPECT_TRUE(size->IsTarget());
    Snapshot("4_mended");
}

TEST_F(DialogSession, ChoicesInTheCheckBoxRadiosPopupAndListReadBackAndReturnEndsIt) {
    // Each choice sends its control's event up through the dialog view.
    driver.Click(CTestDriver::CenterOf(locked));
    EXPECT_TRUE(locked->IsOn());
    EXPECT_TRUE(Sent(mCheckBoxHit, 'lock'));

    EXPECT_EQ(kind->GetCurrentChoice(), IdentifierType('rwin'));
    ASSERT_TRUE(driver.ClickItem(window, 'rdlg'));
    EXPECT_EQ(kind->GetCurrentChoice(), IdentifierType('rdlg'));
    // No view bears the identifier: nothing is clicked.
    EXPECT_FALSE(driver.ClickItem(window, 'none'));
    EXPECT_FALSE(driver.ClickItem(nullptr, 'rwin'));
    EXPECT_EQ(kind->GetCurrentChoice(), IdentifierType('rdlg'));
    EXPECT_FALSE(dynamic_cast<TRadio*>(window->FindSubView('rwin'))->IsOn());

    // The popup's menu opens over its box with the current item under the mouse; the third
    // item lies two rows below.
    Point box = CTestDriver::GlobalPoint(font, {60, 0});
    driver.Drag(CTestDriver::CenterOf(font), Point{SInt16(box.v + 2 * 16 + 8), SInt16(box.h + 20)});
    EXPECT_EQ(font->GetCurrentItem(), 3);
    EXPECT_TRUE(Sent(mPopupHit, 'font'));

    // The list: a click, Shift extends, Command toggles.
    const SInt32 row = list->GetRowHeight(1);
    ASSERT_GT(row, 0);
    auto rowPoint = [&](SInt32 item) { return CTestDriver::GlobalPoint(list, {20, (item - 1) * row + row / 2}); };
    driver.Click(rowPoint(2));
    driver.Click(rowPoint(4), 1, kModifierShift);
    driver.Click(rowPoint(3), 1, kModifierCommand);
    driver.Click(rowPoint(6), 1, kModifierCommand);
    std::vector<SInt32> chosen;
    list->ForEachSelectedCell([&](const CLongPoint_AC& cell) { chosen.push_back(cell.v); });
    EXPECT_EQ(chosen, (std::vector<SInt32>{2, 4, 6}));
    Snapshot("5_chosen");

    // Return presses the default button; the choices stay as made.
    driver.AnswerModals([&](TWindow*) {
        driver.GetInput().PressKey(kCharReturn, kKeyReturn);
        return kNoIdentifier;
    });
    EXPECT_EQ(window->PoseModally(), IdentifierType('okay'));
    EXPECT_TRUE(locked->IsOn());
    EXPECT_EQ(kind->GetCurrentChoice(), IdentifierType('rdlg'));
    EXPECT_EQ(font->GetCurrentItem(), 3);
    EXPECT_EQ(list->CountSelectedCells(), 3);
}

TEST_F(DialogSession, WithoutAFieldChosenTheDialogViewTakesTheKeys) {
    EXPECT_EQ(TEventHandler::GetTarget(), dialog);  // the window names no target of its own
    driver.AnswerModals([&](TWindow*) {
        driver.GetInput().PressKey(kCharTab, kKeyTab);
        driver.GetInput().PressKey(kCharEscape, kKeyEscape);
        return kNoIdentifier;
    });
    EXPECT_EQ(window->PoseModally(), IdentifierType('CNCL'));
    EXPECT_TRUE(name->IsTarget());  // Tab went to the first field
}

TEST_F(DialogSession, ReturnAndEnterPressTheDefaultItemEscapeAndCommandPeriodTheCancelItem) {
    struct {
        const char* what;
        UInt8 charCode, keyCode;
        UInt16 modifiers;
        IdentifierType answer;
    } kCases[] = {
        {"return", kCharReturn, kKeyReturn, 0, 'okay'},
        {"enter", kCharEnter, kKeyEnter, 0, 'okay'},
        {"escape", kCharEscape, kKeyEscape, 0, 'CNCL'},
        {"command-period", '.', 0x2F, kModifierCommand, 'CNCL'},
    };
    driver.Click(CTestDriver::CenterOf(note));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        driver.AnswerModals([&](TWindow*) {
            driver.GetInput().TypeText("x");
            driver.GetInput().PressKey(c.charCode, c.keyCode, c.modifiers);
            return kNoIdentifier;
        });
        EXPECT_EQ(window->PoseModally(), c.answer);
        EXPECT_TRUE(note->IsTarget());  // the keys went through the field first
    }
    EXPECT_EQ(note->GetText().ToString(), "xxxx");
}

TEST_F(DialogSession, ReturnDoesNotEndTheDialogWhileAFieldHoldsAnInvalidNumberButEscapeDoes) {
    driver.Click(CTestDriver::CenterOf(size));
    EXPECT_TRUE(driver.ChooseMenuCommand(cSelectAll));
    driver.TypeText("0");
    ResetSysBeepCount();
    std::vector<std::string> alerts;
    SetAlertResponder([&](const AlertShown& alert) -> SInt16 {
        alerts.push_back(alert.texts.empty() ? std::string() : alert.texts.front());
        return 1;
    });
    driver.AnswerModals([&](TWindow*) {
        driver.GetInput().PressKey(kCharReturn, kKeyReturn);  // refused: 0 is below the minimum
        driver.GetInput().TypeText("42");                     // the refusal selected the text
        driver.GetInput().PressKey(kCharReturn, kKeyReturn);
        return kNoIdentifier;
    });
    EXPECT_EQ(window->PoseModally(), IdentifierType('okay'));
    SetAlertResponder({});
    // The refusal says why, in an alert rather than a bare beep.
    EXPECT_EQ(GetSysBeepCount(), 0u);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("at least"), std::string::npos) << alerts[0];
    EXPECT_EQ(size->GetValue(), 42);

    EXPECT_TRUE(driver.ChooseMenuCommand(cSelectAll));
    driver.TypeText("x");
    driver.AnswerModals([&](TWindow*) {
        driver.GetInput().PressKey(kCharEscape, kKeyEscape);
        return kNoIdentifier;
    });
    EXPECT_EQ(window->PoseModally(), IdentifierType('CNCL'));
    EXPECT_EQ(size->GetValidationError(), kNonNumericCharacters);
}

TEST(DialogBehavior, PressesItsItemsAndEndsOnlyForItsItemsOrADismiss) {
    CTestDriver driver;
    auto* window = new TWindow;
    window->SetFrame(CLongRect_AC(50, 50, 250, 150), false);
    auto* okay = Place(window, new TButton, 10, 10, 60, 20, 'okay');
    auto* other = Place(window, new TButton, 80, 10, 60, 20, 'othr');
    other->SetMessage(7);
    auto* dimmed = Place(window, new TButton, 150, 10, 40, 20, 'dimd');
    auto* behavior = new TDialogBehavior;
    behavior->SetDefaultItem('okay');
    behavior->SetCancelItem('dimd');
    window->AddBehavior(behavior);
    window->Open();
    driver.RunUntilIdle();
    dimmed->DimState(true, false);  // after the window's activation, which makes its views active
    struct {
        const char* what;
        std::function<void()> act;
        IdentifierType answer;
    } kCases[] = {
        {"return presses the default item", [&] { driver.GetInput().PressKey(kCharReturn, kKeyReturn); }, 'okay'},
        {"a dimmed cancel item is not pressed, another button's own message does not end it, its dismiss does",
         [&] {
             EXPECT_FALSE(PressDialogItem(window, 'dimd'));
             driver.GetApplication().PerformAsEvent([&] { other->HandleEvent(other->GetMessage(), other, nullptr); });
             driver.GetApplication().PerformAsEvent([&] { other->HandleEvent(mDismiss, other, nullptr); });
         },
         'othr'},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        driver.AnswerModals([&](TWindow*) {
            c.act();
            return kNoIdentifier;
        });
        EXPECT_EQ(window->PoseModally(), c.answer);
    }
    SetModalResponder({});
    (void)okay;
}

TEST(Tabber, VisitsShownEnabledFieldsInSubviewOrderAndGoesRound) {
    TView root(CLongPoint_AC(0, 0), CLongPoint_AC(200, 200));
    auto* a = Place(&root, new TEditText, 0, 0, 50, 20, 'a   ');
    auto* group = Place(&root, new TView, 0, 30, 200, 100, 'grp ');
    auto* b = Place(group, new TNumberText, 0, 0, 50, 20, 'b   ');
    b->SetValue(0, false);  // a new number text shows no number yet, which would keep the target
    auto* hidden = Place(group, new TEditText, 0, 30, 50, 20, 'hide');
    hidden->SetShown(false);
    auto* dimmed = Place(group, new TEditText, 0, 60, 50, 20, 'dim ');
    dimmed->DimState(true, false);
    auto* c = Place(&root, new TEditText, 0, 150, 50, 20, 'c   ');
    auto* button = Place(&root, new TButton, 60, 150, 50, 20, 'butn');
    (void)button;
    EXPECT_EQ(CollectTabTargets(&root, true), (std::vector<TView*>{a, b, c}));
    EXPECT_EQ(CollectTabTargets(&root, false), (std::vector<TView*>{a, c}));

    TEventHandler* before = TEventHandler::GetTarget();
    TEventHandler::SetTargetDirectly(nullptr);  // whatever an earlier test left may be gone
    c->SetText(CStr255_AC("text"), false);
    std::vector<std::pair<bool, TView*>> steps = {{false, a}, {false, b}, {false, c}, {false, a}, {true, c}, {true, b}};
    for (const auto& [backward, expected] : steps) {
        ASSERT_TRUE(TabToNextField(&root, backward));
        EXPECT_EQ(TEventHandler::GetTarget(), expected);
    }
    // Into c: its whole text is selected.
    ASSERT_TRUE(TabToNextField(&root, false));
    EXPECT_EQ(c->GetSelStart(), 0);
    EXPECT_EQ(c->GetSelEnd(), 4);
    // A field with an invalid value keeps the target.
    TabToNextField(&root, false);
    TabToNextField(&root, false);
    ASSERT_EQ(TEventHandler::GetTarget(), b);
    b->SetMinimum(5, false);
    b->SetMaximum(6, false);
    b->SetValue(9, false);
    EXPECT_FALSE(TabToNextField(&root, false));
    EXPECT_EQ(TEventHandler::GetTarget(), b);
    TEventHandler::SetTargetDirectly(before);
}
