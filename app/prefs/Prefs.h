// Members in app/prefs/Prefs.cpp, app/prefs/PrefsDialogs.cpp (the dialogs) and app/prefs/PrefsTextStyles.cpp.
// The application's preferences: the layout of the Rez text, general options, the two options
// that loosen reading and writing view resources (off at every launch), the shared style files
// with their labels and text styles, and the shared text file. The preferences file keeps them
// between runs; it is written only by an explicit call.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"

class TFileBasedDocument;
class TPrefsFile;
class TProtoDocument;
struct Menu;
struct MenuItem;

// One shared file: where it is, and its resource file while it is open.
struct tVXFileSpec {
    SInt16 vRefNum = 0;
    SInt32 parID = 0;  // kept as the preferences file holds it; paths name the file here
    FSSpec spec;       // the file the path names, once it was found
    SInt16 refNum = kResFileNotOpened;
    std::string path;  // the full path on disk; empty when no file is chosen

    bool IsNone() const { return path.empty(); }
    bool IsOpen() const { return refNum != kResFileNotOpened; }
};

// What the preferences show and write for a shared text file that is not chosen.
inline constexpr const char* kNoFileSelected = "No File Selected";
// A path the preferences file can hold: 255 bytes at most and no carriage return.
bool IsStorablePath(const std::string& path);
// True when the record's path names an existing file; its file spec is then made from the
// path (volume 0, directory 0). False leaves the record as it was.
bool MakeRealFSSpec(tVXFileSpec* file);
// Tells that a shared file was not found.
void FSWarnUser(tVXFileSpec* file);
// A message in the standard alert (Mac Roman); one longer than the alert's 255 characters is cut
// with an ellipsis.
void ShowPrefsMessage(std::string text);
// One alert for all the shared files that were not found, listing them.
void FSWarnUserOfMissing(const std::vector<std::string>& paths);

// The shared style file opened last, on top of the resource chain; the application's file when
// none is open.
inline SInt16 gTopSharedFileRefNum = kResFileNotOpened;

// Change code the application announces, with the preferences as data, when a text style was
// made.
inline constexpr SInt32 kTextStyleMadeChange = 5015;

// The flags of the Rez text's line layout; the number is the bit in fRezOptions and in the file.
enum ERezOption : UInt16 {
    kDetailSameLine = 0,
    kGenericSameLine = 1,
    kDoubQuotSepLines = 2,
    kVPointsSameLine = 3,
    kIDPairsSameLine = 4,
    kFontSameLine = 5,
    kNumsSameLine = 6,
    kViewFlagsSameLine = 7,
    kShowComments = 8,
    kCRB4OpenCurly = 9,
    kDetailXtraTab = 10,
};

inline constexpr SInt16 kMinLineLength = 40;
inline constexpr SInt16 kMaxLineLength = 999;
// More shared style files than this in a preferences file are not read.
inline constexpr long kMaxSharedStyleFiles = 64;

class CPrefs {
public:
    CPrefs();
    // Releases only: writing, which can fail, is WritePrefsIfChanged's, called before.
    virtual ~CPrefs();
    virtual std::unique_ptr<CPrefs> Clone() const;

    // --- Rez layout ---
    SInt16 Get_MaxLineLength(bool twoOh) const { return twoOh ? fMaxLineLengthTwoOh : fMaxLineLengthThreeOh; }
    void Set_MaxLineLength(long length, bool twoOh) {
        (twoOh ? fMaxLineLengthTwoOh : fMaxLineLengthThreeOh) = SInt16(length);
    }
    bool Get_MakePurgeable(bool twoOh) const { return twoOh ? fMakePurgeableTwoOh : fMakePurgeableThreeOh; }
    void Set_MakePurgeable(bool value, bool twoOh) { (twoOh ? fMakePurgeableTwoOh : fMakePurgeableThreeOh) = value; }

