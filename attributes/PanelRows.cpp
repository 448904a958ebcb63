/*
 * Maps each PanelControl kind to the framework class a block casts that control to. It also moves
 * a row's number in and out of the four kinds that hold one: check box, number text, popup and
 * identifier. Blocks' ShowRows and ApplyRows reach the panel only through GetPanelValue and
 * SetPanelValue.
 */
#include "attributes/PanelRows.h"

#include "app/util/RsrcUtilities.h"
#include "attributes/LabelCluster.h"
#include "attributes/PanelControls.h"
#include "attributes/TextStyleCluster.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Radio.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

bool IsPanelControl(const TView* view, PanelControl control) {
    switch (control) {
        case PanelControl::kCheckBox: return dynamic_cast<const TCheckBox*>(view) != nullptr;
        case PanelControl::kNumber: return dynamic_cast<const TNumberText*>(view) != nullptr;
        case PanelControl::kPopup: return dynamic_cast<const TPopup*>(view) != nullptr;
        // An identifier field is an edit text, so kIdentifier and kEditText test for the same
        // class.
        case PanelControl::kIdentifier:
        case PanelControl::kEditText: return dynamic_cast<const TEditText*>(view) != nullptr;
        case PanelControl::kStaticText: return dynamic_cast<const TStaticText*>(view) != nullptr;
        case PanelControl::kButton: return dynamic_cast<const TButton*>(view) != nullptr;
        case PanelControl::kColorBox: return dynamic_cast<const TColorBox*>(view) != nullptr;
        case PanelControl::kPatternEdit: return dynamic_cast<const TPatternEdit*>(view) != nullptr;
        case PanelControl::kLabelCluster: return dynamic_cast<const TLabelCluster*>(view) != nullptr;
        case PanelControl::kTextStyleCluster: return dynamic_cast<const TTextStyleCluster*>(view) != nullptr;
        // A label cluster is also a TCluster, so it passes this test too.
        case PanelControl::kCluster: return dynamic_cast<const TCluster*>(view) != nullptr;
        case PanelControl::kRadio: return dynamic_cast<const TRadio*>(view) != nullptr;
    }
    // This is reached only for a value outside the enumerators.
    return false;
}

SInt32 GetPanelValue(const TView* panel, IdentifierType identifier, PanelControl control) {
    switch (control) {
        // A check box reads as 1 or 0, and SetPanelValue treats any non-zero value as on.
        case PanelControl::kCheckBox: return NeedSubViewAs<TCheckBox>(panel, identifier).IsOn() ? 1 : 0;
        case PanelControl::kNumber: return NeedSubViewAs<TNumberText>(panel, identifier).GetValue();
        case PanelControl::kPopup: return NeedSubViewAs<TPopup>(panel, identifier).GetCurrentItem();
        // The typed identifier is cast to the row's number; ShowIdentifier takes it back the other
        // way.
        case PanelControl::kIdentifier: return SInt32(TypedIdentifier(panel, identifier));
        default: break;
    }
    // Text, button, cluster and the other kinds carry no number, so a row of them with show or
    // apply throws paramErr.
    ThrowException_AC(paramErr, "a panel row of that kind holds no number");
}

void SetPanelValue(TView* panel, IdentifierType identifier, PanelControl control, SInt32 value) {
    switch (control) {
        case PanelControl::kCheckBox: NeedSubViewAs<TCheckBox>(panel, identifier).SetState(value != 0, true); return;
        case PanelControl::kNumber: NeedSubViewAs<TNumberText>(panel, identifier).SetValue(value, true); return;
        // The popup item is cut to 16 bits.
        case PanelControl::kPopup: NeedSubViewAs<TPopup>(panel, identifier).SetCurrentItem(SInt16(value), true); return;
        case PanelControl::kIdentifier: ShowIdentifier(panel, identifier, IdentifierType(value)); return;
        default: break;
    }
    ThrowException_AC(paramErr, "a panel row of that kind holds no number");
}
