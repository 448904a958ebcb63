// The preferences' part in text styles: finding or making the 'TxSt' resource of a style, and
// listing the 'TxSt' resources of the shared style files and of a document in a menu.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/util/IDTexts.h"
#include "app/util/EditorApplication.h"
#include "framework/application/Application.h"
#include "app/documents/ChainRsrcIDs.h"
#include "app/documents/ProtoDocument.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {

constexpr ResType kTxStType = 'TxSt';
constexpr char kOpenQuote = char(0xD2);  // Mac Roman's double quotation marks
constexpr char kCloseQuote = char(0xD3);

bool IsReservedStyleID(SInt32 id) { return id >= kSystemStyleID && id <= kApplicationStyleID; }

std::string FaceWord(UInt8 face) {
    switch (face) {
        case 0: return ", plain";
        case kBoldFace: return ", bold";
        case kItalicFace: return ", italic";
        case kUnderlineFace: return ", underline";
        case kShadowFace: return ", shadow";
        case kCondenseFace: return ", condense";
        case kExtendFace: return ", extend";
        default: return ", multi-styled";
    }
}

// Equal as written: a style in a font named as the application font is found again in the
// resource that stores it as the application font, so that asking twice makes one resource.
bool SameStyle(const CTextStyle_AC& listed, const CTextStyle_AC& wanted) {
    if (listed.fTextFace != wanted.fTextFace || listed.fTextSize != wanted.fTextSize ||
        !(listed.fTextColor == wanted.fTextColor))
        return false;
    return listed.fTextFont == wanted.fTextFont ||
           GetFontNameString(listed.fTextFont) == GetFontNameString(wanted.fTextFont);
}

bool IsFileOf(const std::vector<tVXFileSpec>& files, SInt16 refNum) {
    return std::any_of(files.begin(), files.end(),
                       [&](const tVXFileSpec& f) { return f.IsOpen() && f.refNum == refNum; });
}

void InsertStyleItem(Menu& menu, const CStr255_AC& text, SInt16* position) {
    InsertMenuItemAfter(menu, text, *position);
    ++*position;
}

// Without the attribute panels' builder: the fixed items stay, and above them the shared styles
// and those of the current resource file (when it is a document's), each group followed by a
// line.
void DefaultUpdateTextStylesMenu(CPrefs& prefs) {
    Menu* menu = GetPrefsMenu(kTextStylesMenuID);
    ThrowIfNULLResource_AC(menu);
    if (menu->items.size() > size_t(kFixedTextStyleItems))
        menu->items.erase(menu->items.begin(), menu->items.end() - kFixedTextStyleItems);
    if (!menu->items.empty()) menu->items.back().enabled = true;
    prefs.BeginStyleListing(nullptr);
    CScopeExit_AC abandon([&] { prefs.AbandonStyleListing(); });
    SInt16 position = 0;
    prefs.AddSharedTxStToMenu(menu, &position);
    const SInt16 current = CurResFile();
    const bool isDocument = current != gApplicationRefNum && !IsFileOf(prefs.fSharedStyleFiles, current) &&
                            !(prefs.fSharedTextFile.IsOpen() && prefs.fSharedTextFile.refNum == current);
    if (isDocument) {
        const SInt16 shared = position;
        if (shared > 0) InsertStyleItem(*menu, CStr255_AC("-"), &position);
        const SInt16 before = position;
        prefs.AddTxStToMenu(current, menu, &position);
        // The line between the groups goes again when the document adds nothing.
        if (position == before && shared > 0) {
            menu->items.erase(menu->items.begin() + shared);
            position = shared;
        }
    }
    if (position > 0) InsertStyleItem(*menu, CStr255_AC("-"), &position);
    if (!menu->items.empty()) menu->items.back().enabled = false;
    prefs.FinishStyleListing();
}

// Equal styles, as SameStyle tells them, give equal keys: the font by its name.
std::string StyleKey(const CTextStyle_AC& style) {
    const CRGBColor_AC& c = style.fTextColor;
    return std::to_string(style.fTextFace) + " " + std::to_string(style.fTextSize) + " " + std::to_string(c.red) + " " +
           std::to_string(c.green) + " " + std::to_string(c.blue) + " " + GetFontNameString(style.fTextFont);
}

