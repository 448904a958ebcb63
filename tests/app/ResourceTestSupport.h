// An in-memory resource file for a test, on top of the chain while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

namespace app_test {

class ScopedResFile {
public:
    explicit ScopedResFile(const char* name = "test resources") : fRefNum(OpenResFileFromMemory({}, false, name)) {}
    ~ScopedResFile() { CloseResFile(fRefNum); }
    ScopedResFile(const ScopedResFile&) = delete;
    ScopedResFile& operator=(const ScopedResFile&) = delete;

    SInt16 RefNum() const { return fRefNum; }
    // Adds the bytes as a resource of this file and answers its handle.
    Handle Add(ResType type, ResID id, const std::vector<UInt8>& bytes, const char* name = "") {
        CSaveResFile_AC saved(fRefNum);
        Handle h = nullptr;
        EXPECT_EQ(PtrToHand(bytes.data(), &h, Size(bytes.size())), noErr);
        AddResource(h, type, id, CStr255_AC(name).Pascal());
        EXPECT_EQ(ResError(), noErr);
        return h;
    }

private:
    SInt16 fRefNum;
};

}  // namespace app_test
