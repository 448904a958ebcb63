// The compound values of the stream format: points, rectangles, colours and the header that a
// dynamic array writes before its own count and elements.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Stream_AC.h"

// v then h, signed 16-bit each.
CStream_AC& operator<<(CStream_AC& stream, const CPoint_AC& point);
CStream_AC& operator>>(CStream_AC& stream, CPoint_AC& point);
// v then h, signed 32-bit each.
CStream_AC& operator<<(CStream_AC& stream, const CLongPoint_AC& point);
CStream_AC& operator>>(CStream_AC& stream, CLongPoint_AC& point);
// top, left, bottom, right, signed 32-bit each.
CStream_AC& operator<<(CStream_AC& stream, const CLongRect_AC& rect);
CStream_AC& operator>>(CStream_AC& stream, CLongRect_AC& rect);
// red, green, blue, unsigned 16-bit each.
CStream_AC& operator<<(CStream_AC& stream, const CRGBColor_AC& color);
CStream_AC& operator>>(CStream_AC& stream, CRGBColor_AC& color);

// A dynamic array's storage parameters as they stand on a stream: element size in bytes, its
// base-2 logarithm, and the number of elements the storage grows by. The values are the file's:
// whoever adopts them checks them first.
struct CDynamicArrayHeader_AC {
    SInt16 fElementSize = 0;
    SInt16 fElementSizeShift = 0;
    SInt32 fAllocationIncrement = 0;
    friend bool operator==(const CDynamicArrayHeader_AC&, const CDynamicArrayHeader_AC&) = default;
};

void WriteDynamicArrayHeader_AC(CStream_AC& stream, SInt16 elementSize, SInt16 elementSizeShift,
                                SInt32 allocationIncrement);
CDynamicArrayHeader_AC ReadDynamicArrayHeader_AC(CStream_AC& stream);
