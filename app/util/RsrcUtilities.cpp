/*
 * Resource helpers shared across the editor. The availability checks ask gDocumentRsrcRefNumHook
 * which file of a document holds a resource and then look it up with loading switched off, so the
 * resource is found without being read in. IsRsrcUsable goes further: it loads a compressed
 * resource and reports one that fails to expand, once for each document, type and ID. The pointer
 * helpers step through 'view' template bytes at even addresses without passing the end, and the
 * rest read counts and picture frames or build windows from the application's file.
 */
#include "app/util/RsrcUtilities.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/util/StrListRsrc_VX.h"
#include "app/widgets/UserWarnings.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/ResourceCompression.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/views/ViewServer.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ProtoViewServer.h"

namespace {

constexpr size_t kPictHeaderSize = 10;  // size word and frame

// An odd address is rounded up by one so that the next field lands on an even offset.
const UInt8* EvenAddress(const UInt8* p) { return (reinterpret_cast<uintptr_t>(p) & 1) ? p + 1 : p; }

}  // namespace

bool FileHolds(SInt16 refNum, ResType type, SInt16 id) {
    // A refNum of 0 counts as no file.
    if (refNum == 0 || refNum == kResFileNotOpened) return false;
    CSaveResFile_AC saved(refNum);
    if (CurResFile() != refNum) return false;  // the file is not open
    bool load = GetResLoad();
    // With loading off, Get1Resource answers the handle without reading the data; the earlier
    // setting is put back at once, so later calls load as they did before.
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    return h != nullptr;
}

bool IsRsrcAvailable(ResType type, SInt16 id, TDocument* document) {
    if (!document && gProtoViewServer) document = gProtoViewServer->GetDocument();
    if (!document) return true;
    if (!gDocumentRsrcRefNumHook) ThrowBadCast_AC();  // no document class that keeps resources
    return gDocumentRsrcRefNumHook(document, type, id) != 0;
}

namespace {

// Says once for each resource of a document that it cannot be drawn, and why: a view draws it
// again and again, and a save moves it from the scratch file to the document's own.
void TellUndrawable(const TDocument* document, ResType type, SInt16 id, Handle resource) {
    static std::set<std::tuple<const TDocument*, ResType, SInt16>> told;
    // insert's second member is false for a triple that was already reported, so later draws of
    // the same resource stay silent.
    if (!told.insert({document, type, id}).second) return;
    std::string why = "its data cannot be expanded";
    // The stored, still compressed bytes are expanded again only to fill `why` with the reason; if
    // that copy fails, the general reason stays.
    if (Handle stored = CopyResourceAsStored(resource)) {
        std::vector<UInt8> expanded;
        ExpandCompressedResource(HandleBytes(stored), &expanded, &why);
        DisposeHandle(stored);
    }
    // The alert is taken from the application's file, not from the document's.
    CUseApplicationResFile useApplication;
    ParamText(CStr255_AC(ResourceTypeText(type) + " " + std::to_string(id) + " cannot be drawn: " + why +
                         ". A placeholder shows in its place; the resource is kept as it is."));
    StdAlert(kMessageAlert);
}

}  // namespace

bool IsRsrcUsable(ResType type, SInt16 id, TDocument* document) {
    if (!document && gProtoViewServer) document = gProtoViewServer->GetDocument();
    if (!IsRsrcAvailable(type, id, document)) return false;
    if (!document) return true;
    const SInt16 refNum = gDocumentRsrcRefNumHook(document, type, id);
    CSaveResFile_AC saved(refNum);
    // A holding file that cannot be made current leaves the resource counted as usable.
    if (CurResFile() != refNum) return true;
    const bool load = GetResLoad();
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(load);
    const SInt16 attributes = h ? GetResAttrs(h) : SInt16(-1);
    // A missing handle gives attributes of -1, so it and any uncompressed resource count as
    // usable.
    if (attributes < 0 || !(attributes & resCompressed)) return true;
    // Loaded now, the expansion is what the view draws from next.
    LoadResource(h);
    // Only a CantDecompress failure makes the resource undrawable; other load results leave it
    // usable.
    if (ResError() != CantDecompress) return true;
    TellUndrawable(document, type, id, h);
    return false;
}

