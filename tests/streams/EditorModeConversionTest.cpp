// Writing a tree converted to the 3.0 or the R13 form: the signatures and names of the two
// forms, shared objects written in full, extra data moved where the form keeps them, and the
// temporary state a write sets put back also when the write fails.
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Control.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/Slider.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/streams/EditorModeTestSupport.h"

namespace {

class TTestLabelsSlider : public TSlider {};

// A view whose fields cannot be written while fgFail is set (the class stays registered for
// the rest of the process, where trees of every registered class may hold one).
class TFailingView : public TView {
public:
    static inline bool fgFail = false;
    void WriteFields(CStream_AC* stream) const override {
        if (fgFail) ThrowException_AC(ioErr, "cannot be written");
        TView::WriteFields(stream);
    }
};

class EditorModeConversion : public EditorModeTest {
protected:
    void SetUp() override {
        EditorModeTest::SetUp();
        CClassRegistration_AC::RegisterClass_AC<TTestLabelsSlider>("TTestLabelsSlider");
        CClassRegistration_AC::RegisterClass_AC<TFailingView>("TFailingView");
    }
    // A date control that shows no days, its texts in item 3 of no list, clock flags 2.
    static TDateControl* AddDateControl(TView& root) {
        auto* date = new TDateControl;
        date->SetIdentifier('date');
        date->SetStrItems(-1, 3);
        date->SetShowDays(false);
        date->SetClockFlags(2);
        root.AddSubView(date);
        return date;
    }
    // The signature and name of the signature record whose object starts with the identifier:
    // tag 3, signature, size, name, then the identifier.
    static std::pair<OSType, std::string> HeaderOf(const Bytes& image, OSType identifier) {
        Bytes id = FourCC(identifier);
        for (auto at = image.begin(); (at = std::search(at, image.end(), id.begin(), id.end())) != image.end(); ++at) {
            size_t identifierAt = size_t(at - image.begin());
            for (size_t length = 0; length <= 40 && length + 11 <= identifierAt; ++length) {
                size_t nameAt = identifierAt - length - 1;
                if (image[nameAt] != length || image[nameAt - 10] != 0x00 || image[nameAt - 9] != 0x03) continue;
                const UInt8* code = &image[nameAt - 8];
                return {OSType(code[0]) << 24 | OSType(code[1]) << 16 | OSType(code[2]) << 8 | code[3],
                        std::string(image.begin() + SInt32(nameAt + 1), image.begin() + SInt32(identifierAt))};
            }
        }
        return {0, "not found"};
    }
};

}  // namespace

