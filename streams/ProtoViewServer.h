// The system's view server. Outside editor mode it is the framework's server (the system's own
// windows and panels), with a placeholder for a missing resource in run mode and a report of
// the objects a read had to skip. Callers switch it into editor mode around the reading and
// writing of a document's view resources; it then makes a CProtoStream, which reads a foreign
// hierarchy tolerantly and writes it back faithfully, and can convert it between the 3.0 and
// R13 forms.
#pragma once

#include <memory>
#include <string>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/ViewServer.h"

class CLSSData;
class MCLSSTemplateSource;
class TBehavior;

// The identifier of the edit-mode behavior every edited view carries, and of the one the proto
// view carries first.
inline constexpr IdentifierType kInterActionID = 'IAct';
inline constexpr IdentifierType kCreationResponderID = 'Crea';
// The alert that shows a message in its first parameter.
inline constexpr SInt16 kMessageAlertID = 2001;

// Conversion modes: how a write frames what it writes.
inline constexpr UInt16 kNoConversion = 0;
inline constexpr UInt16 kConvertTo3Oh = 1;  // the 3.0 form
inline constexpr UInt16 kConvertToR13 = 2;  // the R13 form

// The edit-mode behavior for a view just read (a TInterAction, which records the class name
// in the object dictionary). The editing subsystem installs it; the caller attaches it.
using MakeInterActionHook = TBehavior* (*)(TView* view, const CStr255_AC& className);
inline MakeInterActionHook gMakeInterActionHook = nullptr;

// The edit-mode include view that stands for a missing view resource in run mode, for the
// resource ID at a location, with an empty name and resource attributes 32. The view classes
// install it.
using NewIncludeViewHook = TView* (*)(ResID id, const CLongPoint_AC& location);
inline NewIncludeViewHook gNewIncludeViewHook = nullptr;

// The class templates of a document. The documents live above the streams and install this.
using DocumentTemplatesHook = const MCLSSTemplateSource* (*)(TDocument* document);
inline DocumentTemplatesHook gDocumentTemplatesHook = nullptr;

// Prepares the behaviors of a tree built in run mode that need the finished tree (a responder
// that takes its target's size, as the edited application does when it makes its views). The
// behaviors' unit installs it.
using RunModeTreeHook = void (*)(TView* root);
inline RunModeTreeHook gRunModeTreeHook = nullptr;

class TProtoViewServer : public TViewServer {
public:
    // Becomes the framework's view server and gProtoViewServer.
    TProtoViewServer();
    ~TProtoViewServer() override;

    // The resource of that ID, or in run mode a placeholder when neither a readable 'View' nor
    // a 'view' of the ID exists. Objects skipped along the way are reported after a read that
    // succeeded, unless the caller tells of them itself.
    TView* ReadViewsFromResource(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset) override;
    // The framework's, then in run mode the run-mode hook on the finished tree; in editor mode
    // the root is finished by CompleteEditedRoot.
    TView* DoCreateViews(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset) override;
    // Finishes a root read for editing as the framework finishes one (HandlePostCreate and
    // AdjustFrame), except that a grid keeps the size its resource holds: fitted to its cells,
    // it would change at every read with no edit.
    static void CompleteEditedRoot(TView* root, TDocument* document);
    // In editor mode: a CProtoStream over the handle, or over the 'View' resource of that ID, or,
    // when that is missing or an ISO view, over the 'view' resource of the ID.
    std::unique_ptr<CHandleStream_AC> DoMakeViewStream(ResID id, Handle h) override;

    // The hierarchy a handle holds (the clipboard's view data); the skipped count and the
    // document are left as they are.
    TView* ReadViewsFromHandle(TView* superView, Handle h, const CLongPoint_AC& offset);
    // Whether the root of the 'View' resource is a window (a signature record 'wind' or 'fwnd').
    bool IsFirstViewAWindow(ResID id);
    // The include-view placeholder for a missing resource, added to the superview when one is
    // given.
    TView* CreateIncludeView(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset);

