// What a copy records, beside the views themselves, in the clipboard view: for each copied view
// the data of the resources it names by ID and its text, and the class templates of its class
// and that class's bases. The worksheet's copy and cut and the view list's copy share it.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "app/viewlist/PasteVVV.h"
#include "framework/foundation/List_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class CRsrcInfo;
class MStreamable_AC;
class TProtoDocument;
class TView;
class TWindow;

inline constexpr ResType kNoResType = '    ';

// The monochrome and colour types of a resource pair ('ICON'/'cicn', 'PAT '/'ppat',
// 'MENU'/'CMNU'); another type is alone, with four blanks as its second. True when the type given
// is the second of its pair.
bool WhichTypes(ResType type, ResType* first, ResType* second);

// The copied views (each copied top view followed by its direct subviews, as the selection is
// written) in the order a paste takes them: depth first over each copied top view and everything
// below it, leaving out the `scrollBars` that a paste finds tied to a copied scroller
// (SaveSelectedViews gives them). A copy records one item per view in this order.
std::vector<TView*> CopiedViewsInPasteOrder(const TemplateList_AC<TView>& copied,
                                            const std::unordered_set<const TView*>& scrollBars);
// A scroll bar that belongs to a scroller: a copy records no item for it, and a paste takes none.
bool IsScrollerBar(const TView* view);
// The text style of a control, a text view or a text grid; none for another view.
const CTextStyle_AC* TextStyleOfView(const TView* view);
// The 'TxSt' ID the same views name; the system style's for another view.
SInt16 TextStyleIDOfView(const TView* view);

class MCopyable {
public:
    explicit MCopyable(TProtoDocument* document) : fSourceDocument(document) {}
    virtual ~MCopyable() = default;

    // Appends one item for the copied view to the clip: the resources it names, its text; and
    // puts the class templates of its class on the clip.
    void CheckRsrcRef(TView* view, TPasteVVV* clip);
    // The document's template position to copy for the object's class, or 0 (none, a shared
    // template, or one the clip holds already).
    SInt32 CheckCLSSRef(const MStreamable_AC* object, TPasteVVV* clip);
    SInt32 CheckCLSSNameRef(const CStr255_AC& className, TPasteVVV* clip);
    // Copies the document's template at the position onto the clip, and then those of its bases
    // that are the document's and not on the clip yet.
    void AddCLSSRef(SInt32 index, TPasteVVV* clip);
    // A copy of the resource's bytes (the caller's) with its name, from the document's scratch
    // file, its file or the application; null when none has it. The resource itself stays as it
    // was, for the views that draw from it. attributes, when given, takes the resource's (without
    // the changed mark), or -1 when there is none.
    Handle ExtractRsrcHandle(ResID id, ResType type, CStr255_AC& name, SInt16* attributes = nullptr);
    // The image's views read into the clip, showing the texts they name: from the lists given
    // first, then from the document's own files. The window that came with them is the caller's.
    TWindow* ReadViewsWithTexts(TPasteVVV& clip, Handle image, const std::vector<const CRsrcInfo*>& texts);

    TProtoDocument* GetSourceDocument() const { return fSourceDocument; }
    // The lists whose texts stay behind, each with why: what is read of a damaged list is not
    // its texts, and they must not become another list's. A copied view that names one records
    // no text.
    struct CListLeft {
        ResID fID = 0;
        std::string fWhy;
        SInt32 fTextsLeft = 0;
    };
    void LeaveTextsOf(std::vector<CListLeft> lists) { fListsLeft = std::move(lists); }
    // Counts a text of the list as one that stays behind when the list is one of those; answers
    // whether it was.
    bool CountTextLeftBehind(ResID listID);
    // Each list and how many of its texts stay behind, for the user; empty when none do.
    std::string TextsLeft() const;

protected:
    void AddNewRsrcRef(TView* view, CAuxInfoItem& item);
    void AddStringRef(TView* view, CAuxInfoItem& item);
    void LocalGetResourceInfo(ResID id, ResType type, CStr255_AC& name, Handle& first, Handle& second,
                              SInt16& firstAttributes, SInt16& secondAttributes);

    TProtoDocument* fSourceDocument;  // not owned
    std::vector<CListLeft> fListsLeft;
};
