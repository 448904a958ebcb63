// The object stream: primitive values through a chain of data filters into a representation,
// strings, handles and word alignment, and the framing of objects (nil, back-reference,
// class-ID object, signature object) with a per-stream class-ID table and object context.
#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/RefCountable_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/StreamContext_AC.h"
#include "framework/foundation/StreamRep_AC.h"

class TView;
class CRandomAccessStream_AC;

// Stream data that breaks the format's own rules: an object size that would move the reader
// backwards or out of the stream, objects nested deeper than any real hierarchy, a class-ID
// table that overflows. The read is abandoned.
inline constexpr OSErr kMalformedStreamErr_AC = -31100;
// Writing an object whose class the registry does not know: a programming error.
inline constexpr OSErr kUnregisteredClassErr_AC = -31101;

// How deep object records may nest inside one another while reading (a view inside a view is
// two levels per view with its adorner list around its adorners).
inline constexpr SInt32 kMaxObjectNesting_AC = 256;

// Object record tags.
inline constexpr SInt16 kNilObjectTag = 0;
inline constexpr SInt16 kBackReferenceTag = 1;
inline constexpr SInt16 kClassIDObjectTag = 2;
inline constexpr SInt16 kSignatureObjectTag = 3;
// The size field holds this until the object's fields have been written.
inline constexpr SInt32 kObjectSizePlaceholder = 0x7FFFFFFF;
// Object names are read with this maximum, so a name holds up to 255 characters.
inline constexpr SInt16 kMaxNameRead = 256;

class CStream_AC {
public:
    explicit CStream_AC(CStreamRep_AC* rep);
    virtual ~CStream_AC();
    CStream_AC(const CStream_AC&) = delete;
    CStream_AC& operator=(const CStream_AC&) = delete;

    // Object framing. The two header writers report where the size field is.
    virtual void WriteObject(const MStreamable_AC* object, SInt32& sizePosition);
    virtual void WriteStdObject(const MStreamable_AC* object, SInt32& sizePosition);
    virtual void WriteStreamObject(const MStreamable_AC* object, bool standard);
    virtual void WriteBytes(const void* buffer, SInt32 count);
    // The header readers make the object (or skip the record) without reading its fields.
    virtual MStreamable_AC* ReadObject(bool& found);
    virtual MStreamable_AC* ReadStdObject(bool& found);
    // One whole record. The caller owns an object that this record made (LastReadMadeObject);
    // a back-reference hands back an object that belongs to somebody already.
    virtual MStreamable_AC* ReadStreamObject(bool& found);
    // Hooks for the view reader and writer of the editor; nothing to do on a plain stream.
    virtual void ConfirmViewAlignmentForRead(TView*) {}
    virtual void ConfirmViewAlignmentForWrite(const TView*) {}
    virtual void ReadCLSSData(MStreamable_AC*) {}
    virtual void WriteCLSSData(const MStreamable_AC*) {}
    virtual void ReadBytes(void* buffer, SInt32 count);
    virtual void Flush();
    virtual SInt32 GetWritePosition();
    virtual void SetWritePosition(SInt32 position);
    virtual void SetReadPosition(SInt32 position);
    virtual SInt32 GetReadPosition();
    virtual CStreamRep_AC* GetStreamRep() const { return fRep.get(); }
    virtual void SetStreamRep(CStreamRep_AC* rep);

    // Patches the size of the record whose size field is at sizePosition to end here.
    void WriteObjectSize(SInt32 sizePosition);

    // Data filters, applied in the order added; the stream owns them.
    void AddFilter(CDataFilter_AC* filter);
    CDataFilter_AC* GetFirstFilter() const { return fFirstFilter; }

    // The handle bytes under the stream when a value may take the short way to them: the one
    // filter is the big-endian one and neither the stream nor its representation does anything
    // else with the bytes. The short way writes the same bytes as the filters and the
    // representation would; nullptr when it is not open.
    CHandleBytes_AC* BigEndianHandleBytes() {
        if (fDirectState == kDirectUnknown) DecideDirectBytes();
        return fDirectBytes;
    }

