// Commands posted while an event is handled run after it, in order; undo is one level deep;
// trackers follow the mouse from press to release; the change count follows done commands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/Command.h"
#include "framework/commands/Tracker.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

using Log = std::vector<std::string>;

// Records each step of its life in the shared log as "name:step", so a test can compare the exact
// order of do, undo, redo, commit and deletion that the framework drives.
struct TLogCommand : TCommand {
    TLogCommand(Log& log, std::string name, TDocument* document = nullptr, bool canUndo = true)
        : TCommand(5001, document, canUndo, true), fLog(log), fName(std::move(name)) {}
    // The destructor's entry shows when the framework deletes the command; because the log is held
    // by reference, every command must be deleted while that log still exists.
    ~TLogCommand() override { fLog.push_back(fName + ":freed"); }
    void DoIt() override {
        fLog.push_back(fName + ":do");
        // Throws only after logging, so a failing command shows "do" but never "commit".
        if (fThrows) ThrowException_AC(-25673);
        // Turning undo off inside DoIt lets a test check that the framework reads CanUndo only
        // after DoIt returns.
        if (fRefuseUndoAfterDoIt) SetCanUndo(false);
        // Posting from inside DoIt queues these behind the commands already waiting; they are
        // posted only when DoIt runs.
        for (TCommand* c : fPostOnDo) gApplication->PostCommand(c);
    }
    void UndoIt() override { fLog.push_back(fName + ":undo"); }
    void RedoIt() override { fLog.push_back(fName + ":redo"); }
    void Commit() override { fLog.push_back(fName + ":commit"); }
    // The Undo item is built from this name, as "Undo Move" in the menu-name test.
    CStr255_AC GetCommandName() const override { return CStr255_AC(fName); }
    Log& fLog;
    std::string fName;
    bool fThrows = false;
    bool fRefuseUndoAfterDoIt = false;
    std::vector<TCommand*> fPostOnDo;
};

// Posts its commands when clicked.
struct TPostingView : TView {
    using TView::TView;
    // Calls each maker at click time and posts the results in list order, answering true so the
    // click counts as handled.
    bool DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) override {
        for (auto& make : fMakers) gApplication->PostCommand(make());
        return true;
    }
    // Makers let each command be created when the click happens; a maker may also hand back a
    // command made earlier, as the order test does.
    std::vector<std::function<TCommand*()>> fMakers;
};

// Tracker with command number 4501 that logs every TrackMouse and TrackFeedback call with its
// phase number, point and moved flag; in the expected logs phase 0 is the press, 1 a move and 2
// the release.
struct TLogTracker : TTracker {
    TLogTracker(Log& log, TView* view, CLongPoint_AC start, TDocument* document)
        : TTracker(4501, document, true, true, document, view, nullptr, start), fLog(log) {
        // With default feedback off, the expected logs hold only this class's TrackFeedback
        // entries.
        SetDefaultFeedback(false);
    }
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchor, CLongPoint_AC& previous, CLongPoint_AC& next,
                         bool moved) override {
        fLog.push_back("track " + std::to_string(phase) + " " + std::to_string(next.h) + "," + std::to_string(next.v) +
                       (moved ? " moved" : ""));
        fEnd = next;
        TTracker::TrackMouse(phase, anchor, previous, next, moved);
        // A release without a move answers nullptr, so no command is done and the tracker is
        // freed, as the click after the drag logs; every other call answers the tracker itself,
        // which is done at release.
        return phase == trackEnd && !moved ? nullptr : this;
    }
    void TrackConstrain(CLongPoint_AC& anchor, CLongPoint_AC&, CLongPoint_AC& next) override {
        // Only v is pinned to the anchor, so a drag of 40 across and 30 down in two steps logs h
        // as 20, 40, 60 while v stays 20.
        next.v = anchor.v;  // horizontal moves only
    }
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC&, const CLongPoint_AC&, const CLongPoint_AC& next, bool on,
                       bool moved) override {
        // Only next.h is logged, since v never changes under the constraint.
        fLog.push_back("feedback " + std::to_string(phase) + (on ? " on " : " off ") + std::to_string(next.h) +
                       (moved ? " moved" : ""));
    }
    void DoIt() override { fLog.push_back("tracker:do"); }
    ~TLogTracker() override { fLog.push_back("tracker:freed"); }
    Log& fLog;
    CLongPoint_AC fEnd;
};

