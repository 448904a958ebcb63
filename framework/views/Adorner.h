// An object that draws before, around or after a view. Most adorners are made for one view; the
// seven shared adorners below serve every view and are never freed.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TView;

class TAdorner : public MStreamable_AC {
public:
    explicit TAdorner(IdentifierType identifier = kNoIdentifier, bool freeOnDeletion = true);
    ~TAdorner() override = default;
    TAdorner(const TAdorner&) = delete;
    TAdorner& operator=(const TAdorner&) = delete;

    // An adorner is written under its identifier unless its class has a signature of its own.
    OSType GetStandardSignature() const override { return fIdentifier; }
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    // A new adorner of the same registered class with the same stream fields, in no list (the
    // caller owns it); null for an adorner of an unregistered class.
    TAdorner* Clone() const;

    IdentifierType GetIdentifier() const { return fIdentifier; }
    void SetIdentifier(IdentifierType identifier) { fIdentifier = identifier; }
    bool GetFreeOnDeletion() const { return fFreeOnDeletion; }
    void SetFreeOnDeletion(bool freeOnDeletion) { fFreeOnDeletion = freeOnDeletion; }

    // The number of adorner lists that hold this adorner. A list that lets go of the last use
    // of a free-on-deletion adorner destroys it.
    SInt32 GetUseCount() const { return fUseCount; }
    void AddUse() { ++fUseCount; }
    void RemoveUse();
    // Hands the adorner to the lists that hold it: the last one to let go destroys it whatever
    // its free-on-deletion setting says. For adorners a stream made, which nobody else holds.
    void GiveToLists() { fOwnedByLists = true; }

    // Run time: called in the view's drawing pass at the adorner's priority, with the view
    // focused. The base version draws the framework's adorners by their class (the shared ones,
    // frames, lines, oval, rounded rectangle, shadow, focus, background and border); an adorner
    // of any other class draws nothing.
    virtual void Draw(TView* itsView, const CLongRect_AC& area);
    // Told by the view once the adorner is in its list (TView::AddAdorner), and before the
    // view takes it out (TView::RemoveAdorner, RemoveAllAdorners). The base adorners only draw:
    // they keep nothing of the view.
    virtual void AddedToView(TView*) {}
    virtual void RemovedFromView(TView*) {}

    static TAdorner* const fgDimAdorner;
    static TAdorner* const fgDrawAdorner;
    static TAdorner* const fgEraseAdorner;
    static TAdorner* const fgHiliteAdorner;
    static TAdorner* const fgPrintAdorner;
    static TAdorner* const fgResizeIconAdorner;
    static TAdorner* const fgSelectionAdorner;

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    bool fFreeOnDeletion = true;

private:
    SInt32 fUseCount = 0;
    bool fOwnedByLists = false;
};

// The shared adorners' classes: each is made once, with its signature as identifier.
class TDimAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'dima';
    TDimAdorner() : TAdorner(kSignature, false) {}
};
class TDrawAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'draw';
    TDrawAdorner() : TAdorner(kSignature, false) {}
};
class TEraseAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'eras';
    TEraseAdorner() : TAdorner(kSignature, false) {}
};
class THiliteAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'hili';
    THiliteAdorner() : TAdorner(kSignature, false) {}
};
class TPrintAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'prnt';
    TPrintAdorner() : TAdorner(kSignature, false) {}
};
class TResizeIconAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'resz';
    TResizeIconAdorner() : TAdorner(kSignature, false) {}
};
class TSelectionAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'sele';
    TSelectionAdorner() : TAdorner(kSignature, false) {}
};

// Draws an adornment set of the 3.0 format (bits: 0x01 top, 0x02 left, 0x04 bottom, 0x08 right
// line, 0x10 pattern fill, 0x20 oval, 0x40 rounded rectangle, 0x80 shadow) around the focused
// view; what a compatibility adorner draws.
void DrawAdornmentSet(TView* view, UInt8 adornment);
