// Members in bedorners/CLSSMgr.cpp and bedorners/CLSSTemplateDir.cpp (the folder of shared templates).
// A collection of class templates kept in the order of their class names: every document has
// one for the templates of its file, the application one for the shared templates.
//
// A template is an object, not a name: names may repeat, so removing, replacing and restoring
// find the template given by its address, and a replacement copies the new contents into the
// object the list holds, so that commands and windows that point at it stay valid. No two
// templates of one collection hold one resource ID: one that joins with an ID another holds gets
// one free here and in the current resource chain.
#pragma once

#include <memory>
#include <string>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"
#include "streams/CLSSData.h"

class CRsrcInfo;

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
    // Afterwards the file's 'CLSS' resources are exactly the templates, each under its ID and
    // name: those of templates deleted or renumbered since an earlier write are gone.
    void WriteTemplatesToFile(SInt16 refNum);

    // The 1-based position of the first template of the class; 0 for an empty name or an
    // absent class.
    SInt32 FindCLSSTemplate(const CStr255_AC& className) const;
    CLSSData* GetCLSSTemplate(SInt32 position) const;  // nullptr outside 1 .. CountTemplates()
    SInt32 CountTemplates() const { return fTemplates.GetSize(); }
    // The position of that very template; 0 when it is not here.
    SInt32 IndexOf(const CLSSData* tmpl) const { return fTemplates.GetIndex(tmpl); }

    // Each answers the template as the list holds it.
    // A new template without items.
    CLSSData* CreateCLSSTemplate(SInt16 id, const CStr255_AC& name);
    // Puts back a template taken out before (undo and redo), as it is but for a taken ID.
    CLSSData* RestoreCLSSTemplate(std::unique_ptr<CLSSData> tmpl);
    // Takes that very template out and hands it to the caller; nullptr when it is not here.
    std::unique_ptr<CLSSData> DeleteCLSSTemplate(const CLSSData* tmpl);
    // Copies the replacement's contents into `held` and keeps it in name order; when `held` is
    // not here, a copy of the replacement joins instead.
    CLSSData* ReplaceCLSSData(CLSSData* held, const CLSSData& replacement);
    // A copy of a template joins under a name of its own (ChangeName).
    CLSSData* DupCLSSTemplate(std::unique_ptr<CLSSData> copy);
    // The template of a 'CLSS' record (its name and ID the record's) joins under a name of its
    // own (ChangeName). A record that holds no whole template is raised and nothing joins.
    CLSSData* PasteCLSSTemplate(const CRsrcInfo& record);
    // The same under a name of the caller's: a record keeps only the first 31 characters.
    CLSSData* PasteCLSSTemplate(const CRsrcInfo& record, const CStr255_AC& name);
    // The template of a 'CLSS' record replaces the first one of its name, or else joins.
    CLSSData* AddCLSSTemplate(const CRsrcInfo& record);
    CLSSData* AddCLSSTemplate(std::unique_ptr<CLSSData> tmpl);
    // The template of a 'CLSS' resource (its name and ID the resource's) joins.
    CLSSData* SaveCLSSInfo(Handle resource);

    // A name some template here has already gets "-" and the number of templates plus one; the
    // new name is not looked up again.
    void ChangeName(CLSSData& tmpl) const;
    // Puts the list back in name order after names changed.
    void ResortRsrcList();

    // Sets every template's total size to its data size plus the data sizes of its base
    // templates found here by name. The walk stops at a base this manager does not hold and at
    // a base met before, so a cycle of base names ends it.
    void CalcBaseClassSize();
    // The data sizes of the template's bases, summed as CalcBaseClassSize walks them (kept
    // within the 32-bit range).
    SInt32 ReadBaseSize(const CLSSData& tmpl) const;

    // Grows with every change of the collection (a template joins, leaves, is replaced or
    // renamed), so that a reader of views can tell that a class it did not know may be known now.
    UInt32 GetChangeCount() const { return fChangeCount; }

private:
    // Each change of the collection ends here: it is counted, and the total sizes follow it.
    void CountChangeAndResize();
    // Inserts in name order, after a renumbering when another template holds its ID.
    CLSSData* Join(std::unique_ptr<CLSSData> tmpl);
    CLSSData* JoinAndSize(std::unique_ptr<CLSSData> tmpl);  // and recomputes the total sizes
    bool HoldsID(SInt32 id, const CLSSData* except) const;
    // An ID at least 128, neither 200 nor 202, that no template here holds and no 'CLSS' of the
    // current resource chain has.
    SInt16 FreeTemplateID() const;

    CCLSSRsrcList fTemplates;  // the templates are ours; the list itself does not own them
    UInt32 fChangeCount = 0;
};
