/*
 * Reads and writes the preferences through TPrefsFile as one fixed sequence of numbers, booleans
 * and strings, and opens and closes the shared style and text resource files they name. ReadPrefs
 * and WritePrefs must keep the same field order. Groups after the first are read only while data
 * remains, so shorter files still load. OpenPrefsFiles keeps gTopSharedFileRefNum on the last file
 * opened and rebuilds the labels menu and symbol table from the style files' 'STR#' lists;
 * ClosePrefsFiles empties the table and closes the files again.
 */
#include "app/prefs/Prefs.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "app/prefs/PrefsFile.h"
#include "app/util/StrListRsrc_VX.h"
#include "app/util/SymbolTable_VX.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextDrawing.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {

constexpr SInt16 kMissingFileWarning = 13;
constexpr SInt16 kSharedListTakenWarning = 21;
constexpr UInt16 kFileFlagsMask = 0x1FF;  // flags 0 to 8; 9 and 10 have fields of their own
constexpr UInt8 kLeftQuote = 0xD2;
constexpr UInt8 kRightQuote = 0xD3;
// FSWarnUserOfMissing budgets its path list against this length, and ShowPrefsMessage cuts to it.
constexpr size_t kAlertTextLength = CStr255_AC::kMaxLength;

// Falls back to the current resource file when the application's reference number is not set.
SInt16 ApplicationFile() { return gApplicationRefNum != kResFileNotOpened ? gApplicationRefNum : CurResFile(); }

// 12 becomes 40 and 5000 becomes 999; taking a long pins file values before they narrow to SInt16.
SInt16 ClampLineLength(long length) { return SInt16(std::clamp<long>(length, kMinLineLength, kMaxLineLength)); }

CStr255_AC WarningText(SInt16 item) {
    CSaveResFile_AC saved(ApplicationFile());
    Str255 text = {0};
    GetIndString(text, kWarningStringsID, item);
    return CStr255_AC::FromPascal(text);
}

}  // namespace

// A 300-byte message becomes kAlertTextLength - 1 bytes plus one ellipsis byte, exactly
// kAlertTextLength in all.
void ShowPrefsMessage(std::string text) {
    if (text.size() > kAlertTextLength) {
        text.resize(kAlertTextLength - 1);
        text.push_back(char(kEllipsisChar));
    }
    CSaveResFile_AC saved(ApplicationFile());
    ParamText(CStr255_AC(text));
    Alert(kStandardAlertID);
}

namespace {

// Paths are held as UTF-8 but alerts are Mac Roman, so each path is converted inside the quote
// bytes.
std::string Quoted(const std::string& diskPath) {
    return std::string(1, char(kLeftQuote)) + UTF8ToMacRoman(diskPath) + char(kRightQuote);
}

// Rejects an empty name, or a length byte that runs past the handle: a 6-byte handle starting with
// 9 throws resNotFound.
CStr255_AC PrefsFileName() {
    CSaveResFile_AC saved(ApplicationFile());
    Handle h = GetResource('STR ', kPrefsFileNameID);
    ThrowIfNULLResource_AC(h);
    const Size size = GetHandleSize(h);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*h);
    if (size < 1 || !bytes || Size(bytes[0]) + 1 > size || bytes[0] == 0)
        ThrowException_AC(resNotFound, "the preferences file's name is malformed");
    return CStr255_AC::FromPascal(bytes);
}

// Reads a record as the preferences file holds it: the directory ID, then the full path.
tVXFileSpec ReadFileRecord(TPrefsFile& file) {
    tVXFileSpec record;
    CStr255_AC text;
    file.DoReadString(text);
    // Decimal text beyond 32 bits is pinned to INT32_MIN or INT32_MAX, not wrapped.
    record.parID = SInt32(std::clamp<long>(DecimalTextToNum(text.View()), INT32_MIN, INT32_MAX));
    file.DoReadString(text);
    record.path = text.ToString();
    return record;
}

// Always writes two strings. A record with no path, or with an unstorable one, writes
// kNoFileSelected, which ReadPrefs turns back into an empty shared-text path.
void WriteFileRecord(TPrefsFile& file, const tVXFileSpec& record) {
    file.DoWriteString(CStr255_AC(std::to_string(record.parID)));
    file.DoWriteString(CStr255_AC(record.IsNone() || !IsStorablePath(record.path) ? kNoFileSelected : record.path));
}

}  // namespace

