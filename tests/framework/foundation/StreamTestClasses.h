// Small streamable classes for the stream tests, the stream benchmark and the view-stream fuzz
// target: a view, a behavior, an adorner and a drawing environment whose fields follow the
// framework's manner (behaviors after the handler fields, a class-ID drawing environment, an
// adorner list with priorities, subviews last). Reading takes only objects that the record
// made for the slots that own what they hold, so hostile images cannot share ownership.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

// Writes the identifier as a UInt32, then the enabled flag, then the idle frequency; ReadFrom must
// take the same fields in the same order and widths, so a field added to one side goes at the same
// place in the other.
class TTestBehavior : public TBehavior {
public:
    TTestBehavior() : TBehavior('tbhv') {}
    OSType GetStandardSignature() const override { return 'tbhv'; }
    void WriteTo(CStream_AC& stream) const override {
        WriteStreamData_AC(UInt32(fIdentifier), stream);
        stream.WriteBoolean(fEnabled);
        WriteStreamData_AC(fIdleFreq, stream);
    }
    void ReadFrom(CStream_AC& stream) override {
        fIdentifier = ReadStreamValue_AC<UInt32>(stream);
        fEnabled = stream.ReadBoolean();
        fIdleFreq = ReadStreamValue_AC<SInt32>(stream);
    }
};

class TTestAdorner : public TAdorner {
public:
    TTestAdorner() : TAdorner('tado', true) {}
    // Written under its class's signature whatever identifier it carries.
    OSType GetStandardSignature() const override { return 'tado'; }
    // Writes a UInt32 identifier followed by the one-byte style, the same order ReadFrom reads
    // them back.
    void WriteTo(CStream_AC& stream) const override {
        WriteStreamData_AC(UInt32(fIdentifier), stream);
        WriteStreamData_AC(fStyle, stream);
    }
    void ReadFrom(CStream_AC& stream) override {
        fIdentifier = ReadStreamValue_AC<UInt32>(stream);
        fStyle = ReadStreamValue_AC<SInt8>(stream);
    }
    // Streamed as a signed byte, so only values from -128 to 127 survive a write and read.
    SInt8 fStyle = 0;
};

// The pen pattern goes out as raw bytes with no length before it: both sides take the count from
// fPenPattern.size(), so the reader fills exactly as many bytes as the writer wrote.
class TTestDrawingEnvironment : public TDrawingEnvironment {
public:
    void WriteTo(CStream_AC& stream) const override {
        stream << fPenSize;
        WriteStreamData_AC(fPenMode, stream);
        stream.WriteBytes(fPenPattern.data(), SInt32(fPenPattern.size()));
        stream << fForeColor << fBackColor;
    }
    void ReadFrom(CStream_AC& stream) override {
        stream >> fPenSize;
        ReadStreamData_AC(fPenMode, stream);
        stream.ReadBytes(fPenPattern.data(), SInt32(fPenPattern.size()));
        stream >> fForeColor >> fBackColor;
    }
};

// Fields are written in a fixed order (handler fields, behaviors, geometry, drawing environment,
// adorners, subviews) and ReadFrom must read them back in that same order.
class TTestView : public TView {
public:
    TTestView() = default;
    TTestView(const CLongPoint_AC& location, const CLongPoint_AC& size) : TView(location, size) {}
    OSType GetStandardSignature() const override { return 'tvew'; }

    void WriteTo(CStream_AC& stream) const override {
        WriteStreamData_AC(UInt32(fIdentifier), stream);
        stream.WriteBoolean(fEnabled);
        WriteStreamData_AC(fIdleFreq, stream);
        // The behavior count goes out as an SInt16 ahead of the objects, so the reader knows how
        // many objects to read.
        WriteStreamData_AC(SInt16(CountBehaviors()), stream);
        for (TBehavior* b = GetFirstBehavior(); b; b = b->GetNextBehavior()) stream.WriteStreamObject(b, true);
        stream << fLocation << fSize;
        WriteStreamData_AC(fVerticalDeterminer, stream);
        WriteStreamData_AC(fHorizontalDeterminer, stream);
        stream.WriteBoolean(fShown);
        WriteStreamData_AC(fUserArea, stream);
        stream.WriteStreamObject(GetDrawingEnvironment(), false);
        const TAdornerList* adorners = GetAdornerList();
        // A view with no adorner list writes a count of 0, so the reader's adorner loop runs zero
        // times.
        WriteStreamData_AC(adorners ? adorners->GetSize() : SInt32(0), stream);
        if (adorners) {
            for (const AdornerElement& e : adorners->Entries()) {
                WriteStreamData_AC(e.fPriority, stream);
                stream.WriteStreamObject(e.fAdorner, true);
            }
        }
        WriteStreamData_AC(SInt16(CountSubViews()), stream);
        // Subviews come last, each as a stream object, after an SInt16 count.
        for (SInt32 i = 0; i < CountSubViews(); ++i) stream.WriteStreamObject(GetSubView(i), true);
    }

