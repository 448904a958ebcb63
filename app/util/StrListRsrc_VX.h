// One 'STR#' resource of one file, to append strings to, empty and write back. A 'STR#' is a
// big-endian 16-bit count followed by that many length-prefixed strings.
#pragma once

#include <optional>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr ResType kStrListType = 'STR#';
// A 'STR#' whose count promises more strings than its bytes hold, or a negative count.
inline constexpr OSErr kMalformedStrListErr = -20010;

// The strings of a 'STR#' image; nullopt when the count is negative or the strings run past the
// end. Bytes after the last string are allowed (resources are often padded).
std::optional<std::vector<CStr255_AC>> ParseStringList(const UInt8* bytes, size_t size);
std::optional<std::vector<CStr255_AC>> ParseStringList(Handle h);

class CStrListRsrc_VX {
public:
    // Makes refNum current (remembering the file that was) and takes 'STR#' id from that file
    // alone; a found list is kept loaded.
    CStrListRsrc_VX(SInt16 id, SInt16 refNum, const CStr255_AC& name);
    // Only releases: the handle becomes purgeable and is let go, and the remembered file is
    // current again. Writing, which can fail, is Release's.
    virtual ~CStrListRsrc_VX();
    CStrListRsrc_VX(const CStrListRsrc_VX&) = delete;
    CStrListRsrc_VX& operator=(const CStrListRsrc_VX&) = delete;

    // The new item's number; -1 when the list cannot take it (an empty handle, a full list).
    // A list that does not exist yet is made in the file, purgeable. A malformed list is
    // refused with kMalformedStrListErr and left as it is.
    SInt16 AppendString(const CStr255_AC& text);
    // Cuts the list to a count of 0.
    void ClearAll();

    // Writes the list when write-on-release is set and it has changed (errors raised), then
    // releases it. The destructor after this has nothing left to do.
    void Release();

    void SetWriteOnRelease(bool write) { fWriteOnRelease = write; }
    bool GetWriteOnRelease() const { return fWriteOnRelease; }
    Handle GetHandle() const { return fHandle; }
    SInt16 GetID() const { return fID; }
    SInt16 GetRefNum() const { return fRefNum; }

private:
    void LetGo();

    CStr255_AC fName;
    SInt16 fID = 0;
    Handle fHandle = nullptr;  // the resource's, while we hold it
    SInt16 fRefNum = kResFileNotOpened;
    SInt16 fSavedResFile = kResFileNotOpened;
    bool fWriteOnRelease = false;
    bool fReleased = false;
};