    // The object context; the stream owns it. A stream without one writes no back-references.
    CStreamContext_AC* GetContext() const { return fContext.get(); }
    void SetContext(std::unique_ptr<CStreamContext_AC> context);
    // Keeps the first eight entries (the shared adorners and the stream's first object) and the
    // last seven; the ones between go.
    void ResetContext();

    // The class-ID table: on a writer registry ID -> stream ID, on a reader stream ID -> registry ID.
    void RegisterClassID(SInt32 key, SInt32 value);
    SInt32 LookupClassID(SInt32 key) const;  // 0 when absent
    SInt16 CountClassIDs() const { return fClassIDCount; }

    // What the last ReadStreamObject gave: whether it made a new object (which the caller then
    // owns) rather than resolving a back-reference.
    bool LastReadMadeObject() const { return fLastReadMade; }
    // Destroys the object that the last ReadStreamObject made when the caller cannot use it, and
    // forgets it and everything made inside it, so no later back-reference reaches them.
    void DisposeOfLastReadObject();

    void WriteBoolean(bool value);
    bool ReadBoolean();
    void WriteString(ConstStringPtr text);  // a length byte, then the characters
    template <size_t N>
    void WriteString(const CPascalStr_AC<N>& text) {
        WriteString(text.Pascal());
    }
    // Fails with paramErr, before the characters are read, when length + 1 exceeds maximum.
    CStr255_AC ReadString(SInt16 maximum);
    void ReadString(SInt16 maximum, CStr255_AC& into);  // the same into a string of the caller's
    void WriteHandle(Handle h);                         // a count and the bytes; nullptr is the count -1
    Handle ReadHandle();                                // the caller owns the handle; nullptr for a negative count
    void WriteWordAlign();
    void ReadWordAlign();

    // Bytes between the read position and the end, or -1 when the stream cannot tell.
    SInt32 BytesRemaining();
    // Moves the read position back to `position`, for a reader whose fields ran past the end
    // that its record gave: the bytes between are read again. A stream allows only so much
    // rereading in all (kMalformedStreamErr_AC beyond it), since records nested inside one
    // another could otherwise double the work with every level.
    void RereadFrom(SInt32 position);

    // Bytes between the read position and the end of the record whose fields are being read
    // (none when the position is past it), or BytesRemaining() outside a record: a reader whose
    // counts come from the file checks them against what its own record holds.
    SInt32 BytesRemainingInRecord();
    // The header readers tell where the record of the header just read ends.
    void NoteRecordHeader(SInt32 sizePosition, SInt32 size) { fHeaderRecordEnd = SInt64(sizePosition) + size; }

protected:
    // Whether this class's own reading and writing of bytes are those of CStream_AC (a class
    // that reads or writes its bytes its own way answers false, as CStream_AC does).
    virtual bool BytesGoStraightToTheRep() const { return false; }

    // Writes the record of an object whose tag and context index are decided: nothing more for
    // nil, the index for a back-reference, else the header, the fields and the patched size.
    void WriteTaggedObject(const MStreamable_AC* object, SInt16 tag, SInt32 index);
    // Moves past a record that is not read, to sizePosition + size, after checking that this
    // moves forward and stays inside the stream.
    void SkipObject(SInt32 sizePosition, SInt32 size);

private:
    struct ReadDepthGuard;

    CDataFilter_AC* fFirstFilter = nullptr;  // owned, with every filter after it
    std::unique_ptr<CStreamContext_AC> fContext;
    std::vector<std::pair<SInt32, SInt32>> fClassIDs;
    std::unordered_map<SInt32, SInt32> fClassIDLookup;  // first value of each key
    SInt16 fClassIDCount = 0;
    CRefPtr_AC<CStreamRep_AC> fRep;
    enum : UInt8 { kDirectUnknown, kDirectDecided } fDirectState = kDirectUnknown;
    CHandleBytes_AC* fDirectBytes = nullptr;  // the representation's, when the short way is open
    void DecideDirectBytes();

    CRandomAccessStream_AC* fRandomAccess = nullptr;  // this, when it is one (decided at first need)
    bool fRandomAccessKnown = false;

