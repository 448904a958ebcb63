// The header of an object record after its tag, as the stream readers take it apart.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/Stream_AC.h"

// The stream class ID or the signature, the size (counted from its own field, at fSizePosition)
// and the class name.
struct CObjectHeader_AC {
    UInt32 fKey = 0;
    SInt32 fSizePosition = 0;
    SInt32 fSize = 0;
    CStr255_AC fName;
};

inline CObjectHeader_AC ReadObjectHeader_AC(CStream_AC& stream) {
    CObjectHeader_AC header;
    header.fKey = ReadStreamValue_AC<UInt32>(stream);
    header.fSizePosition = stream.GetReadPosition();
    header.fSize = ReadStreamValue_AC<SInt32>(stream);
    stream.ReadString(kMaxNameRead, header.fName);
    stream.NoteRecordHeader(header.fSizePosition, header.fSize);
    return header;
}
