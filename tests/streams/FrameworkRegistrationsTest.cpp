// The class IDs the framework's registrations hand out, and the signatures they bind. Each test
// runs in its own process under ctest, so the registry starts empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/views/DragDropBehavior.h"
#include "framework/views/MLTEView.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ProtoStream.h"
#include "tests/framework/foundation/StreamTestSupport.h"

// The registry hands out class IDs in the order classes are registered, starting at 1, so the
// expected IDs below hold only if nothing was registered before this call. The assertion stops the
// test before it can report shifted IDs as wrong ones.
TEST(FrameworkRegistrations, ClassIDsFollowTheStartUpOrder) {
    ASSERT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), 0) << "the registry is not empty at the start";
    // Only the start-up set is registered here. In the full order checked by the third test,
    // TOSADispatcher is the 57th entry, and the 57 at the end of this test says that it is also
    // the last start-up registration.
    RegisterFrameworkClasses();
    // A sample of name and ID pairs, spread from the first start-up class (ID 1) to the last (ID
    // 57).
    struct {
        const char* name;
        UInt16 id;
    } kIDs[] = {
        {"TDeskScrapView", 1},   {"TView", 4},         {"TAdornerList", 11},   {"TTEView", 28}, {"TControl", 29},
        {"TDialogBehavior", 49}, {"TFloatWindow", 56}, {"TOSADispatcher", 57},
    };
    // SCOPED_TRACE labels any failure with the class name. ASSERT_NE ends this iteration's checks
    // before a null descriptor is read.
    for (const auto& c : kIDs) {
        SCOPED_TRACE(c.name);
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(c.name);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->fClassID, c.id);
    }
    // With 57 registrations, the classes that follow TOSADispatcher in the full order, from
    // TChasingArrows on, are not registered yet.
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), 57);
}

// Nothing here depends on class IDs, so this test does not require an empty registry first.
TEST(FrameworkRegistrations, SignaturesResolveToTheirClasses) {
    RegisterAllFrameworkClassesForTools();
    // Only the signature and an empty name are passed. The unique_ptr owns the object made, and
    // the dynamic_cast checks its runtime type rather than the static type returned.
    std::unique_ptr<MStreamable_AC> dflt(NewObjectBySignature_AC('dflt', ""));
    EXPECT_NE(dynamic_cast<TView*>(dflt.get()), nullptr);
    std::unique_ptr<MStreamable_AC> drag(NewObjectBySignature_AC('drag', ""));
    EXPECT_NE(dynamic_cast<TDragDropBehavior*>(drag.get()), nullptr);
    // This goes from signature to descriptor, the reverse of the name-to-signature look-up on the
    // next line.
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('wgad')->fClassName, "TWhiteBackgroundAdorner");
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TView"), OSType('dflt'));
}

