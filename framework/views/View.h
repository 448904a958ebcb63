// A rectangle of a window's content with its subviews, drawing environment and adorners: every
// object a 'View' resource holds as a view is one of these.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/RefCountable_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/EventHandler.h"

class CGrafPort;
class CDragItemIterator;
class TAdorner;
class TAdornerList;
class TDocument;
class TDrawingEnvironment;
class TScroller;
class TToolboxEvent;
class TTracker;
class TWindow;

// How a view's height or width follows its superview (the low four bits of a determiner byte).
using SizeDeterminer = UInt8;
inline constexpr SizeDeterminer sizeSuperView = 0;
inline constexpr SizeDeterminer sizeRelSuperView = 1;
inline constexpr SizeDeterminer sizePage = 2;
inline constexpr SizeDeterminer sizeFillPages = 3;
inline constexpr SizeDeterminer sizeVariable = 4;
inline constexpr SizeDeterminer sizeFixed = 5;

// The two forms a view's fields are framed in.
inline constexpr UInt16 kViewVersion3 = 0x0300;
inline constexpr UInt16 kViewVersionR13 = 0x1300;

inline constexpr SInt16 kNoResource = -1;

class TView : public TEventHandler {
public:
    TView();
    TView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer = sizeVariable,
          SizeDeterminer vDeterminer = sizeVariable);
    ~TView() override;  // frees the subviews, behaviors, drawing environment and adorner list

    static constexpr OSType kSignature = 'view';
    OSType GetStandardSignature() const override { return kSignature; }

    // The stream fields. Subclasses with fields of their own override ReadFields and WriteFields,
    // call the base version first and then read or write their own.
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;
    virtual void ReadFields(CStream_AC* stream);
    virtual void ReadSubViews(CStream_AC* stream);
    virtual void WriteFields(CStream_AC* stream) const;
    virtual void WriteSubViews(CStream_AC* stream) const;

    // Geometry, in the superview's coordinates.
    const CLongPoint_AC& GetLocation() const { return fLocation; }
    const CLongPoint_AC& GetSize() const { return fSize; }
    virtual void Locate(const CLongPoint_AC& location, bool invalidate);
    virtual void Resize(const CLongPoint_AC& size, bool invalidate);
    SizeDeterminer GetHorizontalDeterminer() const { return fHorizontalDeterminer; }
    SizeDeterminer GetVerticalDeterminer() const { return fVerticalDeterminer; }
    void SetSizeDeterminers(SizeDeterminer horizontal, SizeDeterminer vertical);

    bool IsShown() const { return fShown; }
    void SetShown(bool shown) { fShown = shown; }
    UInt16 GetViewVersion() const { return fViewVersion; }
    void SetViewVersion(UInt16 version) { fViewVersion = version; }
    SInt32 GetUserArea() const { return fUserArea; }
    void SetUserArea(SInt32 userArea) { fUserArea = userArea; }
    OSType GetStoredSignature() const { return fStoredSignature; }

    // Target, cursor and help settings, as streamed.
    bool WantsToBeTarget() const { return fWantsToBeTarget; }
    void SetWantsToBeTarget(bool wants) { fWantsToBeTarget = wants; }
    bool HandlesCursor() const { return fHandlesCursor; }
    bool LetsSubViewsHandleCursor() const { return fLetsSubViewsHandleCursor; }
    void SetHandlesCursor(bool handles, bool letSubViews) {
        fHandlesCursor = handles;
        fLetsSubViewsHandleCursor = letSubViews;
    }
    SInt16 GetCursorID() const { return fCursorID; }
    void SetCursorID(SInt16 id) { fCursorID = id; }
    bool HandlesHelp() const { return fHandlesHelp; }
    bool LetsSubViewsHandleHelp() const { return fLetsSubViewsHandleHelp; }
    void SetHandlesHelp(bool handles, bool letSubViews) {
        fHandlesHelp = handles;
        fLetsSubViewsHandleHelp = letSubViews;
    }
    SInt16 GetHelpID() const { return fHelpID; }
    SInt16 GetHelpIndex() const { return fHelpIndex; }
    void SetHelp(SInt16 id, SInt16 index) {
        fHelpID = id;
        fHelpIndex = index;
    }

    // Drag and drop as a TDragDropBehavior sets it up; a drag-move between two views needs equal
    // drag contexts.
    bool IsDraggable() const { return fDraggable; }
    void SetDraggable(bool draggable) { fDraggable = draggable; }
    bool IsDroppable() const { return fDroppable; }
    virtual void SetDroppable(bool droppable) { fDroppable = droppable; }
    SInt16 GetMoveMode() const { return fMoveMode; }
    void SetMoveMode(SInt16 moveMode) { fMoveMode = moveMode; }
    IdentifierType GetDragContext() const { return fDragContext; }
    void SetDragContext(IdentifierType context) { fDragContext = context; }
    // A press on the content of a draggable view asks for the tracker that drags it (nullptr:
    // no drag; the base makes one for a draggable view). When the drag starts the view adds its
    // content to the current drag (DoAddDragContent; a plain view has none); a view under the
    // release takes it through DoReceiveDrop once it answered WillAcceptDrop (the base: when
    // droppable and there are items).
    virtual TTracker* DoMakeDragTracker(CommandNumber itsCommandNumber, const CLongPoint_AC& mouse,
                                        const TToolboxEvent* event);
    virtual void DoAddDragContent() {}
    virtual bool WillAcceptDrop(CDragItemIterator& items);
    virtual void DoReceiveDrop(CDragItemIterator&, const CLongPoint_AC&) {}

    // The hierarchy. The view owns its subviews, front to back.
    TView* GetSuperView() const { return fSuperView; }
    SInt32 CountSubViews() const { return SInt32(fSubViews.size()); }
    TView* GetSubView(SInt32 index) const { return fSubViews[size_t(index)].get(); }  // 0-based
    // Takes ownership of the view as the last subview. A view that already has a superview, or
    // that is this view or one of its ancestors, is refused (paramErr) and stays the caller's.
    virtual void AddSubView(TView* view);
    // The same at a 0-based place among the subviews (the end past the last); the others keep
    // their order.
    void InsertSubView(TView* view, SInt32 index);
    // Takes the subview out and gives it back to the caller; nullptr when it is no subview.
    TView* RemoveSubView(TView* view);
    // The same for many views in one pass, the other subviews keeping their order: one at a time,
    // each would move up the subviews behind it. The views taken out (those of the list that are
    // subviews) are the caller's, in the order they stood.
    std::vector<TView*> RemoveSubViews(const std::vector<TView*>& views);
    std::vector<TView*> RemoveAllSubViews();
    // Each view at its 0-based place, the places ascending (no two the same), as InsertSubView of
    // one after the other, in one pass. All are refused (paramErr) when one would be, or the
    // places do not ascend, and stay the caller's.
    void InsertSubViews(const std::vector<std::pair<SInt32, TView*>>& placed);
    bool IsAncestorOrSelf(const TView* view) const;  // view is this view or one of its superviews

    // Counted: views may share one (a stream refers back to it). Setting one releases the one
    // held before, and the last view to let go of one destroys it.
    TDrawingEnvironment* GetDrawingEnvironment() const { return fDrawingEnvironment.get(); }
    void SetDrawingEnvironment(TDrawingEnvironment* environment);
    TAdornerList* GetAdornerList() const { return fAdornerList.get(); }
    void SetAdornerList(TAdornerList* adornerList);
    // Adds to the adorner list, making one when there is none, and tells the adorner
    // (AddedToView); false, with nothing told, for a duplicate entry.
    bool AddAdorner(TAdorner* adorner, SInt8 priority);
    // Takes every entry of the adorner out, telling it once (RemovedFromView) before the list
    // lets go of it; false when the view had none.
    bool RemoveAdorner(TAdorner* adorner);
    // Empties the view's adorner list, telling each adorner in list order; a list that other
    // views share is let go of instead.
    void RemoveAllAdorners();

    // The bytes that followed the known fields of an R13 view when it was read; owned.
    Handle GetTemplateUnknownData() const { return fTemplateUnknownData; }
    void SetTemplateUnknownData(Handle data);

    // Completes a hierarchy just made: DoPostCreate on this view and then on every subview.
    void HandlePostCreate(TDocument* document);
    virtual void DoPostCreate(TDocument*) {}
    // Brings the frame in line with ComputeFrame.
    virtual void AdjustFrame();
    // The frame the view should have, worked out from the frame passed in: the base gives a
    // view whose determiner is sizeSuperView its superview's width or height. A view that
    // fits itself to its contents adjusts it further.
    virtual void ComputeFrame(CLongRect_AC& newFrame);
    // Told after the superview's frame changed (moved or resized): the base applies the size
    // determiners to the change and then ComputeFrame.
    virtual void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate);
    // Told after a subview's frame changed; the base asks nothing more of the view.
    virtual void SubViewChangedFrame(TView* subView, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                     bool invalidate);
    // Makes the view and every subview (each through its own BeInDocument) belong to the
    // document; nullptr takes them out of it. A view that was given no document belongs to
    // its superview's, or to its window's.
    virtual void BeInDocument(TDocument* document);

    // Run time: geometry and coordinates -----------------------------------------------------
    // View coordinates are 32-bit: a view's extent is (0, 0) to its size; its frame is the
    // extent placed at its location in the superview. Window coordinates are those of the root
    // view (for a window, its content); global coordinates are screen pixels.
    CLongRect_AC GetExtent() const { return CLongRect_AC(0, 0, fSize.h, fSize.v); }
    CLongRect_AC GetFrame() const { return CLongRect_AC(fLocation, fLocation + fSize); }
    // What printing the view covers, from (0, 0): its extent, unless the view reaches less far
    // than its size says (a container sized for editing rather than for what it holds).
    virtual CLongRect_AC GetPrintExtent() const { return GetExtent(); }
    void SetFrame(const CLongRect_AC& frame, bool invalidate);
    void LocalToSuperView(CLongPoint_AC& point) const { point += fLocation - SuperTranslation(); }
    void SuperToLocal(CLongPoint_AC& point) const { point -= fLocation - SuperTranslation(); }
    // How far the subviews are scrolled: a subview located at p shows at p - translation in
    // this view. Only scrollers move it; it is never streamed.
    const CLongPoint_AC& GetTranslation() const { return fTranslation; }
    void LocalToWindow(CLongPoint_AC& point) const;
    void WindowToLocal(CLongPoint_AC& point) const;
    void LocalToWindowRect(CLongRect_AC& rect) const;
    void LocalToGlobal(CLongPoint_AC& point) const;
    void GlobalToLocal(CLongPoint_AC& point) const;
    // QuickDraw coordinates: those of the port while this view is focused. They equal view
    // coordinates unless the view lies more than 16384 pixels from its window's origin, when
    // the port is shifted so that the part of the view in the window fits 16 bits.
    Point ViewToQDPt(const CLongPoint_AC& point) const;
    Rect ViewToQDRect(const CLongRect_AC& rect) const;  // pinned to 16 bits
    CLongPoint_AC QDToViewPt(Point point) const;
    CRect_AC GetQDExtent() const { return ViewToQDRect(GetExtent()); }

    TView* GetRootView();
    TWindow* GetWindow() const;  // the window at the root; nullptr for a view outside any window
    virtual TDocument* GetDocument() const;
    // The scroller the view lies in (the nearest superview that is one); with `immediateSuperView`
    // only the direct superview counts.
    virtual TScroller* GetScroller(bool immediateSuperView) const;

    // Run time: state --------------------------------------------------------------------------
    virtual void Show(bool state, bool redraw);
    // Shown, and every superview too (the window itself included).
    bool IsVisible() const;
    // Enabled for the mouse; a control is not while it is dimmed.
    virtual bool IsViewEnabled() const { return IsEnabled(); }
    void ViewEnable(bool state, bool redraw);
    bool IsActive() const { return fActive; }
    // The view and its subviews become active or inactive (an inactive view draws dimmed).
    virtual void SetActiveState(bool state, bool redraw);
    // How SetActiveState reaches the subviews; a view whose own active state means more than
    // its window's activation (a control's dimming) keeps it apart.
    virtual void SuperViewActivated(bool state) { SetActiveState(state, false); }
    // Deep, in subview order, hidden views included. FindSubView raises memFullErr (the
    // framework's error for a missing part) when no view has the identifier; SearchSubView
    // answers nullptr. The view itself is not searched.
    TView* FindSubView(IdentifierType identifier) const;
    TView* SearchSubView(IdentifierType identifier) const;

    // Run time: drawing ------------------------------------------------------------------------
    // Makes the view's window port current with the origin and clip set for the view; false
    // when the view cannot draw (no open window, or not visible).
    bool Focus() const;
    static const TView* GetFocusedView();
    // The drawing pass: the drawing environment, the adorners by priority around Draw, the
    // behaviors' Draw, then the subviews that meet the area (view coordinates).
    void HandleDraw(const CLongRect_AC& area);
    virtual void Draw(const CLongRect_AC& area);
    // Damage: the area (view coordinates, cut to the view's visible part) is redrawn by the
    // next update of its window. ForceRedraw damages the whole extent.
    void InvalidateRect(const CLongRect_AC& area);
    void ForceRedraw() { InvalidateRect(GetExtent()); }
    void ValidateRect(const CLongRect_AC& area);
    // Redraws the damaged part of the view's window now.
    void Update();
    // The drawing pass of HandleDraw into `port` instead of the view's window, with the view's
    // (0, 0) at `portLocation` (local coordinates of the port): for pictures and printed pages
    // of views that need not be in any window. Only `area` (view coordinates) is drawn.
    void DrawIntoPort(CGrafPort* port, const CLongRect_AC& area, const CLongPoint_AC& portLocation);
    // True while WriteToDeskScrap records the view's picture, for views that draw something
    // other than their content on screen only.
    static inline bool gDrawingPictScrap = false;

    // Run time: mouse and cursor -------------------------------------------------------------
    // The deepest shown view under the point (local coordinates), front-most subview first; this
    // view when no subview contains it; nullptr when the view does not contain the point.
    TView* FindViewAt(const CLongPoint_AC& localPoint);
    // A mouse-down at a point of this view: the front-most shown subview under it gets it first;
    // a view that does not take it lets its superview try. A view takes it when it is enabled
    // and one of its behaviors or its own DoMouseCommand answers true. A disabled view, and the
    // views inside it, get the click only when one of its enabled behaviors, anywhere in the
    // chain, takes a disabled view's clicks; that behavior alone then sees it.
    bool HandleMouseDown(const CLongPoint_AC& localPoint, TToolboxEvent* event, CPoint_AC hysteresis);
    virtual bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis);
    // The cursor over a point of this view: subviews first, where they may handle it.
    bool HandleCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn);
    bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) override;

    // Clipboard hooks for a view that serves as a clip view. WriteToDeskScrap puts the view's
    // drawing on the desk scrap as a "PICT" picture of its extent; the clipboard has zeroed the
    // scrap before, and subclasses add their own flavors after calling it.
    virtual bool ContainsClipType(ResType type) const;
    virtual void WriteToDeskScrap();
    // The two halves of the picture WriteToDeskScrap puts: whether the extent fits a picture
    // (a picture's frame is 16 bits a side; an empty view has none), and the picture's bytes
    // (none when the view does not fit or it cannot be recorded).
    bool FitsDeskScrapPicture() const;
    std::optional<std::vector<UInt8>> RecordDeskScrapPicture();

    TEventHandler* GetNextHandler() const override;

