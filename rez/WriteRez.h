// The root of the Rez source writers: the output text with its flushing, where delimiters and
// line breaks go (as the Rez-format preferences choose), comments, every value format of a
// template field, the resource header and end, and the drivers that turn one view resource into
// Rez text in memory, as a handle for the clipboard, or into a text file. What lies between the
// header and the end is the subclasses' to write.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

class CLongString;
class CMapIDToString;
class CPrefs;
class CVBCManager;
class TView;

// Where the text of a resource comes from.
enum SourceChoices : SInt32 {
    kSourceResource = 0,   // the resource itself, from the current resource chain
    kSourceLiveViews = 1,  // the views being edited
    kSourceClipboard = 2,  // the clipboard view's view data
    kKeepSourceChoice = 3  // SetFileParameters: leave the choice as it is
};

// What kind of item was written last, for the rule that keeps numbers on one line.
enum RezItemKind : SInt32 {
    kNoRezItem = 0,
    kStringRezItem = 1,
    kNumberRezItem = 2,
    kIDTypeRezItem = 3,
    kPointRezItem = 4,
    kHexRezItem = 5
};

// Items of the application's comment list ('STR#' kRezCommentsID); there is no item 18.
enum RezComment : SInt16 {
    kLocation = 1,
    kSize = 2,
    kLocNSiz = 3,
    kPenDims = 4,
    kRectDims = 5,
    kHSBarMax = 6,
    kVSBarMax = 7,
    kVSbarUnits = 8,
    kHSbarUnits = 9,
    kMENURsrcID = 10,
    kPOPCurItem = 11,
    kCurItmOfst = 12,
    kMaxChrs = 13,
    kInitVal = 14,
    kMinVal = 15,
    kMaxVal = 16,
    kKeyCmdNum = 17,
    kNumRows = 19,
    kNumCols = 20,
    kRowHt = 21,
    kColWidth = 22,
    kRowInset = 23,
    kColInset = 24,
    kIncRsrcID = 25,
    kRGBColors = 26,
    kIConRsrcID = 27,
    kPATRsrcID = 28,
    kPICTRsrcID = 29,
    kPOPPRsrcID = 30,
    kControlChr = 31
};

inline constexpr SInt16 kCantGrowHandle = 19;  // the warning for a text too long to show
inline constexpr SInt32 kRezBufferLimit = 32000;
// Errors of the drivers.
inline constexpr OSErr kRezFileNotOpenErr = -3333;
inline constexpr OSErr kRezBadSourceErr = -28834;

inline constexpr std::string_view aDoubleQuoteStr = "\"";
inline constexpr std::string_view aSingleQuoteStr = "'";
inline constexpr std::string_view aReturnChar = "\r";
inline constexpr std::string_view kNoID_ACStr = "    ";
inline constexpr std::string_view kNoIDStr = "noID";
inline constexpr std::string_view kNoIdentStr = "NoIdentifier";
inline constexpr std::string_view anOpenCurlyStr = "{";
inline constexpr std::string_view aCloseCurlyStr = "}";
inline constexpr std::string_view aVChar = "v";
inline constexpr std::string_view aHChar = "h";

class CWriteRez {
public:
    CWriteRez(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap);
    virtual ~CWriteRez();
    CWriteRez(const CWriteRez&) = delete;
    CWriteRez& operator=(const CWriteRez&) = delete;

    void SetSourceChoice(SourceChoices choice) { fSourceChoice = choice; }
    SourceChoices GetSourceChoice() const { return fSourceChoice; }
    // The output file is an open data fork (0: the text goes to memory); the writer does not
    // close it.
    void SetFileParameters(SourceChoices choice, bool append, SInt16 fileRefNum);
    // The resource written when there is no manager to ask (the preview, the tools).
    void SetRsrcInfo(ResID id, const CStr255_AC& name, ResType type);
    // The views written for the live-views source; not owned.
    void SetProtoView(TView* root) { fProtoView = root; }

    // Writes one whole resource: header, what lies between, end.
    void PutOutViews(ResID id, const CStr255_AC& name, TView* root, ResType type);

    // --- Drivers ---
    // The whole text in a new handle (the caller's), however long.
    Handle ReturnAsSuperText();
    // The text in a new handle (the caller's); a text that passes the buffer's limit is shown
    // warning kCantGrowHandle and what was written so far is returned.
    virtual Handle ReturnAsText();
    // Into the output file, after the file header lines unless appending.
    virtual void WriteViewsToFile();

