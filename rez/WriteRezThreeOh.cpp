#include "rez/WriteRezThreeOh.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

#include "app/prefs/Prefs.h"
#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/Control.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ProtoStream.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/ViewHelper.h"

namespace {

// Stream values every view resource begins with.
constexpr SInt16 kStreamVersion = 0x0300;
// The seven shared adorners every stream context starts with.
constexpr SInt32 kSharedAdorners = 7;

using ClassOperation = void (CWriteRez::*)();

// One framework view class: its signature, its class and template names, and the operations
// that write the fields its classes add to the view's, in stream order.
struct ViewClassRow {
    OSType signature;
    const char* className;
    const char* templateName;
    std::array<ClassOperation, 4> chain;
};

const ViewClassRow kViewClasses[] = {
    {'wind', "TWindow", "Window", {&CWriteRez::Write_WindowTemplate}},
    {'fwnd', "TFloatWindow", "FloatWindow", {&CWriteRez::Write_WindowTemplate}},
    {'scrl', "TScroller", "Scroller", {&CWriteRez::Write_ScrollerTemplate}},
    {'dlog', "TDialogView", "DialogView", {&CWriteRez::Write_DialogTemplate}},
    {'cntl', "TControl", "Control", {&CWriteRez::Write_ControlTemplate}},
    {'butn', "TButton", "Button", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ButtonTemplate}},
    {'chkb', "TCheckBox", "CheckBox", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_CheckBoxTemplate}},
    {'radb', "TRadio", "Radio", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_RadioButtonTemplate}},
    {'sbar', "TScrollBar", "ScrollBar", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ScrollBarTemplate}},
    {'ssbr',
     "TScrollerScrollBar",
     "ScrollerScrollBar",
     {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ScrollBarTemplate}},
    {'clus', "TCluster", "Cluster", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ClusterTemplate}},
    {'icon', "TIcon", "Icon", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_IconTemplate}},
    {'patn', "TPattern", "Pattern", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PatternTemplate}},
    {'pict', "TPicture", "Picture", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PictureTemplate}},
    {'popp', "TPopup", "Popup", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PopupTemplate}},
    {'stat', "TStaticText", "StaticText", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate}},
    {'edit',
     "TEditText",
     "EditText",
     {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate, &CWriteRez::Write_EditTextTemplate}},
    {'nmbr',
     "TNumberText",
     "NumberText",
     {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate, &CWriteRez::Write_EditTextTemplate,
      &CWriteRez::Write_NumberTextTemplate}},
    {'tevw', "TTEView", "TEView", {&CWriteRez::Write_TEViewTemplate}},
    {'grid', "TGridView", "GridView", {&CWriteRez::Write_GridViewTemplate}},
    {'txtg',
     "TTextGridView",
     "TextGridView",
     {&CWriteRez::Write_GridViewTemplate, &CWriteRez::Write_TextGridViewTemplate}},
    {'lstg',
     "TListGridView",
     "TextListView",
     {&CWriteRez::Write_GridViewTemplate, &CWriteRez::Write_TextGridViewTemplate}},
    {'view', "TView", "View", {}},
    {'inc@', "TIncludeView", "IncludeView", {&CWriteRez::Write_IncludeViewTemplate}},
    {'dflt', "", "", {}},
    {'adnm', "", "", {&CWriteRez::Write_AdornmentTemplate}},
    {'tbtn', "", "", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_TextGSButton_Template}},
    {'gbtn', "", "", {&CWriteRez::Write_ControlTemplate}},
};

const ViewClassRow* FindViewClass(OSType signature) {
    for (const ViewClassRow& row : kViewClasses)
        if (row.signature == signature) return &row;
    return nullptr;
}

// Errors that say the stream's bytes cannot be walked any further, as opposed to errors of the
// machine or of where the text goes.
bool IsWalkError(OSErr error) {
    return error == eofErr || error == posErr || error == paramErr || error == kMalformedStreamErr_AC;
}

// The framework class an edit-mode ("_VX") or plain ("_MA") twin stands for; any other name as it is.
std::string_view FrameworkClassName(std::string_view name) {
    if (name.ends_with("_VX") || name.ends_with("_MA")) name.remove_suffix(3);
    return name;
}

