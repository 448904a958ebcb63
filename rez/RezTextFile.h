// Saving a resource's Rez text to a text file: a new file (replacing one of that name), or the
// end of an existing one. A new file appears only complete: when the text cannot be written
// (a full disk, a write refused), the error is raised and no half-written file is left.
#pragma once

#include "framework/toolbox/FileSpec.h"

class CWriteRez;

inline constexpr OSType kRezTextFileType = 'TEXT';
inline constexpr OSType kRezTextFileCreator = 'MPS ';

// The writer writes the live views (its source choice becomes kSourceLiveViews).
void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append);
