/*
 * Writes a view resource as Rez source text in its 2.0 or 3.0 form. PutOutViews fetches the
 * resource image from the chosen source (the resource chain, the live views or the clipboard),
 * writes the header, walks the views and closes the resource. The Write methods lay out items with
 * commas, line breaks, tabs and end-of-line comments, tracking the column against the preferences'
 * line length. Text passes through a one-piece pending slot and a bounded buffer, then into a
 * growing handle while collecting, or into the open file. Each driver clears that state first and
 * sets up one destination.
 */
#include "rez/WriteRez.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "app/util/LongString.h"
#include "app/prefs/Prefs.h"
#include "app/manager/ProtoView.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"

namespace {

// Indents deeper than ten tabs are written as ten; WriteTabs and NewLine both clamp to this.
constexpr SInt32 kMaxTabs = 10;
// The pad of blanks before a comment never exceeds this.
constexpr SInt32 kMaxCommentBlanks = 63;
// Comments aim at this column, with each indent tab counted as kTabWidth columns.
constexpr SInt32 kCommentColumn = 39;
constexpr SInt32 kTabWidth = 4;
// A colour whose three components all equal this is written as the keyword black.
constexpr UInt16 kBlack = 0;

// The application's file is where the writer's own texts are, whatever file is current.
SInt16 ApplicationFile() { return gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile(); }

// Item n of one of the application's string lists; empty when it is missing.
std::string ApplicationString(ResID listID, SInt16 index) {
    CSaveResFile_AC saved(ApplicationFile());
    Str255 text = {0};
    GetIndString(text, listID, index);
    // The first byte is the length; the array starts zeroed, so a missing item gives an empty
    // string.
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The number of items of one of the application's string lists; 0 when it is missing or cut.
SInt16 ApplicationStringCount(ResID listID) {
    CSaveResFile_AC saved(ApplicationFile());
    Handle list = GetResource(kStrListType, listID);
    // An 'STR#' begins with a big-endian 16-bit item count, so a handle under two bytes has none
    // to read; bytes 00 03 give 3.
    if (!list || GetHandleSize(list) < 2) return 0;
    const auto* bytes = reinterpret_cast<const UInt8*>(*list);
    return SInt16((bytes[0] << 8) | bytes[1]);
}

void SetText(CStr255_AC& text, std::string_view value) { text = CStr255_AC(value); }

void SetText(Str63 text, std::string_view value) {
    // At most 63 characters, the room of a Str63 after its length byte; a longer value loses its
    // end.
    size_t n = std::min<size_t>(value.size(), 63);
    text[0] = UInt8(n);
    if (n > 0) std::memcpy(text + 1, value.data(), n);
}

void JoinSet(std::string& set, std::string_view word) {
    // Words are joined with '+': bold, then italic, gives "bold+italic".
    if (!set.empty()) set += '+';
    set += word;
}

}  // namespace

// The buffer is made here, so every driver can clear and refill it without checking for it.
CWriteRez::CWriteRez(CVBCManager* manager, CPrefs* prefs, CMapIDToString* idMap)
    : fPrefs(prefs), fManager(manager), fIDMap(idMap), fBuffer(std::make_unique<CLongString>(nullptr)) {
    // The manager has no proto window of its own yet: the window's identifier is the default's.
}

// Frees a collecting handle left over; a finished ReturnAsSuperText has already handed its handle
// on or disposed of it.
CWriteRez::~CWriteRez() {
    if (fCollectHandle) DisposeHandle(fCollectHandle);
}

void CWriteRez::SetFileParameters(SourceChoices choice, bool append, SInt16 fileRefNum) {
    // kKeepSourceChoice leaves the source as it was while the append flag and file are still
    // replaced, which lets a cleanup reset the file to 0 alone.
    if (choice != kKeepSourceChoice) fSourceChoice = choice;
    fAppend = append;
    fOutputFile = fileRefNum;
}

void CWriteRez::SetRsrcInfo(ResID id, const CStr255_AC& name, ResType type) {
    fRsrcID = id;
    fRsrcName = name;
    fRsrcType = type;
}

void CWriteRez::GetRsrcInfo(ResID& id, CStr255_AC& name, ResType& type) const {
    // With a manager, its proto resource's identity wins over anything set by SetRsrcInfo; the
    // stored fields answer only for writers made without one, as the clipboard and sample writers
    // are.
    if (fManager) {
        fManager->GetProtoRsrcInfo(id, name, type);
        return;
    }
    id = fRsrcID;
    name = fRsrcName;
    type = fRsrcType;
}

// The preference keeps a separate line length for each form; true asks for the 2.0 one.
SInt16 CWriteRez::MaxLineLength() const { return fPrefs->Get_MaxLineLength(!fIsThreeOh); }

bool CWriteRez::ShowComments() const { return fPrefs->Get_ShowComments(); }

// --- The output buffer ---

void CWriteRez::FlushBufferTo(bool toFile) {
    // The text is taken out and the buffer reset before it is written, so a failing write still
    // leaves an empty buffer ready.
    OwnedHandle text(fBuffer->RemoveText());
    MakeRoomInBuffer();
    SInt32 count = GetHandleSize(text.get());
    // An empty buffer causes no zero-length write or collect.
    if (count == 0) return;
    if (!toFile) return Collect(std::string_view(*text, size_t(count)));
    SInt32 written = count;
    // FSWrite takes the count in and gives back how much it wrote; an error code is raised with
    // the message.
    ThrowIfError_AC(FSWrite(fOutputFile, &written, *text), "the Rez text cannot be written to its file");
}

void CWriteRez::Collect(std::string_view text) {
    const SInt32 count = SInt32(text.size());
    const SInt32 size = GetHandleSize(fCollectHandle);
    // The handle grows to at least size + max(size / 2, kRezBufferLimit): a 100000-byte handle
    // gains 50000 bytes when half its size passes the limit, and otherwise the limit. The new size
    // is capped at SInt32's maximum.
    if (SInt64(fCollectUsed) + count > size) {
        // Grown by half its size at least, so that a long text is not copied once more for every
        // further 32000 bytes; the handle is cut to the text's length at the end.
        const SInt64 needed = SInt64(fCollectUsed) + count;
        const SInt64 grown =
            std::min<SInt64>(std::max<SInt64>(needed, SInt64(size) + std::max<SInt32>(size / 2, kRezBufferLimit)),
                             std::numeric_limits<SInt32>::max());
        // The cap leaves grown below needed only when the sum passes SInt32's maximum.
        if (needed > grown) ThrowException_AC(memFullErr, "the Rez text is too long to collect");
        SetHandleSize(fCollectHandle, Size(grown));
        ThrowIfMemError_AC();
    }
    // fCollectUsed, not the handle's size, marks where the text ends; the handle's bytes past it
    // are spare room.
    std::memcpy(*fCollectHandle + fCollectUsed, text.data(), size_t(count));
    fCollectUsed += count;
}

void CWriteRez::FlushBuffer() {
    // When neither collecting nor writing to a file, nothing happens, and the text stays in the
    // buffer for ReturnAsText to return.
    if (fCollect) {
        FlushBufferTo(false);
    } else if (fOutputFile != 0) {
        FlushBufferTo(true);
    }
}

// Pending text goes first, so it reaches the buffer before the buffer is emptied; in the other
// order it would stay behind after the flush.
void CWriteRez::Flush() {
    DrainPending();
    FlushBuffer();
}

void CWriteRez::EmitLong(std::string_view text) {
    DrainPending();
    // A text that fits in fPending is held back there, so at most one piece waits at a time; the
    // next emission or DrainPending sends it on.
    if (text.size() <= kPendingCapacity) {
        std::memcpy(fPending.data(), text.data(), text.size());
        fPendingLength = text.size();
        return;
    }
    MoveOut(text);
}

// Text is collected directly only when the buffer is empty, so it never overtakes text the buffer
// still holds.
void CWriteRez::MoveOut(std::string_view text) {
    // While collecting, every flush of the buffer would end in the collecting handle: the text
    // goes there at once rather than through the buffer's pieces.
    if (fCollect && fBuffer->ReturnLength() == 0)
        Collect(text);
    else
        MoveToBuffer(text);
}

void CWriteRez::DrainPending() {
    if (fPendingLength == 0) return;
    const size_t length = fPendingLength;
    // The slot is cleared before MoveOut, so a throw from it cannot make a later drain send the
    // same text twice.
    fPendingLength = 0;
    MoveOut(std::string_view(fPending.data(), length));
}

// Drops held and buffered text and restores the buffer's full room; each driver starts with it, so
// a failed earlier run leaves nothing behind.
void CWriteRez::ClearText() {
    fPendingLength = 0;
    fBuffer->ClearText();
    MakeRoomInBuffer();
}

void CWriteRez::MakeRoomInBuffer() {
    // The whole of the buffer's room at once: grown 500 bytes at a time, it would be copied
    // some sixty times on its way to full.
    fBuffer->SetSize(kRezBufferLimit);
    fBuffer->SetPosition(0);
}

void CWriteRez::MoveToBuffer(std::string_view text) {
    // A refused piece flushes the buffer and is tried once more, so no text is ever dropped
    // between the buffer and where it goes.
    while (!text.empty()) {
        // Pieces hold at most 255 characters, the room of a CStr255_AC; a 600-character text goes
        // as 255, 255 and 90.
        std::string_view piece = text.substr(0, 255);
        CStr255_AC chunk(piece);
        if (fBuffer->AppendString(chunk) != noErr) {
            // With nowhere to flush, a full buffer ends the run with kLongStringFullErr, which
            // ReturnAsText and ReturnResourceAsText may catch to keep the text so far.
            if (!fCollect && fOutputFile == 0)
                ThrowException_AC(kLongStringFullErr, "the Rez text would pass 32000 characters");
            FlushBuffer();
            // A refusal after a flush means the piece does not fit even the emptied buffer.
            if (OSErr err = fBuffer->AppendString(chunk)) ThrowException_AC(err, "the Rez text cannot be buffered");
        }
        text.remove_prefix(piece.size());
    }
}

void CWriteRez::WriteRaw(std::string_view text) {
    Emit(text);
    // After a text with returns, the column counts only what follows the last one: "ab", a return,
    // then "cde" leaves it at 3. The column is clamped at 32767 so the SInt16 cannot wrap.
    size_t lastReturn = text.rfind('\r');
    if (lastReturn != std::string_view::npos)
        fColumn = SInt16(text.size() - lastReturn - 1);
    else
        fColumn = SInt16(std::min<SInt32>(fColumn + SInt32(text.size()), 32767));
}

void CWriteRez::WriteChar(char c) {
    Emit(std::string_view(&c, 1));
    fColumn = c == '\r' ? 0 : SInt16(std::min<SInt32>(fColumn + 1, 32767));
}

void CWriteRez::WriteTabs(SInt32 count) {
    static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t\t\t";
    // The count is clamped to 0 through 10, and tabs leave fColumn unchanged.
    Emit(std::string_view(kTabs, size_t(std::clamp<SInt32>(count, 0, kMaxTabs))));
}

// --- Items and delimiters ---

void CWriteRez::WriteItem(std::string_view text) {
    // Items are short: a plain look through them costs less than a call to the library's search.
    if (std::find(text.begin(), text.end(), '\r') == text.end()) return WriteKeyword(text);
    // A return inside an item would end the line in the middle of it.
    std::string escaped;
    escaped.reserve(text.size() + 8);
    // Each return becomes the two characters backslash and n, so "a", a return, then "b" is
    // written as a\nb.
    for (char c : text) {
        if (c == '\r')
            escaped += "\\n";
        else
            escaped += c;
    }
    // The column counts the item as it was given.
    PutItem(escaped, text.size());
}

void CWriteRez::PutItem(std::string_view text, size_t width) {
    // The delimiter is settled before the width is counted, so WriteDelimiter sees the column at
    // the end of the previous item.
    if (fNeedDelimiter) WriteDelimiter();
    Advance(width);
    Emit(text);
    fNeedDelimiter = true;
    // The kind the caller set (number, string, identifier) becomes the previous kind and is reset.
    // An item written without setting one counts as kNoRezItem in the next delimiter decision.
    fPrevItemKind = fCurItemKind;
    fCurItemKind = kNoRezItem;
}

void CWriteRez::WriteDelimiter() {
    const SInt16 maxLength = MaxLineLength();
    bool sameLine;
    // In order: a forced break; then, inside braces (rects, colours, points, the header), the same
    // line while it fits; then the one-field-per-line preference; then the rules below.
    if (fForceBreak) {
        sameLine = false;
    } else if (fBraceGroup) {
        sameLine = fColumn <= maxLength;
    } else if (fPrefs->Get_OneFldPerLine()) {
        sameLine = false;
    } else {
        sameLine = false;
        bool decided = false;
        // fSameLinePart keeps the line while it fits, unless strings get lines of their own and
        // either neighbour is a string. Failing that, the group preferences decide: two numbers in
        // a row, ID pairs, font info or points.
        if (fSameLinePart && fColumn <= maxLength) {
            const bool aString = fPrevItemKind == kStringRezItem || fCurItemKind == kStringRezItem;
            if (!(fPrefs->Get_DoubQuotSepLines() && aString)) {
                sameLine = true;
                decided = true;
            }
        }
        if (!decided) {
            sameLine =
                (fPrefs->Get_NumsSameLine() && fPrevItemKind == kNumberRezItem && fCurItemKind == kNumberRezItem) ||
                (fPrefs->Get_IDPairsSameLine() && fIDPairGroup) || (fPrefs->Get_FontSameLine() && fFontGroup) ||
                (fPrefs->Get_VPointsSameLine() && fPointGroup);
        }
    }
    if (sameLine) {
        // On the same line a comma and a blank take two columns.
        Emit(", ");
        Advance(2);
    } else {
        // NewLine writes the comma itself, before any pending comment.
        NewLine();
    }
    fNeedDelimiter = false;
}

void CWriteRez::NewLine() {
    // The comma, the return and the new line's tabs go as one piece; tabs count for no column.
    static constexpr std::string_view kLineBreak = ",\r\t\t\t\t\t\t\t\t\t\t";
    // kLineBreak holds a comma, a return and ten tabs; taking 2 + indent characters gives a comma,
    // a return and two tabs at indent 2.
    std::string_view lineBreak = kLineBreak.substr(0, 2 + size_t(std::clamp<SInt32>(fIndent, 0, kMaxTabs)));
    if (fCommentPending) {
        // The comment goes between the comma and the return.
        if (fNeedDelimiter) WriteChar(',');
        DispatchComment();
        lineBreak.remove_prefix(1);
    } else if (!fNeedDelimiter) {
        // With no delimiter owed, the comma is dropped; after a pending comment, the comma was
        // already written ahead of it.
        lineBreak.remove_prefix(1);
    }
    Emit(lineBreak);
    // Tabs are not counted, so the column restarts at 0 after the indent.
    fColumn = 0;
}

void CWriteRez::InstallComment(SInt16 index) {
    // Tabs count as four columns here: indent 2 and column 20 give 39 - 8 - 20 = 11 blanks, so the
    // comment starts at column 39.
    SInt32 blanks = kCommentColumn - kTabWidth * fIndent - fColumn;
    // A line already past the comment column keeps one blank before its comment.
    blanks = std::clamp<SInt32>(blanks, 1, kMaxCommentBlanks);
    fPendingComment.assign(size_t(blanks), ' ');
    fPendingComment += ApplicationString(kRezCommentsID, index);
    // Blanks included, at most 255 characters are kept; a long comment text loses its end.
    if (fPendingComment.size() > 255) fPendingComment.resize(255);
    fCommentPending = true;
}

void CWriteRez::DispatchComment() {
    // State is cleared before WriteItem, so the comment gets no comma before it and no new comment
    // is pending. The comment is then written as an ordinary item, with any returns turned into
    // backslash-n.
    fNeedDelimiter = false;
    std::string comment = std::move(fPendingComment);
    fPendingComment.clear();
    fCommentPending = false;
    WriteItem(comment);
}

// --- Values ---

void AppendRezStringChars(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (char c : text) {
        const UInt8 byte = UInt8(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((byte < 0x20 && c != '\r') || byte == 0x7F) {
            out.append("\\0x");
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
}

void CWriteRez::WriteQuoted(std::string_view text) {
    fCurItemKind = kStringRezItem;
    // The fit is measured on the unescaped text, without its quotes.
    if (fColumn + SInt32(text.size()) <= MaxLineLength()) {
        std::string quoted;
        quoted.reserve(text.size() + 2);
        quoted.append(aDoubleQuoteStr);
        AppendRezStringChars(quoted, text);
        quoted.append(aDoubleQuoteStr);
        WriteItem(quoted);
        return;
    }
    ProcessOversizedStr(text);
}

void CWriteRez::ProcessOversizedStr(std::string_view text) {
    const bool neededDelimiter = fNeedDelimiter;
    // An item owed a delimiter on a non-empty line is first ended with a forced line break, so the
    // pieces start on a fresh line.
    if (fNeedDelimiter && fColumn > 0) {
        fForceBreak = true;
        WriteDelimiter();
        fForceBreak = false;
    }
    const SInt32 maxLength = MaxLineLength();
    std::string_view rest = text;
    bool first = true;
    auto piece = [&](std::string_view part) {
        // Pieces after the first get no delimiter, so adjacent strings follow one another with
        // only a return and tabs between them.
        if (!first) fNeedDelimiter = false;
        first = false;
        fCurItemKind = kStringRezItem;
        // Pieces are cut from the text before it is escaped, so no escape is ever cut apart.
        std::string quoted(aDoubleQuoteStr);
        AppendRezStringChars(quoted, part);
        quoted.append(aDoubleQuoteStr);
        WriteItem(quoted);
    };
    while (!rest.empty() && fColumn + SInt32(rest.size()) > maxLength) {
        // n is the overflow plus two: at column 0 with 100 characters and a limit of 80, n = 0 +
        // 100 - 80 + 2 = 22. The 22 characters go on this line; the remaining 78 fit on the next
        // and end the loop.
        SInt32 n = std::min<SInt32>(fColumn + SInt32(rest.size()) - maxLength + 2, SInt32(rest.size()));
        piece(rest.substr(0, size_t(n)));
        rest.remove_prefix(size_t(n));
        WriteChar('\r');
        WriteTabs(fIndent);
    }
    // An empty text is still an item: without its quotes the fields after it would move up one.
    if (!rest.empty() || first) piece(rest);
    if (neededDelimiter) fNeedDelimiter = true;
}

void CWriteRez::WriteNum(SInt32 value) {
    fCurItemKind = kNumberRezItem;
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;  // twelve characters hold every 32-bit value
    WriteKeyword(std::string_view(digits, size_t(end - digits)));
}

void CWriteRez::WriteIDType(const CStr255_AC& code) {
    fCurItemKind = kIDTypeRezItem;
    std::string quoted;
    quoted.append(aSingleQuoteStr).append(code.View()).append(aSingleQuoteStr);
    WriteItem(quoted);
}

void CWriteRez::WriteIdentifier(OSType code, std::string_view blankText) {
    // An all-blank identifier is written as the caller's text instead of four quoted blanks.
    if (code == '    ') return WriteItem(blankText);
    // In big-endian order, the high byte becomes the first character.
    const char quoted[6] = {'\'', char(code >> 24), char(code >> 16), char(code >> 8), char(code), '\''};
    fCurItemKind = kIDTypeRezItem;
    WriteItem(std::string_view(quoted, sizeof quoted));
}

void CWriteRez::WriteHexString(const char* bytes, SInt32 count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    fCurItemKind = kHexRezItem;
    std::string hex = "$\"";
    hex.reserve(size_t(std::max<SInt32>(count, 0)) * 5 / 2 + 3);
    for (SInt32 i = 0; i < count; ++i) {
        // A blank follows every two bytes: bytes 01 02 03 give $"0102 03".
        if (i > 0 && i % 2 == 0) hex += ' ';
        const UInt8 byte = UInt8(bytes[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    hex += '"';
    WriteItem(hex);
}

void CWriteRez::WriteOutBoolean(bool flag, const CStr255_AC& trueText, const CStr255_AC& falseText) {
    WriteItem(flag ? trueText.View() : falseText.View());
}

void CWriteRez::WriteOutBoolean(bool flag, ConstStringPtr trueText, ConstStringPtr falseText) {
    WriteOutBoolean(flag, CStr255_AC::FromPascal(trueText), CStr255_AC::FromPascal(falseText));
}

void CWriteRez::WriteOutRect(const Rect& rect) {
    // An all-zero rect is written as noInset, and an all-three rect as stdInset, with no comment.
    if (rect.top == 0 && rect.left == 0 && rect.bottom == 0 && rect.right == 0) {
        WriteKeyword("noInset");
        return;
    }
    if (rect.top == 3 && rect.left == 3 && rect.bottom == 3 && rect.right == 3) {
        WriteKeyword("stdInset");
        return;
    }
    // The delimiter goes before the brace. It clears fNeedDelimiter, so the first number follows
    // the brace with no comma.
    if (fNeedDelimiter) WriteDelimiter();
    WriteRaw("{ ");
    const bool brace = fBraceGroup;
    // fBraceGroup keeps the four numbers on one line while it fits, and the caller's value is
    // restored after them.
    fBraceGroup = true;
    WriteNum(rect.top);
    WriteNum(rect.left);
    WriteNum(rect.bottom);
    WriteNum(rect.right);
    fBraceGroup = brace;
    WriteRaw(" }");
    // The comment waits for the next line break and is written after that line's comma.
    if (ShowComments()) InstallComment(kRectDims);
}

void CWriteRez::WriteOutVPoint(const CLongPoint_AC& point) {
    // Set before the delimiter, so the group rules see a point coming after the previous item.
    fCurItemKind = kPointRezItem;
    if (fNeedDelimiter) WriteDelimiter();
    WriteRaw("{ ");
    const bool brace = fBraceGroup;
    fBraceGroup = true;
    WriteNum(point.v);
    WriteNum(point.h);
    fBraceGroup = brace;
    WriteRaw(" }");
    // The next delimiter sees a point, not the last number, as what came before it.
    fPrevItemKind = kPointRezItem;
    fCurItemKind = kNoRezItem;
}

void CWriteRez::WriteRGB(const RGBColor& color) {
    if (color.red == kBlack && color.green == kBlack && color.blue == kBlack) {
        WriteKeyword("black");
        return;
    }
    if (fNeedDelimiter) WriteDelimiter();
    // Unlike rects and points, colours have no blanks inside their braces.
    WriteRaw("{");
    const bool brace = fBraceGroup;
    fBraceGroup = true;
    WriteNum(color.red);
    WriteNum(color.green);
    WriteNum(color.blue);
    fBraceGroup = brace;
    WriteRaw("}");
    if (ShowComments()) InstallComment(kRGBColors);
}

void CWriteRez::WriteOutFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName) {
    const bool black = color.red == kBlack && color.green == kBlack && color.blue == kBlack;
    // Plain black text with no size and no name is systemFont; size 9 or 12 with the name "a"
    // becomes applFont9 or applFont12.
    if (face == 0 && black) {
        if (size == 0 && fontName.IsEmpty()) return WriteKeyword("systemFont");
        if (size == 9 && fontName.View() == "a") return WriteKeyword("applFont9");
        if (size == 12 && fontName.View() == "a") return WriteKeyword("applFont12");
    }
    CStr255_AC style;
    // Otherwise four items follow: the style set, the size, the colour and the quoted name.
    // fFontGroup, set after the style, lets FontSameLine keep the last three together.
    BuildStyleSet(face, style);
    WriteItem(style.View());
    const bool font = fFontGroup;
    fFontGroup = true;
    WriteNum(size);
    WriteRGB(color);
    WriteQuoted(fontName.View());
    fFontGroup = font;
}

void CWriteRez::SendNumWPossibleComment(SInt16 value, SInt16 commentIndex) {
    WriteNum(value);
    if (ShowComments()) InstallComment(commentIndex);
}

void CWriteRez::PutOutDetailName(const CStr255_AC& name, const CStr255_AC& defaultName) {
    // An empty name is written empty whatever the default, with no comparison to make.
    if (name.IsEmpty() || EqualString(name.View(), defaultName.View(), false, false))
        WriteQuoted({});
    else
        WriteQuoted(name.View());
}

// --- The resource ---

void CWriteRez::WriteOutResourceHeader(bool twoOh, ResID id, const CStr255_AC& name) {
    // With 3.0, id 128, the name "Main", purgeable and a blank before the brace, the header reads:
    // resource 'View' (128, "Main", purgeable) {, then a return, a tab and MAThreeOh, {. Clearing
    // fNeedDelimiter keeps any comma off the front of the number.
    fNeedDelimiter = false;
    WriteRaw("resource ");
    WriteRaw(aSingleQuoteStr);
    WriteRaw(twoOh ? "view" : "View");
    WriteRaw(aSingleQuoteStr);
    WriteRaw(" (");
    WriteNum(id);
    const bool brace = fBraceGroup;
    fBraceGroup = true;
    if (!name.IsEmpty()) WriteQuoted(name.View());
    if (fPrefs->Get_MakePurgeable(twoOh)) WriteKeyword("purgeable");
    fBraceGroup = brace;
    WriteRaw(")");
    WriteRaw(fPrefs->Get_CRB4OpenCurly() ? "\r" : " ");
    WriteRaw("{\r");
    WriteTabs(1);
    if (!twoOh) WriteRaw("MAThreeOh, ");
    WriteRaw("{");
    if (twoOh) WriteRaw("\r");
    // Cleared so that the first view's first item gets no comma after the open brace.
    fNeedDelimiter = false;
}

CStr255_AC CWriteRez::WalkStoppedComment(OSErr error) {
    return CStr255_AC("// The resource cannot be read beyond this point (error " + NumToString(error) +
                      "); what follows is left out.");
}

void CWriteRez::WriteWalkStopped(OSErr error) {
    // fWalkError stops the 2.0 template loop. The note goes on a line of its own, with no comma
    // before it.
    fWalkError = error;
    fNeedDelimiter = false;
    NewLine();
    WriteRaw(WalkStoppedComment(error).View());
    fNeedDelimiter = false;
}

void CWriteRez::WriteOutEndOfResource() {
    // Closes the view list and then the resource: a return, a tab and a brace, then a brace and a
    // semicolon on their own line.
    WriteRaw("\r");
    WriteTabs(1);
    WriteRaw("}\r};\r");
    fNeedDelimiter = false;
}

Handle CWriteRez::GetTemplates(TView* root) {
    // Only a 'View' resource has live views to stream; they are streamed as the document would
    // save them, through the editor-mode server.
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    GetRsrcInfo(id, name, type);
    // Any other type, such as the 2.0 form, yields no data, and PutOutViews then writes an empty
    // resource.
    if (type != kViewResourceType) return nullptr;
    if (fManager) {
        // The resource's root: its window, which holds the proto view's views while they are
        // written, or else the one view the proto view holds.
        TProtoView* proto = fManager->GetProtoView();
        if (!proto) return nullptr;
        if (TWindow* window = fManager->GetProtoWindow()) return proto->MoveToWindowAndGetHandle(window, window);
        if (proto->CountSubViews() == 0) return nullptr;
        return proto->MoveToWindowAndGetHandle(nullptr, proto->GetSubView(0));
    }
    if (!root) return nullptr;
    std::unique_ptr<TProtoViewServer> made;
    if (!gProtoViewServer) made = std::make_unique<TProtoViewServer>();
    CEditorModeScope editorMode(*gProtoViewServer, true);
    return gProtoViewServer->WriteViewsToHandle(root);
}

Handle CWriteRez::GetSourceData(ResID id, ResType type, TView* root, bool& owned) {
    owned = false;
    switch (fSourceChoice) {
        case kSourceResource: {
            // The resource stays with the resource chain and is not owned here; a missing one is
            // raised.
            Handle resource = GetResource(type, id);
            ThrowIfNULLResource_AC(resource);
            return resource;
        }
        // Live views are streamed into a fresh handle, which PutOutViews takes over and releases.
        case kSourceLiveViews: owned = true; return GetTemplates(root);
        case kSourceClipboard: return GetClipboardViewData();
        default: ThrowException_AC(kRezBadSourceErr, "no such source of Rez text");
    }
}

void CWriteRez::PutOutViews(ResID id, const CStr255_AC& name, TView* root, ResType type) {
    fTemplateCursor = nullptr;
    fData = nullptr;
    fNeedDelimiter = false;
    fFirstObject = true;
    fWalkError = noErr;
    bool owned = false;
    Handle data = GetSourceData(id, type, root, owned);
    // ownedData takes the handle only when the source made it for this walk.
    OwnedHandle ownedData(owned ? data : nullptr);
    const bool twoOh = type == kOldViewResourceType;
    WriteOutResourceHeader(twoOh, id, name);
    if (data) {
        fData = data;
        if (twoOh) {
            const SInt32 size = GetHandleSize(data);
            fTemplateCursor = reinterpret_cast<const UInt8*>(*data);
            // A 2.0 image starts with a big-endian template count, so bytes 00 05 give five
            // templates. The cursor then sits past the count, or at the end of a shorter image.
            fTemplateCount = size >= 2 ? SInt16((fTemplateCursor[0] << 8) | fTemplateCursor[1]) : 0;
            fTemplateCursor += std::min<SInt32>(size, 2);
            // A count word cut in half is a resource cut short, not an empty one.
            if (size == 1) WriteWalkStopped(eofErr);
            // The walk stops at the count or at the first error WriteWalkStopped recorded.
            for (fTemplateIndex = 0; fTemplateIndex < fTemplateCount && fWalkError == noErr; ++fTemplateIndex)
                WriteViewTemplate();
        } else {
            DriveWriteViewThreeOh(data);
        }
    }
    // Even with no data the header gets its closing, so every run writes both.
    WriteOutEndOfResource();
    fData = nullptr;
    fTemplateCursor = nullptr;
}

// --- Drivers ---

Handle CWriteRez::ReturnAsSuperText() {
    ClearText();
    // Every driver starts the superview identifier at 'root' before any view is written.
    fSuperViewID = 'root';
    fCollectHandle = NewHandle(kRezBufferLimit);
    ThrowIfBadAlloc_AC(fCollectHandle);
    fCollectUsed = 0;
    // While collecting, each buffer flush goes into fCollectHandle, so the text is bounded by
    // memory and SInt32 rather than by the buffer.
    fCollect = true;
    // The guard ends collecting and frees the handle on any exit; after success fCollectHandle is
    // already null, so only the returned handle survives.
    struct StopCollecting {
        CWriteRez& writer;
        ~StopCollecting() {
            writer.fCollect = false;
            if (writer.fCollectHandle) DisposeHandle(writer.fCollectHandle);
            writer.fCollectHandle = nullptr;
        }
    } stop{*this};
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    GetRsrcInfo(id, name, type);
    PutOutViews(id, name, fProtoView, type);
    Flush();
    // Trimmed to the bytes used; the caller receives the handle.
    SetHandleSize(fCollectHandle, fCollectUsed);
    ThrowIfMemError_AC();
    Handle text = fCollectHandle;
    fCollectHandle = nullptr;
    return text;
}

Handle CWriteRez::ReturnAsText() {
    ClearText();
    fSuperViewID = 'root';
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    GetRsrcInfo(id, name, type);
    try {
        PutOutViews(id, name, fProtoView, type);
        DrainPending();
    } catch (const CException_AC& e) {
        // Only an overflow with no file open is caught, and the user is then warned. With a file
        // open, or for any other error, the exception passes on.
        if (e.GetError() != kLongStringFullErr || fOutputFile != 0) throw;
        // Too long for one buffer: the user is told, and what was written is shown.
        fPendingLength = 0;
        WarnUser(kCantGrowHandle);
    }
    return fBuffer->ReturnText();
}

// Works like ReturnAsText, but on the resource, name and root the caller gives rather than those
// from GetRsrcInfo. With cutWhenFull, an overflow is dropped without a warning; otherwise it is
// raised.
Handle CWriteRez::ReturnResourceAsText(ResID id, const CStr255_AC& name, TView* root, ResType type, bool cutWhenFull) {
    ClearText();
    fSuperViewID = 'root';
    try {
        PutOutViews(id, name, root, type);
        DrainPending();
    } catch (const CException_AC& e) {
        if (!cutWhenFull || e.GetError() != kLongStringFullErr) throw;
        fPendingLength = 0;
    }
    return fBuffer->ReturnText();
}

void CWriteRez::WriteViewsToFile() {
    // SetFileParameters must have given an open file first; 0 means none.
    if (fOutputFile == 0) ThrowException_AC(kRezFileNotOpenErr, "the Rez text file is not open");
    ClearText();
    fSuperViewID = 'root';
    // A new file starts with each line of the application's header list, each followed by a
    // return, then one more return; appending leaves the header out.
    if (!fAppend) {
        const SInt16 lines = ApplicationStringCount(kRezFileHeaderID);
        for (SInt16 i = 1; i <= lines; ++i) {
            WriteRaw(ApplicationString(kRezFileHeaderID, i));
            WriteRaw(aReturnChar);
        }
        WriteRaw(aReturnChar);
    }
    ResID id = 0;
    CStr255_AC name;
    ResType type = 0;
    GetRsrcInfo(id, name, type);
    PutOutViews(id, name, fProtoView, type);
    DrainPending();
    // The last partial buffer goes to the file; earlier ones were written as the buffer filled.
    FlushBufferTo(true);
}

// --- Keyword helpers ---

void BuildStyleSet(UInt8 face, CStr255_AC& text) {
    // Face 0 is plain; otherwise bits 0 to 6 name styles in order, so 5 (bits 0 and 2) gives
    // bold+underline.
    if (face == 0) return SetText(text, "plain");
    static constexpr std::string_view kFaces[] = {"bold",   "italic",   "underline", "outline",
                                                  "shadow", "condense", "extend"};
    std::string set;
    for (int bit = 0; bit < 7; ++bit)
        if (face & (1 << bit)) JoinSet(set, kFaces[bit]);
    SetText(text, set);
}

void BuildAdornSet(char set, CStr255_AC& text) {
    const UInt8 bits = UInt8(set);
    if (bits == 0) return SetText(text, "adnNone");
    if (bits == 15) return SetText(text, "adnFrame");
    std::string words;
    // A full low nibble is one adnFrame and the other bits are lines, so 0x05 gives
    // adnLineTop+adnLineBottom. The high bits then add words, so 0x1F gives adnFrame+adnDummy.
    if ((bits & 0x0F) == 0x0F) {
        JoinSet(words, "adnFrame");
    } else {
        static constexpr std::string_view kLines[] = {"adnLineTop", "adnLineLeft", "adnLineBottom", "adnLineRight"};
        for (int bit = 0; bit < 4; ++bit)
            if (bits & (1 << bit)) JoinSet(words, kLines[bit]);
    }
    static constexpr std::string_view kOthers[] = {"adnDummy", "adnOval", "adnRRect", "adnShadow"};
    for (int bit = 4; bit < 8; ++bit)
        if (bits & (1 << bit)) JoinSet(words, kOthers[bit - 4]);
    SetText(text, words);
}

void Centering(bool vertically, bool horizontally, CStr255_AC& text) {
    if (vertically && horizontally) return SetText(text, "center");
    if (vertically) return SetText(text, "centerVertically");
    if (horizontally) return SetText(text, "centerHorizontally");
    SetText(text, "dontCenter");
}

void JustToString(SInt16 justification, CStr255_AC& text) {
    // Values outside -2 through 1 give an empty text.
    switch (justification) {
        case -2: return SetText(text, "forceLeft");
        case -1: return SetText(text, "justRight");
        case 0: return SetText(text, "justLeft");
        case 1: return SetText(text, "justCenter");
        default: return SetText(text, "");
    }
}

std::string_view SizeDeterminerName(UInt8 determiner) {
    static constexpr std::string_view kDeterminers[] = {"sizeSuperView", "sizeRelSuperView", "sizePage",
                                                        "sizeFillPages", "sizeVariable",     "sizeFixed"};
    // Determiners past 5 give an empty view.
    return determiner <= 5 ? kDeterminers[determiner] : std::string_view();
}

void GetSizeDet(UInt8 determiner, Str63 text) { SetText(text, SizeDeterminerName(determiner)); }

void NameToProcID(SInt16 procID, Str63 text) {
    switch (procID) {
        case 0: return SetText(text, "documentProc");
        case 1: return SetText(text, "dBoxProc");
        case 2: return SetText(text, "plainDBox");
        case 3: return SetText(text, "altDBoxProc");
        case 4: return SetText(text, "noGrowDocProc");
        case 5: return SetText(text, "movableDBoxProc");
        case 8: return SetText(text, "zoomDocProc");
        case 12: return SetText(text, "zoomNoGrow");
        // A procID without a name is written as its number, so 16 gives "16".
        default: return SetText(text, NumToString(procID));
    }
}

void ControlCharSetToString(SInt32 set, CStr255_AC& text) {
    char digits[16];
    // Eight uppercase hex digits follow 0X, so 255 gives 0X000000FF; negative values show their
    // two's-complement bits.
    std::snprintf(digits, sizeof digits, "0X%08X", unsigned(UInt32(set)));
    SetText(text, digits);
}