bool SameClassName(std::string_view a, std::string_view b) {
    return !a.empty() && CCaseInsensitiveStringCompare_AC::relstrcmp(a, b) == 0;
}

// The signature whose fields a class registered by its name alone streams: the standard
// signature of the framework class it derives from. Only an object says so; one is made once per
// class.
OSType BaseSignatureOf(const CClassDesc_AC& desc) {
    thread_local std::unordered_map<UInt16, OSType> known;
    if (auto found = known.find(desc.fClassID); found != known.end()) return found->second;
    OSType signature = kNoIdentifier;
    try {
        std::unique_ptr<MStreamable_AC> object(desc.fFactory ? desc.fFactory() : nullptr);
        // A custom view bears the control signature and streams the view's fields alone.
        if (dynamic_cast<TCustomView*>(object.get()))
            signature = TView::kSignature;
        else if (object)
            signature = object->GetStandardSignature();
    } catch (const CException_AC&) {
        // a class that cannot be made here has no fields the writer knows
    }
    return known.emplace(desc.fClassID, signature).first->second;
}

// The signature whose field list a view record holds: its own, unless its class name names a
// registered class other than the signature's, whose own fields are then the ones streamed (a
// custom view written under the control signature holds no control fields). `standIn` tells
// that the two differ.
OSType FieldSignature(OSType signature, const CStr255_AC& className, bool& standIn) {
    standIn = false;
    if (className.IsEmpty()) return signature;
    const CClassDesc_AC* named = CClassRegistration_AC::GetClassDescFromClassName(className.View());
    const CClassDesc_AC* signatures = CClassRegistration_AC::GetClassDescFromSignature(signature);
    if (!named || named == signatures) return signature;
    // The editor's twin of a framework class holds the signature now; the framework class it
    // stands for, named in the record, streams the same fields.
    const std::string_view framework = FrameworkClassName(named->fClassName);
    if (signatures && SameClassName(framework, FrameworkClassName(signatures->fClassName))) return signature;
    if (const ViewClassRow* row = FindViewClass(signature); row && SameClassName(framework, row->className))
        return signature;
    standIn = true;
    const OSType own = CClassRegistration_AC::GetSignatureFromClassName(className.View());
    // A class registered by its name alone is an application's subclass of a framework class
    // (a picker's list is a text list view), whose fields it streams first.
    if (own == kNoIdentifier) {
        const OSType base = BaseSignatureOf(*named);
        if (base == signature) standIn = false;
        return base;
    }
    // A class registered under several signatures reads the fields of the one the record names.
    return CClassRegistration_AC::GetClassDescFromSignature(own) == named ? own : OSType(kNoIdentifier);
}

// The writer's items as a view helper writes them.
class CHelperItems final : public MRezItemWriter {
public:
    explicit CHelperItems(CWriteRez& writer) : fWriter(writer) {}
    void WriteChar(char c) override { fWriter.WriteChar(c); }
    void WriteOutBoolean(bool flag, const CStr255_AC& trueText, const CStr255_AC& falseText) override {
        fWriter.WriteOutBoolean(flag, trueText, falseText);
    }
    void WriteNum(SInt32 value) override { fWriter.WriteNum(value); }
    void WriteString(const CStr255_AC& text) override { fWriter.WriteString(text); }
    void WriteDoubQuotedString(const CStr255_AC& text) override { fWriter.WriteDoubQuotedString(text); }
    void WriteOutVPoint(const CLongPoint_AC& point) override { fWriter.WriteOutVPoint(point); }
    void WriteOutRect(const Rect& rect) override { fWriter.WriteOutRect(rect); }
    void WriteRGB(const RGBColor& color) override { fWriter.WriteRGB(color); }
    void WriteOutFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName) override {
        fWriter.WriteOutFontInfo(face, size, color, fontName);
    }
    void WriteIDType(const CStr255_AC& code) override { fWriter.WriteIDType(code); }

private:
    CWriteRez& fWriter;
};

}  // namespace

