// The special folders the system keeps files in, and a folder's items by index.
//
//   temporary items  $TMPDIR (or /tmp when unset or not absolute), subfolder "vantix-<uid>": made
//                    when missing, private to the user (0700); one that is a link or belongs to
//                    another user is not used, since others can write to the parent: the run
//                    makes a private folder beside it ("vantix-<uid>-XXXXXX") and leaves a
//                    notice for the user (TakeFolderNotice)
//   preferences      $XDG_CONFIG_HOME (or ~/.config when unset or not absolute), subfolder
//                    "vantix", made with its parents when missing; or the folder a run was
//                    given (SetPreferencesFolderOfRun), or none
//   shared support   the folder installed with the program that holds "Global Templates":
//                    $VANTIX_SHARED_SUPPORT when set (tests point it elsewhere), otherwise
//                    resources/SharedSupport in the source tree. Never made: a missing folder is
//                    for the caller to report (FSMakeFSSpec answers dirNFErr or fnfErr)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr OSType kTemporaryFolderType = 'temp';
inline constexpr OSType kPreferencesFolderType = 'pref';
inline constexpr OSType kSharedSupportFolderType = 'ssup';

inline constexpr const char* kGlobalTemplatesFolderName = "Global Templates";

// The folder's path. With createFolder, a missing temporary-items or preferences folder is made;
// without, it is fnfErr. paramErr for an unknown type.
OSErr FindFolder(OSType folderType, bool createFolder, std::string* path, std::string* why = nullptr);
OSErr FindFolderSpec(OSType folderType, bool createFolder, FSSpec* folder, std::string* why = nullptr);

// A run that must leave the user's preferences alone (a scripted one) keeps them in the folder
// given, or nowhere when it is empty (the preferences folder is then fnfErr); std::nullopt
// gives the user's back.
void SetPreferencesFolderOfRun(std::optional<std::string> folder);
bool RunKeepsPreferences();

// What the user must be told of a folder the run could not use as it should (empty when
// nothing); cleared as it is taken.
std::string TakeFolderNotice();

// An item of a folder as a listing answers it.
struct CatalogItem {
    FSSpec spec;
    bool isFolder = false;
    OSType fileType = kUnknownType;  // 'fold' for a folder
    OSType creator = kUnknownType;
    UInt16 finderFlags = 0;
    SInt64 dataForkSize = 0;
    SInt64 rsrcForkSize = 0;
    ForkContainer form = ForkContainer::Empty;  // where the file keeps its forks
    // The file's container could not be read (malformed, gone since the listing was made): type
    // and creator stay '????' and this says why; the item is still answered.
    OSErr infoError = noErr;
    std::string infoMessage;
};

inline constexpr OSType kFolderFileType = 'fold';
inline constexpr OSType kFolderCreator = 'MACS';

// The items of a folder, 1-based, in the byte order of their names on disk, as they were when the
// listing was read: deleting the current item while going through them skips nothing. Sidecars
// ("._name"), temporaries of interrupted writes, and items that are neither files nor folders are
// not listed.
class FolderListing {
public:
    OSErr Read(const std::string& folderPath, std::string* why = nullptr);
    OSErr Read(const FSSpec& folder, std::string* why = nullptr) { return Read(folder.Path(), why); }
    SInt32 Count() const { return SInt32(fNames.size()); }
    // fnfErr outside 1 … Count(). Reads the item's Finder info now.
    OSErr GetIndItem(SInt32 index, CatalogItem* item) const;

private:
    std::string fFolder;
    std::vector<std::string> fNames;  // names on disk
};
