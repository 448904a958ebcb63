/*
 * Gives a view a theme white drawing environment while this adorner is in the view's list. It
 * copies the pen and colour fields of any environment the view already had. Removal sets the
 * view's environment to null.
 */
#include "framework/views/BackgroundAdorners.h"

#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ThemeEnvironments.h"
#include "framework/views/View.h"

void TWhiteBackgroundAdorner::AddedToView(TView* view) {
    if (!view) return;
    auto* white = new TThemeWhiteEnvironment;
    // Without a previous environment, the new one keeps its own default colours and pen.
    if (const TDrawingEnvironment* previous = view->GetDrawingEnvironment()) {
        white->fForeColor = previous->fForeColor;
        white->fBackColor = previous->fBackColor;
        white->fPenPattern = previous->fPenPattern;
        white->fPenSize = previous->fPenSize;
        white->fPenMode = previous->fPenMode;
    }
    view->SetDrawingEnvironment(white);  // the view's reference owns it from here
}

void TWhiteBackgroundAdorner::RemovedFromView(TView* view) {
    if (view) view->SetDrawingEnvironment(nullptr);
}
