#include "framework/views/Pattern.h"

#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/QuickDraw.h"

// Reading sets the ID through here, so a missing pattern is no error: a document that names
// one still opens, and the view shows an empty frame until the pattern is there.
void TPattern::SetPatternRsrcID(SInt16 id, bool redraw) {
    fPatternRsrcID = id;
    ReleasePattern();
    if (id != kNoResource) {
        fPixelPattern = fColor && LoadColorPattern(id).has_value();
        fHasPattern = fPixelPattern || LoadPattern(id).has_value();
    }
    RedrawNow(redraw);
}

void TPattern::SetPreferColor(bool preferColor) {
    fPreferColor = preferColor;
    fColor = preferColor;
}

void TPattern::ReleasePattern() {
    fHasPattern = false;
    fPixelPattern = false;
}

// Draws the pattern set last, which a subclass may show in place of the one it reports.
void TPattern::DrawControl(const Rect& controlRect, const ControlLook& look) {
    SInt16 id = fPatternRsrcID;
    bool drawn = false;
    if (id != kNoResource && fColor)
        if (std::optional<ColorPattern> pattern = LoadColorPattern(id)) {
            FillCRect(&controlRect, pattern->color);
            drawn = true;
        }
    if (!drawn && id != kNoResource)
        if (std::optional<PatternBits> bits = LoadPattern(id)) {
            Pattern pat;
            std::copy(bits->begin(), bits->end(), pat.pat);
            FillRect(&controlRect, &pat);
        }
    CSavePort save;
    RGBColor frame = ControlFrameColor(look);
    PenNormal();
    RGBForeColor(&frame);
    FrameRect(&controlRect);
}
