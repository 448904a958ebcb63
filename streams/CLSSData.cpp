/*
 * Reads and writes class templates and their field values through byte streams. Each CLSSItem
 * keeps its value as raw bits chosen by its type code, so ReadFields, WriteFields and DataSize
 * agree on the bytes per type, and GetNumber and GetReal reinterpret those bits on demand.
 * CLSSData::ReadFrom parses a template's header and item list, word-aligning after each string and
 * each value; WriteTo writes the same layout back, and WriteToHandle wraps it in a handle stream.
 * ReadFields and WriteFields move only the values, in list order, so the item list must already
 * match the data. CCLSSRsrcList orders templates by class name for lookup.
 */
#include "streams/CLSSData.h"

#include <bit>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/foundation/RandomAccessStream_AC.h"
#include "framework/foundation/Stream_AC.h"

namespace {
// A 'CLSS' image grows its handle this much at a time.
constexpr SInt32 kCLSSStreamGrowth = 512;
}  // namespace

// --- CLSSItem

bool CLSSItem::AtEnd(CStream_AC* stream) {
    // A stream that is not random access casts to null, so AtEnd answers false and the caller
    // keeps reading.
    auto* randomAccess = dynamic_cast<CRandomAccessStream_AC*>(stream);
    return randomAccess && randomAccess->GetPosition() >= randomAccess->GetSize();
}

SInt32 CLSSItem::ReadFields(CStream_AC* stream) {
    switch (fType) {
        case kCLSSBool: fBits = stream->ReadBoolean() ? 1 : 0; return 1;
        case kCLSSByte:
        case kCLSSChar: fBits = ReadStreamValue_AC<UInt8>(*stream); return 1;
        case kCLSSShort: fBits = ReadStreamValue_AC<UInt16>(*stream); return 2;
        case kCLSSIDType:
        case kCLSSLong:
        case kCLSSFixed:
        case kCLSSFloat: fBits = ReadStreamValue_AC<UInt32>(*stream); return 4;
        case kCLSSDouble: {
            // The value arrives as two 32-bit halves, high first: halves 0x00000001 and 0x00000002
            // give bits 0x0000000100000002.
            UInt64 high = ReadStreamValue_AC<UInt32>(*stream);
            fBits = (high << 32) | ReadStreamValue_AC<UInt32>(*stream);
            return 8;
        }
        // The answer counts the characters only, not the length byte, the same as DataSize.
        case kCLSSString: fString = stream->ReadString(256); return fString.Length();
        // An unknown type reads nothing and counts zero toward the data size.
        default: return 0;
    }
}

void CLSSItem::WriteFields(CStream_AC* stream) const {
    switch (fType) {
        case kCLSSBool: stream->WriteBoolean(fBits != 0); break;
        case kCLSSByte:
        case kCLSSChar: WriteStreamData_AC(UInt8(fBits), *stream); break;
        case kCLSSShort: WriteStreamData_AC(UInt16(fBits), *stream); break;
        case kCLSSIDType:
        case kCLSSLong:
        case kCLSSFixed:
        case kCLSSFloat: WriteStreamData_AC(UInt32(fBits), *stream); break;
        case kCLSSDouble:
            // High half first, mirroring ReadFields, so a value read and written back comes out
            // unchanged.
            WriteStreamData_AC(UInt32(fBits >> 32), *stream);
            WriteStreamData_AC(UInt32(fBits), *stream);
            break;
        case kCLSSString: stream->WriteString(fString); break;
        default: break;
    }
}

SInt32 CLSSItem::DataSize() const {
    switch (fType) {
        case kCLSSBool:
        case kCLSSByte:
        case kCLSSChar: return 1;
        case kCLSSShort: return 2;
        case kCLSSIDType:
        case kCLSSLong:
        case kCLSSFixed:
        case kCLSSFloat: return 4;
        case kCLSSDouble: return 8;
        case kCLSSString: return fString.Length();
        default: return 0;
    }
}

SInt64 CLSSItem::GetNumber() const {
    switch (fType) {
        case kCLSSBool: return fBits != 0 ? 1 : 0;
        // Char sign-extends its byte: bits 0xFF give -1, while Byte falls to the default and gives
        // 255.
        case kCLSSChar: return SInt8(UInt8(fBits));
        case kCLSSShort: return SInt16(UInt16(fBits));
        case kCLSSLong:
        // Fixed answers the raw 16.16 value as a signed number: bits 0x00018000 give 98304.
        case kCLSSFixed: return SInt32(UInt32(fBits));
        // Byte, IDType, Float, Double and String answer the stored bits unchanged.
        default: return SInt64(fBits);
    }
}

