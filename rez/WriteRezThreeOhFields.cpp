// The field lists of the 3.0 Rez writer: what each framework class streams after the view's
// fields, the drawing environments, the adorner lists with their adorners, and the behaviors.
#include <string>

#include "framework/views/ControlMessages.h"
#include "app/prefs/Prefs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/EditText.h"
#include "framework/views/TEView.h"
#include "rez/WriteRezThreeOh.h"
#include "framework/foundation/HandleStream_AC.h"

namespace {

// A keyword by value from a table that starts at `first`; empty outside it.
template <size_t N>
std::string_view KeywordFor(SInt32 value, SInt32 first, const std::string_view (&words)[N]) {
    // Returns words[value - first] only when value lies in [first, first + N); any other value
    // yields an empty view, which callers treat as "no keyword". For example, KeywordFor(3, 1,
    // kSharedAdornerNames) returns the entry at index 2, while 0 or 8 return empty.
    if (value < first || value - first >= SInt32(N)) return {};
    return words[value - first];
}

// Back-reference indexes 1 through 7 in Write_Adorner map onto these names in order; any other
// index is written as its number.
constexpr std::string_view kSharedAdornerNames[] = {"DimAdorner",      "DrawAdorner",  "EraseAdorner",
                                                    "HiliteAdorner",   "PrintAdorner", "ResizeIconAdorner",
                                                    "SelectionAdorner"};
// Indexed from 0 by the movement short in Write_DragBehaviorData; a value outside 0..4 writes
// nothing at all.
constexpr std::string_view kMovements[] = {"neverMove", "moveWithinView", "moveWithinWindow", "moveWithinContext",
                                           "moveWithinApplication"};
// Indexed from 0 by the association short in Write_BaseSpecSizerData; values outside 0..2 write
// nothing.
constexpr std::string_view kAssociations[] = {"childAssociation", "peerAssociation", "parentAssociation"};
// Indexed from 0 by the mode short in Write_SizerData; values outside 0..4 write nothing.
constexpr std::string_view kSizerModes[] = {"noMode", "topMode", "leftMode", "heightMode", "widthMode"};
// Write_SizerData writes -2 and -1 as numbers before this lookup, so only 0..3 reach this table.
constexpr std::string_view kSizerAdjustments[] = {"dontAdjust", "adjPosByTopOrLeft", "adjPosByBotOrRight",
                                                  "adjProportional"};
// The multi-sizer table has one entry fewer than the sizer's, so an adjustment of 3 writes a
// keyword for a sizer but nothing for a multi-sizer.
constexpr std::string_view kMultiSizerAdjustments[] = {"dontAdjust", "adjPosByTopOrLeft", "adjPosByBotOrRight"};

// An idle frequency equal to this value is written as "noIdle" rather than as a number.
constexpr SInt32 kNoIdleFrequency = 0x7FFFFFFF;

// The upper-case form the class-name comparisons of the lists use.
bool SameUpperName(const CStr255_AC& name, std::string_view upper) {
    // The name is uppercased in a copy, so the caller's record name keeps its case for WriteQuoted
    // if the comparison fails.
    CStr255_AC copy = name;
    UprMAName(copy);
    return copy.View() == upper;
}

// A behavior's part by its signature, and which field lists follow the behavior's own.
struct BehaviorPart {
    // Matched against the behavior record's key; the first row whose signature is four spaces
    // covers a blank key.
    OSType signature;
    const char* partName;
    // Each true flag adds one more field writer after Write_BehaviorData, always in this order:
    // tab, dialog, drag, base sizer, sizer, multi-sizer.
    bool tab, dialog, drag, baseSizer, sizer, multiSizer;
};

// A 'szer' record, for example, writes behavior data, then base-sizer data, then sizer data; a
// 'szmu' record writes base-sizer and multi-sizer data instead. The Stick and SizeToParent rows,
// like 'club', stream only the behavior's own fields.
constexpr BehaviorPart kBehaviorParts[] = {
    {'    ', "Behavior", false, false, false, false, false, false},
    {'club', "Behavior", false, false, false, false, false, false},
    {'tabb', "TabBehavior", true, false, false, false, false, false},
    {'dlgb', "DialogBehavior", false, true, false, false, false, false},
    {'dlog', "DialogBehavior", false, true, false, false, false, false},
    {'drag', "DragDropBehavior", false, false, true, false, false, false},
    {'szer', "Sizer", false, false, false, true, true, false},
    {'szmu', "MultiSizer", false, false, false, true, false, true},
    {'szrt', "RightSizer", false, false, false, true, false, false},
    {'szbt', "BottomSizer", false, false, false, true, false, false},
    {'szpb', "StickToBottomOfParent", false, false, false, false, false, false},
    {'szpt', "StickToRightOfParent", false, false, false, false, false, false},
    {'szbr', "StickToBottomRightOfParent", false, false, false, false, false, false},
    {'szpa', "SizeToParent", false, false, false, false, false, false},
};

}  // namespace

