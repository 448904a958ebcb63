// Members in rez/WriteRezThreeOh.cpp and rez/WriteRezThreeOhFields.cpp (the fields of each class).
// The 3.0 Rez writer: walks a 'View' resource's object stream (3.0 and R13 views) field by
// field, in the order the framework's classes stream their fields, without making any object,
// and writes one Rez item per field in the framework's View template syntax.
//
// The walk never trusts the stream: a record that runs past the end, a tag it does not know, a
// back-reference to no object or nesting deeper than any real hierarchy stops it with a marker
// comment where it stopped; the open frames are closed and the resource ends properly, and
// GetWalkError tells the caller.
#pragma once

#include <memory>
#include <unordered_map>

#include "rez/WriteRez.h"

class CHandleStream_AC;
class CProtoStream;
class CViewHelper;

class CWriteRezThreeOh : public CWriteRez {
public:
    CWriteRezThreeOh(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap);
    ~CWriteRezThreeOh() override;

    void Write_TextGSButton_Template() override;
    void Write_AdornmentTemplate() override;
    void PutOutTemplate(OSType signature, const CStr255_AC& className) override;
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

    // The class name and template name of a view signature; both empty for a signature that
    // neither the framework's table nor a view helper knows.
    static void GetThreeOhDefaultNames(OSType signature, CStr255_AC& className, CStr255_AC& templateName);

protected:
    void DriveWriteViewThreeOh(Handle data) override;

private:
    // --- Objects and views ---
    void WriteStreamObject(SInt32 depth);
    void WriteNullObject();
    void WriteLocalObject();
    void WriteObject();
    void WriteStdObject(SInt32 depth);
    // False when neither the table nor a view helper knows the class's fields.
    bool PutOutThreeOhTemplateGuts(OSType signature);
    void Write_EventHandlerTemplate();
    // The bytes behind a 3.0 view's fields, before its subview list; the view's record ends at
    // viewEnd (-1 when unknown).
    void WriteViewExtraData(OSType signature, const CStr255_AC& className, bool fieldsKnown, SInt64 viewEnd);
    // The `count` bytes of an R13 view's block behind the fields written: shown as its class's
    // template data, as extra data when the preference asks for it, else not at all.
    void WriteBlockExtraData(OSType signature, const CStr255_AC& className, SInt32 count);
    void WriteExtraData(SInt32 sizePosition, SInt32 size);
    void DoStartPart(std::string_view name);
    void DoFinishPart();
    void DoStart(std::string_view name);
    void DoFinish();

    // --- Nested objects and field lists ---
    void Write_DrawingEnvironment();
    void Write_DrawingEnvironmentData();
    void Write_AdornerList();
    void Write_Adorner();
    void Write_Behaviors(SInt16 count);
    void WriteBehaviorNullObject();
    void WriteBehaviorLocalObject();
    void WriteBehaviorClassIDAndName();
    void WriteBehaviorSignatureAndName();
    void Write_BehaviorData();
    void Write_TabBehaviorData();
    void Write_DialogBehaviorData();
    void Write_DragBehaviorData();
    void Write_BaseSpecSizerData();
    void Write_SizerData();
    void Write_MultiSizerData();
    void WriteOutFontInfo(SInt16 textStyleID);
    using CWriteRez::WriteOutFontInfo;

    // What the walk knows of a view signature: the framework table's row, the view helper's, the
    // class and template names. Looked up once a resource, since every view asks several times
    // and many views share a class.
    struct ViewClass;
    const ViewClass& LookUpViewClass(OSType signature);

    // --- Reading the stream ---
    SInt16 ReadShort();
    SInt32 ReadLong();
    UInt32 ReadCode();
    UInt8 ReadByte();
    bool ReadFlag();
    CStr255_AC ReadName();
    Rect ReadLongRect();
    CLongPoint_AC ReadLongPoint();
    // A back-reference index: one that names no object read so far stops the walk.
    SInt32 ReadContextIndex();
    // The header of a class-ID or signature record after its tag: its class ID or signature,
    // where its size field is, the size and the class name. The record counts as one more
    // object of the stream's context.
    struct ObjectRecord {
        UInt32 key = 0;
        SInt32 sizePosition = 0;
        SInt32 size = 0;
        CStr255_AC name;
    };
    ObjectRecord ReadObjectRecord();
    // Where an object whose size field is at sizePosition ends, checked to lie ahead of the
    // read position and inside the stream.
    SInt32 ObjectEnd(SInt32 sizePosition, SInt32 size);
    void SkipTo(SInt32 position);
    // A tag an operation does not know: its line, and the walk stops.
    [[noreturn]] void UnknownTag(const char* message);

    // --- Frames ---
    void OpenFrame(std::string_view keyword);
    void CloseFrame();
    void WriteBraceItem(std::string_view brace);
    void CloseOpenFrames();
    // Reads a flag and writes the first word when it is set, the second when it is clear.
    void WriteFlag(std::string_view set, std::string_view clear);
    void WriteNumWithComment(SInt32 value, SInt16 commentIndex);

    std::unique_ptr<CHandleStream_AC> fStream;  // over the resource data while one is written
    CProtoStream* fProtoStream = nullptr;       // the same stream, when it is the editor's
    SInt32 fObjectsBegun = 0;
    bool fOpaqueObjects = false;  // bytes shown as hex may have held objects of the context
    SInt32 fOpenFrames = 0;
    SInt32 fBlockEnd = -1;  // the end of an R13 view's field block
    SInt32 fDepth = 0;      // how deep the view being written lies in the hierarchy
    SInt64 fViewEnd = -1;   // the end of the record of the view being written; -1 when unknown
    std::unordered_map<OSType, std::unique_ptr<ViewClass>> fViewClasses;  // of the resource being written
};
