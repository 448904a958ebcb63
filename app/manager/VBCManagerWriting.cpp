// Writing a view resource back into the current resource file (the scratch file, as the callers
// make it): a read 3.0 'View' from its tree, everything else copied unchanged; and the
// conversion of a resource between the 3.0 and R13 forms.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/documents/ResourceWriting.h"
#include "app/util/RsrcInfo.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "streams/ProtoViewServer.h"

void WriteAsPurgeableResource(ResID id, const CStr255_AC& name, ResType type, Handle h,
                              const WriteViews_EnvRec& environment) {
    OwnedHandle owned(h);
    if (RemoveExisting(h, type, id)) {
        owned.release();  // already the file's, as it is
        return;
    }
    if (!h) return;

    AddResource(h, type, id, name.Pascal());
    ThrowIfResError_AC();
    owned.release();  // the resource file's from here on
    bool purgeable = true;
    if (type == kViewResourceType || type == kOldViewResourceType) {
        const TProtoView* protoView = environment.fProtoView;
        const CVBCManager* manager = protoView ? protoView->GetManager() : nullptr;
        const CPrefs* prefs = manager && manager->GetDocument() ? manager->GetDocument()->GetPrefs() : nullptr;
        purgeable = prefs && prefs->Get_MakePurgeable(type == kOldViewResourceType);
    }
    if (purgeable) {
        SetResAttrs(h, SInt16(GetResAttrs(h) | resPurgeable));
        ThrowIfResError_AC();
    }
    WriteAndReleaseResource(h);
}

// ---- The manager -----------------------------------------------------------------------------

bool CVBCManager::CanWriteEdits() const {
    return fRsrcType == kViewResourceType && !fIsISO && fRsrcID != kFrameworkViewID1 && fRsrcID != kFrameworkViewID2 &&
           fReadFault.empty();
}

bool CVBCManager::RefusesEdit() const {
    if (CanWriteEdits()) return false;
    if (fReadFault.empty())
        WarnUser(kReadOnlyViewWarning);
    else
        ShowManagerMessage(CStr255_AC("Edits to the view \"" + fRsrcName.ToString() + "\" (" + std::to_string(fRsrcID) +
                                      ") can't be saved, since it could not be read whole: " +
                                      fReadFault.substr(0, 100) + ". It is saved as the file holds it."));
    return true;
}

void CVBCManager::NoteTreeStored() {
    fTreeAsStored.reset();
    if (!fProtoView) return;
    fProtoView->NoteTextsStored();
    try {
        fTreeAsStored = fProtoView->TreeState();
    } catch (const CException_AC&) {
        // A tree whose state cannot be taken is written at every save, as if changed.
    }
}

bool CVBCManager::TreeUnchanged() {
    if (!fProtoView || !fTreeAsStored) return false;
    try {
        return fProtoView->TreeState() == *fTreeAsStored;
    } catch (const CException_AC&) {
        return false;  // the write that follows says what is wrong
    }
}

void CVBCManager::WriteViews() {
    if (fProtoView && CanWriteEdits()) {
        // A resource only looked at keeps its bytes, and its 'STR#' those of its texts.
        if (TreeUnchanged() && fDocument->GetSDRsrcRefNum(fRsrcType, fRsrcID) != 0) {
            CopyOneResourceToOutput(fRsrcType, fRsrcID);
            CopyOneResourceToOutput(kStrListType, fRsrcID);
            return;
        }
        fProtoView->WriteViews();
        NoteTreeStored();
        return;
    }
    CopyViewToOutput();
    CopyOneResourceToOutput(kStrListType, fRsrcID);
}

namespace {

// The text references of a tree's views and its window's title as they stand, each view given
// its own back when this goes.
class CTextRefsKept {
public:
    CTextRefsKept(TProtoView& proto, TWindow* window) : fProto(proto), fWindow(window) {
        EachText(
            [&](const CStr255_AC&, const CStrListRef& current, const ViewTextSetter&) { fNamed.push_back(current); });
        if (window) fTitle = CStrListRef{window->GetTitleRsrcID(), window->GetTitleIndex()};
    }
    ~CTextRefsKept() {
        size_t next = 0;
        EachText([&](const CStr255_AC&, const CStrListRef&, const ViewTextSetter& set) {
            if (next < fNamed.size()) set(fNamed[next++]);
        });
        if (fWindow) fWindow->SetTitleStrItems(fTitle.fID, fTitle.fIndex);
    }
    CTextRefsKept(const CTextRefsKept&) = delete;
    CTextRefsKept& operator=(const CTextRefsKept&) = delete;

