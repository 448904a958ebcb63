// View trees made of every class the framework registers, with values other than the defaults:
// views of every view class, each with a behavior, an adorner and now and then a drawing
// environment of every class of those kinds, shared adorners, and drawing environments that
// two views share. Used by the round-trip tests, the stream benchmark and the fuzz seeds.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/IncludeView.h"
#include "framework/views/Sizers.h"
#include "framework/views/Tabber.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/views/ViewDragger.h"
#include "framework/foundation/ClassRegistration_AC.h"

// The registered classes by kind, each as its factory, in registration order.
struct FrameworkClasses {
    std::vector<StreamableFactory_AC> views, behaviors, adorners, environments;

    static FrameworkClasses FromRegistry() {
        FrameworkClasses classes;
        for (SInt32 id = 1; id <= CClassRegistration_AC::GetRegisteredClassesSize(); ++id) {
            const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassID(id);
            std::unique_ptr<MStreamable_AC> sample(desc->fFactory());
            if (dynamic_cast<TIncludeView*>(sample.get())) {
                classes.views.push_back(desc->fFactory);  // a leaf: its subviews go elsewhere
            } else if (dynamic_cast<TView*>(sample.get())) {
                classes.views.push_back(desc->fFactory);
            } else if (dynamic_cast<TBehavior*>(sample.get())) {
                classes.behaviors.push_back(desc->fFactory);
            } else if (dynamic_cast<TAdorner*>(sample.get())) {
                classes.adorners.push_back(desc->fFactory);
            } else if (dynamic_cast<TDrawingEnvironment*>(sample.get())) {
                classes.environments.push_back(desc->fFactory);
            }
        }
        return classes;
    }
};

// The forms a tree of every class is written in: all 3.0 views, all R13 views, and both mixed.
struct FrameworkTreeForm {
    const char* what;
    UInt16 version;  // for CFrameworkTreeMaker
};
inline constexpr FrameworkTreeForm kFrameworkTreeForms[] = {
    {"3.0", kViewVersion3}, {"R13", kViewVersionR13}, {"mixed", 0}};

class CFrameworkTreeMaker {
public:
    // Views of that version; 0 alternates between the 3.0 and the R13 form.
    explicit CFrameworkTreeMaker(UInt16 version) : fClasses(FrameworkClasses::FromRegistry()), fVersion(version) {}
    // Of classes taken from the registry earlier, before later registrations joined them.
    CFrameworkTreeMaker(UInt16 version, FrameworkClasses classes) : fClasses(std::move(classes)), fVersion(version) {}

    // A root view with `children` subviews of `grandchildren` leaves each: every registered view
    // class in turn among the leaves.
    std::unique_ptr<TView> Make(int children, int grandchildren) {
        auto root = std::make_unique<TView>();
        Decorate(*root);
        for (int c = 0; c < children; ++c) {
            auto* child = new TView;
            Decorate(*child);
            for (int g = 0; g < grandchildren; ++g) {
                auto* leaf = static_cast<TView*>(Next(fClasses.views, fNextView));
                Decorate(*leaf);
                child->AddSubView(leaf);
            }
            root->AddSubView(child);
        }
        return root;
    }

    const FrameworkClasses& Classes() const { return fClasses; }

private:
    static MStreamable_AC* Next(const std::vector<StreamableFactory_AC>& factories, size_t& next) {
        return factories[next++ % factories.size()]();
    }

