// The placeholders of the edit-mode icon, small-icon, pattern and picture views: each state the
// view passes through, for each class, and above all that what the view writes is always the
// ID it names, never the placeholder's.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/windows/Window.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"

namespace {

// One of the four classes, seen through what the table needs of it.
struct Kind {
    const char* name;
    ResType colourType;  // what it names with the colour flag set (the only type for the others)
    ResType plainType;
    SInt16 colourPlaceholder;
    SInt16 plainPlaceholder;
    bool forgetsOnDisposal;  // all but patterns
    bool controlShowsID;     // icons and pictures: the toolbox control is made from the ID
    std::function<std::unique_ptr<TCtlMgr>(SInt16 id, bool colour)> make;
    // Comes to name the ID as reading and drawing a view do: the fields, then the control made
    // (patterns take the ID through their setter while they read).
    std::function<void(TCtlMgr&, SInt16)> nameAsRead;
    std::function<void(TCtlMgr&, SInt16)> set;
    std::function<SInt16(const TCtlMgr&)> named;  // the getter
    std::function<SInt16(const TCtlMgr&)> shown;  // the framework's resource-ID field
    std::function<bool(const TCtlMgr&)> usingPlaceholder;
    std::function<SInt16(const TCtlMgr&)> realID;
    std::function<std::unique_ptr<TCtlMgr>(const TCtlMgr&)> clone;
};

template <class T>
const T& As(const TCtlMgr& v) {
    return dynamic_cast<const T&>(v);
}
template <class T>
T& As(TCtlMgr& v) {
    return dynamic_cast<T&>(v);
}

std::vector<Kind> Kinds() {
    const CLongPoint_AC at(10, 10), size(32, 32);
    return {
        {"icon", 'cicn', 'ICON', kPlaceHolderRsrcID, kPlaceHolderRsrcID, true, true,
         [=](SInt16 id, bool colour) {
             return std::make_unique<TIcon_VX>(at, size, sizeVariable, sizeVariable, id, colour);
         },
         [](TCtlMgr& v, SInt16) { v.CreateControl(); },
         [](TCtlMgr& v, SInt16 id) { As<TIcon_VX>(v).SetIconRsrcID(id, false); },
         [](const TCtlMgr& v) { return As<TIcon_VX>(v).GetIconRsrcID(); },
         [](const TCtlMgr& v) { return As<TIcon_VX>(v).TIcon::GetIconRsrcID(); },
         [](const TCtlMgr& v) { return As<TIcon_VX>(v).IsUsingPlaceholder(); },
         [](const TCtlMgr& v) { return As<TIcon_VX>(v).GetRealRsrcID(); },
         [](const TCtlMgr& v) -> std::unique_ptr<TCtlMgr> { return As<TIcon_VX>(v).Clone(); }},
        {"small icon", 'SICN', 'SICN', kPlaceHolderRsrcID, kPlaceHolderRsrcID, true, false,
         [=](SInt16 id, bool) { return std::make_unique<TSmallIcon_VX>(at, size, sizeVariable, sizeVariable, id); },
         [](TCtlMgr& v, SInt16) { v.CreateControl(); },
         [](TCtlMgr& v, SInt16 id) { As<TSmallIcon_VX>(v).SetSmallIcon(id, false); },
         [](const TCtlMgr& v) { return As<TSmallIcon_VX>(v).GetIconRsrcID(); },
         [](const TCtlMgr& v) { return As<TSmallIcon_VX>(v).TSmallIcon::GetIconRsrcID(); },
         [](const TCtlMgr& v) { return As<TSmallIcon_VX>(v).IsUsingPlaceholder(); },
         [](const TCtlMgr& v) { return As<TSmallIcon_VX>(v).GetRealRsrcID(); },
         [](const TCtlMgr& v) -> std::unique_ptr<TCtlMgr> { return As<TSmallIcon_VX>(v).Clone(); }},
        {"pattern", 'ppat', 'PAT ', kPlaceHolderColorPatternID, kPlaceHolderPatternID, false, false,
         [=](SInt16 id, bool colour) {
             return std::make_unique<TPattern_VX>(at, size, sizeVariable, sizeVariable, id, colour);
         },
         [](TCtlMgr& v, SInt16 id) {
             As<TPattern_VX>(v).SetPatternRsrcID(id, false);
             v.CreateControl();
         },
         [](TCtlMgr& v, SInt16 id) { As<TPattern_VX>(v).SetPatternRsrcID(id, false); },
         [](const TCtlMgr& v) { return As<TPattern_VX>(v).GetPatternRsrcID(); },
         [](const TCtlMgr& v) { return As<TPattern_VX>(v).TPattern::GetPatternRsrcID(); },
         [](const TCtlMgr& v) { return As<TPattern_VX>(v).IsUsingPlaceholder(); },
         [](const TCtlMgr& v) { return As<TPattern_VX>(v).GetRealRsrcID(); },
         [](const TCtlMgr& v) -> std::unique_ptr<TCtlMgr> { return As<TPattern_VX>(v).Clone(); }},
        {"picture", 'PICT', 'PICT', kPlaceHolderRsrcID, kPlaceHolderRsrcID, true, true,
         [=](SInt16 id, bool) { return std::make_unique<TPicture_VX>(at, size, sizeVariable, sizeVariable, id); },
         [](TCtlMgr& v, SInt16) { v.CreateControl(); },
         [](TCtlMgr& v, SInt16 id) { As<TPicture_VX>(v).SetPictureRsrcID(id, false); },
         [](const TCtlMgr& v) { return As<TPicture_VX>(v).GetRsrcID(); },
         [](const TCtlMgr& v) { return As<TPicture_VX>(v).TPicture::GetRsrcID(); },
         [](const TCtlMgr& v) { return As<TPicture_VX>(v).IsUsingPlaceholder(); },
         [](const TCtlMgr& v) { return As<TPicture_VX>(v).GetRealRsrcID(); },
         [](const TCtlMgr& v) -> std::unique_ptr<TCtlMgr> { return As<TPicture_VX>(v).Clone(); }},
    };
}

class PlaceholderViewTest : public ViewClassesTest {
public:
    // The view names `named`: the getter and the stream say so. It shows `shown`, and shows
    // the placeholder exactly when `placeholder` says.
    void ExpectState(const Kind& k, const TCtlMgr& view, SInt16 named, bool placeholder, SInt16 shown) {
        EXPECT_EQ(k.named(view), named);
        EXPECT_EQ(WrittenID(view), named) << "the stream must hold the ID the view names";
        EXPECT_EQ(k.usingPlaceholder(view), placeholder);
        EXPECT_EQ(k.realID(view), placeholder ? named : kNoResource);
        EXPECT_EQ(k.shown(view), shown);
        if (view.HasControl() && k.controlShowsID) { EXPECT_EQ(view.GetControl()->content.resID, shown); }
    }
    // A view of the document that names the ID as a read one does.
    std::unique_ptr<TCtlMgr> Named(const Kind& k, SInt16 id, bool colour = true) {
        std::unique_ptr<TCtlMgr> view = k.make(id, colour);
        view->BeInDocument(&fDocument);
        k.nameAsRead(*view, id);
        return view;
    }
};

struct Scenario {
    const char* what;
    std::function<void(PlaceholderViewTest&, const Kind&)> run;
};

TEST_F(PlaceholderViewTest, EachStateOfEachClassReportsAndWritesTheNamedID) {
    const Scenario scenarios[] = {
        {"a missing resource shows the placeholder",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             t.ExpectState(k, *view, 500, true, k.colourPlaceholder);
         }},
        {"a resource the document holds shows itself",
         [](PlaceholderViewTest& t, const Kind& k) {
             Hold(k.colourType, 128);
             auto view = t.Named(k, 128);
             t.ExpectState(k, *view, 128, false, 128);
         }},
        {"the setter leaves the placeholder for a held resource and takes it for a missing one",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             Hold(k.colourType, 128);
             k.set(*view, 128);
             t.ExpectState(k, *view, 128, false, 128);
             k.set(*view, 600);
             t.ExpectState(k, *view, 600, true, k.colourPlaceholder);
         }},
        {"the control's disposal names the real ID again, and the next control tests it anew",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             view->DeleteControl();
             if (k.forgetsOnDisposal) {
                 t.ExpectState(k, *view, 500, false, 500);
                 view->CreateControl();
             }
             // A pattern keeps the placeholder until its ID is set again.
             t.ExpectState(k, *view, 500, true, k.colourPlaceholder);
         }},
        {"a write that fails leaves the placeholder shown and the real ID named",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             EXPECT_THROW(WriteFailing(*view), CException_AC);
             t.ExpectState(k, *view, 500, true, k.colourPlaceholder);
             view->DeleteControl();
             if (k.forgetsOnDisposal) { EXPECT_EQ(k.shown(*view), 500); }
         }},
        {"showing the placeholder already, the view keeps the ID it remembers",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             // What the framework may ask again while the control exists: the content of a
             // control made anew from the field, or the small icon set from the field.
             ControlButtonContentInfo content;
             bool hasContent = false;
             view->GetCreateParameters(&content, hasContent);
             if (std::string(k.name) == "small icon") k.set(*view, kPlaceHolderRsrcID);
             t.ExpectState(k, *view, 500, true, k.colourPlaceholder);
         }},
        {"without colour the placeholder is the black-and-white one",
         [](PlaceholderViewTest& t, const Kind& k) {
             Hold(k.colourType, 128);  // in colour only
             auto view = t.Named(k, 128, false);
             const bool typed = k.colourType != k.plainType;
             t.ExpectState(k, *view, 128, typed, typed ? k.plainPlaceholder : 128);
         }},
        {"a copy shows and names what the original does",
         [](PlaceholderViewTest& t, const Kind& k) {
             auto view = t.Named(k, 500);
             std::unique_ptr<TCtlMgr> copy = k.clone(*view);
             ASSERT_TRUE(copy);
             const TCtlMgr& original = *view;
             const TCtlMgr& made = *copy;
             EXPECT_EQ(typeid(made), typeid(original));
             t.ExpectState(k, *copy, 500, true, k.colourPlaceholder);
             t.ExpectState(k, *view, 500, true, k.colourPlaceholder);
         }},
    };
    for (const Kind& k : Kinds()) {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(std::string(k.name) + ": " + s.what);
            HeldResources().clear();
            s.run(*this, k);
        }
    }
}

