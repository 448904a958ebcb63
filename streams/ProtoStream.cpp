#include "streams/ProtoStream.h"

#include <algorithm>
#include <memory>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/Slider.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "framework/foundation/ObjectHeader_AC.h"
#include "streams/ObjectKind.h"
#include "streams/ProtoViewServer.h"
#include "framework/views/ReadingObject.h"

namespace {

// The shared adorners hold the first context indices of every view stream.
constexpr SInt32 kSharedAdornerCount = 7;
constexpr SInt16 kBeepTicks = 10;

// The system's text comparison orders any two different texts apart, so two names are the same
// exactly when their bytes are: no need to weigh them by the collation.
bool SameName(std::string_view a, std::string_view b) { return a == b; }

// Objects whose unread bytes sit at the end of their own record, where they are written back.
bool KeepsTrailingBytes(const MStreamable_AC* object) {
    return IsKind(object, kKindBehavior | kKindAdorner | kKindDrawingEnvironment);
}

bool IsBehaviorOrAdorner(const MStreamable_AC* object) { return IsKind(object, kKindBehavior | kKindAdorner); }

// The object's record, made (with an empty name) when it has none.
CExtraInfo& RecordOf(const MStreamable_AC* object) {
    CObjectDictionary& dictionary = ObjectDictionary();
    if (CExtraInfo* info = dictionary.GetInfoForOwner(object)) return *info;
    return *dictionary.MakeNewExtraInfo(object, {}, true);
}

// Concatenates two handles into a new one; either may be missing.
Handle JoinHandles(Handle first, Handle second) {
    SInt32 a = first ? GetHandleSize(first) : 0;
    SInt32 b = second ? GetHandleSize(second) : 0;
    OwnedHandle joined(NewHandle(a + b));
    ThrowIfMemError_AC();
    if (a) std::memcpy(*joined, *first, size_t(a));
    if (b) std::memcpy(*joined + a, *second, size_t(b));
    return joined.release();
}

// The adorners a writer always names beside their signature.
const struct {
    OSType signature;
    const char* name;
} kNamedAdorners[] = {
    {'bfad', "TBorderFrameAdorner"},
    {'bgad', "TBackgroundAdorner"},
    {'mbad', "TModalBackgroundAdorner"},
    {'nbad', "TNotchedBorderFrameAdorner"},
    {'ngad', "TNotchedWhiteBackgroundAdorner"},
};

// Sets the read position back when a probe ends, however it ends.
class CRestorePosition {
public:
    explicit CRestorePosition(CRandomAccessStream_AC& stream) : fStream(stream), fPosition(stream.GetPosition()) {}
    ~CRestorePosition() {
        try {
            fStream.SetPosition(fPosition);
        } catch (...) {
            // A position the stream held a moment ago is always valid; nothing to do otherwise.
        }
    }
    SInt32 Saved() const { return fPosition; }

private:
    CRandomAccessStream_AC& fStream;
    SInt32 fPosition;
};

}  // namespace

CProtoStream::CProtoStream(Handle h, TProtoViewServer* server)
    : CHandleStream_AC(h, kProtoStreamGrowth, false), fServer(server) {
    ThrowIfNULL_AC(server, paramErr);
    // Writing a large tree would otherwise reallocate the handle every 512 bytes; the stream
    // cuts the handle to what was written, so the extra room never shows.
    HandleRep()->SetProportionalGrowth(true);
}

bool CProtoStream::BytesGoStraightToTheRep() const {
    // Framing is this class's own, its bytes are a handle stream's; a subclass may differ.
    return typeid(*this) == typeid(CProtoStream);
}

// --- reading