void CWriteRezThreeOh::WriteFlag(std::string_view set, std::string_view clear) {
    // Each call consumes one flag from the stream, so the order of WriteFlag calls must match the
    // order of the flags in the record.
    WriteKeyword(ReadFlag() ? set : clear);
}

void CWriteRezThreeOh::WriteNumWithComment(SInt32 value, SInt16 commentIndex) {
    WriteNum(value);
    // The comment is attached only when comments are shown; the number is written either way.
    if (ShowComments()) InstallComment(commentIndex);
}

void CWriteRezThreeOh::WriteOutFontInfo(SInt16 textStyleID) {
    // The four known text-style IDs are written as keywords, and any other ID as its number, so
    // 131 is written as 131.
    switch (textStyleID) {
        case -1: WriteKeyword("kNoResource"); break;
        case 128: WriteKeyword("kSystemFontTextStyle"); break;
        case 129: WriteKeyword("kApplFont9TextStyle"); break;
        case 130: WriteKeyword("kApplFont12TextStyle"); break;
        default: WriteNum(textStyleID); break;
    }
    // fFontGroup is set only for the outline flag and then restored, so a caller that already had
    // the group set or clear keeps that state.
    const bool fontGroup = fFontGroup;
    fFontGroup = true;
    WriteFlag("preferOutline", "dontPreferOutline");
    fFontGroup = fontGroup;
}

// --- Per-class fields ---

void CWriteRezThreeOh::Write_ControlTemplate() {
    // Record order is: long message, three flags, long rect, short text-style ID; the reads below
    // must keep that sequence.
    const SInt32 message = ReadLong();
    // A message inside kControlMessageNames is written by name; a message outside it, or a
    // negative one, is written as its number.
    if (std::string_view word = KeywordFor(message, 0, kControlMessageNames); !word.empty())
        WriteKeyword(word);
    else
        WriteNum(message);
    WriteFlag("hilited", "notHilited");
    WriteFlag("dimmed", "notDimmed");
    WriteFlag("sizeable", "notSizeable");
    WriteOutRect(ReadLongRect());
    WriteOutFontInfo(ReadShort());
}

void CWriteRezThreeOh::Write_ButtonTemplate() {
    // Two shorts written as plain numbers; cluster, text button, check box, radio, popup, static
    // text and window records reuse this tail.
    WriteNum(ReadShort());
    WriteNum(ReadShort());
}

void CWriteRezThreeOh::Write_ClusterTemplate() { Write_ButtonTemplate(); }

void CWriteRezThreeOh::Write_TextGSButton_Template() { Write_ButtonTemplate(); }

void CWriteRezThreeOh::Write_CheckBoxTemplate() {
    // The on/off flag comes before the button's two shorts in the stream.
    WriteFlag("on", "off");
    Write_ButtonTemplate();
}

void CWriteRezThreeOh::Write_RadioButtonTemplate() { Write_CheckBoxTemplate(); }

void CWriteRezThreeOh::Write_IconTemplate() {
    // The colour flag precedes the resource ID.
    WriteFlag("preferColor", "dontPreferColor");
    SendNumWPossibleComment(ReadShort(), kIConRsrcID);
}

