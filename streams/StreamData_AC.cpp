/*
 * Stream operators for points, long rects and RGB colours, and the header of a dynamic array. Each
 * writes its members one at a time with WriteStreamData_AC, and the matching reader reads them
 * back in the same order; the two sides stay readable only while those orders match.
 */
#include "streams/StreamData_AC.h"

// Vertical first, then horizontal, for both point types.
CStream_AC& operator<<(CStream_AC& stream, const CPoint_AC& point) {
    WriteStreamData_AC(point.v, stream);
    WriteStreamData_AC(point.h, stream);
    return stream;
}

CStream_AC& operator>>(CStream_AC& stream, CPoint_AC& point) {
    ReadStreamData_AC(point.v, stream);
    ReadStreamData_AC(point.h, stream);
    return stream;
}

CStream_AC& operator<<(CStream_AC& stream, const CLongPoint_AC& point) {
    WriteStreamData_AC(point.v, stream);
    WriteStreamData_AC(point.h, stream);
    return stream;
}

CStream_AC& operator>>(CStream_AC& stream, CLongPoint_AC& point) {
    ReadStreamData_AC(point.v, stream);
    ReadStreamData_AC(point.h, stream);
    return stream;
}

// Top, left, bottom, right: the opposite corners, not an origin and a size.
CStream_AC& operator<<(CStream_AC& stream, const CLongRect_AC& rect) {
    WriteStreamData_AC(rect.top, stream);
    WriteStreamData_AC(rect.left, stream);
    WriteStreamData_AC(rect.bottom, stream);
    WriteStreamData_AC(rect.right, stream);
    return stream;
}

CStream_AC& operator>>(CStream_AC& stream, CLongRect_AC& rect) {
    ReadStreamData_AC(rect.top, stream);
    ReadStreamData_AC(rect.left, stream);
    ReadStreamData_AC(rect.bottom, stream);
    ReadStreamData_AC(rect.right, stream);
    return stream;
}

// Three components (red, green, blue) and no alpha.
CStream_AC& operator<<(CStream_AC& stream, const CRGBColor_AC& color) {
    WriteStreamData_AC(color.red, stream);
    WriteStreamData_AC(color.green, stream);
    WriteStreamData_AC(color.blue, stream);
    return stream;
}

CStream_AC& operator>>(CStream_AC& stream, CRGBColor_AC& color) {
    ReadStreamData_AC(color.red, stream);
    ReadStreamData_AC(color.green, stream);
    ReadStreamData_AC(color.blue, stream);
    return stream;
}

// Element size, its shift, then the allocation increment; ReadDynamicArrayHeader_AC reads them in
// this order.
void WriteDynamicArrayHeader_AC(CStream_AC& stream, SInt16 elementSize, SInt16 elementSizeShift,
                                SInt32 allocationIncrement) {
    WriteStreamData_AC(elementSize, stream);
    WriteStreamData_AC(elementSizeShift, stream);
    WriteStreamData_AC(allocationIncrement, stream);
}

CDynamicArrayHeader_AC ReadDynamicArrayHeader_AC(CStream_AC& stream) {
    CDynamicArrayHeader_AC header;
    ReadStreamData_AC(header.fElementSize, stream);
    ReadStreamData_AC(header.fElementSizeShift, stream);
    ReadStreamData_AC(header.fAllocationIncrement, stream);
    return header;
}