void CLSSItem::SetNumber(SInt64 value) {
    switch (fType) {
        case kCLSSBool: fBits = value != 0 ? 1 : 0; break;
        case kCLSSByte:
        case kCLSSChar: fBits = UInt8(value); break;
        case kCLSSShort: fBits = UInt16(value); break;
        // Every other type, Double included, keeps only the low 32 bits; SetReal stores a Double's
        // full 64 bits itself.
        default: fBits = UInt32(value); break;
    }
}

double CLSSItem::GetReal() const {
    // Float and Double reinterpret the stored bits; every other type converts its GetNumber
    // answer.
    if (fType == kCLSSFloat) return std::bit_cast<float>(UInt32(fBits));
    if (fType == kCLSSDouble) return std::bit_cast<double>(fBits);
    return double(GetNumber());
}

void CLSSItem::SetReal(double value) {
    // Non-real types go through SInt64 conversion, which drops the fraction: 2.9 stores 2, -2.9
    // stores -2.
    if (fType == kCLSSFloat)
        fBits = std::bit_cast<UInt32>(float(value));
    else if (fType == kCLSSDouble)
        fBits = std::bit_cast<UInt64>(value);
    else
        SetNumber(SInt64(value));
}

// --- CLSSData

CLSSData::CLSSData(const CLSSData& other)
    : fName(other.fName), fRsrcID(other.fRsrcID), fClassSignature(other.fClassSignature),
      fBaseSignature(other.fBaseSignature), fDataSize(other.fDataSize), fTotalSize(other.fTotalSize),
      fReserved(other.fReserved), fBaseClassName(other.fBaseClassName), fItemCount(other.fItemCount) {
    // Each item is copied, so the new template owns items of its own.
    fItems.reserve(other.fItems.size());
    for (const auto& item : other.fItems) fItems.push_back(std::make_unique<CLSSItem>(*item));
}

CLSSData& CLSSData::operator=(const CLSSData& other) {
    if (this != &other) {
        // The items are copied before any member changes, so a failure while copying leaves this
        // template as it was.
        CLSSData copy(other);
        fName = copy.fName;
        fRsrcID = copy.fRsrcID;
        fClassSignature = copy.fClassSignature;
        fBaseSignature = copy.fBaseSignature;
        fDataSize = copy.fDataSize;
        fTotalSize = copy.fTotalSize;
        fReserved = copy.fReserved;
        fBaseClassName = copy.fBaseClassName;
        fItemCount = copy.fItemCount;
        fItems = std::move(copy.fItems);
    }
    return *this;
}

void CLSSData::ReadFrom(CStream_AC* stream) {
    fClassSignature = ReadStreamValue_AC<UInt32>(*stream);
    fBaseSignature = ReadStreamValue_AC<UInt32>(*stream);
    fDataSize = ReadStreamValue_AC<SInt32>(*stream);
    fTotalSize = ReadStreamValue_AC<SInt32>(*stream);
    fReserved = ReadStreamValue_AC<SInt32>(*stream);
    fBaseClassName = stream->ReadString(256);
    stream->ReadWordAlign();

    // The data size on file is not trusted: it is what the items count.
    fDataSize = 0;
    // A count of zero or below reads no items.
    SInt16 count = ReadStreamValue_AC<SInt16>(*stream);
    // Items build up in a local vector and replace fItems only once all are read, so a throw
    // midway keeps the old items.
    std::vector<std::unique_ptr<CLSSItem>> items;
    for (SInt16 i = 0; i < count; ++i) {
        auto item = std::make_unique<CLSSItem>();
        item->SetName(stream->ReadString(256));
        stream->ReadWordAlign();
        item->SetType(ReadStreamValue_AC<SInt16>(*stream));
        // Each item adds its ReadFields answer: a Short and a five-character String give 2 + 5 =
        // 7.
        fDataSize += item->ReadFields(stream);
        stream->ReadWordAlign();
        items.push_back(std::move(item));
    }
    fItems = std::move(items);
    fItemCount = SInt16(fItems.size());
}

