// The resources a view tree uses besides its texts: pictures, icons, small icons, patterns, menus
// (with their colour tables) and text styles. A whole view resource copied to another document
// takes them along; pasted, each goes in under its own ID when the target has that ID free (or
// finds the very same resource there), else under an ID free there, and the views are told the
// new ID.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "app/util/RsrcInfo.h"
#include "framework/foundation/List_AC.h"
#include "framework/toolbox/MacTypes.h"

class TProtoDocument;
class TView;

using CAssocList = TemplateAutoList_AC<CRsrcInfo>;

// One kind of reference a view holds: the resource types that share its ID.
enum class EAssocKind { kPicture, kIcon, kSmallIcon, kPattern, kMenu, kTextStyle };
// The types of a kind, in the order they are looked for.
std::span<const ResType> AssocTypes(EAssocKind kind);
// The kind a resource type belongs to; false for a type no view refers to this way.
bool AssocKindOfType(ResType type, EAssocKind& kind);

// (kind, ID the views name) → the ID they are to name in the target.
using CAssocRemap = std::map<std::pair<EAssocKind, ResID>, ResID>;

// Calls back with every reference the tree (the view and all below it) holds.
void ForEachAssocRef(TView* view, const std::function<void(TView*, EAssocKind, ResID)>& found);
// Gives each view the ID of the remap for the references it holds there; answers whether a
// reference changed.
bool RemapAssocRefs(TView* view, const CAssocRemap& remap);

// Copies (with name and attributes) of the resources the tree refers to that the document's
// scratch file or own file holds, appended to `into` once each (none of the application's).
void CollectAssocResources(TView* view, const TProtoDocument& source, CAssocList& into);

// What AddAssocToDocument put into the scratch file, for taking it out again.
using CAddedResources = std::vector<std::pair<ResType, ResID>>;
// Puts the carried resources into the document's scratch file: a group that no file the document
// finds resources in holds (the application's included), or whose resources it finds byte for
// byte, keeps its ID; another gets an ID free in all of them. Answers the remap.
CAssocRemap AddAssocToDocument(TProtoDocument& document, const CAssocList& carried, CAddedResources& added);