MStreamable_AC* CProtoStream::ReadStreamObject(bool& found) {
    const SInt16 slot = gReadingObject;
    const SInt32 start = GetPosition();
    // An object record's header is read once, as the object is made (ReadObject, ReadStdObject),
    // which notes where it ends; the records of the objects it holds are noted after it.
    const size_t depth = fRecordHeaders.size();
    CScopeExit_AC forget([this, depth] { fRecordHeaders.resize(depth); });

    MStreamable_AC* object = CStream_AC::ReadStreamObject(found);
    if (fRecordHeaders.size() <= depth) return object;  // no object record: nil, a back-reference
    if (!object || !LastReadMadeObject()) return object;
    const SInt32 headerEnd = fRecordHeaders[depth].headerEnd;
    const SInt64 recordEnd = fRecordHeaders[depth].recordEnd;

    try {
        // The object's header promised its record ends here; a record that cannot end there is
        // no record at all.
        if (recordEnd < headerEnd || recordEnd > GetSize())
            ThrowException_AC(kMalformedStreamErr_AC,
                              "object size at offset " + std::to_string(start + 6) + " points outside the stream");
        const SInt32 end = SInt32(recordEnd);
        // Template data follow the fields of an adorner or behavior inside its record. Only a
        // record that made an object has them: a back-reference is followed by the next entry.
        if ((slot == kReadingAdorners || slot == kReadingBehaviors) && IsBehaviorOrAdorner(object)) {
            fRecordEnd = end;
            CScopeExit_AC clear([this] { fRecordEnd = -1; });
            ReadCLSSData(object);
        }
        SInt32 position = GetPosition();
        if (position < end) {
            if (!StoreUnreadBytes(object, end))
                NoteReadFault(std::to_string(end - position) + " bytes of the object record at offset " +
                              std::to_string(start) + " were not read");
            SetPosition(end);
            if (!AllowExtraData()) SysBeep(kBeepTicks);
        } else if (position > end) {
            NoteReadFault("the object record at offset " + std::to_string(start) + " was read " +
                          std::to_string(position - end) + " bytes past its end");
            SetPosition(end);
            SysBeep(kBeepTicks);
        }
    } catch (...) {
        DisposeOfLastReadObject();
        found = false;
        throw;
    }
    return object;
}

bool CProtoStream::StoreUnreadBytes(const MStreamable_AC* object, SInt32 end) {
    // An adorner, behavior or drawing environment of a class that reads fewer bytes than its
    // record holds keeps the rest, which is written back at the end of its record; behind the
    // template data just read for it, when its class's template reads less than the record holds.
    if (!fServer->GetEditorMode() || !KeepsTrailingBytes(object)) return false;
    CExtraInfo& record = RecordOf(object);
    OwnedHandle rest(ReadExtraData(end - GetPosition()));
    if (record.GetSize() > 0)
        record.SetData(JoinHandles(record.GetData(), rest.get()));
    else
        record.SetData(rest.release());
    return true;
}

void CProtoStream::NoteReadFault(std::string fault) {
    // The first says where the reading went wrong; what follows from it says no more.
    if (fReadFault.empty()) fReadFault = std::move(fault);
}

MStreamable_AC* CProtoStream::ReadObject(bool& found) {
    found = false;
    auto [key, sizePosition, size, name] = ReadObjectHeader_AC(*this);
    NoteRecordHeaderRead(sizePosition, size);
    const SInt32 streamClassID = SInt32(key);

    SInt32 classID = 0;
    if (!name.IsEmpty()) {
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(name.View());
        if (!desc && gReadingObject == kReadingDrawingEnvironment)
            desc = CClassRegistration_AC::GetClassDescFromClassName("TDrawingEnvironment");
        if (desc) {
            classID = desc->fClassID;
            RegisterClassID(streamClassID, classID);
            fStreamClassNames.try_emplace(streamClassID, name);
        }
    } else {
        classID = LookupClassID(streamClassID);
        // A writer names a class only the first time; later objects of it still bear that name.
        auto introduced = fStreamClassNames.find(streamClassID);
        if (introduced != fStreamClassNames.end()) name = introduced->second;
    }

    MStreamable_AC* object = classID ? CClassRegistration_AC::NewByClassID(classID) : nullptr;
    if (!object) {
        found = streamClassID == 0;
        SkipObject(sizePosition, size);
        fServer->AddSkipped();
        return nullptr;
    }
    found = true;
    std::unique_ptr<MStreamable_AC> owned(object);
    if (fServer->GetEditorMode() && !name.IsEmpty() && !SameName(RegisteredClassNameView(object), name.View()))
        ObjectDictionary().MakeNewExtraInfo(object, name, true);
    return owned.release();
}

