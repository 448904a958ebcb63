// What the control fields share: a guard that undoes a write's temporary change however the
// write ends, and the 'STR#' references of titles, labels and texts.
#pragma once

#include <utility>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/foundation/Stream_AC.h"

// Runs its action when the scope ends, normally or by an exception. The action must not
// throw: it may run while an exception passes.
template <class F>
class CRestoreOnExit {
public:
    explicit CRestoreOnExit(F action) : fAction(std::move(action)) {}
    ~CRestoreOnExit() { fAction(); }
    CRestoreOnExit(const CRestoreOnExit&) = delete;
    CRestoreOnExit& operator=(const CRestoreOnExit&) = delete;

private:
    F fAction;
};

inline void WriteStrListRef(CStream_AC& stream, const CStrListRef& ref) {
    WriteStreamData_AC(ref.fID, stream);
    WriteStreamData_AC(ref.fIndex, stream);
}

inline CStrListRef ReadStrListRef(CStream_AC& stream) {
    CStrListRef ref;
    ref.fID = ReadStreamValue_AC<SInt16>(stream);
    ref.fIndex = ReadStreamValue_AC<SInt16>(stream);
    return ref;
}

// The text of the item through the current resource chain; empty when there is none.
inline CStr255_AC StrListItem(const CStrListRef& ref) {
    Str255 text;
    GetIndString(text, ref.fID, ref.fIndex);
    return CStr255_AC::FromPascal(text);
}