void CWriteRezThreeOh::Write_PatternTemplate() {
    WriteFlag("preferColor", "dontPreferColor");
    WriteNum(ReadShort());
}

void CWriteRezThreeOh::Write_PictureTemplate() { SendNumWPossibleComment(ReadShort(), kPICTRsrcID); }

void CWriteRezThreeOh::Write_PopupTemplate() {
    // Three shorts, a style byte, a justification short, a flag and an identifier code, then the
    // button's two shorts, all in stream order.
    SendNumWPossibleComment(ReadShort(), kPOPPRsrcID);
    SendNumWPossibleComment(ReadShort(), kPOPCurItem);
    SendNumWPossibleComment(ReadShort(), kCurItmOfst);
    CStr255_AC text;
    // text is reused: first it holds the style set, then JustToString refills it with the
    // justification.
    BuildStyleSet(ReadByte(), text);
    WriteItem(text.View());
    JustToString(ReadShort(), text);
    WriteItem(text.View());
    WriteFlag("useAddResMenu", "dontUseAddResMenu");
    WriteIdentifier(ReadCode(), kNoIDStr);
    Write_ButtonTemplate();
}

void CWriteRezThreeOh::Write_StaticTextTemplate() {
    WriteFlag("autoWrap", "dontAutoWrap");
    WriteFlag("eraseFirst", "dontEraseFirst");
    CStr255_AC text;
    JustToString(ReadShort(), text);
    WriteItem(text.View());
    Write_ButtonTemplate();
}

void CWriteRezThreeOh::Write_EditTextTemplate() {
    // The unlimited sentinel is written as a keyword; any other count is written as a number, with
    // a possible comment.
    const SInt16 maxChars = ReadShort();
    if (maxChars == kEdtTxtUnlimit)
        WriteKeyword("unlimited");
    else
        SendNumWPossibleComment(maxChars, kMaxChrs);
    CStr255_AC set;
    ControlCharSetToString(ReadLong(), set);
    // The set is uppercased, so the comparison below holds whatever case ControlCharSetToString
    // produces.
    UprMAName(set);
    if (set.View() == "0XF0000100")
        WriteKeyword("LeftRightUpDownBackspace");
    else
        WriteItem(set.View());
    // The control-character comment follows both the keyword form and the literal form.
    if (ShowComments()) InstallComment(kControlChr);
}

void CWriteRezThreeOh::Write_NumberTextTemplate() {
    // Initial, minimum and maximum values, each a long with its own comment index.
    WriteNumWithComment(ReadLong(), kInitVal);
    WriteNumWithComment(ReadLong(), kMinVal);
    WriteNumWithComment(ReadLong(), kMaxVal);
}

void CWriteRezThreeOh::Write_ScrollBarTemplate() {
    // A nonzero direction byte writes aHChar and zero writes aVChar; then the three number-text
    // longs follow.
    WriteKeyword(ReadByte() != 0 ? aHChar : aVChar);
    Write_NumberTextTemplate();
}

void CWriteRezThreeOh::Write_ScrollerTemplate() {
    // Two identifier codes, two long points, two constraint flags, a rect and a flag, in that
    // order.
    WriteIdentifier(ReadCode(), kNoIDStr);
    WriteIdentifier(ReadCode(), kNoIDStr);
    WriteOutVPoint(ReadLongPoint());
    const bool pointGroup = fPointGroup;
    // Only the second point is written under fPointGroup, which is then restored to the caller's
    // value.
    fPointGroup = true;
    WriteOutVPoint(ReadLongPoint());
    fPointGroup = pointGroup;
    WriteFlag("VertConstrain", "noVertConstrain");
    WriteFlag("HorzConstrain", "noHorzConstrain");
    WriteOutRect(ReadLongRect());
    WriteFlag("respondsToFKeys", "doesntRespondToFKeys");
}

void CWriteRezThreeOh::Write_DialogTemplate() {
    WriteIdentifier(ReadCode(), kNoIDStr);
    // The second identifier is written under fIDPairGroup, so it pairs with the first; the
    // caller's setting is restored after.
    const bool idPairGroup = fIDPairGroup;
    fIDPairGroup = true;
    WriteIdentifier(ReadCode(), kNoIDStr);
    fIDPairGroup = idPairGroup;
}

