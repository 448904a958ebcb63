/*
 * Walks a folder's listing, read once at construction, forwards or backwards by a 1-based index;
 * Next steps the index and asks CurrentFile, which refills the one held item.
 */
#include "app/documents/FileIterator.h"

#include "framework/foundation/Exceptions_AC.h"

CFileIterator::CFileIterator(const FSSpec& folder, bool forward) : CFileIterator(folder.Path(), forward) {}

CFileIterator::CFileIterator(const std::string& folderPath, bool forward) : fForward(forward) {
    std::string why;
    ThrowIfError_AC(fListing.Read(folderPath, &why), why);
    First();
}

const CatalogItem* CFileIterator::First() {
    // One step outside the range, so the Next below lands on item 1 or on Count(); an empty
    // listing answers none.
    fIndex = fForward ? 0 : fListing.Count() + 1;
    return Next();
}

const CatalogItem* CFileIterator::Next() {
    // An item that went away since the listing was read is passed over, so that one deletion
    // does not end the walk early.
    do {
        if (fForward ? fIndex >= fListing.Count() : fIndex <= 1) {
            // Parked past the end, so later calls keep answering none.
            fIndex = fForward ? fListing.Count() + 1 : 0;
            fCurrent = nullptr;
            return nullptr;
        }
        fIndex += fForward ? 1 : -1;
    } while (!CurrentFile());
    return fCurrent;
}

const CatalogItem* CFileIterator::CurrentFile() {
    fCurrent = nullptr;
    if (fIndex < 1 || fIndex > fListing.Count()) return nullptr;
    OSErr error = fListing.GetIndItem(fIndex, &fItem);
    // A deleted item answers none for Next to skip; other errors are raised.
    if (error == fnfErr || fItem.infoError == fnfErr) return nullptr;
    ThrowIfError_AC(error);
    fCurrent = &fItem;
    return fCurrent;
}
