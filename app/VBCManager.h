// The manager of one view resource of a document: a 3.0 'View' resource (also in the R13 or ISO
// form) or a 2.0 'view' resource. The document keeps one per row of its view list; the editor
// windows, the tree read from the resource and the selection are the manager's as they come.
#pragma once

#include <map>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TDisplayWindow;
class TFileBasedDocument;
class TProtoDocument;
class TWindow;

// The remembered geometry of one window kind; zero for a kind never shown.
struct WndAttributeRec {
    CLongPoint_AC fSize;
    CLongPoint_AC fLocation;
};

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
    void Close();

    // --- The resource's windows, one of each kind ---
    // A window of the kind opened on the resource; it tells NotifyClosed when it goes.
    void RegisterWindow(TDisplayWindow* window, SInt32 kind);
    TDisplayWindow* GetWindowOfKind(SInt32 kind) const;
    // A window of the manager is closing: it is forgotten.
    void NotifyClosed(SInt32 kind);
    // Where and how large the window of that kind is, kept for when it opens again.
    void RefreshWindowAttributes(TWindow* window, SInt32 kind);
    void GetWndAttributeRec(WndAttributeRec* record, SInt32 kind) const;
    // Each bring the open window of their kind to the front; nothing for an ISO resource.
    void OpenAttributesWindow();
    void OpenHierarchyWindow();
    void OpenWorksheetWindow();
    void OpenDotRWindow();
    void OpenActBuildWindow();
    void OpenAdornWindow();
    void OpenCLSSWindow();

    // --- Saving ---
    // Writes the view resource (and its texts) into the current resource file, the scratch file.
    void WriteViews();
    // The views of the read tree give up the resources they hold while the document's files are
    // replaced, and fetch them again from the files that replaced them.
    void ReleaseResources();
    void GetResources();

    // --- Telling the open windows of a change: every one but the sender's kind (6020: all) ---
    void RefreshSelection(SInt32 sender, bool redraw);
    void RefreshStructure(SInt32 sender, bool redraw);
    void RefreshAttributes(SInt32 sender, bool redraw);
    void RefreshType(SInt32 sender, bool redraw);
    void RefreshBedorners(SInt32 sender, bool redraw);
    // After a rename or renumbering, each open window titles itself anew.
    void SetRsrcInfo(ResID id, const CStr255_AC& name);
    void RefreshWindowTitles(ResID oldID);

private:
    TProtoDocument* fDocument;  // not owned: the document owns us through its list
    ResID fRsrcID;
    CStr63_AC fRsrcName;
    ResType fRsrcType;
    bool fIsISO;
    std::map<SInt32, TDisplayWindow*> fWindows;  // not owned: the application frees closed windows
    std::map<SInt32, WndAttributeRec> fWindowGeometry;
};