    // --- Item writers ---
    void WriteChar(char c);
    void WriteString(const CStr255_AC& text) { WriteItem(text.View()); }
    void WriteNum(SInt32 value);
    void WriteIDType(const CStr255_AC& code);
    void WriteHexString(const char* bytes, SInt32 count);
    void WriteDoubQuotedString(const CStr255_AC& text) { WriteQuoted(text.View()); }
    void WriteOutBoolean(bool flag, const CStr255_AC& trueText, const CStr255_AC& falseText);
    void WriteOutBoolean(bool flag, ConstStringPtr trueText, ConstStringPtr falseText);
    void WriteOutRect(const Rect& rect);
    void WriteOutVPoint(const CLongPoint_AC& point);
    void WriteRGB(const RGBColor& color);
    void WriteOutFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName);
    void SendNumWPossibleComment(SInt16 value, SInt16 commentIndex);
    void PutOutDetailName(const CStr255_AC& name, const CStr255_AC& defaultName);
    // A four-character code between single quotes, or `blankText` for four blanks.
    void WriteIdentifier(OSType code, std::string_view blankText);
    // One item of any length (a quoted string longer than 255 characters, a long keyword set).
    void WriteItem(std::string_view text);
    // One of the writer's own words or numbers, which hold no return to escape.
    void WriteKeyword(std::string_view word) { PutItem(word, word.size()); }

    // --- Layout ---
    void NewLine();
    void WriteTabs(SInt32 count);
    void WriteDelimiter();
    void SuppressNextDelimiter() { fNeedDelimiter = false; }
    void InstallComment(SInt16 index);
    void DispatchComment();

    // --- Virtual operations of the writers ---
    virtual void Write_TextGSButton_Template() {}
    virtual void Write_AdornmentTemplate() {}
    virtual void PutOutTemplate(OSType, const CStr255_AC&) {}
    virtual void Write_GenericTemplate() {}
    virtual void Write_IncludeViewTemplate() {}
    virtual void WriteOutTemplate(OSType) {}
    virtual void WriteViewTemplate() {}
    virtual void Write_CheckBoxTemplate() {}
    virtual void Write_ControlTemplate() {}
    virtual void Write_ButtonTemplate() {}
    virtual void Write_IconTemplate() {}
    virtual void Write_StaticTextTemplate() {}
    virtual void Write_DialogTemplate() {}
    virtual void Write_WindowTemplate() {}
    virtual void Write_ScrollerTemplate() {}
    virtual void Write_RadioButtonTemplate() {}
    virtual void Write_ClusterTemplate() {}
    virtual void Write_PatternTemplate() {}
    virtual void Write_PictureTemplate() {}
    virtual void Write_PopupTemplate() {}
    virtual void Write_EditTextTemplate() {}
    virtual void Write_NumberTextTemplate() {}
    virtual void Write_ScrollBarTemplate() {}
    virtual void Write_TEViewTemplate() {}
    virtual void Write_GridViewTemplate() {}
    virtual void Write_TextGridViewTemplate() {}

    // What stopped the last resource's walk short (0: nothing): the text then holds a marker
    // comment where the walk stopped and is closed properly.
    OSErr GetWalkError() const { return fWalkError; }
    // The marker comment of a walk that stopped.
    static CStr255_AC WalkStoppedComment(OSErr error);

    SInt32 GetIndent() const { return fIndent; }
    SInt16 GetColumn() const { return fColumn; }

