// Resource IDs for the resources a document takes in (pasted, carried along with a view resource,
// picked from another file, made as a new text style): free in every file the document's
// resources are looked up in, the application's own included, so that a resource taken in never
// stands in front of one the document's views already find under that ID.
#pragma once

#include <span>

#include "framework/toolbox/MacTypes.h"

class TProtoDocument;

// The resource of the type and ID as the document finds it: in its scratch file, its own file, a
// file opened before them that belongs to no document (a shared file), or the application's
// file; null when none holds it. Only looked up, not loaded.
Handle ChainResource(const TProtoDocument& document, ResType type, ResID id);
bool ChainHoldsResource(const TProtoDocument& document, ResType type, ResID id);

// The wanted ID when none of those files holds a resource of any of the types under it; else
// NewChainFreeRsrcID with the document's scratch file current.
ResID ChainFreeRsrcID(const TProtoDocument& document, std::span<const ResType> types, ResID wanted);

// A new ID that every type may be given (at least 128, never 200 or 202, nor a type's own
// reserved IDs) and that no file of the current file's chain, nor of the document's (when there
// is one), holds for any of the types: drawn at random as the Resource Manager draws, then looked
// for in turn. Raises when there is none.
ResID NewChainFreeRsrcID(const TProtoDocument* document, std::span<const ResType> types);
