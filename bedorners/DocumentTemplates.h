// The class templates a document's reads consult: the document's own templates first, then the
// application-wide ones.
#pragma once

#include "streams/CLSSTemplateSource.h"

class CLSSMgr;

class CDocumentTemplates : public MCLSSTemplateSource {
public:
    // Either collection may be missing.
    CDocumentTemplates(const CLSSMgr* documentTemplates, const CLSSMgr* applicationTemplates)
        : fDocument(documentTemplates), fApplication(applicationTemplates) {}

    SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const override;
    const CLSSData* GetCLSSTemplate(SInt32 position, bool fromApplication) const override;

private:
    const CLSSMgr* fDocument;     // not owned
    const CLSSMgr* fApplication;  // not owned
};
