/*
 * Tells creation tools from the others: the standard ones up to 4021, and from 4024 on one per
 * registered view helper.
 */
#include "editor/ToolSelection.h"

#include "app/util/EditorGlobals.h"
#include "viewclasses/ViewHelper.h"

namespace {
constexpr SInt16 kLastStandardCreationTool = 4021;
constexpr SInt16 kFirstHelperTool = 4024;
}  // namespace

bool IsCreationTool(SInt16 tool, SInt16 numberOfViewHelpers) {
    if (tool >= kFirstCreationTool && tool <= kLastStandardCreationTool) return true;
    // Summed in 32 bits, so a large helper count cannot wrap.
    return tool >= kFirstHelperTool && SInt32(tool) <= kFirstHelperTool - 1 + SInt32(numberOfViewHelpers);
}

bool CreationToolSelected() { return IsCreationTool(gActiveTool, GetNumberOfViewHelpers()); }
