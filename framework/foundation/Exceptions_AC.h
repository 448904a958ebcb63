// The framework's exception and the ThrowIf… helpers that turn OS error codes into it.
// Error 0 is a silent failure: it unwinds like any other but nobody tells the user.
#pragma once

#include <exception>
#include <string>

#include "framework/toolbox/MacErrors.h"

// Codes the foundation raises on its own behalf.
inline constexpr OSErr kBadCastErr_AC = -31000;  // an object was not of the class the caller needs

class CException_AC : public std::exception {
public:
    explicit CException_AC(OSErr error, std::string message = {});

    OSErr GetError() const { return fError; }
    const std::string& GetMessage() const { return fMessage; }
    bool IsSilent() const { return fError == noErr; }
    // A handler that told the user already marks the failure, which then unwinds on without a
    // second report (the error code stays for the callers that check it).
    void MarkReported() { fReported = true; }
    bool IsReported() const { return fReported; }
    const char* what() const noexcept override { return fWhat.c_str(); }

private:
    OSErr fError = noErr;
    std::string fMessage;
    std::string fWhat;
    bool fReported = false;
};

[[noreturn]] void ThrowException_AC(OSErr error, const std::string& message = {});
void ThrowIfError_AC(OSErr error, const std::string& message = {});
void ThrowIfResError_AC();  // raises ResError() with ResErrorMessage() when it is not noErr
void ThrowIfMemError_AC();  // raises MemError() when it is not noErr
// A missing resource: raises ResError(), or resNotFound when the Resource Manager said nothing.
void ThrowIfNULLResource_AC(const void* resource);
void ThrowIfNULL_AC(const void* pointer, OSErr error = memFullErr);
void ThrowIfBadAlloc_AC(const void* pointer);  // the framework's out-of-memory error
void ThrowIfBadCast_AC(const void* pointer);   // nullptr after a checked down-cast
[[noreturn]] void ThrowBadCast_AC();
[[noreturn]] void ThrowBadAlloc_AC();
