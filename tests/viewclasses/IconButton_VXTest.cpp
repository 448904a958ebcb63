// The placeholder of the edit-mode icon button, check box, radio and popup: for every content
// type, whether the view shows its resource or the placeholder icon family, what it reports, what
// its toolbox control is given and what it writes; then each way in and out of the placeholder.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/ResourceTestSupport.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/IconButton_VX.h"

namespace {

constexpr SInt16 kID = 128;

// One of the four classes, seen through what the table needs of it.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<TCtlMgr>(SInt16 contentType, SInt16 id)> make;
    std::function<SInt16(const TCtlMgr&)> contentType, rsrcID;       // the getters: the real values
    std::function<ControlButtonContentInfo(const TCtlMgr&)> fields;  // the framework's fields
    std::function<bool(const TCtlMgr&)> usingPlaceholder;
    std::function<void(TCtlMgr&, SInt16, SInt16)> set;
    std::function<std::unique_ptr<TCtlMgr>(const TCtlMgr&)> clone;
};

template <class T, class Base>
Kind KindOf(const char* name) {
    return {name,
            [](SInt16 contentType, SInt16 id) -> std::unique_ptr<TCtlMgr> {
                return std::make_unique<T>(CIconControlPlace{{10, 10}, {32, 32}}, id, contentType);
            },
            [](const TCtlMgr& v) { return dynamic_cast<const T&>(v).GetContentType(); },
            [](const TCtlMgr& v) { return dynamic_cast<const T&>(v).GetRsrcID(); },
            [](const TCtlMgr& v) {
                const T& t = dynamic_cast<const T&>(v);
                return ControlButtonContentInfo{t.Base::GetContentType(), t.Base::GetRsrcID()};
            },
            [](const TCtlMgr& v) { return dynamic_cast<const T&>(v).IsUsingPlaceholder(); },
            [](TCtlMgr& v, SInt16 contentType, SInt16 id) { dynamic_cast<T&>(v).SetContentRsrcID(contentType, id); },
            [](const TCtlMgr& v) -> std::unique_ptr<TCtlMgr> { return dynamic_cast<const T&>(v).Clone(); }};
}

std::vector<Kind> Kinds() {
    return {KindOf<TIconButton_VX, TIconButton>("button"), KindOf<TIconCheckBox_VX, TIconCheckBox>("check box"),
            KindOf<TIconRadio_VX, TIconRadio>("radio"), KindOf<TIconPopup_VX, TIconPopup>("popup")};
}

const ControlButtonContentInfo kPlaceholder{kControlContentIconSuiteRes, kPlaceHolderRsrcID};

class IconButton_VXTest : public ViewClassesTest {
public:
    // The view names (contentType, id) in every report and in its stream; it shows the
    // placeholder exactly when `placeholder` says, in its fields and in its toolbox control.
    void ExpectState(const Kind& k, const TCtlMgr& view, SInt16 contentType, SInt16 id, bool placeholder) {
        EXPECT_EQ(k.contentType(view), contentType);
        EXPECT_EQ(k.rsrcID(view), id);
        EXPECT_EQ(WrittenID(view), id) << "the stream must hold the ID the view names";
        EXPECT_EQ(k.usingPlaceholder(view), placeholder);
        const ControlButtonContentInfo shown = placeholder ? kPlaceholder : ControlButtonContentInfo{contentType, id};
        EXPECT_EQ(k.fields(view).contentType, shown.contentType);
        EXPECT_EQ(k.fields(view).resID, shown.resID);
        if (view.HasControl()) {
            EXPECT_EQ(view.GetControl()->content.contentType, shown.contentType);
            EXPECT_EQ(view.GetControl()->content.resID, shown.resID);
        }
    }
    // A view of the document with its control made, as a view read and drawn has.
    std::unique_ptr<TCtlMgr> Shown(const Kind& k, SInt16 contentType, SInt16 id) {
        std::unique_ptr<TCtlMgr> view = k.make(contentType, id);
        view->BeInDocument(&fDocument);
        view->CreateControl();
        return view;
    }
};

const ResType kEveryType[] = {'ics#', 'cicn', 'PICT', 'ICON'};

