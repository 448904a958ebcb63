// Requests travel from the target outward, behaviors first; menus are set up outer handlers
// first; the target changes only when the old one lets go.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/Application.h"
#include "framework/documents/Document.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/Behavior.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

using Log = std::vector<std::string>;

// Logs every request it sees and takes the ones it is told to.
template <class Base>
struct Logging : Base {
    // The log is held by reference, so every handler of a Chain writes into the one shared log, in
    // the order the requests reach them.
    Logging(Log& log, std::string name) : fLog(log), fName(std::move(name)) {}
    // Unless fTakesKeys is set, the key goes to Base, which hands it on to the next handler.
    // Setting the flag ends the request here.
    void DoKeyEvent(TToolboxEvent* event) override {
        fLog.push_back(fName + ":key");
        if (fTakesKeys) return;
        Base::DoKeyEvent(event);
    }
    void DoMenuCommand(CommandNumber command) override {
        fLog.push_back(fName + ":menu " + std::to_string(command));
        if (command == fTakesCommand) return;
        Base::DoMenuCommand(command);
    }
    // Base runs first and the handler enables afterwards. When several handlers set the same
    // command, the one whose setup runs last decides its state.
    void DoSetupMenus() override {
        Base::DoSetupMenus();
        fLog.push_back(fName + ":setup");
        // An fEnables of 0 leaves every command as it was.
        if (fEnables) Enable(fEnables, fEnableState);
    }
    void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
        fLog.push_back(fName + ":event " + std::to_string(number));
        Base::DoEvent(number, source, event);
    }
    Log& fLog;
    std::string fName;
    bool fTakesKeys = false;
    CommandNumber fTakesCommand = 0;
    CommandNumber fEnables = 0;
    bool fEnableState = true;
};

// A behavior that logs keys, menu commands and menu setup. Unlike Logging, it always passes menu
// commands on, and it stops only keys, when fTakesKeys is set.
struct LogBehavior : TBehavior {
    LogBehavior(Log& log, std::string name) : fLog(log), fName(std::move(name)) {}
    void DoKeyEvent(TToolboxEvent* event) override {
        fLog.push_back(fName + ":key");
        if (!fTakesKeys) TBehavior::DoKeyEvent(event);
    }
    void DoMenuCommand(CommandNumber command) override {
        fLog.push_back(fName + ":menu " + std::to_string(command));
        TBehavior::DoMenuCommand(command);
    }
    void DoSetupMenus() override {
        TBehavior::DoSetupMenus();
        fLog.push_back(fName + ":setup");
    }
    Log& fLog;
    std::string fName;
    bool fTakesKeys = false;
};

// A nonzero fError is returned as the validation error, which keeps the view as target when
// another view asks for the target. fEvents records what the view is told, so a test can see
// whether mResignedTarget arrived.
struct ValidatingView : TView {
    SInt32 fError = 0;
    std::vector<EventNumber> fEvents;
    SInt32 GetValidationError() override { return fError; }
    void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
        fEvents.push_back(number);
        TView::DoEvent(number, source, event);
    }
};

// application <- document <- window <- super <- view, each logging.
struct Chain {
    // The log is declared before ownedApp, so it is destroyed after the application and everything
    // that logs into it.
    Log log;
    TApplication* app;
    Logging<TDocument>* document;
    Logging<TWindow>* window;
    Logging<TView>* super;
    Logging<TView>* view;
    std::unique_ptr<Logging<TApplication>> ownedApp;

    // Builds the chain from the outside in: the document goes under the application, the window
    // under the document, super under the window, and view under super.
    Chain() {
        ownedApp = std::make_unique<Logging<TApplication>>(log, "app");
        app = ownedApp.get();
        document = new Logging<TDocument>(log, "doc");
        app->AddDocument(document);
        window = new Logging<TWindow>(log, "window");
        document->AddWindow(window);
        super = new Logging<TView>(log, "super");
        view = new Logging<TView>(log, "view");
        window->AddSubView(super);
        super->AddSubView(view);
    }
    // Makes the view the target; the log starts after the old target heard it resigned.
    void Target(TView* target) {
        // ASSERT_TRUE in a void function returns from it on failure, so the log is not cleared
        // when the target did not change.
        ASSERT_TRUE(target->BecomeTarget());
        // Clearing the log here keeps the resign and setup entries from becoming target out of
        // each expected log.
        log.clear();
    }
};

}  // namespace

// The view's behavior hears the key before the view itself. The disabled behavior on super never
// logs, so a disabled behavior is skipped and not asked.
TEST(EventDispatch, KeysTravelFromTheTargetOutwardBehaviorsFirst) {
    Chain chain;
    auto* behavior = new LogBehavior(chain.log, "behavior");
    chain.view->AddBehavior(behavior);
    auto* disabled = new LogBehavior(chain.log, "disabled");
    disabled->SetEnable(false);
    chain.super->AddBehavior(disabled);
    chain.Target(chain.view);
    TToolboxEvent key;
    TEventHandler::GetTarget()->HandleKeyEvent(&key);
    EXPECT_EQ(chain.log, (Log{"behavior:key", "view:key", "super:key", "window:key", "doc:key", "app:key"}));
}

