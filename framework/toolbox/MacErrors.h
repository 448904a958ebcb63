// The operating-system error codes that callers compare against and that exceptions carry.
#pragma once

#include "framework/toolbox/MacTypes.h"

inline constexpr OSErr noErr = 0;

// File Manager
inline constexpr OSErr dirFulErr = -33;
inline constexpr OSErr dskFulErr = -34;
inline constexpr OSErr nsvErr = -35;
inline constexpr OSErr ioErr = -36;
inline constexpr OSErr bdNamErr = -37;
inline constexpr OSErr fnOpnErr = -38;
inline constexpr OSErr eofErr = -39;
inline constexpr OSErr posErr = -40;
inline constexpr OSErr mFulErr = -41;
inline constexpr OSErr tmfoErr = -42;
inline constexpr OSErr fnfErr = -43;
inline constexpr OSErr wPrErr = -44;
inline constexpr OSErr fLckdErr = -45;
inline constexpr OSErr vLckdErr = -46;
inline constexpr OSErr fBsyErr = -47;
inline constexpr OSErr dupFNErr = -48;
inline constexpr OSErr opWrErr = -49;
inline constexpr OSErr paramErr = -50;
inline constexpr OSErr rfNumErr = -51;
inline constexpr OSErr permErr = -54;
inline constexpr OSErr wrPermErr = -61;
inline constexpr OSErr dirNFErr = -120;
inline constexpr OSErr notAFileErr = -1302;  // a folder (or device) where a file was expected
inline constexpr OSErr userCanceledErr = -128;

// Memory Manager
inline constexpr OSErr noTypeErr = -102;  // the scrap has no such flavor
inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr nilHandleErr = -109;
inline constexpr OSErr memAdrErr = -110;
inline constexpr OSErr memWZErr = -111;
inline constexpr OSErr memPurErr = -112;
inline constexpr OSErr memLockedErr = -117;

// Resource Manager
inline constexpr OSErr badExtResource = -185;
// A compressed resource names a decompressor this program has not, or its data is damaged.
inline constexpr OSErr CantDecompress = -186;
inline constexpr OSErr resourceInMemory = -188;
inline constexpr OSErr writingPastEnd = -189;
inline constexpr OSErr inputOutOfBounds = -190;
inline constexpr OSErr resNotFound = -192;
inline constexpr OSErr resFNotFound = -193;
inline constexpr OSErr addResFailed = -194;
inline constexpr OSErr addRefFailed = -195;
inline constexpr OSErr rmvResFailed = -196;
inline constexpr OSErr rmvRefFailed = -197;
inline constexpr OSErr resAttrErr = -198;
inline constexpr OSErr mapReadErr = -199;

// Carbon Event Manager: the handler did not take the event.
inline constexpr OSErr eventNotHandledErr = -9874;

// The reference number the Resource Manager answers for a file that is not open.
constexpr SInt16 kResFileNotOpened = -32766;