// Each test starts with one document holding one open window at (50,80) of size 300 by 200, with
// the posting view at (10,10), 200 by 100, inside it.
struct CommandFixture : ::testing::Test {
    Log log;  // outlives the application, which commits what it still holds
    CTestDriver driver;
    TDocument* document = new TDocument;
    TWindow* window = new TWindow;
    TPostingView* view = new TPostingView({10, 10}, {200, 100});
    // The document goes into the application before it gets a window, and the window holds the
    // view before it opens; running until idle lets the opening finish before a test posts
    // anything.
    void SetUp() override {
        driver.GetApplication().AddDocument(document);
        document->AddWindow(window);
        window->Locate({50, 80}, false);
        window->Resize({300, 200}, false);
        window->AddSubView(view);
        window->Open();
        driver.RunUntilIdle();
    }
    // The view-local point (20,20) is turned into a screen point, so the click lands inside the
    // view's 200 by 100 area.
    void ClickView() { driver.Click(CTestDriver::GlobalPoint(view, {20, 20})); }
};

}  // namespace

// Commands made with canUndo false are committed and freed as soon as their DoIt ends, so each
// one's do, commit and freed entries stay together in the log.
TEST_F(CommandFixture, PostedCommandsRunAfterTheEventInOrderEachAsItsOwnStep) {
    auto* second = new TLogCommand(log, "second", document, false);
    auto* nested = new TLogCommand(log, "nested", document, false);
    view->fMakers = {[&] {
                         auto* first = new TLogCommand(log, "first", document, false);
                         first->fPostOnDo = {nested};
                         return first;
                     },
                     [&] { return second; }};
    ClickView();
    // A command posted from a DoIt runs after the ones already waiting.
    EXPECT_EQ(log, (Log{"first:do", "first:commit", "first:freed", "second:do", "second:commit", "second:freed",
                        "nested:do", "nested:commit", "nested:freed"}));
    // Each of the three done commands adds one to the change count even though none of them can be
    // undone.
    EXPECT_EQ(document->GetChangeCount(), 3);
}

// The throw ends the event: the failing command is freed without commit, the command posted after
// it is freed without running, and the error code becomes the application's last error.
TEST_F(CommandFixture, AFailingCommandEndsTheEventAndDropsWhatItPosted) {
    view->fMakers = {[&] {
                         auto* c = new TLogCommand(log, "failing", document);
                         c->fThrows = true;
                         return c;
                     },
                     [&] { return new TLogCommand(log, "after", document); }};
    ClickView();
    EXPECT_EQ(log, (Log{"failing:do", "failing:freed", "after:freed"}));
    EXPECT_EQ(driver.GetApplication().GetLastError(), -25673);
    EXPECT_EQ(document->GetChangeCount(), 0);
}

// An undoable command stays in the window's slot without commit; choosing Undo twice undoes and
// then redoes it, so two rounds give undo, redo, undo, redo.
TEST_F(CommandFixture, UndoIsOneLevelAndALaterCommandCommitsTheLast) {
    driver.GetApplication().PerformAsEvent([&] { gApplication->PostCommand(new TLogCommand(log, "a", document)); });
    EXPECT_EQ(log, (Log{"a:do"}));
    EXPECT_EQ(document->GetChangeCount(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
        EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));  // the item now redoes
    }
    EXPECT_EQ(log, (Log{"a:do", "a:undo", "a:redo", "a:undo", "a:redo"}));
    // Each undo and redo is a change: the document no longer matches what was saved either way.
    EXPECT_EQ(document->GetChangeCount(), 5);

    log.clear();
    driver.GetApplication().PerformAsEvent([&] { gApplication->PostCommand(new TLogCommand(log, "b", document)); });
    // b's DoIt runs before a is committed, so a stays in the slot until b has done its work.
    EXPECT_EQ(log, (Log{"b:do", "a:commit", "a:freed"}));
    log.clear();
    driver.ChooseMenuCommand(cUndo);
    // At this point b is undone, so c takes its place.
    driver.GetApplication().PerformAsEvent([&] { gApplication->PostCommand(new TLogCommand(log, "c", document)); });
    // An undone command is dropped without commit.
    EXPECT_EQ(log, (Log{"b:undo", "c:do", "b:freed"}));
}

TEST_F(CommandFixture, TheUndoItemIsNamedAfterTheCommandAndCanUndoIsReadAfterDoIt) {
    driver.GetApplication().SetupTheMenus();
    EXPECT_FALSE(driver.GetApplication().CommandEnabled(cUndo));
    driver.GetApplication().PerformAsEvent([&] { gApplication->PostCommand(new TLogCommand(log, "Move", document)); });
    driver.GetApplication().SetupTheMenus();
    const CommandState* undo = GetCommandStates().Find(cUndo);
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->enabled);
    EXPECT_EQ(undo->name.ToString(), "Undo Move");
    driver.ChooseMenuCommand(cUndo);
    driver.GetApplication().SetupTheMenus();
    EXPECT_EQ(GetCommandStates().Find(cUndo)->name.ToString(), "Redo Move");

    log.clear();
    driver.GetApplication().PerformAsEvent([&] {
        auto* small = new TLogCommand(log, "small", document);
        small->fRefuseUndoAfterDoIt = true;
        gApplication->PostCommand(small);
    });
    // No Move entry appears, so a command that turned undo off leaves the undone Move in its slot
    // instead of ending it.
    EXPECT_EQ(log, (Log{"small:do", "small:commit", "small:freed"}));
    EXPECT_FALSE(window->GetUndoHandler()->IsRegistered(nullptr));
}

