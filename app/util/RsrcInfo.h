// A reference to one resource (its data, ID, name and type) and the list of such references
// that the view list, the find results and the pickers keep in type-then-ID or type-then-name
// order.
#pragma once

#include <memory>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/SortedList_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class CRsrcInfo {
public:
    // Takes the data over: a resource handle is released with the record, a detached handle is
    // disposed of. The name is kept whole: a resource copied through the record keeps its name.
    CRsrcInfo(Handle data, SInt16 rsrcID, const CStr255_AC& name, ResType rsrcType);
    // Copies the data's bytes into a handle of its own (none when the source has none).
    CRsrcInfo(const CRsrcInfo& other);
    CRsrcInfo& operator=(const CRsrcInfo&) = delete;
    virtual ~CRsrcInfo();

    Handle GetData() const { return fData; }
    // Forgets the data without disposing of it: the caller has taken it over.
    void ClearDataReference() { fData = nullptr; }
    // Cleared: the record only refers to data that someone else frees (a paste reading the
    // clipboard's image); set at construction.
    bool OwnsData() const { return fOwnsData; }
    void SetOwnsData(bool owns) { fOwnsData = owns; }
    SInt16 GetRsrcID() const { return fRsrcID; }
    void SetRsrcID(SInt16 rsrcID) { fRsrcID = rsrcID; }
    const CStr255_AC& GetName() const { return fName; }
    void SetName(const CStr255_AC& name) { fName = name; }
    ResType GetRsrcType() const { return fRsrcType; }
    void SetRsrcType(ResType rsrcType) { fRsrcType = rsrcType; }
    // The resource attributes the data had in its file; negative when not known.
    SInt16 GetAttributes() const { return fAttributes; }
    void SetAttributes(SInt16 attributes) { fAttributes = attributes; }

private:
    Handle fData = nullptr;  // owned
    SInt16 fRsrcID = 0;
    CStr255_AC fName;
    ResType fRsrcType = 0;
    SInt16 fAttributes = -1;
    bool fOwnsData = true;
};

// A record of its own holding a copy of the resource's bytes, with its name and attributes (a
// purged resource is loaded first); none when there is no resource or it has no bytes.
std::unique_ptr<CRsrcInfo> CopyOfResource(Handle h, ResType type, SInt16 id);

// Owns its records. Ordered by resource type, then by ID and name, or by name and ID.
class CRsrcSortedList : public TemplateSortedList_AC<CRsrcInfo> {
public:
    explicit CRsrcSortedList(bool sortByName = false) : fSortByName(sortByName) {}
    CRsrcSortedList(const CRsrcSortedList&) = delete;
    CRsrcSortedList& operator=(const CRsrcSortedList&) = delete;
    ~CRsrcSortedList() override { FreeAll(); }

    CompareResult_AC Compare(const CRsrcInfo* item1, const CRsrcInfo* item2) const override;
    static CompareResult_AC CompareByNum(const CRsrcInfo* item1, const CRsrcInfo* item2);
    static CompareResult_AC CompareByResType(const CRsrcInfo* item1, const CRsrcInfo* item2);
    static CompareResult_AC CompareByName(const CRsrcInfo* item1, const CRsrcInfo* item2);

    bool GetSortByName() const { return fSortByName; }
    // Only the order of later insertions and sorts changes; Sort puts the list in it.
    void SetSortBy(bool sortByName) { fSortByName = sortByName; }
    // The position of a record equal to `key` in the list as it stands, or 0. The search runs
    // in name order; a list kept by ID is put back in ID order afterwards.
    ArrayIndex_AC FindByName(const CRsrcInfo* key);

private:
    bool fSortByName = false;
};
