// The icon buttons, check boxes, radios and popups of the R13 set, in edited resources and in
// the system's own windows. The edit-mode variants take over the framework's signatures.
#pragma once

#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "viewclasses/ViewTwins.h"

class TIconButton_VX : public TViewTwin<TIconButton_VX, TIconButton> {
public:
    using TViewTwin::TViewTwin;
};

class TIconButton_MA : public TViewTwin<TIconButton_MA, TIconButton> {
public:
    using TViewTwin::TViewTwin;
};

class TIconCheckBox_VX : public TViewTwin<TIconCheckBox_VX, TIconCheckBox> {
public:
    using TViewTwin::TViewTwin;
};

class TIconCheckBox_MA : public TViewTwin<TIconCheckBox_MA, TIconCheckBox> {
public:
    using TViewTwin::TViewTwin;
};

class TIconRadio_VX : public TViewTwin<TIconRadio_VX, TIconRadio> {
public:
    using TViewTwin::TViewTwin;
};

class TIconRadio_MA : public TViewTwin<TIconRadio_MA, TIconRadio> {
public:
    using TViewTwin::TViewTwin;
};

class TIconPopup_VX : public TViewTwin<TIconPopup_VX, TIconPopup> {
public:
    using TViewTwin::TViewTwin;
};

class TIconPopup_MA : public TViewTwin<TIconPopup_MA, TIconPopup> {
public:
    using TViewTwin::TViewTwin;
};