// The framework disposes of every control it made when its window closes or lets go of its
// system window (as a save does); each disposal gives the field back the real ID, and the
// control made next shows the placeholder again.
TEST_F(PlaceholderViewTest, ClosingOrReleasingTheWindowNamesTheRealIDsAgain) {
    for (bool byRelease : {true, false}) {
        SCOPED_TRACE(byRelease ? "the system window released" : "closed");
        auto window = std::make_unique<TWindow>();
        window->Resize(CLongPoint_AC(200, 200), false);
        window->BeInDocument(&fDocument);
        window->CreateToolboxWindow();
        std::vector<std::pair<Kind, TCtlMgr*>> views;
        for (const Kind& k : Kinds()) {
            if (!k.forgetsOnDisposal) continue;
            std::unique_ptr<TCtlMgr> view = k.make(500, true);
            window->AddSubView(view.get());
            views.push_back({k, view.release()});
        }
        for (auto& [k, view] : views) {
            view->CreateControl();
            EXPECT_TRUE(k.usingPlaceholder(*view)) << k.name;
        }
        if (byRelease)
            window->FreeIfWMgrWindow();
        else
            window->Close();
        for (auto& [k, view] : views) {
            SCOPED_TRACE(k.name);
            EXPECT_FALSE(view->HasControl());
            ExpectState(k, *view, 500, false, 500);
            view->CreateControl();
            ExpectState(k, *view, 500, true, k.colourPlaceholder);
        }
    }
}

