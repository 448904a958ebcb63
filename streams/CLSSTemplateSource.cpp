/*
 * Walks a template's chain of base-class names and appends each base template found through
 * FindCLSSTemplate and GetCLSSTemplate to `into`, until a name has no template.
 */
#include "streams/CLSSTemplateSource.h"

#include <unordered_set>

#include "streams/CLSSData.h"

void MCLSSTemplateSource::ReadBaseData(const CLSSData& tmpl, CLSSData& into) const {
    // The template itself starts out as seen, so a chain of base names that leads back to it ends
    // before appending it again.
    std::unordered_set<const CLSSData*> seen{&tmpl};
    CStr255_AC baseName = tmpl.fBaseClassName;
    for (;;) {
        bool fromApplication = false;
        SInt32 position = FindCLSSTemplate(baseName, fromApplication);
        const CLSSData* base = position ? GetCLSSTemplate(position, fromApplication) : nullptr;
        if (!base) return;
        // The insert fails for a base already seen, so with names A to B to A the walk stops after
        // B.
        if (!seen.insert(base).second) return;
        into.AppendData(*base);
        baseName = base->fBaseClassName;
    }
}
