// Goes through the items of a folder (files and folders) as they were when it started: items
// deleted meanwhile are answered as none rather than shifting the rest.
#pragma once

#include "framework/foundation/Iterator_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Folders.h"

class CFileIterator : public CIterator_AC {
public:
    // Reads the folder's listing; a folder that cannot be listed is raised as an error.
    explicit CFileIterator(const FSSpec& folder, bool forward = true);
    explicit CFileIterator(const std::string& folderPath, bool forward = true);

    SInt32 Count() const { return fListing.Count(); }
    // The first item (forwards) or the last; none for an empty folder.
    const CatalogItem* First();
    // The next item still there, or none at the end, where the iterator stays.
    const CatalogItem* Next();
    // The item at the current index: none when it is gone; other errors are raised. The same
    // object is answered every time, holding the item last asked for.
    const CatalogItem* CurrentFile();

    void Reset() override { First(); }
    bool More() const override { return fCurrent != nullptr; }
    void Advance() override { Next(); }

private:
    FolderListing fListing;
    bool fForward = true;
    SInt32 fIndex = 0;                      // 1-based
    const CatalogItem* fCurrent = nullptr;  // &fItem or none
    CatalogItem fItem;
};
