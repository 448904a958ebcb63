/*
 * Builds the framework's exception and the helpers that raise it. Each ThrowIf… check ends in
 * ThrowException_AC, which throws a CException_AC holding the OS error code and an optional
 * message. The constructor builds the what() text once, so what() only hands back the stored
 * string.
 */
#include "framework/foundation/Exceptions_AC.h"

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

CException_AC::CException_AC(OSErr error, std::string message) : fError(error), fMessage(std::move(message)) {
    // Error 5 with message "bad" gives "error 5: bad"; an empty message leaves just "error 5".
    fWhat = "error " + std::to_string(fError);
    if (!fMessage.empty()) fWhat += ": " + fMessage;
}

void ThrowException_AC(OSErr error, const std::string& message) { throw CException_AC(error, message); }

void ThrowIfError_AC(OSErr error, const std::string& message) {
    if (error != noErr) ThrowException_AC(error, message);
}

void ThrowIfResError_AC() {
    if (OSErr err = ResError(); err != noErr) ThrowException_AC(err, ResErrorMessage());
}

void ThrowIfMemError_AC() {
    if (OSErr err = MemError(); err != noErr) ThrowException_AC(err);
}

void ThrowIfNULLResource_AC(const void* resource) {
    if (resource) return;
    OSErr err = ResError();
    // A null resource with no Resource Manager error still throws, as resNotFound, so it never
    // becomes the silent error 0.
    ThrowException_AC(err != noErr ? err : resNotFound, err != noErr ? ResErrorMessage() : std::string());
}

void ThrowIfNULL_AC(const void* pointer, OSErr error) {
    if (!pointer) ThrowException_AC(error);
}

void ThrowBadAlloc_AC() { ThrowException_AC(memFullErr, "out of memory"); }
void ThrowBadCast_AC() { ThrowException_AC(kBadCastErr_AC, "object of an unexpected class"); }

void ThrowIfBadAlloc_AC(const void* pointer) {
    if (!pointer) ThrowBadAlloc_AC();
}

void ThrowIfBadCast_AC(const void* pointer) {
    if (!pointer) ThrowBadCast_AC();
}