void CWriteRezThreeOh::Write_WindowTemplate() {
    Str63 procID;
    // The proc ID short is turned into its name string before the window's identifier code is
    // read.
    NameToProcID(ReadShort(), procID);
    WriteItem(CStr255_AC::FromPascal(procID).View());
    WriteIdentifier(ReadCode(), kNoIDStr);
    // Bits 15 through 6 each select one keyword pair; bits 5 and 4 together give the centering
    // item; bits 3 through 1 give three more pairs. For example, 0xC000 writes goAwayBox and
    // resizable, and the clear form of every other flag.
    const UInt16 flags = UInt16(ReadShort());
    auto flag = [&](UInt16 bit, std::string_view set, std::string_view clear) {
        WriteKeyword((flags & bit) ? set : clear);
    };
    flag(0x8000, "goAwayBox", "noGoAwayBox");
    flag(0x4000, "resizable", "notResizable");
    flag(0x2000, "doFirstClick", "ignoreFirstClick");
    flag(0x1000, "freeOnClosing", "dontFreeOnClosing");
    flag(0x0800, "disposeOnFree", "dontDisposeOnFree");
    flag(0x0400, "closesDocument", "doesntCloseDocument");
    flag(0x0200, "openWithDocument", "dontOpenWithDocument");
    flag(0x0100, "adaptToScreen", "dontAdaptToScreen");
    flag(0x0080, "stagger", "dontStagger");
    flag(0x0040, "forceOnScreen", "dontForceOnScreen");
    CStr255_AC centering;
    Centering((flags & 0x0020) != 0, (flags & 0x0010) != 0, centering);
    WriteItem(centering.View());
    flag(0x0008, "floats", "doesntFloat");
    flag(0x0004, "hidesOnSuspend", "doesntHideOnSuspend");
    flag(0x0002, "generateActivates", "doesntGenerateActivates");
    // "filler" is written unconditionally, followed by the button's two shorts.
    WriteKeyword("filler");
    Write_ButtonTemplate();
}

void CWriteRezThreeOh::Write_TEViewTemplate() {
    WriteFlag("withStyle", "withoutStyle");
    WriteFlag("autoWrap", "crOnly");
    WriteFlag("acceptChanges", "dontAcceptChanges");
    WriteFlag("freeText", "dontFreeText");
    // The typing command is a long in this form; it is written as "cTyping" when it equals that
    // constant, otherwise as a commented number.
    const SInt32 typingCommand = ReadLong();
    if (typingCommand == cTyping)
        WriteKeyword("cTyping");
    else
        WriteNumWithComment(typingCommand, kKeyCmdNum);
    const SInt16 maxChars = ReadShort();
    if (maxChars == kTEUnlimited)
        WriteKeyword("unlimited");
    else
        SendNumWPossibleComment(maxChars, kMaxChrs);
    // Rect, justification and text style follow the counts in stream order.
    WriteOutRect(ReadLongRect());
    CStr255_AC text;
    JustToString(ReadShort(), text);
    WriteItem(text.View());
    WriteOutFontInfo(ReadShort());
}

void CWriteRezThreeOh::Write_GridViewTemplate() {
    // Six shorts, each paired with its own comment index, followed by three flags.
    for (SInt16 comment : {kNumRows, kNumCols, kRowHt, kColWidth, kRowInset, kColInset})
        SendNumWPossibleComment(ReadShort(), comment);
    WriteFlag("AdornRows", "dontAdornRows");
    WriteFlag("AdornCols", "dontAdornCols");
    WriteFlag("singleSelection", "multipleSelection");
}

void CWriteRezThreeOh::Write_TextGridViewTemplate() { WriteOutFontInfo(ReadShort()); }

void CWriteRezThreeOh::Write_IncludeViewTemplate() {
    // The include's resource ID is a short, followed by a long point.
    SendNumWPossibleComment(ReadShort(), kIncRsrcID);
    WriteOutVPoint(ReadLongPoint());
    if (ShowComments()) InstallComment(kLocation);
}

