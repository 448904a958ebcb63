#include "app/util/CLSSMgr.h"
#include "app/documents/FileIterator.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"

void CLSSMgr::ReadTemplateDir(const std::string& folderPath) {
    CFileIterator files(folderPath);
    for (const CatalogItem* item = files.First(); item; item = files.Next()) {
        if (item->isFolder) continue;
        const std::string path = item->spec.Path();
        // A file the application has open already answers its own reference number; closing
        // that would close it under its owner.
        if (FindOpenResFile(path) != kResFileNotOpened) continue;
        SInt16 refNum = OpenResFile(path, fsRdPerm);
        if (refNum == kResFileNotOpened) continue;
        try {
            CSaveResFile_AC saved(refNum);
            ReadCLSSInfo();
        } catch (const CException_AC&) {
            // A file of malformed templates adds none of them (ReadCLSSInfo is all or nothing);
            // the other files still count.
        }
        CloseResFile(refNum);
    }
    CountChangeAndResize();
}
