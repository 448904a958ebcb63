// The hooks a control subclass overrides: making the toolbox control (DoMakeUnicodeControl,
// GetCreateParameters), disposing of it (DeleteControl, also when its window closes or lets go
// of its system window), its Carbon events (HandleControlEvent, CallNextEventHandler) and the
// small icon's SetSmallIcon.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/Icon.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/windows/Window.h"

namespace {

using Log = std::vector<std::string>;

// An icon button that shows another resource than it reports while its own is "missing", as
// the editor's placeholders do; it logs every hook.
struct TLogIconButton : TIconButton {
    // Sizes the view to 32 by 32, the extent the tests below hand to Draw.
    explicit TLogIconButton(Log* log, std::string name = "button") : fLog(log), fName(std::move(name)) {
        Resize(CLongPoint_AC(32, 32), false);
    }
    // With fMissing set, the real ID is parked in fRealID and fIconRsrcID is switched to 301
    // before the base makes the control, so the control shows 301. For example, content 128 gives
    // a control with 301, while GetRsrcID again reports 128 once DeleteControl has put it back.
    ControlRecord DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                       const CStr255_AC& title) override {
        fLog->push_back(fName + ":make");
        if (fMissing) {
            fRealID = fIconRsrcID;
            fIconRsrcID = 301;
        }
        return TIconButton::DoMakeUnicodeControl(window, bounds, visible, active, title);
    }
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override {
        fLog->push_back(fName + ":parameters");
        TIconButton::GetCreateParameters(content, hasContent);
    }
    // The real ID goes back only if a make parked one. fRealID is then reset, so a second disposal
    // cannot restore a stale ID.
    void DeleteControl() override {
        fLog->push_back(fName + ":delete");
        if (fRealID != kNoResource) fIconRsrcID = fRealID;
        fRealID = kNoResource;
        TIconButton::DeleteControl();
    }
    // With fPassOn cleared, every event is answered with noErr without reaching the base. The draw
    // tests show that DrawControl is then never called.
    OSStatus HandleControlEvent(EventHandlerCallRef callRef, const CControlEvent_AC& event) override {
        fLog->push_back(fName + ":event " + std::to_string(event.fKind));
        if (!fPassOn) return noErr;
        return TIconButton::HandleControlEvent(callRef, event);
    }
    void DrawControl(const Rect& r, const ControlLook& look) override {
        // Logs the resource ID the toolbox control holds, or -99 when no control exists.
        fLog->push_back(fName + ":draw " + std::to_string(GetControl() ? GetControl()->content.resID : -99));
        TIconButton::DrawControl(r, look);
    }
    Log* fLog;
    std::string fName;
    // When true, the next control made shows resource 301 in place of fIconRsrcID.
    bool fMissing = false;
    // When false, HandleControlEvent keeps every event for itself.
    bool fPassOn = true;
    // The ID hidden by a make with fMissing set; kNoResource means there is nothing to give back.
    SInt16 fRealID = kNoResource;
};

// Members are built in declaration order and destroyed in reverse. The port therefore exists
// before CSavePort takes it and outlives it.
struct TestPort {
    CGrafPort port{64, 64};
    CSavePort saved{&port};
};

TEST(ControlCreation, EachControlMadeCallsTheHooksOnceInOrder) {
    Log log;
    TLogIconButton button(&log);
    button.SetContentRsrcID(kControlContentCIconRes, 500);
    // Drops whatever setting the content logged, so the check covers only the two creations.
    log.clear();

    button.CreateControl();
    button.CreateControl();  // there is one already
    // The second CreateControl adds nothing, because a control already exists. The make hook is
    // logged before the parameters hook.
    EXPECT_EQ(log, (Log{"button:make", "button:parameters"}));
    ASSERT_TRUE(button.HasControl());
    EXPECT_EQ(button.GetControl()->content, (ControlButtonContentInfo{kControlContentCIconRes, 500}));

    // A drawing makes no second control; after a disposal the next drawing makes one again.
    TestPort port;
    log.clear();
    // This Draw reuses the existing control: only the event and DrawControl are logged.
    button.Draw(button.GetExtent());
    button.DeleteControl();
    // After the disposal, drawing makes a fresh control first, calling both creation hooks again
    // before the event and the draw.
    button.Draw(button.GetExtent());
    EXPECT_EQ(log, (Log{"button:event 4", "button:draw 500", "button:delete", "button:make", "button:parameters",
                        "button:event 4", "button:draw 500"}));
}