    void Decorate(TView& view) {
        SInt32 n = fCount++;
        view.SetViewVersion(fVersion ? fVersion : n % 2 ? kViewVersion3 : kViewVersionR13);
        view.SetIdentifier(OSType('v000') + OSType(n % 1000));
        view.SetIdleFreq(UInt32(n));
        view.Locate(CLongPoint_AC(n % 640, -(n % 480)), false);
        view.Resize(CLongPoint_AC(20 + n % 7, 10 + n % 5), false);
        view.SetSizeDeterminers(SizeDeterminer(n % 6), sizeFixed);
        view.SetWantsToBeTarget(n % 2 == 0);
        view.SetHandlesCursor(n % 3 != 0, false);
        view.SetCursorID(SInt16(128 + n % 5));
        view.SetHandlesHelp(false, n % 2 == 1);
        view.SetHelp(SInt16(1000 + n % 9), SInt16(n % 4 + 2));
        view.SetUserArea(-n);
        // A window that was read has made its toolbox window, which sets dispose on free (bit 11),
        // so a tree as reading leaves it writes the same bytes again.
        if (auto* window = dynamic_cast<TWindow*>(&view)) window->CreateToolboxWindow();

        auto* behavior = static_cast<TBehavior*>(Next(fClasses.behaviors, fNextBehavior));
        ConfigureBehavior(*behavior, n);
        view.AddBehavior(behavior);

        view.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
        if (n % 4 == 0) view.AddAdorner(TAdorner::fgSelectionAdorner, kAdornLast);
        auto* adorner = static_cast<TAdorner*>(Next(fClasses.adorners, fNextAdorner));
        adorner->GiveToLists();
        if (auto* compatibility = dynamic_cast<TCompatibilityAdorner*>(adorner))
            compatibility->SetAdornment(SInt8(kAdornFrame | kAdornShadow));
        view.AddAdorner(adorner, SInt8(kAdornBefore + n % 32));
        // A free-on-deletion adorner that the next view shares.
        if (fSharedAdorner) {
            view.AddAdorner(fSharedAdorner, kAdornAfter);
            fSharedAdorner = nullptr;
        } else {
            fSharedAdorner = adorner;
        }

        if (n % 5 == 0) {
            auto* environment = static_cast<TDrawingEnvironment*>(Next(fClasses.environments, fNextEnvironment));
            environment->fPenSize = CPoint_AC(SInt16(n % 3 + 2), 2);
            environment->fPenMode = SInt16(n % 16);
            environment->fPenPattern = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, UInt8(n)};
            environment->fForeColor = CRGBColor_AC(UInt16(n), 0x8000, 0x0101);
            environment->fBackColor = CRGBColor_AC(0xEEEE, UInt16(n * 3), 0);
            view.SetDrawingEnvironment(environment);
            fSharedEnvironment = environment;
        } else if (n % 5 == 1 && fSharedEnvironment) {
            view.SetDrawingEnvironment(fSharedEnvironment);  // the same one as the view before
        }
    }

    static void ConfigureBehavior(TBehavior& behavior, SInt32 n) {
        behavior.SetIdentifier(OSType('b000') + OSType(n % 1000));
        behavior.SetEnable(n % 2 == 1);
        behavior.SetIdleFreq(n);
        if (auto* dialog = dynamic_cast<TDialogBehavior*>(&behavior)) {
            dialog->SetModal(true);
            dialog->SetDefaultItem('ok  ');
            dialog->SetCancelItem('cncl');
        } else if (auto* drag = dynamic_cast<TDragDropBehavior*>(&behavior)) {
            drag->SetDraggable(true);
            drag->SetDroppable(true);
            drag->SetMoveMode(kMoveWithinContext);
            drag->SetDragContext('ctxt');
        } else if (auto* tabber = dynamic_cast<TTabber*>(&behavior)) {
            tabber->SetRecursive(true);
        } else if (auto* dragger = dynamic_cast<TViewDragger*>(&behavior)) {
            dragger->SetConstraintCount(3);
            dragger->SetLimitFrameDragMode(2);
            dragger->SetLimitFrame(CLongRect_AC(-10, -20, 300, 200));
            dragger->SetConstraint(2, DragConstraint{'peer', 0, 4, 5});
        }
        if (auto* sizer = dynamic_cast<TBaseSpecSizer*>(&behavior)) {
            sizer->SetAssociatedView('peer');
            sizer->SetAssociation(kSizerParent);
            if (auto* single = dynamic_cast<TSizer*>(sizer)) {
                single->SetMode(kSizeModeHeight);
                single->SetAdjust(kAdjustBottomRight);
            } else if (auto* multi = dynamic_cast<TMultiSizer*>(sizer)) {
                multi->SetAdjusts({2, 1, 1, 2});
            }
        }
    }

    FrameworkClasses fClasses;
    UInt16 fVersion;
    SInt32 fCount = 0;
    size_t fNextView = 0, fNextBehavior = 0, fNextAdorner = 0, fNextEnvironment = 0;
    TAdorner* fSharedAdorner = nullptr;                 // not owned: held by the view before
    TDrawingEnvironment* fSharedEnvironment = nullptr;  // not owned: held by the view before
};

// The dynamic types of the views of a tree and of what they hold, in the order they are written.
inline void CollectTypes(const TView& view, std::vector<const std::type_info*>& types) {
    types.push_back(&typeid(view));
    for (TBehavior* b = view.GetFirstBehavior(); b; b = b->GetNextBehavior()) types.push_back(&typeid(*b));
    if (const TDrawingEnvironment* environment = view.GetDrawingEnvironment()) types.push_back(&typeid(*environment));
    if (const TAdornerList* list = view.GetAdornerList())
        for (const AdornerElement& e : list->Entries()) types.push_back(&typeid(*e.fAdorner));
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) CollectTypes(*view.GetSubView(i), types);
}

inline SInt32 CountViews(const TView& view) {
    SInt32 count = 1;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) count += CountViews(*view.GetSubView(i));
    return count;
}
