// Stream fields of windows, floating windows and dialog views.
#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/DialogView.h"
#include "framework/windows/Window.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

class WindowFields : public FieldsTest {};

// Reading a window always sets fDisposeOnFree, as the tests below show. The made window carries it
// too, so the round-trip flag comparison can match.
CWindowFlags SomeFlags() {
    CWindowFlags flags = CWindowFlags::Unpack(0x5A5A);
    flags.fDisposeOnFree = true;  // what every window read from a stream has
    return flags;
}

// Gives a proc ID, a target, flags and a title to both window classes, so ExpectSameWindow has set
// values to compare after the round trip.
template <class T>
std::unique_ptr<T> MakeWindow() {
    auto window = std::make_unique<T>();
    window->SetProcID(1985);
    window->SetTargetID('targ');
    window->SetWindowFlags(SomeFlags());
    window->SetTitleStrItems(700, 3);
    return window;
}

void ExpectSameWindow(const TWindow& written, const TWindow& read) {
    EXPECT_EQ(read.GetProcID(), written.GetProcID());
    EXPECT_EQ(read.GetTargetID(), written.GetTargetID());
    EXPECT_EQ(read.GetWindowFlags(), written.GetWindowFlags());
    EXPECT_EQ(read.GetTitleRsrcID(), written.GetTitleRsrcID());
    EXPECT_EQ(read.GetTitleIndex(), written.GetTitleIndex());
}

// A window's fields after the view fields, for a window of proc ID 1985, target 'targ',
// flags 0x5A5A with dispose on free, title 'STR#' 700 item 3.
const Bytes kWindowFieldBytes = {0x07, 0xC1,               // proc ID
                                 't',  'a',  'r',  'g',    // target identifier
                                 0x5A, 0x5A,               // flags
                                 0x02, 0xBC, 0x00, 0x03};  // title list ID, index

// Builds the bytes of a default window's view fields, followed by its own twelve field bytes in
// kWindowFieldBytes' layout: proc ID 0, a four-space target, the given flag word high byte first,
// and 0xFF in all four title bytes.
Bytes FlagsImage(UInt16 flags) {
    TWindow window;
    Bytes bytes = FieldBytes([&](CStream_AC* s) { window.TView::WriteFields(s); });
    Append(bytes, {0x00, 0x00, ' ', ' ', ' ', ' ', UInt8(flags >> 8), UInt8(flags), 0xFF, 0xFF, 0xFF, 0xFF});
    return bytes;
}

// Counts its living instances, so a test sees when an adorner is destroyed.
struct TLivingResizeAdorner : TAdorner {
    // Shared by every instance; inline static needs no out-of-class definition.
    static inline SInt32 fgLiving = 0;
    TLivingResizeAdorner() : TAdorner('resz', true) { ++fgLiving; }
    ~TLivingResizeAdorner() override { --fgLiving; }
};

// A stream that fails once a number of bytes has been written.
class CFailingRep : public CStreamRep_AC {
public:
    explicit CFailingRep(SInt32 budget) : fBudget(budget) {}
    // A write larger than the budget left throws ioErr and uses up nothing; any other write is
    // subtracted. With a budget of 5, a 4-byte write leaves 1, and a following 2-byte write
    // throws.
    void WriteBytes(const void*, SInt32 count) override {
        if (count > fBudget) ThrowException_AC(ioErr, "out of room on purpose");
        fBudget -= count;
    }
    // Every read throws ioErr; only writes are exercised through this rep.
    void ReadBytes(void*, SInt32) override { ThrowException_AC(ioErr); }

private:
    SInt32 fBudget;
};

using Entries = std::vector<std::pair<int, const TAdorner*>>;

// Lists a view's adorner entries as priority and adorner pairs in list order. The result is empty
// when the view has no list yet.
Entries EntriesOf(const TView& view) {
    Entries entries;
    if (view.GetAdornerList())
        for (const AdornerElement& e : view.GetAdornerList()->Entries()) entries.emplace_back(e.fPriority, e.fAdorner);
    return entries;
}

}  // namespace

TEST_F(WindowFields, EveryWindowClassSurvivesAWriteAndARead) {
    {
        SCOPED_TRACE("TWindow");
        ExpectRoundTrip<TWindow>(MakeWindow<TWindow>, ExpectSameWindow);
    }
    {
        SCOPED_TRACE("TFloatWindow");
        ExpectRoundTrip<TFloatWindow>(MakeWindow<TFloatWindow>, ExpectSameWindow);
    }
    {
        SCOPED_TRACE("TDialogView");
        ExpectRoundTrip<TDialogView>(
            [] {
                auto dialog = std::make_unique<TDialogView>();
                dialog->SetDialogItems('ok  ', 'canc');
                return dialog;
            },
            [](const TDialogView& written, const TDialogView& read) {
                EXPECT_EQ(read.GetDefaultItemID(), written.GetDefaultItemID());
                EXPECT_EQ(read.GetCancelItemID(), written.GetCancelItemID());
            });
    }
}