protected:
    // One whole resource as text in a new handle (the caller's), whatever the file parameters:
    // with `cutWhenFull` a text that passes the buffer's limit ends where it stopped, without a
    // warning; otherwise that error passes on.
    Handle ReturnResourceAsText(ResID id, const CStr255_AC& name, TView* root, ResType type, bool cutWhenFull);
    // The resource's data for the source choice; null when there is none to write. The caller
    // owns the handle when `owned` is set.
    virtual Handle GetSourceData(ResID id, ResType type, TView* root, bool& owned);
    // The live views as a 'View' resource image (a new handle, the caller's), or null.
    virtual Handle GetTemplates(TView* root);
    // The clipboard view's view data (not owned); the clipboard writers supply it.
    virtual Handle GetClipboardViewData() { return nullptr; }
    // The 3.0 walk between the header and the end.
    virtual void DriveWriteViewThreeOh(Handle) {}

    void WriteOutResourceHeader(bool twoOh, ResID id, const CStr255_AC& name);
    void WriteOutEndOfResource();
    // Ends a walk that cannot go on: its marker comment on a line of its own, and the error for
    // GetWalkError.
    void WriteWalkStopped(OSErr error);
    void WriteQuoted(std::string_view text);
    // Text that is no item: no delimiter before it, and the column follows it.
    void WriteRaw(std::string_view text);
    SInt16 MaxLineLength() const;
    bool ShowComments() const;
    // Moves the text gathered since the last move into the buffer (which may flush it).
    void DrainPending();

    CPrefs* fPrefs;          // not owned
    CVBCManager* fManager;   // not owned; null for the preview and the tools
    CMapIDToString* fIDMap;  // not owned
    std::unique_ptr<CLongString> fBuffer;
    // Text on its way to the buffer: items are small, and gather here to go on in large pieces.
    static constexpr size_t kPendingCapacity = 8192;
    std::array<char, kPendingCapacity> fPending;
    size_t fPendingLength = 0;
    Handle fCollectHandle = nullptr;  // owned while collecting; handed to the caller after
    SInt32 fCollectUsed = 0;
    bool fCollect = false;
    bool fCommentPending = false;
    std::string fPendingComment;
    bool fIsThreeOh = false;
    bool fFirstObject = false;
    OSType fSuperViewID = 'root';
    OSType fProtoWindowID = 'pWnd';
    SInt16 fOutputFile = 0;  // an open data fork; not owned
    SourceChoices fSourceChoice = kSourceLiveViews;
    bool fAppend = false;
    const UInt8* fTemplateCursor = nullptr;  // into fData (2.0 walk)
    Handle fData = nullptr;                  // the data being written; not owned
    SInt32 fIndent = 2;
    SInt16 fTemplateIndex = 0;
    SInt16 fTemplateCount = 0;
    CStr255_AC fCurrentClassName;
    RezItemKind fPrevItemKind = kNoRezItem;
    RezItemKind fCurItemKind = kNoRezItem;
    SInt16 fColumn = 0;
    bool fFontGroup = false;
    bool fPointGroup = false;
    bool fIDPairGroup = false;
    bool fBraceGroup = false;
    bool fSameLinePart = false;
    bool fForceBreak = false;
    bool fNeedDelimiter = false;

    OSErr fWalkError = noErr;
    TView* fProtoView = nullptr;  // not owned
    ResID fRsrcID = 128;
    CStr255_AC fRsrcName;
    ResType fRsrcType = 'View';

private:
    void Emit(std::string_view text) {
        if (text.empty()) return;  // an empty view may have no data at all, which memcpy may not see
        if (fPendingLength + text.size() > kPendingCapacity) return EmitLong(text);
        std::memcpy(fPending.data() + fPendingLength, text.data(), text.size());
        fPendingLength += text.size();
    }
    void EmitLong(std::string_view text);
    // Writes an item's text, which takes `width` columns.
    void PutItem(std::string_view text, size_t width);
    // Moves the column on by text that holds no return.
    void Advance(size_t count) { fColumn = SInt16(std::min<size_t>(size_t(fColumn) + count, 32767)); }
    void MoveOut(std::string_view text);
    void MoveToBuffer(std::string_view text);
    void ClearText();
    void MakeRoomInBuffer();
    void FlushBuffer();
    void Flush();
    void FlushBufferTo(bool toFile);
    // Appends to the collecting handle, which grows by half its size (32000 bytes at least) as it
    // fills.
    void Collect(std::string_view text);
    void GetRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const;
    void ProcessOversizedStr(std::string_view text);
};

// The characters of a Rez string literal for the text: double quotes and backslashes escaped,
// other control bytes as \0xNN; a carriage return is left for the item writer, which writes it
// as \n.
void AppendRezStringChars(std::string& out, std::string_view text);

// --- Keyword helpers: each fills its text; set elements are joined by "+" ---
void BuildStyleSet(UInt8 face, CStr255_AC& text);
void BuildAdornSet(char set, CStr255_AC& text);
void Centering(bool vertically, bool horizontally, CStr255_AC& text);
void JustToString(SInt16 justification, CStr255_AC& text);
void GetSizeDet(UInt8 determiner, Str63 text);
// The keyword of a size determiner; empty for a value that has none.
std::string_view SizeDeterminerName(UInt8 determiner);
void NameToProcID(SInt16 procID, Str63 text);
void ControlCharSetToString(SInt32 set, CStr255_AC& text);
