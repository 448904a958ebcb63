// The object dictionary: per streamed object, the class name to write for it in place of its
// registered class name (the name it bore on a stream when it was made as another class) and
// the bytes its class does not read (template data or extra data), written back where they
// were read. Records are found by the object's address; destroying a streamable object deletes
// its record, so a later object at the same address never inherits it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <memory>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class TView;

// The identifier of the proto view, the root of every edited tree.
inline constexpr IdentifierType kProtoViewID = 'ZVQV';

// The registered class name of the proto window of the proto view's manager, or empty when the
// manager has none. The proto view and its manager live above the streams and install this.
using ProtoWindowClassNameHook = CStr255_AC (*)(const TView* protoView);
inline ProtoWindowClassNameHook gProtoWindowClassNameHook = nullptr;

// One object's record.
class CExtraInfo {
public:
    explicit CExtraInfo(const MStreamable_AC* owner) : fOwner(owner) {}
    ~CExtraInfo();  // disposes of the data
    CExtraInfo(const CExtraInfo&) = delete;
    CExtraInfo& operator=(const CExtraInfo&) = delete;

    // The record's name becomes the name, or empty when the name is the owner's registered
    // class name (the system's text comparison).
    void SetNameIfDifferent(const CStr255_AC& className);
    // The data becomes the handle (the record's from now on); the old data is disposed of
    // unless it is the same handle.
    void SetData(Handle data);

    const MStreamable_AC* GetOwner() const { return fOwner; }
    CStr255_AC GetClassName() const { return CStr255_AC(fClassName); }
    std::string_view ClassNameView() const { return fClassName; }
    SInt32 GetSize() const { return fSize; }
    Handle GetData() const { return fData; }

private:
    const MStreamable_AC* fOwner;  // not owned; may be none
    // Empty stands for the owner's registered class name. Names are kept whole (a stream's
    // names run to 255 characters), so a long class name is written back as it was read.
    // Kept as a short string: nearly every record's name is empty, and a dictionary holds
    // several records for every view of the open documents.
    std::string fClassName;
    SInt32 fSize = 0;
    Handle fData = nullptr;  // owned
};

class CObjectDictionary {
public:
    CObjectDictionary();
    ~CObjectDictionary();
    CObjectDictionary(const CObjectDictionary&) = delete;
    CObjectDictionary& operator=(const CObjectDictionary&) = delete;

    // The owner's record, made when it has none and named by the naming rule. With `add` set a
    // new record goes into the dictionary; otherwise the caller owns a new record (an existing
    // one stays the dictionary's whatever `add` says).
    CExtraInfo* MakeNewExtraInfo(const MStreamable_AC* owner, const CStr255_AC& className, bool add);
    CExtraInfo* GetInfoForOwner(const MStreamable_AC* owner) const;  // nullptr for none
    void SetOwnerClassName(const MStreamable_AC* owner, const CStr255_AC& className);
    // The class name to write for the owner. Strict: the recorded name as it stands, and
    // "Missing Owner" without a record. Not strict: an empty recorded name and a missing record
    // give the registered class name (for the proto view, its manager's proto window's).
    void GetOwnerClassName(const MStreamable_AC* owner, CStr255_AC& className, bool strict) const;
    // The same, not strict, without a copy: false when only GetOwnerClassName can tell it (the
    // proto view's name comes from its manager).
    bool GetOwnerClassNameView(const MStreamable_AC* owner, std::string_view& className) const;
    // The record takes the handle as its data; nothing without a record (the handle stays the
    // caller's then).
    void SetOwnerExtraData(const MStreamable_AC* owner, Handle data);
    // The record's data and size; none and 0 without a record; untouched without an owner.
    void GetOwnerExtraData(const MStreamable_AC* owner, Handle& data, SInt32& size) const;
    void DeleteOwner(const MStreamable_AC* owner);
    // The records of the view, its behaviors and, unless it is the proto view, its own
    // adorners, adorner list and drawing environment (and a scroller's scroll bars); not of its
    // subviews.
    void RemoveViewFromDictionary(const TView* view);
    // Records (empty names) for the view's adorner list and each of its adorners.
    void AddAdornersToDictionary(const TView* view);

    SInt32 GetCount() const { return SInt32(fRecords.size()); }

private:
    static void ObjectDestroyed(const MStreamable_AC* object);

    // By owner address; only looked up, never walked, so no order is needed. Each record lives
    // in its node (one allocation for both), which stays put while the table grows.
    std::unordered_map<const MStreamable_AC*, CExtraInfo> fRecords;
};

// The one dictionary; made by InitUObjectDictionary.
inline CObjectDictionary* gObjectDictionary = nullptr;

// Makes the dictionary when there is none, and gives the seven shared adorners their records.
void InitUObjectDictionary();
// The dictionary, made first when nobody has made it yet.
CObjectDictionary& ObjectDictionary();

// The registered class name of an object; empty for an object of an unregistered class.
CStr255_AC RegisteredClassNameOf(const MStreamable_AC* object);
// The same without a copy: the registry's own text, empty for an unregistered class.
std::string_view RegisteredClassNameView(const MStreamable_AC* object);
