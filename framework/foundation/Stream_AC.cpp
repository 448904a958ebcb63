/*
 * Carries bytes and values between callers and a shared, counted representation, through a chain
 * of filters that the stream owns. When the representation exposes handle bytes and the only
 * filter is exactly the big-endian one, values and byte runs are copied in place; otherwise each
 * passes every filter and then the representation. Objects go out as tagged records whose size is
 * patched in afterwards; a context numbers objects so that repeats become back-references, and a
 * class-ID table lets only the first object of a class carry its name. Reading mirrors this,
 * bounding nesting depth, rereads and record sizes against malformed input.
 */
#include "framework/foundation/Stream_AC.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <typeinfo>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ObjectHeader_AC.h"
#include "framework/foundation/RandomAccessStream_AC.h"

// Counts the records being read inside one another; a file cannot nest them without bound.
struct CStream_AC::ReadDepthGuard {
    explicit ReadDepthGuard(SInt32& depth) : fDepth(depth) {
        // The count is undone before throwing because a constructor that throws never gets its
        // destructor run.
        if (++fDepth > kMaxObjectNesting_AC) {
            --fDepth;
            ThrowException_AC(kMalformedStreamErr_AC,
                              "objects nested more than " + std::to_string(kMaxObjectNesting_AC) + " deep");
        }
    }
    ~ReadDepthGuard() { --fDepth; }
    SInt32& fDepth;
};

CStream_AC::CStream_AC(CStreamRep_AC* rep) : fRep(rep) { ThrowIfNULL_AC(rep, paramErr); }

// Every filter in the chain is deleted here, so a filter given to AddFilter belongs to the stream
// from then on.
CStream_AC::~CStream_AC() {
    while (CDataFilter_AC* filter = fFirstFilter) {
        fFirstFilter = filter->GetNext();
        delete filter;
    }
    fRep = CRefPtr_AC<CStreamRep_AC>();
}

// --- representation and bytes

void CStream_AC::SetStreamRep(CStreamRep_AC* rep) {
    // Assigning a new counted reference acquires the new representation and releases the old one;
    // the comparison skips that work when they are the same.
    if (rep != fRep.get()) fRep = CRefPtr_AC<CStreamRep_AC>(rep);
    // The new representation may expose different handle bytes, so the fast-path decision is
    // redone on next use.
    fDirectState = kDirectUnknown;
}

void CStream_AC::DecideDirectBytes() {
    fDirectState = kDirectDecided;
    fDirectBytes = nullptr;
    if (!BytesGoStraightToTheRep()) return;
    // typeid rejects a subclass of the big-endian filter as well as any second filter, since
    // either might change bytes in a way the in-place copy would skip.
    if (!fFirstFilter || fFirstFilter->GetNext() || typeid(*fFirstFilter) != typeid(CBigEndianFilter_AC)) return;
    fDirectBytes = fRep->DirectBytes();
}

namespace {
// Whether a run of bytes fits between the position and the size of handle bytes.
bool Fits(const CHandleBytes_AC* bytes, SInt32 count) {
    // Zero-length runs never take the fast path. Example: position 6, size 10 fits a count of 4
    // but not 5.
    return bytes && count > 0 && bytes->fPosition >= 0 && bytes->fSize - bytes->fPosition >= count;
}
}  // namespace

void CStream_AC::WriteBytes(const void* buffer, SInt32 count) {
    // The big-endian filter passes byte runs as they are.
    if (CHandleBytes_AC* bytes = BigEndianHandleBytes(); Fits(bytes, count)) {
        std::memcpy(*bytes->fHandle + bytes->fPosition, buffer, size_t(count));
        bytes->fPosition += count;
        return;
    }
    // Filters run first to last, each able to hand back a different buffer for the next one and
    // for the representation.
    for (CDataFilter_AC* f = fFirstFilter; f; f = f->GetNext()) buffer = f->FilterOutputBytes(buffer, count);
    fRep->WriteBytes(buffer, count);
}

