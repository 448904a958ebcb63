// The editor-side descriptor of one behavior, adorner or class-template item class: it names the
// panel its values are edited on, fills that panel and reads it back, copies the values of an
// existing bedorner and makes a new one. The windows keep the helpers they offer, one per
// helper-list resource, and a copy of one per attached bedorner, in helper lists.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class TView;

// The warnings that tell why a helper cannot be attached (GetRefusalWarning).
inline constexpr SInt16 kNoChosenViewWarning = 24;
inline constexpr SInt16 kRefusedViewWarning = 25;
inline constexpr SInt16 kOnlyWindowWarning = 26;
inline constexpr SInt16 kOnlyPictureWarning = 27;
inline constexpr SInt16 kOnlyTextGridWarning = 28;
inline constexpr SInt16 kTemplateEditorWarning = 29;

class TBedornerHelper : public MStreamable_AC {
public:
    TBedornerHelper() = default;
    TBedornerHelper(const TBedornerHelper&) = default;
    TBedornerHelper& operator=(const TBedornerHelper&) = delete;
    ~TBedornerHelper() override = default;

    // The helper's part of a helper-list resource, from just after the helper's class name:
    // the panel ID, the bedorner class name and the display name, each name word-aligned after
    // it (paramErr for a name over 63 characters). The user class name becomes the class name.
    void ReadFrom(CStream_AC& stream) override;

    // A new copy of the same class; the caller owns it.
    virtual TBedornerHelper* Clone() const;
    // The values of a new bedorner on the chosen view.
    virtual void InitializeBedornerFields(TView* view);
    // The values of an existing bedorner; the base takes the name it is written under.
    virtual void InitializeFromBedorner(MStreamable_AC* bedorner);
    // A new panel built from the application's 'View' resource of the panel ID (the caller owns
    // it); null for a helper without a panel. A panel that cannot be built raises.
    virtual TView* GetPanel();
    // The panel's controls from the helper's fields; they are found in the panel area by
    // identifier.
    virtual void InitializePanelAttributes(TView* panelArea);
    // Whether the panel's values may be read back; a helper that refuses tells the user itself.
    virtual bool ValidatePanelAttributes(TView* view, TView* panelArea);
    virtual void ExtractPanelAttributes(TView* panelArea);
    virtual void GetBedornerClassName(CStr63_AC& name) const;
    virtual void GetDisplayName(CStr63_AC& name) const;
    virtual void GetUserClassName(CStr63_AC& name) const;
    // The base: any view (a null one never).
    virtual bool CanAttachToView(TView* view);
    // Why CanAttachToView refuses the view: the item of the application's warning list that
    // follows the helper's display name. The base: no view chosen, or any view refused.
    virtual SInt16 GetRefusalWarning(TView* view);
    // A new bedorner from the fields, attached to the view; the base makes none.
    virtual void AttachToView(TView* view);

    SInt16 GetPanelID() const { return fPanelID; }
    const CStr63_AC& BedornerClassName() const { return fBedornerClassName; }
    const CStr63_AC& DisplayName() const { return fDisplayName; }
    const CStr63_AC& UserClassName() const { return fUserClassName; }
    void SetUserClassName(const CStr63_AC& name) { fUserClassName = name; }

    // The bedorner of the chosen view that the row stands for: the one it was listed from, then
    // the one its last apply made; null for a row not applied yet. Compared, never used, before
    // the view is seen to still hold it.
    const MStreamable_AC* GetListedBedorner() const { return fListedBedorner; }
    void SetListedBedorner(const MStreamable_AC* bedorner) { fListedBedorner = bedorner; }
    // Takes the template data the bedorner the row stands for has now as the data the next apply
    // passes on: the data may have been edited since the row was listed.
    void KeepTemplateDataOf(const MStreamable_AC* bedorner);

protected:
    // A new copy of the bedorner the row was made for (null for a new row, or one whose copy
    // failed); each call makes another, so every apply attaches an object of its own.
    MStreamable_AC* NewCopyOfKeptBedorner() const;
    // Whether the row stands for a bedorner of another class than the helper makes (a class
    // without a helper of its own, listed under the generic row).
    bool KeptBedornerIsOfOtherClass() const;
    // The template data of the bedorner the row was made for goes to the one made from it while
    // the user class name is the one it was written under; `made` must have its record.
    void PassOnTemplateData(const MStreamable_AC* made) const;
    // After an apply: the row stands for the bedorner it made, with the data that one has.
    void StandFor(const MStreamable_AC* made);

    SInt16 fPanelID = 0;  // 0: no panel
    CStr63_AC fBedornerClassName;
    CStr63_AC fDisplayName;
    CStr63_AC fUserClassName;

private:
    // Shared by the copies of an attached helper: it is never changed once kept.
    std::shared_ptr<const MStreamable_AC> fKeptBedorner;
    std::vector<UInt8> fKeptTemplateData;
    CStr63_AC fKeptUserClassName;
    bool fHasKeptBedorner = false;
    const MStreamable_AC* fListedBedorner = nullptr;  // not owned: the chosen view's
};

// An ordered list of helpers, addressed from 1, that owns them.
class CHelperList {
public:
    CHelperList() = default;
    CHelperList(const CHelperList&) = delete;
    CHelperList& operator=(const CHelperList&) = delete;

    // Appends one helper per resource of the type in the current resource chain, in index
    // order. A resource naming a class that is not a registered helper is skipped (the first
    // such of a run is reported); a name over 63 characters raises paramErr, the helpers read
    // before it staying in the list.
    void InitializeFromResources(ResType type);
    void AddHelper(TBedornerHelper* helper);  // the list takes it
    // Null outside 1 .. count.
    TBedornerHelper* GetHelperAt(SInt32 index) const;
    // Takes the helper out and gives it to the caller; null outside 1 .. count.
    TBedornerHelper* TakeHelperAt(SInt32 index);
    // Puts a helper in before the index (past the last appends); the list takes it.
    void InsertHelperBefore(SInt32 index, TBedornerHelper* helper);
    void DeleteHelperAt(SInt32 index);
    void GetDisplayNameAt(SInt32 index, CStr63_AC& name) const;
    // The first helper whose bedorner class name equals the name without regard to case; null
    // when none.
    TBedornerHelper* GetHelperForClassName(const CStr63_AC& name) const;
    void FreeAll() { fHelpers.clear(); }
    SInt32 GetSize() const { return SInt32(fHelpers.size()); }

private:
    std::vector<std::unique_ptr<TBedornerHelper>> fHelpers;
};

std::unique_ptr<CHelperList> MakeNewHelperList();
std::unique_ptr<CHelperList> MakeNewHelperListFromResources(ResType type);
