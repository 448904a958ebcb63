// Object records built byte by byte, for images that the writer would never produce: back-
// references into owning slots, objects of the wrong class, odd counts and field blocks.
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/ClassRegistration_AC.h"
#include "tests/framework/views/FieldsTestSupport.h"

inline Bytes Short(SInt16 value) { return Bytes{UInt8(UInt16(value) >> 8), UInt8(value)}; }
inline Bytes Long(SInt32 value) { return FourCC(UInt32(value)); }
inline Bytes Nil() { return Bytes{0x00, 0x00}; }
inline Bytes BackReference(SInt32 index) { return Concat({Bytes{0x00, 0x01}, Long(index)}); }

inline Bytes RecordAfterTag(const Bytes& identity, const std::string& name, const Bytes& body) {
    Bytes record = identity;
    AppendLong(record, UInt32(4 + 1 + name.size() + body.size()));
    record.push_back(UInt8(name.size()));
    record.insert(record.end(), name.begin(), name.end());
    record.insert(record.end(), body.begin(), body.end());
    return record;
}
inline Bytes SignatureRecord(OSType signature, const std::string& name, const Bytes& body) {
    return Concat({Bytes{0x00, 0x03}, RecordAfterTag(FourCC(signature), name, body)});
}
// A class-ID record carrying the class's registry ID and its name.
inline Bytes ClassIDRecord(const char* className, const Bytes& body) {
    SInt32 id = CClassRegistration_AC::GetClassDescFromClassName(className)->fClassID;
    return Concat({Bytes{0x00, 0x02}, RecordAfterTag(Long(id), className, body)});
}

// The view fields of a new view: zero location and size, variable determiners, shown, cursor
// and help flags set, IDs -1, help index 1 (30 bytes).
inline Bytes DefaultViewFieldsHead() {
    Bytes fields(16, 0x00);
    Append(fields, {0x04, 0x04, 0x01, 0x00, 0x01, 0x01, 0xFF, 0xFF, 0x01, 0x01, 0xFF, 0xFF, 0x00, 0x01});
    return fields;
}

struct ViewSpec {
    OSType identifier = kNoIdentifier;
    std::vector<Bytes> behaviors;
    UInt16 version = 0x1300;
    Bytes fieldsHead = DefaultViewFieldsHead();
    Bytes drawingEnvironment = Nil();
    Bytes adornerList = Nil();
    SInt32 userArea = 0;
    OSType storedSignature = 'view';
    Bytes templateData;              // R13: after the fields, inside the block
    SInt32 blockSizeAdjustment = 0;  // R13: added to the true block size
    std::vector<Bytes> subViews;
    SInt16 behaviorCount = -1;  // -1: the number of behaviors
    SInt16 subViewCount = -1;   // -1: the number of subviews
};

inline Bytes ViewBody(const ViewSpec& spec) {
    Bytes body = FourCC(spec.identifier);
    Append(body, {0x01, 0x7F, 0xFF, 0xFF, 0xFF});
    body = Concat({body, Short(spec.behaviorCount < 0 ? SInt16(spec.behaviors.size()) : spec.behaviorCount)});
    for (const Bytes& b : spec.behaviors) body = Concat({body, b});
    body = Concat({body, Short(SInt16(spec.version))});
    Bytes fields = Concat({spec.fieldsHead, spec.drawingEnvironment, spec.adornerList, Long(spec.userArea),
                           FourCC(spec.storedSignature)});
    if (spec.version == 0x1300) {
        SInt32 blockSize = SInt32(4 + fields.size() + spec.templateData.size()) + spec.blockSizeAdjustment;
        body = Concat({body, Long(blockSize), fields, spec.templateData});
    } else if (spec.version == 0x0300) {
        body = Concat({body, fields});
    }
    body = Concat({body, Short(spec.subViewCount < 0 ? SInt16(spec.subViews.size()) : spec.subViewCount)});
    for (const Bytes& v : spec.subViews) body = Concat({body, v});
    return body;
}

inline Bytes ViewRecord(const ViewSpec& spec) { return SignatureRecord('view', "", ViewBody(spec)); }

// A TDialogBehavior with the behavior fields of a new behavior and no items.
inline Bytes DialogBehaviorRecord(OSType identifier = kNoIdentifier) {
    Bytes body = FourCC(identifier);
    Append(body, {0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00});
    body = Concat({body, FourCC(kNoIdentifier), FourCC(kNoIdentifier)});
    return SignatureRecord('dlgb', "", body);
}

// A TDrawingEnvironment with its defaults but the pen mode.
inline Bytes DrawingEnvironmentRecord(SInt16 penMode = 8) {
    Bytes body{0x00, 0x01, 0x00, 0x01};
    body = Concat({body, Short(penMode), Bytes(8, 0xFF), Bytes(6, 0x00), Bytes(6, 0xFF)});
    return ClassIDRecord("TDrawingEnvironment", body);
}

// An adorner list of the entries given (each a priority byte and an object record).
inline Bytes AdornerListRecord(const std::vector<Bytes>& entries) {
    Bytes body{0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08};
    body = Concat({body, Long(SInt32(entries.size()))});
    for (const Bytes& e : entries) body = Concat({body, e});
    return SignatureRecord(kNoIdentifier, "TAdornerList", body);
}
