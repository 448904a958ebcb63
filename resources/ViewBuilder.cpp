/*
 * Makes views by their registered class name, places them, and streams a finished tree into 'View'
 * bytes. The streaming goes through the current view server, which must exist before
 * StreamViewResource is called.
 */
#include "resources/ViewBuilder.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/ViewServer.h"

std::unique_ptr<TView> NewViewOfClass(std::string_view className) {
    std::unique_ptr<MStreamable_AC> object(CClassRegistration_AC::NewByClassName(className));
    if (!object) ThrowException_AC(paramErr, "no class " + std::string(className) + " is registered");
    auto* view = dynamic_cast<TView*>(object.get());
    if (!view) ThrowException_AC(paramErr, "class " + std::string(className) + " makes no views");
    // Ownership passes from the MStreamable_AC pointer to the TView pointer only after the cast
    // succeeds, so each failed check above still deletes the object.
    object.release();
    return std::unique_ptr<TView>(view);
}

void PlaceView(TView& view, SInt32 left, SInt32 top, SInt32 width, SInt32 height, IdentifierType identifier) {
    view.Locate(CLongPoint_AC(left, top), false);
    view.Resize(CLongPoint_AC(width, height), false);
    view.SetIdentifier(identifier);
}

std::vector<UInt8> StreamViewResource(const TView& root) {
    TViewServer* server = TViewServer::GetViewServer();
    if (!server) ThrowException_AC(paramErr, "'View' resources are written by a view server, and none exists");
    OwnedHandle h(server->WriteViewsToHandle(&root));
    ThrowIfNULL_AC(h.get());
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    // The vector takes its own copy of the handle's bytes, its whole current size, before the
    // handle goes out of scope.
    return std::vector<UInt8>(bytes, bytes + GetHandleSize(h.get()));
}
