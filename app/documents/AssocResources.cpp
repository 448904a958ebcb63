#include "app/documents/AssocResources.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <map>
#include <set>
#include <tuple>

#include "app/documents/ChainRsrcIDs.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/ReservedRsrcIDs.h"
#include "app/documents/ResourceWriting.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/views/GridView.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/TEView.h"

namespace {

constexpr ResType kPictureTypes[] = {'PICT'};
constexpr ResType kIconTypes[] = {'ICON', 'cicn', 'ICN#'};
constexpr ResType kSmallIconTypes[] = {'SICN'};
constexpr ResType kPatternTypes[] = {'PAT ', 'ppat'};
// A menu's data begin with its ID, which a renumbered menu takes too.
constexpr ResType kMenuTypes[] = {'MENU', 'CMNU', 'mctb'};
constexpr ResType kTextStyleTypes[] = {'TxSt'};
constexpr EAssocKind kKinds[] = {EAssocKind::kPicture, EAssocKind::kIcon, EAssocKind::kSmallIcon,
                                 EAssocKind::kPattern, EAssocKind::kMenu, EAssocKind::kTextStyle};

// A reference names a resource when it is neither none (-1) nor 0, which views use for "none"
// as well (a popup's menu, a control's default style).
bool NamesAResource(ResID id) { return id != -1 && id != 0; }

void ForOneView(TView* view, const std::function<void(TView*, EAssocKind, ResID)>& found) {
    if (auto* picture = dynamic_cast<TPicture*>(view)) found(view, EAssocKind::kPicture, picture->GetRsrcID());
    if (auto* icon = dynamic_cast<TIcon*>(view)) found(view, EAssocKind::kIcon, icon->GetIconRsrcID());
    if (auto* small = dynamic_cast<TSmallIcon*>(view)) found(view, EAssocKind::kSmallIcon, small->GetIconRsrcID());
    if (auto* pattern = dynamic_cast<TPattern*>(view)) found(view, EAssocKind::kPattern, pattern->GetPatternRsrcID());
    if (auto* popup = dynamic_cast<TPopup*>(view)) found(view, EAssocKind::kMenu, popup->GetMenuID());
    if (auto* control = dynamic_cast<TControl*>(view)) found(view, EAssocKind::kTextStyle, control->GetTextStyleID());
    if (auto* grid = dynamic_cast<TTextGridView*>(view)) found(view, EAssocKind::kTextStyle, grid->GetTextStyleID());
    if (auto* text = dynamic_cast<TTEView*>(view)) found(view, EAssocKind::kTextStyle, text->GetTextStyleID());
}

// Gives the view the ID for the kind; false when this view cannot take another.
bool SetRef(TView* view, EAssocKind kind, ResID id) {
    if (kind == EAssocKind::kPicture)
        if (auto* picture = dynamic_cast<TPicture*>(view)) {
            picture->SetPictureRsrcID(id, false);
            return true;
        }
    if (kind == EAssocKind::kIcon)
        if (auto* icon = dynamic_cast<TIcon*>(view)) {
            icon->SetIconRsrcID(id, false);
            return true;
        }
    if (kind == EAssocKind::kSmallIcon)
        if (auto* small = dynamic_cast<TSmallIcon*>(view)) {
            small->SetSmallIcon(id, false);
            return true;
        }
    if (kind == EAssocKind::kPattern)
        if (auto* pattern = dynamic_cast<TPattern*>(view)) {
            pattern->SetPatternRsrcID(id, false);
            return true;
        }
    if (kind == EAssocKind::kMenu)
        if (auto* popup = dynamic_cast<TPopup*>(view)) {
            popup->SetMenuID(id);
            return true;
        }
    if (kind == EAssocKind::kTextStyle) {
        // The style itself stays: only the ID it was chosen by, and is written with, changes.
        if (auto* control = dynamic_cast<TControl*>(view)) {
            control->SetTextStyleID(id);
            return true;
        }
        if (auto* grid = dynamic_cast<TTextGridView*>(view)) {
            grid->SetTextStyle(id, grid->GetTextStyle());
            return true;
        }
        if (auto* text = dynamic_cast<TTEView*>(view)) {
            text->SetTextStyle(id, text->GetTextStyle());
            return true;
        }
    }
    return false;
}

bool SameBytes(Handle a, Handle b) {
    if (a && !*a) LoadResource(a);
    if (b && !*b) LoadResource(b);
    const Size size = a && *a ? GetHandleSize(a) : 0;
    if (size != (b && *b ? GetHandleSize(b) : 0)) return false;
    return size == 0 || std::memcmp(*a, *b, size_t(size)) == 0;
}

// The text style the data hold; none when they hold none.
std::optional<CTextStyle_AC> StyleOf(Handle data) {
    if (data && !*data) LoadResource(data);
    CTextStyle_AC style;
    if (!data || !*data || !DecodeTextStyleResource(reinterpret_cast<const UInt8*>(*data), GetHandleSize(data), &style))
        return std::nullopt;
    return style;
}

// The text styles of the document's two files by their style, each with its IDs in order, the
// scratch file's resource standing for its ID where both files hold one: made once for a paste and
// told of each style it adds, so that each carried style is looked up, not every style decoded
// again for it. IDs a carried resource is never given are left out.
class CDocumentStyles {
public:
    explicit CDocumentStyles(const TProtoDocument& document) : fDocument(document) {}