TEST(ControlCreation, TheControlShowsWhatTheFieldsHoldWhenItIsMade) {
    Log log;
    TLogIconButton button(&log);
    button.SetContentRsrcID(kControlContentIconSuiteRes, 128);
    button.fMissing = true;
    button.CreateControl();
    // The control shows the field as it stood during the make (301), not the reported 128.
    EXPECT_EQ(button.GetControl()->content, (ControlButtonContentInfo{kControlContentIconSuiteRes, 301}));
    button.DeleteControl();
    EXPECT_EQ(button.GetRsrcID(), 128);  // given back at the disposal

    // Setting the content while the control exists changes the control at once.
    button.fMissing = false;
    button.CreateControl();
    // With a control present, the new type and ID reach its content at once, with no new make.
    button.SetContentRsrcID(kControlContentPictRes, 7);
    EXPECT_EQ(button.GetControl()->content, (ControlButtonContentInfo{kControlContentPictRes, 7}));
}

TEST(ControlCreation, IconsAndPicturesNameTheirResourceAndPlainControlsNone) {
    struct Case {
        const char* what;
        std::unique_ptr<TCtlMgr> control;
        bool hasContent;
        ControlButtonContentInfo content;
    };
    auto colourIcon = std::make_unique<TIcon>();
    colourIcon->SetIconRsrcID(300, false);
    auto plainIcon = std::make_unique<TIcon>();
    plainIcon->SetIconRsrcID(301, false);
    // Turning off the colour preference changes the expected content type from the colour icon
    // type to the plain ICON type.
    plainIcon->SetPreferColor(false);
    auto picture = std::make_unique<TPicture>();
    picture->SetPictureRsrcID(1000, false);
    auto iconPopup = std::make_unique<TIconPopup>();
    iconPopup->SetContentRsrcID(kControlContentCIconRes, 129);
    std::vector<Case> cases;
    cases.push_back({"colour icon", std::move(colourIcon), true, {kControlContentCIconRes, 300}});
    cases.push_back({"black-and-white icon", std::move(plainIcon), true, {kControlContentICONRes, 301}});
    cases.push_back({"picture", std::move(picture), true, {kControlContentPictRes, 1000}});
    cases.push_back({"icon popup", std::move(iconPopup), true, {kControlContentCIconRes, 129}});
    // A push button has no content; its expected value is the default, empty
    // ControlButtonContentInfo.
    cases.push_back({"push button", std::make_unique<TButton>(), false, {}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both outputs are seeded with values the call must overwrite: content with 9,9 and
        // hasContent with the opposite answer. This shows that GetCreateParameters writes both,
        // even for the push button.
        ControlButtonContentInfo content{9, 9};
        bool hasContent = !c.hasContent;
        c.control->GetCreateParameters(&content, hasContent);
        EXPECT_EQ(hasContent, c.hasContent);
        EXPECT_EQ(content, c.content);
        // The control then made must carry the same content that GetCreateParameters reported.
        c.control->CreateControl();
        ASSERT_TRUE(c.control->HasControl());
        EXPECT_EQ(c.control->GetControl()->content, c.content);
    }
}

TEST(ControlDisposal, ClosingOrFreeingTheWindowDeletesEachControlOnce) {
    // Runs the same scene twice: once closing the window, once freeing only its system window.
    for (bool byFree : {false, true}) {
        SCOPED_TRACE(byFree ? "free the system window" : "close");
        Log log;
        auto window = std::make_unique<TWindow>();
        window->Resize(CLongPoint_AC(200, 200), false);
        window->CreateToolboxWindow();
        auto* made = new TLogIconButton(&log, "made");
        // Never given a control, so its disposal hook must not appear in the log.
        auto* idle = new TLogIconButton(&log, "idle");  // never drawn: nothing to dispose of
        // A plain view in between shows that disposal reaches controls nested below the window's
        // direct subviews.
        auto* inner = new TView(CLongPoint_AC(0, 0), CLongPoint_AC(100, 100));
        auto* deep = new TLogIconButton(&log, "deep");
        window->AddSubView(made);
        window->AddSubView(idle);
        window->AddSubView(inner);
        inner->AddSubView(deep);
        made->CreateControl();
        deep->CreateControl();
        log.clear();

        if (byFree) {
            window->FreeIfWMgrWindow();
            EXPECT_EQ(window->GetToolboxWindow(), nullptr);
        } else {
            window->Close();
        }
        // Only the two controls that exist are deleted, each once, in subview order.
        EXPECT_EQ(log, (Log{"made:delete", "deep:delete"}));
        EXPECT_FALSE(made->HasControl());
        EXPECT_FALSE(deep->HasControl());

        // Freed afterwards, nothing is disposed of twice.
        log.clear();
        // Destroying the window afterwards logs nothing, because neither control is disposed of a
        // second time.
        window.reset();
        EXPECT_TRUE(log.empty());
    }
}

// No system window is ever made here; the live control is still deleted when the window is
// destroyed.
TEST(ControlDisposal, AWindowFreedWithLiveControlsDeletesThem) {
    Log log;
    auto window = std::make_unique<TWindow>();
    auto* button = new TLogIconButton(&log);
    window->AddSubView(button);
    button->CreateControl();
    log.clear();
    window.reset();
    EXPECT_EQ(log, (Log{"button:delete"}));
}

TEST(ControlEvents, TheDrawEventReachesTheToolboxOnlyThroughTheChain) {
    TestPort port;
    Log log;
    TLogIconButton button(&log);
    button.fPassOn = false;  // a handler that takes the event for itself
    // The first Draw makes the control. The event is then taken by the override, so DrawControl
    // never runs.
    button.Draw(button.GetExtent());
    EXPECT_EQ(log, (Log{"button:make", "button:parameters", "button:event 4"}));

    log.clear();
    button.fPassOn = true;
    // Passing the event to the base lets it reach DrawControl; no new control is made.
    button.Draw(button.GetExtent());
    EXPECT_EQ(log, (Log{"button:event 4", "button:draw -1"}));
}

TEST(ControlEvents, CallNextEventHandlerAnswersForTheRestOfTheChain) {
    CControlEvent_AC draw{kEventControlDraw, {}, {}};
    // A null call ref, or one holding no handler, answers eventNotHandledErr.
    EXPECT_EQ(CallNextEventHandler(nullptr, draw), eventNotHandledErr);
    OpaqueEventHandlerCallRef empty;
    EXPECT_EQ(CallNextEventHandler(&empty, draw), eventNotHandledErr);
    UInt32 seen = 0;
    // A call ref holding a function gets the event and returns that function's status.
    OpaqueEventHandlerCallRef next{[&](const CControlEvent_AC& e) {
        seen = e.fKind;
        return OSStatus(noErr);
    }};
    EXPECT_EQ(CallNextEventHandler(&next, CControlEvent_AC{kEventControlHit, {}, {}}), noErr);
    EXPECT_EQ(seen, kEventControlHit);

    // The base control passes other events on and the toolbox leaves them unhandled.
    TButton button;
    OpaqueEventHandlerCallRef toolbox{[](const CControlEvent_AC&) { return OSStatus(eventNotHandledErr); }};
    // The base control sends a hit event down the chain, so the chain's answer comes back
    // unchanged.
    EXPECT_EQ(button.HandleControlEvent(&toolbox, CControlEvent_AC{kEventControlHit, {}, {}}), eventNotHandledErr);
}

// Reports the ID it was given while it shows another, as the editor's small icon does.
struct TLogSmallIcon : TSmallIcon {
    explicit TLogSmallIcon(Log* log) : fLog(log) {}
    // Reports the ID last given to SetSmallIcon, not the one the base holds.
    SInt16 GetIconRsrcID() const override { return fReal; }
    void SetSmallIcon(SInt16 id, bool redraw) override {
        fLog->push_back("set " + std::to_string(id) + (redraw ? " redraw" : ""));
        fReal = id;
        // Hands 500 to the base as 301 and passes any other ID through.
        TSmallIcon::SetSmallIcon(id == 500 ? 301 : id, redraw);
    }
    Log* fLog;
    SInt16 fReal = kNoResource;
};

TEST(SmallIconCreation, MakingTheControlSetsTheReportedIconOnceWithoutRedraw) {
    Log log;
    TLogSmallIcon icon(&log);
    icon.SetSmallIcon(500, false);
    log.clear();
    icon.CreateControl();
    // Making the control calls SetSmallIcon exactly once, with the reported ID (500) and redraw
    // off.
    EXPECT_EQ(log, (Log{"set 500"}));
    EXPECT_EQ(icon.GetIconRsrcID(), 500);
    EXPECT_EQ(icon.TSmallIcon::GetIconRsrcID(), 301);  // what the control shows
}

}  // namespace
