// The editor-mode view server set up as the application sets it up before it reads a document's
// views: the framework's classes, the edit-mode behaviors, the include views, the object
// dictionary, a current resource file, and helpers that read and write images in editor mode.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "editor/worksheet/InterAction.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/View.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/dialogs/AlertTestSupport.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "viewclasses/IncludeView_VX.h"

class EditorModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkClassesForTests();
        InitUIncludeViews();
        InitUResponders();
        InitUObjectDictionary();
        // Readers look text styles up through the current resource file, as a document's are.
        fRefNum = OpenResFileFromMemory({}, false, "document.rsrc");
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
        fServer = new TProtoViewServer;
        fAlerts.Start();
        gAllowExtraDataPref = &fAllowExtraData;
    }
    void TearDown() override {
        fAlerts.Stop();
        gAllowExtraDataPref = nullptr;
        delete TViewServer::GetViewServer();
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }

    // The framework's own image of a tree (no editor mode).
    Bytes PlainWrite(const TView* root) {
        CEditorModeScope mode(*fServer, false);
        OwnedHandle h(fServer->WriteViewsToHandle(root));
        return HandleBytes(h.get());
    }
    Bytes EditorWrite(const TView* root, UInt16 conversion = kNoConversion) {
        CEditorModeScope mode(*fServer, true);
        CConversionModeScope converting(*fServer, conversion);
        OwnedHandle h(fServer->WriteViewsToHandle(root));
        return HandleBytes(h.get());
    }
    std::unique_ptr<TView> EditorRead(const Bytes& image) {
        CEditorModeScope mode(*fServer, true);
        OwnedHandle h(NewHandleWith(image));
        std::unique_ptr<TView> root(fServer->ReadViewsFromHandle(nullptr, h.get(), {}));
        EXPECT_EQ(GetHandleSize(h.get()), Size(image.size()));
        return root;
    }
    std::unique_ptr<TView> PlainRead(const Bytes& image) {
        CEditorModeScope mode(*fServer, false);
        OwnedHandle h(NewHandleWith(image));
        return std::unique_ptr<TView>(fServer->ReadViewsFromHandle(nullptr, h.get(), {}));
    }
    CStr255_AC RecordedName(const MStreamable_AC* object) {
        CStr255_AC name;
        gObjectDictionary->GetOwnerClassName(object, name, true);
        return name;
    }
    Bytes KeptBytes(const MStreamable_AC* object) {
        Handle data = nullptr;
        SInt32 size = 0;
        gObjectDictionary->GetOwnerExtraData(object, data, size);
        return data ? HandleBytes(data) : Bytes();
    }
    // Records the class name and kept bytes an object would have had on a foreign stream.
    void Record(const MStreamable_AC* object, const char* className, const Bytes& kept = {}) {
        gObjectDictionary->MakeNewExtraInfo(object, CStr255_AC(className), true);
        if (!kept.empty()) gObjectDictionary->SetOwnerExtraData(object, NewHandleWith(kept));
    }

    TProtoViewServer* fServer = nullptr;  // the current view server owns itself
    SInt16 fRefNum = kResFileNotOpened;
    bool fAllowExtraData = false;
    CAlertRecorder fAlerts;
};

// Sets the view version of a view and of everything below it, as a conversion does first.
inline void SetVersions(TView& view, UInt16 version) {
    view.SetViewVersion(version);
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) SetVersions(*view.GetSubView(i), version);
}

// Whether the bytes hold the sequence.
inline bool Holds(const Bytes& bytes, const Bytes& sequence) {
    return std::search(bytes.begin(), bytes.end(), sequence.begin(), sequence.end()) != bytes.end();
}
inline size_t Occurrences(const Bytes& bytes, const Bytes& sequence) {
    size_t count = 0;
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), sequence.begin(), sequence.end())) != bytes.end();
         ++at)
        ++count;
    return count;
}
inline Bytes NameBytes(const char* name) {
    Bytes bytes{UInt8(std::strlen(name))};
    for (const char* c = name; *c; ++c) bytes.push_back(UInt8(*c));
    return bytes;
}