MStreamable_AC* CProtoStream::ReadStdObject(bool& found) {
    found = false;
    auto [signature, sizePosition, size, name] = ReadObjectHeader_AC(*this);
    NoteRecordHeaderRead(sizePosition, size);
    const CStr255_AC nameAsRead = name;
    const bool editorMode = fServer->GetEditorMode();

    if (editorMode) signature = fServer->ReMapClass(signature, name);
    MStreamable_AC* object = NewObjectBySignature_AC(signature, name.View());
    // A signature no class bears beside the name of a registered class: made by the name.
    if (!object && name.IsEmpty() && !nameAsRead.IsEmpty())
        object = CClassRegistration_AC::NewByClassName(nameAsRead.View());
    if (!object) {
        const char* generic = gReadingObject == kReadingAdorners             ? "TAdorner"
                              : gReadingObject == kReadingBehaviors          ? "TBehavior"
                              : gReadingObject == kReadingDrawingEnvironment ? "TDrawingEnvironment"
                                                                             : nullptr;
        if (!generic) fServer->AddSkipped();
        object = generic ? CClassRegistration_AC::NewByClassName(generic) : nullptr;
        if (!object) {
            SkipObject(sizePosition, size);
            return nullptr;
        }
    }
    found = true;
    std::unique_ptr<MStreamable_AC> owned(object);
    if (editorMode) fServer->AddABehavior(object, SameName(name.View(), nameAsRead.View()) ? CStr255_AC() : nameAsRead);
    return owned.release();
}

void CProtoStream::ReadCLSSData(MStreamable_AC* object) {
    SInt32 count = DetectCLSSData(object);
    if (fRecordEnd >= 0) count = std::min(count, std::max<SInt32>(fRecordEnd - GetPosition(), 0));
    if (count <= 0) return;
    RecordOf(object).SetData(ReadExtraData(count));
}

void CProtoStream::ConfirmViewAlignmentForRead(TView* view) {
    SInt32 count = DetectCLSSData(view);
    // A template names what its class carries; only the view's record says whether this view
    // carries it (a template named after a class whose views were written without any).
    if (count > 0 && !fRecordHeaders.empty()) count = FitViewCLSSData(count, fRecordHeaders.back().recordEnd);
    if (count == 0) {
        // A view made in place of the class its record names did not read that class's own
        // fields: they are kept whatever the preference says, or the record, which still names
        // the class, would be written back without them.
        // Only a class this program knows says where its fields end; an unknown name leaves the
        // boundary a guess, which the preference decides as for any other view.
        const CExtraInfo* record = ObjectDictionary().GetInfoForOwner(view);
        const bool standIn = fServer->GetEditorMode() && record && !record->GetClassName().IsEmpty() &&
                             CClassRegistration_AC::GetClassDescFromClassName(record->GetClassName().View()) &&
                             CClassRegistration_AC::GetSignatureFromClassName(record->GetClassName().View()) !=
                                 view->GetStandardSignature();
        if (!AllowExtraData() && !standIn) return;
        // The fields a stand-in leaves unread are the class's own, whose first bytes may well
        // look like an empty subview list (a slider of no tick marks starts with a zero): only
        // the list that ends the view's record is its own.
        count = standIn ? DetectExtraDataInRecord() : -1;
        if (count < 0) count = DetectExtraData();
    }
    if (count <= 0) return;
    RecordOf(view).SetData(ReadExtraData(count));
}

