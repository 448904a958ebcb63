// Documents made for a test: a resource file of the test's own written through the Resource
// Manager, opened by the application as the user would, views streamed into 'View' images, and
// the fixtures that open them up to a view resource's worksheet.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "editor/DisplayWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/AppTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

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

// The 'View' resource of a file on disk read as a running program reads it (not in edit mode);
// null when the file or the resource is missing or does not read.
inline std::unique_ptr<TView> ReadSavedView(const std::string& path, ResID id) {
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    if (refNum == kResFileNotOpened) return nullptr;
    CScopeExit_AC close([&] { CloseResFile(refNum); });
    UseResFile(refNum);
    Handle resource = Get1Resource('View', id);
    if (!resource) return nullptr;
    OwnedHandle image(NewHandle(GetHandleSize(resource)));
    std::memcpy(*image, *resource, size_t(GetHandleSize(resource)));
    CEditorModeScope plain(*gProtoViewServer, false);
    return std::unique_ptr<TView>(gProtoViewServer->ReadViewsFromHandle(nullptr, image.get(), CLongPoint_AC()));
}

// The ladder of document fixtures: the application (AppFixture), a resource file of the test's own
// opened as a document (DocumentFixture), its view resources' managers with the alerts and beeps
// recorded (ViewDocumentFixture), and one view resource's worksheet worked with the pointer
// (WorksheetFixture).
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

    TProtoDocument* Open(const FSSpec& file) { return OpenDocument(file); }

    files_test::TempFolder fFiles;
};

// A plain view 200 by 100 with two subviews named 'butA' and 'butB'.
// A view given its place, size and identifier, as the windows of the tests are built.
inline std::unique_ptr<TView> PlacedView(std::unique_ptr<TView> view, IdentifierType id, SInt32 h, SInt32 v,
                                         SInt32 width, SInt32 height) {
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    view->SetIdentifier(id);
    return view;
}

inline std::unique_ptr<TView> PlainAt(IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    return PlacedView(std::make_unique<TView>(), id, h, v, width, height);
}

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
// Whether the application's own file holds a resource of the type and ID.
inline bool ApplicationHolds(ResType type, ResID id) {
    if (gApplicationRefNum == kResFileNotOpened) return false;
    CSaveResFile_AC saved(gApplicationRefNum);
    const bool load = GetResLoad();
    SetResLoad(false);
    const bool held = Get1Resource(type, id) != nullptr;
    SetResLoad(load);
    return held;
}

inline CVBCManager& ManagerOf(TProtoDocument& document, ResID id) {
    for (ArrayIndex_AC i = 1; i <= document.GetViewRsrcList()->GetSize(); ++i)
        if (document.VBCManagerAt(i)->GetRsrcID() == id) return *document.VBCManagerAt(i);
    ADD_FAILURE() << "no manager for " << id;
    return *document.VBCManagerAt(1);
}

// A document of view resources opened for the test, its managers found by ID, every alert
// recorded (and answered with item 1) and the beeps counted; the test ends in edit mode whatever
// it switched to.
class ViewDocumentFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        gEditMode = true;
        DocumentFixture::TearDown();
    }

    TProtoDocument& OpenWith(const std::vector<FileResource>& resources, const std::string& name = "Views.rsrc") {
        fDocument = Open(MakeFile(name, resources));
        EXPECT_NE(fDocument, nullptr);
        return *fDocument;
    }
    CVBCManager& Manager(ResID id) { return ManagerOf(*fDocument, id); }
    // The manager of the resource of that type and ID in the document; null when there is none.
    static CVBCManager* Manager(TProtoDocument& document, ResType type, ResID id) {
        CViewRsrcSortedList* list = document.GetViewRsrcList();
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
            if (CVBCManager* m = list->At(i); m->GetRsrcType() == type && m->GetRsrcID() == id) return m;
        return nullptr;
    }
    bool Warned(const std::string& words) const { return fAlerts.Warned(words); }

    TProtoDocument* fDocument = nullptr;
    CAlertRecorder fAlerts;
};

// A view resource's worksheet open on a document made from the test's resources, its views
// clicked, dragged and selected by identifier as the user does it: the pointer pressed and
// released on the view's place through the test driver.
class WorksheetFixture : public ViewDocumentFixture {
protected:
    // Opens the document and the worksheet of the resource with the ID; null when none opened.
    TDisplayWindow* OpenWorksheet(const std::vector<FileResource>& resources, ResID id) {
        OpenWith(resources);
        return OpenWorksheetOfDocument(id);
    }
    // The same on a file of the test's (a copy of a real one).
    TDisplayWindow* OpenWorksheet(const FSSpec& file, ResID id) {
        fDocument = Open(file);
        EXPECT_NE(fDocument, nullptr);
        return OpenWorksheetOfDocument(id);
    }
    TDisplayWindow* OpenWorksheetOfDocument(ResID id) {
        if (!fDocument) return nullptr;
        fManager = Manager(*fDocument, kViewResourceType, id);
        if (!fManager) return nullptr;
        App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
        return fWorksheet;
    }
    // The edited view bearing the identifier (a test failure when the worksheet shows none).
    TView* ViewOf(IdentifierType id) const {
        TView* view = fWorksheet ? fWorksheet->SearchSubView(id) : nullptr;
        if (!view) ADD_FAILURE() << "no view " << IdentifierText(id) << " on the worksheet";
        return view;
    }
    // The middle of the view on the screen, as the test driver finds it by identifier in the
    // front window (the worksheet, just opened or clicked).
    Point PointOf(IdentifierType id) const {
        std::string why;
        const std::optional<Point> where = fDriver->Locate(CViewPoint{{id}}, &why);
        if (!where) ADD_FAILURE() << "the driver clicks no view " << IdentifierText(id) << ": " << why;
        return where.value_or(Point{});
    }
    void ClickView(IdentifierType id, UInt16 modifiers = 0, SInt16 clicks = 1) {
        if (ViewOf(id)) fDriver->Click(PointOf(id), clicks, modifiers);
    }
    // Pressed on the view's middle, moved by the offset and released.
    void DragView(IdentifierType id, SInt16 dh, SInt16 dv, UInt16 modifiers = 0) {
        if (!ViewOf(id)) return;
        const Point from = PointOf(id);
        fDriver->Drag(from, Point{SInt16(from.v + dv), SInt16(from.h + dh)}, 4, modifiers);
    }
    // The worksheet dragged by its title bar until its content's top left is at the screen point,
    // as the user moves it out from under the tool palette.
    void DragWorksheetTo(SInt16 h, SInt16 v) {
        const Rect bar = CWindowManager::Get()->GetTitleBarRect(fWorksheet);
        const Point from{SInt16((bar.top + bar.bottom) / 2), SInt16((bar.left + bar.right) / 2)};
        fDriver->Drag(from, Point{SInt16(from.v + v - bar.bottom), SInt16(from.h + h - bar.left)});
    }
    // A click on the first and a shift-click on each of the others.
    void SelectViews(std::initializer_list<IdentifierType> ids) {
        UInt16 modifiers = 0;
        for (IdentifierType id : ids) {
            ClickView(id, modifiers);
            modifiers = kModifierShift;
        }
    }
    bool IsSelected(IdentifierType id) const {
        const TView* view = ViewOf(id);
        return view && fManager && fManager->IsViewSelected(view);
    }
    static std::string IdentifierText(IdentifierType id) {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8) text += char((UInt32(id) >> shift) & 0xFF);
        return text;
    }

    CVBCManager* fManager = nullptr;
    TDisplayWindow* fWorksheet = nullptr;
};

}  // namespace app_test
