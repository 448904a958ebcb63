// Include views of edited resources. The views an include view shows belong to another view
// resource: the edit-mode variant never writes them back, so saving a tree that holds an include
// view can never overwrite the resource it names. The plain twin behaves as the framework class.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/IncludeView.h"

// The frame of a new include view: one line of text.
inline constexpr SInt32 kIncludeViewHeight = 16;
inline constexpr SInt32 kIncludeViewWidth = 260;
// The resource attributes a new include view records for its resource.
inline constexpr SInt16 kIncludeViewAttributes = 32;

class TIncludeView_VX : public TIncludeView {
public:
    TIncludeView_VX() : TIncludeView_VX(kNoResource, CLongPoint_AC(), CStr255_AC(), kIncludeViewAttributes) {}
    // The include ID, the location (also where the included views go), the included resource's
    // name and attributes; a 16 by 260 frame at the location.
    TIncludeView_VX(SInt16 includeID, const CLongPoint_AC& location, const CStr255_AC& name, SInt16 attributes);

    // A subview count of 0 and nothing else: never the included views, nor their resource.
    void WriteSubViews(CStream_AC* stream) const override;

    // "IncludeViewsAt { ID, { v, h, } }", after "Missing " in run mode.
    CStr255_AC GetText() const;
    bool HasIncludedViews() const { return fHasIncludedViews; }

private:
    bool fHasIncludedViews = false;
};

class TIncludeView_MA : public TIncludeView {
public:
    TIncludeView_MA();
};

// Registers both include views (the edit-mode one takes over 'inc@') and lets the view server
// stand an edit-mode include view in for a missing resource.
void InitUIncludeViews();