// ID -1 names no pattern: the placeholder shows, and -1 is what is written.
TEST_F(PlaceholderViewTest, APatternNamingNoneShowsThePlaceholderAndWritesMinusOne) {
    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "black and white");
        TPattern_VX pattern(CLongPoint_AC(), CLongPoint_AC(8, 8), sizeVariable, sizeVariable, kNoResource, colour);
        pattern.SetPatternRsrcID(kNoResource, false);
        EXPECT_TRUE(pattern.IsUsingPlaceholder());
        EXPECT_EQ(pattern.TPattern::GetPatternRsrcID(), colour ? kPlaceHolderColorPatternID : kPlaceHolderPatternID);
        EXPECT_EQ(pattern.GetPatternRsrcID(), kNoResource);
        EXPECT_EQ(WrittenID(pattern), kNoResource);
    }
}

// Without a document (the system's own windows, or no document open) every resource counts as
// there: nothing is replaced.
TEST_F(PlaceholderViewTest, WithoutADocumentNothingIsReplaced) {
    for (const Kind& k : Kinds()) {
        if (std::string(k.name) == "pattern") continue;  // -1 aside, patterns ask the same way
        SCOPED_TRACE(k.name);
        std::unique_ptr<TCtlMgr> view = k.make(500, true);
        k.nameAsRead(*view, 500);
        EXPECT_FALSE(k.usingPlaceholder(*view));
        EXPECT_EQ(k.shown(*view), 500);
    }
}

}  // namespace
