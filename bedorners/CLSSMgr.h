// Members in bedorners/CLSSMgr.cpp and bedorners/CLSSTemplateDir.cpp (the folder of shared templates).
// A collection of class templates kept in the order of their class names: every document has
// one for the templates of its file, the application one for the shared templates.
#pragma once

#include <memory>
#include <string>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "streams/CLSSData.h"

// The item-type helpers' names, in type order; the template windows choose helpers by them.
extern const char* const kTemplateNames[kCLSSTypeCount];

class CLSSMgr {
public:
    CLSSMgr() = default;
    ~CLSSMgr();  // destroys the templates
    CLSSMgr(const CLSSMgr&) = delete;
    CLSSMgr& operator=(const CLSSMgr&) = delete;

    // Adds the template of every 'CLSS' resource of the current resource file alone, then
    // recomputes the base-class sizes. Resource Manager errors and malformed templates are
    // raised, and then none of the file's templates is added.
    void ReadCLSSInfo();
    // Reads the 'CLSS' resources of every file of the folder as ReadCLSSInfo does, then
    // recomputes the base-class sizes. A folder that cannot be listed is raised; a file that has
    // no resources or holds malformed templates is passed over, so one bad file does not keep
    // the others out. The current resource file is the same afterwards.
    void ReadTemplateDir(const std::string& folderPath);
    // Writes every template as a 'CLSS' resource with its ID and name into the open resource
    // file, replacing one of the same ID there.
    void WriteTemplatesToFile(SInt16 refNum) const;

    // The 1-based position of the class's template; 0 for an empty name or an absent class.
    SInt32 FindCLSSTemplate(const CStr255_AC& className) const;
    CLSSData* GetCLSSTemplate(SInt32 position) const;  // nullptr outside 1 .. CountTemplates()
    SInt32 CountTemplates() const { return fTemplates.GetSize(); }
    void AddCLSSTemplate(std::unique_ptr<CLSSData> tmpl);

    // Sets every template's total size to its data size plus the data sizes of its base
    // templates found here by name. The walk stops at a base this manager does not hold and at
    // a base met before, so a cycle of base names ends it.
    void CalcBaseClassSize();
    // The data sizes of the template's bases, summed as CalcBaseClassSize walks them (kept
    // within the 32-bit range).
    SInt32 ReadBaseSize(const CLSSData& tmpl) const;

private:
    CCLSSRsrcList fTemplates;  // the templates are ours; the list itself does not own them
};