TEST(EventDispatch, AHandledRequestGoesNoFurther) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> arrange;
        Log expected;
    };
    // Each case builds its own Chain below, so a flag or behavior set in one case does not carry
    // into the next.
    const Case cases[] = {
        {"the view takes the key", [](Chain& c) { c.view->fTakesKeys = true; }, {"view:key"}},
        {"the window takes the key",
         [](Chain& c) { c.window->fTakesKeys = true; },
         {"view:key", "super:key", "window:key"}},
        {"a behavior takes the key",
         [](Chain& c) {
             // The behavior is on super and takes the key, so the log ends with it and super
             // itself never sees the key: a handler's behaviors are asked before the handler.
             auto* b = new LogBehavior(c.log, "behavior");
             b->fTakesKeys = true;
             c.super->AddBehavior(b);
         },
         {"view:key", "behavior:key"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain;
        c.arrange(chain);
        chain.Target(chain.view);
        TToolboxEvent key;
        chain.view->HandleKeyEvent(&key);
        EXPECT_EQ(chain.log, c.expected);
    }
}

TEST(EventDispatch, MenuCommandsReachTheFirstHandlerThatTakesThem) {
    Chain chain;
    // The document takes command 30, so the application never sees it, as the expected log shows.
    chain.document->fTakesCommand = 30;
    chain.Target(chain.view);
    chain.view->HandleMenuCommand(30);
    EXPECT_EQ(chain.log, (Log{"view:menu 30", "super:menu 30", "window:menu 30", "doc:menu 30"}));
}

TEST(EventDispatch, MenusAreSetUpOuterHandlersFirstAndInnerOnesWin) {
    Chain chain;
    auto* behavior = new LogBehavior(chain.log, "behavior");
    chain.view->AddBehavior(behavior);
    // The cast is needed because the chain's app pointer is typed TApplication*, while ownedApp
    // made a Logging<TApplication>.
    static_cast<Logging<TApplication>*>(chain.app)->fEnables = 5001;
    chain.window->fEnables = 5001;
    chain.view->fEnables = 5001;
    // The application and the window enable 5001, and the view disables it. The view's setup runs
    // after theirs, so its state wins.
    chain.view->fEnableState = false;
    chain.Target(chain.view);
    chain.app->SetupTheMenus();
    EXPECT_EQ(chain.log,
              (Log{"app:setup", "doc:setup", "window:setup", "super:setup", "view:setup", "behavior:setup"}));
    EXPECT_FALSE(chain.app->CommandEnabled(5001));
    // No SetupTheMenus call comes between this line and the next check, yet the answer changes.
    // The test expects CommandEnabled to reflect the handlers' current setup, not the earlier
    // result.
    chain.view->fEnables = 0;
    EXPECT_TRUE(chain.app->CommandEnabled(5001));
}

TEST(EventDispatch, EventsFromControlsReachTheirWindow) {
    Chain chain;
    // No target is set here, so the log holds only the event, logged as its number 20, passing
    // outward from view to app.
    chain.view->HandleEvent(mControlHit, chain.view, nullptr);
    EXPECT_EQ(chain.log, (Log{"view:event 20", "super:event 20", "window:event 20", "doc:event 20", "app:event 20"}));
}

TEST(TargetChain, BecomingTargetAsksTheOldTargetToResign) {
    Chain chain;
    auto* first = new ValidatingView;
    auto* second = new ValidatingView;
    chain.super->AddSubView(first);
    chain.super->AddSubView(second);
    ASSERT_TRUE(first->BecomeTarget());
    EXPECT_EQ(chain.window->GetWindowTarget(), first);

    // Any nonzero error makes the first view refuse to resign. The second view's request fails,
    // and the first view is not told it resigned.
    first->fError = 1;  // e.g. a number out of range: the field keeps the target
    EXPECT_FALSE(second->BecomeTarget());
    EXPECT_TRUE(first->IsTarget());
    EXPECT_TRUE(first->fEvents.empty());

    first->fError = 0;
    EXPECT_TRUE(second->BecomeTarget());
    EXPECT_TRUE(second->IsTarget());
    // After a resign that succeeds, the old target gets exactly one mResignedTarget.
    EXPECT_EQ(first->fEvents, (std::vector<EventNumber>{mResignedTarget}));
    EXPECT_EQ(chain.window->GetWindowTarget(), second);
}

TEST(TargetChain, AFreedTargetLeavesNoTargetBehind) {
    Chain chain;
    auto* view = new TView;
    chain.super->AddSubView(view);
    ASSERT_TRUE(view->BecomeTarget());
    // RemoveSubView hands back the removed view, which the test deletes while it is still the
    // target. The global target must then be null and not point to the freed view.
    delete chain.super->RemoveSubView(view);
    EXPECT_EQ(TEventHandler::GetTarget(), nullptr);
}

// A view leaving the window, itself or with the view that holds it, removed or freed, alone or
// with other views in one pass, is no longer what the window makes target when it is activated
// again.
TEST(TargetChain, AWindowForgetsARememberedTargetThatLeavesIt) {
    // Three ways of removal, each with the views kept or freed, give six cases.
    enum class Way { kAlone, kWithOthers, kWithAll };
    for (const Way way : {Way::kAlone, Way::kWithOthers, Way::kWithAll})
        for (const bool freed : {false, true}) {
            SCOPED_TRACE(std::string(freed ? "freed, " : "removed, ") + (way == Way::kAlone        ? "alone"
                                                                         : way == Way::kWithOthers ? "with others"
                                                                                                   : "with all"));
            Chain chain;
            auto* before = new TView;
            auto* holder = new TView;
            auto* view = new TView;
            auto* after = new TView;
            holder->AddSubView(view);
            // The siblings before and after make RemoveSubViews and RemoveAllSubViews take more
            // than the holder in one pass.
            for (TView* subView : {before, holder, after}) chain.super->AddSubView(subView);
            ASSERT_TRUE(view->BecomeTarget());
            ASSERT_EQ(chain.window->GetWindowTarget(), view);
            // The removed views are owned here, so they are freed by clear() or at the end of each
            // loop pass.
            std::vector<std::unique_ptr<TView>> removed;
            switch (way) {
                case Way::kAlone: removed.emplace_back(chain.super->RemoveSubView(holder)); break;
                case Way::kWithOthers:
                    for (TView* out : chain.super->RemoveSubViews({after, holder})) removed.emplace_back(out);
                    break;
                case Way::kWithAll:
                    for (TView* out : chain.super->RemoveAllSubViews()) removed.emplace_back(out);
                    break;
            }
            // Even before any reactivation, the window's target falls back to the window itself as
            // soon as the view leaves.
            EXPECT_EQ(chain.window->GetWindowTarget(), chain.window);
            // When freed, the views are deleted before the window is activated again, so a window
            // that still remembered one would reach a freed view.
            if (freed) removed.clear();
            chain.window->Activate(false);
            chain.window->Activate(true);
            EXPECT_EQ(chain.window->GetWindowTarget(), chain.window);
        }
}

// Views taken out together beside the target leave it the window's target.
TEST(TargetChain, ViewsLeavingBesideTheTargetLeaveItTheTarget) {
    Chain chain;
    auto* view = new TView;
    auto* other = new TView;
    chain.super->AddSubView(other);
    chain.super->AddSubView(view);
    ASSERT_TRUE(view->BecomeTarget());
    // RemoveSubViews returns the removed views, and at(0) is `other`. The unique_ptr frees it at
    // the end of the test.
    const std::unique_ptr<TView> out(chain.super->RemoveSubViews({other}).at(0));
    EXPECT_EQ(chain.window->GetWindowTarget(), view);
}

// A field that leaves its window when it gives the target up (an editor ending its edit): the
// window being deactivated must not remember it for the next activation.
TEST(TargetChain, ATargetThatLeavesAsTheWindowIsDeactivatedIsNotRemembered) {
    // On its own mResignedTarget this view removes itself from its superview and hands itself to
    // fOut. It passes every other event on to TView.
    struct LeavingView : TView {
        std::unique_ptr<TView>* fOut = nullptr;
        void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
            // The check that source is this view makes only its own resign trigger the removal.
            if (number == mResignedTarget && source == this && GetSuperView())
                fOut->reset(GetSuperView()->RemoveSubView(this));
            else
                TView::DoEvent(number, source, event);
        }
    };
    Chain chain;
    std::unique_ptr<TView> out;
    auto* view = new LeavingView;
    view->fOut = &out;
    chain.super->AddSubView(view);
    chain.window->Activate(true);
    ASSERT_TRUE(view->BecomeTarget());
    ASSERT_EQ(chain.window->GetWindowTarget(), view);
    // Deactivating makes the target resign, and the view leaves the window during that resign.
    chain.window->Activate(false);
    EXPECT_EQ(out.get(), view) << "the view did not leave as it resigned";
    EXPECT_EQ(chain.window->GetWindowTarget(), chain.window);
    // The view is freed before the window is activated again, so a remembered pointer to it would
    // be left dangling.
    out.reset();
    chain.window->Activate(true);
    EXPECT_EQ(TEventHandler::GetTarget(), chain.window);
}

TEST(TargetChain, TheApplicationIsTheTargetOfLastResort) {
    // An application alone, with no document or window, is the global target.
    TApplication app;
    EXPECT_EQ(TEventHandler::GetTarget(), &app);
    TView view;
    // A view with no superview has no next handler. A window with no document goes straight on to
    // the application.
    EXPECT_EQ(view.GetNextHandler(), nullptr);
    TWindow window;
    EXPECT_EQ(window.GetNextHandler(), &app);
    EXPECT_EQ(window.GetWindowTarget(), &window);
}