struct CWriteRezThreeOh::ViewClass {
    const ViewClassRow* row = nullptr;      // the table's, or null
    CViewHelper* helper = nullptr;          // the registered helper of the signature, or null
    const ViewClassRow* baseRow = nullptr;  // the table's row of the helper's base signature
    CStr255_AC className, templateName;
};

const CWriteRezThreeOh::ViewClass& CWriteRezThreeOh::LookUpViewClass(OSType signature) {
    std::unique_ptr<ViewClass>& known = fViewClasses[signature];
    if (!known) {
        known = std::make_unique<ViewClass>();
        known->row = FindViewClass(signature);
        known->helper = GetViewHelperWithSignature(signature);
        if (known->helper) known->baseRow = FindViewClass(known->helper->GetBaseSignature());
        GetThreeOhDefaultNames(signature, known->className, known->templateName);
    }
    return *known;
}

CWriteRezThreeOh::CWriteRezThreeOh(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap)
    : CWriteRez(manager, prefs, idMap) {
    fIsThreeOh = true;
}

CWriteRezThreeOh::~CWriteRezThreeOh() = default;

void CWriteRezThreeOh::GetThreeOhDefaultNames(OSType signature, CStr255_AC& className, CStr255_AC& templateName) {
    if (const ViewClassRow* row = FindViewClass(signature)) {
        className = row->className;
        templateName = row->templateName;
        return;
    }
    className.Clear();
    templateName.Clear();
    if (CViewHelper* helper = GetViewHelperWithSignature(signature)) {
        helper->GetBaseViewClassName(className);
        helper->GetSignatureName(templateName);
    }
}

// --- Driving the stream ---

void CWriteRezThreeOh::DriveWriteViewThreeOh(Handle data) {
    std::unique_ptr<TProtoViewServer> madeServer;
    if (!gProtoViewServer) madeServer = std::make_unique<TProtoViewServer>();
    TProtoViewServer& server = *gProtoViewServer;
    CEditorModeScope editorMode(server, true);
    // The manager's document knows the class templates of its user classes.
    const MCLSSTemplateSource* savedTemplates = server.GetTemplates();
    const bool useDocumentTemplates = fManager && gDocumentTemplatesHook;
    if (useDocumentTemplates) server.SetTemplates(gDocumentTemplatesHook(fManager->GetDocument()));
    struct Release {
        CWriteRezThreeOh& writer;
        TProtoViewServer& server;
        const MCLSSTemplateSource* templates;
        bool restore;
        ~Release() {
            writer.fStream.reset();
            writer.fProtoStream = nullptr;
            if (restore) server.SetTemplates(templates);
        }
    } release{*this, server, savedTemplates, useDocumentTemplates};

    fStream = server.DoMakeViewStream(-1, data);
    // The resource's bytes stay as they are, however far the walk gets.
    fStream->HandleRep()->SetKeepSize(true);
    fProtoStream = dynamic_cast<CProtoStream*>(fStream.get());
    fObjectsBegun = 0;
    fOpaqueObjects = false;
    fOpenFrames = 0;
    // The view helpers registered now are the ones this resource is written with.
    fViewClasses.clear();

    const SInt32 indent = fIndent;
    const bool braceGroup = fBraceGroup;
    try {
        if (ReadShort() != kStreamVersion)
            WriteKeyword("Bad version number in resource");
        else
            WriteStreamObject(0);
    } catch (const CException_AC& e) {
        SysBeep(10);
        if (!IsWalkError(e.GetError())) throw;
        fFontGroup = fPointGroup = fIDPairGroup = fSameLinePart = fForceBreak = false;
        fBraceGroup = braceGroup;
        WriteWalkStopped(e.GetError());
        CloseOpenFrames();
        fIndent = indent;
    }
}

void CWriteRezThreeOh::CloseOpenFrames() {
    for (; fOpenFrames > 0; --fOpenFrames) {
        fNeedDelimiter = false;
        fIndent = std::max<SInt32>(fIndent - 1, 0);
        NewLine();
        WriteRaw(aCloseCurlyStr);
    }
    fNeedDelimiter = false;
}

// --- Reading ---