    bool GetRezOption(ERezOption flag) const { return (fRezOptions >> flag) & 1; }
    void SetRezOption(ERezOption flag, bool value);
    bool Get_DetailSameLine() const { return GetRezOption(kDetailSameLine); }
    bool Get_GenericSameLine() const { return GetRezOption(kGenericSameLine); }
    bool Get_DoubQuotSepLines() const { return GetRezOption(kDoubQuotSepLines); }
    bool Get_VPointsSameLine() const { return GetRezOption(kVPointsSameLine); }
    bool Get_IDPairsSameLine() const { return GetRezOption(kIDPairsSameLine); }
    bool Get_FontSameLine() const { return GetRezOption(kFontSameLine); }
    bool Get_NumsSameLine() const { return GetRezOption(kNumsSameLine); }
    bool Get_ViewFlagsSameLine() const { return GetRezOption(kViewFlagsSameLine); }
    bool Get_ShowComments() const { return GetRezOption(kShowComments); }
    bool Get_CRB4OpenCurly() const { return GetRezOption(kCRB4OpenCurly); }
    bool Get_DetailXtraTab() const { return GetRezOption(kDetailXtraTab); }
    void Set_DetailSameLine(bool value) { SetRezOption(kDetailSameLine, value); }
    void Set_GenericSameLine(bool value) { SetRezOption(kGenericSameLine, value); }
    void Set_DoubQuotSepLines(bool value) { SetRezOption(kDoubQuotSepLines, value); }
    void Set_VPointsSameLine(bool value) { SetRezOption(kVPointsSameLine, value); }
    void Set_IDPairsSameLine(bool value) { SetRezOption(kIDPairsSameLine, value); }
    void Set_FontSameLine(bool value) { SetRezOption(kFontSameLine, value); }
    void Set_NumsSameLine(bool value) { SetRezOption(kNumsSameLine, value); }
    void Set_ViewFlagsSameLine(bool value) { SetRezOption(kViewFlagsSameLine, value); }
    void Set_ShowComments(bool value) { SetRezOption(kShowComments, value); }
    void Set_CRB4OpenCurly(bool value) { SetRezOption(kCRB4OpenCurly, value); }
    void Set_DetailXtraTab(bool value) { SetRezOption(kDetailXtraTab, value); }
    bool Get_OneFldPerLine() const { return fRezOptions == 0; }
    // Every option its default, except the shared files, the shared-text-file option, the
    // changed flag, the preferences file and the style-ID list.
    void Set_RezFormatToDefaults();
    // Flags 0 to 8 as the file's number, and back (flags 9 and 10 cleared).
    long RezBoolsAsBitArray(unsigned short options) const;
    void BitArrayToRezPrefs(long bits);

    // Runs the preference dialog of the command (4104 general, 4105 2.0 Rez layout, 4106 3.0
    // Rez layout) on a copy; confirming it writes the preferences file and refreshes the view
    // resources' windows, cancelling changes nothing.
    void TriggerPrefDlg(long command);

    // --- The preferences file ---
    // Reads the file of the preferences folder; no file (or a file of another type or creator,
    // or one without a type whose data does not read as preferences) leaves the defaults. Numbers out of range are clamped, and the three per-launch options
    // are off after any read of an existing file. Shared files that are gone are reported in one
    // alert. Errors of the folder and of closing are raised.
    void ReadPrefs();
    // Writes every field; never overwrites a file of that name with another type or creator.
    // A file with no type of its own (its sidecar lost) is the preferences when its data reads
    // as them, and is written whole with its sidecar; otherwise it is set aside under another
    // name, with an alert. The file is replaced whole or not at all. Errors are raised.
    void WritePrefs();
    // The explicit write before the preferences go: only when something marked them changed.
    void WritePrefsIfChanged();
    bool PrefFileOK(bool reading) const;
    // The preferences file object; made by ReadPrefs (or WritePrefs, when it was not).
    TPrefsFile* GetPrefsFile() const { return fPrefsFile.get(); }