void CWriteRezThreeOh::Write_AdornmentTemplate() {
    // The stream's ReadWordAlign is called before the short is read, so the short comes from
    // wherever that call leaves the stream.
    fStream->ReadWordAlign();
    WriteNum(ReadShort());
}

// --- Drawing environments ---

void CWriteRezThreeOh::Write_DrawingEnvironment() {
    // Four tag forms are handled: nil, a back-reference to an object already read, an object named
    // by class ID, or an object named by signature.
    NewLine();
    SuppressNextDelimiter();
    switch (ReadShort()) {
        case kNilObjectTag: WriteKeyword("NoDrawingEnvironment {}"); return;
        case kBackReferenceTag:
            OpenFrame("DrawingEnvironmentLocalObject");
            WriteNum(ReadContextIndex());
            CloseFrame();
            return;
        case kClassIDObjectTag: {
            const ObjectRecord record = ReadObjectRecord();
            // end marks the byte just past this object; SkipTo(end) after the fields passes over
            // any bytes the field writer did not read.
            const SInt32 end = ObjectEnd(record.sizePosition, record.size);
            const CStr255_AC& name = record.name;
            OpenFrame("DrawingEnvironmentClassIDAndClassName");
            WriteNum(SInt32(record.key));
            // A name matching TDRAWINGENVIRONMENT is written as the DrawingEnvironment keyword,
            // and any other name is quoted as read.
            if (EqualString(name.View(), "TDRAWINGENVIRONMENT", false, true))
                WriteKeyword("DrawingEnvironment");
            else
                WriteQuoted(name.View());
            Write_DrawingEnvironmentData();
            CloseFrame();
            SkipTo(end);
            return;
        }
        case kSignatureObjectTag: {
            const ObjectRecord record = ReadObjectRecord();
            const SInt32 end = ObjectEnd(record.sizePosition, record.size);
            OpenFrame("DrawingEnvironmentSignatureAndClassName");
            WriteIdentifier(record.key, kNoIdentStr);
            // The signature form also writes the object's size, which the class-ID form leaves
            // out.
            WriteNum(record.size);
            WriteQuoted(record.name.View());
            Write_DrawingEnvironmentData();
            CloseFrame();
            SkipTo(end);
            return;
        }
        default: UnknownTag("Unknown delimiter in Write_DrawingEnvironment!");
    }
}

void CWriteRezThreeOh::Write_DrawingEnvironmentData() {
    // The stream holds v before h, and the point is built with h first. The full payload is 26
    // bytes: the point, one short, eight pattern bytes, and two colours of three shorts each.
    const SInt16 v = ReadShort();
    const SInt16 h = ReadShort();
    WriteOutVPoint(CLongPoint_AC(h, v));
    WriteNum(ReadShort());
    char pattern[8];
    fStream->ReadBytes(pattern, sizeof pattern);
    WriteHexString(pattern, sizeof pattern);
    // The first colour is read and written before the second.
    for (int i = 0; i < 2; ++i) {
        RGBColor color;
        color.red = UInt16(ReadShort());
        color.green = UInt16(ReadShort());
        color.blue = UInt16(ReadShort());
        WriteRGB(color);
    }
}

// --- Adorner lists ---