TEST_F(EditorModeConversion, ADateControlIsAControlNamedInThe3OhFormAndADateAgainInTheR13Form) {
    TView root;
    AddDateControl(root);
    root.AddSubView(new TView);
    SetVersions(root, kViewVersion3);

    Bytes threeOh = EditorWrite(&root, kConvertTo3Oh);
    EXPECT_EQ(HeaderOf(threeOh, 'date'), std::make_pair(OSType('cntl'), std::string("TDateControl")));
    EXPECT_EQ(fServer->GetConversionMode(), kNoConversion);

    // Read back, the control is made by the 3.0 signature and keeps its name; its own fields
    // follow the control's as extra data.
    fAllowExtraData = true;
    std::unique_ptr<TView> read = EditorRead(threeOh);
    ASSERT_TRUE(read);
    TView* control = read->GetSubView(0);
    EXPECT_FALSE(dynamic_cast<TDateControl*>(control));
    EXPECT_TRUE(dynamic_cast<TControl*>(control));
    EXPECT_EQ(RecordedName(control).View(), "TDateControl");
    EXPECT_EQ(KeptBytes(control).size(), 7u);
    EXPECT_EQ(read->CountSubViews(), 2);

    SetVersions(*read, kViewVersionR13);
    Bytes r13 = EditorWrite(read.get(), kConvertToR13);
    EXPECT_EQ(HeaderOf(r13, 'date'), std::make_pair(OSType('date'), std::string()));
    EXPECT_EQ(KeptBytes(control).size(), 0u);  // moved into the view's template data
    std::unique_ptr<TView> asDate = PlainRead(r13);
    ASSERT_TRUE(asDate);
    auto* again = dynamic_cast<TDateControl*>(asDate->GetSubView(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetTextIndex(), 3);
    EXPECT_FALSE(again->GetShowDays());
    EXPECT_EQ(again->GetClockFlags(), 2);
}

// The bytes a stand-in class does not read belong to the class the record names: they are kept
// and written back in place whatever the extra-data preference says, or the next reader of the
// record, which still names that class, would take the subview list for its fields.
TEST_F(EditorModeConversion, AControlNamedForAnotherClassKeepsItsOwnFieldsWithTheExtraDataOptionOff) {
    TView root;
    TDateControl* date = AddDateControl(root);
    auto* after = new TView;
    after->SetIdentifier('aftr');
    date->AddSubView(new TView);
    root.AddSubView(after);
    SetVersions(root, kViewVersion3);
    Bytes threeOh = EditorWrite(&root, kConvertTo3Oh);

    std::vector<Bytes> rewritten;
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "extra data allowed" : "extra data not allowed");
        fAllowExtraData = allow;
        std::unique_ptr<TView> read = EditorRead(threeOh);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->CountSubViews(), 2);
        TView* control = read->GetSubView(0);
        EXPECT_EQ(RecordedName(control).View(), "TDateControl");
        EXPECT_EQ(KeptBytes(control).size(), 7u);
        EXPECT_EQ(control->CountSubViews(), 1);
        EXPECT_EQ(read->GetSubView(1)->GetIdentifier(), OSType('aftr'));
        // Written back, the record reads again as it did: the stand-in keeps its bytes in place.
        rewritten.push_back(EditorWrite(read.get()));
        std::unique_ptr<TView> again = EditorRead(rewritten.back());
        ASSERT_TRUE(again);
        ASSERT_EQ(again->CountSubViews(), 2);
        EXPECT_EQ(KeptBytes(again->GetSubView(0)), KeptBytes(control));
        EXPECT_EQ(again->GetSubView(0)->CountSubViews(), 1);
        EXPECT_EQ(EditorWrite(again.get()), rewritten.back());
    }
    // The preference changes nothing for such a record.
    ASSERT_EQ(rewritten.size(), 2u);
    EXPECT_EQ(rewritten[0], rewritten[1]);
}

