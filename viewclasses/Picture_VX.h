// Pictures of edited resources show the system's placeholder picture while the edited document
// lacks the one they name. The plain twin is the framework class.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Picture.h"
#include "resources/ApplicationResourceIDs.h"
#include "viewclasses/PlaceholderView.h"

// The template reaches the private hooks below through the friend declaration. Unlike the pattern,
// this class keeps the base IsAvailable, so kNoResource is tested like any other ID.
class TPicture_VX : public TPlaceholderView<TPicture_VX, TPicture> {
public:
    // Starts by naming kNoResource; the test against the document waits until a control is made.
    TPicture_VX() : TPicture_VX(CLongPoint_AC(), CLongPoint_AC(), sizeVariable, sizeVariable, kNoResource) {}
    TPicture_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                SizeDeterminer vDeterminer, SInt16 id);

    // Writes the ID named, not the placeholder's, even while the placeholder shows.
    void WriteFields(CStream_AC* stream) const override { WriteNamedFields(stream); }
    void DeleteControl() override;
    // Tests the ID at once and shows the picture or the placeholder.
    void SetPictureRsrcID(SInt16 id, bool redraw) override { NameResource(id, redraw); }
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override;
    SInt16 GetRsrcID() const override { return NamedID(); }

private:
    friend class TPlaceholderView<TPicture_VX, TPicture>;
    // Always 'PICT' with no colour choice, so the placeholder ID is fixed too.
    ResType NamedType() const { return 'PICT'; }
    SInt16 PlaceholderID() const { return kPlaceHolderRsrcID; }
    SInt16& ShownIDField() { return fPictureRsrcID; }
    SInt16 ShownIDField() const { return fPictureRsrcID; }
    void ShowID(SInt16 id, bool redraw) { TPicture::SetPictureRsrcID(id, redraw); }
};

class TPicture_MA : public TViewTwin<TPicture_MA, TPicture> {
public:
    TPicture_MA() = default;
};