void CStream_AC::ReadBytes(void* buffer, SInt32 count) {
    if (CHandleBytes_AC* bytes = BigEndianHandleBytes(); Fits(bytes, count)) {
        std::memcpy(buffer, *bytes->fHandle + bytes->fPosition, size_t(count));
        bytes->fPosition += count;
        return;
    }
    fRep->ReadBytes(buffer, count);
    // The representation fills the buffer first, then each filter works on it in place, first to
    // last.
    for (CDataFilter_AC* f = fFirstFilter; f; f = f->GetNext()) f->FilterInputBytes(buffer, count);
}

void CStream_AC::Flush() { fRep->Flush(); }
SInt32 CStream_AC::GetWritePosition() { return fRep->GetWritePosition(); }
void CStream_AC::SetWritePosition(SInt32 position) { fRep->SetWritePosition(position); }
void CStream_AC::SetReadPosition(SInt32 position) { fRep->SetReadPosition(position); }
SInt32 CStream_AC::GetReadPosition() { return fRep->GetReadPosition(); }

// Filters run in the order they were added; the new one is cut off from any chain it came with,
// and the fast path is decided again.
void CStream_AC::AddFilter(CDataFilter_AC* filter) {
    ThrowIfNULL_AC(filter, paramErr);
    filter->SetNext(nullptr);
    fDirectState = kDirectUnknown;
    if (!fFirstFilter) {
        fFirstFilter = filter;
        return;
    }
    CDataFilter_AC* last = fFirstFilter;
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(filter);
}

SInt32 CStream_AC::BytesRemaining() {
    // A stream's class does not change once it is made: one cast answers for its life.
    if (!fRandomAccessKnown) {
        fRandomAccess = dynamic_cast<CRandomAccessStream_AC*>(this);
        fRandomAccessKnown = true;
    }
    CRandomAccessStream_AC* randomAccess = fRandomAccess;
    if (!randomAccess) return -1;
    // Example: size 100 and position 120 answer 0, not -20; -1 means the stream has no size at
    // all.
    return std::max<SInt32>(randomAccess->GetSize() - randomAccess->GetPosition(), 0);
}

SInt32 CStream_AC::BytesRemainingInRecord() {
    const SInt32 remaining = BytesRemaining();
    if (fRecordEnd < 0) return remaining;
    // A negative fRecordEnd means no record is open. Example: record end 50, read position 40, 100
    // bytes left gives 10; on a stream without a size only the record bounds it, capped to 32
    // bits.
    const SInt64 inRecord = std::max<SInt64>(fRecordEnd - GetReadPosition(), 0);
    return remaining < 0 ? SInt32(std::min<SInt64>(inRecord, 0x7FFFFFFF))
                         : SInt32(std::min<SInt64>(inRecord, remaining));
}

void CStream_AC::RereadFrom(SInt32 position) {
    SInt32 current = GetReadPosition();
    if (position >= current) {
        SetReadPosition(position);
        return;
    }
    // Eight times the stream's bytes: far more than any real resource rereads (none does).
    SInt32 remaining = BytesRemaining();
    // Example: reading at 1000 with nothing left allows 8 × 1000 + 4096 = 12096 bytes of backing
    // up in total, counted over the stream's whole life; forward moves never count.
    SInt64 allowance = 8 * (SInt64(current) + std::max<SInt32>(remaining, 0)) + 4096;
    fRereadBytes += current - position;
    if (fRereadBytes > allowance)
        ThrowException_AC(kMalformedStreamErr_AC, "records cut back into themselves too often");
    SetReadPosition(position);
}

// --- primitive values

