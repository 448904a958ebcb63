// Resource IDs free in both files of a document (its scratch file and its own file), for one
// type or for a monochrome/colour pair, so that resources brought in by a paste, a duplicate or
// the resource picker never replace one the document has.
#pragma once

#include "framework/toolbox/MacTypes.h"

class TProtoDocument;

// The wanted ID when the file (kResFileNotOpened: no file) has no resource of the type and ID;
// else a new one from GetUniqueID with that file current. The current file comes back.
ResID UniqueIDForRefNum(SInt16 refNum, ResType type, ResID wanted);
// An ID of the type free in the scratch file and in the document's file; four blanks as the type
// give the wanted ID.
ResID UniqueIDForResType(const TProtoDocument& document, ResType type, ResID wanted);
// An ID free for both types of the pair in both files.
ResID GetOtherUniqueID(const TProtoDocument& document, ResType first, ResType second, ResID wanted);
// True for no file; else raises the ID past every 'MENU' and 'CMNU' of the file from it on and
// answers whether it stayed.
bool StillUnique(SInt16 refNum, ResID& id);
// Counts up from the wanted ID to the first one that neither file uses for a 'MENU' or a 'CMNU'.
ResID GetMenuUniqueID(const TProtoDocument& document, ResID wanted);