// A slider's own fields, kept after the control's in the 3.0 form, may begin as a subview list
// would: no tick marks read as an empty list, one tick mark as a list of one record. Only the
// list that ends the slider's record is its own, whatever its fields hold.
TEST_F(EditorModeConversion, ASliderInThe3OhFormKeepsItsOwnFieldsWhateverTheyHold) {
    struct Case {
        const char* what;
        SInt16 tickMarks;
        SInt32 minimum, maximum, value;
        bool subView;
    };
    const Case cases[] = {
        {"no tick marks", 0, 0, 100, 0, false},
        {"no tick marks and a subview", 0, 0, 3, 0, true},
        {"one tick mark, as the real file's", 1, 0, 24, 0, false},
        {"one tick mark and a subview", 1, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool allow : {false, true}) {
            SCOPED_TRACE(allow ? "extra data allowed" : "extra data not allowed");
            fAllowExtraData = allow;
            TView root;
            auto* slider = new TSlider;
            slider->SetIdentifier('sldr');
            slider->SetTickMarks(c.tickMarks);
            slider->SetValues(c.value, c.minimum, c.maximum);
            if (c.subView) slider->AddSubView(new TView);
            auto* after = new TView;
            after->SetIdentifier('aftr');
            root.AddSubView(slider);
            root.AddSubView(after);
            SetVersions(root, kViewVersion3);
            const Bytes threeOh = EditorWrite(&root, kConvertTo3Oh);

            std::unique_ptr<TView> read = EditorRead(threeOh);
            ASSERT_TRUE(read);
            ASSERT_EQ(read->CountSubViews(), 2);
            TView* control = read->GetSubView(0);
            EXPECT_EQ(RecordedName(control).View(), "TSlider");
            EXPECT_EQ(KeptBytes(control).size(), 19u);
            EXPECT_EQ(control->CountSubViews(), c.subView ? 1 : 0);
            EXPECT_EQ(read->GetSubView(1)->GetIdentifier(), OSType('aftr'));
            // Written back it is as long as the 3.0 image (the stand-in signs its fields with
            // its own signature), and reads again as it did.
            const Bytes rewritten = EditorWrite(read.get());
            EXPECT_EQ(rewritten.size(), threeOh.size());
            std::unique_ptr<TView> reread = EditorRead(rewritten);
            ASSERT_TRUE(reread);
            EXPECT_EQ(KeptBytes(reread->GetSubView(0)), KeptBytes(control));
            EXPECT_EQ(EditorWrite(reread.get()), rewritten);

            // Back in the R13 form it is a slider again, with the fields it had.
            SetVersions(*read, kViewVersionR13);
            std::unique_ptr<TView> r13 = PlainRead(EditorWrite(read.get(), kConvertToR13));
            ASSERT_TRUE(r13);
            auto* again = dynamic_cast<TSlider*>(r13->GetSubView(0));
            ASSERT_TRUE(again);
            EXPECT_EQ(again->GetTickMarks(), c.tickMarks);
            EXPECT_EQ(again->GetMaximum(), c.maximum);
        }
    }
}

TEST_F(EditorModeConversion, SlidersAreNamedByWhetherTheyBoreAName) {
    TView root;
    auto* slider = new TSlider;
    slider->SetIdentifier('sld1');
    auto* labels = new TTestLabelsSlider;
    labels->SetIdentifier('sld2');
    auto* button = new TControl;
    button->SetIdentifier('butn');
    root.AddSubView(slider);
    root.AddSubView(labels);
    root.AddSubView(button);
    Record(button, "TButton");
    SetVersions(root, kViewVersion3);
    Bytes threeOh = EditorWrite(&root, kConvertTo3Oh);
    EXPECT_EQ(HeaderOf(threeOh, 'sld1'), std::make_pair(OSType('cntl'), std::string("TSlider")));
    EXPECT_EQ(HeaderOf(threeOh, 'sld2'), std::make_pair(OSType('cntl'), std::string("TLabelsSlider")));
    SetVersions(root, kViewVersionR13);
    Bytes r13 = EditorWrite(&root, kConvertToR13);
    EXPECT_EQ(HeaderOf(r13, 'butn'), std::make_pair(OSType('cntl'), std::string("TButton")));
}

TEST_F(EditorModeConversion, SharedObjectsAreWrittenInFullButTheSharedAdorners) {
    TView root;
    auto* environment = new TDrawingEnvironment;
    environment->fPenMode = 0x1234;
    for (int i = 0; i < 2; ++i) {
        auto* view = new TView;
        view->SetDrawingEnvironment(environment);
        view->AddAdorner(TAdorner::fgHiliteAdorner, kAdornAfter);
        root.AddSubView(view);
    }
    const Bytes hiliteBackReference = {0x00, 0x01, 0x00, 0x00, 0x00, 0x04};
    const Bytes penMode = Concat({{0x00, 0x01, 0x00, 0x01}, {0x12, 0x34}});

    Bytes plain = EditorWrite(&root);
    EXPECT_EQ(Occurrences(plain, penMode), 1u);
    for (UInt16 mode : {kConvertTo3Oh, kConvertToR13}) {
        SCOPED_TRACE(mode);
        SetVersions(root, mode == kConvertTo3Oh ? kViewVersion3 : kViewVersionR13);
        Bytes converted = EditorWrite(&root, mode);
        EXPECT_EQ(Occurrences(converted, penMode), 2u);
        EXPECT_EQ(Occurrences(converted, NameBytes("TDrawingEnvironment")), 2u);
        EXPECT_EQ(Occurrences(converted, hiliteBackReference), 2u);
        std::unique_ptr<TView> read = EditorRead(converted);
        ASSERT_TRUE(read);
        const TDrawingEnvironment* first = read->GetSubView(0)->GetDrawingEnvironment();
        const TDrawingEnvironment* second = read->GetSubView(1)->GetDrawingEnvironment();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_EQ(second->fPenMode, 0x1234);
        EXPECT_EQ(read->GetSubView(1)->GetAdornerList()->At(0).fAdorner, TAdorner::fgHiliteAdorner);
    }
}