SInt16 CWriteRezThreeOh::ReadShort() { return ReadStreamValue_AC<SInt16>(*fStream); }

SInt32 CWriteRezThreeOh::ReadLong() { return ReadStreamValue_AC<SInt32>(*fStream); }

UInt32 CWriteRezThreeOh::ReadCode() { return ReadStreamValue_AC<UInt32>(*fStream); }

UInt8 CWriteRezThreeOh::ReadByte() { return ReadStreamValue_AC<UInt8>(*fStream); }

bool CWriteRezThreeOh::ReadFlag() { return fStream->ReadBoolean(); }

CStr255_AC CWriteRezThreeOh::ReadName() { return fStream->ReadString(kMaxNameRead); }

Rect CWriteRezThreeOh::ReadLongRect() {
    auto side = [this] { return SInt16(std::clamp<SInt32>(ReadLong(), -32768, 32767)); };
    Rect r;
    r.top = side();
    r.left = side();
    r.bottom = side();
    r.right = side();
    return r;
}

CLongPoint_AC CWriteRezThreeOh::ReadLongPoint() {
    CLongPoint_AC point;
    point.v = ReadLong();
    point.h = ReadLong();
    return point;
}

CWriteRezThreeOh::ObjectRecord CWriteRezThreeOh::ReadObjectRecord() {
    const UInt32 key = ReadCode();
    const SInt32 sizePosition = fStream->GetPosition();
    const SInt32 size = ReadLong();
    // The name is read into the record, not copied there whole.
    ObjectRecord record{key, sizePosition, size, ReadName()};
    ++fObjectsBegun;
    return record;
}

SInt32 CWriteRezThreeOh::ReadContextIndex() {
    const SInt32 index = ReadLong();
    // Bytes shown as hex may have introduced objects the walk did not count; then only an index
    // below 1 is known to name nothing.
    if (index < 1 || (!fOpaqueObjects && index > kSharedAdorners + fObjectsBegun))
        ThrowException_AC(kMalformedStreamErr_AC, "a back-reference to object " + NumToString(index) + " of " +
                                                      NumToString(kSharedAdorners + fObjectsBegun));
    return index;
}

SInt32 CWriteRezThreeOh::ObjectEnd(SInt32 sizePosition, SInt32 size) {
    const SInt64 end = SInt64(sizePosition) + size;
    if (size < SInt32(sizeof(SInt32)) || end > fStream->GetSize())
        ThrowException_AC(kMalformedStreamErr_AC, "an object of " + NumToString(size) + " bytes at offset " +
                                                      NumToString(sizePosition) + " runs past the end of the stream");
    return SInt32(end);
}

void CWriteRezThreeOh::SkipTo(SInt32 position) {
    // Fields that ran past their object's end are not read again.
    if (position > fStream->GetPosition()) fStream->SetPosition(position);
}

void CWriteRezThreeOh::UnknownTag(const char* message) {
    fNeedDelimiter = false;
    NewLine();
    WriteRaw(message);
    WriteRaw(aReturnChar);
    // What follows an unknown tag is nothing the walk can tell the meaning of.
    ThrowException_AC(kMalformedStreamErr_AC, message);
}

// --- Frames ---

void CWriteRezThreeOh::WriteBraceItem(std::string_view brace) {
    fNeedDelimiter = false;
    WriteKeyword(brace);
    fNeedDelimiter = false;
}

void CWriteRezThreeOh::OpenFrame(std::string_view keyword) {
    WriteKeyword(keyword);
    WriteChar(' ');
    WriteBraceItem(anOpenCurlyStr);
    ++fOpenFrames;
    ++fIndent;
    NewLine();
    SuppressNextDelimiter();
}

void CWriteRezThreeOh::CloseFrame() {
    SuppressNextDelimiter();
    --fIndent;
    NewLine();
    WriteBraceItem(aCloseCurlyStr);
    --fOpenFrames;
    // The frame is one field of its view: what follows it is the next.
    fNeedDelimiter = true;
}

