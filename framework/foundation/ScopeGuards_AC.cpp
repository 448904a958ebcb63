/*
 * Implements the resource-file and handle-state guards: each constructor records the state to put
 * back and its destructor restores it.
 */
#include "framework/foundation/ScopeGuards_AC.h"

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

SInt16 UseResFile_AC(SInt16 refNum) {
    SInt16 previous = CurResFile();
    UseResFile(refNum);
    return previous;
}

CSaveResFile_AC::CSaveResFile_AC() : fSavedRefNum(CurResFile()) {}

// UseResFile_AC both switches files and answers the previous one, so the file saved is the one
// current before this scope.
CSaveResFile_AC::CSaveResFile_AC(SInt16 useRefNum) : fSavedRefNum(UseResFile_AC(useRefNum)) {}

CSaveResFile_AC::~CSaveResFile_AC() {
    // With no file open there was nothing current to go back to.
    if (fSavedRefNum != kResFileNotOpened) UseResFile(fSavedRefNum);
}

CSaveHandleState_AC::CSaveHandleState_AC(Handle h) : fHandle(h) {
    // A null handle records nothing, and the destructor then leaves it alone.
    if (fHandle) fSavedState = HGetState(fHandle);
}

CSaveHandleState_AC::~CSaveHandleState_AC() {
    if (fHandle) HSetState(fHandle, fSavedState);
}

// The state is saved by fState before HLock, so the destructor restores the old lock bit instead
// of simply unlocking.
CLockHandle_AC::CLockHandle_AC(Handle h) : fState(h) {
    if (h) HLock(h);
}
