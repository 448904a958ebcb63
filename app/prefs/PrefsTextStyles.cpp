// The preferences' part in text styles: finding or making the 'TxSt' resource of a style, and
// listing the 'TxSt' resources of the shared style files and of a document in a menu.
#include <algorithm>
#include <cstdio>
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
#include "framework/toolbox/ResourceEnumeration.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {

constexpr ResType kTxStType = 'TxSt';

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
    prefs.ClearStyleIDList();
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
}

// The style of a listed ID as the menu lists it: from the first of the files it lists (the shared
// style files, the shared text file, the document's file, its scratch file) that holds the ID.
// Read through the resource chain instead, an ID would find whichever file is current, or
// another open document's style of that ID, and an equal style would go unseen.
std::optional<CTextStyle_AC> StyleInFile(SInt16 refNum, SInt16 id) {
    if (refNum == kResFileNotOpened) return std::nullopt;
    CSaveResFile_AC saved(refNum);
    if (ResError() != noErr) return std::nullopt;
    Handle h = Get1Resource(kTxStType, id);
    if (!h || !*h) return std::nullopt;
    CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
    DecodeTextStyleResource(reinterpret_cast<const UInt8*>(*h), GetHandleSize(h), &style);
    return style;
}

std::optional<CTextStyle_AC> StyleOfDocument(const CPrefs& prefs, SInt16 id, TFileBasedDocument* document) {
    std::vector<SInt16> files;
    for (const tVXFileSpec& record : prefs.fSharedStyleFiles)
        if (record.IsOpen()) files.push_back(record.refNum);
    if (prefs.fUseSharedTextFile && prefs.fSharedTextFile.IsOpen()) files.push_back(prefs.fSharedTextFile.refNum);
    if (const auto* proto = dynamic_cast<const TProtoDocument*>(document)) {
        files.push_back(proto->GetDocumentRefNum());
        files.push_back(proto->GetScratchRefNum());
    }
    for (SInt16 file : files)
        if (std::optional<CTextStyle_AC> style = StyleInFile(file, id)) return style;
    return std::nullopt;
}

CTextStyle_AC ListedStyle(const CPrefs& prefs, SInt16 id, TFileBasedDocument* document) {
    if (std::optional<CTextStyle_AC> style = StyleOfDocument(prefs, id, document)) return *style;
    return MAGetTextStyle(id);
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

    UpdateTextStylesMenu(*this, document);
    if (Menu* menu = GetPrefsMenu(kTextStylesMenuID)) {
        const SInt32 searched = SInt32(menu->items.size()) - kReservedTextStyles;
        for (SInt32 i = 0; i < searched; ++i) {
            CStr255_AC itemText = menu->items[size_t(i)].text;
            const SInt32 id = MenuItemToRsrcID(itemText);
            if (id == -1) continue;
            if (SameStyle(ListedStyle(*this, SInt16(id), document), style)) return SInt16(id);
        }
    }

    SInt16 id = 0;
    {
        CSaveResFile_AC saved;
        // The style is the document's own until it is saved: it goes into the scratch file, not
        // into whichever file happens to be current (a shared style file, the application's).
        const auto* proto = dynamic_cast<const TProtoDocument*>(document);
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
    if (gEditorApplication) gEditorApplication->GetApplication().Changed(kTextStyleMadeChange, this);
    UpdateTextStylesMenu(*this, document);
    return id;
}

SInt16 CPrefs::KeepOrMakeStyleID(SInt16 named, CTextStyle_AC& style, TFileBasedDocument* document) {
    // Only the document's own files and the shared ones count: another open document may hold a
    // style of that ID that this one does not.
    if (!IsReservedStyleID(named))
        if (std::optional<CTextStyle_AC> held = StyleOfDocument(*this, named, document);
            held && SameStyle(*held, style))
            return named;
    return GetOrMakeStyleID(style, document);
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
        if (IDNotRepeat(style.id, name))
            InsertStyleItem(*menu, ResourceMenuItemText(style.id, name.IsEmpty() ? GetTxStName(style.handle) : name),
                            position);
        ReleaseResource(style.handle);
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
