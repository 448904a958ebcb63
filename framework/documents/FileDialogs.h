// The standard file dialogs: choose a file (of a list of types, through a filter), choose a
// folder, and put a file (a name typed into a field). Each names the folder it is in and lists
// its folders and files (not those whose names start with a dot, which the host hides) in a
// list with a scroll bar; a double click or Return on a folder opens it, the Parent button
// (or Command-Up) goes up a level. While one is posed, GetPosedFileDialog answers its state, so
// that a modal responder (tests, scripts) can choose the folder, the name or the file before
// answering item 1 (Save / Open / Choose) or 2 (Cancel).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 kFileDialogOK = 1;
inline constexpr SInt16 kFileDialogCancel = 2;
inline constexpr SInt16 kFileDialogParent = 3;
// Identifiers of the dialog's list and name field.
inline constexpr IdentifierType kFileDialogList = 'list';
inline constexpr IdentifierType kFileDialogName = 'name';

// The caution alert a put-file dialog poses before a name replaces an existing file: item 1
// replaces it, item 2 (Cancel) leaves the dialog up and the file untouched.
inline constexpr SInt16 kReplaceFileAlertID = -3996;
inline constexpr SInt16 kReplaceFileReplace = 1;
inline constexpr SInt16 kReplaceFileCancel = 2;

// Whether a file of the listing is shown (true) in a get-file dialog.
using FileFilter = std::function<bool(const CatalogItem& item)>;

enum class FileDialogKind { kGetFile, kPutFile, kChooseFolder };

struct CFileDialogState {
    bool putFile = false;
    FileDialogKind kind = FileDialogKind::kGetFile;
    std::string folder;         // a path on disk
    CStr255_AC name;            // put-file: the name typed; get-file: the file chosen; folder: the subfolder chosen
    std::vector<OSType> types;  // get-file: the types shown; empty: all
    FileFilter filter;          // get-file: shown only when it answers true; empty: all
    std::vector<std::string> listed;   // the Mac names of the files shown
    std::vector<std::string> folders;  // the Mac names of the folders shown, before the files

    // Lists the folder's subfolders and its files of the wanted types that pass the filter,
    // each sorted by name. An unreadable folder lists nothing.
    void ReadListing();
    // Goes into a subfolder of the listing, or up to the folder that holds this one; false
    // when there is no such folder (nothing changes then).
    bool OpenFolder(const std::string& macName);
    bool OpenParent();
};

// nullptr when no file dialog is posed.
CFileDialogState* GetPosedFileDialog();

// The folder the dialogs start in: the last one a dialog answered, or the current folder.
const std::string& GetDefaultFileFolder();
void SetDefaultFileFolder(const std::string& folder);

// false when cancelled. The reply names a file that may not exist yet (put) or an existing file
// of the listed types (get); an answer that names no such file is refused with an error.
bool PutFile(const CStr255_AC& prompt, const CStr255_AC& defaultName, FSSpec* reply);
bool GetFile(const std::vector<OSType>& types, FSSpec* reply, const FileFilter& filter = {},
             const CStr255_AC& prompt = CStr255_AC("Open which file?"));
// The folder chosen: the subfolder selected in the list, or else the folder shown.
bool ChooseFolder(const CStr255_AC& prompt, FSSpec* reply);
