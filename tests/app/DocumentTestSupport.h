// Documents made for a test: a resource file of the test's own written through the Resource
// Manager, opened by the application as the user would, and views streamed into 'View' images.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ProtoDocument.h"
#include "app/VBCManager.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "streams/EditorSettings.h"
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

// A plain view 200 by 100 with two subviews named 'butA' and 'butB'.
inline std::unique_ptr<TView> PlainTree(IdentifierType rootID = 'root') {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(200, 100));
    root->SetIdentifier(rootID);
    for (IdentifierType id : {'butA', 'butB'}) {
        auto* sub = new TView(CLongPoint_AC(10, 10), CLongPoint_AC(40, 20));
        sub->SetIdentifier(id);
        root->AddSubView(sub);
    }
    return root;
}

// A window 300 by 180 holding a plain tree.
inline std::unique_ptr<TWindow> WindowTree(UInt16 viewVersion = 0x0300, bool shown = true) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 180), false);
    window->SetViewVersion(viewVersion);
    window->SetShown(shown);
    window->AddSubView(PlainTree().release());
    return window;
}

// The manager of the document's view resource with the ID (a test failure when there is none).
inline CVBCManager& ManagerOf(TProtoDocument& document, ResID id) {
    for (ArrayIndex_AC i = 1; i <= document.GetViewRsrcList()->GetSize(); ++i)
        if (document.VBCManagerAt(i)->GetRsrcID() == id) return *document.VBCManagerAt(i);
    ADD_FAILURE() << "no manager for " << id;
    return *document.VBCManagerAt(1);
}

// A document of view resources opened for the test, its managers found by ID and the first
// text of every alert kept; the test ends in edit mode whatever it switched to.
class ViewDocumentFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        SetAlertResponder([this](const AlertShown& alert) -> SInt16 {
            fAlerts.push_back(alert.texts.empty() ? std::string() : alert.texts.front());
            return 1;
        });
    }
    void TearDown() override {
        SetAlertResponder({});
        gEditMode = true;
        DocumentFixture::TearDown();
    }

    TProtoDocument& OpenWith(const std::vector<FileResource>& resources, const std::string& name = "Views.rsrc") {
        fDocument = Open(MakeFile(name, resources));
        EXPECT_NE(fDocument, nullptr);
        return *fDocument;
    }
    CVBCManager& Manager(ResID id) { return ManagerOf(*fDocument, id); }

    TProtoDocument* fDocument = nullptr;
    std::vector<std::string> fAlerts;
};

}  // namespace app_test
