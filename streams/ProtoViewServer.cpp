/*
 * Makes and reads the view streams for the view server, switching between the framework's reading
 * and an editor-mode reading. In editor mode it picks the 'View' resource, or the 'view' resource
 * when the 'View' is missing or an ISO view, and reads it through a CProtoStream with a big-endian
 * filter. ReadViewsFromResource zeroes the skipped count and binds the document for this one read.
 * ReadRootFrom checks the version word and records why the read was not whole, and the skipped
 * objects are reported afterwards. As objects are made, ReMapClass and RemapR13ClassNames choose
 * the signature to make each one by, and AddABehavior gives it its edit-mode state.
 */
#include "streams/ProtoViewServer.h"

#include <limits>
#include <string>
#include <unordered_set>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Behavior.h"
#include "framework/views/GridView.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "streams/CLSSData.h"
#include "streams/CLSSTemplateSource.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ObjectKind.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "streams/ProtoStream.h"

namespace {

// The resource type used instead when no readable 'View' resource of the ID exists.
constexpr ResType kOldViewResourceType = 'view';

// Whether a readable 'View' resource of the ID exists (an ISO view found is released).
bool HasReadableViewResource(ResID id) {
    Handle h = GetResource(kViewResourceType, id);
    if (!h) return false;
    CStr255_AC isoName;
    // A 'View' that is not an ISO view counts as readable and is left loaded; an ISO one is
    // released and counts as missing, so callers turn to the 'view' type.
    if (!IsISOView(h, isoName)) return true;
    ReleaseResource(h);
    return false;
}

// The R13 adorner names that RemapR13ClassNames turns into a signature for a record with the blank
// signature.
const struct {
    const char* name;
    OSType signature;
} kR13AdornerNames[] = {
    {"TBackgroundAdorner", 'bgad'},      {"TModalBackgroundAdorner", 'mbad'},
    {"TWhiteBackgroundAdorner", 'wgad'}, {"TNotchedWhiteBackgroundAdorner", 'ngad'},
    {"TBorderFrameAdorner", 'bfad'},     {"TNotchedBorderFrameAdorner", 'nbad'},
};

}  // namespace

// Registers itself as gProtoViewServer; the destructor clears the global only while it still
// points here, so a server made later stays registered.
TProtoViewServer::TProtoViewServer() { gProtoViewServer = this; }

TProtoViewServer::~TProtoViewServer() {
    if (gProtoViewServer == this) gProtoViewServer = nullptr;
}

void TProtoViewServer::AddSkipped() {
    // Stops at the SInt16 maximum (32767) instead of wrapping to a negative count.
    if (fSkippedCount < std::numeric_limits<SInt16>::max()) ++fSkippedCount;
}

const MCLSSTemplateSource* TProtoViewServer::GetTemplates() const {
    // The document's templates win only while a document read is in progress and the hook is
    // installed; otherwise the ones from SetTemplates are used, which may be null.
    if (fDocument && gDocumentTemplatesHook) return gDocumentTemplatesHook(fDocument);
    return fTemplates;
}

std::unique_ptr<CHandleStream_AC> TProtoViewServer::DoMakeViewStream(ResID id, Handle h) {
    if (!fEditorMode) return TViewServer::DoMakeViewStream(id, h);
    // With no handle given, a 'View' that is missing or an ISO view sends the read to the 'view'
    // resource of the ID; a missing resource of the chosen type throws.
    if (!h && !HasReadableViewResource(id)) {
        h = GetResource(kOldViewResourceType, id);
        ThrowIfNULLResource_AC(h);
    } else if (!h) {
        h = GetResource(kViewResourceType, id);
        ThrowIfNULLResource_AC(h);
    }
    auto stream = std::make_unique<CProtoStream>(h, this);
    stream->AddFilter(new CBigEndianFilter_AC);
    stream->SetContext(NewViewStreamContext());
    return stream;
}

TView* TProtoViewServer::ReadRootFrom(CHandleStream_AC& stream, TView* superView, const CLongPoint_AC& offset) {
    // Cleared first, so a fault from an earlier read is never reported for this one.
    fReadFault.clear();
    CKeepWholeOnExit keepWhole(stream);
    SInt16 version = ReadStreamValue_AC<SInt16>(stream);
    // A wrong version word ends the read with nullptr and a report, before any object is made.
    if (version != kViewResourceVersion) {
        ProgramReport_AC("Incompatible version of 'View' resources");
        return nullptr;
    }
    TView* root = ReadViewsFrom(stream, superView, offset);
    // Only a CProtoStream tracks record faults; after a framework stream the fault is still empty
    // at this point.
    if (const auto* proto = dynamic_cast<const CProtoStream*>(&stream)) fReadFault = proto->GetReadFault();
    const SInt32 left = stream.GetSize() - stream.GetPosition();
    // Leftover bytes count as a fault only when the stream recorded none, so the first cause is
    // kept; e.g. 3 bytes left give "3 bytes after its views were left unread".
    if (fReadFault.empty() && left > 0)
        fReadFault = std::to_string(left) + (left == 1 ? " byte after its views was" : " bytes after its views were") +
                     " left unread";
    return root;
}