    SInt32 fReadDepth = 0;
    SInt64 fRereadBytes = 0;
    MStreamable_AC* fLastReadObject = nullptr;
    SInt32 fLastReadIndex = 0;
    bool fLastReadMade = false;
    SInt64 fHeaderRecordEnd = -1;  // of the last header read
    SInt64 fRecordEnd = -1;        // of the record whose fields are being read; -1 outside one
};

// The values that travel on a stream one at a time. "long" is the 32-bit SInt32/UInt32.
template <class T>
concept StreamValue_AC = std::same_as<T, char> || std::same_as<T, signed char> || std::same_as<T, unsigned char> ||
    std::same_as<T, SInt16> || std::same_as<T, UInt16> || std::same_as<T, SInt32> || std::same_as<T, UInt32> ||
    std::same_as<T, float> || std::same_as<T, double>;

namespace streams_detail {
// A signed char has no conversion of its own: it passes through the char conversion.
template <class T, class Convert>
inline void Filter(T& value, Convert convert) {
    if constexpr (std::is_same_v<T, signed char>) {
        char c = char(value);
        convert(c);
        value = static_cast<signed char>(c);
    } else {
        convert(value);
    }
}
template <class T>
inline void FilterOut(CDataFilter_AC& filter, T& value) {
    Filter(value, [&filter](auto& v) { filter.FilterOutput(v); });
}
template <class T>
inline void FilterIn(CDataFilter_AC& filter, T& value) {
    Filter(value, [&filter](auto& v) { filter.FilterInput(v); });
}
}  // namespace streams_detail

template <StreamValue_AC T>
inline void WriteStreamData_AC(T value, CStream_AC& stream) {
    if (CHandleBytes_AC* bytes = stream.BigEndianHandleBytes();
        bytes && bytes->fPosition >= 0 && bytes->fSize - bytes->fPosition >= SInt32(sizeof value)) {
        value = InByteOrder_AC<std::endian::big>(value);
        std::memcpy(*bytes->fHandle + bytes->fPosition, &value, sizeof value);
        bytes->fPosition += SInt32(sizeof value);
        return;
    }
    for (CDataFilter_AC* f = stream.GetFirstFilter(); f; f = f->GetNext()) streams_detail::FilterOut(*f, value);
    stream.WriteBytes(&value, SInt32(sizeof value));
}

template <StreamValue_AC T>
inline void ReadStreamData_AC(T& value, CStream_AC& stream) {
    if (CHandleBytes_AC* bytes = stream.BigEndianHandleBytes();
        bytes && bytes->fPosition >= 0 && bytes->fSize - bytes->fPosition >= SInt32(sizeof value)) {
        std::memcpy(&value, *bytes->fHandle + bytes->fPosition, sizeof value);
        value = InByteOrder_AC<std::endian::big>(value);
        bytes->fPosition += SInt32(sizeof value);
        return;
    }
    stream.ReadBytes(&value, SInt32(sizeof value));
    for (CDataFilter_AC* f = stream.GetFirstFilter(); f; f = f->GetNext()) streams_detail::FilterIn(*f, value);
}

// Reads a value of a type named at the call: ReadStreamValue_AC<SInt16>(stream).
template <StreamValue_AC T>
inline T ReadStreamValue_AC(CStream_AC& stream) {
    T value{};
    ReadStreamData_AC(value, stream);
    return value;
}

// Reads one record for a slot that owns what it holds and takes only an object of class T that
// the record itself made. A back-reference (whose object already belongs to somebody) and an
// object of another class read as not found; an object made here that cannot fill the slot is
// destroyed with everything made inside it.
template <class T>
T* ReadNewObject_AC(CStream_AC& stream, bool& found) {
    MStreamable_AC* object = stream.ReadStreamObject(found);
    if (!object) return nullptr;
    if (!stream.LastReadMadeObject()) {
        found = false;
        return nullptr;
    }
    if (T* typed = StreamableCast_AC<T>(object)) return typed;
    stream.DisposeOfLastReadObject();
    found = false;
    return nullptr;
}