void CStream_AC::WriteBoolean(bool value) {
    // In place, the byte written is 0 or 1 and no filter sees the value.
    if (CHandleBytes_AC* bytes = BigEndianHandleBytes(); Fits(bytes, 1)) {
        (*bytes->fHandle)[bytes->fPosition++] = value ? 1 : 0;
        return;
    }
    // On the slow path each filter's boolean hook runs, then the byte passes WriteBytes and its
    // byte filters as well.
    for (CDataFilter_AC* f = fFirstFilter; f; f = f->GetNext()) f->FilterOutputBoolean(value);
    UInt8 byte = value ? 1 : 0;
    WriteBytes(&byte, 1);
}

bool CStream_AC::ReadBoolean() {
    if (CHandleBytes_AC* bytes = BigEndianHandleBytes(); Fits(bytes, 1))
        return (*bytes->fHandle)[bytes->fPosition++] != 0;
    UInt8 byte = 0;
    ReadBytes(&byte, 1);
    bool value = byte != 0;
    for (CDataFilter_AC* f = fFirstFilter; f; f = f->GetNext()) f->FilterInputBoolean(value);
    return value;
}

void CStream_AC::WriteString(ConstStringPtr text) {
    static const UInt8 kEmpty[1] = {0};
    // A null string goes out as a single zero length byte.
    if (!text) text = kEmpty;
    for (CDataFilter_AC* f = fFirstFilter; f; f = f->GetNext()) text = f->FilterOutputPString(text);
    // A length byte followed by that many characters; the length comes from the string as the last
    // filter returned it.
    WriteBytes(text, SInt32(text[0]) + 1);
}

CStr255_AC CStream_AC::ReadString(SInt16 maximum) {
    CStr255_AC result;
    ReadString(maximum, result);
    return result;
}

void CStream_AC::ReadString(SInt16 maximum, CStr255_AC& into) {
    UInt8 length = 0;
    ReadBytes(&length, 1);
    // The maximum counts the length byte: a maximum of 10 accepts up to 9 characters. The length
    // byte is already consumed when this throws.
    if (SInt32(length) + 1 > maximum) ThrowException_AC(paramErr, "string longer than the reader allows");
    into.SetLength(length);
    if (length) ReadBytes(into.Pascal() + 1, length);
}

void CStream_AC::WriteHandle(Handle h) {
    if (!h) {
        // A count of -1 marks a null handle, and ReadHandle answers nullptr for any negative
        // count.
        WriteStreamData_AC(SInt32(-1), *this);
        return;
    }
    SInt32 count = GetHandleSize(h);
    WriteStreamData_AC(count, *this);
    if (count > 0) WriteBytes(*h, count);
}

Handle CStream_AC::ReadHandle() {
    SInt32 count = ReadStreamValue_AC<SInt32>(*this);
    if (count < 0) return nullptr;
    SInt32 remaining = BytesRemaining();
    // Example: a count of 1,000,000 with 200 bytes left moves to the end and throws eofErr. The
    // static_cast holds because BytesRemaining answers 0 or more only for a random-access stream.
    if (remaining >= 0 && count > remaining) {
        // A count the stream cannot hold is refused before anything is allocated; the position
        // ends where a short read would have left it.
        auto* randomAccess = static_cast<CRandomAccessStream_AC*>(this);
        randomAccess->SetPosition(randomAccess->GetSize());
        ThrowException_AC(eofErr, "handle runs past the end of the stream");
    }
    if (remaining >= 0) {
        // The handle leaves the owner only through release after every byte has arrived.
        OwnedHandle h(NewHandle(count));
        ThrowIfMemError_AC();
        if (count > 0) ReadBytes(*h, count);
        return h.release();
    }
    // A stream that cannot tell its size: grow as the bytes arrive rather than trust the count.
    constexpr SInt32 kChunk = 64 * 1024;
    OwnedHandle h(NewHandle(0));
    ThrowIfMemError_AC();
    // Example: a count of 150000 reads steps of 65536, 65536 and 18928, so a false count fails
    // when the data runs out rather than by one large allocation.
    for (SInt32 done = 0; done < count;) {
        SInt32 step = std::min(kChunk, count - done);
        SetHandleSize(h.get(), done + step);
        ThrowIfMemError_AC();
        ReadBytes(*h + done, step);
        done += step;
    }
    return h.release();
}

