// Saving a resource's Rez text to a text file: a new file (replacing one of that name), or the
// end of an existing one. A new file appears only complete and replaces one of that name in one
// step: when the text cannot be written (a full disk, a write refused), the error is raised, no
// half-written file is left and a file that was there keeps its text.
//
// The file is a text file of the host: UTF-8, lines ending in LF. Text appended to an existing
// file takes that file's line ends: LF, CR LF, or, for a file whose lines end in CR alone (a Mac
// text file, such as this program wrote before), Mac Roman with CR, so that a file never mixes
// two forms. The Rez text inside the program keeps its carriage returns.
#pragma once

#include "framework/toolbox/FileSpec.h"

class CWriteRez;

inline constexpr OSType kRezTextFileType = 'TEXT';
inline constexpr OSType kRezTextFileCreator = 'MPS ';

// The writer writes the live views (its source choice becomes kSourceLiveViews).
void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append);