    // Gives an object just read its edit-mode state: a view (but a window or a scroller's scroll
    // bar) an interaction at the end of its behavior chain, anything else a dictionary record;
    // either way the class name is recorded.
    void AddABehavior(MStreamable_AC* object, const CStr255_AC& className);
    // The signature to make an object by, remapped through the registry, the document's class
    // templates and the names of the R13 adorners; clears the class name unless the object must
    // be made by it.
    OSType ReMapClass(OSType signature, CStr255_AC& className);
    // A blank-signature record named as one of the R13 adorners: that adorner's signature. Any
    // other signature is answered unchanged, any other name gives four blanks.
    OSType RemapR13ClassNames(OSType signature, const CStr255_AC& className) const;
    // Consumes the template data of the class from the stream (nothing without its template).
    void ReadCLSSData(CStream_AC& stream, const CStr255_AC& className);
    // Tells the user how many objects a read skipped.
    void TellUserWeSkipped(SInt16 count);

    // Why the last resource or handle read was not read whole, empty when it was: a record
    // whose object read short of its end or past it, or bytes left after the root.
    const std::string& GetReadFault() const { return fReadFault; }

    bool GetEditorMode() const { return fEditorMode; }
    void SetEditorMode(bool editorMode) { fEditorMode = editorMode; }
    SInt16 GetSkippedCount() const { return fSkippedCount; }
    void SetSkippedCount(SInt16 count) { fSkippedCount = count; }
    void AddSkipped();
    // A caller that tells of skipped objects in its own words (the manager of an edited
    // resource, which also says what becomes of the resource) turns the alert off around its
    // read and takes the count of the last ReadViewsFromResource instead.
    bool GetTellsSkipped() const { return fTellsSkipped; }
    void SetTellsSkipped(bool tells) { fTellsSkipped = tells; }
    SInt16 GetLastReadSkipped() const { return fLastReadSkipped; }
    UInt16 GetConversionMode() const { return fConversionMode; }
    void SetConversionMode(UInt16 mode) { fConversionMode = mode; }
    TDocument* GetDocument() const { return fDocument; }

    // The templates a read consults: the document's while a document's resource is read, else
    // the ones set here (tools and tests that read without a document).
    const MCLSSTemplateSource* GetTemplates() const;
    void SetTemplates(const MCLSSTemplateSource* templates) { fTemplates = templates; }

private:
    TView* ReadRootFrom(CHandleStream_AC& stream, TView* superView, const CLongPoint_AC& offset);

    bool fEditorMode = false;
    SInt16 fSkippedCount = 0;
    bool fTellsSkipped = true;
    SInt16 fLastReadSkipped = 0;
    TDocument* fDocument = nullptr;  // not owned; the document of the read in progress
    UInt16 fConversionMode = kNoConversion;
    const MCLSSTemplateSource* fTemplates = nullptr;  // not owned
    std::string fReadFault;
};

inline TProtoViewServer* gProtoViewServer = nullptr;

// Whether the image is the version word and a nil object alone: the resource of a view with
// nothing in it (a new view saved as it was made), an empty tree rather than a failed read.
bool IsEmptyViewImage(Handle image);

// Editor mode for a scope, set back to what it was when the scope ends (also by an exception).
class CEditorModeScope {
public:
    CEditorModeScope(TProtoViewServer& server, bool editorMode) : fServer(server), fSaved(server.GetEditorMode()) {
        server.SetEditorMode(editorMode);
    }
    ~CEditorModeScope() { fServer.SetEditorMode(fSaved); }
    CEditorModeScope(const CEditorModeScope&) = delete;
    CEditorModeScope& operator=(const CEditorModeScope&) = delete;

private:
    TProtoViewServer& fServer;
    bool fSaved;
};

// A conversion mode for a scope, set back to none when the scope ends (also by an exception).
class CConversionModeScope {
public:
    CConversionModeScope(TProtoViewServer& server, UInt16 mode) : fServer(server) { server.SetConversionMode(mode); }
    ~CConversionModeScope() { fServer.SetConversionMode(kNoConversion); }
    CConversionModeScope(const CConversionModeScope&) = delete;
    CConversionModeScope& operator=(const CConversionModeScope&) = delete;

private:
    TProtoViewServer& fServer;
};
