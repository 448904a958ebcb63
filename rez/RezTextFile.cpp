#include "rez/RezTextFile.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/HostFiles.h"
#include "rez/WriteRez.h"

namespace {

// Runs the writer's file driver on the open data fork; the writer's source choice is put back on
// every path.
void WriteIntoFork(CWriteRez& writer, SInt16 refNum, bool append) {
    CScopeExit_AC keep([&writer, append] { writer.SetFileParameters(kKeepSourceChoice, append, 0); });
    writer.SetFileParameters(kSourceLiveViews, append, refNum);
    writer.WriteViewsToFile();
}

// The text goes into a file of a private folder first; its bytes then replace the target (or
// make it) in one rename, so that an existing file survives any failure and a new one appears
// only complete.
void SaveAsNewFile(CWriteRez& writer, const FSSpec& file) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantix-rez-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ThrowException_AC(ioErr, "no folder for the Rez text can be made");
    CScopeExit_AC removeFolder([&pattern] {
        std::error_code ignored;  // what cannot be removed stays in the temporary folder
        std::filesystem::remove_all(pattern, ignored);
    });
    FSSpec staged;
    const OSErr made = FSMakeFSSpec(pattern, file.name, &staged);
    if (made != noErr && made != fnfErr) ThrowIfError_AC(made, "the Rez text file cannot be made");
    ThrowIfError_AC(FSpCreate(staged, kRezTextFileCreator, kRezTextFileType), "the Rez text file cannot be made");
    SInt16 refNum = 0;
    ThrowIfError_AC(FSpOpenDF(staged, fsRdWrPerm, &refNum), "the Rez text file cannot be opened");
    try {
        WriteIntoFork(writer, refNum, false);
    } catch (...) {
        (void)FSClose(refNum);  // the error that ends the save is the one raised
        throw;
    }
    // The fork reaches the disk as it closes: a full disk shows here.
    ThrowIfError_AC(FSClose(refNum), "the Rez text file cannot be written");

    std::vector<UInt8> text;
    ThrowIfError_AC(FSpReadDataFork(staged, &text), "the Rez text cannot be read back");
    HostFileBatch batch;
    std::string why;
    if (OSErr err = batch.StageFile(file.Path(), text, &why); err != noErr) ThrowException_AC(err, why);
    if (OSErr err = batch.Commit(&why); err != noErr) ThrowException_AC(err, why);
    FInfo info;
    info.fdType = kRezTextFileType;
    info.fdCreator = kRezTextFileCreator;
    ThrowIfError_AC(FSpSetFInfo(file, &info), "the Rez text file's type cannot be set");
}

void AppendToFile(CWriteRez& writer, const FSSpec& file) {
    SInt16 refNum = 0;
    ThrowIfError_AC(FSpOpenDF(file, fsRdWrPerm, &refNum), "the Rez text file cannot be opened");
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
    ThrowIfError_AC(FSClose(refNum), "the Rez text file cannot be written");
}

}  // namespace

void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append) {
    if (append)
        AppendToFile(writer, file);
    else
        SaveAsNewFile(writer, file);
}
