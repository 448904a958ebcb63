// Guards that put state back when a scope ends, whether it ends normally or because an
// exception passes: any action, the current resource file, a handle's state byte, a handle's lock.
#pragma once

#include <utility>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

// Runs an action when the scope ends, however it ends: `CScopeExit_AC restore([&] { ... });`.
// The action runs during unwinding too, so it must not throw.
template <class Action>
class CScopeExit_AC {
public:
    explicit CScopeExit_AC(Action action) : fAction(std::move(action)) {}
    ~CScopeExit_AC() {
        if (fArmed) fAction();
    }
    CScopeExit_AC(const CScopeExit_AC&) = delete;
    CScopeExit_AC& operator=(const CScopeExit_AC&) = delete;

    void Dismiss() { fArmed = false; }  // the scope ends without the action

private:
    Action fAction;
    bool fArmed = true;
};

// Makes `refNum` the current resource file and answers the file that was current before.
SInt16 UseResFile_AC(SInt16 refNum);

// Remembers the current resource file and makes it current again at the end of the scope. The
// second form makes another file current for the scope. Restoring goes through UseResFile, so
// ResError afterwards is that call's; callers check ResError inside the scope. A remembered file
// that was closed meanwhile is not made current (UseResFile refuses it).
class CSaveResFile_AC {
public:
    CSaveResFile_AC();
    explicit CSaveResFile_AC(SInt16 useRefNum);
    ~CSaveResFile_AC();
    CSaveResFile_AC(const CSaveResFile_AC&) = delete;
    CSaveResFile_AC& operator=(const CSaveResFile_AC&) = delete;

    SInt16 GetSavedResFile() const { return fSavedRefNum; }

private:
    SInt16 fSavedRefNum;
};

// Remembers a handle's state byte (lock and purge bits) and sets it back at the end of the scope.
// The handle must outlive the guard; code that disposes of it inside the scope calls Forget first.
class CSaveHandleState_AC {
public:
    explicit CSaveHandleState_AC(Handle h);
    ~CSaveHandleState_AC();
    CSaveHandleState_AC(const CSaveHandleState_AC&) = delete;
    CSaveHandleState_AC& operator=(const CSaveHandleState_AC&) = delete;

    void Forget() { fHandle = nullptr; }  // leaves the handle as it is at the end of the scope

private:
    Handle fHandle;  // not owned
    SInt8 fSavedState = 0;
};

// Locks a handle for the scope and then gives it back the state it had, so that a handle that
// was already locked stays locked. Same lifetime rule as CSaveHandleState_AC.
class CLockHandle_AC {
public:
    explicit CLockHandle_AC(Handle h);
    void Forget() { fState.Forget(); }

private:
    CSaveHandleState_AC fState;
};