void CStream_AC::WriteWordAlign() {
    // One zero byte pads an odd position to an even one; an even position writes nothing.
    if (GetWritePosition() & 1) WriteStreamData_AC(char(0), *this);
}

void CStream_AC::ReadWordAlign() {
    if (GetReadPosition() & 1) (void)ReadStreamValue_AC<char>(*this);
}

// --- class-ID table and context

void CStream_AC::RegisterClassID(SInt32 key, SInt32 value) {
    // Key 0 is never stored, and LookupClassID answers 0 both for it and for any unknown key.
    if (key == 0) return;
    // Lookups answer the first entry of a key, so a second one would change nothing.
    if (fClassIDLookup.contains(key)) return;
    // The table stops at 0x7FFF classes.
    if (fClassIDCount == 0x7FFF) ThrowException_AC(kMalformedStreamErr_AC, "too many classes on one stream");
    fClassIDs.emplace_back(key, value);
    fClassIDLookup.emplace(key, value);
    ++fClassIDCount;
}

SInt32 CStream_AC::LookupClassID(SInt32 key) const {
    if (key == 0) return 0;
    auto it = fClassIDLookup.find(key);
    return it == fClassIDLookup.end() ? 0 : it->second;
}

void CStream_AC::SetContext(std::unique_ptr<CStreamContext_AC> context) { fContext = std::move(context); }

void CStream_AC::ResetContext() {
    if (!fContext) return;
    SInt32 count = fContext->GetCount();
    // Example: at 20 entries, Remove(9, 13) keeps entries 1 to 8 and the last seven, which become
    // 9 to 15.
    if (count > 15) fContext->Remove(9, count - 7);
}

// --- writing objects

void CStream_AC::WriteStreamObject(const MStreamable_AC* object, bool standard) {
    // An object the context already holds becomes a back-reference to its index, since Add with
    // force false answers added as false for it.
    SInt16 tag = !object ? kNilObjectTag : standard ? kSignatureObjectTag : kClassIDObjectTag;
    SInt32 index = 0;
    if (object && fContext) {
        bool added = false;
        index = fContext->Add(object, false, added);
        if (!added) tag = kBackReferenceTag;
    }
    WriteTaggedObject(object, tag, index);
}

void CStream_AC::WriteTaggedObject(const MStreamable_AC* object, SInt16 tag, SInt32 index) {
    WriteStreamData_AC(tag, *this);
    if (tag == kNilObjectTag) return;
    if (tag == kBackReferenceTag) {
        WriteStreamData_AC(index, *this);
        return;
    }
    // The header writes a size placeholder, the object writes its body, then the placeholder is
    // filled with the real size.
    try {
        SInt32 sizePosition = 0;
        if (tag == kSignatureObjectTag)
            WriteStdObject(object, sizePosition);
        else
            WriteObject(object, sizePosition);
        object->WriteTo(*this);
        WriteObjectSize(sizePosition);
    } catch (...) {
        // The record is unfinished: nothing written later may refer back to it.
        if (fContext && index > 0) fContext->ForgetFrom(index);
        throw;
    }
}

void CStream_AC::WriteObjectSize(SInt32 sizePosition) {
    SInt32 end = GetWritePosition();
    // Every object record's size is filled in after it: with the bytes at hand, in its place,
    // big-endian as the filter writes it, without moving there and back.
    if (CHandleBytes_AC* bytes = BigEndianHandleBytes();
        bytes && bytes->fPosition == end && sizePosition >= 0 && sizePosition <= bytes->fSize - 4) {
        // The size runs from the size field to the record's end and so counts its own four bytes:
        // a field at 10 and an end at 30 give 20.
        const UInt32 size = UInt32(end - sizePosition);
        auto* at = reinterpret_cast<UInt8*>(*bytes->fHandle) + sizePosition;
        at[0] = UInt8(size >> 24);
        at[1] = UInt8(size >> 16);
        at[2] = UInt8(size >> 8);
        at[3] = UInt8(size);
        return;
    }
    // The slow way moves back to the placeholder, writes the size through the filters, and returns
    // to the end.
    SetWritePosition(sizePosition);
    WriteStreamData_AC(SInt32(end - sizePosition), *this);
    SetWritePosition(end);
}

