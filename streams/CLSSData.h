// Class templates. A user view class may stream fields of its own after those of its framework
// base class; a template describes them for one class: its name and base class, and one typed
// item per field. A 'CLSS' resource holds one template; the values of a view's items travel as
// its template data, the items of the root-most base template first.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/SortedList_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class CStream_AC;

// The ten value types of an item, in the order of their helpers' names (kTemplateNames).
inline constexpr SInt16 kCLSSBool = 0;    // 1 byte, 0 or 1
inline constexpr SInt16 kCLSSByte = 1;    // unsigned 8-bit
inline constexpr SInt16 kCLSSChar = 2;    // signed 8-bit
inline constexpr SInt16 kCLSSIDType = 3;  // four-character code
inline constexpr SInt16 kCLSSShort = 4;   // signed 16-bit
inline constexpr SInt16 kCLSSLong = 5;    // signed 32-bit
inline constexpr SInt16 kCLSSString = 6;  // length byte and characters
inline constexpr SInt16 kCLSSFixed = 7;   // 16.16 fixed point
inline constexpr SInt16 kCLSSFloat = 8;   // IEEE single
inline constexpr SInt16 kCLSSDouble = 9;  // IEEE double
inline constexpr SInt16 kCLSSTypeCount = 10;

// Template signatures of a new template: none yet.
inline constexpr OSType kBlankCLSSSignature = '    ';
inline constexpr ResType kCLSSResourceType = 'CLSS';

// One typed field of a template: its name, type and value (the field's value for one view, or
// its default in a template). Values are kept as the bits they travel as, so that whatever was
// read is written back unchanged.
class CLSSItem {
public:
    CLSSItem() = default;
    CLSSItem(const CStr255_AC& name, SInt16 type) : fName(name), fType(type) {}
    CLSSItem(const CLSSItem&) = default;
    CLSSItem& operator=(const CLSSItem&) = default;
    virtual ~CLSSItem() = default;

    // Reads the value and answers the bytes it counts toward a template's data size (a String
    // counts its characters, not its length byte). An item of an unknown type reads nothing.
    virtual SInt32 ReadFields(CStream_AC* stream);
    virtual void WriteFields(CStream_AC* stream) const;
    // The bytes the value counts toward a template's data size, as ReadFields answers them.
    SInt32 DataSize() const;

    // Whether the stream's read position is at or beyond its size (false for a stream that
    // cannot tell its size).
    static bool AtEnd(CStream_AC* stream);

    const CStr255_AC& GetName() const { return fName; }
    void SetName(const CStr255_AC& name) { fName = name; }
    SInt16 GetType() const { return fType; }
    void SetType(SInt16 type) { fType = type; }

    // The value of a numeric item as its type reads it: Bool 0 or 1, Byte 0..255, Char, Short
    // and Long signed, IDType the code, Fixed the raw 16.16 value.
    SInt64 GetNumber() const;
    void SetNumber(SInt64 value);
    // Float and Double items.
    double GetReal() const;
    void SetReal(double value);
    const CStr255_AC& GetString() const { return fString; }
    void SetString(const CStr255_AC& value) { fString = value; }

private:
    CStr255_AC fName;
    SInt16 fType = kCLSSBool;
    UInt64 fBits = 0;    // every type but String: the value's bits, right-aligned
    CStr255_AC fString;  // String
};

// One class template.
class CLSSData {
public:
    CLSSData() = default;
    CLSSData(const CLSSData& other);  // copies every member and deep copies of the items
    CLSSData& operator=(const CLSSData& other);
    virtual ~CLSSData() = default;  // destroys the items

    // The 'CLSS' resource image. Reading replaces the items and recomputes the data size from
    // them, whatever the resource says.
    virtual void ReadFrom(CStream_AC* stream);
    // Template data: the items' values in list order. An item whose value would start at the
    // end of the stream reads nothing and keeps its value.
    virtual void ReadFields(CStream_AC* stream);
    virtual void WriteTo(CStream_AC* stream) const;
    virtual void WriteFields(CStream_AC* stream) const;
    // A new handle (the caller's) holding the 'CLSS' resource image.
    virtual Handle WriteToHandle() const;

    // Appends the item (the template owns it) and counts it.
    void AddItem(std::unique_ptr<CLSSItem> item);
    // Takes the item at a 1-based index out and hands it to the caller; nullptr outside the list.
    std::unique_ptr<CLSSItem> DeleteItemAt(SInt32 index);
    // Puts copies of the base template's items in front of this template's own; the item count
    // stays as it was (it counts the class's own items).
    void AppendData(const CLSSData& base);
    // The data size again from the items, after items or their values changed.
    void RecountDataSize();

    SInt32 CountItems() const { return SInt32(fItems.size()); }
    CLSSItem* GetItem(SInt32 index) const;  // 1-based; nullptr outside the list

    CStr255_AC fName;    // the class name; the resource's name
    SInt32 fRsrcID = 0;  // the resource's ID
    OSType fClassSignature = kBlankCLSSSignature;
    OSType fBaseSignature = kBlankCLSSSignature;  // the framework class a view of the class is made as
    SInt32 fDataSize = 0;                         // the bytes the template's own items count
    SInt32 fTotalSize = 0;                        // with the base templates' (set by the template manager)
    SInt32 fReserved = 0;                         // kept as read
    CStr255_AC fBaseClassName;
    SInt16 fItemCount = 0;  // the items read or added

private:
    std::vector<std::unique_ptr<CLSSItem>> fItems;
};

// The templates of one manager in the order of their class names (the system's text
// comparison). The list does not own the templates.
class CCLSSRsrcList : public TemplateSortedList_AC<CLSSData> {
public:
    CompareResult_AC Compare(const CLSSData* item1, const CLSSData* item2) const override;
    // The 1-based index of the first template of that class name, 0 when there is none.
    ArrayIndex_AC FindByName(const CStr255_AC& className) const;
};
