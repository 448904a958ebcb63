// The searches of the find commands over one view resource's tree: objects by class name, views
// by label text, and views that refer to a resource of a given ID. Each match becomes one record
// of the results array that the find window lists.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/SortedArray_AC.h"
#include "framework/toolbox/MacTypes.h"

class CVBCManager;
class MStreamable_AC;
class TAdorner;
class TBehavior;
class TDrawingEnvironment;
class TView;

// The kinds of object a class-name search looks at, as bits of its find set.
inline constexpr UInt16 kFindViews = 1;
inline constexpr UInt16 kFindBehaviors = 2;
inline constexpr UInt16 kFindAdorners = 4;
inline constexpr UInt16 kFindDrawingEnvs = 8;
inline constexpr UInt16 kFindAllKinds = kFindViews | kFindBehaviors | kFindAdorners | kFindDrawingEnvs;

// What a view refers to, as the resource-ID search names it.
inline constexpr const char* kFindTextStyleKind = "TXTS";
inline constexpr const char* kFindStrListKind = "STR#";
inline constexpr const char* kFindPictureKind = "TPicture";
inline constexpr const char* kFindIconKind = "TIcon";
inline constexpr const char* kFindSmallIconKind = "TSmallIcon";
inline constexpr const char* kFindPopupKind = "TPopup";
inline constexpr const char* kFindPatternKind = "TPattern";

// One match: the view resource, the view, and the behavior, adorner or drawing environment of
// the view that matched (none for a view).
struct SFindResults {
    SFindResults() = default;
    SFindResults(ResID rsrcID, ResType rsrcType, const CStr255_AC& rsrcName, IdentifierType viewID,
                 const CStr255_AC& viewClassName, bool isAdorner, bool isBehavior, IdentifierType bedornerID,
                 const CStr255_AC& bedornerClassName)
        : fRsrcID(rsrcID), fRsrcType(rsrcType), fRsrcName(rsrcName), fViewID(viewID), fViewClassName(viewClassName),
          fIsAdorner(isAdorner), fIsBehavior(isBehavior), fBedornerID(bedornerID),
          fBedornerClassName(bedornerClassName) {}

    ResID fRsrcID = 0;
    ResType fRsrcType = 0;
    CStr255_AC fRsrcName;
    IdentifierType fViewID = kNoIdentifier;
    CStr255_AC fViewClassName;  // without the editor's suffix
    bool fIsAdorner = false;
    bool fIsBehavior = false;
    IdentifierType fBedornerID = kNoIdentifier;
    CStr255_AC fBedornerClassName;  // empty for a view
};

// The matches in the order they were found: every record compares equal, so a record put in
// order goes after all the others.
class CFindResultsArray : public TemplateSortedArray_AC<SFindResults> {
public:
    CFindResultsArray() = default;
};

class CFindMgr {
public:
    // Neither is owned; the manager's tree must be read.
    CFindMgr(CVBCManager* manager, CFindResultsArray* results);
    virtual ~CFindMgr() = default;
    CFindMgr(const CFindMgr&) = delete;
    CFindMgr& operator=(const CFindMgr&) = delete;

    void FindObjectsWithClassName(const CStr255_AC& className, UInt16 findSet);
    void FindViewsWithLabelText(const CStr255_AC& text, bool caseSensitive);
    // `kind` is one of the kinds above; any other finds nothing but a string-list window title.
    void FindViewsWithResource(SInt16 id, const CStr255_AC& kind);

    void SearchOneView(TView* view, const CStr255_AC& className, UInt16 findSet);
    void SearchBehaviors(TView* view, const CStr255_AC& className);
    void SearchAdorners(TView* view, const CStr255_AC& className);
    void SearchDrawingEnvs(TView* view, const CStr255_AC& className);
    void TextSearchOneView(TView* view, const CStr255_AC& text, bool caseSensitive);
    void ResSearchOneView(TView* view, SInt16 id, const CStr255_AC& kind);

    void AddViewToArray(TView* view);
    void AddBehaviorToArray(TView* view, TBehavior* behavior);
    void AddAdornerToArray(TView* view, TAdorner* adorner);
    void AddDrawingEnvToArray(TView* view, TDrawingEnvironment* environment);

    // The ID of what the view refers to as `kind` names it; -1 for none.
    static SInt16 ReferencedID(const TView* view, const CStr255_AC& kind);

private:
    // The view's record, completed with the object that matched on it.
    void AddBedornerToArray(TView* view, const MStreamable_AC* object, IdentifierType id, bool adorner, bool behavior);
    // The direct subviews of the proto view, each with its own subviews depth first.
    template <class Visit>
    void ForEachView(Visit visit);

    CVBCManager* fManager;        // not owned
    CFindResultsArray* fResults;  // not owned
};