// Every registration at start-up and in the extension units, in its order, with the signature
// bound to the class at the end (0: registered by name only).
TEST(FrameworkRegistrations, EveryClassIsRegisteredInItsPlaceUnderItsSignature) {
    // Each class ID below is compared by its position in kOrder, so any earlier registration would
    // shift every entry.
    ASSERT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), 0) << "the registry is not empty at the start";
    // This registers the full set: the start-up classes followed by the extension units.
    RegisterAllFrameworkClassesForTools();
    struct Registration {
        const char* name;
        OSType signature;
    };
    // clang-format off
    const Registration kOrder[] = {
        {"TDeskScrapView", 0}, {"TWhiteBackgroundAdorner", 'wgad'},
        {"TDragDropBehavior", 'drag'}, {"TView", 'dflt'}, {"TIncludeView", 'inc@'}, {"TWindow", 'wind'},
        {"TScrollBar", 'sbar'}, {"TScrollerScrollBar", 'ssbr'}, {"TScroller", 'scrl'},
        {"TDrawingEnvironment", 'drwe'},
        {"TAdornerList", 0}, {"TCompatibilityAdorner", 'comp'}, {"TDimAdorner", 'dima'}, {"TDrawAdorner", 'draw'},
        {"TEraseAdorner", 'eras'}, {"TFrameAdorner", 'fram'}, {"THiliteAdorner", 'hili'},
        {"TLineBottomAdorner", 'lnbo'}, {"TLineLeftAdorner", 'lnlf'}, {"TLineRightAdorner", 'lnrt'},
        {"TLineTopAdorner", 'lntp'}, {"TOvalAdorner", 'oval'}, {"TPrintAdorner", 'prnt'},
        {"TResizeIconAdorner", 'resz'}, {"TRRectAdorner", 'rrct'}, {"TSelectionAdorner", 'sele'},
        {"TShadowedFrameAdorner", 'sfra'},
        {"TTEView", 'tevw'},
        {"TControl", 'cntl'}, {"TButton", 'butn'}, {"TCheckBox", 'chkb'}, {"TRadio", 'radb'}, {"TCluster", 'clus'},
        {"TClusterBehavior", 'club'}, {"TPrimaryCluster", 'clsp'}, {"TSecondaryCluster", 'clss'},
        {"TIcon", 'icon'}, {"TIconSuite", 'iste'}, {"TSmallIcon", 'sicn'}, {"TPicture", 'pict'},
        {"TPopup", 'popp'}, {"TPattern", 'patn'}, {"TTargetBorderView", 'tbor'}, {"TStaticText", 'stat'},
        {"TEditText", 'edit'}, {"TEditUnicodeText", 0}, {"TNumberText", 'nmbr'}, {"TDialogView", 'dlog'},
        {"TDialogBehavior", 'dlgb'},
        {"TTabber", 'tabb'}, {"TMultiWindowTabber", 0}, {"TViewTabber", 0},
        {"TGridView", 'grid'}, {"TTextGridView", 'txtg'}, {"TTextListView", 'lstg'},
        {"TFloatWindow", 'fwnd'},
        {"TOSADispatcher", 0},
        {"TChasingArrows", 'carw'}, {"TSlider", 'slid'}, {"TUpDownControl", 'updn'},
        {"TDisclosureTriangle", 'tria'}, {"TProgressIndicator", 'prog'}, {"TSeparator", 'sepr'},
        {"TTabbedView", 'tabs'}, {"TSmallTabbedView", 'stab'},
        {"TIconButton", 'ibtn'}, {"TIconCheckBox", 'ichk'}, {"TIconRadio", 'irad'}, {"TIconPopup", 'ipop'},
        {"TLeftFacingDisclosureTriangle", 'ldis'},
        {"TBeveledTargetBorderView", 'btbv'}, {"TNotchedTargetBorderView", 'ntbv'},
        {"TTargetBorderFrameView", 'tbfv'}, {"TNotchedTargetBorderFrameView", 'ntbf'}, {"TNotchedView", 'ntch'},
        {"TControlFocusAdorner", 'focs'},
        {"TScrollBarProportional", 'sbpr'}, {"TScrollerScrollBarProportional", 'sspr'},
        {"TDateControl", 'date'}, {"TTimeControl", 'time'}, {"TIconPushButton", 'ipbn'}, {"TViewDragger", 0},
        {"TBackgroundAdorner", 'bgad'}, {"TModalBackgroundAdorner", 'mbad'}, {"TFlatBackgroundBehavior", 0},
        {"TNotchedWhiteBackgroundAdorner", 'ngad'}, {"TBorderFrameAdorner", 'bfad'},
        {"TNotchedBorderFrameAdorner", 'nbad'},
        {"TMultiSizer", 'szmu'}, {"TSizer", 'szer'}, {"TRightSizer", 'szrt'}, {"TBottomSizer", 'szbt'},
        {"TStickToBottomOfParent", 'szpb'}, {"TStickToRightOfParent", 'szpt'},
        {"TStickToBottomRightOfParent", 'szbr'}, {"TSizeToParent", 'szpa'},
        {"TThemeDialogEnvironment", 0}, {"TThemeAlertEnvironment", 0}, {"TThemeModelessDialogEnvironment", 0},
        {"TThemeUtilityWindowEnvironment", 0}, {"TThemeListViewEnvironment", 0},
        {"TThemeDocumentEnvironment", 0}, {"TThemeStaticAreaEnvironment", 0},
        {"TThemeActiveAreaEnvironment", 0}, {"TThemeMovableModalEnvironment", 0}, {"TThemeWhiteEnvironment", 0},
        {"TMLTEView", 0}, {"TCustomView", 0},
    };
    // clang-format on
    ASSERT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), SInt32(std::size(kOrder)));
    // kOrder[i] must hold class ID i + 1, because IDs start at 1. For example, i = 3 gives ID 4,
    // which is TView, in agreement with the first test.
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        SCOPED_TRACE(kOrder[i].name);
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassID(SInt32(i + 1));
        ASSERT_NE(desc, nullptr);
        EXPECT_STREQ(desc->fClassName, kOrder[i].name);
        OSType bound = CClassRegistration_AC::GetSignatureFromClassName(kOrder[i].name);
        // A 0 in the table marks a class registered by name only. The registry is expected to
        // report kNoIdentifier for such a class, so 0 is mapped to it before comparing.
        EXPECT_EQ(bound, kOrder[i].signature ? kOrder[i].signature : kNoIdentifier);
        // Each class is registered itself, so objects of it are written under its own name.
        std::unique_ptr<MStreamable_AC> object(desc->fFactory());
        // fFactory makes a new object, owned here by the unique_ptr. The name found from the
        // object's runtime type must be this row's own name and not the name of a base class.
        EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*object), kOrder[i].name);
    }
    // Not registered: the stream cannot make them.
    for (const char* name : {"TDesignator", "TLinearDesignator", "TViewRectDesignator", "TRegionDesignator",
                             "TGridViewDesignator", "TCustomControl", "TEventHandler", "TCtlMgr", "TBaseSpecSizer"}) {
        // Every name in this list must have no descriptor at all, not just a descriptor without a
        // signature.
        SCOPED_TRACE(name);
        EXPECT_EQ(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
    }
    // No class is bound to 'mlte', although the next test shows a written TMLTEView carrying those
    // four bytes.
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromSignature('mlte'), nullptr);
}