    void EachText(const ViewTextVisitor& visit) {
        for (SInt32 i = 0; i < fProto.CountSubViews(); ++i) ForEachViewText(fProto.GetSubView(i), visit);
    }

private:
    TProtoView& fProto;
    TWindow* fWindow;  // not owned: the manager's proto window
    std::vector<CStrListRef> fNamed;
    CStrListRef fTitle;
};

}  // namespace

void CVBCManager::WithoutTextsOf(const std::vector<ResID>& lists, const std::function<void()>& use) {
    if (!fProtoView || lists.empty()) {
        use();
        return;
    }
    auto left = [&](const CStrListRef& ref) { return std::find(lists.begin(), lists.end(), ref.fID) != lists.end(); };
    CTextRefsKept kept(*fProtoView, fProtoWindow);
    kept.EachText([&](const CStr255_AC&, const CStrListRef& current, const ViewTextSetter& set) {
        if (left(current)) set(CStrListRef{});
    });
    if (fProtoWindow && left(CStrListRef{fProtoWindow->GetTitleRsrcID(), fProtoWindow->GetTitleIndex()}))
        fProtoWindow->SetTitleStrItems(kNoResource, 1);
    use();
}

std::unique_ptr<CRsrcInfo> CVBCManager::WithTextsAsWritten(const std::function<void()>& use) {
    if (!fProtoView || !CanWriteEdits() || (TreeUnchanged() && fDocument->GetSDRsrcRefNum(fRsrcType, fRsrcID) != 0)) {
        use();
        return nullptr;
    }
    CTextRefsKept kept(*fProtoView, fProtoWindow);
    const CViewTextList texts = fProtoView->SaveStrings(fRsrcID);
    use();
    const std::vector<UInt8> image = texts.Image();
    OwnedHandle data(NewHandle(Size(image.size())));
    ThrowIfMemError_AC();
    std::memcpy(*data, image.data(), image.size());
    // Named and kept as the list the write would replace, or as a new one.
    auto list = std::make_unique<CRsrcInfo>(data.release(), fRsrcID, CStr255_AC(fRsrcName.View()), kStrListType);
    list->SetAttributes(resPurgeable);
    if (Handle there = fDocument->GetSDResource(kStrListType, fRsrcID)) {
        ResID id = 0;
        ResType type = 0;
        Str255 name = {0};
        GetResInfo(there, &id, &type, name);
        list->SetName(CStr255_AC::FromPascal(name));
        list->SetAttributes(SInt16(GetResAttrs(there) & ~resChanged));
    }
    return list;
}

void CVBCManager::CopyViewToOutput() {
    if (const SInt16 from = fDocument->GetSDRsrcRefNum(fRsrcType, fRsrcID)) {
        CopyResourceToFile(from, fRsrcType, fRsrcID, CurResFile());
        return;
    }
    // A resource found nowhere is new: its tree (empty unless it was edited) is all there is.
    if (!fProtoView) ReadProtoView();
    ThrowIfNULL_AC(fProtoView, memFullErr);
    fProtoView->WriteViews();
}

void CVBCManager::CopyOneResourceToOutput(ResType type, ResID id) {
    const SInt16 from = fDocument->GetSDRsrcRefNum(type, id);
    if (from == 0) return;
    CopyResourceToFile(from, type, id, CurResFile());
}

void CVBCManager::ConvertViewType(UInt16 mode) {
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    CConversionModeScope converting(*gProtoViewServer, mode);
    fTreeAsStored.reset();  // written in the other form whatever it holds
    WriteViews();
}

void CVBCManager::ModifyTemplateVersion(TView* view, UInt16 version) {
    if (!view) return;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
        TView* subView = view->GetSubView(i);
        subView->SetViewVersion(version);
        ModifyTemplateVersion(subView, version);
    }
}

std::unique_ptr<TView> ReadImageTree(Handle image, const MCLSSTemplateSource* templates, std::string* notWhole) {
    ThrowIfNULL_AC(gProtoViewServer, memFullErr);
    Handle duplicate = image;
    ThrowIfError_AC(HandToHand(&duplicate), "no memory for a copy of the view resource");
    OwnedHandle copy(duplicate);
    CEditorModeScope editorMode(*gProtoViewServer, true);
    const MCLSSTemplateSource* before = gProtoViewServer->GetTemplates();
    CScopeExit_AC restoreTemplates([&] { gProtoViewServer->SetTemplates(before); });
    if (templates) gProtoViewServer->SetTemplates(templates);
    const SInt16 skipped = gProtoViewServer->GetSkippedCount();
    CScopeExit_AC restoreSkipped([&] { gProtoViewServer->SetSkippedCount(skipped); });
    std::unique_ptr<TView> tree(gProtoViewServer->ReadViewsFromHandle(nullptr, copy.get(), CLongPoint_AC()));
    if (notWhole)
        *notWhole = gProtoViewServer->GetSkippedCount() != skipped ? "an object of it would be skipped when read"
                                                                   : gProtoViewServer->GetReadFault();
    return tree;
}

