// The scheme of edit-mode classes and plain twins: once the editor's units are registered after
// the framework's, each of the nineteen signatures makes the edit-mode class and streams as the
// framework class; the plain twins are made by name only; and each class copies as itself.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "framework/views/AdornerList.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/EditText_VX.h"
#include "viewclasses/GridView_VX.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/IncludeView_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"
#include "viewclasses/Popup_VX.h"
#include "viewclasses/Scroller_VX.h"
#include "viewclasses/TEView_VX.h"
#include "viewclasses/TabbedView_VX.h"
#include "viewclasses/WhiteBackgroundAdorner_VX.h"

namespace {

// A class of the scheme: its registered name, the signature it takes over (none for a plain
// twin) and a copy made through Clone.
struct TwinClass {
    const char* name;
    OSType signature;
    std::type_index type;
    std::function<std::type_index()> cloneType;
};

template <class T>
TwinClass Twin(const char* name, OSType signature = kNoIdentifier) {
    return {name, signature, typeid(T), [] {
                T original;
                std::unique_ptr<T> copy = original.Clone();
                const T& made = *copy;
                return std::type_index(typeid(made));
            }};
}

std::vector<TwinClass> TwinClasses() {
    return {
        Twin<TEditText_VX>("TEditText_VX", 'edit'),
        Twin<TNumberText_VX>("TNumberText_VX", 'nmbr'),
        Twin<TEditText_MA>("TEditText_MA"),
        Twin<TNumberText_MA>("TNumberText_MA"),
        Twin<TTextGridView_VX>("TTextGridView_VX", 'txtg'),
        Twin<TTextGridView_MA>("TTextGridView_MA"),
        Twin<TTextListView_VX>("TTextListView_VX", 'lstg'),
        Twin<TTextListView_MA>("TTextListView_MA"),
        Twin<TIcon_VX>("TIcon_VX", 'icon'),
        Twin<TIcon_MA>("TIcon_MA"),
        Twin<TSmallIcon_VX>("TSmallIcon_VX", 'sicn'),
        Twin<TSmallIcon_MA>("TSmallIcon_MA"),
        Twin<TPattern_VX>("TPattern_VX", 'patn'),
        Twin<TPattern_MA>("TPattern_MA"),
        Twin<TPicture_VX>("TPicture_VX", 'pict'),
        Twin<TPicture_MA>("TPicture_MA"),
        Twin<TPopup_VX>("TPopup_VX", 'popp'),
        Twin<TPopup_MA>("TPopup_MA"),
        Twin<TIconButton_VX>("TIconButton_VX", 'ibtn'),
        Twin<TIconButton_MA>("TIconButton_MA"),
        Twin<TIconCheckBox_VX>("TIconCheckBox_VX", 'ichk'),
        Twin<TIconCheckBox_MA>("TIconCheckBox_MA"),
        Twin<TIconRadio_VX>("TIconRadio_VX", 'irad'),
        Twin<TIconRadio_MA>("TIconRadio_MA"),
        Twin<TIconPopup_VX>("TIconPopup_VX", 'ipop'),
        Twin<TIconPopup_MA>("TIconPopup_MA"),
        Twin<TTabbedView_VX>("TTabbedView_VX", 'tabs'),
        Twin<TSmallTabbedView_VX>("TSmallTabbedView_VX", 'stab'),
        Twin<TTEView_VX>("TTEView_VX", 'tevw'),
        Twin<TTEView_MA>("TTEView_MA"),
        Twin<TScroller_VX>("TScroller_VX", 'scrl'),
        Twin<TScroller_MA>("TScroller_MA"),
        Twin<TWhiteBackgroundAdorner_VX>("TWhiteBackgroundAdorner_VX", 'wgad'),
        Twin<TWhiteBackgroundAdorner_MA>("TWhiteBackgroundAdorner_MA"),
    };
}

using ViewTwinsTest = ViewClassesTest;

TEST_F(ViewTwinsTest, SignaturesMakeTheEditModeClassesAndNamesMakeEveryClass) {
    for (const TwinClass& c : TwinClasses()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MStreamable_AC> byName(CClassRegistration_AC::NewByClassName(c.name));
        ASSERT_TRUE(byName);
        const MStreamable_AC& made = *byName;
        EXPECT_EQ(std::type_index(typeid(made)), c.type);
        if (c.signature == kNoIdentifier) continue;
        const CClassDesc_AC* bound = CClassRegistration_AC::GetClassDescFromSignature(c.signature);
        ASSERT_TRUE(bound);
        EXPECT_STREQ(bound->fClassName, c.name);
        // It streams under the framework class's signature.
        EXPECT_EQ(made.GetStandardSignature(), c.signature);
    }
    // The include views take part in the scheme through the view-resource managers' unit.
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('inc@')->fClassName, "TIncludeView_VX");
}

TEST_F(ViewTwinsTest, EachClassCopiesAsItself) {
    for (const TwinClass& c : TwinClasses()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cloneType(), c.type);
    }
}