// after is clamped to 0..size, so -3 inserts first and 99 appends. The item goes in at index
// after, and each item from there whose command is negative (the new one's -1 included) gets the
// command of its new 1-based position.
void InsertMenuItemAfter(Menu& menu, const CStr255_AC& text, SInt16 after) {
    size_t at = size_t(std::clamp<SInt32>(after, 0, SInt32(menu.items.size())));
    MenuItem item;
    item.command = -1;
    menu.items.insert(menu.items.begin() + at, item);
    // The text is set once the item is in, so that nothing in it is taken as a metacharacter.
    menu.items[at].text = text;
    // Only the items from the new one on have moved: those before it stand where they stood.
    for (size_t i = at; i < menu.items.size(); ++i)
        if (menu.items[i].command < 0) menu.items[i].command = CommandFromMenuItem(menu.id, SInt16(i + 1));
}

CStr255_AC ResourceMenuItemText(ResID id, const CStr255_AC& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%5d", int(id));
    return CStr255_AC(number) + std::string_view("  ") + name;
}

bool IsStorablePath(const std::string& path) {
    return path.size() <= CStr255_AC::kMaxLength && path.find('\r') == std::string::npos;
}

bool MakeRealFSSpec(tVXFileSpec* file) {
    // Only a path starting with '/' that resolves to a file, not a folder, is accepted.
    if (!file || file->path.empty() || file->path.front() != '/') return false;
    FSSpec spec;
    if (FSMakeFSSpecFromPath(file->path, &spec) != noErr || FSpIsFolder(spec)) return false;
    file->spec = spec;
    file->vRefNum = 0;
    file->parID = 0;
    return true;
}

void FSWarnUser(tVXFileSpec* file) {
    if (file) FSWarnUserOfMissing({file->path});
}

void FSWarnUserOfMissing(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const std::string warning = " " + WarningText(kMissingFileWarning).ToString();
    // The paths give way to the warning when they do not all fit.
    const size_t room = kAlertTextLength - std::min(warning.size() + 1, kAlertTextLength);
    // With a 40-byte warning, room is 255 - 41 = 214, one byte kept for the ellipsis; a warning of
    // 255 bytes or more leaves room 0.
    std::string text;
    for (const std::string& path : paths) {
        std::string item = (text.empty() ? "" : ", ") + Quoted(path);
        // A path that would pass room ends the list with an ellipsis, even the first one, so the
        // text stays within room + 1 bytes.
        if (text.size() + item.size() > room) {
            text += char(kEllipsisChar);
            break;
        }
        text += item;
    }
    ShowPrefsMessage(text + warning);
}

Menu* GetPrefsMenu(SInt16 menuID) {
    // Only a menu the bar lacks is decoded from a 'MENU' resource, and Get1Resource searches only
    // the current file, here guarded as the application's.
    TMenuBar* bar = TMenuBar::Get();
    if (!bar) return nullptr;
    if (Menu* menu = bar->GetMenu(menuID)) return menu;
    CSaveResFile_AC saved(ApplicationFile());
    Handle h = Get1Resource('MENU', menuID);
    if (!h) return nullptr;
    std::optional<Menu> menu =
        DecodeMENU(std::span<const UInt8>(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h))));
    if (!menu) return nullptr;
    // The decoded menu takes the requested ID, and what is returned is the bar's lookup of that ID
    // after insertion, not the local menu.
    menu->id = menuID;
    bar->InsertHiddenMenu(*menu);
    return bar->GetMenu(menuID);
}

// ---- CPrefs ------------------------------------------------------------------------------------

CPrefs::CPrefs() { gTopSharedFileRefNum = gApplicationRefNum; }

CPrefs::~CPrefs() = default;

