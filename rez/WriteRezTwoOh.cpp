/*
 * Turns one 2.0 view record, held in the handle fData, into Rez text by reading fields at byte
 * offsets from a part pointer fPart. WriteViewTemplate starts fPart at fTemplateCursor and reads
 * the generic part into fGeneric. It then writes that part, and after it the class part chosen by
 * signature from kTwoOhClasses, whose operations run in record order. Each operation reads at
 * offsets from fPart and ends with EndPart, which moves fPart and fTemplateCursor past its data,
 * rounded to an even length. Need checks every read against the handle's size and throws eofErr;
 * WriteViewTemplate catches only that error and closes the text through StopWalk. The include
 * fields and the window's identifier are kept in members for later templates.
 */
#include "rez/WriteRezTwoOh.h"

#include <algorithm>
#include <array>

#include "app/prefs/Prefs.h"
#include "app/manager/VBCManager.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/EditText.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"
#include "rez/MapIDToString.h"

namespace {

using ClassOperation = void (CWriteRez::*)();

// One 2.0 view signature: the class name its detail name defaults to (null: no detail name is
// written) and the operations that write its class data, in record order.
struct TwoOhClassRow {
    OSType signature;
    const char* className;
    // Unused slots stay null, and PutOutTemplate skips them, so a row can have from zero to four
    // operations.
    std::array<ClassOperation, 4> chain;
};

// The 'nmbr' row, for example, runs the control, static-text, edit-text and number-text parts in
// that order, each starting where the one before ended. The two include rows have no class name,
// so no detail name is written for them.
const TwoOhClassRow kTwoOhClasses[] = {
    // A plain view has no class data, but its record names its class as every other does.
    {'view', "TView", {}},
    {'wind', "TWindow", {&CWriteRez::Write_WindowTemplate}},
    {'fwnd', "TFloatWindow", {&CWriteRez::Write_WindowTemplate}},
    {'scrl', "TScroller", {&CWriteRez::Write_ScrollerTemplate}},
    {'dlog', "TDialogView", {&CWriteRez::Write_DialogTemplate}},
    {'cntl', "TControl", {&CWriteRez::Write_ControlTemplate}},
    {'butn', "TButton", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ButtonTemplate}},
    {'chkb', "TCheckBox", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_CheckBoxTemplate}},
    {'radb', "TRadio", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_RadioButtonTemplate}},
    {'sbar', "TScrollBar", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ScrollBarTemplate}},
    {'clus', "TCluster", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_ClusterTemplate}},
    {'icon', "TIcon", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_IconTemplate}},
    {'patn', "TPattern", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PatternTemplate}},
    {'pict', "TPicture", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PictureTemplate}},
    {'popp', "TPopup", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_PopupTemplate}},
    {'stat', "TStaticText", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate}},
    {'edit',
     "TEditText",
     {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate, &CWriteRez::Write_EditTextTemplate}},
    {'nmbr',
     "TNumberText",
     {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_StaticTextTemplate, &CWriteRez::Write_EditTextTemplate,
      &CWriteRez::Write_NumberTextTemplate}},
    {'tevw', "TTEView", {&CWriteRez::Write_TEViewTemplate}},
    {'grid', "TGridView", {&CWriteRez::Write_GridViewTemplate}},
    {'txtg', "TTextGridView", {&CWriteRez::Write_GridViewTemplate, &CWriteRez::Write_TextGridViewTemplate}},
    {'lstg', "TListGridView", {&CWriteRez::Write_GridViewTemplate, &CWriteRez::Write_TextGridViewTemplate}},
    {'adnm', "TVantixAdornment", {&CWriteRez::Write_AdornmentTemplate}},
    {'tbtn', "TTextGSButton", {&CWriteRez::Write_ControlTemplate, &CWriteRez::Write_TextGSButton_Template}},
    {'gbtn', "TGSButton", {&CWriteRez::Write_ControlTemplate}},
    {'dflt', "TGSButton", {}},
    {'inc@', nullptr, {&CWriteRez::Write_IncludeViewTemplate}},
    {'incl', nullptr, {&CWriteRez::Write_IncludeViewTemplate}},
};

// A linear search that returns the first row with the signature, or null when none matches.
const TwoOhClassRow* FindTwoOhClass(OSType signature) {
    for (const TwoOhClassRow& row : kTwoOhClasses)
        if (row.signature == signature) return &row;
    return nullptr;
}