void CWriteRezThreeOh::DoStartPart(std::string_view name) {
    WriteItem(name);
    WriteRaw(" {");
    SuppressNextDelimiter();
    ++fOpenFrames;
    ++fIndent;
    NewLine();
    SuppressNextDelimiter();
}

void CWriteRezThreeOh::DoFinishPart() {
    SuppressNextDelimiter();
    --fIndent;
    NewLine();
    WriteKeyword(aCloseCurlyStr);
    --fOpenFrames;
}

void CWriteRezThreeOh::DoStart(std::string_view name) {
    NewLine();
    SuppressNextDelimiter();
    DoStartPart(name);
}

void CWriteRezThreeOh::DoFinish() { DoFinishPart(); }

// --- Objects ---

void CWriteRezThreeOh::WriteStreamObject(SInt32 depth) {
    if (depth > kMaxObjectNesting_AC)
        ThrowException_AC(kMalformedStreamErr_AC, "views nested deeper than " + NumToString(kMaxObjectNesting_AC));
    if (!fFirstObject) WriteRaw(",\r");
    fFirstObject = false;
    fNeedDelimiter = false;
    switch (ReadShort()) {
        case kNilObjectTag: return WriteNullObject();
        case kBackReferenceTag: return WriteLocalObject();
        case kClassIDObjectTag: return WriteObject();
        case kSignatureObjectTag: return WriteStdObject(depth);
        default: UnknownTag("Unknown delimiter in WriteStreamObject!");
    }
}

void CWriteRezThreeOh::WriteNullObject() {
    NewLine();
    WriteKeyword("NullObject ");
    WriteBraceItem(anOpenCurlyStr);
    WriteRaw(aReturnChar);
    WriteTabs(fIndent);
    WriteBraceItem(aCloseCurlyStr);
}

void CWriteRezThreeOh::WriteLocalObject() {
    const SInt32 index = ReadContextIndex();
    NewLine();
    WriteKeyword("LocalObject ");
    WriteBraceItem(anOpenCurlyStr);
    ++fIndent;
    NewLine();
    WriteNum(index);
    SuppressNextDelimiter();
    NewLine();
    --fIndent;
    NewLine();
    WriteBraceItem(aCloseCurlyStr);
}

void CWriteRezThreeOh::WriteObject() {
    const ObjectRecord record = ReadObjectRecord();
    const CStr255_AC& name = record.name;
    fCurrentClassName.Assign(name.Chars(), name.Length());
    const SInt32 end = ObjectEnd(record.sizePosition, record.size);
    NewLine();
    WriteKeyword("ClassIDAndClassname ");
    WriteBraceItem(anOpenCurlyStr);
    WriteRaw(aReturnChar);
    WriteTabs(++fIndent);
    std::string line = "We do not handle non-standard objects: \"";
    for (char c : name.View()) {
        if (c == '\r')
            line += "\\n";
        else
            AppendRezStringChars(line, std::string_view(&c, 1));
    }
    line.append("\";\r");
    WriteRaw(line);
    WriteTabs(--fIndent);
    WriteBraceItem(aCloseCurlyStr);
    SkipTo(end);
    fOpaqueObjects = true;
}

void CWriteRezThreeOh::WriteStdObject(SInt32 depth) {
    const ObjectRecord record = ReadObjectRecord();
    const OSType signature = record.key;
    const SInt32 sizePosition = record.sizePosition;
    const SInt32 size = record.size;
    fCurrentClassName.Assign(record.name.Chars(), record.name.Length());
    NewLine();
    WriteKeyword("ViewSignatureAndClassname ");
    WriteBraceItem(anOpenCurlyStr);
    ++fOpenFrames;
    WriteRaw(aReturnChar);
    WriteTabs(++fIndent);
    fIDPairGroup = true;
    WriteIdentifier(signature, kNoIDStr);
    WriteNum(size);

    const SInt64 end = SInt64(sizePosition) + size;
    fDepth = depth;
    fViewEnd = end;
    WriteOutTemplate(signature);

    SkipTo(SInt32(std::min<SInt64>(end, fStream->GetSize())));
}