// Without free on completion the framework commits the command but leaves it alive, so the test
// deletes it; the log shows no freed entry before that delete.
TEST_F(CommandFixture, ClearingTheHistoryCommitsAndCommandsThatTheFrameworkDoesNotFreeStay) {
    auto* kept = new TLogCommand(log, "kept", document);
    kept->SetFreeOnCompletion(false);
    driver.GetApplication().PerformAsEvent([&] { gApplication->PostCommand(kept); });
    EXPECT_TRUE(window->GetUndoHandler()->IsRegistered(kept));
    // Committing through the document ends the window's last command and takes it out of the
    // handler.
    document->CommitLastCommand();
    EXPECT_EQ(log, (Log{"kept:do", "kept:commit"}));
    EXPECT_FALSE(window->GetUndoHandler()->IsRegistered(kept));
    delete kept;

    log.clear();
    auto* removed = new TLogCommand(log, "removed", document);
    // Processing directly inside an event registers the command like a posted one; once
    // RemoveCommand takes it out, clearing the history neither commits nor frees it.
    driver.GetApplication().PerformAsEvent([&] { removed->Process(); });
    EXPECT_TRUE(window->GetUndoHandler()->RemoveCommand(removed));
    window->GetUndoHandler()->ClearActionHistory();
    EXPECT_EQ(log, (Log{"removed:do"}));
    delete removed;
}

TEST_F(CommandFixture, ATrackerFollowsTheMouseFromPressToReleaseThenIsDone) {
    TLogTracker* tracker = nullptr;
    view->fMakers = {[&] {
        tracker = new TLogTracker(log, view, CLongPoint_AC(20, 20), document);
        return tracker;
    }};
    Point start = CTestDriver::GlobalPoint(view, {20, 20});
    // Point lists v before h, so the drag goes 30 down and 40 right, split into two moves.
    driver.Drag(start, Point{SInt16(start.v + 30), SInt16(start.h + 40)}, 2);
    // For each move the old feedback is taken off and the new one drawn before TrackMouse sees the
    // point; at release the feedback goes off, TrackMouse runs, then DoIt, and the tracker stays
    // registered for undo.
    EXPECT_EQ(log, (Log{"track 0 20,20", "feedback 0 on 20", "feedback 1 off 20 moved", "feedback 1 on 40 moved",
                        "track 1 40,20 moved", "feedback 1 off 40 moved", "feedback 1 on 60 moved",
                        "track 1 60,20 moved", "feedback 2 off 60", "track 2 60,20 moved", "tracker:do"}));
    EXPECT_TRUE(window->GetUndoHandler()->IsRegistered(tracker));
    EXPECT_EQ(document->GetChangeCount(), 1);

    log.clear();
    driver.Click(start);  // a press without a move ends in no command
    // The press makes a fresh tracker, which is freed at release without touching the change
    // count.
    EXPECT_EQ(log, (Log{"track 0 20,20", "feedback 0 on 20", "feedback 2 off 20", "track 2 20,20", "tracker:freed"}));
    EXPECT_EQ(document->GetChangeCount(), 1);
}

// A local view enables and counts command 5001; once it is the target, each way of issuing the
// command must reach it.
TEST_F(CommandFixture, MenuPicksAndKeyEquivalentsReachTheTarget) {
    struct TTakes5001 : TView {
        void DoSetupMenus() override {
            TView::DoSetupMenus();
            Enable(5001, true);
        }
        void DoMenuCommand(CommandNumber command) override {
            if (command == 5001)
                ++fCount;
            else
                TView::DoMenuCommand(command);
        }
        int fCount = 0;
    };
    auto* taker = new TTakes5001;
    taker->Resize({10, 10}, false);
    window->AddSubView(taker);
    // The view must become the target so that its DoSetupMenus and DoMenuCommand are asked.
    ASSERT_TRUE(taker->BecomeTarget());
    Menu menu;
    menu.id = 130;
    menu.title = CStr255_AC("Arrange");
    MenuItem align;
    align.text = CStr255_AC("Align");
    align.command = 5001;
    align.keyEquivalent = 'K';
    MenuItem other;
    other.text = CStr255_AC("Spread");
    other.command = 5002;
    menu.items = {align, other};
    driver.GetApplication().GetMenuBar()->InsertMenu(menu);

    EXPECT_TRUE(driver.ChooseMenuCommand(5001));
    EXPECT_FALSE(driver.ChooseMenuCommand(5002));  // nobody enables it
    EXPECT_TRUE(driver.PickMenuItem(5001));
    // The lower-case key with the command modifier matches the item's 'K', giving the third count.
    driver.PressKey('k', kKeyUnknown, kModifierCommand);
    EXPECT_EQ(taker->fCount, 3);
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/command_menu.png");
}