std::optional<CTextStyle_AC> StyleOfData(Handle h) {
    if (h && !*h) LoadResource(h);
    if (!h || !*h) return std::nullopt;
    CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
    if (!DecodeTextStyleResource(reinterpret_cast<const UInt8*>(*h), GetHandleSize(h), &style)) return std::nullopt;
    return style;
}

// The style of an ID in one file alone.
std::optional<CTextStyle_AC> StyleInFile(SInt16 refNum, SInt16 id) {
    if (refNum == kResFileNotOpened) return std::nullopt;
    CSaveResFile_AC saved(refNum);
    if (ResError() != noErr || CurResFile() != refNum) return std::nullopt;
    return StyleOfData(Get1Resource(kTxStType, id));
}

// The 'TxSt' the document finds under the ID, as its views find it when they are drawn and
// saved: its scratch file, its own file, then the files below them (the shared ones, the
// application's). Without a document, the current file's chain. Not loaded.
Handle FoundStyleResource(SInt16 id, const TProtoDocument* document) {
    if (document) return ChainResource(*document, kTxStType, id);
    const bool load = GetResLoad();
    SetResLoad(false);
    CScopeExit_AC restore([load] { SetResLoad(load); });
    return GetResource(kTxStType, id);
}

std::optional<CTextStyle_AC> FoundStyle(SInt16 id, const TProtoDocument* document) {
    return StyleOfData(FoundStyleResource(id, document));
}

void UpdateTextStylesMenu(CPrefs& prefs, TFileBasedDocument* document) {
    if (gUpdateTextStylesMenu)
        gUpdateTextStylesMenu(document);
    else
        DefaultUpdateTextStylesMenu(prefs);
}

}  // namespace