void CWriteRezThreeOh::WriteOutTemplate(OSType signature) {
    const SInt32 depth = fDepth;
    PutOutTemplate(signature, fCurrentClassName);
    const SInt16 count = ReadShort();
    if (count == 0)
        WriteKeyword("noSubViews");
    else
        WriteNum(count);
    SuppressNextDelimiter();
    --fIndent;
    NewLine();
    WriteBraceItem(aCloseCurlyStr);
    --fOpenFrames;
    // The subviews follow their view as further elements of the same object list.
    for (SInt16 i = 0; i < count; ++i) WriteStreamObject(depth + 1);
}

void CWriteRezThreeOh::PutOutTemplate(OSType signature, const CStr255_AC& className) {
    // The walk of the subviews changes the current class name: this view's is kept apart.
    const CStr255_AC name(className.View());
    fSameLinePart = fPrefs->Get_GenericSameLine();
    const ViewClass& viewClass = LookUpViewClass(signature);
    const CStr255_AC& templateName = viewClass.templateName;
    PutOutDetailName(name, viewClass.className);
    WriteViewTemplate();
    const SInt32 blockEnd = fBlockEnd;
    const SInt64 viewEnd = std::exchange(fViewEnd, -1);

    fSameLinePart = fPrefs->Get_DetailSameLine();
    const bool extraTab = fPrefs->Get_DetailXtraTab();
    if (extraTab) ++fIndent;
    DoStartPart(templateName.View());
    bool standIn = false;
    const bool fieldsKnown = PutOutThreeOhTemplateGuts(FieldSignature(signature, name, standIn));

    if (blockEnd >= 0) {
        // An R13 view's block holds its fields and, behind them, any template data or extra bytes.
        const SInt32 position = fStream->GetPosition();
        if (position < blockEnd) WriteBlockExtraData(signature, name, blockEnd - position);
        fStream->SetPosition(blockEnd);  // fields read past the block are cut back to it
    } else {
        WriteViewExtraData(signature, name, fieldsKnown && !standIn, viewEnd);
    }
    SuppressNextDelimiter();
    if (extraTab) --fIndent;
    DoFinishPart();
    fSameLinePart = false;
}

bool CWriteRezThreeOh::PutOutThreeOhTemplateGuts(OSType signature) {
    auto runChain = [this](const ViewClassRow& row) {
        for (ClassOperation op : row.chain)
            if (op) (this->*op)();
    };
    const ViewClass& viewClass = LookUpViewClass(signature);
    if (viewClass.row) {
        runChain(*viewClass.row);
        return true;
    }
    if (!viewClass.helper) return false;
    if (viewClass.baseRow) runChain(*viewClass.baseRow);
    CHelperItems items(*this);
    return viewClass.helper->Write3OhTemplate(*fStream, items);
}

void CWriteRezThreeOh::WriteViewExtraData(OSType signature, const CStr255_AC& className, bool fieldsKnown,
                                          SInt64 viewEnd) {
    if (!fProtoStream) return;
    SInt32 count = 0;
    const char* note = " // CLSS data encountered: ";
    if (!LookUpViewClass(signature).helper) count = fProtoStream->DetectCLSSData(className);
    // What the view's record holds of them, as the read takes them.
    if (count > 0 && viewEnd >= 0) count = fProtoStream->FitViewCLSSData(count, viewEnd);
    if (count <= 0) {
        // A class whose fields this writer does not know for certain leaves where they end a
        // guess: the bytes up to the first plausible subview list are shown, whatever the
        // preference, or the walk would read them as the subview list.
        if (fPrefs->fAllowExtraData || !fieldsKnown) count = fProtoStream->DetectExtraData();
        note = " // Extra data encountered: ";
    }
    if (count <= 0) return;
    OwnedHandle bytes(fProtoStream->ReadExtraData(count));
    SuppressNextDelimiter();
    WriteItem(note);
    SuppressNextDelimiter();
    WriteHexString(*bytes, count);
}