    // --- Shared files ---
    // Opens the shared style files read-only and, when its option is on, the shared text file
    // for writing; rebuilds the labels menu and fills the label symbol table.
    void OpenPrefsFiles();
    // Empties the label symbol table and closes every shared file opened; a failure to write
    // the shared text file is raised after all are closed.
    void ClosePrefsFiles();
    bool IsStringHandleShared(Handle h) const;
    // The shared text file's path as shown and written: the path, or "No File Selected".
    std::string GetSharedTextFileDisplayPath() const;
    void ClearSharedTextFile();
    // Whether view texts may go into the shared text file's 'STR#' `id` for the view resource
    // named `owner`: yes when the file holds no such list, or the list bears that name (or
    // none). A list of another resource is never overwritten: the user is told, and the answer
    // is no (the texts then stay with the document).
    bool MayWriteSharedTexts(ResID id, const CStr255_AC& owner) const;

    // --- Text styles ---
    // The 'TxSt' ID for the style: 128 to 130 for the built-in styles; the ID of a style listed
    // in the text-styles menu under which the document finds an equal style; else a new 'TxSt'
    // (never an ID below 131) in the shared text file when that option is on, or else in the
    // document's scratch file.
    SInt16 GetOrMakeStyleID(CTextStyle_AC& style, TFileBasedDocument* document);
    // The ID `named` when the document finds under it a style equal to this one, so that a view
    // keeps the ID it names; else GetOrMakeStyleID.
    SInt16 KeepOrMakeStyleID(SInt16 named, CTextStyle_AC& style, TFileBasedDocument* document);
    // The ID a row of a text-styles menu gives the view it is picked for: its own, or, for a row
    // whose style the document finds under another ID's bytes (a shared style whose ID the
    // document holds with another style), GetOrMakeStyleID of the row's style. -1 for a row
    // that names no style.
    SInt32 StyleIDOfRow(const MenuItem& row, TFileBasedDocument* document);
    // A display name from the resource's data: font, size (12 for none), face word.
    CStr255_AC GetTxStName(Handle txst) const;
    // Lists the 'TxSt' resources of one file after item *position, which grows with each. While a
    // listing for a document is under way (BeginStyleListing) a style is listed once per ID and
    // style, and a row whose ID the document finds another style under is marked (its refCon is
    // the file that holds the row's style); otherwise an ID is listed once (IDNotRepeat).
    void AddTxStToMenu(SInt16 refNum, Menu* menu, SInt16* position);
    // The same for every open shared style file in list order, then the shared text file when
    // its option is on and it is not one of them.
    void AddSharedTxStToMenu(Menu* menu, SInt16* position);
    // Whether a resource with this ID is listed: never 128 to 130, nor an ID listed already
    // since the list was last emptied (the duplicate is reported when that warning is on).
    bool IDNotRepeat(SInt16 id, const CStr255_AC& name);
    void ClearStyleIDList() { fStyleIDList.clear(); }
    // A menu of the document's text styles is built between these two: Begin empties the ID
    // list; Finish tells, when the duplicate warning is on, each clash found (an ID under which a
    // listed file holds another style than the one the document finds), once per pair of files
    // for the life of the shared files: the same style in two files is no clash. AbandonStyleListing
    // ends a listing that failed, telling nothing.
    void BeginStyleListing(TFileBasedDocument* document);
    void FinishStyleListing();
    void AbandonStyleListing();

    // While one gesture gives many views their styles (a paste), the text-styles menu is built
    // once and the styles its rows give the document are looked up by their data; each style made
    // is added as it is made. Finish builds the menu again and tells the popups, once, when any
    // style was made; a batch ended by an exception does so too, as far as it can. Batches do not
    // nest: an inner one leaves the outer one at work.
    class CStyleBatch {
    public:
        CStyleBatch(CPrefs& prefs, TFileBasedDocument* document);
        ~CStyleBatch();
        void Finish();
        CStyleBatch(const CStyleBatch&) = delete;
        CStyleBatch& operator=(const CStyleBatch&) = delete;

