// The helpers of the framework's adorners: the base that carries every adorner's identifier and
// free-on-deletion flag and adds what it makes to the view's adorner list at a priority, the
// helper of the adorners without fields of their own (the seven shared ones reused), and the
// compatibility adorner's.
#pragma once

#include "bedorners/BedornerHelper.h"

class TAdorner;

class TAdornerHelper : public TBedornerHelper {
public:
    TAdornerHelper() = default;
    TAdornerHelper(const TAdornerHelper&) = default;

    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    // 'CLSN', 'CLID' and 'FDEL'.
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    // A new adorner from the fields (the caller owns it unless it is a shared one); the base
    // makes none.
    virtual TAdorner* GetNewAdorner();

    // The drawing priority of the row at `index` of `count` after the row before it got
    // `*priority` (the draw adorner 64; after it, counted back from 127; the first 0; the last
    // 127; otherwise one more), then the adorner made, recorded under the user class name and
    // added to the view at that priority; a helper that makes none raises the allocation
    // failure.
    void AttachToViewWithPriority(TView* view, SInt16 index, SInt16 count, SInt8* priority);

    IdentifierType GetIdentifier() const { return fIdentifier; }
    bool GetFreeOnDeletion() const { return fFreeOnDeletion; }

protected:
    // Whether the row's identifier or class name differs from what it was made with; a shared
    // adorner is set, or its record renamed, only then, so that a stale row in another window
    // cannot reset it for every view.
    bool ChangedIdentifier() const { return fIdentifier != fInitialIdentifier; }
    bool ChangedClassName() const { return fUserClassName != fInitialUserClassName; }
    // The fields as they stand are what the row was made with.
    void MarkFieldsInitial();

    IdentifierType fIdentifier = kNoIdentifier;
    bool fFreeOnDeletion = true;

private:
    IdentifierType fInitialIdentifier = kNoIdentifier;
    CStr63_AC fInitialUserClassName;
};

// The priority rule of the adorner rows on its own.
SInt8 AdornerPriority(bool isDrawAdorner, SInt16 index, SInt16 count, SInt8 previous);

class TStandardAdornerHelper : public TAdornerHelper {
public:
    TBedornerHelper* Clone() const override;
    // The base's values, then the identifier and free-on-deletion flag of the class.
    void InitializeBedornerFields(TView* view) override;
    // A shared adorner's class without free-on-deletion gives the shared adorner; a generic row
    // made for an adorner of another class gives a copy of it; otherwise a new object of the
    // class from the registry.
    TAdorner* GetNewAdorner() override;
};

class TResizeIconAdornerHelper : public TStandardAdornerHelper {
public:
    TBedornerHelper* Clone() const override;
    bool CanAttachToView(TView* view) override;  // only a window
    SInt16 GetRefusalWarning(TView* view) override;
};

class TCompatibilityAdornerHelper : public TAdornerHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TAdorner* GetNewAdorner() override;

    UInt8 GetAdornment() const { return fAdornment; }

private:
    UInt8 fAdornment = 0;
};

// The identifier and free-on-deletion flag a new adorner of the class gets: the shared and
// framework adorners their own, any other class four blanks and true.
struct StandardAdornerDefaults {
    const char* className;
    IdentifierType identifier;
    bool freeOnDeletion;
};
StandardAdornerDefaults DefaultsForAdornerClass(const CStr63_AC& className);