bool IsRsrcAvailable(ResType type, SInt16 id, SInt16 scratchRefNum, SInt16 fileRefNum) {
    return FileHolds(scratchRefNum, type, id) || FileHolds(fileRefNum, type, id);
}

bool IsIconType(ResType type) { return type == 'ICON' || type == 'cicn'; }

bool IsPatternType(ResType type) { return type == 'PAT ' || type == 'ppat'; }

SInt16 GetStrCount(ResType type, SInt16 id) {
    Handle h = GetResource(type, id);
    ThrowIfNULLResource_AC(h);
    ImageByteReader reader(HandleBytes(h));
    SInt16 count = reader.S16();
    // A count that the strings do not bear out would send callers past the list's end.
    bool valid = !reader.Failed() && count >= 0 && (type != kStrListType || ParseStringList(h));
    if (!valid) ThrowException_AC(kMalformedStrListErr, "the string list's count does not match its strings");
    return count;
}

bool IsSpecialFolderThere(OSType folderType, FSSpec* folder) {
    FSSpec found;
    if (FindFolderSpec(folderType, true, &found) != noErr) return false;
    if (folder) *folder = found;
    return true;
}

const CClassDesc_AC* GetClassDesc_VX(std::string_view className) {
    return CClassRegistration_AC::GetClassDescFromClassName(className);
}

const CClassDesc_AC* GetClassDesc_VX(OSType signature) {
    return CClassRegistration_AC::GetClassDescFromSignature(signature);
}

void OffsetPtr(const UInt8*& p, SInt32 n, const UInt8* end) {
    n = std::max<SInt32>(n, 0);
    // A negative n counts as 0. For example, with 6 bytes left and p even, n = 3 reaches p + 3,
    // which is rounded up to p + 4; an n of 6 or more sets p to end.
    p = n >= end - p ? end : std::min(EvenAddress(p + n), end);
}

bool OffsetPtrWStr(const UInt8*& p, SInt32 n, const UInt8* end) {
    // The string starts n - 256 bytes past p: an n of 260 puts it 4 bytes in. An n below 256, or a
    // start at or past end, leaves p at end.
    SInt32 skip = n - 256;
    if (skip < 0 || skip >= end - p) {
        p = end;
        return false;
    }
    const UInt8* text = p + skip;
    // At most 255 bytes are searched for the NUL, fewer when the data end sooner.
    size_t limit = std::min<size_t>(255, size_t(end - text));
    const void* nul = std::memchr(text, 0, limit);
    // With no NUL, a full 255-byte window counts as a 255-character string, but a shorter window
    // means the data end before the string does.
    if (!nul && limit < 255) {
        p = end;
        return false;
    }
    size_t length = nul ? size_t(static_cast<const UInt8*>(nul) - text) : 255;
    // This steps past the string and its terminator, then to an even address: skip 4 and length 5
    // give 10 bytes.
    OffsetPtr(p, SInt32(skip + length + 1), end);
    return true;
}

void GetPictNativeSize(CLongPoint_AC& size, SInt16 id) {
    size = CLongPoint_AC(0, 0);
    Handle h = GetResource('PICT', id);
    if (!h) return;
    ImageByteReader reader(HandleBytes(h));
    // A picture header is a 2-byte size word and an 8-byte frame rectangle.
    if (!reader.Has(kPictHeaderSize)) return;
    reader.Skip(2);
    Rect frame = reader.ReadRect();
    // SInt32 keeps the difference of two SInt16 coordinates from overflowing: a top of -32000 and
    // a bottom of 32000 give a height of 64000.
    SInt32 height = SInt32(frame.bottom) - frame.top, width = SInt32(frame.right) - frame.left;
    if (height < 0 || width < 0) return;
    size = CLongPoint_AC(width, height);
}

TWindow* NewApplicationWindow(ResID id, TDocument* document) {
    TWindow* window = nullptr;
    {
        // The block returns the previously current file before the window's null check can throw.
        CUseApplicationResFile application;
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        window = server->NewTemplateWindow(id, document);
    }
    ThrowIfBadAlloc_AC(window);
    return window;
}