SInt32 CProtoStream::DetectCLSSData(const MStreamable_AC* object) {
    // Without class templates nothing is template data: spare every object the name lookup.
    if (!fServer->GetTemplates()) return 0;
    CStr255_AC name;
    ObjectDictionary().GetOwnerClassName(object, name, true);
    return name.IsEmpty() ? 0 : DetectCLSSData(name);
}

SInt32 CProtoStream::DetectCLSSData(const CStr255_AC& className) {
    CRestorePosition restore(*this);
    try {
        fServer->ReadCLSSData(*this, className);
    } catch (const CException_AC& e) {
        // Template data cut short by the end of the stream are what there is of them.
        if (e.GetError() != eofErr) throw;
        return GetSize() - restore.Saved();
    }
    return GetPosition() - restore.Saved();
}

Handle CProtoStream::ReadExtraData(SInt32 count) {
    if (count <= 0) return nullptr;
    if (count > GetSize() - GetPosition()) {
        SetPosition(GetSize());
        ThrowException_AC(eofErr, "extra data run past the end of the stream");
    }
    OwnedHandle h(NewHandle(count));
    ThrowIfMemError_AC();
    ReadBytes(*h, count);
    return h.release();
}

SInt32 CProtoStream::DetectExtraData() {
    CRestorePosition restore(*this);
    const SInt32 s0 = restore.Saved();
    const SInt32 remaining = GetSize() - s0;
    const SInt16 a = ReadStreamValue_AC<SInt16>(*this);  // fewer than 2 bytes: end of file
    if (remaining == 2) return 0;
    if (remaining == 3) return 1;
    if (remaining == 4) {
        UInt16 b = ReadStreamValue_AC<UInt16>(*this);
        return a == 1 && b == 0 ? 0 : 2;
    }
    // Right after the fields, a subview list of any length whose records all chain up is the
    // view's own: a root with more subviews than the guess allows elsewhere is read, not taken
    // for extra data that would swallow its subviews.
    auto passes = [&](SInt32 offset) {
        SetPosition(s0 + offset);
        SInt16 count = ReadStreamValue_AC<SInt16>(*this);
        UInt16 tag = ReadStreamValue_AC<UInt16>(*this);
        const bool plausibleCount = count >= 0 && (offset == 0 || count <= kMaxPlausibleSubViews);
        return tag <= 3 && plausibleCount && !SubViewSizesDontCheckOut(count);
    };
    if (remaining >= 6 && passes(0)) return 0;
    for (SInt32 offset = -1;; ++offset) {
        if (remaining < offset + 8) return remaining - 4;
        if (s0 + offset < 0) continue;
        if (passes(offset)) return std::max<SInt32>(offset, 0);
    }
}

SInt32 CProtoStream::DetectExtraDataInRecord() {
    return fRecordHeaders.empty() ? -1 : DetectExtraDataInRecord(fRecordHeaders.back().recordEnd);
}

SInt32 CProtoStream::DetectExtraDataInRecord(SInt64 recordEnd) {
    CRestorePosition restore(*this);
    const SInt64 end = std::min<SInt64>(recordEnd, GetSize());
    if (end < SInt64(restore.Saved()) + 2) return -1;
    const size_t length = size_t(end - restore.Saved());
    std::vector<UInt8> bytes(length);
    ReadBytes(bytes.data(), SInt32(length));
    auto word = [&](size_t at) { return UInt16(bytes[at] << 8 | bytes[at + 1]); };
    // How many whole records (a tag, a class ID or signature, a size counted from the size
    // field) lie one after the other from each offset to the end of the view's record; -1 where
    // none do. Worked out from the end, so that every offset is looked at once.
    constexpr SInt16 kMoreThanPlausible = kMaxPlausibleSubViews + 1;
    std::vector<SInt16> records(length + 1, -1);
    records[length] = 0;
    for (size_t at = length; at-- > 0;) {
        if (at + 10 > length) continue;
        const UInt16 tag = word(at);
        if (tag != UInt16(kClassIDObjectTag) && tag != UInt16(kSignatureObjectTag)) continue;
        const SInt64 size = SInt32(UInt32(word(at + 6)) << 16 | word(at + 8));
        const SInt64 next = SInt64(at) + 6 + size;
        if (size < 4 || next > SInt64(length) || records[size_t(next)] < 0) continue;
        records[at] = SInt16(std::min<SInt32>(records[size_t(next)] + 1, kMoreThanPlausible));
    }
    // The first count followed by that many records that end the view's record.
    for (size_t list = 0; list + 2 <= length; ++list) {
        const SInt16 count = SInt16(word(list));
        if (count >= 0 && count <= kMaxPlausibleSubViews && records[list + 2] == count) return SInt32(list);
    }
    return -1;
}

