// The editor-mode view stream. Reading, it remaps classes, makes generic stand-ins for adorners,
// behaviors and drawing environments it cannot make, skips and counts other objects it cannot
// make, gives every view the edit-mode behavior, and keeps each object's class name and the
// bytes its class does not read (template data, extra data) in the object dictionary. Writing,
// it writes the recorded class names and kept bytes back where they were read, leaves the
// edit-mode behaviors out, and can convert the hierarchy between the 3.0 and R13 forms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/HandleStream_AC.h"

class TProtoViewServer;

// A view stream's handle grows by at least this much at a time.
inline constexpr SInt32 kProtoStreamGrowth = 512;
// A count candidate of DetectExtraData above this is no plausible subview count, except right
// after the fields, where a list whose records all chain up is taken at any length.
inline constexpr SInt16 kMaxPlausibleSubViews = 1027;

class CProtoStream : public CHandleStream_AC {
public:
    CProtoStream(Handle h, TProtoViewServer* server);

    void WriteObject(const MStreamable_AC* object, SInt32& sizePosition) override;
    void WriteStdObject(const MStreamable_AC* object, SInt32& sizePosition) override;
    void WriteStreamObject(const MStreamable_AC* object, bool standard) override;
    MStreamable_AC* ReadObject(bool& found) override;
    MStreamable_AC* ReadStdObject(bool& found) override;
    MStreamable_AC* ReadStreamObject(bool& found) override;
    void ConfirmViewAlignmentForRead(TView* view) override;
    void ConfirmViewAlignmentForWrite(const TView* view) override;
    void ReadCLSSData(MStreamable_AC* object) override;
    void WriteCLSSData(const MStreamable_AC* object) override;

    // Byte counts; each leaves the read position where it was.
    // The extra data after a 3.0 view's known fields, found by looking for the first plausible
    // subview list.
    virtual SInt32 DetectExtraData();
    // The extra data before the one subview list whose records end exactly where the view's own
    // record ends: the record being read, or the one that ends at recordEnd; -1 when no such list
    // follows, or no record is being read.
    SInt32 DetectExtraDataInRecord();
    SInt32 DetectExtraDataInRecord(SInt64 recordEnd);
    // Of the count bytes a 3.0 view's class template reads right after its known fields, those
    // the view's record, ending at recordEnd, does hold: all of them when a subview list that ends
    // the record follows them, else the bytes before the one list that does (none when it starts
    // right after the fields); count when no list ends the record.
    SInt32 FitViewCLSSData(SInt32 count, SInt64 recordEnd);
    // The template data of the object's recorded class name / of the class name.
    virtual SInt32 DetectCLSSData(const MStreamable_AC* object);
    virtual SInt32 DetectCLSSData(const CStr255_AC& className);
    // One record in a conversion mode: as WriteStreamObject, but an object met before is written
    // again in full unless it is one of the seven shared adorners.
    virtual void WriteConversionStreamObject(const MStreamable_AC* object, bool standard);

    // The signature and class name an object is written under in the 3.0 / the R13 form.
    static void Make3OhView(OSType& signature, CStr255_AC& className);
    static void Make4OhView(OSType& signature, CStr255_AC& className);
    // A new handle (the caller's) with the next count bytes; nullptr for a count of 0 or less.
    Handle ReadExtraData(SInt32 count);
    // Moves the extra data kept for a view into its template unknown data.
    void TransferExtraData(const MStreamable_AC* object);
    // Whether the subview list a DetectExtraData candidate would start is implausible: its
    // records' sizes do not chain up inside the stream. The position is left where it was.
    bool SubViewSizesDontCheckOut(SInt16 count);
    // Whether a subview list (a count and that many object records) starting at listStart ends
    // exactly at recordEnd. The position is left where it was.
    bool SubViewListEndsAt(SInt32 listStart, SInt64 recordEnd);

    TProtoViewServer* GetServer() const { return fServer; }
    // Why what was read so far is not all its records held, empty while it is: the first record
    // whose object read short of its end, leaving bytes that are kept nowhere, or past it.
    const std::string& GetReadFault() const { return fReadFault; }

protected:
    bool BytesGoStraightToTheRep() const override;

private:
    // Whether the rest of the object's record, up to end, is kept with the object.
    bool StoreUnreadBytes(const MStreamable_AC* object, SInt32 end);
    void NoteReadFault(std::string fault);

    TProtoViewServer* fServer;  // not owned: the server that made us
    // Class IDs for the class names no registered class bears, first come first numbered.
    std::map<CStr255_AC, UInt16, CompareTextLess_AC> fSubstituteClassIDs;
    // The name each stream class ID was introduced with, for the records that omit it.
    std::map<SInt32, CStr255_AC> fStreamClassNames;
    // The end of the adorner or behavior record whose template data are being read; template
    // data never reach into the next record.
    SInt32 fRecordEnd = -1;
    // Where the header of each object record being read ends and where its record ends, the
    // innermost last: read once as the object is made, looked at again once it is read.
    struct CRecordHeader {
        SInt32 headerEnd = 0;
        SInt64 recordEnd = 0;
    };
    std::vector<CRecordHeader> fRecordHeaders;
    std::string fReadFault;
    void NoteRecordHeaderRead(SInt32 sizePosition, SInt32 size) {
        fRecordHeaders.push_back({GetPosition(), SInt64(sizePosition) + size});
    }
};
