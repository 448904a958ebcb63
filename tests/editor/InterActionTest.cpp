// The edit-mode behaviors: identifiers, the class name an interaction records, and taking them
// off a tree.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "app/util/EditorGlobals.h"
#include "editor/worksheet/InterAction.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/foundation/StreamTestClasses.h"

namespace {

class InterActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        InitUObjectDictionary();
        InitUResponders();
    }
    CStr255_AC RecordedName(const TView* view) {
        CStr255_AC name;
        gObjectDictionary->GetOwnerClassName(view, name, true);
        return name;
    }
};

}  // namespace

TEST_F(InterActionTest, AnInterActionRecordsTheClassNameItIsGiven) {
    TTestView view;
    TInterAction named(&view, nullptr, CStr255_AC("TUserView"));
    EXPECT_EQ(named.GetIdentifier(), kInterActionID);
    EXPECT_TRUE(named.IsEnabled());
    EXPECT_FALSE(named.IsSelected());
    EXPECT_EQ(named.GetView(), &view);
    EXPECT_EQ(RecordedName(&view).View(), "TUserView");
    TInterAction plain(&view, nullptr, CStr255_AC("TTestView"));
    EXPECT_EQ(RecordedName(&view).View(), "");  // the registered name is not recorded

    TCreationResponder responder(&view, nullptr, CStr255_AC("text"));
    EXPECT_EQ(responder.GetIdentifier(), kCreationResponderID);
    EXPECT_EQ(responder.GetText().View(), "text");
    EXPECT_TRUE(gMakeInterActionHook);
}

// The manager makes and finds the edit-mode behaviors only through the hooks the responders'
// unit installs: each must give the editor's own behavior, and a user's behavior that merely
// carries the interaction's identifier is never taken for it.
TEST_F(InterActionTest, TheManagersHooksGiveAndFindTheEditorsBehaviors) {
    ASSERT_TRUE(gMakeCreationResponderHook && gMakeUnnamedInterActionHook && gFindInterActionHook &&
                gSetInterActionManagerHook);
    alignas(std::max_align_t) unsigned char storage[1] = {};
    auto* manager = reinterpret_cast<CVBCManager*>(storage);  // only compared, never used

    TTestView proto;
    std::unique_ptr<TBehavior> creation(gMakeCreationResponderHook(&proto, manager));
    auto* responder = dynamic_cast<TCreationResponder*>(creation.get());
    ASSERT_NE(responder, nullptr);
    EXPECT_EQ(responder->GetIdentifier(), kCreationResponderID);
    EXPECT_EQ(responder->GetView(), &proto);
    EXPECT_EQ(responder->GetManager(), manager);

    TTestView view;
    auto* impostor = new TTestBehavior;
    impostor->SetIdentifier(kInterActionID);
    view.AddBehavior(impostor);
    EXPECT_EQ(gFindInterActionHook(&view), nullptr);
    gSetInterActionManagerHook(impostor, manager);  // no interaction: nothing to set

    auto* made = gMakeUnnamedInterActionHook(&view, manager);
    view.AddBehavior(made);
    auto* interaction = dynamic_cast<TInterAction*>(made);
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->GetManager(), manager);
    EXPECT_EQ(RecordedName(&view).View(), "");
    EXPECT_EQ(gFindInterActionHook(&view), made);

    gSetInterActionManagerHook(made, nullptr);
    EXPECT_EQ(interaction->GetManager(), nullptr);
    EXPECT_EQ(gFindInterActionHook(nullptr), nullptr);
}

TEST_F(InterActionTest, RemoveRespondersTakesEveryInterActionOffTheTree) {
    TTestView root;
    auto* sub = new TTestView;
    auto* deep = new TTestView;
    sub->AddSubView(deep);
    root.AddSubView(sub);
    auto* own = new TTestBehavior;
    root.AddBehavior(own);
    for (TView* v : {static_cast<TView*>(&root), static_cast<TView*>(sub), static_cast<TView*>(deep)})
        v->AddBehavior(new TInterAction(v, nullptr, {}));

    RemoveResponders(&root);
    EXPECT_EQ(root.CountBehaviors(), 1);
    EXPECT_EQ(root.GetFirstBehavior(), own);
    EXPECT_EQ(sub->CountBehaviors(), 0);
    EXPECT_EQ(deep->CountBehaviors(), 0);
    RemoveResponders(nullptr);
}