void CWriteRezThreeOh::WriteBlockExtraData(OSType signature, const CStr255_AC& className, SInt32 count) {
    if (!fProtoStream) return;
    const char* note = nullptr;
    if (!LookUpViewClass(signature).helper && fProtoStream->DetectCLSSData(className) > 0)
        note = " // CLSS data encountered: ";
    else if (fPrefs->fAllowExtraData)
        note = " // Extra data encountered: ";
    if (!note) return;
    OwnedHandle bytes(fProtoStream->ReadExtraData(count));
    SuppressNextDelimiter();
    WriteItem(note);
    SuppressNextDelimiter();
    WriteHexString(*bytes, count);
}

void CWriteRezThreeOh::WriteExtraData(SInt32 sizePosition, SInt32 size) {
    // What the object's record holds behind the fields written is its template data and what the
    // read keeps with them: all of it, as much as its class's template reads or not (a template
    // named after a class whose objects carry none, or more), so that the text holds the
    // resource's every byte and never one of the next record's.
    const SInt32 count = ObjectEnd(sizePosition, size) - fStream->GetPosition();
    if (count < 1) {
        fCurItemKind = kHexRezItem;
        WriteKeyword("$\"\"");
        return;
    }
    std::string bytes(size_t(count), '\0');
    fStream->ReadBytes(bytes.data(), count);
    WriteHexString(bytes.data(), count);
    fOpaqueObjects = true;
}

// --- The view part ---

void CWriteRezThreeOh::Write_EventHandlerTemplate() {
    WriteIdentifier(ReadCode(), kNoIDStr);
    fIDPairGroup = false;
    WriteFlag("enabled", "notEnabled");
    const SInt32 idle = ReadLong();
    if (idle == 0x7FFFFFFF)
        WriteKeyword("noIdle");
    else
        WriteNum(idle);
    Write_Behaviors(ReadShort());
}

void CWriteRezThreeOh::WriteViewTemplate() {
    // A 2.0 resource has no object stream for this writer to walk.
    if (!fStream) return;
    Write_EventHandlerTemplate();
    fBlockEnd = -1;
    const UInt16 version = UInt16(ReadShort());
    if (version == kViewVersion3) {
        WriteKeyword("MAThreeOh");
    } else if (version == kViewVersionR13) {
        WriteKeyword("MARelease13");
        const SInt32 blockPosition = fStream->GetPosition();
        fBlockEnd = ObjectEnd(blockPosition, ReadLong());
    } else {
        WriteNum(version);
    }
    NewLine();
    SuppressNextDelimiter();

    WriteOutVPoint(ReadLongPoint());
    if (ShowComments() && !fPrefs->Get_VPointsSameLine()) InstallComment(kLocation);
    fPointGroup = true;
    WriteOutVPoint(ReadLongPoint());
    if (ShowComments()) InstallComment(fPrefs->Get_VPointsSameLine() ? kLocNSiz : kSize);
    fPointGroup = false;

    WriteKeyword(SizeDeterminerName(ReadByte()));
    const bool braceGroup = fBraceGroup;
    fBraceGroup = fPrefs->Get_ViewFlagsSameLine();
    WriteKeyword(SizeDeterminerName(ReadByte()));
    WriteFlag("shown", "notShown");
    WriteFlag("wantsToBeTarget", "doesntWantToBeTarget");
    WriteFlag("handlesCursor", "doesntHandleCursor");
    WriteFlag("letsSubViewsHandleCursor", "doesntLetSubViewsHandleCursor");
    const SInt16 cursorID = ReadShort();
    if (cursorID == -1)
        WriteKeyword("noCursorID");
    else
        WriteNum(cursorID);
    WriteFlag("handlesHelp", "doesntHandleHelp");
    WriteFlag("letsSubViewsHandleHelp", "doesntLetSubViewsHandleHelp");
    const SInt16 helpID = ReadShort();
    if (helpID == -1)
        WriteKeyword("noHelpID");
    else
        WriteNum(helpID);
    WriteNum(ReadShort());
    fBraceGroup = braceGroup;

    Write_DrawingEnvironment();
    Write_AdornerList();
    const SInt32 userArea = ReadLong();
    if (userArea == 0)
        WriteKeyword("emptyUserArea");
    else
        WriteNum(userArea);
    ReadCode();  // the signature the view stores again
    NewLine();
    SuppressNextDelimiter();
}
