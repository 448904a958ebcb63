// The resource-ID field of the list windows' new and rename dialogs, as the dialogs set it up; the
// view classes build the field (a number text that keeps to the IDs a view resource may take).
#pragma once

#include <functional>
#include <string>

#include "framework/toolbox/MacTypes.h"

// Why an ID other than the field's default one is refused; empty when it is allowed.
using RsrcIDCheck = std::function<std::string(SInt32 id)>;

class MRsrcIdField {
public:
    virtual ~MRsrcIdField() = default;

    // Shows the ID (without redraw) and keeps it as the ID the field may always answer: the
    // resource's own when it is renamed.
    virtual void SetDefaultID(SInt16 id) = 0;
    // The check replaces the view resources' rules, within the field's own range.
    virtual void SetIDCheck(RsrcIDCheck check) = 0;
};
