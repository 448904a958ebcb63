// Include views of edited resources. The views an include view shows belong to another view
// resource: the edit-mode variant never builds them in edit mode and never writes them back, so
// saving a tree that holds an include view can never overwrite the resource it names. The plain
// twin behaves as the framework class.
#pragma once

#include <memory>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/IncludeView.h"

// The frame of a new include view: one line of text.
inline constexpr SInt32 kIncludeViewHeight = 16;
inline constexpr SInt32 kIncludeViewWidth = 260;
// The resource attributes a new include view records for its resource.
inline constexpr SInt16 kIncludeViewAttributes = 32;
// How many include views may stand inside one another while run mode builds them.
inline constexpr SInt32 kMaxIncludeDepth = 16;

class TIncludeView_VX : public TIncludeView {
public:
    TIncludeView_VX() : TIncludeView_VX(kNoResource, CLongPoint_AC(), CStr255_AC(), kIncludeViewAttributes) {}
    // The include ID, the location (also where the included views go), the included resource's
    // name and attributes; a 16 by 260 frame at the location.
    TIncludeView_VX(SInt16 includeID, const CLongPoint_AC& location, const CStr255_AC& name, SInt16 attributes);

    std::unique_ptr<TIncludeView_VX> Clone() const;

    // Decides once whether the included resource is there; only run mode builds its views, and
    // only when no include view around this one is building the same resource.
    void DoPostCreate(TDocument* document) override;
    // A subview count of 0 and nothing else: never the included views, nor their resource.
    void WriteSubViews(CStream_AC* stream) const override;
    // The included views go wherever the view goes.
    void Locate(const CLongPoint_AC& location, bool invalidate) override;
    void SubViewChangedFrame(TView* subView, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                             bool invalidate) override;
    // The text in edit mode, and in run mode while nothing was included.
    void Draw(const CLongRect_AC& area) override;

    // "IncludeViewsAt { ID, { v, h, } }", after "Missing " in run mode.
    CStr255_AC GetText() const;
    bool HasIncludedViews() const { return fHasIncludedViews; }

private:
    // Whether a 'View' (not an ISO one) or a 'view' of the include ID is there.
    bool FindIncludedResource() const;
    // Whether an include view around this one builds the same ID, or too many stand around it.
    bool WouldIncludeItself() const;

    bool fHasIncludedViews = false;
};

class TIncludeView_MA : public TIncludeView {
public:
    TIncludeView_MA();
};

// Registers both include views (the edit-mode one takes over 'inc@') and lets the view server
// stand an edit-mode include view in for a missing resource.
void InitUIncludeViews();