void CWriteRezThreeOh::Write_AdornerList() {
    NewLine();
    SuppressNextDelimiter();
    // The nil, back-reference and class-ID forms return here; only the signature form breaks out
    // to the full list below.
    switch (ReadShort()) {
        case kNilObjectTag: WriteKeyword("NoAdorners {}"); return;
        case kBackReferenceTag:
            OpenFrame("AdornerListLocalObject");
            WriteNum(ReadContextIndex());
            CloseFrame();
            return;
        case kClassIDObjectTag: {
            const ObjectRecord record = ReadObjectRecord();
            OpenFrame("AdornerListClassIDAndClassName");
            WriteNum(SInt32(record.key));
            // In the class-ID form, the list's contents are passed to WriteExtraData as a whole,
            // with no per-field writing.
            WriteExtraData(record.sizePosition, record.size);
            CloseFrame();
            return;
        }
        case kSignatureObjectTag: break;
        default: UnknownTag("Unknown delimiter in Write_AdornerList!");
    }

    const ObjectRecord record = ReadObjectRecord();
    const SInt32 end = ObjectEnd(record.sizePosition, record.size);
    const CStr255_AC& name = record.name;
    OpenFrame("AdornerListSignatureAndClassName");
    WriteIdentifier(record.key, kNoIdentStr);
    // Either the exact class name or its uppercase form selects the AdornerList keyword.
    if (name.View() == "TAdornerList" || SameUpperName(name, "TADORNERLIST"))
        WriteKeyword("AdornerList");
    else
        WriteQuoted(name.View());
    const SInt16 elementSize = ReadShort();
    // Values equal to the defaults (6, 3 and 6) are written as symbolic keywords; anything else,
    // such as an element size of 8, is written as a number.
    if (elementSize == 6)
        WriteKeyword("AdornerElementSize");
    else
        WriteNum(elementSize);
    const SInt16 elementSizeShift = ReadShort();
    if (elementSizeShift == 3)
        WriteKeyword("AdornerElementSizeShift");
    else
        WriteNum(elementSizeShift);
    const SInt32 increment = ReadLong();
    if (increment == 6)
        WriteKeyword("DynamicArrayAllocationIncrement");
    else
        WriteNum(increment);
    // The entries are one more field of the list: a comma goes before their brace.
    WriteKeyword(anOpenCurlyStr);
    // Suppressing the delimiter after the brace keeps a comma from appearing before the count;
    // fOpenFrames and fIndent are raised here and lowered in reverse order at the close.
    SuppressNextDelimiter();
    ++fOpenFrames;
    ++fIndent;
    NewLine();
    SuppressNextDelimiter();
    // A count of zero or less writes the count and no entries.
    const SInt32 count = ReadLong();
    WriteNum(count);
    for (SInt32 i = 0; i < count; ++i) {
        NewLine();
        // Each adorner starts on its own line with no delimiter before it.
        SuppressNextDelimiter();
        Write_Adorner();
    }
    // The delimiter is suppressed and the indent dropped before the newline, so the closing brace
    // sits at the list's own level.
    SuppressNextDelimiter();
    --fIndent;
    NewLine();
    WriteBraceItem(aCloseCurlyStr);
    --fOpenFrames;
    CloseFrame();
    // Skipping to end leaves the stream just after the list object, whatever the adorners read.
    SkipTo(end);
}

void CWriteRezThreeOh::Write_Adorner() {
    // The five priority bytes 0, 32, 64, 95 and 127 have names; any other byte, such as 50, is
    // written as a number.
    const UInt8 priority = ReadByte();
    switch (priority) {
        case 0: WriteKeyword("AdornFirst"); break;
        case 32: WriteKeyword("AdornBefore"); break;
        case 64: WriteKeyword("DrawView"); break;
        case 95: WriteKeyword("AdornAfter"); break;
        case 127: WriteKeyword("AdornLast"); break;
        default: WriteNum(priority); break;
    }
    switch (ReadShort()) {
        case kBackReferenceTag: {
            OpenFrame("AdornerLocalObject");
            const SInt32 index = ReadContextIndex();
            // Indexes 1 to 7 name the shared adorners through kSharedAdornerNames; every other
            // index is written as its number.
            if (std::string_view shared = KeywordFor(index, 1, kSharedAdornerNames); !shared.empty())
                WriteKeyword(shared);
            else
                WriteNum(index);
            CloseFrame();
            return;
        }
        case kClassIDObjectTag: {
            const ObjectRecord record = ReadObjectRecord();
            OpenFrame("AdornerClassIDAndClassName");
            WriteNum(SInt32(record.key));
            WriteExtraData(record.sizePosition, record.size);
            CloseFrame();
            return;
        }
        case kSignatureObjectTag: {
            const ObjectRecord record = ReadObjectRecord();
            const SInt32 end = ObjectEnd(record.sizePosition, record.size);
            const CStr255_AC& name = record.name;
            OpenFrame("AdornerSignatureAndClassName");
            WriteIdentifier(record.key, kNoIdentStr);
            // Either the exact name or its uppercase form selects the CompatibilityAdorner
            // keyword.
            if (name.View() == "TCompatibilityAdorner" || SameUpperName(name, "TCOMPATIBILITYADORNER"))
                WriteKeyword("CompatibilityAdorner");
            else
                WriteQuoted(name.View());
            // After the name come the adorner's identifier code and its free-on-deletion flag; any
            // remaining bytes go to WriteExtraData.
            WriteIdentifier(ReadCode(), kNoIdentStr);
            WriteFlag("freeOnDeletion", "dontFreeOnDeletion");
            WriteExtraData(record.sizePosition, record.size);
            CloseFrame();
            SkipTo(end);
            return;
        }
        default: UnknownTag("Unknown delimiter in Write_Adorner!");
    }
}