TView* TProtoViewServer::ReadViewsFromResource(TDocument* document, TView* superView, ResID id,
                                               const CLongPoint_AC& offset) {
    // Both counts start at zero so that the report covers this read alone.
    fSkippedCount = 0;
    fLastReadSkipped = 0;
    fDocument = document;
    // The document serves this read only: it may be gone by the next one.
    CScopeExit_AC forget([this] { fDocument = nullptr; });
    // In run mode, a resource of neither type becomes an include-view placeholder; with
    // SetResLoad(false) the 'view' resource is looked up without loading its data.
    if (!gEditMode && !HasReadableViewResource(id)) {
        SetResLoad(false);
        Handle old = GetResource(kOldViewResourceType, id);
        SetResLoad(true);
        if (!old) return CreateIncludeView(document, superView, id, offset);
    }
    TView* root = nullptr;
    {
        std::unique_ptr<CHandleStream_AC> stream = DoMakeViewStream(id, nullptr);
        root = ReadRootFrom(*stream, superView, offset);
    }
    // The count is kept for GetLastReadSkipped and zeroed before any alert; an exception from the
    // read skips all of this.
    fLastReadSkipped = fSkippedCount;
    if (fSkippedCount > 0) {
        SInt16 count = fSkippedCount;
        fSkippedCount = 0;
        if (fTellsSkipped) TellUserWeSkipped(count);
    }
    return root;
}

TView* TProtoViewServer::DoCreateViews(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset) {
    TView* root = nullptr;
    // In editor mode the root is finished here instead of by the framework, and only when a root
    // was read (a version mismatch gives nullptr).
    if (fEditorMode) {
        root = ReadViewsFromResource(document, superView, id, offset);
        if (root) CompleteEditedRoot(root, document);
    } else {
        root = TViewServer::DoCreateViews(document, superView, id, offset);
    }
    // Keyed on the global gEditMode, not on this server's editor mode, so trees read by either
    // path reach the hook.
    if (root && !gEditMode && gRunModeTreeHook) gRunModeTreeHook(root);
    return root;
}

void TProtoViewServer::CompleteEditedRoot(TView* root, TDocument* document) {
    root->HandlePostCreate(document);
    if (!dynamic_cast<TGridView*>(root)) root->AdjustFrame();
}

TView* TProtoViewServer::ReadViewsFromHandle(TView* superView, Handle h, const CLongPoint_AC& offset) {
    // A null handle throws paramErr; in editor mode the ID is not looked at once a handle is
    // given.
    ThrowIfNULL_AC(h, paramErr);
    std::unique_ptr<CHandleStream_AC> stream = DoMakeViewStream(-1, h);
    return ReadRootFrom(*stream, superView, offset);
}

bool TProtoViewServer::IsFirstViewAWindow(ResID id) {
    std::unique_ptr<CHandleStream_AC> stream = DoMakeViewStream(id, nullptr);
    CKeepWholeOnExit keepWhole(*stream);
    (void)ReadStreamValue_AC<SInt16>(*stream);
    // Only the version word, the first object's tag and its signature are read; no object is made.
    SInt16 tag = ReadStreamValue_AC<SInt16>(*stream);
    OSType signature = ReadStreamValue_AC<UInt32>(*stream);
    return tag == kSignatureObjectTag && (signature == 'wind' || signature == 'fwnd');
}

TView* TProtoViewServer::CreateIncludeView(TDocument* document, TView* superView, ResID id,
                                           const CLongPoint_AC& offset) {
    (void)document;  // the include view takes its document when the view runtime places it
    // Without the hook no placeholder can be made, so the call fails with paramErr.
    if (!gNewIncludeViewHook) ThrowException_AC(paramErr, "no include view to stand for a missing resource");
    std::unique_ptr<TView> includeView(gNewIncludeViewHook(id, offset));
    ThrowIfNULL_AC(includeView.get());
    if (superView) superView->AddSubView(includeView.get());
    TView* result = includeView.release();  // the superview's now, or the caller's
    if (fEditorMode) {
        try {
            AddABehavior(result, {});
        } catch (...) {
            // If adding the behavior throws, a view with no superview is still the caller's and is
            // freed; one already added is left to its superview.
            if (!superView) delete result;
            throw;
        }
    }
    return result;
}