// TWindow and TFloatWindow must both write exactly kWindowFieldBytes after the view fields (0x07C1
// is proc ID 1985, 0x02BC is list 700), so the floating window writes no fields of its own. The
// dialog writes its default item ID, then its cancel item ID.
TEST_F(WindowFields, OwnFieldsFollowTheViewFieldsByteForByte) {
    auto window = MakeWindow<TWindow>();
    ExpectOwnFieldBytes<TWindow>(
        *window, [](const TWindow& w, CStream_AC* s) { w.TView::WriteFields(s); }, kWindowFieldBytes);
    auto floating = MakeWindow<TFloatWindow>();
    ExpectOwnFieldBytes<TFloatWindow>(
        *floating, [](const TFloatWindow& w, CStream_AC* s) { w.TView::WriteFields(s); }, kWindowFieldBytes);
    TDialogView dialog;
    dialog.SetDialogItems('ok  ', '    ');
    ExpectOwnFieldBytes<TDialogView>(dialog, [](const TDialogView& d, CStream_AC* s) { d.TView::WriteFields(s); },
                                     {'o', 'k', ' ', ' ', ' ', ' ', ' ', ' '});
}

// Each flag has the bit the framework's own resources give it.
TEST_F(WindowFields, FlagsFollowTheFrameworksBitLayout) {
    // Pairs a pointer to a flag member with the bit it writes. The bits run from 0x8000 down to
    // 0x0002; 0x0001 has no flag.
    struct {
        const char* name;
        bool CWindowFlags::*flag;
        UInt16 bit;
    } kBits[] = {
        {"close box", &CWindowFlags::fHasCloseBox, 0x8000},
        {"resizable", &CWindowFlags::fResizable, 0x4000},
        {"do first click", &CWindowFlags::fDoFirstClick, 0x2000},
        {"free on closing", &CWindowFlags::fFreeOnClosing, 0x1000},
        {"dispose on free", &CWindowFlags::fDisposeOnFree, 0x0800},
        {"closes document", &CWindowFlags::fClosesDocument, 0x0400},
        {"opens with document", &CWindowFlags::fOpensWithDocument, 0x0200},
        {"adapt to screen", &CWindowFlags::fAdaptToScreen, 0x0100},
        {"stagger", &CWindowFlags::fStagger, 0x0080},
        {"force on screen", &CWindowFlags::fForceOnScreen, 0x0040},
        {"center vertically", &CWindowFlags::fCenterVertically, 0x0020},
        {"center horizontally", &CWindowFlags::fCenterHorizontally, 0x0010},
        {"floats", &CWindowFlags::fFloats, 0x0008},
        {"hides on suspend", &CWindowFlags::fHidesOnSuspend, 0x0004},
        {"generates activates", &CWindowFlags::fGeneratesActivates, 0x0002},
    };
    for (const auto& c : kBits) {
        SCOPED_TRACE(c.name);
        // Unpack(0) clears every flag, so only the one flag set here can show in the written word.
        CWindowFlags only = CWindowFlags::Unpack(0);
        only.*c.flag = true;
        TWindow window;
        window.SetWindowFlags(only);
        Bytes fields = FieldBytes([&](CStream_AC* s) { window.WriteFields(s); });
        // The window writes twelve bytes of its own, and the flag word sits sixth and fifth from
        // the end, just before the four title bytes.
        ASSERT_GE(fields.size(), 12u);
        EXPECT_EQ(fields[fields.size() - 6], UInt8(c.bit >> 8));
        EXPECT_EQ(fields[fields.size() - 5], UInt8(c.bit));

        if (c.bit == kWindowDisposeOnFree) continue;  // reading ignores it (next test)
        TWindow read;
        // Reading makes the toolbox window, which sets fDisposeOnFree, so expected adds that flag
        // to the one bit read.
        ReadAllFields(FlagsImage(c.bit), [&](CStream_AC* s) { read.ReadFields(s); });
        CWindowFlags expected = only;
        expected.fDisposeOnFree = true;  // the window made its toolbox window
        EXPECT_EQ(read.GetWindowFlags(), expected);
    }
    // A typical document window of the framework: close box, resizable, free on closing,
    // dispose on free, closes document, opens with document, adapt to screen, stagger, force
    // on screen. It neither floats nor hides on suspend.
    TWindow typical;
    // 0xDFC0 has neither 0x0008 nor 0x0004 set, so floats and hides on suspend read false, while
    // its 0x0080 gives stagger.
    ReadAllFields(FlagsImage(0xDFC0), [&](CStream_AC* s) { typical.ReadFields(s); });
    EXPECT_FALSE(typical.GetWindowFlags().fFloats);
    EXPECT_FALSE(typical.GetWindowFlags().fHidesOnSuspend);
    EXPECT_TRUE(typical.GetWindowFlags().fStagger);
    // Bit 0 carries nothing.
    TWindow oddBit;
    ReadAllFields(FlagsImage(0x0001), [&](CStream_AC* s) { oddBit.ReadFields(s); });
    // 0x0001 matches no flag, so after reading, only the dispose-on-free bit set by making the
    // toolbox window is left.
    EXPECT_EQ(oddBit.GetWindowFlags().Pack(), kWindowDisposeOnFree);
}