    // A text style of the document equal to the one carried, but maybe for the filler byte that
    // no reader reads: the one of the carried ID first, then the others by ID; none when there is
    // none.
    std::optional<ResID> EqualTo(const CRsrcInfo& carried) {
        const std::optional<CTextStyle_AC> wanted = StyleOf(carried.GetData());
        if (!wanted) return std::nullopt;
        if (StyleOf(fDocument.GetSDResource(kTextStyleTypes[0], carried.GetRsrcID())) == wanted)
            return carried.GetRsrcID();
        Build();
        const auto at = fByStyle.find(Key(*wanted));
        if (at == fByStyle.end()) return std::nullopt;
        for (ResID id : at->second)
            if (id != carried.GetRsrcID()) return id;
        return std::nullopt;
    }
    // The document's scratch file now holds a style under the ID.
    void Added(ResID id, Handle data) {
        if (!fBuilt || !IsFreeToGive(kTextStyleTypes[0], id)) return;
        if (const std::optional<CTextStyle_AC> style = StyleOf(data)) fByStyle[Key(*style)].insert(id);
    }

private:
    using StyleKey = std::tuple<SInt16, UInt8, SInt16, UInt16, UInt16, UInt16>;
    static StyleKey Key(const CTextStyle_AC& s) {
        return {s.fTextFont, s.fTextFace, s.fTextSize, s.fTextColor.red, s.fTextColor.green, s.fTextColor.blue};
    }
    void Build() {
        if (fBuilt) return;
        fBuilt = true;
        std::set<ResID> ids;
        for (SInt16 refNum : {fDocument.GetScratchRefNum(), fDocument.GetDocumentRefNum()}) {
            if (refNum == kResFileNotOpened) continue;
            CSaveResFile_AC saved(refNum);
            if (ResError() != noErr) continue;
            const bool load = GetResLoad();
            SetResLoad(false);
            CScopeExit_AC restore([load] { SetResLoad(load); });
            for (SInt16 i = 1; i <= Count1Resources(kTextStyleTypes[0]); ++i) {
                ResID id = 0;
                ResType type = 0;
                Str255 name;
                if (Handle h = Get1IndResource(kTextStyleTypes[0], i)) GetResInfo(h, &id, &type, name);
                if (IsFreeToGive(kTextStyleTypes[0], id)) ids.insert(id);
            }
        }
        for (ResID id : ids)
            if (const std::optional<CTextStyle_AC> style = StyleOf(fDocument.GetSDResource(kTextStyleTypes[0], id)))
                fByStyle[Key(*style)].insert(id);
    }

    const TProtoDocument& fDocument;
    bool fBuilt = false;
    std::map<StyleKey, std::set<ResID>> fByStyle;
};

// A copy of the record's data as (type, id) of the scratch file with its name and attributes.
void AddToScratch(TProtoDocument& document, const CRsrcInfo& record, ResID id) {
    Handle data = record.GetData();
    if (!data || !*data) return;
    Handle duplicate = data;
    ThrowIfError_AC(HandToHand(&duplicate), "no memory for a copy of the resource");
    OwnedHandle owned(duplicate);
    // A menu renumbered takes the ID in its data too, where its data named its old one.
    if ((record.GetRsrcType() == 'MENU' || record.GetRsrcType() == 'CMNU') && GetHandleSize(duplicate) >= 2) {
        auto* bytes = reinterpret_cast<UInt8*>(*duplicate);
        if (ResID((bytes[0] << 8) | bytes[1]) == record.GetRsrcID()) {
            bytes[0] = UInt8(UInt16(id) >> 8);
            bytes[1] = UInt8(id);
        }
    }
    const SInt16 attributes = record.GetAttributes() >= 0 ? record.GetAttributes() : SInt16(0);
    WriteRsrcCopyToFile(document.GetScratchRefNum(), owned.get(), record.GetRsrcType(), id,
                        CStr255_AC(record.GetName().View()), attributes);
}

}  // namespace