// Copies every setting and list and clones the preferences file, so each copy owns its own; the
// style listing, the told clashes and the style batch start empty.
CPrefs::CPrefs(const CPrefs& other)
    : fMakePurgeableTwoOh(other.fMakePurgeableTwoOh), fMakePurgeableThreeOh(other.fMakePurgeableThreeOh),
      fMaxLineLengthTwoOh(other.fMaxLineLengthTwoOh), fMaxLineLengthThreeOh(other.fMaxLineLengthThreeOh),
      fRezOptions(other.fRezOptions), fPrefsChanged(other.fPrefsChanged), fGeneralOption1(other.fGeneralOption1),
      fGeneralOption2(other.fGeneralOption2), fGeneralOption3(other.fGeneralOption3),
      fNewViewsTwoOh(other.fNewViewsTwoOh), fAllowExtraData(other.fAllowExtraData), fKeepTexts(other.fKeepTexts),
      fWarnDuplicateStyles(other.fWarnDuplicateStyles), fUpperCaseClassNames(other.fUpperCaseClassNames),
      fSharedStyleFiles(other.fSharedStyleFiles), fUseSharedTextFile(other.fUseSharedTextFile),
      fSharedTextFile(other.fSharedTextFile), fPrefsFile(other.fPrefsFile ? other.fPrefsFile->Clone() : nullptr),
      fStyleIDList(other.fStyleIDList) {}

// Uses new because std::make_unique cannot reach the protected copy constructor.
std::unique_ptr<CPrefs> CPrefs::Clone() const { return std::unique_ptr<CPrefs>(new CPrefs(*this)); }

// Setting kCRB4OpenCurly (9) on 0 gives 0x200; clearing it masks that bit off.
void CPrefs::SetRezOption(ERezOption flag, bool value) {
    if (value)
        fRezOptions = UInt16(fRezOptions | (1u << flag));
    else
        fRezOptions = UInt16(fRezOptions & ~(1u << flag));
}

void CPrefs::Set_RezFormatToDefaults() {
    fMakePurgeableTwoOh = fMakePurgeableThreeOh = true;
    fMaxLineLengthTwoOh = fMaxLineLengthThreeOh = 80;
    fRezOptions = kDefaultRezOptions;
    fGeneralOption1 = fGeneralOption2 = fGeneralOption3 = true;
    fNewViewsTwoOh = false;
    fAllowExtraData = true;
    fKeepTexts = false;
    fWarnDuplicateStyles = true;
    fUpperCaseClassNames = true;
}

// The default options, bits 0, 1, 2, 6 and 7, give 199. Bits 9 and 10 are dropped, since the file
// keeps them as booleans of their own.
long CPrefs::RezBoolsAsBitArray(unsigned short options) const { return long(options & kFileFlagsMask); }

// Negative or oversized file numbers are pinned to 0..0xFFFF before masking, so flags 9 and 10
// always come out cleared.
void CPrefs::BitArrayToRezPrefs(long bits) { fRezOptions = UInt16(std::clamp<long>(bits, 0, 0xFFFF) & kFileFlagsMask); }

// ---- The preferences file ----------------------------------------------------------------------

bool CPrefs::MakePrefsFile(bool createFolder) {
    // A run given no preferences folder (a scripted one) reads and writes none.
    if (!RunKeepsPreferences()) return false;
    std::string folder;
    std::string why;
    OSErr err = FindFolder(kPreferencesFolderType, createFolder, &folder, &why);
    // A first run has no folder yet: as good as no file.
    if (err == fnfErr && !createFolder) return false;
    ThrowIfError_AC(err, why);
    // The object is made even when no file exists yet; PrefFileOK tells the cases apart.
    fPrefsFile = std::make_unique<TPrefsFile>(folder, PrefsFileName());
    return true;
}

bool CPrefs::PrefFileOK(bool reading) const {
    // With no file on disk, reading fails but writing proceeds once the object was made.
    if (!fPrefsFile || !fPrefsFile->Exists()) return !reading && fPrefsFile;
    OSType type = 0, creator = 0;
    if (fPrefsFile->GetTypeAndCreator(&type, &creator) != noErr) return false;
    if (type == kPrefsFileType && creator == kPrefsFileCreator) return true;
    // A file that lost its sidecar has no type left to tell it by: its data does.
    return fPrefsFile->IsUntyped() && fPrefsFile->HoldsPreferencesText();
}