// Passed as a code, this selects the generic part in WriteOutTemplate and PutOutTemplate instead
// of a class row.
constexpr OSType kGenericCode = 'GNRC';
constexpr OSType kOtherSignature = 'othr';
constexpr OSType kIncludeAtSignature = 'inc@';
constexpr OSType kIncludeSignature = 'incl';
constexpr OSType kBlankCode = '    ';

// The generic part: where its fields are, and how long it is for the two include forms.
constexpr SInt32 kSuperViewAt = 0, kIdentifierAt = 4, kLocationAt = 8, kSizeAt = 16, kDeterminersAt = 24, kShownAt = 26,
                 kEnabledAt = 27, kSignatureAt = 30, kClassNameAt = 34;
// An 'incl' record holds its resource ID short at 34 and ends at 36; an 'inc@' record adds two
// longs at 36 and 40 and ends at 44.
constexpr SInt32 kIncludeLength = 36, kIncludeAtLength = 44;
constexpr SInt32 kIncludeFirstAt = 36, kIncludeSecondAt = 40;

}  // namespace

CWriteRezTwoOh::CWriteRezTwoOh(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap)
    : CWriteRez(manager, prefs, idMap) {
    // Marks the writer as the 2.0 form for code in CWriteRez.
    fIsThreeOh = false;
}

CWriteRezTwoOh::~CWriteRezTwoOh() = default;

CStr255_AC CWriteRezTwoOh::GetTwoOhDefaultClassName(OSType signature) {
    const TwoOhClassRow* row = FindTwoOhClass(signature);
    // Empty for a signature not in the table and for the include rows, whose class name is null.
    return row && row->className ? CStr255_AC(row->className) : CStr255_AC();
}

// --- The bounded cursor ---

const UInt8* CWriteRezTwoOh::Need(SInt32 offset, SInt32 count) {
    // The handle is dereferenced on every call, and the position is measured from its start. For
    // example, with a 100-byte handle and fPart at byte 90, ReadLongAt(8) needs bytes 98 to 101
    // and throws eofErr.
    const UInt8* start = reinterpret_cast<const UInt8*>(*fData);
    const SInt64 at = SInt64(fPart - start) + offset;
    const SInt64 size = GetHandleSize(fData);
    // Negative offsets and counts also throw, so no read can start before fPart.
    if (offset < 0 || count < 0 || at + count > size)
        ThrowException_AC(eofErr, "a 2.0 view record of " + NumToString(SInt32(size)) + " bytes ends before offset " +
                                      NumToString(SInt32(at + count)));
    return fPart + offset;
}

SInt16 CWriteRezTwoOh::ReadShortAt(SInt32 offset) {
    const UInt8* p = Need(offset, 2);
    // Big-endian: the bytes 0x01 0x02 give 258.
    return SInt16((p[0] << 8) | p[1]);
}

