#include "framework/views/ViewServer.h"

#include <algorithm>
#include <memory>
#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/documents/Document.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/foundation/ProgramReport_AC.h"

TViewServer* TViewServer::fgViewServer = nullptr;

std::unique_ptr<CStreamContext_AC> NewViewStreamContext() {
    auto context = std::make_unique<CStreamContext_AC>();
    for (TAdorner* shared :
         {TAdorner::fgDimAdorner, TAdorner::fgDrawAdorner, TAdorner::fgEraseAdorner, TAdorner::fgHiliteAdorner,
          TAdorner::fgPrintAdorner, TAdorner::fgResizeIconAdorner, TAdorner::fgSelectionAdorner})
        context->AppendNew(shared);
    return context;
}

bool IsISOView(Handle h, CStr255_AC& name) {
    name.Clear();
    SInt32 size = h && !IsEmptyHandle(h) ? GetHandleSize(h) : 0;
    // Too short for the version word: a damaged view, whose read then says what is wrong, not
    // one of another format.
    if (size < 2) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    if (GetBigEndian16(bytes) == UInt16(kViewResourceVersion)) return false;
    SInt32 length = std::min<SInt32>(bytes[0], size - 1);
    name.Assign(reinterpret_cast<const char*>(bytes + 1), size_t(length));
    return true;
}

TViewServer::TViewServer() {
    TViewServer* previous = fgViewServer;
    fgViewServer = this;
    delete previous;
}

TViewServer::~TViewServer() {
    if (fgViewServer == this) fgViewServer = nullptr;
}

std::unique_ptr<CHandleStream_AC> TViewServer::DoMakeViewStream(ResID id, Handle h) {
    if (!h) {
        h = GetResource(kViewResourceType, id);
        ThrowIfNULLResource_AC(h);
    }
    return NewViewStream(h);
}

std::unique_ptr<CHandleStream_AC> NewViewStream(Handle h) {
    auto stream = std::make_unique<CHandleStream_AC>(h, kViewStreamGrowth, false);
    // Four bytes of growth at a time would reallocate the handle for nearly every value, and
    // copy all written so far each time (a reallocation that cannot grow in place copies), which
    // makes writing a large tree quadratic. The stream cuts the handle to what was written, so
    // the extra room never shows.
    stream->HandleRep()->SetProportionalGrowth(true);
    stream->AddFilter(new CBigEndianFilter_AC);
    stream->SetContext(NewViewStreamContext());
    return stream;
}

TView* TViewServer::ReadViewsFromResource(TDocument*, TView* superView, ResID id, const CLongPoint_AC& offset) {
    std::unique_ptr<CHandleStream_AC> stream = DoMakeViewStream(id, nullptr);
    CKeepWholeOnExit keepWhole(*stream);
    SInt16 version = ReadStreamValue_AC<SInt16>(*stream);
    if (version != kViewResourceVersion) {
        ProgramReport_AC("Incompatible version of 'View' resources");
        return nullptr;
    }
    return ReadViewsFrom(*stream, superView, offset);
}

TView* TViewServer::ReadViewsFrom(CStream_AC& stream, TView* superView, const CLongPoint_AC& offset) {
    // Each text of the views is an item of a string list, read in turn.
    CStringListReading lists;
    bool found = false;
    std::unique_ptr<TView> owned(ReadNewObject_AC<TView>(stream, found));
    if (!found || !owned) return nullptr;
    if (superView) superView->AddSubView(owned.get());
    TView* root = owned.release();  // the superview's, or the caller's
    if (offset != CLongPoint_AC()) {
        // Coordinates are 32-bit and wrap as they always did; a location read from a file may sit
        // anywhere, so the sum is formed without signed overflow.
        auto wrap = [](SInt32 a, SInt32 b) { return SInt32(UInt32(a) + UInt32(b)); };
        const CLongPoint_AC& at = root->GetLocation();
        root->Locate(CLongPoint_AC(wrap(at.h, offset.h), wrap(at.v, offset.v)), false);
    }
    return root;
}

TView* TViewServer::DoCreateViews(TDocument* document, TView* superView, ResID id, const CLongPoint_AC& offset) {
    TView* root = ReadViewsFromResource(document, superView, id, offset);
    if (root) {
        root->HandlePostCreate(document);
        root->AdjustFrame();
    }
    return root;
}

TWindow* TViewServer::NewTemplateWindow(ResID id, TDocument* document) {
    std::unique_ptr<TView> root(DoCreateViews(document, nullptr, id, CLongPoint_AC()));
    auto* window = dynamic_cast<TWindow*>(root.get());
    if (!window) return nullptr;
    root.release();
    if (document) document->AddWindow(window);
    return window;
}

Handle TViewServer::WriteViewsToHandle(const TView* view) {
    OwnedHandle h(NewHandle(1024));
    ThrowIfMemError_AC();
    {
        std::unique_ptr<CHandleStream_AC> stream = DoMakeViewStream(-1, h.get());
        WriteStreamData_AC(kViewResourceVersion, *stream);
        stream->WriteStreamObject(view, true);
    }  // the stream cuts the handle to what was written
    return h.release();
}

void TViewServer::WriteViewsToResource(const TView* view, ResID id, const CStr255_AC& name, SInt16 attributes) {
    OwnedHandle h(WriteViewsToHandle(view));
    ThrowIfNULL_AC(h.get(), memFullErr);

    SetResLoad(false);
    Handle existing = Get1Resource(kViewResourceType, id);
    SetResLoad(true);
    if (existing) {
        RemoveResource(existing);
        ThrowIfResError_AC();
        DisposeHandle(existing);
    }
    AddResource(h.get(), kViewResourceType, id, name.Pascal());
    ThrowIfResError_AC();
    Handle added = h.release();  // the resource file's from here on
    try {
        SetResAttrs(added, attributes);
        ThrowIfResError_AC();
        ChangedResource(added);
        ThrowIfResError_AC();
    } catch (...) {
        // A failed write adds no resource.
        RemoveResource(added);
        DisposeHandle(added);
        throw;
    }
}
