// A view that shows the views of another 'View' resource, placed at a location inside it. Its
// subviews live in that resource, never in the one that holds the include view.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

class TIncludeView : public TView {
public:
    TIncludeView() = default;
    static constexpr OSType kSignature = 'inc@';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
    // Reads the included resource's views into this view (its first subview is their root), at
    // the view's own place; with no include ID, nothing.
    void DoPostCreate(TDocument* document) override;
    // Writes no subviews here: the first subview (the included root) goes to the included
    // resource instead, when there is one.
    void WriteSubViews(CStream_AC* stream) const override;

    SInt16 GetIncludedResourceID() const { return fIncludedResourceID; }
    void SetIncludedResourceID(SInt16 id) { fIncludedResourceID = id; }
    const CLongPoint_AC& GetIncludedLocation() const { return fIncludedLocation; }
    void SetIncludedLocation(const CLongPoint_AC& location) { fIncludedLocation = location; }
    // The included resource's name and attributes, taken from it when the include view is set
    // up; not streamed.
    const CStr255_AC& GetResourceName() const { return fResourceName; }
    SInt16 GetResourceAttributes() const { return fResourceAttributes; }
    void SetResourceInfo(const CStr255_AC& name, SInt16 attributes) {
        fResourceName = name;
        fResourceAttributes = attributes;
    }

private:
    SInt16 fIncludedResourceID = kNoResource;
    CLongPoint_AC fIncludedLocation;
    CStr255_AC fResourceName;
    SInt16 fResourceAttributes = 0;
};
