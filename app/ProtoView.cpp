/*
 * Builds the root views of edited trees. A new one gets kProtoViewID. The copy carries the
 * identifier, location, size, size determiners, manager and saved window state. IProtoView stores
 * the manager and resets the saved window state to hidden and enabled.
 */
#include "app/ProtoView.h"

TProtoView::TProtoView() : TCustomView() { SetIdentifier(kProtoViewID); }

TProtoView::TProtoView(const TProtoView& other)
    : TCustomView(), fManager(other.fManager), fSavedWindowTitle(other.fSavedWindowTitle),
      fSavedWindowShown(other.fSavedWindowShown), fSavedWindowEnabled(other.fSavedWindowEnabled) {
    SetIdentifier(other.GetIdentifier());
    Locate(other.GetLocation(), false);
    Resize(other.GetSize(), false);
    SetSizeDeterminers(other.GetHorizontalDeterminer(), other.GetVerticalDeterminer());
}

TProtoView* TProtoView::Clone() const { return new TProtoView(*this); }

void TProtoView::IProtoView(CVBCManager* manager) {
    fManager = manager;
    fSavedWindowShown = false;
    fSavedWindowEnabled = true;
}
