// Popups of edited resources and of the system's own windows. The edit-mode popup takes over
// the framework's signature and shows the edited document's own menu (DocumentMenuPopup.h).
#pragma once

#include "framework/views/Popup.h"
#include "viewclasses/DocumentMenuPopup.h"
#include "viewclasses/ViewTwins.h"

class TPopup_VX : public TViewTwin<TPopup_VX, TDocumentMenuPopup<TPopup_VX, TPopup>> {
public:
    TPopup_VX() = default;
    using TViewTwin::TViewTwin;

    void CopyStateTo(TPopup_VX& copy) const { CopyMenuTo(copy); }
};

// Also the base of the text-style popup of the attribute panels.
class TPopup_MA : public TViewTwin<TPopup_MA, TPopup> {
public:
    using TViewTwin::TViewTwin;
};