void CPrefs::ReadPrefs() {
    if (!MakePrefsFile(false) || !PrefFileOK(true) || fPrefsFile->OpenForReading() != noErr) {
        Set_RezFormatToDefaults();
        return;
    }
    TPrefsFile& file = *fPrefsFile;
    long number = 0;
    bool flag = false;
    // The first group is always read; later groups only while data remains, so an older, shorter
    // file leaves the fields past its end as they were.
    file.DoReadNum(number, 3);
    fMaxLineLengthTwoOh = ClampLineLength(number);
    file.DoReadNum(number, 8);
    BitArrayToRezPrefs(number);
    file.DoReadBoolean(fMakePurgeableTwoOh);
    // Flags 10 and 9 come as separate booleans and must follow BitArrayToRezPrefs, which clears
    // them.
    file.DoReadBoolean(flag);
    SetRezOption(kDetailXtraTab, flag);
    file.DoReadBoolean(flag);
    SetRezOption(kCRB4OpenCurly, flag);

    std::vector<std::string> missing;
    if (!file.AtEnd()) {
        file.DoReadNum(number, 3);
        fMaxLineLengthThreeOh = ClampLineLength(number);
        file.DoReadBoolean(fMakePurgeableThreeOh);
        file.DoReadBoolean(fGeneralOption1);
        file.DoReadBoolean(fGeneralOption2);
        file.DoReadBoolean(fGeneralOption3);
        file.DoReadBoolean(fNewViewsTwoOh);
        file.DoReadBoolean(flag);  // the shared-text-file option starts off at every launch
        CStr255_AC text;
        // The first string is the empty placeholder WritePrefs writes, and is discarded; the
        // second is the style-file count.
        file.DoReadString(text);
        file.DoReadString(text);
        const long count = DecimalTextToNum(text.View());
        fSharedStyleFiles.clear();
        // Entries past the cap are read and dropped, so that the fields after them still line up.
        for (long i = 0; i < count && !file.AtEnd(); ++i) {
            tVXFileSpec record = ReadFileRecord(file);
            if (i >= kMaxSharedStyleFiles) continue;
            // A missing file stays listed without a spec, so it is written back; its path only
            // feeds the alert.
            if (!MakeRealFSSpec(&record)) missing.push_back(record.path);
            fSharedStyleFiles.push_back(record);
        }
        if (!file.AtEnd()) {
            tVXFileSpec record = ReadFileRecord(file);
            // The placeholder becomes an empty path, which IsNone takes as no file. A text file
            // that is not found is kept without a warning.
            if (record.path == kNoFileSelected) record.path.clear();
            MakeRealFSSpec(&record);
            fSharedTextFile = record;
        }
        file.DoReadBoolean(fAllowExtraData);
        file.DoReadBoolean(fKeepTexts);
    }
    if (!file.AtEnd()) {
        file.DoReadBoolean(fWarnDuplicateStyles);
        file.DoReadBoolean(fUpperCaseClassNames);
    }
    file.Close();
    fAllowExtraData = false;
    fKeepTexts = false;
    fUseSharedTextFile = false;
    FSWarnUserOfMissing(missing);
}

void CPrefs::WritePrefs() {
    // The folder may still be missing (nothing was read from it): it is made now.
    if (!MakePrefsFile(true)) return;
    // An untyped file that does not read as preferences is renamed, then PrefFileOK is asked
    // again, so a successful rename lets the write go on.
    if (!PrefFileOK(false) && fPrefsFile->IsUntyped()) SetAsideUnreadableFile();
    if (!PrefFileOK(false)) {
        // Another file under the name, or one whose Finder information cannot be read, is not
        // written over; the user learns why the settings are not kept.
        OSType type = 0, creator = 0;
        const OSErr err = fPrefsFile->GetTypeAndCreator(&type, &creator);
        // The reason is either the file error or the foreign type and creator; the latter raises
        // dupFNErr.
        const std::string why = err != noErr ? FileErrorMessage()
                                             : "it is a file of type '" + FourCCBytes(type) + "' and creator '" +
                                                   FourCCBytes(creator) + "', not the preferences";
        ThrowException_AC(err != noErr ? err : dupFNErr,
                          "The preferences could not be saved in \"" + fPrefsFile->GetPath() + "\": " + why + ".");
    }
    TPrefsFile& file = *fPrefsFile;
    file.OpenForWriting();
    // Clamped again because Set_MaxLineLength stores any value unchecked.
    file.DoWriteNum(ClampLineLength(fMaxLineLengthTwoOh), 3);
    file.DoWriteNum(RezBoolsAsBitArray(fRezOptions), 8);
    file.DoWriteBoolean(fMakePurgeableTwoOh);
    file.DoWriteBoolean(Get_DetailXtraTab());
    file.DoWriteBoolean(Get_CRB4OpenCurly());
    file.DoWriteNum(ClampLineLength(fMaxLineLengthThreeOh), 3);
    file.DoWriteBoolean(fMakePurgeableThreeOh);
    file.DoWriteBoolean(fGeneralOption1);
    file.DoWriteBoolean(fGeneralOption2);
    file.DoWriteBoolean(fGeneralOption3);
    file.DoWriteBoolean(fNewViewsTwoOh);
    file.DoWriteBoolean(fUseSharedTextFile);
    file.DoWriteString(CStr255_AC());
    // A path the file cannot hold would break every field after it; such a file is left out.
    std::vector<const tVXFileSpec*> storable;
    for (const tVXFileSpec& record : fSharedStyleFiles)
        if (!record.IsNone() && IsStorablePath(record.path)) storable.push_back(&record);
    // The count is of the records actually written, so ReadPrefs reads exactly that many and the
    // fields after them line up.
    file.DoWriteString(CStr255_AC(std::to_string(storable.size())));
    for (const tVXFileSpec* record : storable) WriteFileRecord(file, *record);
    WriteFileRecord(file, fSharedTextFile);
    file.DoWriteBoolean(fAllowExtraData);
    file.DoWriteBoolean(fKeepTexts);
    file.DoWriteBoolean(fWarnDuplicateStyles);
    file.DoWriteBoolean(fUpperCaseClassNames);
    file.CloseAndWrite();
}

