// Placeholder until the resource-fork reader and writer land: every call fails with resFNotFound.
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/MacErrors.h"

namespace {
OSErr gResError = noErr;
std::string gResMessage;
bool gResLoad = true;
}

OSErr ResError() { return gResError; }
const std::string& ResErrorMessage() { return gResMessage; }
void SetResLoad(bool load) { gResLoad = load; }
bool GetResLoad() { return gResLoad; }
SInt16 OpenResFile(const std::string&, SInt8) { gResError = resFNotFound; return kResFileNotOpened; }
SInt16 OpenResFileFromMemory(const std::vector<UInt8>&, bool, const std::string&) { gResError = resFNotFound; return kResFileNotOpened; }
void CreateResFile(const std::string&) { gResError = resFNotFound; }
void CloseResFile(SInt16) { gResError = resFNotFound; }
void UseResFile(SInt16) { gResError = resFNotFound; }
SInt16 CurResFile() { gResError = resFNotFound; return kResFileNotOpened; }
SInt16 FindOpenResFile(const std::string&) { gResError = resFNotFound; return kResFileNotOpened; }
std::vector<UInt8> GetResFileBytes(SInt16) { gResError = resFNotFound; return {}; }
Handle GetResource(ResType, ResID) { gResError = resFNotFound; return nullptr; }
Handle Get1Resource(ResType, ResID) { gResError = resFNotFound; return nullptr; }
Handle GetNamedResource(ResType, ConstStr255Param) { gResError = resFNotFound; return nullptr; }
Handle Get1NamedResource(ResType, ConstStr255Param) { gResError = resFNotFound; return nullptr; }
SInt16 CountTypes() { gResError = resFNotFound; return 0; }
SInt16 Count1Types() { gResError = resFNotFound; return 0; }
void GetIndType(ResType*, SInt16) { gResError = resFNotFound; }
void Get1IndType(ResType*, SInt16) { gResError = resFNotFound; }
SInt16 CountResources(ResType) { gResError = resFNotFound; return 0; }
SInt16 Count1Resources(ResType) { gResError = resFNotFound; return 0; }
Handle GetIndResource(ResType, SInt16) { gResError = resFNotFound; return nullptr; }
Handle Get1IndResource(ResType, SInt16) { gResError = resFNotFound; return nullptr; }
void LoadResource(Handle) { gResError = resFNotFound; }
void ReleaseResource(Handle) { gResError = resFNotFound; }
void DetachResource(Handle) { gResError = resFNotFound; }
SInt16 HomeResFile(Handle) { gResError = resFNotFound; return kResFileNotOpened; }
void GetResInfo(Handle, ResID*, ResType*, StringPtr) { gResError = resFNotFound; }
SInt16 GetResAttrs(Handle) { gResError = resFNotFound; return 0; }
Size GetResourceSizeOnDisk(Handle) { gResError = resFNotFound; return 0; }
Size GetMaxResourceSize(Handle) { gResError = resFNotFound; return 0; }
void ReadPartialResource(Handle, SInt32, void*, SInt32) { gResError = resFNotFound; }
void GetIndString(StringPtr, ResID, SInt16) { gResError = resFNotFound; }
void AddResource(Handle, ResType, ResID, ConstStr255Param) { gResError = resFNotFound; }
void RemoveResource(Handle) { gResError = resFNotFound; }
void ChangedResource(Handle) { gResError = resFNotFound; }
void WriteResource(Handle) { gResError = resFNotFound; }
void UpdateResFile(SInt16) { gResError = resFNotFound; }
void SetResInfo(Handle, ResID, ConstStr255Param) { gResError = resFNotFound; }
void SetResAttrs(Handle, SInt16) { gResError = resFNotFound; }
SInt16 GetResFileAttrs(SInt16) { gResError = resFNotFound; return 0; }
void SetResFileAttrs(SInt16, SInt16) { gResError = resFNotFound; }
ResID UniqueID(ResType) { gResError = resFNotFound; return 0; }
ResID Unique1ID(ResType) { gResError = resFNotFound; return 0; }
void SetResourceSize(Handle, SInt32) { gResError = resFNotFound; }
void WritePartialResource(Handle, SInt32, const void*, SInt32) { gResError = resFNotFound; }