    void ReadFrom(CStream_AC& stream) override {
        fIdentifier = ReadStreamValue_AC<UInt32>(stream);
        fEnabled = stream.ReadBoolean();
        fIdleFreq = ReadStreamValue_AC<UInt32>(stream);
        // A zero or negative count skips the loop; a read that answers no behavior adds nothing,
        // but the loop still counts it.
        for (SInt16 n = ReadStreamValue_AC<SInt16>(stream); n > 0; --n) {
            bool found = false;
            if (TBehavior* b = ReadNewObject_AC<TBehavior>(stream, found)) AddBehavior(b);
        }
        stream >> fLocation >> fSize;
        ReadStreamData_AC(fVerticalDeterminer, stream);
        ReadStreamData_AC(fHorizontalDeterminer, stream);
        fShown = stream.ReadBoolean();
        ReadStreamData_AC(fUserArea, stream);
        bool found = false;
        // Whatever ReadNewObject_AC answers is installed, including null.
        SetDrawingEnvironment(ReadNewObject_AC<TDrawingEnvironment>(stream, found));
        // Adorners the view already had are dropped first, so afterwards the list holds only the
        // adorners in the image.
        RemoveAllAdorners();
        for (SInt32 n = ReadStreamValue_AC<SInt32>(stream); n > 0; --n) {
            // Each priority is read before its object, as the writer puts them.
            SInt8 priority = ReadStreamValue_AC<SInt8>(stream);
            MStreamable_AC* object = stream.ReadStreamObject(found);
            if (auto* adorner = dynamic_cast<TAdorner*>(object)) {
                // A back-referenced adorner is shared: the list counts its use.
                bool made = stream.LastReadMadeObject();
                if (!AddAdorner(adorner, priority) && made) stream.DisposeOfLastReadObject();
            } else if (object && stream.LastReadMadeObject()) {
                stream.DisposeOfLastReadObject();
            }
        }
        for (SInt16 n = ReadStreamValue_AC<SInt16>(stream); n > 0; --n) {
            // If AddSubView throws, the view this read created is deleted and the exception is
            // rethrown, so the view is not left without an owner.
            if (TView* v = ReadNewObject_AC<TView>(stream, found)) {
                try {
                    AddSubView(v);
                } catch (...) {
                    delete v;
                    throw;
                }
            }
        }
    }
};

// A streamable object that is no view, behavior or adorner.
class TTestRecord : public MStreamable_AC {
public:
    // Holds a single SInt32, written and read on its own.
    OSType GetStandardSignature() const override { return 'trec'; }
    void WriteTo(CStream_AC& stream) const override { WriteStreamData_AC(fValue, stream); }
    void ReadFrom(CStream_AC& stream) override { ReadStreamData_AC(fValue, stream); }
    SInt32 fValue = 0;
};

// Registers each class under its name, and each one except the drawing environment also under the
// signature its GetStandardSignature answers.
inline void RegisterStreamTestClasses() {
    CClassRegistration_AC::RegisterClass_AC<TTestView>("TTestView");
    CClassRegistration_AC::RegisterSignature("TTestView", 'tvew');
    CClassRegistration_AC::RegisterClass_AC<TTestBehavior>("TTestBehavior");
    CClassRegistration_AC::RegisterSignature("TTestBehavior", 'tbhv');
    CClassRegistration_AC::RegisterClass_AC<TTestAdorner>("TTestAdorner");
    CClassRegistration_AC::RegisterSignature("TTestAdorner", 'tado');
    CClassRegistration_AC::RegisterClass_AC<TTestDrawingEnvironment>("TTestDrawingEnvironment");
    CClassRegistration_AC::RegisterClass_AC<TTestRecord>("TTestRecord");
    CClassRegistration_AC::RegisterSignature("TTestRecord", 'trec');
}
