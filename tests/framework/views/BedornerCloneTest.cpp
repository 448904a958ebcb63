// A copy of any behavior or adorner through its stream fields: the same class and fields, owned
// by nobody; an object of an unregistered class has none.
#include <gtest/gtest.h>

#include <memory>

#include "framework/views/Adorners.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/Tabber.h"
#include "tests/framework/views/FieldsTestSupport.h"

namespace {

// Clone copies only objects of registered classes, as the last test shows, so each test registers
// the framework's classes before it runs.
class BedornerClone : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkClassesForTests(); }
};

// Derives from TBehavior but is never registered, so Clone has no class to build for it.
class TUnregisteredBehavior : public TBehavior {};

// Each setter gets a distinctive value, so that a field the copy fails to carry shows up in the
// comparisons below.
TEST_F(BedornerClone, ABehaviorCopyHasItsClassAndEveryField) {
    TDialogBehavior dialog;
    dialog.SetIdentifier('dlog');
    dialog.SetEnable(false);
    dialog.SetIdleFreq(30);
    dialog.SetModal(false);
    dialog.SetDefaultItem('okay');
    dialog.SetCancelItem('cncl');
    std::unique_ptr<TBehavior> copy(dialog.Clone());
    auto* made = dynamic_cast<TDialogBehavior*>(copy.get());
    ASSERT_NE(made, nullptr);
    // The copy must be a new object, not the original handed back.
    EXPECT_NE(made, &dialog);
    EXPECT_EQ(made->GetIdentifier(), IdentifierType('dlog'));
    EXPECT_FALSE(made->IsEnabled());
    EXPECT_EQ(made->GetIdleFreq(), 30);
    EXPECT_FALSE(made->IsModal());
    EXPECT_EQ(made->GetDefaultItem(), IdentifierType('okay'));
    EXPECT_EQ(made->GetCancelItem(), IdentifierType('cncl'));
    EXPECT_EQ(made->GetOwner(), nullptr);

    TDragDropBehavior drag;
    drag.SetDraggable(true);
    drag.SetMoveMode(3);
    drag.SetDragContext('ctxt');
    std::unique_ptr<TBehavior> dragCopy(drag.Clone());
    auto* madeDrag = dynamic_cast<TDragDropBehavior*>(dragCopy.get());
    ASSERT_NE(madeDrag, nullptr);
    EXPECT_TRUE(madeDrag->IsDraggable());
    EXPECT_EQ(madeDrag->GetMoveMode(), 3);
    EXPECT_EQ(madeDrag->GetDragContext(), IdentifierType('ctxt'));
}

TEST_F(BedornerClone, AnAdornerCopyHasItsClassAndFieldsAndIsInNoList) {
    TCompatibilityAdorner adorner;
    // The adornment has its top bit set, which checks that the byte comes back as the same signed
    // value.
    adorner.SetAdornment(SInt8(0x81));
    adorner.SetIdentifier('cmp2');
    adorner.SetFreeOnDeletion(false);
    std::unique_ptr<TAdorner> copy(adorner.Clone());
    auto* made = dynamic_cast<TCompatibilityAdorner*>(copy.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetAdornment(), SInt8(0x81));
    EXPECT_EQ(made->GetIdentifier(), IdentifierType('cmp2'));
    EXPECT_FALSE(made->GetFreeOnDeletion());
    // A use count of zero shows that the copy belongs to no adorner list, whatever the original
    // was in.
    EXPECT_EQ(made->GetUseCount(), 0);
}

TEST_F(BedornerClone, AnObjectOfAnUnregisteredClassHasNoCopy) {
    TUnregisteredBehavior behavior;
    // Clone returns null rather than raising an error, so there is nothing to delete.
    EXPECT_EQ(behavior.Clone(), nullptr);
}

}  // namespace