// --- Behaviors ---

void CWriteRezThreeOh::Write_Behaviors(SInt16 count) {
    // A count of zero or less writes an empty brace pair and reads nothing from the stream.
    if (count < 1) {
        WriteKeyword("{}");
        return;
    }
    WriteKeyword(anOpenCurlyStr);
    SuppressNextDelimiter();
    ++fOpenFrames;
    ++fIndent;
    for (SInt16 i = 0; i < count; ++i) {
        // The comma is written by hand between entries, and the delimiter is suppressed around
        // each entry, so the writer's own delimiter logic adds no second separator.
        if (i > 0) WriteChar(',');
        SuppressNextDelimiter();
        // Each entry starts with its own tag short, which selects one of the four entry writers.
        switch (ReadShort()) {
            case kNilObjectTag: WriteBehaviorNullObject(); break;
            case kBackReferenceTag: WriteBehaviorLocalObject(); break;
            case kClassIDObjectTag: WriteBehaviorClassIDAndName(); break;
            case kSignatureObjectTag: WriteBehaviorSignatureAndName(); break;
            default: UnknownTag("Unknown delimiter in Write_Behaviors!");
        }
        SuppressNextDelimiter();
    }
    // The indent and open-frame count are restored in reverse order of how they were raised.
    --fIndent;
    NewLine();
    WriteKeyword(aCloseCurlyStr);
    --fOpenFrames;
}

void CWriteRezThreeOh::WriteBehaviorNullObject() {
    NewLine();
    WriteKeyword("BehaviorNullObject ");
    // The two braces land on separate lines, with the closing brace at the current indent.
    WriteBraceItem(anOpenCurlyStr);
    WriteRaw(aReturnChar);
    WriteTabs(fIndent);
    WriteBraceItem(aCloseCurlyStr);
}

void CWriteRezThreeOh::WriteBehaviorLocalObject() {
    NewLine();
    SuppressNextDelimiter();
    // The index is read before the frame opens, so the stream order is the same whatever the frame
    // writes.
    const SInt32 index = ReadContextIndex();
    OpenFrame("BehaviorLocalObject");
    WriteNum(index);
    CloseFrame();
}

void CWriteRezThreeOh::WriteBehaviorClassIDAndName() {
    NewLine();
    WriteRaw("WriteBehaviorClassIDAndName not implemented yet!");
    // The object is passed over whole, so that what follows it is read from its own start.
    const ObjectRecord record = ReadObjectRecord();
    SkipTo(ObjectEnd(record.sizePosition, record.size));
    // The flag is set here and is not cleared anywhere in this file.
    fOpaqueObjects = true;
}

