// The layout kit and the layouts made with it: texts gathered into the view's own list, and in
// every window, dialog and panel of the application each view inside its superview and clear of
// its siblings, every text fitting its place in the font it is drawn in, and every list, text
// view and scroller with room to show something.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include <optional>
#include <typeinfo>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/TEView.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/StaticText.h"
#include "resources/ResourceGeneration.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/foundation/ClassRegistration_AC.h"

TEST(ViewLayout, TextsAreGatheredOnceIntoTheViewsList) {
    CResourceGeneration generation;
    CViewTexts texts(6100);
    TView root;
    TCheckBox& box = AddCheckBox(root, texts, {8, 8, 120, 18}, 'chk1', "Enabled");
    TButton& button = AddButton(root, texts, {8, 40, 80, 20}, 'okay', "Café");
    TCheckBox& again = AddCheckBox(root, texts, {8, 70, 120, 18}, 'chk2', "Enabled");
    TStaticText& empty = AddStaticText(root, texts, {8, 100, 120, 16}, 'stat', "");
    EXPECT_EQ(texts.Items(), (std::vector<std::string>{"Enabled", "Café"}));
    EXPECT_EQ(box.GetTitleRef(), (CStrListRef{6100, 1}));
    EXPECT_EQ(again.GetTitleRef(), (CStrListRef{6100, 1}));
    EXPECT_EQ(button.GetTitleRef(), (CStrListRef{6100, 2}));
    EXPECT_EQ(button.GetTitle().ToString(), "Caf\x8E");      // Mac Roman in the view
    EXPECT_EQ(empty.GetTextRef(), CStrListRef{});            // an empty text names no item
    EXPECT_THROW(texts.Add("\xE2\x9C\x93"), CException_AC);  // a check mark: no Mac Roman character
    EXPECT_THROW(texts.Add(std::string(256, 'x')), CException_AC);
}

TEST(ViewLayout, SystemClassWhenRegisteredElseTheFrameworkBase) {
    CResourceGeneration generation;
    std::unique_ptr<TView> standIn = NewSystemViewBase("TNoSuchWindowClass", "TWindow");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*standIn), "TWindow");
    std::unique_ptr<TView> real = NewSystemViewBase("TFloatWindow", "TWindow");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*real), "TFloatWindow");
    EXPECT_EQ(NewSystemViewBase("TNoSuchWindowClass", {}), nullptr);
    // A registered class of another kind than asked for gives the framework class, as its plain
    // twin, which the system's own windows are built with; a class without a twin stays itself.
    std::unique_ptr<TNumberText> number = NewSystemView<TNumberText>("TButton");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*number), "TNumberText_MA");
    std::unique_ptr<TScroller> scroller = NewSystemView<TScroller>("TScroller");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*scroller), "TScroller_MA");
    std::unique_ptr<TButton> button = NewSystemView<TButton>("TNoSuchButtonClass");
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(*button), "TButton");
    CViewTexts texts(1);
    EXPECT_THROW(NewLayoutWindow("TNoSuchWindowClass", "TView", texts, "Title", 10, 10), CException_AC);
}

TEST(ViewLayout, ButtonRowEndsAtTheMarginsWithTheDefaultLast) {
    CResourceGeneration generation;
    CViewTexts texts(1);
    TView dialog(CLongPoint_AC(0, 0), CLongPoint_AC(300, 120));
    const SInt32 left = AddButtonRow(dialog, texts, 300, 120, {{'cncl', "Cancel"}, {'okay', "OK"}});
    auto* ok = dynamic_cast<TButton*>(dialog.FindSubView('okay'));
    auto* cancel = dynamic_cast<TButton*>(dialog.FindSubView('cncl'));
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->GetDefaultState());
    EXPECT_FALSE(cancel->GetDefaultState());
    // The buttons' bodies end at the margins; the default button's ring stands around its body.
    EXPECT_EQ(ok->GetLocation().h + ok->GetSize().h - kDefaultRingWidth, 300 - kWindowMargin);
    EXPECT_EQ(ok->GetLocation().v + ok->GetSize().v - kDefaultRingWidth, 120 - kWindowMargin);
    EXPECT_EQ(ok->GetSize().v, kButtonHeight + 2 * kDefaultRingWidth);
    EXPECT_EQ(cancel->GetSize().v, kButtonHeight);
    EXPECT_EQ(cancel->GetLocation().h + cancel->GetSize().h + kButtonSpacing, ok->GetLocation().h + kDefaultRingWidth);
    EXPECT_EQ(left, cancel->GetLocation().h);
}

