// Free functions on resources and resource files that the managers, the editing windows, the
// panels and the helpers share: the application's file made current, resource availability and
// counts, picture sizes, stepping through 2.0 'view' templates, class look-ups and special
// folders. The texts of IDs are in app/util/IDTexts.h, measures of text in app/util/TextMeasures.h.
#pragma once

#include <string_view>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"

struct CClassDesc_AC;
class TDocument;
class TWindow;

// The application's own resource file current for a scope (the current file stays current while
// the application's is not open); the file current before is current again afterwards.
class CUseApplicationResFile {
public:
    CUseApplicationResFile() : fSaved(gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile()) {}

private:
    CSaveResFile_AC fSaved;
};

// The window the view server builds for the document from the application's 'View' resource of
// the ID; the framework's allocation error when none is built.
TWindow* NewApplicationWindow(ResID id, TDocument* document);

// Where the edited document keeps a resource: its scratch file or its own file (0 when
// neither holds it). Set by the document class, which the views' lookups cannot name.
using DocumentRsrcRefNumHook = SInt16 (*)(TDocument* document, ResType type, SInt16 id);
inline DocumentRsrcRefNumHook gDocumentRsrcRefNumHook = nullptr;

// Whether the edited document (by default the one the view server is reading for) holds the
// resource in its scratch file or its own file; true when there is no document at all.
bool IsRsrcAvailable(ResType type, SInt16 id, TDocument* document = nullptr);
// The same, and the resource can be drawn: one its file keeps compressed expands. One that does
// not (it names a decompressor this program has not, or its data are damaged) counts as missing,
// so that the view shows its placeholder, and the user is told once which resource it is and why.
bool IsRsrcUsable(ResType type, SInt16 id, TDocument* document = nullptr);
// Get1Resource without reading the resource in: whether the file alone holds it (0 or a file not
// open: no).
bool FileHolds(SInt16 refNum, ResType type, SInt16 id);
// The same question put to two open resource files directly (0: no such file).
bool IsRsrcAvailable(ResType type, SInt16 id, SInt16 scratchRefNum, SInt16 fileRefNum);

template <class T>
bool ObjectInList(const T* object, const TemplateList_AC<T>& list) {
    return list.Contains(object);
}

bool IsIconType(ResType type);
bool IsPatternType(ResType type);
// The count word of a string-list resource found through the resource chain; a missing resource
// raises the missing-resource failure, a malformed one kMalformedStrListErr.
SInt16 GetStrCount(ResType type, SInt16 id);

// Whether the system finds (making it when missing) a special folder.
bool IsSpecialFolderThere(OSType folderType, FSSpec* folder);

const CClassDesc_AC* GetClassDesc_VX(std::string_view className);
const CClassDesc_AC* GetClassDesc_VX(OSType signature);

// 2.0 'view' templates keep their fields at even offsets. OffsetPtr steps n bytes and then to
// an even address; OffsetPtrWStr steps over the NUL-terminated string at p + (n - 256) (at most
// 255 characters counted) the same way. Neither goes past `end`; OffsetPtrWStr answers false,
// leaving p at `end`, when the data end before the string does.
void OffsetPtr(const UInt8*& p, SInt32 n, const UInt8* end);
bool OffsetPtrWStr(const UInt8*& p, SInt32 n, const UInt8* end);

// The frame size (h width, v height) of 'PICT' id through the resource chain; (0, 0) when it is
// missing, shorter than a picture header or its frame is upside down.
void GetPictNativeSize(CLongPoint_AC& size, SInt16 id);
