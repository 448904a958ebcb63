// The 2.0 Rez writer: walks a 'view' resource, a count followed by packed fixed records (a
// generic part every view has, then the class data of its signature), and writes each record as
// a generic part followed by its class part in braces.
//
// The records are read in place through a cursor that is checked against the handle before
// every read: a record cut short or a count larger than the records stops the walk with one
// marker comment where it stopped; the open class part and the resource are closed properly and
// GetWalkError tells the caller.
#pragma once

#include "rez/WriteRez.h"
#include "streams/ObjectDictionary.h"  // kProtoViewID: a proto-view record, which is passed over

class CWriteRezTwoOh : public CWriteRez {
public:
    CWriteRezTwoOh(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap);
    ~CWriteRezTwoOh() override;

    void PutOutTemplate(OSType signature, const CStr255_AC& className) override;
    void Write_GenericTemplate() override;
    void Write_IncludeViewTemplate() override;
    void WriteOutTemplate(OSType signature) override;
    void WriteViewTemplate() override;
    void Write_CheckBoxTemplate() override;
    void Write_ControlTemplate() override;
    void Write_ButtonTemplate() override;
    void Write_IconTemplate() override;
    void Write_StaticTextTemplate() override;
    void Write_DialogTemplate() override;
    void Write_WindowTemplate() override;
    void Write_ScrollerTemplate() override;
    void Write_RadioButtonTemplate() override;
    void Write_ClusterTemplate() override;
    void Write_PatternTemplate() override;
    void Write_PictureTemplate() override;
    void Write_PopupTemplate() override;
    void Write_EditTextTemplate() override;
    void Write_NumberTextTemplate() override;
    void Write_ScrollBarTemplate() override;
    void Write_TEViewTemplate() override;
    void Write_GridViewTemplate() override;
    void Write_TextGridViewTemplate() override;

    // The default class name of a 2.0 signature; empty for one written without a detail name.
    static CStr255_AC GetTwoOhDefaultClassName(OSType signature);

private:
    // The generic part of the record at the cursor, read whole before anything is written.
    struct GenericPart {
        OSType superView = 0;
        OSType identifier = 0;
        CLongPoint_AC location;
        CLongPoint_AC size;
        UInt8 determiners[2] = {0, 0};  // how the view sizes itself, in the 3.0 form's order
        bool shown = false;
        bool enabled = false;
        OSType signature = 0;
        CStr255_AC className;
        SInt32 length = 0;  // up to the class data
    };
    GenericPart ReadGenericPart();
    void WriteSizeDeterminer(UInt8 determiner);

    // --- The bounded cursor: offsets are from the start of the part being read ---
    const UInt8* Need(SInt32 offset, SInt32 count);
    UInt8 ReadByteAt(SInt32 offset) { return *Need(offset, 1); }
    bool ReadFlagAt(SInt32 offset) { return ReadByteAt(offset) != 0; }
    SInt16 ReadShortAt(SInt32 offset);
    SInt32 ReadLongAt(SInt32 offset);
    OSType ReadCodeAt(SInt32 offset) { return OSType(ReadLongAt(offset)); }
    // A length-prefixed string; `end` becomes the offset just past it.
    CStr255_AC ReadStringAt(SInt32 offset, SInt32& end);
    Rect ReadRectAt(SInt32 offset);
    RGBColor ReadColorAt(SInt32 offset);
    // Moves the cursor past `length` bytes of the part, and on to the next even offset.
    void EndPart(SInt32 length);

    // Face, size, colour and font name from `offset` on (the name six bytes behind the colour);
    // the part ends after the name.
    void WriteFontInfoAt(SInt32 offset);
    void WriteFlagAt(SInt32 offset, std::string_view set, std::string_view clear);
    void WriteLongWithComment(SInt32 value, SInt16 commentIndex);
    void WriteViewIdentifier(OSType code);
    // Closes the class part a stopped walk left open, after its marker comment.
    void StopWalk(OSErr error);

    GenericPart fGeneric;  // of the record being written
    SInt16 fIncludeID = -1;
    SInt32 fIncludeFirst = 0;  // the include location's two 32-bit values, at 36 and 40
    SInt32 fIncludeSecond = 0;
    bool fIncludeAt = false;       // an 'inc@' template
    bool fIncludeLink = false;     // an 'incl' template
    const UInt8* fPart = nullptr;  // where the part being read starts
    bool fClassPartOpen = false;
};
