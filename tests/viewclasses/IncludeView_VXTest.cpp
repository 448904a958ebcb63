// The edit-mode include view: its frame and text, and a save that never writes the views it
// stands for, nor their resource.
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/foundation/StreamRep_AC.h"
#include "tests/framework/toolbox/TestBytes.h"

#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "viewclasses/IncludeView_VX.h"

// A view of ID 200 at h 20, v 10 starts one line high (16) and 260 wide, variable both ways, with
// resource attributes 32. Its text puts v before h, so the location reads "{ 10, 20, }". The
// default-constructed view names kNoResource, which its text shows as -1 at (0, 0).
TEST(IncludeView_VX, ANewIncludeViewIsOneLineAtItsLocation) {
    const CLongPoint_AC at(20, 10);  // h 20, v 10
    TIncludeView_VX view(200, at, CStr255_AC(), kIncludeViewAttributes);
    EXPECT_EQ(view.GetLocation(), at);
    EXPECT_EQ(view.GetIncludedLocation(), at);
    EXPECT_EQ(view.GetSize().v, 16);
    EXPECT_EQ(view.GetSize().h, 260);
    EXPECT_EQ(view.GetHorizontalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetVerticalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetResourceAttributes(), 32);
    EXPECT_EQ(view.GetText().View(), "IncludeViewsAt { 200, { 10, 20, } }");
    // gEditMode is a global, so with it off this view, which has found no included views, gets the
    // "Missing " prefix; it is set back at once so the default view below and later tests run in
    // edit mode.
    gEditMode = false;
    EXPECT_EQ(view.GetText().View(), "Missing IncludeViewsAt { 200, { 10, 20, } }");
    gEditMode = true;
    TIncludeView_VX fresh;
    EXPECT_EQ(fresh.GetIncludedResourceID(), kNoResource);
    EXPECT_EQ(fresh.GetText().View(), "IncludeViewsAt { -1, { 0, 0, } }");
    EXPECT_EQ(TIncludeView_MA().GetResourceAttributes(), 32);
}