// A 3.0 user view keeps its signature in the R13 form; its template data go into its field
// block rather than being left behind in the dictionary, which the R13 form never writes.
TEST_F(EditorModeConversion, TemplateDataMoveWithAViewIntoTheR13Form) {
    CTestTemplates templates;
    templates.Add(MakeTemplate("TUserView", "TView")).AddItem(MakeItem("value", kCLSSLong));
    fServer->SetTemplates(&templates);
    const Bytes data = {0x11, 0x22, 0x33, 0x44};

    TView root;
    auto* user = new TView;
    user->SetIdentifier('user');
    root.AddSubView(user);
    root.AddSubView(new TView);
    Record(user, "TUserView", data);
    SetVersions(root, kViewVersion3);
    std::unique_ptr<TView> read = EditorRead(EditorWrite(&root));
    ASSERT_TRUE(read);
    ASSERT_EQ(KeptBytes(read->GetSubView(0)), data);

    SetVersions(*read, kViewVersionR13);
    Bytes r13 = EditorWrite(read.get(), kConvertToR13);
    EXPECT_EQ(HeaderOf(r13, 'user'), std::make_pair(OSType('view'), std::string("TUserView")));
    std::unique_ptr<TView> again = EditorRead(r13);
    ASSERT_TRUE(again);
    EXPECT_EQ(HandleBytes(again->GetSubView(0)->GetTemplateUnknownData()), data);
    EXPECT_EQ(RecordedName(again->GetSubView(0)).View(), "TUserView");

    // And back: the 3.0 form keeps them between the view's fields and its subviews.
    SetVersions(*again, kViewVersion3);
    Bytes threeOh = EditorWrite(again.get(), kConvertTo3Oh);
    EXPECT_EQ(again->GetSubView(0)->GetTemplateUnknownData(), nullptr);
    std::unique_ptr<TView> back = EditorRead(threeOh);
    ASSERT_TRUE(back);
    EXPECT_EQ(KeptBytes(back->GetSubView(0)), data);
    EXPECT_EQ(back->CountSubViews(), 2);
}

TEST_F(EditorModeConversion, AFailedWritePutsBackWhatItChanged) {
    std::unique_ptr<TView> tree = EditorRead(EditorWrite(std::make_unique<TView>().get()));
    ASSERT_TRUE(tree);
    auto* failing = new TFailingView;
    failing->AddBehavior(new TBehavior('own '));
    failing->AddBehavior(new TInterAction(failing, nullptr, {}));
    failing->AddBehavior(new TBehavior('last'));
    tree->AddSubView(failing);
    TFailingView::fgFail = true;
    EXPECT_EQ(ErrorOf([&] { EditorWrite(tree.get(), kConvertToR13); }), ioErr);
    TFailingView::fgFail = false;
    EXPECT_EQ(fServer->GetConversionMode(), kNoConversion);
    EXPECT_FALSE(fServer->GetEditorMode());
    const TBehavior* last = failing->GetFirstBehavior();
    while (last->GetNextBehavior()) last = last->GetNextBehavior();
    EXPECT_EQ(last->GetIdentifier(), kInterActionID);
    EXPECT_EQ(failing->CountBehaviors(), 3);
}
