/*
 * Checks how MDependable_AC links notifiers to dependents: Changed passes a change ID, the
 * notifier and a data pointer to each dependent's DoUpdate, in the order the dependents were
 * added. CListener logs every call into a vector owned by the test and can run fOnUpdate while it
 * hears. That lets the tests add, remove or destroy links, nest changes and throw in the middle of
 * an announcement. After each such action a second change shows which links remain. Other tests
 * cover destroying either side, copies, and an object that depends on itself.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Dependable_AC.h"

namespace {

// One DoUpdate call: who heard it, the change, the notifier passed and the data pointer. The
// defaulted == lets whole logs be compared.
struct Heard {
    std::string who;
    ChangeID_AC change;
    MDependable_AC* changed;
    void* data;
    bool operator==(const Heard&) const = default;
};

// A dependent that logs what it hears and may act while it hears it.
class CListener : public MDependable_AC {
public:
    CListener(std::string name, std::vector<Heard>* log) : fName(std::move(name)), fLog(log) {}
    void DoUpdate(ChangeID_AC change, MDependable_AC* changed, void* data, CDependencySpace_AC*) override {
        // The call is logged before fOnUpdate runs, so an actor that destroys itself or the
        // notifier still appears in the log.
        fLog->push_back({fName, change, changed, data});
        if (fOnUpdate) fOnUpdate(change);
    }
    std::string fName;
    // Not owned: several listeners share one log kept by the test.
    std::vector<Heard>* fLog;
    std::function<void(ChangeID_AC)> fOnUpdate;
};

class CNotifier : public MDependable_AC {};

// Reduces a log to the listeners' names, in the order they heard.
std::vector<std::string> Names(const std::vector<Heard>& log) {
    std::vector<std::string> names;
    for (const auto& h : log) names.push_back(h.who);
    return names;
}

}  // namespace

TEST(Dependable, DependentsHearChangesInTheOrderAdded) {
    std::vector<Heard> log;
    CNotifier window;
    CListener a("a", &log), b("b", &log);
    window.AddDependent(&b);
    window.AddDependent(&a);
    // Adding an existing dependent again, or a null pointer, changes nothing: the count stays 2
    // and the order stays b, a.
    window.AddDependent(&b);  // once only
    window.AddDependent(nullptr);
    EXPECT_EQ(window.CountDependents(), 2);

    int prefs = 0;
    window.Changed(5015, &prefs);
    // Dependents hear in the order added, b before a, and each gets the notifier and the same data
    // pointer.
    EXPECT_EQ(log, (std::vector<Heard>{{"b", 5015, &window, &prefs}, {"a", 5015, &window, &prefs}}));

    window.RemoveDependent(&b);
    window.RemoveDependent(&b);  // no longer a dependent: nothing happens
    log.clear();
    // Without a data argument, the dependents get nullptr.
    window.Changed(2001);
    EXPECT_EQ(log, (std::vector<Heard>{{"a", 2001, &window, nullptr}}));
}

// Each row changes the links while dependent `actor` hears change 1; the rest of the dependents
// a, b, c, d (added in that order) hear it or not as listed.
struct DuringCase {
    const char* what;
    const char* actor;
    std::function<void(CNotifier&, std::vector<std::unique_ptr<CListener>>&)> act;
    std::vector<std::string> heard;
};

// Skips entries already reset by Destroy and answers nullptr when no listener has that name.
CListener* Find(std::vector<std::unique_ptr<CListener>>& ls, const char* name) {
    for (auto& l : ls)
        if (l && l->fName == name) return l.get();
    return nullptr;
}
// Resetting runs the listener's destructor, possibly while the notifier is still announcing to it.
void Destroy(std::vector<std::unique_ptr<CListener>>& ls, const char* name) {
    for (auto& l : ls)
        if (l && l->fName == name) l.reset();
}

// Example: in "removes one still to hear", b removes c during change 1, so only a, b and d hear
// it. Removing a, or b itself, after they have heard changes nothing for this change.
const DuringCase kDuring[] = {
    {"removes itself", "b", [](auto& n, auto& ls) { n.RemoveDependent(Find(ls, "b")); }, {"a", "b", "c", "d"}},
    {"removes one that has heard",
     "b",
     [](auto& n, auto& ls) { n.RemoveDependent(Find(ls, "a")); },
     {"a", "b", "c", "d"}},
    {"removes one still to hear", "b", [](auto& n, auto& ls) { n.RemoveDependent(Find(ls, "c")); }, {"a", "b", "d"}},
    {"removes every dependent", "b", [](auto& n, auto&) { n.RemoveAllDependents(); }, {"a", "b"}},
    {"destroys itself", "b", [](auto&, auto& ls) { Destroy(ls, "b"); }, {"a", "b", "c", "d"}},
    {"destroys one still to hear", "b", [](auto&, auto& ls) { Destroy(ls, "d"); }, {"a", "b", "c"}},
    {"destroys one that has heard", "c", [](auto&, auto& ls) { Destroy(ls, "a"); }, {"a", "b", "c", "d"}},
    {"adds a new dependent",
     "b",
     [](auto& n, auto& ls) {
         // The new listener e shares the test's log through a's pointer. It is added after change
         // 1 began and does not hear it.
         ls.push_back(std::make_unique<CListener>("e", ls[0]->fLog));
         n.AddDependent(ls.back().get());
     },
     {"a", "b", "c", "d"}},
    {"stops depending on everything",
     "a",
     [](auto&, auto& ls) { Find(ls, "a")->RemoveFromAllNotifiers(); },
     {"a", "b", "c", "d"}},
};

TEST(Dependable, LinksMayChangeWhileAChangeIsAnnounced) {
    for (const auto& c : kDuring) {
        SCOPED_TRACE(c.what);
        std::vector<Heard> log;
        CNotifier notifier;
        std::vector<std::unique_ptr<CListener>> listeners;
        for (const char* name : {"a", "b", "c", "d"}) {
            listeners.push_back(std::make_unique<CListener>(name, &log));
            notifier.AddDependent(listeners.back().get());
        }
        bool acted = false;
        // acted makes the action run once, on change 1, even though the actor may hear change 2 as
        // well.
        Find(listeners, c.actor)->fOnUpdate = [&](ChangeID_AC) {
            if (!acted) acted = true, c.act(notifier, listeners);
        };
        notifier.Changed(1);
        EXPECT_EQ(Names(log), c.heard);

        // The next change reaches exactly the dependents that remain.
        log.clear();
        notifier.Changed(2);
        std::vector<std::string> remaining;
        for (auto& l : listeners)
            if (l && notifier.HasDependent(l.get())) remaining.push_back(l->fName);
        EXPECT_EQ(Names(log), remaining);
    }
}

TEST(Dependable, NotifierDestroyedByADependentStopsQuietly) {
    std::vector<Heard> log;
    auto notifier = std::make_unique<CNotifier>();
    CListener a("a", &log), b("b", &log);
    notifier->AddDependent(&a);
    notifier->AddDependent(&b);
    // a destroys the notifier while change 28 is being announced; b is never reached.
    a.fOnUpdate = [&](ChangeID_AC) { notifier.reset(); };
    notifier->Changed(28);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a"}));
    // b no longer depends on the destroyed object; destroying b later must not touch it.
}

TEST(Dependable, NestedChangesAndRemovalInTheInnerOne) {
    std::vector<Heard> log;
    CNotifier notifier;
    CListener a("a", &log), b("b", &log), c("c", &log);
    notifier.AddDependent(&a);
    notifier.AddDependent(&b);
    notifier.AddDependent(&c);
    // Traced: change 1 reaches a, which starts change 2. Change 2 reaches a, then b, which removes
    // c. Change 1 then goes on with b and skips c.
    a.fOnUpdate = [&](ChangeID_AC change) {
        if (change == 1) notifier.Changed(2);
    };
    b.fOnUpdate = [&](ChangeID_AC change) {
        if (change == 2) notifier.RemoveDependent(&c);
    };
    notifier.Changed(1);
    std::vector<std::pair<std::string, ChangeID_AC>> heard;
    for (const auto& h : log) heard.push_back({h.who, h.change});
    // Inner change 2: a, b (removes c). Outer change 1 goes on with b; c is gone.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, ChangeID_AC>>{{"a", 1}, {"a", 2}, {"b", 2}, {"b", 1}}));
}

TEST(Dependable, AFailingDependentLeavesTheLinksUsable) {
    std::vector<Heard> log;
    CNotifier notifier;
    CListener a("a", &log), b("b", &log);
    notifier.AddDependent(&a);
    notifier.AddDependent(&b);
    // The exception leaves Changed and stops change 1 before it reaches b.
    a.fOnUpdate = [](ChangeID_AC change) {
        if (change == 1) throw std::runtime_error("refused");
    };
    EXPECT_THROW(notifier.Changed(1), std::runtime_error);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a"}));
    log.clear();
    notifier.Changed(2);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "b"}));
    notifier.RemoveDependent(&a);  // the aborted announcement left nothing behind to adjust
    log.clear();
    notifier.Changed(3);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"b"}));
}

TEST(Dependable, DestroyingEitherSideUnlinksBoth) {
    std::vector<Heard> log;
    auto notifier = std::make_unique<CNotifier>();
    auto dependent = std::make_unique<CListener>("a", &log);
    CListener survivor("s", &log);
    notifier->AddDependent(dependent.get());
    notifier->AddDependent(&survivor);
    // survivor depends on both notifier and dependent, so destroying dependent has to clear links
    // on both of its sides.
    dependent->AddDependent(&survivor);

    // Destroying the dependent removes it from notifier, leaving survivor as the only dependent.
    dependent.reset();
    EXPECT_EQ(notifier->CountDependents(), 1);
    notifier->Changed(1);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"s"}));

    auto other = std::make_unique<CNotifier>();
    other->AddDependent(&survivor);
    notifier.reset();  // survivor forgets it; other still notifies survivor
    log.clear();
    other->Changed(2);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"s"}));
}

TEST(Dependable, CopiesStartWithoutLinks) {
    std::vector<Heard> log;
    CNotifier notifier;
    CListener a("a", &log);
    notifier.AddDependent(&a);
    // Copy construction and copy assignment both give an object with no dependents.
    CNotifier copy(notifier);
    EXPECT_EQ(copy.CountDependents(), 0);
    copy = notifier;
    EXPECT_EQ(copy.CountDependents(), 0);

    CListener twin(a);  // a copy of a dependent does not hear what the original hears
    notifier.Changed(1);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a"}));
}

TEST(Dependable, AnObjectMayDependOnItself) {
    std::vector<Heard> log;
    auto self = std::make_unique<CListener>("self", &log);
    self->AddDependent(self.get());
    self->Changed(7);
    EXPECT_EQ(log, (std::vector<Heard>{{"self", 7, self.get(), nullptr}}));
    // Destroying an object that is its own dependent must unlink it from itself.
    self.reset();
}
