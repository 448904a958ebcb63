// Designators name a part of a view: a range, a rectangle, a region or grid cells. None is
// registered, so no stream makes one; code makes a designator first and then reads it.
#pragma once

#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class TDesignator : public MStreamable_AC {
public:
    TDesignator() = default;
};

// A range from start to end; its size is end - start.
class TLinearDesignator : public TDesignator {
public:
    TLinearDesignator() = default;
    TLinearDesignator(SInt32 start, SInt32 end) : fStart(start), fEnd(end) {}
    static constexpr OSType kSignature = 'ldsg';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    SInt32 GetStart() const { return fStart; }
    SInt32 GetEnd() const { return fEnd; }
    SInt32 GetSize() const { return SInt32(UInt32(fEnd) - UInt32(fStart)); }

private:
    SInt32 fStart = 0;
    SInt32 fEnd = 0;
};

class TViewRectDesignator : public TDesignator {
public:
    TViewRectDesignator() = default;
    explicit TViewRectDesignator(const CLongRect_AC& rect) : fRect(rect) {}
    static constexpr OSType kSignature = 'vdsg';
    OSType GetStandardSignature() const override { return kSignature; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    const CLongRect_AC& GetRect() const { return fRect; }

private:
    CLongRect_AC fRect;
};

// Keeps its region as the bytes a stream carries for it; nothing here interprets them.
class TRegionDesignator : public TDesignator {
public:
    TRegionDesignator() = default;
    ~TRegionDesignator() override;
    TRegionDesignator(const TRegionDesignator&) = delete;
    TRegionDesignator& operator=(const TRegionDesignator&) = delete;
    static constexpr OSType kSignature = 'rdsg';
    OSType GetStandardSignature() const override { return kSignature; }
    // With a region already, reads into it by resizing it; a stored "no region" lets go of it.
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    Handle GetRegion() const { return fRegion; }
    void SetRegion(Handle region);  // takes ownership; disposes of the region held before

private:
    Handle fRegion = nullptr;  // owned; nullptr: no region
};

// Grid cells as a dynamic array of raw elements of the stored size, which the stream does not
// convert.
class TGridViewDesignator : public TDesignator {
public:
    TGridViewDesignator() = default;
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    SInt16 GetElementSize() const { return fElementSize; }
    SInt32 CountElements() const { return fCount; }
    const std::vector<UInt8>& GetElementBytes() const { return fElements; }
    // The bytes must be count elements of the given size.
    void SetElements(SInt16 elementSize, SInt32 count, const std::vector<UInt8>& bytes);

    SInt16 fElementSizeShift = 2;
    SInt32 fAllocationIncrement = 4;

    // Run time: the cells, as rectangles of cells appended one after the other. A rectangle's
    // left and right are columns, its top and bottom rows, half-open as QuickDraw's: the cell
    // in row r and column c alone is (c, r, c + 1, r + 1). Not streamed.
    void AppendCellRect(const CLongRect_AC& cells) {
        if (!cells.IsEmpty()) fCellRects.push_back(cells);
    }
    void AppendCell(const CLongPoint_AC& cell) { AppendCellRect(CLongRect_AC(cell.h, cell.v, cell.h + 1, cell.v + 1)); }
    const std::vector<CLongRect_AC>& GetCellRects() const { return fCellRects; }
    bool ContainsCell(const CLongPoint_AC& cell) const {
        for (const auto& r : fCellRects)
            if (r.Contains(cell)) return true;
        return false;
    }
    void ClearCells() { fCellRects.clear(); }

private:
    std::vector<CLongRect_AC> fCellRects;
    SInt16 fElementSize = 2;
    SInt32 fCount = 0;
    std::vector<UInt8> fElements;
};