TEST_F(WindowFields, DisposeOnFreeComesFromMakingTheToolboxWindowNotFromTheStream) {
    TWindow withBit, withoutBit;
    // 0xC800 and 0xC000 differ only in the dispose-on-free bit 0x0800, yet both read to the same
    // flags with that bit set.
    ReadAllFields(FlagsImage(0xC800), [&](CStream_AC* s) { withBit.ReadFields(s); });
    ReadAllFields(FlagsImage(0xC000), [&](CStream_AC* s) { withoutBit.ReadFields(s); });
    EXPECT_EQ(withBit.GetWindowFlags(), withoutBit.GetWindowFlags());
    EXPECT_TRUE(withoutBit.GetWindowFlags().fDisposeOnFree);
    ASSERT_NE(withoutBit.GetToolboxWindow(), nullptr);
    // Both write the bit back set: the one normalisation of a window's bytes.
    EXPECT_EQ(FieldBytes([&](CStream_AC* s) { withoutBit.WriteFields(s); }), FlagsImage(0xC800));

    // A window that already shows a toolbox window it did not make keeps that window and
    // never takes ownership of it from a stream.
    TWindow existing;
    // existing makes its toolbox window first and then clears fDisposeOnFree. Reading afterwards
    // must keep the same record and leave the flag clear.
    existing.CreateToolboxWindow();
    CToolboxWindowData* before = existing.GetToolboxWindow();
    CWindowFlags notOwner = existing.GetWindowFlags();
    notOwner.fDisposeOnFree = false;
    existing.SetWindowFlags(notOwner);
    ReadAllFields(FlagsImage(0xC800), [&](CStream_AC* s) { existing.ReadFields(s); });
    EXPECT_EQ(existing.GetToolboxWindow(), before);
    EXPECT_FALSE(existing.GetWindowFlags().fDisposeOnFree);
}

TEST_F(WindowFields, ReadingMakesTheToolboxWindowFromTheFields) {
    // Registers list 700 with two strings. Title index 2 picks "Inspector", so the index counts
    // from 1.
    AddStrList(700, {"Untitled", "Inspector"});
    TWindow window;
    window.SetProcID(4);
    window.SetTitleStrItems(700, 2);
    TWindow read;
    ReadAllFields(FieldBytes([&](CStream_AC* s) { window.WriteFields(s); }),
                  [&](CStream_AC* s) { read.ReadFields(s); });
    const CToolboxWindowData* record = read.GetToolboxWindow();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fProcID, 4);
    EXPECT_EQ(record->fWindowKind, kUserWindowKind);
    EXPECT_EQ(record->fTitle.ToString(), "Inspector");
    EXPECT_GT(record->fTitleWidth, 0);
    // The default flags keep the close box, and that close box carries into the record's go-away
    // box.
    EXPECT_TRUE(record->fHasGoAway);

    // The same bytes read into a TFloatWindow give the floating window kind, so the kind follows
    // the class, not the stream.
    TFloatWindow floating;
    ReadAllFields(FieldBytes([&](CStream_AC* s) { window.WriteFields(s); }),
                  [&](CStream_AC* s) { floating.ReadFields(s); });
    ASSERT_NE(floating.GetToolboxWindow(), nullptr);
    EXPECT_EQ(floating.GetToolboxWindow()->fWindowKind, kFloatWindowKind);
}