namespace {

// The resource (type, id) of the current file as it stands: a copy of its bytes, its name and
// its attributes; no bytes when it is missing.
struct SavedResource {
    OwnedHandle bytes;
    CStr255_AC name;
    SInt16 attributes = 0;
};

SavedResource SaveResource(ResType type, ResID id) {
    SavedResource saved;
    Handle h = Get1Resource(type, id);
    if (!h || !*h) return saved;
    Handle copy = h;
    ThrowIfError_AC(HandToHand(&copy), "no memory for a copy of the view resource");
    saved.bytes.reset(copy);
    ResID ignoredID = 0;
    ResType ignoredType = 0;
    Str255 name = {0};
    GetResInfo(h, &ignoredID, &ignoredType, name);
    saved.name = CStr255_AC::FromPascal(name);
    saved.attributes = GetResAttrs(h);
    return saved;
}

// Why the image cannot stand as a 'View' resource, empty when it can: the editor must read all
// of it, skipping nothing and leaving nothing over, into a tree that writes as many bytes again.
// (A record whose extra data the reader cannot place reads as fields and subviews of the wrong
// length, and what it misreads is lost at the next write.)
std::string WhyUnreadable(Handle image, const MCLSSTemplateSource* templates) {
    if (!image || !*image) return "nothing was written";
    if (IsEmptyViewImage(image)) return {};
    try {
        std::string notWhole;
        const std::unique_ptr<TView> tree = ReadImageTree(image, templates, &notWhole);
        if (!tree) return "it holds no readable hierarchy";
        if (!notWhole.empty()) return notWhole;
        CEditorModeScope editorMode(*gProtoViewServer, true);
        OwnedHandle again(gProtoViewServer->WriteViewsToHandle(tree.get()));
        const Size size = GetHandleSize(image);
        const Size written = again.get() ? GetHandleSize(again.get()) : 0;
        if (written != size)
            return "it would not read back as written (" + std::to_string(size) + " bytes written, " +
                   std::to_string(written) + " read back)";
    } catch (const CException_AC& failure) { return failure.what(); }
    return {};
}

}  // namespace

void CVBCManager::ConvertTo(UInt16 version, UInt16 mode) {
    // A resource in the ISO format is never read, so there is nothing to convert: the user hears
    // why, as when opening any window on it.
    if (fIsISO) return PostThisIsISOView();
    CSaveResFile_AC scratch(fDocument->GetScratchRefNum());
    // The scratch file holds the current state first, so that the conversion starts from it.
    WriteViews();
    if (!fProtoView) ReadProtoView();
    ThrowIfNULL_AC(fProtoView, memFullErr);
    const SavedResource before = SaveResource(fRsrcType, fRsrcID);
    const SavedResource textsBefore = SaveResource(kStrListType, fRsrcID);
    const SInt32 changes = fDocument->GetChangeCount();
    ModifyTemplateVersion(fProtoView, version);
    if (fProtoWindow) fProtoWindow->SetViewVersion(version);
    fDocument->SetChangeCount(std::max<SInt32>(changes + 1, 1));
    std::string why;
    try {
        ConvertViewType(mode);
        why = WhyUnreadable(SaveResource(fRsrcType, fRsrcID).bytes.get(), fDocument->GetTemplateSource());
    } catch (const CException_AC& failure) { why = failure.what(); }
    if (!why.empty() && before.bytes) {
        // A record that cannot be read back is never left behind: the resource stays as it was,
        // and its tree is read from it again.
        const SInt16 refNum = fDocument->GetScratchRefNum();
        WriteRsrcCopyToFile(refNum, before.bytes.get(), fRsrcType, fRsrcID, before.name, before.attributes);
        if (textsBefore.bytes)
            WriteRsrcCopyToFile(refNum, textsBefore.bytes.get(), kStrListType, fRsrcID, textsBefore.name,
                                textsBefore.attributes);
        fDocument->SetChangeCount(changes);
        UpdateProtoView();
        const std::string form = mode == kConvertTo3Oh ? "3.0" : "R13";
        ShowManagerMessage(CStr255_AC("The view \"" + fRsrcName.ToString() + "\" (" + std::to_string(fRsrcID) +
                                      ") is left as it was: converted to the " + form + " form, " + why.substr(0, 120) +
                                      "."));
        return;
    }
    if (!why.empty()) ThrowException_AC(kMalformedStreamErr_AC, why);
    UpdateProtoView();
}

void CVBCManager::ConvertThree2Two() { ConvertTo(kViewVersion3, kConvertTo3Oh); }

