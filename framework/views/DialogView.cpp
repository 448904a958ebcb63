#include "framework/views/DialogView.h"

#include "framework/views/Window.h"

void TDialogView::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    for (TView* v = GetSuperView(); v; v = v->GetSuperView()) {
        if (auto* window = dynamic_cast<TWindow*>(v)) {
            window->SetDialogItems(fDefaultItemID, fCancelItemID);
            return;
        }
    }
}
