// The put-file and get-file dialogs: small modal dialogs over a folder's files. While one is
// posed, GetPosedFileDialog answers its state, so that a modal responder (tests, scripts) can
// choose the folder, the name or the file before answering item 1 (Save / Open) or 2 (Cancel).
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 kFileDialogOK = 1;
inline constexpr SInt16 kFileDialogCancel = 2;

struct CFileDialogState {
    bool putFile = false;
    std::string folder;            // a path on disk
    CStr255_AC name;               // put-file: the name typed; get-file: the file chosen
    std::vector<OSType> types;     // get-file: the types shown; empty: all
    std::vector<std::string> listed;  // get-file: the Mac names of the files shown

    // Lists the folder's files of the wanted types (folders are not listed). An unreadable
    // folder lists nothing.
    void ReadListing();
};

// nullptr when no file dialog is posed.
CFileDialogState* GetPosedFileDialog();

// The folder the dialogs start in: the last one a dialog answered, or the current folder.
const std::string& GetDefaultFileFolder();
void SetDefaultFileFolder(const std::string& folder);

// false when cancelled. The reply names a file that may not exist yet (put) or an existing file
// of the listed types (get); an answer that names no such file is refused with an error.
bool PutFile(const CStr255_AC& prompt, const CStr255_AC& defaultName, FSSpec* reply);
bool GetFile(const std::vector<OSType>& types, FSSpec* reply);