// The document's commit ends the last command of each of its windows, in the order the windows
// were added, and no other: not one of a window that has left the document, nor one of a window
// that was only given the document (a short-lived dialog).
TEST_F(CommandFixture, TheDocumentCommitsTheLastCommandOfEachOfItsWindowsInTheirOrder) {
    auto* second = new TWindow;
    auto* third = new TWindow;
    auto* leaving = new TWindow;
    for (TWindow* added : {second, third, leaving}) document->AddWindow(added);
    // A window on the stack that only points at the document through SetDocument and is never
    // added to it, so the document must not commit its command.
    TWindow dialog;
    dialog.SetDocument(document);
    // Each command names its window for undo and is processed inside an event, and must then sit
    // in that window's handler.
    auto doneIn = [&](TWindow* in, const char* name) {
        auto* command = new TLogCommand(log, name, document);
        command->SetUndoWindow(in);
        driver.GetApplication().PerformAsEvent([&] { command->Process(); });
        ASSERT_TRUE(in->GetUndoHandler()->IsRegistered(command));
    };
    // Not in the windows' order, and two in the same window.
    doneIn(third, "third");
    doneIn(&dialog, "dialog");
    doneIn(leaving, "leaving");
    doneIn(window, "first-before");
    // This second command in the same window replaces first-before, whose commit happens before
    // the log is cleared.
    doneIn(window, "first");
    // The leaving window keeps its command after it is taken out of the document.
    document->DeleteWindow(leaving);
    log.clear();
    document->CommitLastCommand();
    // Commits follow the order the windows were added: window before third, with second holding
    // nothing.
    EXPECT_EQ(log, (Log{"first:commit", "first:freed", "third:commit", "third:freed"}));
    for (TWindow* in : {window, second, third}) EXPECT_EQ(in->GetUndoHandler()->GetLastCommand(), nullptr);
    EXPECT_NE(leaving->GetUndoHandler()->GetLastCommand(), nullptr);
    EXPECT_NE(dialog.GetUndoHandler()->GetLastCommand(), nullptr);
    // A command done after the commit is ended by the next one, as is one of a window that joins
    // the document with a command in its slot.
    doneIn(second, "later");
    // Adding leaving back puts it after second, so its command is ended after later.
    document->AddWindow(leaving);
    log.clear();
    document->CommitLastCommand();
    EXPECT_EQ(log, (Log{"later:commit", "later:freed", "leaving:commit", "leaving:freed"}));
    log.clear();
    document->CommitLastCommand();
    EXPECT_TRUE(log.empty());
    // Detaching the dialog and clearing its history ends the dialog command before the stack
    // window is destroyed at the end of the test.
    dialog.SetDocument(nullptr);
    dialog.GetUndoHandler()->ClearActionHistory();
}

// A command whose commit frees another window of the document (a proto window it held): the
// commit goes on with the windows still there and never reaches the one freed.
TEST_F(CommandFixture, ACommitThatFreesAnotherWindowOfTheDocumentPassesItOver) {
    // Deletes the window it holds in its own commit, after logging, so the document's commit loop
    // meets a window freed while the loop runs.
    struct TFreeingCommand : TLogCommand {
        using TLogCommand::TLogCommand;
        void Commit() override {
            TLogCommand::Commit();
            delete fFrees;
        }
        TWindow* fFrees = nullptr;
    };
    auto* held = new TWindow;
    auto* last = new TWindow;
    document->AddWindow(held);
    document->AddWindow(last);
    auto doneIn = [&](TWindow* in, TLogCommand* command) {
        command->SetUndoWindow(in);
        driver.GetApplication().PerformAsEvent([&] { command->Process(); });
    };
    auto* freeing = new TFreeingCommand(log, "freeing", document);
    freeing->fFrees = held;
    doneIn(window, freeing);
    doneIn(held, new TLogCommand(log, "held", document));
    doneIn(last, new TLogCommand(log, "last", document));
    log.clear();
    document->CommitLastCommand();
    // Deleting held ends held's command inside freeing's commit, before freeing is freed, and the
    // loop then goes on to last.
    EXPECT_EQ(log, (Log{"freeing:commit", "held:commit", "held:freed", "freeing:freed", "last:commit", "last:freed"}));
    // Only window and last remain in the document.
    EXPECT_EQ(document->CountWindows(), 2);
}
