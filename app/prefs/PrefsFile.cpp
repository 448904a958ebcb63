#include "app/prefs/PrefsFile.h"

#include <algorithm>
#include <climits>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"

namespace {

constexpr UInt8 kReturn = 13;
constexpr size_t kMaxStringRead = 256;

FSSpec SpecOf(const std::string& folder, const CStr255_AC& name) {
    FSSpec spec;
    // A missing file still gets its spec; a bad name leaves it empty and the file never exists.
    FSMakeFSSpec(folder, name.ToString(), &spec);
    return spec;
}

}  // namespace

long DecimalTextToNum(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        long digit = text[i] - '0';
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
    return !spec.diskName.empty() && FSpExists(spec) && !FSpIsFolder(spec);
}

OSErr TPrefsFile::GetTypeAndCreator(OSType* fileType, OSType* creator) const {
    FInfo info;
    if (OSErr err = FSpGetFInfo(SpecOf(fFolder, fName), &info); err != noErr) return err;
    *fileType = info.fdType;
    *creator = info.fdCreator;
    return noErr;
}

OSErr TPrefsFile::OpenForReading() {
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
    fText.resize(std::min(fMark, fText.size()));
    MacFileImage image;
    image.form = ForkContainer::AppleDouble;
    image.dataFork = fText;
    image.finderInfo = DefaultFinderInfo();
    image.SetFileType(kPrefsFileType);
    image.SetCreator(kPrefsFileCreator);
    const UInt32 parts = Exists() ? kMacFileDataFork : kMacFileDataFork | kMacFileFinderInfo;
    std::string why;
    OSErr err = UpdateMacFile(GetPath(), image, parts, &why);
    ThrowIfError_AC(err, why.empty() ? "cannot write the preferences file \"" + GetPath() + "\"" : why);
}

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
    size_t count = std::min(size_t(std::max<long>(width, 0)), fText.size() - std::min(fMark, fText.size()));
    std::string_view text(reinterpret_cast<const char*>(fText.data()) + fMark, count);
    fMark += count;
    value = DecimalTextToNum(text);
}

void TPrefsFile::DoReadBoolean(bool& value) {
    value = false;
    if (AtEnd()) return;
    value = fText[fMark++] == '1';
}

void TPrefsFile::DoReadString(CStr255_AC& s) {
    s.Clear();
    size_t start = std::min(fMark, fText.size());
    size_t end = start;
    while (end < fText.size() && end - start < kMaxStringRead) {
        if (fText[end++] == kReturn) break;
    }
    fMark = end;
    if (end > start) s.Assign(reinterpret_cast<const char*>(fText.data()) + start, end - start - 1);
}
