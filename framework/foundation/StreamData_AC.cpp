/*
 * Writes and reads the stream format's compound values as their fields one after another in a
 * fixed order, each field going through WriteStreamData_AC or ReadStreamData_AC for its own type.
 * The comma fold evaluates the fields left to right, so the order named in each call is the order
 * on the stream, and each read operator must name the fields in the same order as its write
 * operator.
 */
#include "framework/foundation/StreamData_AC.h"

namespace {
// A compound value is its fields one after another, in the order named.
template <class... T>
CStream_AC& WriteFields(CStream_AC& stream, const T&... fields) {
    (WriteStreamData_AC(fields, stream), ...);
    return stream;
}
// Mirrors WriteFields; a reader that named the fields in another order than the writer would
// misread this value and every value after it.
template <class... T>
CStream_AC& ReadFields(CStream_AC& stream, T&... fields) {
    (ReadStreamData_AC(fields, stream), ...);
    return stream;
}
}  // namespace

// Vertical coordinate first, then horizontal, in both directions.
CStream_AC& operator<<(CStream_AC& stream, const CPoint_AC& point) { return WriteFields(stream, point.v, point.h); }

CStream_AC& operator>>(CStream_AC& stream, CPoint_AC& point) { return ReadFields(stream, point.v, point.h); }

CStream_AC& operator<<(CStream_AC& stream, const CLongPoint_AC& point) { return WriteFields(stream, point.v, point.h); }

CStream_AC& operator>>(CStream_AC& stream, CLongPoint_AC& point) { return ReadFields(stream, point.v, point.h); }

CStream_AC& operator<<(CStream_AC& stream, const CLongRect_AC& rect) {
    return WriteFields(stream, rect.top, rect.left, rect.bottom, rect.right);
}

CStream_AC& operator>>(CStream_AC& stream, CLongRect_AC& rect) {
    return ReadFields(stream, rect.top, rect.left, rect.bottom, rect.right);
}

CStream_AC& operator<<(CStream_AC& stream, const CRGBColor_AC& color) {
    return WriteFields(stream, color.red, color.green, color.blue);
}

CStream_AC& operator>>(CStream_AC& stream, CRGBColor_AC& color) {
    return ReadFields(stream, color.red, color.green, color.blue);
}

void WriteDynamicArrayHeader_AC(CStream_AC& stream, SInt16 elementSize, SInt16 elementSizeShift,
                                SInt32 allocationIncrement) {
    WriteFields(stream, elementSize, elementSizeShift, allocationIncrement);
}

CDynamicArrayHeader_AC ReadDynamicArrayHeader_AC(CStream_AC& stream) {
    CDynamicArrayHeader_AC header;
    // Values are taken as they stand on the stream with no range check here; the header starts at
    // all zeros.
    ReadFields(stream, header.fElementSize, header.fElementSizeShift, header.fAllocationIncrement);
    return header;
}