void CPrefs::SetAsideUnreadableFile() {
    // Without a type and without data that reads as preferences, the file is nobody's known
    // kind: kept under another name, so that it neither blocks every save nor is lost.
    CStr255_AC newName;
    std::string why;
    const std::string path = fPrefsFile->GetPath();
    if (OSErr err = fPrefsFile->SetAside(&newName, &why); err != noErr)
        ThrowException_AC(err, "The preferences could not be saved in \"" + path +
                                   "\": the file there holds no preferences that can be read, and it could not be "
                                   "renamed: " +
                                   why + ".");
    // newName is Mac Roman; it goes to UTF-8 because Quoted converts from UTF-8, as it does for
    // the path.
    ShowPrefsMessage(Quoted(path) + " held no preferences that could be read: it was renamed " +
                     Quoted(MacRomanToUTF8(newName.ToString())) + " and the preferences are saved anew.");
}

void CPrefs::WritePrefsIfChanged() {
    // The flag is cleared only after WritePrefs returns, so a failed write leaves it set for a
    // later try.
    if (!fPrefsChanged) return;
    WritePrefs();
    fPrefsChanged = false;
}

// ---- Shared files ------------------------------------------------------------------------------

void CPrefs::OpenPrefsFiles() {
    // Each opened file becomes the top in turn, so the last one opened ends on top; with none
    // opened it stays the application's.
    gTopSharedFileRefNum = gApplicationRefNum;
    // Other shared files may clash with the documents' styles: each clash is told anew.
    fToldStyleClashes.clear();
    for (tVXFileSpec& record : fSharedStyleFiles) {
        // A file some other part holds open (a document, or the same file listed twice) is not
        // taken: closing it later would close it under its owner.
        if (record.IsOpen() || record.IsNone() || FindOpenResFile(record.path) != kResFileNotOpened) continue;
        CSaveResFile_AC saved;
        SInt16 refNum = OpenResFile(record.path, fsRdPerm);
        if (refNum == kResFileNotOpened) continue;
        record.refNum = refNum;
        gTopSharedFileRefNum = refNum;
    }
    // Opened read-write. No choice, a file already open elsewhere or a failed open leaves refNum
    // unset and turns the option off.
    if (fUseSharedTextFile && !fSharedTextFile.IsOpen()) {
        SInt16 refNum = kResFileNotOpened;
        if (!fSharedTextFile.IsNone() && FindOpenResFile(fSharedTextFile.path) == kResFileNotOpened) {
            CSaveResFile_AC saved;
            refNum = OpenResFile(fSharedTextFile.path, fsRdWrPerm);
        }
        fSharedTextFile.refNum = refNum;
        if (refNum == kResFileNotOpened) fUseSharedTextFile = false;
    }
    RebuildLabelsMenu();
}