// The include view holds a subview standing for the included root; the save must add no resource
// of kViewResourceType to the current file and must keep the ID 200.
TEST_F(EditorModeTest, SavingAnIncludeViewNeverWritesTheResourceItStandsFor) {
    TView root;
    auto* include = new TIncludeView_VX(200, CLongPoint_AC(10, 20), CStr255_AC("Included"), kIncludeViewAttributes);
    include->AddSubView(new TView);  // the included root, as run mode builds it
    root.AddSubView(include);
    Bytes image = EditorWrite(&root);
    EXPECT_EQ(Count1Resources(kViewResourceType), 0);
    EXPECT_EQ(include->GetIncludedResourceID(), 200);

    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    auto* again = dynamic_cast<TIncludeView_VX*>(read->GetSubView(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetIncludedResourceID(), 200);
    // The read view has no subviews, so writing it again yields the first image byte for byte only
    // if that image held nothing of the included root.
    EXPECT_EQ(again->CountSubViews(), 0);
    EXPECT_EQ(EditorWrite(read.get()), image);
}

// In edit mode the server's CreateIncludeView returns a TIncludeView_VX under the given superview,
// with the ID and location passed in and a first behavior whose identifier is kInterActionID.
TEST_F(EditorModeTest, ThePlaceholderForAMissingResourceIsAnEditModeIncludeView) {
    TView super;
    CEditorModeScope mode(*fServer, true);
    TView* placeholder = fServer->CreateIncludeView(nullptr, &super, 300, CLongPoint_AC(4, 5));
    auto* include = dynamic_cast<TIncludeView_VX*>(placeholder);
    ASSERT_TRUE(include);
    EXPECT_EQ(include->GetSuperView(), &super);
    EXPECT_EQ(include->GetIncludedResourceID(), 300);
    EXPECT_EQ(include->GetLocation(), CLongPoint_AC(4, 5));
    ASSERT_TRUE(include->GetFirstBehavior());
    EXPECT_EQ(include->GetFirstBehavior()->GetIdentifier(), kInterActionID);
}

namespace {

// A stream whose every write fails, as a full disk makes it fail.
class CFailingRep : public CStreamRep_AC {
public:
    // Every write throws with dskFulErr, so any save through a CStream_AC over this rep fails at
    // its first byte; reads throw eofErr.
    void WriteBytes(const void*, SInt32) override { ThrowException_AC(dskFulErr, "disk full"); }
    void ReadBytes(void*, SInt32) override { ThrowException_AC(eofErr, "nothing to read"); }
};

// The current (memory) file's resources as include views find them.
void AddBytes(ResType type, ResID id, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    // The copy is skipped for an empty vector, which leaves a zero-length resource, as the
    // empty-'View' case needs.
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, type, id, CStr255_AC("").Pascal());
    // A fatal gtest assertion in a void helper returns only from this helper, so the calling test
    // goes on after an AddResource failure.
    ASSERT_EQ(ResError(), noErr);
}

class IncludeViewTest : public EditorModeTest {
protected:
    void TearDown() override {
        // Tests here switch gEditMode off; setting it back before the base tear-down keeps an
        // assertion that left a test early from putting later tests in run mode.
        gEditMode = true;
        EditorModeTest::TearDown();
    }
    // The 'View' image of a root holding one include view of the ID.
    Bytes RootIncluding(SInt16 id) {
        // The root is 300 wide and 100 high with one include view at (4, 6); its image serves both
        // as a resource body and as the views a found include reads.
        TView root(CLongPoint_AC(), CLongPoint_AC(300, 100));
        root.AddSubView(new TIncludeView_VX(id, CLongPoint_AC(4, 6), CStr255_AC(), kIncludeViewAttributes));
        return PlainWrite(&root);
    }
    // The tree of the resource as run mode builds a window's views.
    std::unique_ptr<TView> BuildInRunMode(ResID id) {
        // gEditMode stays off after this call, until the test or TearDown resets it.
        gEditMode = false;
        return std::unique_ptr<TView>(fServer->DoCreateViews(nullptr, nullptr, id, CLongPoint_AC()));
    }
};

// Found means a 'View' whose bytes are a real image, or a 'view' of any bytes; an ISO-led, empty
// or one-byte 'View' is not found, nor is ID -1 or a resource of another ID.
TEST_F(IncludeViewTest, TheIncludedResourceIsLookedForOnceAtPostCreation) {
    // The image's own include names -1, so a found resource adds exactly one level of views and
    // includes nothing further.
    const Bytes real = RootIncluding(-1);
    const Bytes iso = {3, 'I', 'S', 'O', 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<std::pair<ResType, Bytes>> resources;
        SInt16 id;
        bool found;
    };
    const Case kCases[] = {
        {"nothing", {}, 200, false},
        {"a 'View'", {{'View', real}}, 200, true},
        {"an ISO 'View'", {{'View', iso}}, 200, false},
        {"an empty 'View'", {{'View', {}}}, 200, false},
        {"a one-byte 'View'", {{'View', {0x03}}}, 200, false},
        {"a 'view' alone", {{'view', {0, 1, 2, 3}}}, 200, true},
        {"an ISO 'View' and a 'view'", {{'View', iso}, {'view', {0, 1}}}, 200, true},
        {"no include ID", {{'View', real}}, -1, false},
        {"another ID's 'View'", {{'View', real}}, 201, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh memory file made current, so no case's resources reach the next;
        // it is closed and fRefNum made current again at the end.
        SInt16 file = OpenResFileFromMemory({}, false, "included.rsrc");
        UseResFile(file);
        for (const auto& [type, bytes] : c.resources) AddBytes(type, 200, bytes);
        for (bool editMode : {true, false}) {
            SCOPED_TRACE(editMode ? "edit mode" : "run mode");
            gEditMode = editMode;
            TIncludeView_VX view(c.id, CLongPoint_AC(10, 20), CStr255_AC(), kIncludeViewAttributes);
            // Only run mode with the real image builds a subview; edit mode looks for the resource
            // but builds nothing, even when it is found.
            if (!editMode && c.found && c.resources.front().second == real) {
                view.HandlePostCreate(nullptr);
                EXPECT_EQ(view.CountSubViews(), 1);  // the included root
            } else if (editMode || !c.found) {
                view.HandlePostCreate(nullptr);
                EXPECT_EQ(view.CountSubViews(), 0);
            } else {
                // This branch takes the found 'view' cases in run mode, whose front resource is
                // not the real image, so they are never post-created.
                continue;  // run mode takes a 2.0 or ISO resource to the framework, which cannot read it
            }
            EXPECT_EQ(view.HasIncludedViews(), c.found);
            EXPECT_EQ(view.GetIncludedResourceID(), c.id);
        }
        gEditMode = true;
        CloseResFile(file);
        UseResFile(fRefNum);
    }
}

// Resource 128 includes 129 and 129 includes 128, so run mode would recurse without end unless it
// refuses a resource already being included.
TEST_F(IncludeViewTest, RunModeShowsMissingForAResourceThatIncludesItself) {
    AddBytes('View', 128, RootIncluding(129));
    AddBytes('View', 129, RootIncluding(128));
    std::unique_ptr<TView> root = BuildInRunMode(128);
    ASSERT_TRUE(root);
    // 128 → include 129 → its root → include 128 → its root → include 129, refused.
    std::vector<TIncludeView_VX*> chain;
    // Follows each first subview down: root 128, include 129, its root, include 128, its root,
    // then include 129, which is refused, giving three include views.
    for (TView* view = root.get(); view && view->CountSubViews() > 0;) {
        view = view->GetSubView(0);
        if (auto* include = dynamic_cast<TIncludeView_VX*>(view)) chain.push_back(include);
    }
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_TRUE(chain[0]->HasIncludedViews());
    EXPECT_TRUE(chain[1]->HasIncludedViews());
    EXPECT_FALSE(chain[2]->HasIncludedViews());
    EXPECT_EQ(chain[2]->CountSubViews(), 0);
    EXPECT_EQ(chain[2]->GetIncludedResourceID(), 129);
    // The refused view shows the "Missing" text with its location (4, 6) written v first.
    EXPECT_EQ(chain[2]->GetText().View(), "Missing IncludeViewsAt { 129, { 6, 4, } }");
}

TEST_F(IncludeViewTest, RunModeStopsIncludingBelowSixteenIncludeViews) {
    // Each resource from 300 on includes the next one; 399 is the last and includes nothing.
    constexpr ResID kFirst = 300, kCount = 30;
    // Resources 300 to 329 each include the next; the chain ends from the depth limit only while
    // kMaxIncludeDepth + 1 is at most 30.
    for (ResID id = kFirst; id < kFirst + kCount; ++id) AddBytes('View', id, RootIncluding(SInt16(id + 1)));
    std::unique_ptr<TView> root = BuildInRunMode(kFirst);
    ASSERT_TRUE(root);
    std::vector<TIncludeView_VX*> chain;
    for (TView* view = root.get(); view && view->CountSubViews() > 0;) {
        view = view->GetSubView(0);
        if (auto* include = dynamic_cast<TIncludeView_VX*>(view)) chain.push_back(include);
    }
    ASSERT_EQ(chain.size(), size_t(kMaxIncludeDepth + 1));
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        // The first kMaxIncludeDepth include views hold their views; the one after them is
        // refused.
        EXPECT_EQ(chain[i]->HasIncludedViews(), i < size_t(kMaxIncludeDepth));
    }
}

TEST_F(IncludeViewTest, AFailedSaveKeepsTheIncludeID) {
    TIncludeView_VX view(200, CLongPoint_AC(10, 20), CStr255_AC(), kIncludeViewAttributes);
    CStream_AC failing(new CFailingRep);
    // WriteSubViews throws through the failing stream, and the include ID must survive the
    // failure.
    EXPECT_THROW(view.WriteSubViews(&failing), CException_AC);
    EXPECT_EQ(view.GetIncludedResourceID(), 200);
}

TEST_F(IncludeViewTest, MovingTheViewMovesWhereItIncludes) {
    TIncludeView_VX view(200, CLongPoint_AC(10, 20), CStr255_AC(), kIncludeViewAttributes);
    // Both Locate and SetFrame move the included location to the frame's top-left; the text then
    // reads v before h, and a clone copies the location.
    view.Locate(CLongPoint_AC(30, 40), false);
    EXPECT_EQ(view.GetIncludedLocation(), CLongPoint_AC(30, 40));
    view.SetFrame(CLongRect_AC(CLongPoint_AC(5, 6), CLongPoint_AC(100, 50)), false);
    EXPECT_EQ(view.GetIncludedLocation(), CLongPoint_AC(5, 6));
    EXPECT_EQ(view.GetText().View(), "IncludeViewsAt { 200, { 6, 5, } }");
    EXPECT_EQ(view.Clone()->GetIncludedLocation(), CLongPoint_AC(5, 6));
}

TEST_F(IncludeViewTest, TheTextIsDrawnInEditModeAndWhenMissing) {
    TView root(CLongPoint_AC(), CLongPoint_AC(280, 60));
    auto* edited = new TIncludeView_VX(200, CLongPoint_AC(8, 8), CStr255_AC(), kIncludeViewAttributes);
    auto* missing = new TIncludeView_VX(201, CLongPoint_AC(8, 34), CStr255_AC(), kIncludeViewAttributes);
    root.AddSubView(edited);
    root.AddSubView(missing);
    // Neither ID is in any file, so post-creation finds nothing for either view.
    root.HandlePostCreate(nullptr);
    CGrafPort port(280, 60);
    root.DrawIntoPort(&port, root.GetExtent(), CLongPoint_AC());  // edit mode
    gEditMode = false;
    // Only the second view is redrawn over the same port in run mode, with its own location as
    // origin, replacing its edit-mode text with the longer "Missing" one.
    missing->DrawIntoPort(&port, missing->GetExtent(), missing->GetLocation());
    const PixelImage image = ImageFromSurface(port.GetSurface(), Rect{0, 0, 60, 280});
    testbytes::SaveForViewing(image, "include-views.png", 2);
    // Both boxes hold text; "Missing …" runs further right than the edit-mode text.
    auto inkRight = [&](SInt32 top) {
        SInt32 right = -1;
        for (SInt32 y = top; y < top + 16; ++y)
            for (SInt32 x = 0; x < 280; ++x)
                if ((image.At(x, y) & 0xFFFFFF) != 0xFFFFFF) right = std::max(right, x);
        return right;
    };
    // The edit-mode text must run past x 60, and the run-mode text in the lower band must end
    // further right.
    EXPECT_GT(inkRight(8), 60);
    EXPECT_GT(inkRight(34), inkRight(8));
}

}  // namespace
