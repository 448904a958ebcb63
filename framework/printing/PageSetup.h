// The page format a print handler prints with, and the Page Setup dialog that chooses it: the
// paper (US Letter or A4) and the orientation (upright, sideways, or whichever of the two takes
// fewer pages).
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"

enum class PaperKind { kLetter, kA4 };
enum class PageOrientation { kFewestPages, kPortrait, kLandscape };

struct PageFormat {
    PaperKind paper = PaperKind::kLetter;
    PageOrientation orientation = PageOrientation::kFewestPages;
    bool operator==(const PageFormat&) const = default;
};

// The paper upright, in points: its width (h) and height (v).
CLongPoint_AC PaperSize(PaperKind paper);

// Identifiers of the dialog's two clusters and their radio buttons, for responders that answer it
// in place of the user. Items 1 and 2 are OK and Cancel.
inline constexpr IdentifierType kPaperCluster = 'papr';
inline constexpr IdentifierType kPaperLetter = 'letr';
inline constexpr IdentifierType kPaperA4 = 'a4  ';
inline constexpr IdentifierType kOrientationCluster = 'ornt';
inline constexpr IdentifierType kOrientationFewest = 'fewp';
inline constexpr IdentifierType kOrientationPortrait = 'port';
inline constexpr IdentifierType kOrientationLandscape = 'land';

// The dialog, showing `format`: true with the format chosen for OK; false, with `format` as it
// was, for Cancel or when no one can answer (no application).
bool PageSetupDialog(PageFormat& format);
