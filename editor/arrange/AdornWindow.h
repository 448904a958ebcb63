// The adornment dialog of the adornment command: one check box per bit of the adornment set that
// a compatibility adorner draws, built from the application's 'View' 1014.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/windows/Window.h"

class TDocument;

// The check boxes of the dialog, by bit of the adornment set: bit 0 first.
inline constexpr IdentifierType kTopAdornmentID = 'TOP ';
inline constexpr IdentifierType kLeftAdornmentID = 'LEFT';
inline constexpr IdentifierType kBottomAdornmentID = 'BOTT';
inline constexpr IdentifierType kRightAdornmentID = 'RGHT';
inline constexpr IdentifierType kPatFillAdornmentID = 'PATF';
inline constexpr IdentifierType kOvalAdornmentID = 'OVAL';
inline constexpr IdentifierType kRRectAdornmentID = 'RRCT';
inline constexpr IdentifierType kShadowAdornmentID = 'SHAD';  // the sign bit
inline constexpr IdentifierType kAdornmentBitIDs[] = {kTopAdornmentID,   kLeftAdornmentID,    kBottomAdornmentID,
                                                      kRightAdornmentID, kPatFillAdornmentID, kOvalAdornmentID,
                                                      kRRectAdornmentID, kShadowAdornmentID};
// The dialog's OK button and the item PoseModally answers with it.
inline constexpr IdentifierType kAdornOKID = 'okay';

class TAdornWindow : public TWindow {
public:
    TAdornWindow() = default;
    ~TAdornWindow() override = default;

    // Each check box on or off by its bit (redrawn). A missing box is the framework's failure
    // for a missing part.
    void IAdornWindow(SInt8 adornment);
    // The bits of the boxes that are on.
    SInt8 GetAdorners() const;
};

// Runs the dialog for the document, all boxes off; true, with the boxes' set in *adornment, when
// it was closed with OK; otherwise *adornment is untouched. A layout without the dialog view or
// one of the boxes is the framework's failure for a missing part.
bool MakeAdornChoiceWindow(TDocument* document, SInt8* adornment);