SInt32 CWriteRezTwoOh::ReadLongAt(SInt32 offset) {
    const UInt8* p = Need(offset, 4);
    // Big-endian, assembled in UInt32 so the top byte's shift does not go through a signed int.
    return SInt32((UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | UInt32(p[3]));
}

CStr255_AC CWriteRezTwoOh::ReadStringAt(SInt32 offset, SInt32& end) {
    // A length byte, then that many characters; end is set just past them. A 5-character string at
    // 34 gives end 40.
    const UInt8 length = ReadByteAt(offset);
    const UInt8* chars = Need(offset + 1, length);
    end = offset + 1 + length;
    return CStr255_AC(std::string_view(reinterpret_cast<const char*>(chars), length));
}

Rect CWriteRezTwoOh::ReadRectAt(SInt32 offset) {
    Rect r;
    // Four shorts in the order top, left, bottom, right.
    r.top = ReadShortAt(offset);
    r.left = ReadShortAt(offset + 2);
    r.bottom = ReadShortAt(offset + 4);
    r.right = ReadShortAt(offset + 6);
    return r;
}

RGBColor CWriteRezTwoOh::ReadColorAt(SInt32 offset) {
    RGBColor c;
    // Three shorts, red, green and blue, stored as unsigned.
    c.red = UInt16(ReadShortAt(offset));
    c.green = UInt16(ReadShortAt(offset + 2));
    c.blue = UInt16(ReadShortAt(offset + 4));
    return c;
}

void CWriteRezTwoOh::EndPart(SInt32 length) {
    // An odd length is rounded up, so 39 advances 40 bytes. fTemplateCursor follows, so the next
    // record, or the next class operation, starts on an even byte.
    fPart += length + (length & 1);
    fTemplateCursor = fPart;
}

// --- Templates ---

CWriteRezTwoOh::GenericPart CWriteRezTwoOh::ReadGenericPart() {
    GenericPart part;
    part.superView = ReadCodeAt(kSuperViewAt);
    part.identifier = ReadCodeAt(kIdentifierAt);
    part.location = CLongPoint_AC(ReadLongAt(kLocationAt + 4), ReadLongAt(kLocationAt));
    part.size = CLongPoint_AC(ReadLongAt(kSizeAt + 4), ReadLongAt(kSizeAt));
    part.determiners[0] = ReadByteAt(kDeterminersAt);
    part.determiners[1] = ReadByteAt(kDeterminersAt + 1);
    part.shown = ReadFlagAt(kShownAt);
    part.enabled = ReadFlagAt(kEnabledAt);
    part.signature = ReadCodeAt(kSignatureAt);
    // The include forms have no class name at 34. Need checks their whole fixed length here, so a
    // short record throws before any text is written.
    if (part.signature == kIncludeSignature) {
        Need(kClassNameAt, kIncludeLength - kClassNameAt);
        part.length = kIncludeLength;
    } else if (part.signature == kIncludeAtSignature) {
        Need(kClassNameAt, kIncludeAtLength - kClassNameAt);
        part.length = kIncludeAtLength;
    } else {
        // For other signatures the string's end is the part's length; "TView", for example, gives
        // 40, which EndPart rounds to 40.
        part.className = ReadStringAt(kClassNameAt, part.length);
    }
    return part;
}

void CWriteRezTwoOh::WriteViewTemplate() {
    // Every record restarts fPart from the cursor that the previous record's last EndPart left.
    fPart = fTemplateCursor;
    try {
        fGeneric = ReadGenericPart();
        const GenericPart& part = fGeneric;
        // A proto-view record is skipped with nothing written; only the cursor moves.
        if (part.identifier == kProtoViewID) {
            EndPart(part.length);
            return;
        }
        fIncludeAt = part.signature == kIncludeAtSignature;
        fIncludeLink = part.signature == kIncludeSignature;
        // The include ID and the two longs are read from the generic record now;
        // Write_IncludeViewTemplate writes them later from these members.
        if (fIncludeAt || fIncludeLink) fIncludeID = ReadShortAt(kClassNameAt);
        if (fIncludeAt) {
            fIncludeFirst = ReadLongAt(kIncludeFirstAt);
            fIncludeSecond = ReadLongAt(kIncludeSecondAt);
        }
        // The separator goes before every record except the first, so the last record has none
        // after it.
        if (!fFirstObject) WriteRaw(";\r\r");
        fFirstObject = false;

        // The class name is cleared first, so a record without a name does not inherit the
        // previous record's name; Write_GenericTemplate sets it when one is present.
        fCurrentClassName.Clear();
        WriteOutTemplate(kGenericCode);
        const SInt32 indent = fIndent;
        // The extra tab applies only to the detail part, and the indent is restored after it.
        if (fPrefs->Get_DetailXtraTab()) ++fIndent;
        WriteOutTemplate(part.signature);
        fIndent = indent;
        fIDPairGroup = false;
    } catch (const CException_AC& e) {
        // Errors other than eofErr propagate unchanged; a short record ends the walk with a note
        // and balanced braces.
        if (e.GetError() != eofErr) throw;
        StopWalk(e.GetError());
    }
}

void CWriteRezTwoOh::StopWalk(OSErr error) {
    // Every grouping flag is cleared, so no partial group carries into later output, whichever
    // write was interrupted.
    fFontGroup = fPointGroup = fIDPairGroup = fBraceGroup = fSameLinePart = fForceBreak = false;
    WriteWalkStopped(error);
    // If a class block was open, its brace is closed at an indent one lower, never below zero.
    if (fClassPartOpen) {
        fIndent = std::max<SInt32>(fIndent - 1, 0);
        WriteRaw(aReturnChar);
        WriteTabs(fIndent);
        WriteRaw(aCloseCurlyStr);
        fClassPartOpen = false;
    }
    fNeedDelimiter = false;
}

void CWriteRezTwoOh::WriteOutTemplate(OSType code) {
    // The generic part is written without braces; only the class part gets a block.
    if (code == kGenericCode) {
        PutOutTemplate(kGenericCode, CStr255_AC());
        return;
    }
    fNeedDelimiter = false;
    if (fPrefs->Get_CRB4OpenCurly()) WriteTabs(fIndent);
    WriteRaw("{\r");
    // fClassPartOpen stays true inside the block, so StopWalk can close the brace if a read
    // throws.
    fClassPartOpen = true;
    ++fIndent;
    WriteTabs(fIndent);
    PutOutTemplate(code, fCurrentClassName);
    // A comment still pending from the last field is written inside the block, before the closing
    // brace.
    if (fCommentPending) {
        fNeedDelimiter = false;
        WriteRaw(" ");
        DispatchComment();
    }
    WriteRaw(aReturnChar);
    --fIndent;
    WriteTabs(fIndent);
    WriteRaw(aCloseCurlyStr);
    fClassPartOpen = false;
    fNeedDelimiter = false;
}

void CWriteRezTwoOh::PutOutTemplate(OSType signature, const CStr255_AC& className) {
    if (signature == kGenericCode) {
        // fSameLinePart comes from a different preference for each part and is cleared at the end;
        // if a read throws, StopWalk clears it instead.
        fSameLinePart = fPrefs->Get_GenericSameLine();
        Write_GenericTemplate();
        return;
    }
    fSameLinePart = fPrefs->Get_DetailSameLine();
    fNeedDelimiter = false;
    const TwoOhClassRow* row = FindTwoOhClass(signature);
    // The detail name is written only for rows that have a class name, with the record's name and
    // the table's default.
    if (row && row->className) PutOutDetailName(className, CStr255_AC(row->className));
    if (row) {
        for (ClassOperation op : row->chain)
            if (op) (this->*op)();
    } else if (signature == kOtherSignature) {
        WriteKeyword("Write_OtherTemplate not yet implemented!");
    }
    fSameLinePart = false;
}

void CWriteRezTwoOh::WriteViewIdentifier(OSType code) {
    // A blank code is written as the no-identifier string rather than through WriteIdentifier.
    if (code == kBlankCode) {
        WriteItem(kNoIDStr);
        return;
    }
    WriteIdentifier(code, kNoIDStr);
}

void CWriteRezTwoOh::Write_GenericTemplate() {
    const GenericPart& part = fGeneric;
    WriteTabs(fIndent);
    fNeedDelimiter = false;
    // A blank or proto-view superview is replaced by fSuperViewID, which Write_WindowTemplate
    // sets; the value 'root' is written as a keyword.
    if (part.superView == kBlankCode || part.superView == kProtoViewID) {
        if (fSuperViewID == 'root')
            WriteKeyword("root");
        else
            WriteIdentifier(fSuperViewID, kNoIDStr);
    } else {
        WriteIdentifier(part.superView, kNoIDStr);
    }
    // fIDPairGroup puts the superview and the identifier together.
    fIDPairGroup = true;
    // An 'inc@' record writes only the superview and IncludeViewsAt here; its identifier,
    // location, size, determiners and flags are not written.
    if (fIncludeAt) {
        // The group stays set: the include part's ID and location follow on the same line.
        WriteKeyword("IncludeViewsAt");
    } else {
        WriteViewIdentifier(part.identifier);
        fIDPairGroup = false;
        WriteOutVPoint(part.location);
        if (ShowComments() && !fPrefs->Get_VPointsSameLine()) InstallComment(kLocation);
        fPointGroup = true;
        WriteOutVPoint(part.size);
        if (ShowComments()) InstallComment(fPrefs->Get_VPointsSameLine() ? kLocNSiz : kSize);
        fPointGroup = false;
        // The two size determiners, as the 3.0 form writes them after the size.
        WriteSizeDeterminer(part.determiners[0]);
        const bool braceGroup = fBraceGroup;
        // The second determiner and the shown and enabled flags are grouped by a preference, and
        // the caller's group setting is restored after.
        fBraceGroup = fPrefs->Get_ViewFlagsSameLine();
        WriteSizeDeterminer(part.determiners[1]);
        WriteItem(part.shown ? "shown" : "notShown");
        WriteItem(part.enabled ? "enabled" : "disabled");
        fBraceGroup = braceGroup;
        CStr255_AC keyword;
        // With no fIDMap, keyword stays empty and no signature item is written.
        if (fIDMap) fIDMap->GetName(part.signature, keyword);
        // A signature the table does not name has no keyword, and no empty item in its place.
        if (!keyword.IsEmpty()) WriteItem(keyword.View());
    }
    fNeedDelimiter = false;
    WriteRaw(fPrefs->Get_CRB4OpenCurly() ? aReturnChar : std::string_view(" "));
    // The name is kept for the class part's detail name; EndPart then moves fPart to the class
    // data.
    if (!part.className.IsEmpty()) fCurrentClassName = part.className;
    EndPart(part.length);
}

void CWriteRezTwoOh::WriteSizeDeterminer(UInt8 determiner) {
    const std::string_view name = SizeDeterminerName(determiner);
    // A value no keyword names is kept as its number, so that the text makes the same bytes.
    if (name.empty())
        WriteNum(determiner);
    else
        WriteKeyword(name);
}

// --- Class data ---

void CWriteRezTwoOh::WriteFlagAt(SInt32 offset, std::string_view set, std::string_view clear) {
    // Each flag is one byte at the offset, written with WriteItem.
    WriteItem(ReadFlagAt(offset) ? set : clear);
}

void CWriteRezTwoOh::WriteLongWithComment(SInt32 value, SInt16 commentIndex) {
    WriteNum(value);
    if (ShowComments()) InstallComment(commentIndex);
}

void CWriteRezTwoOh::WriteFontInfoAt(SInt32 offset) {
    // Layout from the offset: face byte at +0, size short at +2, colour at +4 to +9, name string
    // at +10.
    const UInt8 face = ReadByteAt(offset);
    const SInt16 size = ReadShortAt(offset + 2);
    const RGBColor color = ReadColorAt(offset + 4);
    SInt32 end = 0;
    const CStr255_AC name = ReadStringAt(offset + 10, end);
    WriteOutFontInfo(face, size, color, name);
    // end is relative to fPart, so the part ends after the name. With offset 20 and a 6-character
    // name, end is 37, which EndPart rounds to 38.
    EndPart(end);
}

void CWriteRezTwoOh::Write_ControlTemplate() {
    const UInt8 adornment = ReadByteAt(0);
    const SInt16 penV = ReadShortAt(2);
    const SInt16 penH = ReadShortAt(4);
    // An adornment byte of 0 with pen size 1,1 is written as the single keyword noAdornment;
    // anything else writes the set and the pen point.
    if (adornment == 0 && penV == 1 && penH == 1) {
        WriteKeyword("noAdornment");
    } else {
        CStr255_AC set;
        BuildAdornSet(char(adornment), set);
        WriteItem(set.View());
        WriteOutVPoint(CLongPoint_AC(penH, penV));
        if (ShowComments()) InstallComment(kPenDims);
    }
    // Four flag bytes at 6 to 9, in a different order from the 3.0 control form.
    WriteFlagAt(6, "sizeable", "notSizeable");
    WriteFlagAt(7, "dimmed", "notDimmed");
    WriteFlagAt(8, "hilited", "notHilited");
    WriteFlagAt(9, "dismisses", "doesntDismiss");
    WriteOutRect(ReadRectAt(12));
    // The part ends after the font name that starts at 30, so that the class's own data that
    // follows is read from its first byte.
    WriteFontInfoAt(20);
}

void CWriteRezTwoOh::Write_ButtonTemplate() {
    SInt32 end = 0;
    // The title is a length-prefixed string at 0, and the part ends after it.
    WriteDoubQuotedString(ReadStringAt(0, end));
    EndPart(end);
}

void CWriteRezTwoOh::Write_ClusterTemplate() { Write_ButtonTemplate(); }

void CWriteRezTwoOh::Write_CheckBoxTemplate() {
    // The flag byte is at 0 and the title at 2.
    WriteFlagAt(0, "on", "off");
    SInt32 end = 0;
    WriteDoubQuotedString(ReadStringAt(2, end));
    EndPart(end);
}

void CWriteRezTwoOh::Write_RadioButtonTemplate() { Write_CheckBoxTemplate(); }

void CWriteRezTwoOh::Write_IconTemplate() {
    WriteFlagAt(0, "preferColor", "dontPreferColor");
    SendNumWPossibleComment(ReadShortAt(2), kIConRsrcID);
    // Four bytes: a flag, a pad byte, and a resource ID; pattern records share this layout.
    EndPart(4);
}

void CWriteRezTwoOh::Write_PatternTemplate() { Write_IconTemplate(); }

void CWriteRezTwoOh::Write_PictureTemplate() {
    SendNumWPossibleComment(ReadShortAt(0), kPICTRsrcID);
    EndPart(2);
}

void CWriteRezTwoOh::Write_PopupTemplate() {
    // Only three shorts in this form, so the part is six bytes.
    SendNumWPossibleComment(ReadShortAt(0), kPOPPRsrcID);
    SendNumWPossibleComment(ReadShortAt(2), kPOPCurItem);
    SendNumWPossibleComment(ReadShortAt(4), kCurItmOfst);
    EndPart(6);
}

void CWriteRezTwoOh::Write_StaticTextTemplate() {
    CStr255_AC justification;
    JustToString(ReadShortAt(0), justification);
    WriteItem(justification.View());
    SInt32 end = 0;
    WriteDoubQuotedString(ReadStringAt(2, end));
    EndPart(end);
}

void CWriteRezTwoOh::Write_EditTextTemplate() {
    // The unlimited sentinel is written as a keyword; any other count is written as a number, with
    // a possible comment.
    const SInt16 maxChars = ReadShortAt(0);
    if (maxChars == kEdtTxtUnlimit)
        WriteKeyword("unlimited");
    else
        SendNumWPossibleComment(maxChars, kMaxChrs);
    CStr255_AC set;
    ControlCharSetToString(ReadLongAt(2), set);
    // The uppercase set matching "0XF0000100" is written as arrowsAndBackspace in this form; any
    // other set is written as its string.
    UprMAName(set);
    if (set.View() == "0XF0000100")
        WriteKeyword("arrowsAndBackspace");
    else
        WriteItem(set.View());
    if (ShowComments()) InstallComment(kControlChr);
    EndPart(6);
}

void CWriteRezTwoOh::Write_NumberTextTemplate() {
    // Three longs at 0, 4 and 8, so the part is 12 bytes.
    WriteLongWithComment(ReadLongAt(0), kInitVal);
    WriteLongWithComment(ReadLongAt(4), kMinVal);
    WriteLongWithComment(ReadLongAt(8), kMaxVal);
    EndPart(12);
}

// Unlike the 3.0 form, there is no direction byte before the three longs.
void CWriteRezTwoOh::Write_ScrollBarTemplate() { Write_NumberTextTemplate(); }

void CWriteRezTwoOh::Write_ScrollerTemplate() {
    // Layout: flags at 0 and 1, longs at 2 and 6, shorts at 10 and 12, flags at 14 and 15, a rect
    // at 16; 24 bytes in all.
    WriteFlagAt(0, "VertScrollBar", "noVertScrollBar");
    WriteFlagAt(1, "HorzScrollBar", "noHorzScrollBar");
    WriteNum(ReadLongAt(2));
    WriteNum(ReadLongAt(6));
    WriteNum(ReadShortAt(10));
    WriteNum(ReadShortAt(12));
    WriteFlagAt(14, "VertConstrain", "noVertConstrain");
    WriteFlagAt(15, "HorzConstrain", "noHorzConstrain");
    WriteOutRect(ReadRectAt(16));
    EndPart(24);
}

void CWriteRezTwoOh::Write_DialogTemplate() {
    // Two identifier codes at 0 and 4; the second is grouped with the first.
    WriteViewIdentifier(ReadCodeAt(0));
    const bool idPairGroup = fIDPairGroup;
    fIDPairGroup = true;
    WriteViewIdentifier(ReadCodeAt(4));
    fIDPairGroup = idPairGroup;
    EndPart(8);
}

void CWriteRezTwoOh::Write_WindowTemplate() {
    Str63 procID;
    NameToProcID(ReadShortAt(0), procID);
    WriteItem(CStr255_AC::FromPascal(procID).View());
    static constexpr std::pair<std::string_view, std::string_view> kFlags[] = {
        {"goAwayBox", "noGoAwayBox"},
        {"resizable", "notResizable"},
        {"modal", "modeless"},
        {"doFirstClick", "ignoreFirstClick"},
        {"freeOnClosing", "dontFreeOnClosing"},
        {"disposeOnFree", "dontDisposeOnFree"},
        {"closesDocument", "doesntCloseDocument"},
        {"openWithDocument", "dontOpenWithDocument"},
        {"adaptToScreen", "dontAdaptToScreen"},
        {"stagger", "dontStagger"},
        {"forceOnScreen", "dontForceOnScreen"},
    };
    // The eleven flags occupy bytes 2 through 12 in table order; the centering bytes follow at 13
    // and 14.
    SInt32 offset = 2;
    for (const auto& [set, clear] : kFlags) WriteFlagAt(offset++, set, clear);
    CStr255_AC centering;
    Centering(ReadFlagAt(13), ReadFlagAt(14), centering);
    WriteItem(centering.View());
    WriteViewIdentifier(ReadCodeAt(16));
    SInt32 end = 0;
    // The title string at 20 ends the part.
    WriteDoubQuotedString(ReadStringAt(20, end));
    EndPart(end);
    // The views that follow name the window as their superview.
    fSuperViewID = 'root';
    if (fManager)
        if (TWindow* window = fManager->GetProtoWindow()) fSuperViewID = window->GetIdentifier();
}

void CWriteRezTwoOh::Write_TEViewTemplate() {
    WriteFlagAt(0, "withStyle", "withoutStyle");
    WriteFlagAt(1, "autoWrap", "crOnly");
    WriteFlagAt(2, "acceptChanges", "dontAcceptChanges");
    WriteFlagAt(3, "freeText", "dontFreeText");
    // Here the typing command is a short at 6, not a long as in the 3.0 form; bytes 4 and 5 are
    // not read.
    const SInt16 typingCommand = ReadShortAt(6);
    if (typingCommand == cTyping)
        WriteKeyword("cTyping");
    else
        SendNumWPossibleComment(typingCommand, kKeyCmdNum);
    const SInt16 maxChars = ReadShortAt(8);
    if (maxChars == kTEUnlimited)
        WriteKeyword("unlimited");
    else
        SendNumWPossibleComment(maxChars, kMaxChrs);
    // Rect at 10, justification at 18, and font info at 20, which ends the part after the font
    // name.
    WriteOutRect(ReadRectAt(10));
    CStr255_AC justification;
    JustToString(ReadShortAt(18), justification);
    WriteItem(justification.View());
    WriteFontInfoAt(20);
}

void CWriteRezTwoOh::Write_GridViewTemplate() {
    SInt32 offset = 0;
    // Six shorts at 0, 2, 4, 6, 8 and 10, in the order of the comment indexes.
    for (SInt16 comment : {kNumRows, kNumCols, kRowHt, kColWidth, kRowInset, kColInset}) {
        SendNumWPossibleComment(ReadShortAt(offset), comment);
        offset += 2;
    }
    WriteFlagAt(12, "AdornRows", "dontAdornRows");
    WriteFlagAt(13, "AdornCols", "dontAdornCols");
    WriteFlagAt(14, "singleSelection", "multipleSelection");
    // Three flag bytes at 12 to 14; the part is given as 18 bytes.
    EndPart(18);
}

// The font info starts at the part's first byte and ends the part after its name.
void CWriteRezTwoOh::Write_TextGridViewTemplate() { WriteFontInfoAt(0); }

void CWriteRezTwoOh::Write_IncludeViewTemplate() {
    // The values come from members that WriteViewTemplate filled from the generic record; no
    // EndPart is needed, since the generic part's length already covered them.
    SendNumWPossibleComment(fIncludeID, kIncRsrcID);
    if (!fIncludeAt) return;
    // Only the 'inc@' form has a location; the plain 'incl' form stops after its resource ID.
    WriteOutVPoint(CLongPoint_AC(fIncludeFirst, fIncludeSecond));
    if (ShowComments()) InstallComment(kLocation);
}