std::span<const ResType> AssocTypes(EAssocKind kind) {
    switch (kind) {
        case EAssocKind::kPicture: return kPictureTypes;
        case EAssocKind::kIcon: return kIconTypes;
        case EAssocKind::kSmallIcon: return kSmallIconTypes;
        case EAssocKind::kPattern: return kPatternTypes;
        case EAssocKind::kMenu: return kMenuTypes;
        case EAssocKind::kTextStyle: return kTextStyleTypes;
    }
    return {};
}

bool AssocKindOfType(ResType type, EAssocKind& kind) {
    for (EAssocKind each : kKinds) {
        const std::span<const ResType> types = AssocTypes(each);
        if (std::find(types.begin(), types.end(), type) != types.end()) {
            kind = each;
            return true;
        }
    }
    return false;
}

void ForEachAssocRef(TView* view, const std::function<void(TView*, EAssocKind, ResID)>& found) {
    if (!view) return;
    auto each = [&](TView* v, EAssocKind kind, ResID id) {
        if (NamesAResource(id)) found(v, kind, id);
    };
    std::vector<TView*> pending{view};
    while (!pending.empty()) {
        TView* current = pending.back();
        pending.pop_back();
        ForOneView(current, each);
        for (SInt32 i = current->CountSubViews() - 1; i >= 0; --i) pending.push_back(current->GetSubView(i));
    }
}

bool RemapAssocRefs(TView* view, const CAssocRemap& remap) {
    bool changed = false;
    ForEachAssocRef(view, [&](TView* v, EAssocKind kind, ResID id) {
        const auto found = remap.find({kind, id});
        if (found != remap.end() && found->second != id) changed = SetRef(v, kind, found->second) || changed;
    });
    return changed;
}

void CollectAssocResources(TView* view, const TProtoDocument& source, CAssocList& into) {
    auto carried = [&](ResType type, ResID id) {
        for (ArrayIndex_AC i = 1; i <= into.GetSize(); ++i)
            if (into.At(i)->GetRsrcType() == type && into.At(i)->GetRsrcID() == id) return true;
        return false;
    };
    ForEachAssocRef(view, [&](TView*, EAssocKind kind, ResID id) {
        for (ResType type : AssocTypes(kind)) {
            if (carried(type, id)) continue;
            if (std::unique_ptr<CRsrcInfo> record = CopyOfResource(source.GetSDResource(type, id), type, id))
                into.InsertLast(record.release());
        }
    });
}

CAssocRemap AddAssocToDocument(TProtoDocument& document, const CAssocList& carried, CAddedResources& added) {
    // The groups: one kind and one ID, with the records of its types.
    std::map<std::pair<EAssocKind, ResID>, std::vector<const CRsrcInfo*>> groups;
    for (ArrayIndex_AC i = 1; i <= carried.GetSize(); ++i) {
        const CRsrcInfo* record = carried.At(i);
        EAssocKind kind{};
        if (record && AssocKindOfType(record->GetRsrcType(), kind))
            groups[{kind, record->GetRsrcID()}].push_back(record);
    }
    CAssocRemap remap;
    CDocumentStyles styles(document);
    for (const auto& [key, records] : groups) {
        const auto [kind, id] = key;
        bool lacksAll = true, holdsSame = true;
        for (ResType type : AssocTypes(kind)) {
            // One the application or a shared file holds is found as well: under its ID, the
            // carried resource would stand in front of it.
            Handle there = ChainResource(document, type, id);
            const auto mine = std::find_if(records.begin(), records.end(),
                                           [&](const CRsrcInfo* r) { return r->GetRsrcType() == type; });
            if (there) lacksAll = false;
            const bool same = mine == records.end() ? !there : there && SameBytes(there, (*mine)->GetData());
            holdsSame = holdsSame && same;
        }
        if (holdsSame) continue;  // the very same resources are there
        ResID target = id;
        if (!lacksAll && kind == EAssocKind::kTextStyle && records.size() == 1) {
            // Where the ID is taken, an equal style of the document serves, as it does for
            // views pasted on a worksheet, rather than a new copy at every paste.
            if (const std::optional<ResID> equal = styles.EqualTo(*records.front())) {
                if (*equal != id) remap[key] = *equal;
                continue;
            }
        }
        if (!lacksAll) {
            // The resource the document finds under that ID is another one: ours goes under an
            // ID free in every file the document finds resources in.
            target = ChainFreeRsrcID(document, AssocTypes(kind), id);
            remap[key] = target;
        }
        for (const CRsrcInfo* record : records) {
            AddToScratch(document, *record, target);
            added.emplace_back(record->GetRsrcType(), target);
            if (record->GetRsrcType() == kTextStyleTypes[0]) styles.Added(target, record->GetData());
        }
    }
    return remap;
}