void CLSSData::ReadFields(CStream_AC* stream) {
    for (const auto& item : fItems) {
        // Checked before each item, so a shorter data stream fills only the leading items; on a
        // stream that cannot tell its size every item is read.
        if (CLSSItem::AtEnd(stream)) return;  // the rest keep their values
        item->ReadFields(stream);
    }
}

void CLSSData::WriteTo(CStream_AC* stream) const {
    WriteStreamData_AC(UInt32(fClassSignature), *stream);
    WriteStreamData_AC(UInt32(fBaseSignature), *stream);
    // Written as stored; after items change, RecountDataSize has to run for this to match them.
    WriteStreamData_AC(fDataSize, *stream);
    WriteStreamData_AC(fTotalSize, *stream);
    WriteStreamData_AC(fReserved, *stream);
    stream->WriteString(fBaseClassName);
    stream->WriteWordAlign();
    // The items that follow, whatever the count says after AppendData.
    WriteStreamData_AC(SInt16(fItems.size()), *stream);
    for (const auto& item : fItems) {
        stream->WriteString(item->GetName());
        stream->WriteWordAlign();
        WriteStreamData_AC(item->GetType(), *stream);
        item->WriteFields(stream);
        stream->WriteWordAlign();
    }
}

void CLSSData::WriteFields(CStream_AC* stream) const {
    // Values only, back to back, with none of the word alignment WriteTo puts between them.
    for (const auto& item : fItems) item->WriteFields(stream);
}

Handle CLSSData::WriteToHandle() const {
    // OwnedHandle frees the handle if writing throws; release passes it to the caller only after a
    // full write.
    OwnedHandle h(NewHandle(0));
    ThrowIfMemError_AC();
    {
        CHandleStream_AC stream(h.get(), kCLSSStreamGrowth, false);
        stream.AddFilter(new CBigEndianFilter_AC);
        WriteTo(&stream);
    }  // the stream cuts the handle to what was written
    return h.release();
}

void CLSSData::AddItem(std::unique_ptr<CLSSItem> item) {
    // A null item throws paramErr and never enters the list.
    ThrowIfNULL_AC(item.get(), paramErr);
    fItems.push_back(std::move(item));
    ++fItemCount;
}

void CLSSData::RecountDataSize() {
    SInt32 size = 0;
    for (const auto& item : fItems) size += item->DataSize();
    fDataSize = size;
}

std::unique_ptr<CLSSItem> CLSSData::DeleteItemAt(SInt32 index) {
    // With three items, indexes 1 to 3 are taken; 0 or 4 answers nullptr and leaves the list
    // alone.
    if (index < 1 || index > CountItems()) return nullptr;
    // The item is moved out before erase, which would otherwise destroy it.
    std::unique_ptr<CLSSItem> item = std::move(fItems[size_t(index - 1)]);
    fItems.erase(fItems.begin() + (index - 1));
    --fItemCount;
    return item;
}

void CLSSData::AppendData(const CLSSData& base) {
    std::vector<std::unique_ptr<CLSSItem>> items;
    items.reserve(base.fItems.size() + fItems.size());
    // Base items are copied and this template's own moved behind them: two base and three own give
    // five items, while fItemCount stays 3.
    for (const auto& item : base.fItems) items.push_back(std::make_unique<CLSSItem>(*item));
    for (auto& item : fItems) items.push_back(std::move(item));
    fItems = std::move(items);
}

CLSSItem* CLSSData::GetItem(SInt32 index) const {
    return index >= 1 && index <= CountItems() ? fItems[size_t(index - 1)].get() : nullptr;
}

// --- CCLSSRsrcList

CompareResult_AC CCLSSRsrcList::Compare(const CLSSData* item1, const CLSSData* item2) const {
    // Only the sign of CompareText is used, mapped onto the three comparison results.
    SInt16 order = CompareText(item1->fName, item2->fName);
    return order < 0 ? kItemLessThan_AC : order > 0 ? kItemGreaterThan_AC : kItemEqual_AC;
}

ArrayIndex_AC CCLSSRsrcList::FindByName(const CStr255_AC& className) const {
    // The search key carries just the name, since Compare looks at fName alone.
    CLSSData key;
    key.fName = className;
    return Search(&key);
}
