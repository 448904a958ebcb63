// The system's own icon button whose icon is a colour icon ('cicn') of the application's own
// resource file, whatever file is current while it draws. Named by its class name in the
// application's View resources; it has no signature and no edit-mode variant.
#pragma once

#include <memory>

#include "framework/views/Button.h"
#include "viewclasses/ViewTwins.h"

class TCIconButton : public TIconButton {
public:
    TCIconButton() = default;

    std::unique_ptr<TCIconButton> Clone() const { return CopyAs(*this); }
    // Whatever its content type was, the button shows the 'cicn' of its icon resource ID.
    void DoPostCreate(TDocument* document) override;
    // Draws with the application's resource file current; a hidden button draws nothing and
    // reports the draw handled.
    OSStatus HandleControlEvent(EventHandlerCallRef callRef, const CControlEvent_AC& event) override;
};