void TProtoViewServer::AddABehavior(MStreamable_AC* object, const CStr255_AC& className) {
    const UInt8 kind = KindOf(object);
    auto* view = kind & kKindView ? static_cast<TView*>(object) : nullptr;
    // A view gets an interaction from the hook at the end of its chain, unless it is a window or a
    // scroller's scroll bar; any other object, and every view when no hook is installed, gets a
    // dictionary record with the class name.
    if (view && !(kind & (kKindScrollerScrollBar | kKindWindow)) && gMakeInterActionHook) {
        std::unique_ptr<TBehavior> interaction(gMakeInterActionHook(view, className));
        ThrowIfNULL_AC(interaction.get());
        view->AddBehavior(interaction.get());
        interaction.release();  // the view's chain owns it
        return;
    }
    ObjectDictionary().MakeNewExtraInfo(object, className, true);
}

OSType TProtoViewServer::ReMapClass(OSType signature, CStr255_AC& className) {
    // The original name is kept for the template walk even after className is cleared.
    CStr255_AC current = className;
    // A custom view shares the control's signature but streams the view fields only: made as a
    // control it would read control fields that are not there. Most records name no class.
    bool keepName =
        !className.IsEmpty() &&
        (EqualString(className, "TAdornerList", false, true) || EqualString(className, "TCustomView", false, true) ||
         (EqualString(className, "TDialogBehavior", false, true) && signature == kNoIdentifier));
    if (!keepName) className.Clear();

    OSType result = signature;
    if (const MCLSSTemplateSource* templates = GetTemplates()) {
        // Up the document's templates to a base the registry knows; a cycle of base names ends
        // the walk where it closes.
        std::unordered_set<const CLSSData*> seen;
        // E.g. a signature the registry lacks whose template names base B with signature S: the
        // walk moves on to S and B, and stops at a registered signature, at a missing template or
        // at a template already met.
        while (!CClassRegistration_AC::GetClassDescFromSignature(result)) {
            bool fromApplication = false;
            SInt32 position = templates->FindCLSSTemplate(current, fromApplication);
            const CLSSData* tmpl = position ? templates->GetCLSSTemplate(position, fromApplication) : nullptr;
            if (!tmpl || !seen.insert(tmpl).second) break;
            result = tmpl->fBaseSignature;
            current = tmpl->fBaseClassName;
        }
    }
    // Only a blank-signature record whose name was cleared is tried against the R13 adorner names,
    // with the last name the walk reached.
    if (className.IsEmpty() && signature == kNoIdentifier) result = RemapR13ClassNames(result, current);
    return result;
}

OSType TProtoViewServer::RemapR13ClassNames(OSType signature, const CStr255_AC& className) const {
    if (signature != kNoIdentifier) return signature;
    for (const auto& adorner : kR13AdornerNames)
        if (className.View() == adorner.name) return adorner.signature;  // the same text, byte for byte
    return kNoIdentifier;
}

void TProtoViewServer::ReadCLSSData(CStream_AC& stream, const CStr255_AC& className) {
    const MCLSSTemplateSource* templates = GetTemplates();
    if (!templates) return;
    bool fromApplication = false;
    SInt32 position = templates->FindCLSSTemplate(className, fromApplication);
    const CLSSData* tmpl = position ? templates->GetCLSSTemplate(position, fromApplication) : nullptr;
    if (!tmpl) return;
    // Works on a copy, so filling in the base fields leaves the shared template untouched; the
    // values read are discarded and only the stream position moves.
    CLSSData copy(*tmpl);
    templates->ReadBaseData(*tmpl, copy);
    copy.ReadFields(&stream);
}

void TProtoViewServer::TellUserWeSkipped(SInt16 count) {
    CSaveResFile_AC saved;
    // Switches to the application's resource file, when it is open, so that the alert comes from
    // there.
    if (gApplicationRefNum != kResFileNotOpened) UseResFile(gApplicationRefNum);
    CStr255_AC message("Vantix encountered one or more problems while parsing the Views. ");
    message += NumToString(count);
    message += " objects were skipped.";
    ParamText(message);
    (void)StdAlert(kMessageAlertID);
}

bool IsEmptyViewImage(Handle image) {
    // Exactly four bytes are needed, a big-endian version word and an object tag; any other
    // length, or a null or empty handle, answers false.
    if (!image || !*image || GetHandleSize(image) != 4) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(*image);
    const UInt16 version = UInt16((bytes[0] << 8) | bytes[1]);
    const SInt16 tag = SInt16((bytes[2] << 8) | bytes[3]);
    return version == UInt16(kViewResourceVersion) && tag == kNilObjectTag;
}
