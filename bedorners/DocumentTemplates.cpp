/*
 * Finds a class's template in the document's collection first, then in the application's, and
 * fetches it from the collection that answered.
 */
#include "bedorners/DocumentTemplates.h"

#include "app/util/CLSSMgr.h"

SInt32 CDocumentTemplates::FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const {
    fromApplication = false;
    // Position 0 means not found; the flag stays false unless the application's collection
    // answered.
    if (className.IsEmpty()) return 0;
    if (fDocument)
        if (SInt32 position = fDocument->FindCLSSTemplate(className)) return position;
    if (fApplication)
        if (SInt32 position = fApplication->FindCLSSTemplate(className)) {
            fromApplication = true;
            return position;
        }
    return 0;
}

const CLSSData* CDocumentTemplates::GetCLSSTemplate(SInt32 position, bool fromApplication) const {
    const CLSSMgr* templates = fromApplication ? fApplication : fDocument;
    return templates ? templates->GetCLSSTemplate(position) : nullptr;
}