SInt32 CProtoStream::FitViewCLSSData(SInt32 count, SInt64 recordEnd) {
    if (count <= 0 || SubViewListEndsAt(GetPosition() + count, recordEnd)) return count;
    const SInt32 held = DetectExtraDataInRecord(recordEnd);
    return held < 0 ? count : held;
}

bool CProtoStream::SubViewListEndsAt(SInt32 listStart, SInt64 recordEnd) {
    const SInt64 end = std::min<SInt64>(recordEnd, GetSize());
    if (listStart < 0 || SInt64(listStart) + 2 > end) return false;
    CRestorePosition restore(*this);
    SetPosition(listStart);
    const SInt16 count = ReadStreamValue_AC<SInt16>(*this);
    if (count < 0) return false;
    SInt64 at = SInt64(listStart) + 2;
    for (SInt16 i = 0; i < count; ++i) {
        // A tag, a class ID or signature, and a size that counts itself and what follows it.
        if (at + 10 > end) return false;
        SetPosition(SInt32(at));
        const UInt16 tag = ReadStreamValue_AC<UInt16>(*this);
        if (tag != UInt16(kClassIDObjectTag) && tag != UInt16(kSignatureObjectTag)) return false;
        (void)ReadStreamValue_AC<UInt32>(*this);
        const SInt32 size = ReadStreamValue_AC<SInt32>(*this);
        if (size < 4) return false;
        at += 6 + SInt64(size);
    }
    return at == end && end == recordEnd;
}

bool CProtoStream::SubViewSizesDontCheckOut(SInt16 count) {
    if (count == 0) return false;
    CRestorePosition restore(*this);
    const SInt64 p = restore.Saved();
    const SInt64 total = GetSize();
    // A record header that runs past the end makes the candidate implausible, not the read fail.
    try {
        (void)ReadStreamValue_AC<UInt32>(*this);
        SInt32 size = ReadStreamValue_AC<SInt32>(*this);
        if (size <= 1 || size >= total) return true;
        SInt64 end = p + 4 + size;
        for (SInt16 examined = 1; examined < count && end <= total; ++examined) {
            SetPosition(SInt32(end));
            (void)ReadStreamValue_AC<UInt16>(*this);
            (void)ReadStreamValue_AC<UInt32>(*this);
            size = ReadStreamValue_AC<SInt32>(*this);
            if (size <= 1 || size >= total) return true;
            end += 6 + SInt64(size);
        }
        return end > total;
    } catch (const CException_AC& e) {
        if (e.GetError() != eofErr) throw;
        return true;
    }
}

// --- writing