void CPrefs::RebuildLabelsMenu() {
    Menu* menu = GetPrefsMenu(kLabelsMenuID);
    if (menu) {
        // All but the last item go; new items are inserted before it.
        if (menu->items.size() > 1) menu->items.erase(menu->items.begin(), menu->items.end() - 1);
        if (!menu->items.empty()) menu->items.back().enabled = true;
    }
    for (const tVXFileSpec& record : fSharedStyleFiles) {
        if (!record.IsOpen()) continue;
        CSaveResFile_AC saved(record.refNum);
        bool listed = false;
        ForEachResource(
            kStrListType,
            [&](const ResourceEntry& list) {
                if (menu) {
                    InsertMenuItemAfter(*menu, ResourceMenuItemText(list.id, list.name),
                                        SInt16(menu->items.size() - (menu->items.empty() ? 0 : 1)));
                    listed = true;
                }
                // A list whose count promises more than it holds gives no labels.
                if (auto strings = ParseStringList(list.handle); strings && gSymbolTable) {
                    // Each string is a label for its list's ID and 1-based index, capped at 0x7FFF
                    // to fit SInt16.
                    for (size_t i = 0; i < strings->size() && i < 0x7FFF; ++i)
                        gSymbolTable->AddEntry((*strings)[i], list.id, SInt16(i + 1));
                }
                ReleaseResource(list.handle);
            },
            UnreadableResource::kSkip);
        // A separator follows a file's lists only when one was added, which also means menu is not
        // null here.
        if (listed)
            InsertMenuItemAfter(*menu, CStr255_AC("-"), SInt16(menu->items.size() - (menu->items.empty() ? 0 : 1)));
    }
    if (menu && !menu->items.empty()) menu->items.back().enabled = false;
}

void CPrefs::ClosePrefsFiles() {
    if (gSymbolTable) gSymbolTable->DeleteTable();
    for (tVXFileSpec& record : fSharedStyleFiles) {
        if (!record.IsOpen()) continue;
        CloseResFile(record.refNum);
        record.refNum = kResFileNotOpened;
    }
    gTopSharedFileRefNum = gApplicationRefNum;
    // Closed whether or not the option is still on: a file left open would never be written.
    if (fSharedTextFile.IsOpen()) {
        CloseResFile(fSharedTextFile.refNum);
        fSharedTextFile.refNum = kResFileNotOpened;
        // Checked after refNum is reset, so a raised error never leaves the record marked open.
        ThrowIfResError_AC();
    }
}

bool CPrefs::IsStringHandleShared(Handle h) const {
    if (!h || fSharedStyleFiles.empty()) return false;
    // HomeResFile gives -1 for a handle it cannot place. Only handles from an open shared style
    // file count, not the shared text file.
    const SInt16 home = HomeResFile(h);
    if (home == kResFileNotOpened || home == -1) return false;
    return std::any_of(fSharedStyleFiles.begin(), fSharedStyleFiles.end(),
                       [&](const tVXFileSpec& record) { return record.IsOpen() && record.refNum == home; });
}

std::string CPrefs::GetSharedTextFileDisplayPath() const {
    return fSharedTextFile.IsNone() ? std::string(kNoFileSelected) : fSharedTextFile.path;
}

void CPrefs::ClearSharedTextFile() { fSharedTextFile = tVXFileSpec(); }

bool CPrefs::MayWriteSharedTexts(ResID id, const CStr255_AC& owner) const {
    if (!fUseSharedTextFile || !fSharedTextFile.IsOpen()) return true;
    CStr255_AC holder;
    {
        // Get1Resource searches the current file alone, so only the shared text file's list is
        // found; its resource name records the owning view resource.
        CSaveResFile_AC saved(fSharedTextFile.refNum);
        Handle h = Get1Resource(kStrListType, id);
        if (!h) return true;
        ResID found = 0;
        ResType type = 0;
        Str255 name = {0};
        GetResInfo(h, &found, &type, name);
        holder = CStr255_AC::FromPascal(name);
    }
    if (holder.IsEmpty() || holder == owner) return true;
    ShowPrefsMessage(WarningText(kSharedListTakenWarning).ToString() + " (ID " + std::to_string(id) + ", " +
                     std::string(1, char(kLeftQuote)) + holder.ToString() + char(kRightQuote) + ")");
    return false;
}
