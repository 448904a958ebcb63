// The white background adorner of edited resources leaves the view's drawing environment, which
// is part of what is edited, alone while editing; in run mode it does the framework's work.
#include <memory>

#include <gtest/gtest.h>

#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ThemeEnvironments.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/WhiteBackgroundAdorner_VX.h"

namespace {

// Builds an environment whose colour, pen size and pen mode all differ from a default
// TDrawingEnvironment, so a run-mode copy of them into the white environment can be told apart
// from defaults; the caller passes it to a view.
TDrawingEnvironment* RedPen() {
    auto* environment = new TDrawingEnvironment;
    environment->fForeColor = CRGBColor_AC(0xFFFF, 0, 0);
    environment->fPenSize = CPoint_AC(3, 2);
    environment->fPenMode = 10;
    return environment;
}

// Covers all four cases, edit or run mode, with or without an environment already set; in edit
// mode the view keeps the very same pointer, while in run mode a theme white environment takes
// over the old pen and colour, or the defaults when there was none.
TEST(WhiteBackgroundAdorner_VX, AttachingAndDetachingChangeTheEnvironmentInRunModeOnly) {
    for (bool editMode : {true, false}) {
        for (bool hadOne : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (editMode ? "edit mode" : "run mode") << (hadOne ? ", a drawing environment" : ", none"));
            CModeScope mode(editMode);
            TView view;
            TDrawingEnvironment* before = hadOne ? RedPen() : nullptr;
            view.SetDrawingEnvironment(before);
            auto* adorner = new TWhiteBackgroundAdorner_VX;
            ASSERT_TRUE(view.AddAdorner(adorner, 10));
            if (editMode) {
                EXPECT_EQ(view.GetDrawingEnvironment(), before);
            } else {
                auto* white = dynamic_cast<TThemeWhiteEnvironment*>(view.GetDrawingEnvironment());
                ASSERT_NE(white, nullptr);
                EXPECT_EQ(white->fForeColor, hadOne ? CRGBColor_AC(0xFFFF, 0, 0) : TDrawingEnvironment().fForeColor);
                EXPECT_EQ(white->fPenSize, hadOne ? CPoint_AC(3, 2) : TDrawingEnvironment().fPenSize);
                EXPECT_EQ(white->fPenMode, hadOne ? 10 : TDrawingEnvironment().fPenMode);
            }
            // Taken before removal, because in edit mode detaching must leave this same
            // environment, while in run mode the view ends with none.
            TDrawingEnvironment* attached = view.GetDrawingEnvironment();
            EXPECT_TRUE(view.RemoveAdorner(adorner));
            EXPECT_EQ(view.GetDrawingEnvironment(), editMode ? attached : nullptr);
        }
    }
}

// The plain twin swaps in the white environment even with edit mode on.
TEST(WhiteBackgroundAdorner_VX, ThePlainTwinIsTheFrameworksAdornerInEitherMode) {
    CModeScope mode(true);
    TView view;
    view.SetDrawingEnvironment(RedPen());
    view.AddAdorner(new TWhiteBackgroundAdorner_MA, 10);
    EXPECT_NE(dynamic_cast<TThemeWhiteEnvironment*>(view.GetDrawingEnvironment()), nullptr);
}

// Attached while editing, the adorner leaves the environment in place, and the view is written
// back with it.
TEST_F(ViewClassesTest, AViewEditedWithTheAdornerIsWrittenWithItsOwnEnvironment) {
    TView root;
    auto* view = new TView(CLongPoint_AC(4, 4), CLongPoint_AC(50, 20));
    root.AddSubView(view);
    view->SetDrawingEnvironment(RedPen());
    // Written before the adorner is added, so the inequality at the end shows that the adorner
    // itself is part of the written image.
    const Bytes without = EditorWrite(&root);
    view->AddAdorner(new TWhiteBackgroundAdorner_VX, 10);
    const Bytes with = EditorWrite(&root);

    std::unique_ptr<TView> read = EditorRead(with);
    ASSERT_TRUE(read);
    TView* again = read->GetSubView(0);
    ASSERT_NE(again->GetDrawingEnvironment(), nullptr);
    // Not a theme white environment: the view's own red-pen environment came back, and writing it
    // again gives the same bytes.
    EXPECT_EQ(dynamic_cast<TThemeWhiteEnvironment*>(again->GetDrawingEnvironment()), nullptr);
    EXPECT_EQ(again->GetDrawingEnvironment()->fForeColor, CRGBColor_AC(0xFFFF, 0, 0));
    EXPECT_EQ(EditorWrite(read.get()), with);
    EXPECT_NE(with, without);
}

}  // namespace
