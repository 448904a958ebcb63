#include "rez/RezTextFile.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacRoman.h"
#include "rez/WriteRez.h"

namespace {

// Runs the writer's file driver on the open data fork; the writer's source choice is put back on
// every path.
void WriteIntoFork(CWriteRez& writer, SInt16 refNum, bool append) {
    CScopeExit_AC keep([&writer, append] { writer.SetFileParameters(kKeepSourceChoice, append, 0); });
    writer.SetFileParameters(kSourceLiveViews, append, refNum);
    writer.WriteViewsToFile();
}

// Raises a failed file call's error with what failed and the files layer's reason (read only
// after the call, which sets it).
void Check(OSErr err, const std::string& what) {
    if (err == noErr) return;
    const std::string& why = FileErrorMessage();
    ThrowException_AC(err, why.empty() ? what : what + ": " + why);
}

// The text goes into a file of a private folder first and is read back from there whole, as the
// writer made it: Mac Roman, lines ending in carriage returns.
std::vector<UInt8> StageText(CWriteRez& writer, const FSSpec& file, bool append) {
    // In the temporary-items folder, whose leftovers of a killed save the next start removes.
    std::string temporary, pattern, why;
    ThrowIfError_AC(FindFolder(kTemporaryFolderType, true, &temporary, &why), why);
    ThrowIfError_AC(MakeStagingFolder(temporary, &pattern, &why), why);
    CScopeExit_AC removeFolder([&pattern] {
        std::error_code ignored;  // what cannot be removed stays in the temporary folder
        std::filesystem::remove_all(pattern, ignored);
    });
    FSSpec staged;
    const OSErr made = FSMakeFSSpec(pattern, file.name, &staged);
    if (made != noErr && made != fnfErr) Check(made, "the Rez text file cannot be made");
    Check(FSpCreate(staged, kRezTextFileCreator, kRezTextFileType), "the Rez text file cannot be made");
    SInt16 refNum = 0;
    Check(FSpOpenDF(staged, fsRdWrPerm, &refNum), "the Rez text file cannot be opened");
    try {
        WriteIntoFork(writer, refNum, append);
    } catch (...) {
        (void)FSClose(refNum);  // the error that ends the save is the one raised
        throw;
    }
    // The fork reaches the disk as it closes: a full disk shows here.
    Check(FSClose(refNum), "the Rez text file cannot be written");
    std::vector<UInt8> text;
    Check(FSpReadDataFork(staged, &text), "the Rez text cannot be read back");
    return text;
}

enum class LineEnd { LF, CR, CRLF };

// The line end of a text file: that of its first line; LF for a file of one line or none.
LineEnd LineEndOf(const std::vector<UInt8>& text) {
    const auto end = std::find_if(text.begin(), text.end(), [](UInt8 c) { return c == '\r' || c == '\n'; });
    if (end == text.end() || *end == '\n') return LineEnd::LF;
    return end + 1 != text.end() && end[1] == '\n' ? LineEnd::CRLF : LineEnd::CR;
}

// The writer's text as a text file of the host holds it: UTF-8 with lines ending in LF (or CR LF).
// A file whose lines end in CR alone is a Mac text file, written by an older version of this
// program or on a Mac: what is appended to it keeps that form, Mac Roman with CR, so that the
// file stays one text in one form.
std::vector<UInt8> HostText(const std::vector<UInt8>& macText, LineEnd lineEnd) {
    if (lineEnd == LineEnd::CR) return macText;
    const std::string text =
        MacTextToDesktop(std::string_view(reinterpret_cast<const char*>(macText.data()), macText.size()));
    std::vector<UInt8> host;
    host.reserve(text.size());
    for (char c : text) {
        if (c == '\n' && lineEnd == LineEnd::CRLF) host.push_back('\r');
        host.push_back(UInt8(c));
    }
    return host;
}

// Its bytes then replace the target (or make it) in one rename, so that an existing file
// survives any failure and a new one appears only complete.
void SaveAsNewFile(CWriteRez& writer, const FSSpec& file) {
    // The text and its type go in together: the file appears whole, typed, or not at all. The
    // name was given for a new text: a link of that name is replaced, never written through.
    MacFileImage image;
    image.dataFork = HostText(StageText(writer, file, false), LineEnd::LF);
    image.finderInfo = DefaultFinderInfo();
    image.SetFileType(kRezTextFileType);
    image.SetCreator(kRezTextFileCreator);
    std::string why;
    if (OSErr err = WriteMacFile(file.Path(), image, &why, LinkTarget::Replace); err != noErr)
        ThrowException_AC(err, why);
}

// The file as it is, the text after it, the two put in its place in one rename: a failure at any
// step leaves the file as it was, and a symbolic link of its name is replaced by the longer file,
// never written through (in a shared folder another user could point it anywhere).
void AppendToFile(CWriteRez& writer, const FSSpec& file) {
    MacFileImage image;
    std::string why;
    if (OSErr err = ReadMacFile(file.Path(), &image, &why); err != noErr)
        ThrowException_AC(err, why.empty() ? "the Rez text file cannot be read"
                                           : "the Rez text file cannot be read: " + why);
    const std::vector<UInt8> text = HostText(StageText(writer, file, true), LineEndOf(image.dataFork));
    image.dataFork.insert(image.dataFork.end(), text.begin(), text.end());
    if (OSErr err = WriteMacFile(file.Path(), image, &why, LinkTarget::Replace); err != noErr)
        ThrowException_AC(err, why);
}

}  // namespace

void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append) {
    if (append)
        AppendToFile(writer, file);
    else
        SaveAsNewFile(writer, file);
}
