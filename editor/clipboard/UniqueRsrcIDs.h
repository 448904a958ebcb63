// Resource IDs for the resources that views brought into a document name (by a paste, a
// duplicate or the resource picker), for one type or for a monochrome/colour pair: free in both
// files of the document (its scratch file and its own file) and in every other file its
// resources are found in, the application's included, so that they never stand in front of a
// resource the document has or finds.
#pragma once

#include "framework/toolbox/MacTypes.h"

class TProtoDocument;

// The wanted ID when the file (kResFileNotOpened: no file) has no resource of the type and ID;
// else a new one from GetUniqueID with that file current. The current file comes back.
ResID UniqueIDForRefNum(SInt16 refNum, ResType type, ResID wanted);
// An ID of the type that no file the document finds resources in holds: the wanted one when it is
// such an ID, else a new one (at least 128, never 200 or 202); four blanks as the type give the
// wanted ID.
ResID UniqueIDForResType(const TProtoDocument& document, ResType type, ResID wanted);
// The same for both types of the pair.
ResID GetOtherUniqueID(const TProtoDocument& document, ResType first, ResType second, ResID wanted);
// Counts up from the wanted ID to the first one that no file the document finds resources in
// uses for a 'MENU' or a 'CMNU', passing over the IDs a menu may not be given when it moves.
ResID GetMenuUniqueID(const TProtoDocument& document, ResID wanted);
