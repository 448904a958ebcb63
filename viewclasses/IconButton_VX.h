// The icon buttons, check boxes, radios and popups of the R13 set, in edited resources and in
// the system's own windows. The edit-mode variants take over the framework's signatures and
// show the system's placeholder icon family while the edited document lacks the resource they
// name (or their content type names no resource type), keeping the content type and ID they
// name. The icon popup also takes its menu from the edited document as the edit-mode popup does.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Controls.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/DocumentMenuPopup.h"
#include "viewclasses/PlaceholderView.h"

// The resource type a content type shows: 'ics#', 'cicn', 'PICT' or 'ICON' for 1 to 4; 0 for
// any other, which names nothing.
ResType IconContentResourceType(SInt16 contentType);

// Where a new icon control stands, and its title.
struct CIconControlPlace {
    CIconControlPlace(const CLongPoint_AC& location = {}, const CLongPoint_AC& size = {},
                      SizeDeterminer hDeterminer = sizeVariable, SizeDeterminer vDeterminer = sizeVariable,
                      const CStr255_AC& title = {})
        : location(location), size(size), hDeterminer(hDeterminer), vDeterminer(vDeterminer), title(title) {}
    CLongPoint_AC location;
    CLongPoint_AC size;
    SizeDeterminer hDeterminer;
    SizeDeterminer vDeterminer;
    CStr255_AC title;
};

// Base is one of the framework's icon controls, whose content type and resource ID fields
// decide what its toolbox control shows.
template <class Derived, class Base>
class TIconControl_VX : public TPlaceholderView<Derived, Base> {
public:
    using TPlaceholderView<Derived, Base>::TPlaceholderView;

    // The real values, also while the placeholder is shown.
    SInt16 GetRsrcID() const override { return this->NamedID(); }
    SInt16 GetContentType() const override { return this->NamedContentType(); }
    void SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) override {
        this->NameContent(contentType, rsrcID, IconContentResourceType(contentType));
    }

    void WriteFields(CStream_AC* stream) const override { this->WriteNamedFields(stream); }
    // Each new control tests its resource afresh (after a mode switch, or once the document has
    // gained the resource).
    void DeleteControl() override {
        this->ForgetPlaceholder();
        Base::DeleteControl();
    }
    ControlRecord DoMakeUnicodeControl(TWindow* window, const CRect_AC& bounds, bool visible, bool active,
                                       const CStr255_AC& title) override {
        this->CheckNamedResource();
        return Base::DoMakeUnicodeControl(window, bounds, visible, active, title);
    }

protected:
    // What the constructors take; the resource is tested when the control is made.
    void SetUp(const CIconControlPlace& place, SInt16 rsrcID, SInt16 contentType) {
        PlaceNewView(*this, place.location, place.size, place.hDeterminer, place.vDeterminer);
        this->SetTitle(place.title, false);
        this->fContentType = contentType;
        this->fIconRsrcID = rsrcID;
    }

private:
    friend class TPlaceholderView<Derived, Base>;
    // A content type that names no resource type never counts as available.
    bool IsAvailable(ResType type, SInt16 id) const {
        return type != 0 && TPlaceholderView<Derived, Base>::IsAvailable(type, id);
    }
    ResType NamedType() const { return IconContentResourceType(this->fContentType); }
    SInt16 PlaceholderID() const { return kPlaceHolderRsrcID; }
    SInt16 PlaceholderType() const { return kControlContentIconSuiteRes; }
    SInt16& ShownIDField() { return this->fIconRsrcID; }
    SInt16 ShownIDField() const { return this->fIconRsrcID; }
    SInt16& ShownTypeField() { return this->fContentType; }
    SInt16 ShownTypeField() const { return this->fContentType; }
    void ShowContent(SInt16 contentType, SInt16 rsrcID) { Base::SetContentRsrcID(contentType, rsrcID); }
};

class TIconButton_VX : public TIconControl_VX<TIconButton_VX, TIconButton> {
public:
    TIconButton_VX() : TIconButton_VX({}, kNoResource, kControlContentIconSuiteRes) {}
    TIconButton_VX(const CIconControlPlace& place, SInt16 rsrcID, SInt16 contentType) {
        SetUp(place, rsrcID, contentType);
    }
};

class TIconButton_MA : public TViewTwin<TIconButton_MA, TIconButton> {
public:
    TIconButton_MA() = default;
};

class TIconCheckBox_VX : public TIconControl_VX<TIconCheckBox_VX, TIconCheckBox> {
public:
    TIconCheckBox_VX() : TIconCheckBox_VX({}, kNoResource, kControlContentIconSuiteRes) {}
    TIconCheckBox_VX(const CIconControlPlace& place, SInt16 rsrcID, SInt16 contentType) {
        SetUp(place, rsrcID, contentType);
    }
};

class TIconCheckBox_MA : public TViewTwin<TIconCheckBox_MA, TIconCheckBox> {
public:
    TIconCheckBox_MA() = default;
};

class TIconRadio_VX : public TIconControl_VX<TIconRadio_VX, TIconRadio> {
public:
    TIconRadio_VX() : TIconRadio_VX({}, kNoResource, kControlContentIconSuiteRes) {}
    TIconRadio_VX(const CIconControlPlace& place, SInt16 rsrcID, SInt16 contentType) {
        SetUp(place, rsrcID, contentType);
    }
};

class TIconRadio_MA : public TViewTwin<TIconRadio_MA, TIconRadio> {
public:
    TIconRadio_MA() = default;
};

// Its menu as the edit-mode popup's, its icon as the other icon controls'.
class TIconPopup_VX : public TIconControl_VX<TIconPopup_VX, TDocumentMenuPopup<TIconPopup_VX, TIconPopup>> {
public:
    TIconPopup_VX() : TIconPopup_VX({}, kNoResource, kControlContentIconSuiteRes) {}
    // The framework icon popup's constructor.
    using TIconControl_VX::TIconControl_VX;
    TIconPopup_VX(const CIconControlPlace& place, SInt16 rsrcID, SInt16 contentType) {
        SetUp(place, rsrcID, contentType);
    }

    void CopyStateTo(TIconPopup_VX& copy) const {
        TIconControl_VX::CopyStateTo(copy);
        CopyMenuTo(copy);
    }
};

class TIconPopup_MA : public TViewTwin<TIconPopup_MA, TIconPopup> {
public:
    TIconPopup_MA() = default;
};
