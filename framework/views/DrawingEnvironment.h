// The pen and colours a view draws with. Views may share one: it is counted, and the last view
// to let go destroys it.
#pragma once

#include <array>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/RefCountable_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 kPatCopyMode = 8;

class TDrawingEnvironment : public MStreamable_AC, public MRefCountable_AC {
public:
    TDrawingEnvironment() = default;
    ~TDrawingEnvironment() override = default;

    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    CPoint_AC fPenSize{1, 1};
    SInt16 fPenMode = kPatCopyMode;
    std::array<UInt8, 8> fPenPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // black
    CRGBColor_AC fForeColor{0, 0, 0};
    CRGBColor_AC fBackColor{0xFFFF, 0xFFFF, 0xFFFF};
};
