#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/IncludeView.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/ViewServer.h"

void TIncludeView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(fIncludedResourceID, *stream);
    *stream << fIncludedLocation;
}

void TIncludeView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    ReadStreamData_AC(fIncludedResourceID, *stream);
    *stream >> fIncludedLocation;
}

void TIncludeView::WriteSubViews(CStream_AC* stream) const {
    WriteStreamData_AC(SInt16(0), *stream);
    // An include view that holds no included root (its resource was never read in) writes no
    // resource: an empty one would replace the resource it names.
    if (fIncludedResourceID == kNoResource || CountSubViews() == 0) return;
    TViewServer* server = TViewServer::GetViewServer();
    if (!server) ThrowException_AC(paramErr, "an include view is written without a view server");
    server->WriteViewsToResource(GetSubView(0), fIncludedResourceID, fResourceName, fResourceAttributes);
}

void TIncludeView::DoPostCreate(TDocument* document) {
    TView::DoPostCreate(document);
    if (fIncludedResourceID == kNoResource) return;
    TViewServer* server = TViewServer::GetViewServer();
    if (!server) ThrowException_AC(paramErr, "an include view is built without a view server");
    // The root comes in as a subview; the hierarchy's post-creation reaches it after this view.
    TView* root = server->ReadViewsFromResource(document, this, fIncludedResourceID, CLongPoint_AC());
    if (!root) return;
    const CLongPoint_AC extent = root->GetLocation() + root->GetSize();
    Resize(CLongPoint_AC(std::max(GetSize().h, extent.h), std::max(GetSize().v, extent.v)), false);
}