// Each row: a content type, and whether the document holds a resource of its type (for the
// types outside 1 to 4: a resource of every type) with the ID.
struct ContentCase {
    SInt16 contentType;
    bool held;
    bool placeholder;
};
const ContentCase kContents[] = {
    {0, false, true}, {0, true, true},  {1, false, true}, {1, true, false}, {2, false, true}, {2, true, false},
    {3, false, true}, {3, true, false}, {4, false, true}, {4, true, false}, {5, false, true}, {5, true, true},
};

TEST_F(IconButton_VXTest, EachContentTypeShowsItsResourceOrThePlaceholder) {
    // The application's file holds every type: it never counts for an edited document.
    app_test::ScopedResFile application("application");
    for (ResType type : kEveryType) application.Add(type, kID, {0, 0});
    for (const Kind& k : Kinds()) {
        for (const ContentCase& c : kContents) {
            SCOPED_TRACE(testing::Message()
                         << k.name << ", content type " << c.contentType << (c.held ? ", held" : ", missing"));
            HeldResources().clear();
            if (c.held) {
                if (ResType type = IconContentResourceType(c.contentType))
                    Hold(type, kID);
                else
                    for (ResType every : kEveryType) Hold(every, kID);
            }
            std::unique_ptr<TCtlMgr> view = Shown(k, c.contentType, kID);
            ExpectState(k, *view, c.contentType, kID, c.placeholder);
            // A copy keeps what the view names and what it shows.
            std::unique_ptr<TCtlMgr> copy = k.clone(*view);
            ExpectState(k, *copy, c.contentType, kID, c.placeholder);
        }
    }
}

struct Scenario {
    const char* what;
    std::function<void(IconButton_VXTest&, const Kind&)> run;
};

TEST_F(IconButton_VXTest, EachWayInAndOutOfThePlaceholderKeepsTheNamedValues) {
    const Scenario scenarios[] = {
        {"an available resource set after the placeholder clears it; another missing one replaces the named values",
         [](IconButton_VXTest& t, const Kind& k) {
             auto view = t.Shown(k, 1, kID);
             Hold('cicn', 200);
             k.set(*view, 2, 200);
             t.ExpectState(k, *view, 2, 200, false);
             k.set(*view, 3, 300);
             t.ExpectState(k, *view, 3, 300, true);
             k.set(*view, 4, 400);
             t.ExpectState(k, *view, 4, 400, true);
         }},
        {"disposing of the control puts the named values back; the next control tests them anew",
         [](IconButton_VXTest& t, const Kind& k) {
             auto view = t.Shown(k, 3, kID);
             view->DeleteControl();
             EXPECT_FALSE(k.usingPlaceholder(*view));
             EXPECT_EQ(k.fields(*view).contentType, 3);
             EXPECT_EQ(k.fields(*view).resID, kID);
             Hold('PICT', kID);  // the document has gained the resource meanwhile
             view->CreateControl();
             t.ExpectState(k, *view, 3, kID, false);
         }},
        {"making the control again while the placeholder shows keeps the named values",
         [](IconButton_VXTest& t, const Kind& k) {
             auto view = t.Shown(k, 5, kID);
             auto* control = dynamic_cast<TCtlMgr*>(view.get());
             control->DoMakeUnicodeControl(nullptr, CRect_AC(), true, true, CStr255_AC());
             t.ExpectState(k, *view, 5, kID, true);
         }},
        {"a write that fails leaves the placeholder shown",
         [](IconButton_VXTest& t, const Kind& k) {
             auto view = t.Shown(k, 1, kID);
             EXPECT_THROW(WriteFailing(*view), CException_AC);
             t.ExpectState(k, *view, 1, kID, true);
         }},
        {"a view of no document, made while no document is read, shows what it names",
         [](IconButton_VXTest& t, const Kind& k) {
             std::unique_ptr<TCtlMgr> view = k.make(2, kID);
             view->CreateControl();
             t.ExpectState(k, *view, 2, kID, false);
             k.set(*view, 0, kID);
             t.ExpectState(k, *view, 0, kID, true);
         }},
    };
    for (const Kind& k : Kinds()) {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << s.what);
            HeldResources().clear();
            s.run(*this, k);
        }
    }
}

TEST_F(IconButton_VXTest, TheFactoriesMakeAnUnnamedIconFamily) {
    for (const char* name : {"TIconButton_VX", "TIconCheckBox_VX", "TIconRadio_VX", "TIconPopup_VX"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName(name));
        auto* control = dynamic_cast<TCtlMgr*>(made.get());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(WrittenID(*control), kNoResource);
    }
}

}  // namespace
