// A document of another application, opened in the running editor: its 'View' resource as that
// application's framework wrote it (every view under its framework signature, no class name),
// read for editing, drawn as the worksheet draws it, and saved.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/documents/ProtoDocument.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/AppTestSupport.h"
#include "tests/framework/toolbox/TestBytes.h"

class EditedDocumentTest : public app_test::AppFixture {
protected:
    using Bytes = std::vector<UInt8>;
    struct Resource {
        ResType type;
        ResID id;
        Bytes bytes;
    };
    static constexpr ResID kEditedViewID = 128;

    static Bytes BytesOf(Handle h) { return h ? Bytes(*h, *h + GetHandleSize(h)) : Bytes(); }

    // The application's own resource, to put into a document.
    static Bytes ApplicationResource(ResType type, ResID id) {
        CSaveResFile_AC use(gApplicationRefNum);
        return BytesOf(Get1Resource(type, id));
    }

    // The tree as the other application's framework writes it.
    static Bytes EditedView(TView& root) {
        CEditorModeScope mode(*gProtoViewServer, true);
        OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&root));
        return BytesOf(h.get());
    }

    // A file of the other application holding the view as 'View' kEditedViewID and the resources.
    FSSpec MakeDocument(const Bytes& view, const std::vector<Resource>& resources) {
        const std::string path = fFiles.Path() + "/Other Application";
        CSaveResFile_AC saved;
        CreateResFile(path);
        const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        std::vector<Resource> all = resources;
        all.push_back({kViewResourceType, kEditedViewID, view});
        for (const Resource& r : all) {
            Handle h = NewHandle(Size(r.bytes.size()));
            if (!r.bytes.empty()) std::memcpy(*h, r.bytes.data(), r.bytes.size());
            AddResource(h, r.type, r.id, CStr255_AC("").Pascal());
            EXPECT_EQ(ResError(), noErr);
        }
        CloseResFile(refNum);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return spec;
    }

    // The document's view read for editing and put in the document.
    static std::unique_ptr<TView> ReadEditedView(TProtoDocument* document) {
        std::unique_ptr<TView> root;
        {
            CSaveResFile_AC use(document->GetDocumentRefNum());
            CEditorModeScope mode(*gProtoViewServer, true);
            root.reset(gProtoViewServer->ReadViewsFromResource(document, nullptr, kEditedViewID, CLongPoint_AC()));
        }
        if (root) root->BeInDocument(document);
        return root;
    }

    // Drawn as the worksheet draws, with the document's files on top of the resource chain, and
    // saved (enlarged) to be looked at.
    static PixelImage Draw(TView& root, TProtoDocument* document, const Rect& area, const std::string& png) {
        CGrafPort port(area.right, area.bottom);
        {
            CSaveResFile_AC use(document->GetScratchRefNum());
            root.DrawIntoPort(&port, root.GetExtent(), CLongPoint_AC());
        }
        PixelImage image = ImageFromSurface(port.GetSurface(), area);
        testbytes::SaveForViewing(image, png, 3);
        return image;
    }

    // Written back into the scratch file, saved, and read from the saved file.
    Bytes SaveAndReadBack(TView& root, TProtoDocument* document, const FSSpec& file) {
        {
            CSaveResFile_AC use(document->GetScratchRefNum());
            CEditorModeScope mode(*gProtoViewServer, true);
            gProtoViewServer->WriteViewsToResource(&root, kEditedViewID, CStr255_AC(""), 0);
        }
        App().PerformAsEvent([&] { document->DoMenuCommand(cSave); });
        fDriver->RunUntilIdle();
        CSaveResFile_AC saved;
        const SInt16 refNum = OpenResFile(file.Path(), fsRdPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        if (refNum == kResFileNotOpened) return {};
        const Bytes written = BytesOf(Get1Resource(kViewResourceType, kEditedViewID));
        CloseResFile(refNum);
        return written;
    }

    files_test::TempFolder fFiles;
};

// How many pixels of the area differ from white.
inline SInt32 DrawnPixels(const PixelImage& image, const Rect& r) {
    SInt32 count = 0;
    for (SInt32 y = r.top; y < r.bottom; ++y)
        for (SInt32 x = r.left; x < r.right; ++x) count += (image.At(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

inline CLongPoint_AC TopLeftOf(const Rect& r) { return CLongPoint_AC(r.left, r.top); }
inline CLongPoint_AC SizeOf(const Rect& r) { return CLongPoint_AC(r.right - r.left, r.bottom - r.top); }
