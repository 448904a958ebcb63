// A document kept in a file: read from it through ReadFile, written back by the save commands.
//
// Reading: ReadFile reads the whole file (forks and Finder info) and hands it to DoRead, whose
// base version keeps it and calls ReadDocument, where a document takes its data from it.
// Writing: DoWrite fills an image of the file; the files layer writes it to a new file in the
// destination folder and renames that over the target only when every write has succeeded, so a
// failure at any step leaves the file on disk as it was and is raised as a CException_AC. The
// last command is committed before a save; after a failed one the document is still changed.
#pragma once

#include <string>

#include "framework/documents/Document.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacFiles.h"

class TCommand;

class TFileBasedDocument : public TDocument {
public:
    // Without a file the document is untitled until saved as.
    TFileBasedDocument(OSType fileType, OSType creator, const FSSpec* file = nullptr);

    bool HasFile() const { return fHasFile; }
    const FSSpec& GetFile() const { return fFile; }
    void SetFile(const FSSpec& file);
    bool FileExists() const { return fHasFile && FSpExists(fFile); }
    // The file has been read or saved since the document was made.
    bool GetFileReadOrSaved() const { return fFileReadOrSaved; }
    // The document's name: the file's, or "untitled".
    CStr255_AC GetTitle() const;

    // --- Reading ---
    void ReadFile(bool forPrinting);
    virtual void DoRead(const MacFileImage& file, bool forPrinting);
    virtual void ReadDocument(bool forPrinting) { (void)forPrinting; }
    // The file as it was last read or saved (forks, Finder info, container form).
    const MacFileImage& GetFileImage() const { return fFileImage; }

    // --- Writing ---
    // The document's data into the image; the image comes in holding what the destination held
    // when it is the document's own file (so parts the document does not write are kept), and
    // empty otherwise.
    virtual void DoWrite(MacFileImage& file, bool makingCopy) = 0;
    // Type and creator of the written file.
    virtual void GetSaveInfo(OSType* fileType, OSType* creator) const;
    // Saves to the document's file; a document without one asks for a file first. false when the
    // user cancelled.
    virtual bool SaveDocument(CommandNumber command = 30);
    // Writes to the destination: for save and save as the document takes it as its file and is
    // no longer changed; a copy leaves the document as it was.
    virtual void SaveFile(CommandNumber command, const FSSpec& destination, bool makingCopy);
    // Asks for a destination through the put-file dialog, then SaveFile. false when cancelled.
    virtual bool SaveAs(CommandNumber command, bool makingCopy);
    // Drops what changed since the last save and reads the file again.
    virtual void RevertDocument();
    // Asks whether to drop the changes (Revert, Cancel); true for Revert. The revert command
    // asks before it reverts.
    bool ConfirmRevert();
    virtual void FreeData() {}
    // After a revert: the windows show the data read again.
    virtual void ShowReverted();

    // Asks whether to save a changed document (Save, Cancel, Don't Save) before closing.
    bool CanClose() override;

    void DoMenuCommand(CommandNumber command) override;
    void DoSetupMenus() override;

    // The alert that asks to save a changed document before closing: ^0 the question, ^1 the
    // document's name. Items: 1 save, 2 cancel, 3 don't save.
    static constexpr SInt16 kSaveChangesAlert = 129;
    // The question the revert command asks, the framework's own: ^0 the document's name.
    // Items: 1 revert, 2 cancel.
    static constexpr SInt16 kRevertAlert = -3995;
    static constexpr SInt16 kRevertItem = 1;

protected:
    // The document's name changed from `oldTitle`: the windows that bear the document's name, or
    // no name at all, take the new one; the others (titled after what they show) keep theirs.
    virtual void TitleWindows(const CStr255_AC& oldTitle);

    FSSpec fFile;
    bool fHasFile = false;
    bool fFileReadOrSaved = false;
    MacFileImage fFileImage;
};