    private:
        CPrefs& fPrefs;
        bool fOwn = false;
    };

    // --- Fields, in their order ---
    bool fMakePurgeableTwoOh = true;
    bool fMakePurgeableThreeOh = true;
    SInt16 fMaxLineLengthTwoOh = 80;
    SInt16 fMaxLineLengthThreeOh = 80;
    UInt16 fRezOptions = kDefaultRezOptions;
    bool fPrefsChanged = false;
    bool fGeneralOption1 = true;
    bool fGeneralOption2 = true;
    bool fGeneralOption3 = true;
    bool fNewViewsTwoOh = false;
    bool fAllowExtraData = true;
    bool fKeepTexts = false;
    bool fWarnDuplicateStyles = true;
    bool fUpperCaseClassNames = true;
    std::vector<tVXFileSpec> fSharedStyleFiles;
    bool fUseSharedTextFile = false;
    tVXFileSpec fSharedTextFile;
    std::unique_ptr<TPrefsFile> fPrefsFile;
    std::set<SInt32> fStyleIDList;

    // A clash found while listing: under `id`, the file `hidden` holds a style the document does
    // not get: it finds another in `used` first.
    struct CStyleClash {
        SInt16 id = 0;
        SInt16 hidden = kResFileNotOpened;
        SInt16 used = kResFileNotOpened;
    };
    // The listing under way: the document (none: the current file's chain), the styles listed so
    // far by ID, and the clashes found.
    struct CStyleListing {
        const TProtoDocument* document = nullptr;
        std::map<SInt16, std::vector<CTextStyle_AC>> listed;
        std::vector<CStyleClash> clashes;
    };
    std::unique_ptr<CStyleListing> fStyleListing;
    // The clashes told, by the two files' names and the ID: each is told once.
    std::set<std::string> fToldStyleClashes;
    // The batch under way: its document, whether the menu was built and searched, the first ID
    // whose style the document finds equal to each style (by the style's data), and whether a
    // style was made.
    struct CStyleIndex {
        TFileBasedDocument* document = nullptr;
        bool built = false;
        std::map<std::string, SInt16> ids;
        bool made = false;
    };
    std::unique_ptr<CStyleIndex> fStyleBatch;

    static constexpr UInt16 kDefaultRezOptions = (1 << kDetailSameLine) | (1 << kGenericSameLine) |
                                                 (1 << kDoubQuotSepLines) | (1 << kNumsSameLine) |
                                                 (1 << kViewFlagsSameLine);

protected:
    CPrefs(const CPrefs& other);

private:
    // The dialog of TriggerPrefDlg, with the shared files as it left them.
    void RunPrefDialog(long command, bool anyDocument);
    // The preferences folder's file object; false when the folder is not there.
    bool MakePrefsFile(bool createFolder);
    // Renames the untyped file of the preferences' name that does not read as preferences, and
    // tells the user; a failure is raised.
    void SetAsideUnreadableFile();
    void RebuildLabelsMenu();
};

// Rebuilds the text-styles menu 238 for a document before it is searched and after a style is
// made. The attribute panels install the builder that lists the document's files; without one
// the shared styles and those of the current resource file are listed.
using TextStylesMenuUpdater = void (*)(TFileBasedDocument* document);
inline TextStylesMenuUpdater gUpdateTextStylesMenu = nullptr;
// A menu item put after item `after` (0: first) the way the menu bar inserts one: items without a
// command of their own keep standing for their place.
void InsertMenuItemAfter(Menu& menu, const CStr255_AC& text, SInt16 after);
// "  131  Name": the ID right-aligned in five characters, two blanks, the name.
CStr255_AC ResourceMenuItemText(ResID id, const CStr255_AC& name);
// The menu by ID from the menu bar, loaded from the application's resources as a hidden menu
// when the bar lacks it; nullptr without a menu bar or a resource.
Menu* GetPrefsMenu(SInt16 menuID);