void CWriteRezThreeOh::WriteBehaviorSignatureAndName() {
    NewLine();
    SuppressNextDelimiter();
    const ObjectRecord record = ReadObjectRecord();
    const OSType signature = record.key;
    const SInt32 end = ObjectEnd(record.sizePosition, record.size);
    const CStr255_AC& name = record.name;
    OpenFrame("BehaviorSignatureAndClassName");
    // The signature goes through WriteIdentifier, and the class name is quoted as read.
    WriteIdentifier(signature, kNoIDStr);
    WriteQuoted(name.View());
    ReadCode();  // the behavior's identifier

    const BehaviorPart* part = nullptr;
    // The loop does not stop at a match, so the last matching row is the one kept; signatures in
    // the table are all distinct.
    for (const BehaviorPart& row : kBehaviorParts)
        if (row.signature == signature) part = &row;
    // An unknown signature still opens a plain Behavior part and writes only the behavior's own
    // fields.
    DoStart(part ? part->partName : "Behavior");
    Write_BehaviorData();
    if (part && part->tab) Write_TabBehaviorData();
    if (part && part->dialog) Write_DialogBehaviorData();
    if (part && part->drag) Write_DragBehaviorData();
    if (part && part->baseSizer) Write_BaseSpecSizerData();
    if (part && part->sizer) Write_SizerData();
    if (part && part->multiSizer) Write_MultiSizerData();
    // Bytes past the fields that were read go out through WriteExtraData before the part is
    // finished.
    WriteExtraData(record.sizePosition, record.size);
    DoFinish();
    if (!part) {
        SuppressNextDelimiter();
        // For an unknown key, the note comes after DoFinish, so it trails the closed part and
        // shows the four-character key.
        std::string note = "     // unknown behavior key: '";
        note.append(CStr255_AC::FromOSType(signature).View()).append("'");
        WriteItem(note);
    }
    CloseFrame();
    // Skipping to end keeps the next behavior's tag read aligned, whatever the part writers read.
    SkipTo(end);
}

void CWriteRezThreeOh::Write_BehaviorData() {
    WriteFlag("enabled", "notEnabled");
    // An enabled flag, then the idle frequency as a long.
    const SInt32 idle = ReadLong();
    if (idle == kNoIdleFrequency)
        WriteKeyword("noIdle");
    else
        WriteNum(idle);
}

// Tab behaviors add only a recursion flag after the behavior fields.
void CWriteRezThreeOh::Write_TabBehaviorData() { WriteFlag("recursive", "notRecursive"); }

void CWriteRezThreeOh::Write_DialogBehaviorData() {
    // The modal flag is followed by the same two identifiers that Write_DialogTemplate writes for
    // a dialog view.
    WriteFlag("modal", "notModal");
    Write_DialogTemplate();
}

void CWriteRezThreeOh::Write_DragBehaviorData() {
    WriteFlag("draggable", "notDraggable");
    WriteFlag("droppable", "notDroppable");
    // Both flags are read first, then a movement short, which is written only if kMovements names
    // it, then an identifier code.
    if (std::string_view word = KeywordFor(ReadShort(), 0, kMovements); !word.empty()) WriteKeyword(word);
    WriteIdentifier(ReadCode(), kNoIDStr);
}

void CWriteRezThreeOh::Write_BaseSpecSizerData() {
    // The identifier code comes before the association short.
    WriteIdentifier(ReadCode(), kNoIDStr);
    if (std::string_view word = KeywordFor(ReadShort(), 0, kAssociations); !word.empty()) WriteKeyword(word);
}

void CWriteRezThreeOh::Write_SizerData() {
    if (std::string_view word = KeywordFor(ReadShort(), 0, kSizerModes); !word.empty()) WriteKeyword(word);
    const SInt16 adjust = ReadShort();
    // -2 and -1 are written as numbers; 0 to 3 become keywords; any other value writes nothing,
    // though its short is still consumed.
    if (adjust == -2 || adjust == -1)
        WriteNum(adjust);
    else if (std::string_view word = KeywordFor(adjust, 0, kSizerAdjustments); !word.empty())
        WriteKeyword(word);
}

void CWriteRezThreeOh::Write_MultiSizerData() {
    // Four adjustment shorts are read in a row, each handled like the sizer's but with only three
    // keywords.
    for (int i = 0; i < 4; ++i) {
        const SInt16 adjust = ReadShort();
        if (adjust == -2 || adjust == -1)
            WriteNum(adjust);
        else if (std::string_view word = KeywordFor(adjust, 0, kMultiSizerAdjustments); !word.empty())
            WriteKeyword(word);
    }
}