TEST_F(ViewTwinsTest, RegisteringTheUnitsAgainChangesNothing) {
    const SInt32 size = CClassRegistration_AC::GetRegisteredClassesSize();
    std::vector<UInt16> ids;
    for (const TwinClass& c : TwinClasses())
        ids.push_back(CClassRegistration_AC::GetClassDescFromClassName(c.name)->fClassID);
    RegisterViewClassUnits();
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), size);
    std::vector<TwinClass> classes = TwinClasses();
    for (size_t i = 0; i < classes.size(); ++i) {
        SCOPED_TRACE(classes[i].name);
        EXPECT_EQ(CClassRegistration_AC::GetClassDescFromClassName(classes[i].name)->fClassID, ids[i]);
        if (classes[i].signature != kNoIdentifier) {
            EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature(classes[i].signature)->fClassName,
                         classes[i].name);
        }
    }
}

// The names of the signature records of the signature: the tag, the signature, the 32-bit
// size, then the name.
std::vector<std::string> NamesAfter(const Bytes& image, OSType signature) {
    const Bytes key{0,
                    UInt8(kSignatureObjectTag),
                    UInt8(signature >> 24),
                    UInt8(signature >> 16),
                    UInt8(signature >> 8),
                    UInt8(signature)};
    std::vector<std::string> names;
    for (auto at = image.begin(); (at = std::search(at, image.end(), key.begin(), key.end())) != image.end(); ++at) {
        auto name = at + 10;
        if (name >= image.end() || name + 1 + *name > image.end()) continue;
        names.emplace_back(name + 1, name + 1 + *name);
    }
    return names;
}

// A tree holding every signature the editor takes over, read from an edited resource and
// written back: every object is the edit-mode class, and the bytes are the same, with empty
// class names, so the resource reads back as the framework's classes anywhere.
TEST_F(ViewTwinsTest, EveryTakenOverSignatureRoundTripsAsTheEditModeClassWithAnEmptyName) {
    const OSType views[] = {'edit', 'nmbr', 'txtg', 'lstg', 'icon', 'sicn', 'patn', 'pict', 'popp',
                            'ibtn', 'ichk', 'irad', 'ipop', 'tabs', 'stab', 'tevw', 'scrl', 'inc@'};
    TView root(CLongPoint_AC(), CLongPoint_AC(400, 400));
    SInt32 v = 0;
    for (OSType signature : views) {
        auto* view = dynamic_cast<TView*>(CClassRegistration_AC::NewBySignature(signature));
        ASSERT_TRUE(view) << FourCCBytes(signature);
        view->Locate(CLongPoint_AC(10, v += 20), false);
        root.AddSubView(view);
    }
    ASSERT_TRUE(root.AddAdorner(dynamic_cast<TAdorner*>(CClassRegistration_AC::NewBySignature('wgad')), 20));

    const Bytes image = EditorWrite(&root);
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->CountSubViews(), SInt32(std::size(views)));
    for (SInt32 i = 0; i < read->CountSubViews(); ++i) {
        const OSType signature = views[i];
        SCOPED_TRACE(FourCCBytes(signature));
        const TView& view = *read->GetSubView(i);
        const CClassDesc_AC* made = CClassRegistration_AC::GetClassDescFromTypeID(view);
        ASSERT_TRUE(made);
        EXPECT_EQ(std::string(made->fClassName),
                  std::string(CClassRegistration_AC::GetClassDescFromSignature(signature)->fClassName));
        EXPECT_NE(std::string(made->fClassName).find("_VX"), std::string::npos);
        for (const std::string& name : NamesAfter(image, signature)) EXPECT_EQ(name, "");
    }
    ASSERT_TRUE(read->GetAdornerList());
    EXPECT_EQ(EditorWrite(read.get()), image);
    for (const std::string& name : NamesAfter(image, 'wgad')) EXPECT_EQ(name, "");
}

// The system's own resources name the plain twins; read without the editor's mode, the name
// decides the class, and they are written back under it.
TEST_F(ViewTwinsTest, ThePlainTwinsOfTheSystemsOwnResourcesKeepTheirNames) {
    TView root(CLongPoint_AC(), CLongPoint_AC(400, 400));
    std::vector<const TwinClass*> plain;
    const std::vector<TwinClass> classes = TwinClasses();
    for (const TwinClass& c : classes) {
        if (c.signature != kNoIdentifier) continue;
        std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName(c.name));
        auto* view = dynamic_cast<TView*>(made.get());
        if (!view) continue;  // the adorner
        made.release();
        root.AddSubView(view);
        plain.push_back(&c);
    }
    const Bytes image = PlainWrite(&root);
    std::unique_ptr<TView> read = PlainRead(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->CountSubViews(), SInt32(plain.size()));
    for (SInt32 i = 0; i < read->CountSubViews(); ++i) {
        SCOPED_TRACE(plain[size_t(i)]->name);
        const TView& view = *read->GetSubView(i);
        EXPECT_EQ(std::type_index(typeid(view)), plain[size_t(i)]->type);
        EXPECT_TRUE(Holds(image, NameBytes(plain[size_t(i)]->name)));
    }
    EXPECT_EQ(PlainWrite(read.get()), image);
}

}  // namespace