TEST_F(WindowFields, AResizableWindowWritesNoResizeIconAndKeepsTheSharedOne) {
    TWindow window;
    window.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    window.AddAdorner(TAdorner::fgResizeIconAdorner, kAdornLast);
    // The written bytes equal those of a draw-only window, but the list afterwards still holds
    // both entries: the shared resize icon is left out of the stream only.
    Bytes written = FieldBytes([&](CStream_AC* s) { window.WriteFields(s); });

    // The stream holds what a window with the draw adorner alone holds.
    TWindow drawOnly;
    drawOnly.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    EXPECT_EQ(written, FieldBytes([&](CStream_AC* s) { drawOnly.WriteFields(s); }));
    Entries expected{{kDrawView, TAdorner::fgDrawAdorner}, {kAdornLast, TAdorner::fgResizeIconAdorner}};
    EXPECT_EQ(EntriesOf(window), expected);

    // A window of its own resize icon ends with the shared one in its place.
    TWindow own;
    // After the write, the window's own resize adorner is destroyed and the shared
    // fgResizeIconAdorner sits at kAdornLast in its place.
    own.AddAdorner(new TLivingResizeAdorner, 100);
    FieldBytes([&](CStream_AC* s) { own.WriteFields(s); });
    EXPECT_EQ(TLivingResizeAdorner::fgLiving, 0);
    expected = {{kAdornLast, TAdorner::fgResizeIconAdorner}};
    EXPECT_EQ(EntriesOf(own), expected);

    // A window that cannot be resized writes what it has.
    TWindow fixed;
    CWindowFlags flags;
    flags.fResizable = false;
    // With fResizable cleared, writing leaves the list alone, so the entry at priority 90 stays.
    fixed.SetWindowFlags(flags);
    fixed.AddAdorner(TAdorner::fgResizeIconAdorner, 90);
    FieldBytes([&](CStream_AC* s) { fixed.WriteFields(s); });
    expected = {{90, TAdorner::fgResizeIconAdorner}};
    EXPECT_EQ(EntriesOf(fixed), expected);
}

TEST_F(WindowFields, AFailedWriteGivesTheResizeIconBack) {
    // total is the number of bytes a plain window writes. Each budget below it is too small for
    // the whole write, so every write fails somewhere along the way.
    SInt32 total = SInt32(FieldBytes([](CStream_AC* s) {
                              TWindow plain;
                              plain.WriteFields(s);
                          }).size());
    for (SInt32 budget : {0, total / 2, total - 1}) {
        SCOPED_TRACE(budget);
        TWindow window;
        auto* own = new TLivingResizeAdorner;
        window.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
        window.AddAdorner(own, 100);
        Entries before = EntriesOf(window);
        CStream_AC failing(new CFailingRep(budget));
        failing.AddFilter(new CBigEndianFilter_AC);
        EXPECT_EQ(ErrorOf([&] { window.WriteFields(&failing); }), ioErr);
        // After the throw, the list holds the window's own adorner at priority 100 again and the
        // adorner is still alive. It is freed when window leaves scope, which is why the count is
        // 0 after the loop.
        EXPECT_EQ(EntriesOf(window), before);
        EXPECT_EQ(TLivingResizeAdorner::fgLiving, 1);
    }
    EXPECT_EQ(TLivingResizeAdorner::fgLiving, 0);
}

TEST_F(WindowFields, ADialogViewHandsItsItemsToItsWindow) {
    TWindow window;
    auto* frame = new TView;
    window.AddSubView(frame);
    auto* dialog = new TDialogView;
    dialog->SetDialogItems('ok  ', 'canc');
    frame->AddSubView(dialog);
    // dialog sits two levels below window, under frame. HandlePostCreate on window reaches it, and
    // it hands its default and cancel item IDs to the window.
    window.HandlePostCreate(nullptr);
    EXPECT_EQ(window.GetDefaultItemID(), OSType('ok  '));
    EXPECT_EQ(window.GetCancelItemID(), OSType('canc'));

    TDialogView alone;  // no window: nothing to tell
    // A dialog view with no window above it must get through post-create without throwing.
    alone.HandlePostCreate(nullptr);
}

TEST_F(WindowFields, CutImagesAreRefused) {
    auto window = MakeWindow<TWindow>();
    ViewImage image;
    image.stream->WriteStreamObject(window.get(), true);
    // The window is written as a whole stream object, and Finish yields the image's bytes.
    // ExpectEveryCutImageFails checks that each shortened version of those bytes is refused when
    // read.
    ExpectEveryCutImageFails(image.Finish());
}