SInt16 CPrefs::GetOrMakeStyleID(CTextStyle_AC& style, TFileBasedDocument* document) {
    if (style == CTextStyle_AC::kSystemStyle) return kSystemStyleID;
    if (style == CTextStyle_AC::kApplicationStyle) return kApplicationStyleID;
    if (style == CTextStyle_AC::kApplicationSmallStyle) return kApplicationSmallStyleID;

    // A listed ID serves only where the document finds the style under it: a shared style whose
    // ID the document holds with another style is listed, but the view would get the other.
    const auto* proto = dynamic_cast<const TProtoDocument*>(document);
    CStyleIndex* batch = fStyleBatch && fStyleBatch->document == document ? fStyleBatch.get() : nullptr;
    // Each listed row in the order a search of the menu meets it, with the style the document
    // finds under its ID; `take` answers whether the walk may stop there.
    const auto eachListedStyle = [&](const auto& take) {
        UpdateTextStylesMenu(*this, document);
        Menu* menu = GetPrefsMenu(kTextStylesMenuID);
        if (!menu) return;
        const SInt32 searched = SInt32(menu->items.size()) - kReservedTextStyles;
        for (SInt32 i = 0; i < searched; ++i) {
            CStr255_AC itemText = menu->items[size_t(i)].text;
            const SInt32 id = MenuItemToRsrcID(itemText);
            if (id == -1) continue;
            if (const std::optional<CTextStyle_AC> found = FoundStyle(SInt16(id), proto);
                found && take(SInt16(id), *found))
                return;
        }
    };
    if (batch) {
        // The first ID of each style wins, as a search of the menu would find it.
        if (!batch->built) {
            eachListedStyle([&](SInt16 id, const CTextStyle_AC& found) {
                batch->ids.try_emplace(StyleKey(found), id);
                return false;
            });
            batch->built = true;
        }
        if (const auto at = batch->ids.find(StyleKey(style)); at != batch->ids.end()) return at->second;
    } else {
        std::optional<SInt16> listed;
        eachListedStyle([&](SInt16 id, const CTextStyle_AC& found) {
            if (SameStyle(found, style)) listed = id;
            return listed.has_value();
        });
        if (listed) return *listed;
    }

    SInt16 id = 0;
    {
        CSaveResFile_AC saved;
        // The style is the document's own until it is saved: it goes into the scratch file, not
        // into whichever file happens to be current (a shared style file, the application's).
        if (fUseSharedTextFile && fSharedTextFile.IsOpen())
            UseResFile(fSharedTextFile.refNum);
        else if (proto && proto->GetScratchRefNum() != kResFileNotOpened)
            UseResFile(proto->GetScratchRefNum());

        // Fonts are told by name, as the reader of the resource tells them: a font named as
        // the application font (Geneva, which is also font 3) is written as the application font.
        std::string fontName = GetFontNameString(style.fTextFont);
        std::string displayName;
        if (fontName.empty() || fontName == GetFontNameString(systemFont)) {
            fontName.clear();
            displayName = "System";
        } else if (fontName == GetFontNameString(applFont)) {
            fontName = "a";
            displayName = "Application";
        } else {
            displayName = fontName;
        }
        const std::vector<UInt8> data = EncodeTextStyleResource(style, fontName);

        std::string name = displayName + " " + std::to_string(style.fTextSize) + FaceWord(style.fTextFace);
        const CRGBColor_AC& c = style.fTextColor;
        if (c.red || c.green || c.blue)
            name +=
                ", { " + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + " }";

        // Free in the document's files and in every file its styles are found in, the
        // application's and the shared ones included: under an ID one of them holds, the new
        // style would stand in front of that one, or behind it.
        const ResType types[] = {kTxStType};
        id = NewChainFreeRsrcID(proto, types);

        Handle h = NewHandle(Size(data.size()));
        ThrowIfNULLResource_AC(h);
        std::copy(data.begin(), data.end(), reinterpret_cast<UInt8*>(*h));
        AddResource(h, kTxStType, id, CStr255_AC(name).Pascal());
        if (ResError() != noErr) {
            DisposeHandle(h);
            ThrowIfResError_AC();
        }
        WriteResource(h);
        ThrowIfResError_AC();
        ReleaseResource(h);
        ThrowIfResError_AC();
    }
    if (batch) {
        // Listed once the batch ends; found from now on by its data.
        if (const std::optional<CTextStyle_AC> found = FoundStyle(id, proto))
            batch->ids.try_emplace(StyleKey(*found), id);
        batch->made = true;
        return id;
    }
    if (gEditorApplication) gEditorApplication->GetApplication().Changed(kTextStyleMadeChange, this);
    UpdateTextStylesMenu(*this, document);
    return id;
}

CPrefs::CStyleBatch::CStyleBatch(CPrefs& prefs, TFileBasedDocument* document) : fPrefs(prefs) {
    if (fPrefs.fStyleBatch) return;
    fPrefs.fStyleBatch = std::make_unique<CStyleIndex>();
    fPrefs.fStyleBatch->document = document;
    fOwn = true;
}

void CPrefs::CStyleBatch::Finish() {
    if (!fOwn || !fPrefs.fStyleBatch) return;
    const std::unique_ptr<CStyleIndex> batch = std::move(fPrefs.fStyleBatch);
    fOwn = false;
    if (!batch->made) return;
    if (gEditorApplication) gEditorApplication->GetApplication().Changed(kTextStyleMadeChange, &fPrefs);
    UpdateTextStylesMenu(fPrefs, batch->document);
}

CPrefs::CStyleBatch::~CStyleBatch() {
    if (!fOwn) return;
    // Ended by an exception: the styles made are there all the same, and the menus show them.
    try {
        Finish();
    } catch (...) { fPrefs.fStyleBatch.reset(); }
}

SInt16 CPrefs::KeepOrMakeStyleID(SInt16 named, CTextStyle_AC& style, TFileBasedDocument* document) {
    // Only what the document finds counts: another open document may hold a style of that ID
    // that this one does not, and a shared file one that this document's own file hides.
    if (!IsReservedStyleID(named))
        if (std::optional<CTextStyle_AC> held = FoundStyle(named, dynamic_cast<const TProtoDocument*>(document));
            held && SameStyle(*held, style))
            return named;
    return GetOrMakeStyleID(style, document);
}

