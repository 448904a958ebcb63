// The view helpers: one per view class beyond the standard framework classes, kept in the order
// they were registered. A helper's 1-based position fixes its palette tool (4023 + position).
#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/MacTypes.h"

class TView;
class CHandleStream_AC;
class CWriteRez;

class CViewHelper {
public:
    virtual ~CViewHelper() = default;

    // The name the palette shows for the helper's creation tool.
    virtual void GetToolName(CStr255_AC& name) const = 0;
    // The 'cicn' of the helper's palette tool and of its rows in the hierarchy.
    virtual SInt16 GetHierarchyIconID() const = 0;
    // That colour icon, loaded through the current resource chain; none when it is missing.
    virtual std::optional<ColorIcon> GetToolSmallIcon() const { return GetColorIcon(GetHierarchyIconID()); }

    // The class name (registered, without its first character) of the views the helper serves.
    virtual CStr255_AC GetClassName() const { return {}; }
    // Whether the helper's views keep a text in the 'STR#' of their view resource, and where
    // their reference to it is; a helper whose views keep none answers no and leaves the
    // reference alone.
    virtual bool NeedsToSaveStr() const { return false; }
    virtual void GetStrItems(TView* /*view*/, CStr255_AC& text, SInt16& listID, SInt16& index) const {
        text.Clear();
        listID = -1;
        index = 1;
    }
    virtual void SetStrItems(TView* /*view*/, SInt16 /*listID*/, SInt16 /*index*/) const {}

    // --- What the 3.0 Rez writer asks of the helper of a signature ---
    // The signature of the helper's view class; 0, the answer of a helper that writes no Rez
    // text, is nobody's.
    virtual OSType GetSignature() const { return 0; }
    // The Rez template name of the view class, and its class name.
    virtual void GetSignatureName(CStr255_AC& name) const { name.Clear(); }
    virtual void GetBaseViewClassName(CStr255_AC& name) const { name.Clear(); }
    // The signature of the framework class the helper's view class extends.
    virtual OSType GetBaseSignature() const { return 'view'; }
    // Writes the fields of the helper's own class, read from the stream after the base class's,
    // through the writer's item operations; false when the helper does not know them, and the
    // writer shows the bytes as they stand.
    virtual bool Write3OhTemplate(CHandleStream_AC&, CWriteRez&) { return false; }
};

SInt16 GetNumberOfViewHelpers();
// The helper at 1-based position n; null outside 1 … GetNumberOfViewHelpers().
CViewHelper* GetIndexedViewHelper(SInt16 n);
// The helper whose class name is the name (the system's text comparison); null for none.
CViewHelper* GetViewHelperWithName(const CStr255_AC& name);
// The first helper whose signature is the given one; null when none is.
CViewHelper* GetViewHelperWithSignature(OSType signature);
// Appends a helper; the list owns it until FreeViewHelpersList.
void RegisterViewHelper(std::unique_ptr<CViewHelper> helper);
