// The framework's view server: turns a 'View' resource (or a handle with the same bytes) into a
// tree of live views and writes a tree back. A 'View' image is the version word 0x0300 and one
// object record, the root view, written as a signature object.
#pragma once

#include <memory>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/HandleStream_AC.h"

class TDocument;
class TView;
class TWindow;

inline constexpr SInt16 kViewResourceVersion = 0x0300;
inline constexpr ResType kViewResourceType = 'View';
// A view stream grows its handle by at least this much at a time.
inline constexpr SInt32 kViewStreamGrowth = 4;

class TViewServer {
public:
    // The new server becomes the current one, and the one it replaces is destroyed.
    TViewServer();
    virtual ~TViewServer();
    TViewServer(const TViewServer&) = delete;
    TViewServer& operator=(const TViewServer&) = delete;

    // Reads the 'View' resource and completes the new hierarchy (HandlePostCreate, AdjustFrame).
    virtual TView* DoCreateViews(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset);
    // A window and its subviews from the 'View' resource of that ID, for the document (which
    // then holds it among its windows) or for none; none when the resource's root is no window.
    TWindow* NewTemplateWindow(ResID id, TDocument* document);
    // The root of the 'View' resource of that ID, or none (an incompatible version is reported
    // to the programmer, not the user). The resource's bytes are left whole on every path.
    virtual TView* ReadViewsFromResource(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset);
    // The root read from a stream positioned after the version word, or none. The caller owns
    // the root unless it was added to the superview.
    virtual TView* ReadViewsFrom(CStream_AC& stream, TView* superView, const CLongPoint_AC& offset);
    virtual void WriteViewsToResource(const TView* view, ResID id, const CStr255_AC& name, SInt16 attributes);
    // A new handle (the caller's) holding exactly the 'View' image of the view.
    virtual Handle WriteViewsToHandle(const TView* view);
    // A big-endian handle stream over the handle (or the 'View' resource of that ID) with a
    // context seeded with the shared adorners. Destroying it cuts the handle at its position.
    virtual std::unique_ptr<CHandleStream_AC> DoMakeViewStream(ResID id, Handle h);

    static TViewServer* GetViewServer() { return fgViewServer; }

private:
    static TViewServer* fgViewServer;  // owned: the current view server
};

// Moves a stream over a resource's handle to its end before the stream goes, so that destroying
// it leaves all of the resource's bytes, however far the reading got.
class CKeepWholeOnExit {
public:
    explicit CKeepWholeOnExit(CRandomAccessStream_AC& stream) : fStream(stream) {}
    ~CKeepWholeOnExit() {
        try {
            fStream.SetPosition(fStream.GetSize());
        } catch (...) {
            // Moving to the size a handle stream holds cannot fail; nothing better to do if it did.
        }
    }

private:
    CRandomAccessStream_AC& fStream;
};

// The context every view stream starts with: the seven shared adorners at indices 1 to 7.
std::unique_ptr<CStreamContext_AC> NewViewStreamContext();
// A big-endian view stream over the handle, with the context above; it cuts the handle at its
// position when destroyed.
std::unique_ptr<CHandleStream_AC> NewViewStream(Handle h);

// Whether a 'View' image is an ISO view (its first big-endian word is not 0x0300), with its name,
// the length-prefixed string at its start (clamped to the bytes present). A handle shorter than
// the version word is no ISO view but a damaged one, which its read reports as such.
bool IsISOView(Handle h, CStr255_AC& name);
