// Where a read finds class templates: a document's own templates first, then the application's.
// The document that owns them lives above the streams, so the view server knows it only
// through this interface.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class CLSSData;

class MCLSSTemplateSource {
public:
    virtual ~MCLSSTemplateSource() = default;

    // The 1-based position of the class's template, with fromApplication telling which
    // collection holds it; 0 when neither has it or the name is empty.
    virtual SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const = 0;
    // The template at a position FindCLSSTemplate gave; nullptr for any other position.
    virtual const CLSSData* GetCLSSTemplate(SInt32 position, bool fromApplication) const = 0;

    // Puts copies of the items of the template's base templates in front of the items of
    // `into`, walking up the base-class names until one has no template, so that the root-most
    // template's items come first. A base met twice (a cycle of base names) ends the walk.
    void ReadBaseData(const CLSSData& tmpl, CLSSData& into) const;

protected:
    MCLSSTemplateSource() = default;
    MCLSSTemplateSource(const MCLSSTemplateSource&) = default;
    MCLSSTemplateSource& operator=(const MCLSSTemplateSource&) = default;
};
