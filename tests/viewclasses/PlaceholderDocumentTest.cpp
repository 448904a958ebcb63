// A document of another application whose views name an icon, a picture and a pattern the file
// lacks: read for editing, its views show the system's placeholders, and saved, the resource
// keeps the IDs it named, byte for byte.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProtoDocument.h"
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
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"

namespace {

using Bytes = std::vector<UInt8>;

constexpr ResID kEditedViewID = 128;
constexpr SInt16 kMissingIcon = 500, kMissingPicture = 600, kMissingPattern = 700, kHeldIcon = 129;
// Where each view stands in the root (h, v, width, height).
const Rect kIconFrame{10, 10, 42, 42};
const Rect kPictureFrame{10, 60, 74, 124};
const Rect kPatternFrame{10, 140, 42, 172};
const Rect kHeldIconFrame{10, 190, 42, 222};

Bytes BytesOf(Handle h) { return h ? Bytes(*h, *h + GetHandleSize(h)) : Bytes(); }

CLongPoint_AC At(const Rect& r) { return CLongPoint_AC(r.left, r.top); }
CLongPoint_AC SizeOf(const Rect& r) { return CLongPoint_AC(r.right - r.left, r.bottom - r.top); }

class PlaceholderDocumentTest : public app_test::AppFixture {
protected:
    // The resource as the other application's framework wrote it: every view under its
    // framework signature with no class name.
    Bytes EditedView() {
        TView root(CLongPoint_AC(), CLongPoint_AC(240, 90));
        root.AddSubView(
            new TIcon_VX(At(kIconFrame), SizeOf(kIconFrame), sizeVariable, sizeVariable, kMissingIcon, true));
        root.AddSubView(
            new TPicture_VX(At(kPictureFrame), SizeOf(kPictureFrame), sizeVariable, sizeVariable, kMissingPicture));
        root.AddSubView(new TPattern_VX(At(kPatternFrame), SizeOf(kPatternFrame), sizeVariable, sizeVariable,
                                        kMissingPattern, true));
        root.AddSubView(
            new TIcon_VX(At(kHeldIconFrame), SizeOf(kHeldIconFrame), sizeVariable, sizeVariable, kHeldIcon, true));
        CEditorModeScope mode(*gProtoViewServer, true);
        OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&root));
        return BytesOf(h.get());
    }

    FSSpec MakeDocument(const Bytes& view) {
        const std::string path = fFiles.Path() + "/Other Application";
        Bytes heldIcon;
        {
            CSaveResFile_AC use(gApplicationRefNum);
            heldIcon = BytesOf(Get1Resource('cicn', kApplicationIconID));
        }
        CSaveResFile_AC saved;
        CreateResFile(path);
        const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        for (auto& [type, id, bytes] :
             {std::tuple{kViewResourceType, kEditedViewID, view}, std::tuple{ResType('cicn'), kHeldIcon, heldIcon}}) {
            Handle h = NewHandle(Size(bytes.size()));
            std::memcpy(*h, bytes.data(), bytes.size());
            AddResource(h, type, id, CStr255_AC("").Pascal());
            EXPECT_EQ(ResError(), noErr);
        }
        CloseResFile(refNum);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return spec;
    }

    files_test::TempFolder fFiles;
};

// How many pixels of the area differ from white.
SInt32 Drawn(const PixelImage& image, const Rect& r) {
    SInt32 count = 0;
    for (SInt32 y = r.top; y < r.bottom; ++y)
        for (SInt32 x = r.left; x < r.right; ++x) count += (image.At(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

TEST_F(PlaceholderDocumentTest, MissingResourcesShowPlaceholdersAndAreSavedAsNamed) {
    const Bytes original = EditedView();
    const FSSpec file = MakeDocument(original);
    TProtoDocument* document = OpenDocument(file);
    ASSERT_NE(document, nullptr);

    std::unique_ptr<TView> root;
    {
        CSaveResFile_AC use(document->GetDocumentRefNum());
        CEditorModeScope mode(*gProtoViewServer, true);
        root.reset(gProtoViewServer->ReadViewsFromResource(document, nullptr, kEditedViewID, CLongPoint_AC()));
    }
    ASSERT_TRUE(root);
    root->BeInDocument(document);
    ASSERT_EQ(root->CountSubViews(), 4);
    auto* icon = dynamic_cast<TIcon_VX*>(root->GetSubView(0));
    auto* picture = dynamic_cast<TPicture_VX*>(root->GetSubView(1));
    auto* pattern = dynamic_cast<TPattern_VX*>(root->GetSubView(2));
    auto* heldIcon = dynamic_cast<TIcon_VX*>(root->GetSubView(3));
    ASSERT_TRUE(icon && picture && pattern && heldIcon);

    // Drawn as the worksheet draws, with the document's files on top of the resource chain.
    CGrafPort port(240, 90);
    {
        CSaveResFile_AC use(document->GetScratchRefNum());
        root->DrawIntoPort(&port, root->GetExtent(), CLongPoint_AC());
    }
    const PixelImage image = ImageFromSurface(port.GetSurface(), Rect{0, 0, 90, 240});
    testbytes::SaveForViewing(image, "placeholders.png", 3);

    // Each shows something: the placeholders for the three missing ones, the file's own icon.
    for (const Rect& r : {kIconFrame, kPictureFrame, kPatternFrame, kHeldIconFrame}) {
        SCOPED_TRACE(testing::Message() << r.left);
        EXPECT_GT(Drawn(image, r), 50);
    }
    EXPECT_TRUE(icon->IsUsingPlaceholder());
    EXPECT_EQ(icon->GetControl()->content.resID, kPlaceHolderRsrcID);
    EXPECT_EQ(icon->GetIconRsrcID(), kMissingIcon);
    EXPECT_TRUE(picture->IsUsingPlaceholder());
    EXPECT_EQ(picture->GetControl()->content.resID, kPlaceHolderRsrcID);
    EXPECT_EQ(picture->GetRsrcID(), kMissingPicture);
    EXPECT_TRUE(pattern->IsUsingPlaceholder());
    EXPECT_TRUE(pattern->IsPixelPatternLoaded());
    EXPECT_EQ(pattern->GetPatternRsrcID(), kMissingPattern);
    EXPECT_FALSE(heldIcon->IsUsingPlaceholder());
    EXPECT_EQ(heldIcon->GetControl()->content.resID, kHeldIcon);
    // The placeholder pattern's yellow dot is on the screen.
    bool yellow = false;
    for (SInt32 y = kPatternFrame.top; y < kPatternFrame.bottom; ++y)
        for (SInt32 x = kPatternFrame.left; x < kPatternFrame.right; ++x)
            yellow |= (image.At(x, y) & 0xFFFFFF) == 0xFFCC00;
    EXPECT_TRUE(yellow);

    // Written back into the scratch file and saved: the resource names what it named.
    {
        CSaveResFile_AC use(document->GetScratchRefNum());
        CEditorModeScope mode(*gProtoViewServer, true);
        gProtoViewServer->WriteViewsToResource(root.get(), kEditedViewID, CStr255_AC(""), 0);
    }
    EXPECT_TRUE(icon->IsUsingPlaceholder()) << "writing changed the view";
    App().PerformAsEvent([&] { document->DoMenuCommand(cSave); });
    fDriver->RunUntilIdle();
    root.reset();

    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(file.Path(), fsRdPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    const Bytes written = BytesOf(Get1Resource(kViewResourceType, kEditedViewID));
    CloseResFile(refNum);
    EXPECT_EQ(written, original);
}

}  // namespace
