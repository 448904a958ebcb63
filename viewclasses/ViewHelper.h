// The view helpers: one per view class beyond the standard framework classes, kept in the order
// they were registered. A helper's 1-based position fixes its palette tool (4023 + position).
#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/MacTypes.h"

class CViewHelper {
public:
    virtual ~CViewHelper() = default;

    // The name the palette shows for the helper's creation tool.
    virtual void GetToolName(CStr255_AC& name) const = 0;
    // The 'cicn' of the helper's palette tool and of its rows in the hierarchy.
    virtual SInt16 GetHierarchyIconID() const = 0;
    // That colour icon, loaded through the current resource chain; none when it is missing.
    virtual std::optional<ColorIcon> GetToolSmallIcon() const { return GetColorIcon(GetHierarchyIconID()); }
};

SInt16 GetNumberOfViewHelpers();
// The helper at 1-based position n; null outside 1 … GetNumberOfViewHelpers().
CViewHelper* GetIndexedViewHelper(SInt16 n);
// Appends a helper; the list owns it until FreeViewHelpersList.
void RegisterViewHelper(std::unique_ptr<CViewHelper> helper);
