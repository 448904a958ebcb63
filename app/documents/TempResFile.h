// A temporary resource file in the temporary-items folder: a document's scratch file or the
// application's temporary clipboard file. Its name is a prefix and the tick count at creation;
// it is made exclusively, so two made in one tick get distinct names ("…<ticks>-2", "-3", …).
// While it lives, an advisory lock held on a companion lock file tells other running instances
// that it is in use, so that their clean-up at start leaves it alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

// The application's text resource of a temporary file's name prefix is malformed.
inline constexpr OSErr kMalformedTextErr = -20011;

class CTempResFile {
public:
    // Creates and opens the file for reading and writing in `folderPath`; errors are raised.
    static std::unique_ptr<CTempResFile> Create(const std::string& folderPath, const CStr255_AC& prefix,
                                                OSType fileType, OSType creator,
                                                ForkContainer form = ForkContainer::AppleDouble);
    // Only releases: closes the resource file and gives up the lock. The file stays on disk,
    // where the next start's clean-up finds it; deleting, which can fail, is Delete's.
    ~CTempResFile();
    CTempResFile(const CTempResFile&) = delete;
    CTempResFile& operator=(const CTempResFile&) = delete;

    // Closes the file and deletes it from disk; errors are raised (the lock is given up anyway).
    void Delete();

    SInt16 GetRefNum() const { return fRefNum; }
    const FSSpec& GetSpec() const { return fSpec; }
    std::string GetPath() const { return fSpec.Path(); }

    // Whether a live CTempResFile (of this or another process) holds the file of that path.
    static bool IsHeld(const std::string& path);
    // Deletes the file unless it is held; true when it was deleted. Errors are raised.
    static bool DeleteUnlessHeld(const FSSpec& spec);
    // Removes the lock files of the folder whose file is gone and that nobody holds (left by an
    // instance that ended before it could make its file).
    static void RemoveStaleLocks(const std::string& folderPath);
    // Removes the sidecars ("._name") of the folder whose file of a name Create makes from the
    // prefix is gone and that nobody holds (left by a deletion that failed or was cut short).
    static void RemoveStaleSidecars(const std::string& folderPath, std::string_view prefix);
    // Whether the name is exactly one that Create makes from the prefix.
    static bool IsTempFileName(std::string_view name, std::string_view prefix);
    // The text of the application's 'STR ' 5005 (scratch files) or 5008 (the temporary clipboard
    // file); a malformed or empty text is raised.
    static CStr255_AC GetTempFilePrefix(ResID id);
    // Where temporary files go (made when missing); errors are raised.
    static std::string GetTemporaryFolder();

private:
    CTempResFile() = default;
    void Close();

    FSSpec fSpec;
    SInt16 fRefNum = kResFileNotOpened;
    int fLockFD = -1;  // owned: open while we hold the lock
    std::string fLockPath;
};