void CProtoStream::WriteStreamObject(const MStreamable_AC* object, bool standard) {
    // The edit-mode behavior stays out of the stream; afterwards it is the view's last behavior.
    TView* view = IsKind(object, kKindView) ? const_cast<TView*>(static_cast<const TView*>(object)) : nullptr;
    TBehavior* interaction = nullptr;
    for (TBehavior* b = view ? view->GetFirstBehavior() : nullptr; b && !interaction; b = b->GetNextBehavior())
        if (b->GetIdentifier() == kInterActionID) interaction = b;
    if (interaction) view->RemoveBehavior(interaction);
    CScopeExit_AC putBack([view, interaction] {
        if (!interaction) return;
        try {
            view->AddBehavior(interaction);
        } catch (...) {
            // It was just taken out of this chain, so it has no owner and is accepted; should
            // that ever fail, the behavior must not outlive its view unowned.
            delete interaction;
        }
    });

    const SInt32 start = GetPosition();
    if (fServer->GetConversionMode() != kNoConversion)
        WriteConversionStreamObject(object, standard);
    else
        CStream_AC::WriteStreamObject(object, standard);
    const SInt32 end = GetPosition();

    // The tag just written, from the handle itself where the bytes are there to be seen.
    SInt16 tag = 0;
    if (const CHandleBytes_AC* bytes = BigEndianHandleBytes(); bytes && start >= 0 && end - start >= 2) {
        const auto* tagBytes = reinterpret_cast<const UInt8*>(*bytes->fHandle) + start;
        tag = SInt16((tagBytes[0] << 8) | tagBytes[1]);
    } else {
        SetPosition(start);
        tag = ReadStreamValue_AC<SInt16>(*this);
        SetPosition(end);
    }
    if ((tag == kClassIDObjectTag || tag == kSignatureObjectTag) && KeepsTrailingBytes(object)) {
        WriteCLSSData(object);
        WriteObjectSize(start + 6);  // the size field follows the tag and the class ID or signature
    }
}

void CProtoStream::WriteConversionStreamObject(const MStreamable_AC* object, bool standard) {
    SInt16 tag = !object ? kNilObjectTag : standard ? kSignatureObjectTag : kClassIDObjectTag;
    SInt32 index = 0;
    CStreamContext_AC* context = GetContext();
    if (object && context) {
        bool added = false;
        index = context->Add(object, false, added);
        if (!added) {
            // Only the shared adorners are referred back to; anything else met again is written
            // again in full, and takes the next index as a reader will give it.
            if (index <= kSharedAdornerCount)
                tag = kBackReferenceTag;
            else
                index = context->Add(object, true, added);
        }
    }
    WriteTaggedObject(object, tag, index);
}

void CProtoStream::WriteObject(const MStreamable_AC* object, SInt32& sizePosition) {
    const CClassDesc_AC* desc = object ? CClassRegistration_AC::GetClassDescFromTypeID(*object) : nullptr;
    SInt32 classID = desc ? desc->fClassID : 0;
    CStr255_AC name = desc ? CStr255_AC(desc->fClassName) : CStr255_AC();

    CStr255_AC recorded;
    ObjectDictionary().GetOwnerClassName(object, recorded, false);
    if (!SameName(recorded.View(), name.View())) {
        name = recorded;
        auto substitute = fSubstituteClassIDs.find(name);
        if (substitute == fSubstituteClassIDs.end()) {
            UInt16 next = UInt16(CClassRegistration_AC::GetRegisteredClassesSize() + fSubstituteClassIDs.size() + 1);
            substitute = fSubstituteClassIDs.emplace(name, next).first;
        }
        classID = substitute->second;
    }
    if (classID == 0 || name.IsEmpty())
        ThrowException_AC(kUnregisteredClassErr_AC, "object of an unregistered class written");

    SInt32 streamClassID = LookupClassID(classID);
    if (streamClassID == 0) {
        streamClassID = CountClassIDs() + 1;
        RegisterClassID(classID, streamClassID);
    }
    WriteStreamData_AC(streamClassID, *this);
    sizePosition = GetWritePosition();
    WriteStreamData_AC(kObjectSizePlaceholder, *this);
    WriteString(name);
}

