// Popups of edited resources and of the system's own windows. The edit-mode popup takes over
// the framework's signature; what it does differently comes with the popup's menu handling.
#pragma once

#include "framework/views/Popup.h"
#include "viewclasses/ViewTwins.h"

class TPopup_VX : public TViewTwin<TPopup_VX, TPopup> {
public:
    using TViewTwin::TViewTwin;
};

// Also the base of the text-style popup of the attribute panels.
class TPopup_MA : public TViewTwin<TPopup_MA, TPopup> {
public:
    using TViewTwin::TViewTwin;
};
