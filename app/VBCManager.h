// The manager of one view resource of a document: a 3.0 'View' resource (also in the R13 or ISO
// form) or a 2.0 'view' resource. The document keeps one per row of its view list; the editor
// windows, the tree read from the resource and the selection are the manager's as they come.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TFileBasedDocument;
class TProtoDocument;

inline constexpr ResType kOldViewResourceType = 'view';  // the 2.0 form

class CVBCManager {
public:
    // The document must be a TProtoDocument (the bad-cast error otherwise); the name keeps at
    // most 63 characters.
    CVBCManager(TFileBasedDocument* document, ResID id, const CStr255_AC& name, ResType type, bool isISO);
    virtual ~CVBCManager() = default;
    CVBCManager(const CVBCManager&) = delete;
    CVBCManager& operator=(const CVBCManager&) = delete;

    void GetProtoRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const;
    ResID GetRsrcID() const { return fRsrcID; }
    const CStr63_AC& GetRsrcName() const { return fRsrcName; }
    ResType GetRsrcType() const { return fRsrcType; }
    // An ISO resource is listed, but never read nor opened.
    bool IsISO() const { return fIsISO; }
    TProtoDocument* GetDocument() const { return fDocument; }

    // The type text of the view list's first column.
    CStr255_AC GetRsrcTypeStr() const;

    // Closes every window open on the resource; the document calls it as it closes or lets go
    // of its data.
    void Close() {}

private:
    TProtoDocument* fDocument;  // not owned: the document owns us through its list
    ResID fRsrcID;
    CStr63_AC fRsrcName;
    ResType fRsrcType;
    bool fIsISO;
};
