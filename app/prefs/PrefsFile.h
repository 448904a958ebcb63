// The preferences file: a text file of fixed-width decimal numbers, one-character booleans and
// carriage-return-ended strings, type "TEXT" and creator 'ZVQa'. It is read whole when opened and
// written whole, atomically, when a write is closed, so that no crash leaves half a file.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr OSType kPrefsFileType = 'TEXT';
inline constexpr OSType kPrefsFileCreator = 'ZVQa';

class TPrefsFile {
public:
    // The file of that name in the folder; it need not exist.
    TPrefsFile(const std::string& folder, const CStr255_AC& name);
    virtual ~TPrefsFile() = default;
    virtual std::unique_ptr<TPrefsFile> Clone() const;

    const std::string& GetFolder() const { return fFolder; }
    const CStr255_AC& GetName() const { return fName; }
    std::string GetPath() const;
    bool Exists() const;
    // Type and creator of an existing file; the files layer's error otherwise.
    OSErr GetTypeAndCreator(OSType* fileType, OSType* creator) const;
    // An existing file with no Finder information of its own: a data file whose sidecar is gone
    // (a write killed between its two renames, a copy made by a tool that knows no sidecars).
    bool IsUntyped() const;
    // Whether the file's data is laid out as the preferences are written (IsPreferencesText).
    bool HoldsPreferencesText() const;
    // Renames the file, with its sidecar if any, to the first free name of "<name> (unreadable)",
    // "<name> (unreadable 2)", ...; that name, or the files layer's error with *why.
    OSErr SetAside(CStr255_AC* newName, std::string* why);

    // Reading: the data fork is taken whole, the mark at its start.
    OSErr OpenForReading();
    // Writing: an empty text, the mark at its start; nothing reaches the disk before
    // CloseAndWrite, which writes the whole file at once (a missing file is made with the type
    // and creator, an existing one keeps its Finder info). Errors are raised.
    void OpenForWriting();
    void CloseAndWrite();
    void Close();

    // The decimal text of the value, padded on the left with "0" up to `width` characters; a
    // value the width cannot hold is written as the nearest one it can (never more digits).
    void DoWriteNum(long value, long width);
    void DoWriteBoolean(bool value);
    // The characters, then a carriage return.
    void DoWriteString(const CStr255_AC& s);
    // Up to `width` bytes as a decimal number: the leading digits count, anything after the
    // first other byte is ignored (nothing read, or no digit, gives 0).
    void DoReadNum(long& value, long width);
    // One byte: true exactly when it is "1".
    void DoReadBoolean(bool& value);
    // Up to 256 bytes up to and including the next carriage return, without the last byte.
    void DoReadString(CStr255_AC& s);
    bool AtEnd() const { return fMark >= fText.size(); }

    const std::vector<UInt8>& GetText() const { return fText; }

private:
    void Put(std::string_view bytes);

    std::string fFolder;
    CStr255_AC fName;
    std::vector<UInt8> fText;
    size_t fMark = 0;
    bool fWriting = false;
};

// Whether the bytes are laid out as the preferences file is written: the first section whole
// (numbers of their widths, flags of "0" or "1"), then optionally the second section whole (its
// strings ended by a carriage return within 256 bytes, the counted file records all there), then
// optionally the third, and nothing after. A file of that name without a type of its own is
// taken as the preferences only when this holds.
bool IsPreferencesText(std::span<const UInt8> text);

// A decimal text as a number: an optional sign, then the leading digits; saturates at the
// limits of a long instead of overflowing.
long DecimalTextToNum(std::string_view text);