namespace {
const CClassDesc_AC& RegisteredClassOf(const MStreamable_AC& object) {
    // An unregistered class throws kUnregisteredClassErr_AC naming its type.
    const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromTypeID(object);
    if (!desc)
        ThrowException_AC(kUnregisteredClassErr_AC,
                          std::string("object of an unregistered class (") + typeid(object).name() + ") written");
    return *desc;
}
}  // namespace

void CStream_AC::WriteObject(const MStreamable_AC* object, SInt32& sizePosition) {
    const CClassDesc_AC& desc = RegisteredClassOf(*object);
    SInt32 classID = desc.fClassID;
    // Only the first object of a class on this stream carries the class name.
    CStr255_AC name;
    // A class ID not yet in the table is written with the class name and registered as mapping to
    // itself, so later objects of the class go with an empty name.
    if (LookupClassID(classID) == 0) {
        name = desc.fClassName;
        RegisterClassID(classID, classID);
    }
    WriteStreamData_AC(classID, *this);
    // The placeholder's position is passed back so that WriteObjectSize can patch it after the
    // body.
    sizePosition = GetWritePosition();
    WriteStreamData_AC(kObjectSizePlaceholder, *this);
    WriteString(name);
}

void CStream_AC::WriteStdObject(const MStreamable_AC* object, SInt32& sizePosition) {
    const CClassDesc_AC& desc = RegisteredClassOf(*object);
    OSType signature = object->GetStandardSignature();
    CStr255_AC name;
    // An object without a signature always names its class.
    if (signature == kNoIdentifier) {
        name = desc.fClassName;
    } else {
        // A subclass that shares its base class's signature names itself, and so does a class
        // whose signature no registration binds: the reader could not make it from the
        // signature alone.
        const CClassDesc_AC* bound = CClassRegistration_AC::GetClassDescFromSignature(signature);
        if (!bound || std::strcmp(bound->fClassName, desc.fClassName) != 0) name = desc.fClassName;
    }
    // The same header layout as WriteObject: key, size placeholder, name.
    WriteStreamData_AC(UInt32(signature), *this);
    sizePosition = GetWritePosition();
    WriteStreamData_AC(kObjectSizePlaceholder, *this);
    WriteString(name);
}

// --- reading objects