protected:
    CLongPoint_AC fLocation;
    CLongPoint_AC fSize;
    SizeDeterminer fVerticalDeterminer = sizeVariable;
    SizeDeterminer fHorizontalDeterminer = sizeVariable;
    bool fShown = true;
    bool fWantsToBeTarget = false;
    bool fHandlesCursor = true;
    bool fLetsSubViewsHandleCursor = true;
    SInt16 fCursorID = kNoResource;
    bool fHandlesHelp = true;
    bool fLetsSubViewsHandleHelp = true;
    SInt16 fHelpID = kNoResource;
    SInt16 fHelpIndex = 1;
    SInt32 fUserArea = 0;
    OSType fStoredSignature = kNoIdentifier;  // as found when read; nothing else consults it
    UInt16 fViewVersion = kViewVersionR13;
    bool fDraggable = false;
    bool fDroppable = false;
    SInt16 fMoveMode = 0;  // neverMove
    IdentifierType fDragContext = kNoIdentifier;
    CLongPoint_AC fTranslation;  // run time

private:
    // The first enabled behavior that takes the clicks of a disabled view; nullptr when none.
    TBehavior* DisabledClickTaker() const;
    // Tells the subviews and the superview that the frame was oldFrame before.
    void FrameChanged(const CLongRect_AC& oldFrame, bool invalidate);
    CLongPoint_AC SuperTranslation() const { return fSuperView ? fSuperView->fTranslation : CLongPoint_AC(); }
    CRefPtr_AC<TDrawingEnvironment> fDrawingEnvironment;
    CRefPtr_AC<TAdornerList> fAdornerList;
    Handle fTemplateUnknownData = nullptr;  // owned
    std::vector<std::unique_ptr<TView>> fSubViews;
    TView* fSuperView = nullptr;     // not owned: the superview owns us
    TDocument* fDocument = nullptr;  // not owned: set by BeInDocument
    bool fActive = true;             // run time only
};
