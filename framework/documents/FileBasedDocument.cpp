#include "framework/documents/FileBasedDocument.h"

#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/windows/Window.h"

TFileBasedDocument::TFileBasedDocument(OSType fileType, OSType creator, const FSSpec* file)
    : TDocument(fileType, creator) {
    if (file) SetFile(*file);
}

void TFileBasedDocument::SetFile(const FSSpec& file) {
    const CStr255_AC oldTitle = GetTitle();
    fFile = file;
    fHasFile = true;
    TitleWindows(oldTitle);
}

CStr255_AC TFileBasedDocument::GetTitle() const { return fHasFile ? CStr255_AC(fFile.name) : CStr255_AC("untitled"); }

void TFileBasedDocument::TitleWindows(const CStr255_AC& oldTitle) {
    const CStr255_AC title = GetTitle();
    for (TWindow* window : GetWindows())
        if (window->GetTitle() == oldTitle || window->GetTitle().IsEmpty()) window->SetTitle(title);
}

void TFileBasedDocument::ReadFile(bool forPrinting) {
    if (!fHasFile) ThrowException_AC(fnfErr, "the document has no file");
    // A save that was killed left its temporaries beside the file, and perhaps this very file
    // half replaced: that is finished before the file is read, and the user sees the folder now,
    // not at the next save into it.
    RemoveStaleTemporaryFiles(FolderOfPath(fFile.Path()));
    MacFileImage image;
    std::string why;
    OSErr err = ReadMacFile(fFile.Path(), &image, &why);
    if (err != noErr) ThrowException_AC(err, why.empty() ? "cannot read \"" + fFile.name + "\"" : why);
    DoRead(image, forPrinting);
    fFileReadOrSaved = true;
}

void TFileBasedDocument::DoRead(const MacFileImage& file, bool forPrinting) {
    fFileImage = file;
    ReadDocument(forPrinting);
}

void TFileBasedDocument::GetSaveInfo(OSType* fileType, OSType* creator) const {
    *fileType = fFileType;
    *creator = fCreator;
}

void TFileBasedDocument::SaveFile(CommandNumber command, const FSSpec& destination, bool makingCopy) {
    (void)command;
    // Writing over the document's own file keeps what the document does not write (other
    // entries, the comment, the container form).
    const bool ownFile = fHasFile && destination == fFile;
    // A file another document, or the program itself, holds is not replaced under its holder:
    // the holder's next save would write over this one, or it would go on from what it read.
    // Only a save into the document's own file may write there; a copy may not.
    if (gApplication) gApplication->ThrowIfFileInUse(destination, ownFile && !makingCopy ? this : nullptr);

    // What the user did last is part of what is saved, and can no longer be undone into a
    // state the file does not have.
    CommitLastCommand();

    MacFileImage image;
    if (ownFile) {
        image = fFileImage;
        image.dataFork.clear();
        image.rsrcFork.clear();
    } else {
        image.form = fFileImage.form;
        image.finderInfo = DefaultFinderInfo();
    }
    // A new document takes the form of the files users bring: its resources are the file's own
    // bytes, so that a copy of the visible file holds them (its Finder information alone goes
    // into a sidecar). A file opened in another form keeps that one.
    if (!fHasFile && image.form == ForkContainer::Empty) image.form = ForkContainer::DataFork;
    OSType fileType = kUnknownType, creator = kUnknownType;
    GetSaveInfo(&fileType, &creator);
    image.SetFileType(fileType);
    image.SetCreator(creator);
    DoWrite(image, makingCopy);

    std::string why;
    // A file written under a name the user gave (Save As, a copy) replaces a symbolic link of
    // that name rather than writing through it; the document's own file is written as it was opened.
    OSErr err = WriteMacFile(destination.Path(), image, &why, ownFile ? LinkTarget::Follow : LinkTarget::Replace);
    if (err != noErr)
        ThrowException_AC(err, "\"" + destination.name + "\" could not be saved" + (why.empty() ? "" : ": " + why));

    if (makingCopy) return;
    // What was written, as it would read back (a form without room for a resource fork or
    // Finder info gains a sidecar).
    MacFileImage written;
    if (ReadMacFile(destination.Path(), &written) == noErr) {
        fFileImage = written;
    } else {
        fFileImage = image;
        if (image.rsrcForkPieces) fFileImage.rsrcFork = image.rsrcForkPieces->Join();
        fFileImage.rsrcForkPieces.reset();
    }
    bool renamed = !ownFile;
    const CStr255_AC oldTitle = GetTitle();
    fFile = destination;
    fHasFile = true;
    fFileReadOrSaved = true;
    SetChangeCount(0);
    if (renamed) TitleWindows(oldTitle);
}