MStreamable_AC* CStream_AC::ReadStreamObject(bool& found) {
    // Clearing the last-read state first keeps DisposeOfLastReadObject from deleting an object
    // returned by an earlier call.
    found = false;
    fLastReadObject = nullptr;
    fLastReadIndex = 0;
    fLastReadMade = false;

    SInt16 tag = ReadStreamValue_AC<SInt16>(*this);
    // A nil record is found and answers nullptr.
    if (tag == kNilObjectTag) {
        found = true;
        return nullptr;
    }
    if (tag == kBackReferenceTag) {
        SInt32 index = ReadStreamValue_AC<SInt32>(*this);
        // An index outside the context (or of an object that is gone) reads as not found.
        MStreamable_AC* object = fContext ? fContext->Find(index) : nullptr;
        found = object != nullptr;
        fLastReadObject = object;
        return object;
    }
    // An unknown tag answers nullptr and not found, having read only the tag.
    if (tag != kClassIDObjectTag && tag != kSignatureObjectTag) return nullptr;

    // Depth counts only full records; nil and back-references never nest.
    ReadDepthGuard depth(fReadDepth);
    MStreamable_AC* object = tag == kClassIDObjectTag ? ReadObject(found) : ReadStdObject(found);
    SInt32 index = 0;
    // The index is taken before ReadFrom, so objects read inside this one get later indices, and
    // back-references to it inside its own body resolve.
    if (found && fContext) {
        if (object) {
            index = fContext->AppendNew(object);
        } else {
            bool added = false;
            index = fContext->Add(nullptr, false, added);
        }
    }
    if (object) {
        const SInt64 outerRecordEnd = fRecordEnd;
        // While the body reads, the record bounds are those of this record's header; the outer
        // bound returns afterwards on both paths.
        fRecordEnd = fHeaderRecordEnd;
        try {
            object->ReadFrom(*this);
        } catch (...) {
            fRecordEnd = outerRecordEnd;
            // Forgetting this entry and everything after it keeps later back-references from
            // resolving to the object deleted next.
            if (fContext && index > 0) fContext->ForgetFrom(index);
            delete object;
            throw;
        }
        fRecordEnd = outerRecordEnd;
    }
    fLastReadObject = object;
    fLastReadIndex = index;
    fLastReadMade = object != nullptr;
    return object;
}

void CStream_AC::DisposeOfLastReadObject() {
    // Only an object made by the last read is deleted; an object reached by back-reference is
    // never deleted here.
    if (!fLastReadMade || !fLastReadObject) return;
    if (fContext && fLastReadIndex > 0) fContext->ForgetFrom(fLastReadIndex);
    delete fLastReadObject;
    fLastReadObject = nullptr;
    fLastReadMade = false;
}

void CStream_AC::SkipObject(SInt32 sizePosition, SInt32 size) {
    // The size counts its own four bytes and at least the name's length byte; the end it gives
    // must lie ahead of what has been read and inside the stream.
    SInt64 end = SInt64(sizePosition) + size;
    SInt32 remaining = BytesRemaining();
    SInt32 position = GetReadPosition();
    // Example: a size field at 100 with size 20 ends at 120, accepted only if 120 is not behind
    // the read position and, on a sized stream, not past its end; a size under 5 is refused.
    if (size < 5 || end < position || (remaining >= 0 && end > SInt64(position) + remaining))
        ThrowException_AC(kMalformedStreamErr_AC, "object size " + std::to_string(size) + " at offset " +
                                                      std::to_string(sizePosition) + " points outside its record");
    SetReadPosition(SInt32(end));
}

MStreamable_AC* CStream_AC::ReadObject(bool& found) {
    found = false;
    const auto [key, sizePosition, size, name] = ReadObjectHeader_AC(*this);
    const SInt32 streamClassID = SInt32(key);

    SInt32 classID = 0;
    // A named record binds the stream's class ID to this program's class ID; an unnamed one relies
    // on an earlier named record with the same stream ID.
    if (!name.IsEmpty()) {
        if (const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(name.View())) {
            classID = desc->fClassID;
            RegisterClassID(streamClassID, classID);
        }
    } else {
        classID = LookupClassID(streamClassID);
    }
    MStreamable_AC* object = classID ? CClassRegistration_AC::NewByClassID(classID) : nullptr;
    if (!object) {
        SkipObject(sizePosition, size);
        // A skipped record counts as found only when both its stream class ID and the resolved
        // class ID are 0; an unknown class reads as not found.
        found = classID == 0 && streamClassID == 0;
        return nullptr;
    }
    found = true;
    return object;
}

MStreamable_AC* CStream_AC::ReadStdObject(bool& found) {
    found = false;
    const auto [signature, sizePosition, size, name] = ReadObjectHeader_AC(*this);

    // A record whose signature and name make no object is skipped and reads as not found.
    MStreamable_AC* object = NewObjectBySignature_AC(signature, name.View());
    if (!object) {
        SkipObject(sizePosition, size);
        return nullptr;
    }
    found = true;
    return object;
}
