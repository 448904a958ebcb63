// The icon content that the icon button, check box, radio and popup add to their control.
#pragma once

#include "framework/toolbox/Controls.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// Adds to a control an icon resource that its toolbox control shows: an icon family, colour
// icon, picture or icon, as the content type says. Only the resource ID is streamed, after the
// control's own fields; the content type is not, so a control read from a stream shows an
// icon family until it is told otherwise.
template <class Control>
class TIconContent : public Control {
public:
    using Control::Control;

    virtual SInt16 GetRsrcID() const { return fIconRsrcID; }
    virtual SInt16 GetContentType() const { return fContentType; }
    // Stores both, gives a toolbox control that exists the new content at once and redraws.
    virtual void SetContentRsrcID(SInt16 contentType, SInt16 rsrcID);

    // The content type and resource ID fields, as they are when the control is made.
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override;

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

protected:
    // What SetContentRsrcID does short of the redraw.
    void StoreContent(SInt16 contentType, SInt16 rsrcID);
    // What the toolbox control shows, which a subclass may have put in place of the fields.
    ControlButtonContentInfo ShownContent() const {
        return this->GetShownContent(ControlButtonContentInfo{fContentType, fIconRsrcID});
    }

    SInt16 fIconRsrcID = kNoResource;
    SInt16 fContentType = kControlContentIconSuiteRes;  // not streamed
};