// The scroller and its bars together cover the window's width and the height between the strips,
// a pixel past each window edge they meet, so that their frames lie under the window's.
TEST(ViewLayout, ScrollerFillingTheWindowReachesPastItsEdgesAndMeetsItsStrips) {
    struct Case {
        const char* what;
        SInt32 above, below;
        bool horizontalBar;
        SInt32 top, bottom;  // what the scroller and its bars cover, in the window
    };
    constexpr SInt32 kWidth = 300, kHeight = 200;
    const Case cases[] = {
        {"the whole window", 0, 0, true, -1, kHeight + 1},
        {"under a palette", 32, 0, true, 32, kHeight + 1},
        {"over a palette", 0, 35, false, -1, kHeight - 35},
        {"between two strips", 20, 30, false, 20, kHeight - 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TView window(CLongPoint_AC(0, 0), CLongPoint_AC(kWidth, kHeight));
        AddScroller(window, ScrollerFillingWindow(kWidth, kHeight, c.above, c.below), 'scrl', 'vbar',
                    c.horizontalBar ? 'hbar' : kNoIdentifier);
        ASSERT_EQ(window.CountSubViews(), c.horizontalBar ? 3 : 2);
        SInt32 left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (SInt32 i = 0; i < window.CountSubViews(); ++i) {
            const TView* sub = window.GetSubView(i);
            const CLongPoint_AC at = sub->GetLocation(), size = sub->GetSize();
            left = std::min(left, at.h);
            top = std::min(top, at.v);
            right = std::max(right, at.h + size.h);
            bottom = std::max(bottom, at.v + size.v);
        }
        EXPECT_EQ(left, -1);
        EXPECT_EQ(right, kWidth + 1);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
}

namespace {

struct Box {
    SInt32 left, top, right, bottom;
    SInt32 Width() const { return right - left; }
    SInt32 Height() const { return bottom - top; }
};

Box BoxOf(const TView& view) {
    const CLongPoint_AC at = view.GetLocation(), size = view.GetSize();
    return {at.h, at.v, at.h + size.h, at.v + size.v};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The font a control draws its text in, measured as it draws: its text style, or the Control
// Manager's font it names.
class CControlFont {
public:
    explicit CControlFont(const TControl& control) : fPort(1, 1) {
        GetPort(&fSaved);
        SetPort(&fPort);
        const CTextStyle_AC& style = control.GetTextStyle();
        TextFont(style.fTextFont);
        TextFace(style.fTextFace);
        TextSize(style.fTextSize);
        auto* ctlMgr = dynamic_cast<const TCtlMgr*>(&control);
        switch (ctlMgr ? ctlMgr->GetControlFont() : kControlFontFromStyle) {
            case kControlFontBigSystemFont:
                TextFont(systemFont);
                TextFace(normal);
                TextSize(12);
                break;
            case kControlFontSmallSystemFont:
                TextFont(applFont);
                TextFace(normal);
                TextSize(10);
                break;
            case kControlFontSmallBoldSystemFont:
                TextFont(applFont);
                TextFace(bold);
                TextSize(10);
                break;
            case kControlFontViewSystemFont:
                TextFont(applFont);
                TextFace(normal);
                TextSize(12);
                break;
            default: break;
        }
    }
    ~CControlFont() { SetPort(fSaved); }
    CControlFont(const CControlFont&) = delete;
    CControlFont& operator=(const CControlFont&) = delete;

    SInt32 Width(const CStr255_AC& text) const { return TextWidth(text.View().data(), 0, SInt16(text.Length())); }
    SInt32 Height() const {
        FontInfo info;
        GetFontInfo(&info);
        return info.ascent + info.descent;
    }

private:
    CGrafPort fPort;
    GrafPtr fSaved = nullptr;
};

bool IsFramed(const TView& view) {
    if (!view.GetAdornerList()) return false;
    for (const AdornerElement& e : view.GetAdornerList()->Entries())
        if (dynamic_cast<const TFrameAdorner*>(e.fAdorner)) return true;
    return false;
}

// What a control's text needs and the room the control gives it, as its drawing lays it out;
// empty when the view shows no text of its own.
struct TextRoom {
    std::string text;
    SInt32 neededWidth = 0, neededHeight = 0;
    SInt32 width = 0, height = 0;
};

std::optional<TextRoom> RoomForText(const TView& view) {
    auto* control = dynamic_cast<const TControl*>(&view);
    if (!control) return std::nullopt;
    const CControlFont font(*control);
    const Box box = BoxOf(view);
    TextRoom room{"", 0, font.Height(), box.Width(), box.Height()};
    auto set = [&](const CStr255_AC& text, SInt32 extra) {
        room.text = text.ToString();
        room.neededWidth = font.Width(text) + extra;
    };
    if (auto* button = dynamic_cast<const TButton*>(&view)) {
        // A default button's ring takes 4 pixels on each side, the title 4 more inside the body.
        const SInt32 ring = button->GetDefaultState() ? 8 : 0;
        set(button->GetTitle(), 8 + ring);
        room.neededHeight += ring;
    } else if (auto* checkBox = dynamic_cast<const TCheckBox*>(&view)) {
        set(checkBox->GetTitle(), 18);
    } else if (auto* radio = dynamic_cast<const TRadio*>(&view)) {
        set(radio->GetTitle(), 18);
    } else if (auto* edit = dynamic_cast<const TEditText*>(&view)) {
        // The text inside its inset, and inside the frame line where there is one.
        const CLongRect_AC& inset = edit->GetInset();
        const SInt32 frame = IsFramed(view) ? 2 : 0;
        room.text = edit->GetText().ToString();
        room.neededWidth = font.Width(edit->GetText());
        room.width = box.Width() - std::max<SInt32>(inset.left, frame) - std::max<SInt32>(inset.right, frame);
        room.height = box.Height() - std::max<SInt32>(inset.top, frame / 2) - std::max<SInt32>(inset.bottom, frame / 2);
        if (frame && (inset.left < frame || inset.right < frame)) room.width = -1;  // the text starts on the frame line
    } else if (auto* text = dynamic_cast<const TStaticText*>(&view)) {
        if (!text->GetAutoWrap()) set(text->GetText(), 0);
    } else if (auto* cluster = dynamic_cast<const TCluster*>(&view)) {
        set(cluster->GetLabel(), 16);
    } else {
        return std::nullopt;
    }
    return room;
}

// Scrollers and their bars share the pixel of their frames with each other and with the view
// beside them, so that two frame lines show as one; nothing else overlaps.
bool MayOverlap(const TView& a, const TView& b) {
    // A view hidden in the layout is shown in place of the one it covers (the run-mode marker
    // of the list windows in place of their palette).
    if (!a.IsShown() || !b.IsShown()) return true;
    // A plain empty view around another only draws a frame about it (a list inside a dialog).
    auto frames = [](const TView& frame, const TView& framed) {
        const Box outer = BoxOf(frame), inner = BoxOf(framed);
        return typeid(frame) == typeid(TView) && frame.CountSubViews() == 0 && outer.left < inner.left &&
               outer.top < inner.top && outer.right >= inner.right && outer.bottom > inner.bottom;
    };
    if (frames(a, b) || frames(b, a)) return true;
    auto scrolling = [](const TView& v) {
        return dynamic_cast<const TScroller*>(&v) || dynamic_cast<const TScrollBar*>(&v);
    };
    if (!scrolling(a) && !scrolling(b)) return false;
    const Box x = BoxOf(a), y = BoxOf(b);
    const SInt32 across = std::min(x.right, y.right) - std::max(x.left, y.left);
    const SInt32 down = std::min(x.bottom, y.bottom) - std::max(x.top, y.top);
    return std::min(across, down) <= 1;
}

// Lists, grids, text views and scrollers must show at least a row, beside their scroll bars.
bool NeedsRoom(const TView& view) {
    return dynamic_cast<const TScroller*>(&view) || dynamic_cast<const TGridView*>(&view) ||
           dynamic_cast<const TTEView*>(&view);
}

void CheckTree(const TView& view) {
    const CLongPoint_AC size = view.GetSize();
    // What a scroller holds may be larger than it: that is what scrolling is for.
    const bool scrolls = dynamic_cast<const TScroller*>(&view) != nullptr;
    if (view.CountSubViews() > 0 && !scrolls) {
        EXPECT_GT(size.h, 0) << "views inside a view with no room";
        EXPECT_GT(size.v, 0) << "views inside a view with no room";
    }
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) {
        const TView& sub = *view.GetSubView(i);
        SCOPED_TRACE(FourCCBytes(sub.GetIdentifier()));
        const Box box = BoxOf(sub);
        // Scrollers and their bars may hang a pixel over the edge, to hide their frames under
        // the window's.
        const bool scrolling = dynamic_cast<const TScroller*>(&sub) || dynamic_cast<const TScrollBar*>(&sub);
        const SInt32 slack = scrolling ? 1 : 0;
        if (!scrolls) {
            EXPECT_GE(box.left, -slack) << "outside its superview";
            EXPECT_GE(box.top, -slack) << "outside its superview";
            EXPECT_LE(box.right, size.h + slack) << "outside its superview";
            EXPECT_LE(box.bottom, size.v + slack) << "outside its superview";
        }
        if (NeedsRoom(sub)) {
            EXPECT_GE(box.Height(), kTextHeight) << "no room for a row";
            EXPECT_GE(box.Width(), 2 * kScrollBarWidth) << "no room for a row";
        }
        if (auto* bar = dynamic_cast<const TScrollBar*>(&sub)) {
            // Room for both arrows.
            (void)bar;
            EXPECT_GE(std::max(box.Width(), box.Height()), 2 * kScrollBarWidth) << "a scroll bar without room";
        }
        if (std::optional<TextRoom> room = RoomForText(sub)) {
            SCOPED_TRACE(room->text);
            EXPECT_LE(room->neededWidth, room->width) << "the text does not fit across";
            EXPECT_LE(room->neededHeight, room->height) << "the text does not fit down";
        }
        for (SInt32 j = i + 1; j < view.CountSubViews(); ++j) {
            const TView& other = *view.GetSubView(j);
            if (Overlap(box, BoxOf(other)) && !MayOverlap(sub, other)) {
                ADD_FAILURE() << FourCCBytes(sub.GetIdentifier()) << " overlaps " << FourCCBytes(other.GetIdentifier());
            }
        }
        CheckTree(sub);
    }
}

}  // namespace

TEST(ViewLayout, EveryControlFitsItsPlaceAndItsText) {
    CResourceGeneration generation;
    for (const ViewResourceSource& source : ApplicationViewResources()) {
        SCOPED_TRACE(std::to_string(source.id) + " " + source.name);
        CViewTexts texts(source.id);
        std::unique_ptr<TView> root = source.buildWithTexts ? source.buildWithTexts(texts) : source.build();
        ASSERT_NE(root, nullptr);
        CheckTree(*root);
    }
}