bool TFileBasedDocument::SaveAs(CommandNumber command, bool makingCopy) {
    CStr255_AC name = GetTitle();
    if (makingCopy) name = CStr255_AC(name.ToString().substr(0, 250) + " copy");
    FSSpec destination;
    CStr255_AC prompt(makingCopy ? "Save a copy as:" : "Save document as:");
    if (!PutFile(prompt, name, &destination)) return false;
    SaveFile(command, destination, makingCopy);
    return true;
}

bool TFileBasedDocument::SaveDocument(CommandNumber command) {
    if (!fHasFile) return SaveAs(command, false);
    SaveFile(command, fFile, false);
    return true;
}

void TFileBasedDocument::RevertDocument() {
    if (!fHasFile) ThrowException_AC(fnfErr, "the document has no file to revert to");
    // Read first: a file that cannot be read any more must not cost the data in memory.
    MacFileImage image;
    std::string why;
    OSErr err = ReadMacFile(fFile.Path(), &image, &why);
    if (err != noErr) ThrowException_AC(err, why.empty() ? "cannot read \"" + fFile.name + "\"" : why);
    for (TWindow* window : GetWindows()) window->GetUndoHandler()->ClearActionHistory();
    FreeData();
    DoRead(image, false);
    fFileReadOrSaved = true;
    SetChangeCount(0);
    ShowReverted();
}

void TFileBasedDocument::ShowReverted() {
    for (TWindow* window : GetWindows()) window->ForceRedraw();
}

bool TFileBasedDocument::ConfirmRevert() {
    const std::vector<DialogItem> items = {
        {Rect{86, 262, 106, 330}, kButtonDialogItem, true, "Revert", 0},
        {Rect{86, 172, 106, 240}, kButtonDialogItem, true, "Cancel", 0},
        {Rect{10, 64, 74, 330}, kStaticTextDialogItem, false, "Revert to the last saved version of \xD2^0\xD3?", 0},
    };
    ParamText(GetTitle());
    return CautionAlertOfItems(kRevertAlert, Rect{0, 0, 116, 340}, items) == kRevertItem;
}

bool TFileBasedDocument::CanClose() {
    if (!IsChanged()) return true;
    // ^0 is the whole question, so that the fallback for a missing alert still asks it.
    ParamText(CStr255_AC("Save changes to \"" + GetTitle().ToString() + "\" before closing?"), GetTitle());
    switch (CautionAlert(kSaveChangesAlert)) {
        case 1: return SaveDocument(cClose);
        case 3: return true;
        default: return false;
    }
}

void TFileBasedDocument::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cSave: SaveDocument(command); break;
        case cSaveAs: SaveAs(command, false); break;
        case cSaveCopy: SaveAs(command, true); break;
        case cRevert:
            // What it drops cannot be had back: the user says so first.
            if (ConfirmRevert()) RevertDocument();
            break;
        default: TDocument::DoMenuCommand(command); break;
    }
}

void TFileBasedDocument::DoSetupMenus() {
    TDocument::DoSetupMenus();
    Enable(cSave, IsChanged() || !fHasFile);
    Enable(cSaveAs, true);
    Enable(cSaveCopy, true);
    Enable(cRevert, IsChanged() && fHasFile && fFileReadOrSaved);
}