SInt32 CPrefs::StyleIDOfRow(const MenuItem& row, TFileBasedDocument* document) {
    CStr255_AC text = row.text;
    const SInt32 id = MenuItemToRsrcID(text);
    if (id == -1 || row.refCon <= 0 || row.refCon > 0x7FFF) return id;
    // The row's style as its file holds it; gone with its file, the row stands for its ID.
    std::optional<CTextStyle_AC> style = StyleInFile(SInt16(row.refCon), SInt16(id));
    if (!style) return id;
    if (const std::optional<CTextStyle_AC> found =
            FoundStyle(SInt16(id), dynamic_cast<const TProtoDocument*>(document));
        found && SameStyle(*found, *style))
        return id;
    return GetOrMakeStyleID(*style, document);
}

CStr255_AC CPrefs::GetTxStName(Handle txst) const {
    const Size size = txst ? GetHandleSize(txst) : 0;
    const UInt8* bytes = txst ? reinterpret_cast<const UInt8*>(*txst) : nullptr;
    // A resource too short for its fields names nothing rather than being read past its end.
    if (!bytes || size < 11 || size < 11 + Size(bytes[10])) return CStr255_AC();
    const CStr255_AC font = CStr255_AC::FromPascal(bytes + 10);
    std::string name = font.IsEmpty()                                               ? "System"
                       : (font.Length() == 1 && (font[1] == 'A' || font[1] == 'a')) ? "Application"
                                                                                    : font.ToString();
    const SInt16 points = SInt16(GetBigEndian16(bytes + 2));
    name += " " + std::to_string(points > 0 ? points : 12) + FaceWord(bytes[0]);
    return CStr255_AC(name);
}

void CPrefs::AddTxStToMenu(SInt16 refNum, Menu* menu, SInt16* position) {
    if (!menu || !position) return;
    CSaveResFile_AC saved(refNum);
    ThrowIfResError_AC();
    ForEachResource(kTxStType, [&](const ResourceEntry& style) {
        const CStr255_AC& name = style.name;
        CScopeExit_AC release([&] { ReleaseResource(style.handle); });
        if (!fStyleListing) {
            if (IDNotRepeat(style.id, name))
                InsertStyleItem(
                    *menu, ResourceMenuItemText(style.id, name.IsEmpty() ? GetTxStName(style.handle) : name), position);
            return;
        }
        if (IsReservedStyleID(style.id)) return;
        const std::optional<CTextStyle_AC> own = StyleOfData(style.handle);
        // Unreadable data are listed once under their ID, as the reader makes of them what it can.
        std::vector<CTextStyle_AC>& listed = fStyleListing->listed[style.id];
        if (!own ? !listed.empty() : std::any_of(listed.begin(), listed.end(), [&](const CTextStyle_AC& s) {
                return SameStyle(s, *own);
            }))
            return;  // the same style under the same ID: no clash, and listed already
        listed.push_back(own.value_or(CTextStyle_AC::kSystemStyle));
        InsertStyleItem(*menu, ResourceMenuItemText(style.id, name.IsEmpty() ? GetTxStName(style.handle) : name),
                        position);
        if (!own) return;
        Handle found = FoundStyleResource(style.id, fStyleListing->document);
        const std::optional<CTextStyle_AC> foundStyle = StyleOfData(found);
        if (foundStyle && SameStyle(*foundStyle, *own)) return;
        // The document gets another style under this ID: the row stands for this file's style.
        menu->items[size_t(*position - 1)].refCon = refNum;
        if (found) fStyleListing->clashes.push_back({style.id, refNum, HomeResFile(found)});
    });
}

void CPrefs::AddSharedTxStToMenu(Menu* menu, SInt16* position) {
    for (const tVXFileSpec& record : fSharedStyleFiles)
        if (record.IsOpen()) AddTxStToMenu(record.refNum, menu, position);
    // New styles go to the shared text file; unlisted, each request for one would make another.
    if (fUseSharedTextFile && fSharedTextFile.IsOpen() && !IsFileOf(fSharedStyleFiles, fSharedTextFile.refNum))
        AddTxStToMenu(fSharedTextFile.refNum, menu, position);
}

