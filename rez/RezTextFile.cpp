#include "rez/RezTextFile.h"

#include "framework/foundation/Exceptions_AC.h"
#include "rez/WriteRez.h"

void SaveRezTextToFile(CWriteRez& writer, const FSSpec& file, bool append) {
    if (!append) {
        // A file of that name is replaced by the new one.
        if (FSpExists(file)) ThrowIfError_AC(FSpDelete(file), "the old Rez text file cannot be removed");
        ThrowIfError_AC(FSpCreate(file, kRezTextFileCreator, kRezTextFileType), "the Rez text file cannot be made");
    }
    SInt16 refNum = 0;
    SInt32 originalEnd = 0;
    try {
        ThrowIfError_AC(FSpOpenDF(file, fsRdWrPerm, &refNum), "the Rez text file cannot be opened");
        ThrowIfError_AC(GetEOF(refNum, &originalEnd));
        if (append) ThrowIfError_AC(SetFPos(refNum, fsFromLEOF, 0));
        writer.SetFileParameters(kSourceLiveViews, append, refNum);
        writer.WriteViewsToFile();
        writer.SetFileParameters(kKeepSourceChoice, append, 0);
        const SInt16 closing = refNum;
        refNum = 0;
        // The fork reaches the disk as it closes: a full disk shows here.
        ThrowIfError_AC(FSClose(closing), "the Rez text file cannot be written");
    } catch (...) {
        writer.SetFileParameters(kKeepSourceChoice, append, 0);
        if (refNum != 0) {
            // An append that failed half-way leaves the file as it was; closing then only lets
            // go of the fork, and the error that ends the save is the one raised.
            (void)SetEOF(refNum, originalEnd);
            (void)FSClose(refNum);
        }
        if (!append) (void)FSpDelete(file);  // the half-made file goes; the save's error is raised
        throw;
    }
}
