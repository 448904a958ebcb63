// Windows: the root views that a toolbox window shows.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/WindowData.h"

// The part of a window that scripts can address.
class MScriptableObject {
public:
    virtual ~MScriptableObject() = default;
};

class TWindow : public TView, public MScriptableObject {
public:
    TWindow() = default;
    OSType GetStandardSignature() const override { return 'wind'; }

    // --- Stream fields, and the plain data they carry ---
    // Writing takes a resizable window's 'resz' adorner off for the time of the view fields and
    // leaves the shared resize-icon adorner at kAdornLast. Reading ignores dispose on free and
    // makes the toolbox window when the window has none.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetProcID() const { return fProcID; }
    void SetProcID(SInt16 procID) { fProcID = procID; }
    IdentifierType GetTargetID() const { return fTargetID; }  // the subview made target on opening
    void SetTargetID(IdentifierType targetID) { fTargetID = targetID; }
    SInt16 GetTitleRsrcID() const { return fTitleRsrcID; }  // 'STR#' of the title; -1 none
    SInt16 GetTitleIndex() const { return fTitleIndex; }
    void SetTitleStrItems(SInt16 listID, SInt16 index) { fTitleRsrcID = listID; fTitleIndex = index; }
    const CWindowFlags& GetWindowFlags() const { return fWindowFlags; }
    void SetWindowFlags(const CWindowFlags& flags) { fWindowFlags = flags; }
    bool IsResizable() const { return fWindowFlags.fResizable; }

    // The toolbox window; owned. CreateToolboxWindow makes it from the fields and sets dispose
    // on free, so the window gets rid of what it made.
    CToolboxWindowData* GetToolboxWindow() const { return fToolboxWindow.get(); }
    void CreateToolboxWindow();
    // The default and cancel items that a dialog view hands its window once it is made.
    void SetDialogItems(IdentifierType defaultItem, IdentifierType cancelItem);
    IdentifierType GetDefaultItemID() const { return fDefaultItemID; }
    IdentifierType GetCancelItemID() const { return fCancelItemID; }

protected:
    SInt16 fProcID = kDocumentProc;
    IdentifierType fTargetID = kNoIdentifier;
    CWindowFlags fWindowFlags;
    SInt16 fTitleRsrcID = kNoResource;
    SInt16 fTitleIndex = kNoResource;
    std::unique_ptr<CToolboxWindowData> fToolboxWindow;
    IdentifierType fDefaultItemID = kNoIdentifier;
    IdentifierType fCancelItemID = kNoIdentifier;
};

class TFloatWindow : public TWindow {
public:
    TFloatWindow() = default;
    OSType GetStandardSignature() const override { return 'fwnd'; }
    void ReadFields(CStream_AC* stream) override;  // the toolbox window is then a floating one
};