void CProtoStream::WriteStdObject(const MStreamable_AC* object, SInt32& sizePosition) {
    OSType signature = object ? object->GetStandardSignature() : kNoIdentifier;
    // The dictionary's name where it differs from the registered one, which is what it gives
    // otherwise. Nearly every object is written under its signature's own class, which names
    // nothing: the name is copied only when it is written.
    CStr255_AC name;
    std::string_view nameView;
    if (!ObjectDictionary().GetOwnerClassNameView(object, nameView)) {
        ObjectDictionary().GetOwnerClassName(object, name, false);
        nameView = name.View();
    }
    if (nameView.empty() && signature == kNoIdentifier)
        ThrowException_AC(kUnregisteredClassErr_AC, "object of an unregistered class written");
    const CClassDesc_AC* bound =
        signature != kNoIdentifier ? CClassRegistration_AC::GetClassDescFromSignature(signature) : nullptr;
    if (bound && SameName(bound->fClassName, nameView))
        name.Clear();
    else if (nameView.data() != name.Chars())
        name = nameView;

    if (signature != kNoIdentifier) {
        if (name.IsEmpty())
            for (const auto& named : kNamedAdorners)
                if (named.signature == signature) name = named.name;
    }

    const TView* view = IsKind(object, kKindView) ? static_cast<const TView*>(object) : nullptr;
    if (fServer->GetConversionMode() == kConvertToR13) {
        OSType before = signature;
        Make4OhView(signature, name);
        // A view written in the R13 form writes what it did not read after its own fields.
        if (signature != before || (view && view->GetViewVersion() == kViewVersionR13)) TransferExtraData(object);
    } else if (fServer->GetConversionMode() == kConvertTo3Oh) {
        Make3OhView(signature, name);
        // The 3.0 form has no field block to carry them: the bytes go where a 3.0 view keeps its
        // extra data, between its fields and its subviews.
        if (view && view->GetViewVersion() == kViewVersion3 && view->GetTemplateUnknownData()) {
            TView* mutableView = const_cast<TView*>(view);
            CExtraInfo& record = RecordOf(view);
            Handle joined = JoinHandles(record.GetData(), view->GetTemplateUnknownData());
            record.SetData(joined);
            mutableView->SetTemplateUnknownData(nullptr);
        }
    }

    WriteStreamData_AC(UInt32(signature), *this);
    sizePosition = GetWritePosition();
    WriteStreamData_AC(kObjectSizePlaceholder, *this);
    WriteString(name);
}

void CProtoStream::ConfirmViewAlignmentForWrite(const TView* view) { WriteCLSSData(view); }

void CProtoStream::WriteCLSSData(const MStreamable_AC* object) {
    Handle data = nullptr;
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(object, data, size);
    if (data && size > 0) WriteBytes(*data, std::min<SInt32>(size, GetHandleSize(data)));
}

// --- conversion

void CProtoStream::Make3OhView(OSType& signature, CStr255_AC& className) {
    for (const CFrameworkClass& form : FrameworkClassTable()) {
        if (form.fSignature != signature || form.f3OhSignature == 0) continue;
        signature = form.f3OhSignature;
        // A slider of a named subclass goes under the name the 3.0 form gives such sliders.
        const bool namedSlider = form.fSignature == TSlider::kSignature && !className.IsEmpty();
        className = namedSlider ? "TLabelsSlider" : form.fClassName;
        return;
    }
}

void CProtoStream::Make4OhView(OSType& signature, CStr255_AC& className) {
    for (const CFrameworkClass& form : FrameworkClassTable()) {
        if (form.f3OhSignature == 0 || form.f3OhSignature != signature || !SameName(className.View(), form.fClassName))
            continue;
        signature = form.fSignature;
        className.Clear();
        return;
    }
}

void CProtoStream::TransferExtraData(const MStreamable_AC* object) {
    auto* view = IsKind(object, kKindView) ? const_cast<TView*>(static_cast<const TView*>(object)) : nullptr;
    CExtraInfo* record = view ? ObjectDictionary().GetInfoForOwner(view) : nullptr;
    if (!record || !record->GetData()) return;
    Handle copy = record->GetData();
    OSErr error = HandToHand(&copy);
    ThrowIfError_AC(error);
    view->SetTemplateUnknownData(copy);
    record->SetData(nullptr);
}