// A class whose signature no registration binds carries its name, and reads back by it.
TEST(FrameworkRegistrations, AnUnboundSignatureIsWrittenWithTheClassName) {
    RegisterAllFrameworkClassesForTools();
    ViewImage image;
    TMLTEView view;
    // The object is written with the flag set to true. The checks below rest only on the byte
    // ranges they inspect.
    image.stream->WriteStreamObject(&view, true);
    Bytes bytes = image.Finish();
    // This keeps the byte ranges sliced on the next two lines inside the buffer.
    ASSERT_GT(bytes.size(), 20u);
    // Bytes 2 to 5 hold the object's own signature, even though no registration binds it.
    EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.begin() + 6), (Bytes{'m', 'l', 't', 'e'}));
    // Bytes 11 to 19 hold the nine characters of the class name. Reading later finds the class by
    // this name.
    EXPECT_EQ(std::string(bytes.begin() + 11, bytes.begin() + 20), "TMLTEView");

    ViewImage reader(bytes);
    bool found = false;
    // Reading looks the class up from the stored data. The dynamic_cast then checks that a
    // TMLTEView comes back and not its TView base.
    std::unique_ptr<TView> read(ReadNewObject_AC<TView>(*reader.stream, found));
    EXPECT_TRUE(dynamic_cast<TMLTEView*>(read.get()));
    // This leaves the reader at its end, as the other tests do with each stream before it goes out
    // of scope.
    reader.stream->SetPosition(reader.stream->GetSize());
}