void CVBCManager::ConvertTwo2Three() { ConvertTo(kViewVersionR13, kConvertToR13); }

// ---- Which view resources use a string list --------------------------------------------------

namespace {

// Calls back with every 'STR#' reference the view and its descendants hold (the proto window's
// title is the caller's).
void ForEachTextRef(const TView* view, const std::function<void(const CStrListRef&)>& found) {
    if (const auto* text = dynamic_cast<const TStaticText*>(view))
        found(text->GetTextRef());
    else if (const auto* button = dynamic_cast<const TButton*>(view))
        found(button->GetTitleRef());
    else if (const auto* radio = dynamic_cast<const TRadio*>(view))
        found(radio->GetTitleRef());
    else if (const auto* checkBox = dynamic_cast<const TCheckBox*>(view))
        found(checkBox->GetTitleRef());
    else if (const auto* cluster = dynamic_cast<const TCluster*>(view))
        found(cluster->GetLabelRef());
    else if (const auto* popup = dynamic_cast<const TPopup*>(view))
        found(popup->GetLabelRef());
    else if (const auto* window = dynamic_cast<const TWindow*>(view))
        found(CStrListRef{window->GetTitleRsrcID(), window->GetTitleIndex()});
    for (SInt32 i = 0; i < view->CountSubViews(); ++i) ForEachTextRef(view->GetSubView(i), found);
}

// Passes the tree's references to the list to `found` until it answers true; true when it did.
bool AnyRefOfTree(const TView* view, ResID listID, const std::function<bool(const CStrListRef&)>& found) {
    bool stopped = false;
    if (view)
        ForEachTextRef(view, [&](const CStrListRef& ref) { stopped = stopped || (ref.fID == listID && found(ref)); });
    return stopped;
}

// Whether the image holds the ID's two bytes at all: a resource without them cannot refer to
// the list, and need not be read.
bool ImageMayReferTo(Handle h, ResID id) {
    const Size size = GetHandleSize(h);
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    for (Size i = 0; i + 1 < size; ++i)
        if (bytes[i] == UInt8(UInt16(id) >> 8) && bytes[i + 1] == UInt8(id)) return true;
    return false;
}

}  // namespace

std::vector<ResID> TextListsOfImage(Handle image, const MCLSSTemplateSource* templates) {
    std::vector<ResID> lists;
    if (!image || !*image) return lists;
    const std::unique_ptr<TView> tree = ReadImageTree(image, templates);
    if (tree) AddTextListsOfTree(tree.get(), lists);
    return lists;
}

void AddTextListsOfTree(const TView* view, std::vector<ResID>& lists) {
    if (!view) return;
    ForEachTextRef(view, [&](const CStrListRef& ref) {
        if (ref.fID != kNoResource && std::find(lists.begin(), lists.end(), ref.fID) == lists.end())
            lists.push_back(ref.fID);
    });
}

bool CVBCManager::IsStrListSharedWithOthers() const { return IsStrListShown(fRsrcID, false); }

bool CVBCManager::IsStrListShown(ResID listID, bool withOurs) const {
    return AnyStrListRef(listID, withOurs, [](const CStrListRef&) { return true; });
}

std::optional<std::set<SInt16>> CVBCManager::StrListItemsOthersName() const {
    std::set<SInt16> items;
    bool unreadable = false;
    AnyStrListRef(
        fRsrcID, false,
        [&](const CStrListRef& ref) {
            items.insert(ref.fIndex);
            return false;
        },
        &unreadable);
    if (unreadable) return std::nullopt;
    return items;
}

bool CVBCManager::AnyStrListRef(ResID listID, bool withOurs, const std::function<bool(const CStrListRef&)>& found,
                                bool* unreadable) const {
    CViewRsrcSortedList* list = fDocument->GetViewRsrcList();
    for (ArrayIndex_AC i = 1; list && i <= list->GetSize(); ++i) {
        const CVBCManager* other = list->At(i);
        if (!other || (other == this && !withOurs) || other->fRsrcType != kViewResourceType || other->fIsISO) continue;
        if (other->fProtoView) {
            if (AnyRefOfTree(other->fProtoView, listID, found) || AnyRefOfTree(other->fProtoWindow, listID, found))
                return true;
            continue;
        }
        Handle image = fDocument->GetSDResource(kViewResourceType, other->fRsrcID);
        if (!image || !*image || !ImageMayReferTo(image, listID) || !gProtoViewServer) continue;
        try {
            if (AnyRefOfTree(ReadImageTree(image, fDocument->GetTemplateSource()).get(), listID, found)) return true;
        } catch (const CException_AC&) {
            // A resource that cannot be read (or copied to be read) may well use the list; it is kept.
            if (unreadable) *unreadable = true;
            return true;
        }
    }
    return false;
}
