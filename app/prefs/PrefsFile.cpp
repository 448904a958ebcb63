/*
 * Keeps a preferences file as text in memory and checks whether a text has the preferences file's
 * layout. TPrefsFile reads the whole data fork on OpenForReading, and the DoRead methods then
 * consume it from fMark. OpenForWriting starts an empty buffer that Put and the DoWrite methods
 * extend, and CloseAndWrite writes it as an AppleDouble image with the preferences' type and
 * creator. IsPreferencesText walks a text with CPrefsTextCursor without keeping any value, and
 * SetAside renames the file to a name not yet taken.
 */
#include "app/prefs/PrefsFile.h"

#include <algorithm>
#include <climits>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"

namespace {

// A carriage return ends every string written or read.
constexpr UInt8 kReturn = 13;
// The most bytes, return included, scanned for one string, by the cursor and by DoReadString
// alike.
constexpr size_t kMaxStringRead = 256;

FSSpec SpecOf(const std::string& folder, const CStr255_AC& name) {
    FSSpec spec;
    // A missing file still gets its spec; a bad name leaves it empty and the file never exists.
    FSMakeFSSpec(folder, name.ToString(), &spec);
    return spec;
}

// Walks a text as the preferences file lays it out; each step is false when the bytes are not
// what the layout puts there.
class CPrefsTextCursor {
public:
    // The span is not copied, so the text must outlive the cursor.
    explicit CPrefsTextCursor(std::span<const UInt8> text) : fText(text) {}
    bool AtEnd() const { return fAt >= fText.size(); }
    bool Digits(size_t count) {
        return Each(count, [](UInt8 byte) { return byte >= '0' && byte <= '9'; });
    }
    bool Flags(size_t count) {
        return Each(count, [](UInt8 byte) { return byte == '0' || byte == '1'; });
    }
    // A string up to its carriage return, as DoReadString reads it.
    bool Line(std::string_view* line) {
        // Fails if no return comes within kMaxStringRead bytes; the view leaves out the return.
        // Example: the bytes '1', '2' and a return give "12" and move the cursor three bytes on.
        const size_t start = fAt;
        while (fAt < fText.size() && fAt - start < kMaxStringRead) {
            if (fText[fAt++] == kReturn) {
                *line = std::string_view(reinterpret_cast<const char*>(fText.data()) + start, fAt - start - 1);
                return true;
            }
        }
        return false;
    }
    // A string holding a decimal number, a sign allowed when `sign`.
    bool NumberLine(bool sign) {
        std::string_view line;
        if (!Line(&line)) return false;
        // Only a leading minus is accepted, not a plus, and at least one digit must follow.
        if (sign && !line.empty() && line.front() == '-') line.remove_prefix(1);
        return !line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos;
    }
    // A file record: the directory ID, then the path.
    bool Record() {
        std::string_view path;
        return NumberLine(true) && Line(&path);
    }

private:
    template <typename Test>
    bool Each(size_t count, Test test) {
        // Fails without moving if fewer than count bytes remain. Otherwise it stops at the first
        // byte that fails the test, leaving the cursor past it, since callers give up on false.
        if (fText.size() - std::min(fAt, fText.size()) < count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!test(fText[fAt++])) return false;
        return true;
    }

    std::span<const UInt8> fText;
    size_t fAt = 0;
};

}  // namespace