// A class registered with a signature states it itself: an object made by the registry reports
// the same one, so a subclass that forgot its own constant (and inherited its base's) shows here.
TEST(FrameworkRegistrations, EverySignedClassReportsTheSignatureItIsRegisteredUnder) {
    RegisterAllFrameworkClassesForTools();
    for (const CFrameworkClass& c : FrameworkClassTable()) {
        // Entries without a factory cannot be made, and entries without a signature have nothing
        // to compare, so both kinds are skipped.
        if (!c.fFactory || c.fSignature == kNoIdentifier) continue;
        SCOPED_TRACE(c.fClassName);
        std::unique_ptr<MStreamable_AC> object(CClassRegistration_AC::NewByClassName(c.fClassName));
        ASSERT_NE(object, nullptr);
        // A subclass that inherited its base's constant would report the base's signature here and
        // fail this check.
        EXPECT_EQ(object->GetStandardSignature(), c.fSignature);
    }
}

// Every R13 class and the 3.0 base class it is written as, in both directions.
TEST(FrameworkRegistrations, EachR13ClassConvertsToItsThreeOhFormAndBack) {
    // Each row holds an R13 signature, the class name carried in the 3.0 form, and the 3.0 base
    // signature that replaces it.
    const struct {
        OSType r13;
        const char* name;
        OSType threeOh;
    } kForms[] = {
        {'ntbf', "TNotchedTargetBorderFrameView", 'tbor'},
        {'date', "TDateControl", 'cntl'},
        {'carw', "TChasingArrows", 'cntl'},
        {'3dvr', "TQD3DViewer", 'view'},
        {'btbv', "TBeveledTargetBorderView", 'tbor'},
        {'clsp', "TPrimaryCluster", 'clus'},
        {'clss', "TSecondaryCluster", 'clus'},
        {'ipbn', "TIconPushButton", 'butn'},
        {'ibtn', "TIconButton", 'butn'},
        {'ichk', "TIconCheckBox", 'chkb'},
        {'irad', "TIconRadio", 'radb'},
        {'ldis', "TLeftFacingDisclosureTriangle", 'cntl'},
        {'ipop', "TIconPopup", 'popp'},
        {'slid', "TSlider", 'cntl'},
        {'prog', "TProgressIndicator", 'cntl'},
        {'ntbv', "TNotchedTargetBorderView", 'tbor'},
        {'ntch', "TNotchedView", 'view'},
        {'sbpr', "TScrollBarProportional", 'sbar'},
        {'sepr', "TSeparator", 'view'},
        {'tbfv', "TTargetBorderFrameView", 'tbor'},
        {'stab', "TSmallTabbedView", 'cntl'},
        {'tabs', "TTabbedView", 'cntl'},
        {'tria', "TDisclosureTriangle", 'cntl'},
        {'updn', "TUpDownControl", 'cntl'},
        {'time', "TTimeControl", 'cntl'},
    };
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.name);
        // The conversions rewrite the signature and name in place. For example, 'date' becomes
        // 'cntl' with the name "TDateControl", and converting back restores 'date' and clears the
        // name.
        OSType signature = form.r13;
        CStr255_AC name;
        CProtoStream::Make3OhView(signature, name);
        EXPECT_EQ(signature, form.threeOh);
        EXPECT_EQ(name.View(), form.name);
        CProtoStream::Make4OhView(signature, name);
        EXPECT_EQ(signature, form.r13);
        EXPECT_TRUE(name.IsEmpty());
    }
    // No other R13 signature has a 3.0 form.
    size_t converted = 0;
    // This counts every table entry that has a 3.0 signature. Besides the 25 rows above there is
    // one more, so the expected total is 26.
    for (const CFrameworkClass& c : FrameworkClassTable()) converted += c.f3OhSignature != 0;
    EXPECT_EQ(converted, std::size(kForms) + 1) << "only the labels slider besides";
}
