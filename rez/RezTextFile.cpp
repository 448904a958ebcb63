#include "rez/RezTextFile.h"

#include <filesystem>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacFiles.h"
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

// The text goes into a file of a private folder first; its bytes then replace the target (or
// make it) in one rename, so that an existing file survives any failure and a new one appears
// only complete.
void SaveAsNewFile(CWriteRez& writer, const FSSpec& file) {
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
        WriteIntoFork(writer, refNum, false);
    } catch (...) {
        (void)FSClose(refNum);  // the error that ends the save is the one raised
        throw;
    }
    // The fork reaches the disk as it closes: a full disk shows here.
    Check(FSClose(refNum), "the Rez text file cannot be written");

    // The text and its type go in together: the file appears whole, typed, or not at all. The
    // name was given for a new text: a link of that name is replaced, never written through.
    MacFileImage image;
    Check(FSpReadDataFork(staged, &image.dataFork), "the Rez text cannot be read back");
    image.finderInfo = DefaultFinderInfo();
    image.SetFileType(kRezTextFileType);
    image.SetCreator(kRezTextFileCreator);
    if (OSErr err = WriteMacFile(file.Path(), image, &why, LinkTarget::Replace); err != noErr)
        ThrowException_AC(err, why);
}

void AppendToFile(CWriteRez& writer, const FSSpec& file) {
    SInt16 refNum = 0;
    Check(FSpOpenDF(file, fsRdWrPerm, &refNum), "the Rez text file cannot be opened");
    SInt32 originalEnd = 0;
    try {
        ThrowIfError_AC(GetEOF(refNum, &originalEnd));
        ThrowIfError_AC(SetFPos(refNum, fsFromLEOF, 0));
        WriteIntoFork(writer, refNum, true);
    } catch (...) {
        // An append that failed half-way leaves the file as it was; closing then only lets go of
        // the fork, and the error that ends the save is the one raised.
        (void)SetEOF(refNum, originalEnd);
        (void)FSClose(refNum);
        throw;
    }
    Check(FSClose(refNum), "the Rez text file cannot be written");
}

}  // namespace

void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append) {
    if (append)
        AppendToFile(writer, file);
    else
        SaveAsNewFile(writer, file);
}