// The layout is 3 digits, 8 digits and 3 flags, which may end the text at 14 bytes. Otherwise come
// 3 digits, 6 flags, an empty line, a count line, that many file records, one more record, 2 flags
// and optionally 2 more flags, with nothing after.
bool IsPreferencesText(std::span<const UInt8> text) {
    CPrefsTextCursor cursor(text);
    if (!cursor.Digits(3) || !cursor.Digits(8) || !cursor.Flags(3)) return false;
    if (cursor.AtEnd()) return true;
    std::string_view empty, count;
    if (!cursor.Digits(3) || !cursor.Flags(6) || !cursor.Line(&empty) || !empty.empty()) return false;
    if (!cursor.Line(&count) || count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    // Each record takes two bytes at least: a count the text cannot hold fails on the way.
    for (long i = DecimalTextToNum(count); i > 0; --i)
        if (!cursor.Record()) return false;
    if (!cursor.Record() || !cursor.Flags(2)) return false;
    if (cursor.AtEnd()) return true;
    return cursor.Flags(2) && cursor.AtEnd();
}

// Takes an optional sign, stops at the first non-digit and saturates instead of overflowing: "12a"
// gives 12, an empty text gives 0, and digits past LONG_MAX give LONG_MAX, or LONG_MIN when
// negative.
long DecimalTextToNum(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        long digit = text[i] - '0';
        // The check comes before the multiply, so value * 10 + digit never exceeds LONG_MAX.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

TPrefsFile::TPrefsFile(const std::string& folder, const CStr255_AC& name) : fFolder(folder), fName(name) {}

std::unique_ptr<TPrefsFile> TPrefsFile::Clone() const { return std::make_unique<TPrefsFile>(*this); }

std::string TPrefsFile::GetPath() const { return SpecOf(fFolder, fName).Path(); }

bool TPrefsFile::Exists() const {
    FSSpec spec = SpecOf(fFolder, fName);
    // An empty disk name is what SpecOf leaves for a bad name, and a folder of that name does not
    // count.
    return !spec.diskName.empty() && FSpExists(spec) && !FSpIsFolder(spec);
}

OSErr TPrefsFile::GetTypeAndCreator(OSType* fileType, OSType* creator) const {
    FInfo info;
    // On error the outputs are left as they were.
    if (OSErr err = FSpGetFInfo(SpecOf(fFolder, fName), &info); err != noErr) return err;
    *fileType = info.fdType;
    *creator = info.fdCreator;
    return noErr;
}

bool TPrefsFile::IsUntyped() const {
    // A missing file is not untyped; an existing file is untyped when its Finder info is the
    // default.
    if (!Exists()) return false;
    MacFileInfo info;
    return ReadMacFileInfo(GetPath(), &info) == noErr && IsDefaultFinderInfo(info.finderInfo);
}

bool TPrefsFile::HoldsPreferencesText() const {
    std::vector<UInt8> text;
    return FSpReadDataFork(SpecOf(fFolder, fName), &text) == noErr && IsPreferencesText(text);
}

// Tries " (unreadable)", then " (unreadable 2)" and on up to 100, moving on only while the name is
// taken; any other error stops at once. The base name is cut so that name and suffix fit
// kMaxLength. newName is set only on success, and why only on failure.
OSErr TPrefsFile::SetAside(CStr255_AC* newName, std::string* why) {
    const FSSpec spec = SpecOf(fFolder, fName);
    // Enough tries for any folder a person keeps; past them the name is as good as taken.
    constexpr int kNamesTried = 100;
    OSErr err = dupFNErr;
    for (int n = 1; n <= kNamesTried && err == dupFNErr; ++n) {
        const std::string suffix = n == 1 ? " (unreadable)" : " (unreadable " + std::to_string(n) + ")";
        const std::string name = fName.ToString().substr(0, CStr255_AC::kMaxLength - suffix.size()) + suffix;
        err = FSpRename(spec, name);
        if (err == noErr) *newName = CStr255_AC(name);
    }
    if (err != noErr && why) *why = FileErrorMessage();
    return err;
}

OSErr TPrefsFile::OpenForReading() {
    // Resets the mark and drops any write in progress before reading the whole data fork.
    fText.clear();
    fMark = 0;
    fWriting = false;
    return FSpReadDataFork(SpecOf(fFolder, fName), &fText);
}

void TPrefsFile::OpenForWriting() {
    fText.clear();
    fMark = 0;
    fWriting = true;
}

void TPrefsFile::CloseAndWrite() {
    if (!fWriting) return;
    fWriting = false;
    // Bytes past the mark are dropped, though Put already keeps the text ending at the mark.
    fText.resize(std::min(fMark, fText.size()));
    MacFileImage image;
    image.form = ForkContainer::AppleDouble;
    image.dataFork = fText;
    image.finderInfo = DefaultFinderInfo();
    image.SetFileType(kPrefsFileType);
    image.SetCreator(kPrefsFileCreator);
    // A file without a type of its own gets its sidecar back: the preferences' type and creator.
    const UInt32 parts = Exists() && !IsUntyped() ? kMacFileDataFork : kMacFileDataFork | kMacFileFinderInfo;
    std::string why;
    OSErr err = UpdateMacFile(GetPath(), image, parts, &why);
    // Throws with the write's own message when there is one, and otherwise with one naming the
    // path.
    ThrowIfError_AC(err, why.empty() ? "cannot write the preferences file \"" + GetPath() + "\"" : why);
}

// Discards the buffer without writing, even after OpenForWriting.
void TPrefsFile::Close() {
    fWriting = false;
    fText.clear();
    fMark = 0;
}

void TPrefsFile::Put(std::string_view bytes) {
    // A write starts at the mark and the file ends after it.
    fText.resize(std::min(fMark, fText.size()));
    fText.insert(fText.end(), bytes.begin(), bytes.end());
    fMark = fText.size();
}

// The width is kept to 1 through 18 digits and the value to 0 through 10^width - 1, zero-padded.
// Example: at width 3, 42 writes "042", 1234 writes "999" and -5 writes "000".
void TPrefsFile::DoWriteNum(long value, long width) {
    width = std::clamp<long>(width, 1, 18);
    long largest = 1;
    for (long i = 0; i < width; ++i) largest *= 10;
    std::string digits = std::to_string(std::clamp<long>(value, 0, largest - 1));
    digits.insert(0, size_t(width) - digits.size(), '0');
    Put(digits);
}

void TPrefsFile::DoWriteBoolean(bool value) { Put(value ? "1" : "0"); }

void TPrefsFile::DoWriteString(const CStr255_AC& s) {
    Put(s.View());
    Put(std::string_view(reinterpret_cast<const char*>(&kReturn), 1));
}

void TPrefsFile::DoReadNum(long& value, long width) {
    // Reads up to width bytes, fewer at the end of the text and none for a negative width, and
    // parses them with DecimalTextToNum, so "042" gives 42.
    size_t count = std::min(size_t(std::max<long>(width, 0)), fText.size() - std::min(fMark, fText.size()));
    std::string_view text(reinterpret_cast<const char*>(fText.data()) + fMark, count);
    fMark += count;
    value = DecimalTextToNum(text);
}

void TPrefsFile::DoReadBoolean(bool& value) {
    // At the end it gives false without moving; otherwise only '1' reads as true.
    value = false;
    if (AtEnd()) return;
    value = fText[fMark++] == '1';
}

void TPrefsFile::DoReadString(CStr255_AC& s) {
    // Reads through the next return, scanning at most kMaxStringRead bytes, and leaves the mark
    // after it; at the end of the text the string stays empty.
    s.Clear();
    size_t start = std::min(fMark, fText.size());
    size_t end = start;
    while (end < fText.size() && end - start < kMaxStringRead) {
        if (fText[end++] == kReturn) break;
    }
    fMark = end;
    if (end > start) s.Assign(reinterpret_cast<const char*>(fText.data()) + start, end - start - 1);
}