bool CPrefs::IDNotRepeat(SInt16 id, const CStr255_AC& name) {
    if (IsReservedStyleID(id)) return false;
    if (fStyleIDList.count(id)) {
        if (fWarnDuplicateStyles) {
            ShowPrefsMessage("There is a duplicate Text Style, " + name.ToString() +
                             ", ID number = " + std::to_string(id));
        }
        return false;
    }
    fStyleIDList.insert(id);
    return true;
}

namespace {

// What the user knows a file by: the document's name for its own file and its scratch file, a
// shared file's name; the path, so that two files of one name are two files.
struct FileLabel {
    std::string shown;  // Mac Roman
    std::string key;
};

FileLabel LabelOf(const CPrefs& prefs, SInt16 refNum, const TProtoDocument* document) {
    if (document && (refNum == document->GetDocumentRefNum() || refNum == document->GetScratchRefNum())) {
        const std::string title = document->GetTitle().ToString();
        return {title, "document " + (document->HasFile() ? document->GetFile().Path() : title)};
    }
    auto shared = [](const tVXFileSpec& record) {
        const std::string name = std::filesystem::path(record.path).filename().string();
        return FileLabel{UTF8ToMacRoman(name), "shared " + record.path};
    };
    for (const tVXFileSpec& record : prefs.fSharedStyleFiles)
        if (record.IsOpen() && record.refNum == refNum) return shared(record);
    if (prefs.fSharedTextFile.IsOpen() && prefs.fSharedTextFile.refNum == refNum) return shared(prefs.fSharedTextFile);
    if (refNum == gApplicationRefNum) return {"Vantix", "application"};
    return {"the document", "file " + std::to_string(refNum)};
}

}  // namespace

void CPrefs::BeginStyleListing(TFileBasedDocument* document) {
    ClearStyleIDList();
    fStyleListing = std::make_unique<CStyleListing>();
    fStyleListing->document = dynamic_cast<const TProtoDocument*>(document);
}

void CPrefs::AbandonStyleListing() { fStyleListing.reset(); }

void CPrefs::FinishStyleListing() {
    if (!fStyleListing) return;
    const std::unique_ptr<CStyleListing> listing = std::move(fStyleListing);
    // Not told while the warning is off (a paste): told then when the user next lists them.
    if (!fWarnDuplicateStyles) return;
    struct Group {
        std::string used, hidden;
        std::vector<SInt16> ids;
    };
    std::vector<Group> groups;
    std::map<std::pair<std::string, std::string>, size_t> byFiles;
    for (const CStyleClash& clash : listing->clashes) {
        const FileLabel used = LabelOf(*this, clash.used, listing->document);
        const FileLabel hidden = LabelOf(*this, clash.hidden, listing->document);
        // A style of the document's own file under one of its scratch file is the document's
        // own matter, not a clash with another file.
        if (used.key == hidden.key) continue;
        if (!fToldStyleClashes.insert(used.key + "\n" + hidden.key + "\n" + std::to_string(clash.id)).second) continue;
        const auto [at, added] = byFiles.try_emplace({used.key, hidden.key}, groups.size());
        if (added) groups.push_back({used.shown, hidden.shown, {}});
        groups[at->second].ids.push_back(clash.id);
    }
    for (const Group& group : groups) {
        std::string ids;
        for (SInt16 id : group.ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        const bool one = group.ids.size() == 1;
        ShowPrefsMessage(std::string(one ? "There is a duplicate Text Style, ID number = "
                                         : "There are duplicate Text Styles, ID numbers = ") +
                         ids + (one ? ": the style of " : ": the styles of ") + kOpenQuote + group.used + kCloseQuote +
                         (one ? " is used, not that of " : " are used, not those of ") + kOpenQuote + group.hidden +
                         kCloseQuote + ".");
    }
}
