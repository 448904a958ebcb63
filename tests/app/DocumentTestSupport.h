// Documents made for a test: a resource file of the test's own written through the Resource
// Manager, opened by the application as the user would, and views streamed into 'View' images.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ProtoDocument.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/AppTestSupport.h"

namespace app_test {

struct FileResource {
    ResType type;
    ResID id;
    std::string name;
    std::vector<UInt8> bytes;
    SInt16 attributes = 0;
};

// The 'View' image of the view as the framework writes it (the application must be running).
inline std::vector<UInt8> ImageOf(const TView& view) {
    OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&view));
    return std::vector<UInt8>(reinterpret_cast<const UInt8*>(*h),
                              reinterpret_cast<const UInt8*>(*h) + GetHandleSize(h.get()));
}

class DocumentFixture : public AppFixture {
protected:
    FSSpec MakeFile(const std::string& name, const std::vector<FileResource>& resources) {
        const std::string path = fFiles.Path() + "/" + name;
        CSaveResFile_AC saved;
        CreateResFile(path);
        EXPECT_EQ(ResError(), noErr);
        const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        for (const FileResource& r : resources) {
            Handle h = NewHandle(Size(r.bytes.size()));
            if (!r.bytes.empty()) std::memcpy(*h, r.bytes.data(), r.bytes.size());
            AddResource(h, r.type, r.id, CStr255_AC(r.name).Pascal());
            EXPECT_EQ(ResError(), noErr);
            if (r.attributes) SetResAttrs(h, r.attributes);
        }
        CloseResFile(refNum);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return spec;
    }

    TProtoDocument* Open(const FSSpec& file) {
        const size_t before = App().GetDocuments().size();
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {file}); });
        fDriver->RunUntilIdle();
        if (App().GetDocuments().size() != before + 1) return nullptr;
        return dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
    }

    files_test::TempFolder fFiles;
};

}  // namespace app_test
