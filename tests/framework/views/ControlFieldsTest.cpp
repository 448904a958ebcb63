// The stream fields of the controls: every class survives a write and a read in both view forms,
// the bytes of each class's own fields, and what writing and reading do besides moving bytes
// (the dim adorner, the default button's ring, the 3.0 cluster behavior, the text styles, the
// number text's limits). The view framing around the fields is compared by writing twice, never
// by its bytes, so these tests hold whatever the view fields are.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/StaticText.h"
#include "framework/views/Tabber.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// --- images

Bytes WriteObjectImage(const MStreamable_AC& object) {
    // Builds an empty view image, writes the whole object as one record into its stream and
    // returns the finished bytes. Tests compare two objects by comparing these byte images, so a
    // field that a write or read loses shows up as a difference.
    ViewImage image;
    image.stream->WriteStreamObject(&object, true);
    return image.Finish();
}

// Reads one record from the bytes. EXPECT_TRUE(found) only records a failure, so the function
// still goes on and returns whatever it got.
std::unique_ptr<TView> ReadViewImage(const Bytes& bytes) {
    ViewImage image(bytes);
    bool found = false;
    std::unique_ptr<MStreamable_AC> object(image.stream->ReadStreamObject(found));
    EXPECT_TRUE(found);
    auto* view = dynamic_cast<TView*>(object.get());
    // Ownership passes to the returned pointer only when the record is a view. Any other object
    // stays in `object` and is destroyed when the function returns, and the caller gets null.
    if (view) object.release();
    return std::unique_ptr<TView>(view);
}

// Reads one record and destroys what it made (a back-reference belongs to somebody else).
void ReadAndDiscard(CStream_AC& stream) {
    bool found = false;
    MStreamable_AC* object = stream.ReadStreamObject(found);
    // Only a record that made a new object is deleted. A record that resolved to an object already
    // known to the stream is left alone, so it is not freed here and again by its owner.
    if (stream.LastReadMadeObject()) delete object;
}

// Writes the view's fields without a record header or signature. Comparisons can then look at
// field bytes alone, apart from whatever the record framing adds.
Bytes WriteFieldsImage(const TView& view) {
    ViewImage image;
    view.WriteFields(image.stream.get());
    return image.Finish();
}

// The view fields of a plain view whose view values (and adorner list, emptied) are those of
// `like`: what every control writes before its own fields. A list that holds only the dim
// adorner is written as none.
Bytes PlainViewFields(const TView& like) {
    TView plain;
    // Only whether `like` has an adorner list is carried over. Every other view field keeps a
    // default TView's value, and OwnFieldBytes uses only the length of this image.
    if (const TAdornerList* list = like.GetAdornerList()) {
        // Example: a dimmed control with no other adorner has a list of size 1 whose entry is
        // fgDimAdorner, so onlyDim is true and the plain view gets no list. A dimmed control with
        // a frame has size 2, so the plain view gets an empty list.
        const bool onlyDim = list->GetSize() == 1 && list->At(0).fAdorner == TAdorner::fgDimAdorner;
        if (!onlyDim) plain.SetAdornerList(new TAdornerList);
    }
    return WriteFieldsImage(plain);
}

// The bytes that the control's fields add to those of a plain view. The control's adorner list
// must hold nothing but the dim adorner, which the write leaves out.
Bytes OwnFieldBytes(const TView& control) {
    // Strips the leading bytes that a plain view with the same adorner-list presence writes.
    // Example: if the plain fields take N bytes and the control writes N + 30, the result is the
    // last 30 bytes, the control's own fields.
    Bytes view = PlainViewFields(control);
    Bytes all = WriteFieldsImage(control);
    EXPECT_GE(all.size(), view.size());
    // std::min keeps the start iterator inside the image when the control wrote fewer bytes than
    // the plain view. The EXPECT above has then already failed, and the result is empty instead of
    // reading past the end.
    return Bytes(all.begin() + SInt32(std::min(view.size(), all.size())), all.end());
}

// `a` is taken by value, so the caller's vector is never changed; the bytes of `b` are appended to
// the copy, which is returned.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the body of a 'STR#' resource: a two-byte big-endian count, then each item as a length
// byte followed by its characters. Example: {"OK"} gives 00 01 02 'O' 'K'. The count's high byte
// is fixed at zero and each length is one byte, which fits the four short items used here.
Bytes StrList(std::initializer_list<const char*> items) {
    Bytes bytes = {0, UInt8(items.size())};
    for (const char* item : items) {
        bytes.push_back(UInt8(std::strlen(item)));
        bytes.insert(bytes.end(), item, item + std::strlen(item));
    }
    return bytes;
}

// A view stream that reports each write with the position it goes to, and fails there once a
// chosen position is reached.
class CProbeStream : public CHandleStream_AC {
public:
    // The big-endian filter puts multi-byte numbers most significant byte first, the order the
    // byte tables in this file use. The view stream context is set before any write, so the stream
    // can carry view records.
    explicit CProbeStream(Handle h) : CHandleStream_AC(h, 64, false) {
        AddFilter(new CBigEndianFilter_AC);
        SetContext(NewViewStreamContext());
    }
    // The hook runs with the position before any bytes land, so a test can inspect the object in
    // the middle of its own write. The failure check comes before the base write, so a write that
    // throws adds nothing. Example: with fFailAt 15, writes starting at 0 to 14 go through, and
    // the first write starting at 15 or later throws dskFulErr.
    void WriteBytes(const void* buffer, SInt32 count) override {
        SInt32 position = GetWritePosition();
        if (fOnWrite) fOnWrite(position);
        if (fFailAt >= 0 && position >= fFailAt) ThrowException_AC(dskFulErr, "the probe is full");
        CHandleStream_AC::WriteBytes(buffer, count);
    }

    // Optional; when empty, writes are not reported.
    std::function<void(SInt32)> fOnWrite;
    // Negative means the stream never fails; a test sets a byte position to make every write from
    // there on throw.
    SInt32 fFailAt = -1;
};

// Members are built in declaration order and destroyed in reverse. So the handle exists before the
// stream that wraps it and outlives it.
struct ProbeImage {
    ProbeImage() : handle(NewHandle(0)), stream(std::make_unique<CProbeStream>(handle.get())) {}
    OwnedHandle handle;
    std::unique_ptr<CProbeStream> stream;
};

// Whether the view framing streams adorner lists, behaviors and subviews: some consequences of
// the control fields show only in those.
bool FramingStreamsAttachments() {
    TView view;
    view.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    view.AddBehavior(new TTabber);
    view.AddSubView(new TView);
    std::unique_ptr<TView> read = ReadViewImage(WriteObjectImage(view));
    return read && read->GetAdornerList() && read->GetAdornerList()->GetSize() == 1 && read->CountBehaviors() == 1 &&
           read->CountSubViews() == 1;
}

// --- describing a control's streamed state, to compare two controls field by field

std::string Text(const CStr255_AC& s) { return "'" + s.ToString() + "'"; }
// Formats a string-list reference as list ID and item index, e.g. "1000/3".
std::string Ref(const CStrListRef& r) { return std::to_string(r.fID) + "/" + std::to_string(r.fIndex); }

// Gathers every streamed getter into one string, so one EXPECT_EQ compares all fields and a
// failure prints both sides. Each dynamic_cast that matches adds its part, so an object of a class
// derived from several of the checked types gets each matching part, in the order of the checks. A
// view that is not a TControl gives "no control".
std::string Describe(const TView& view) {
    std::ostringstream out;
    auto* control = dynamic_cast<const TControl*>(&view);
    if (!control) return "no control";
    const CLongRect_AC& inset = control->GetInset();
    out << "message " << control->GetMessage() << " hilite " << control->IsHilited() << " active "
        << control->IsActive() << " sizeable " << control->IsSizeable() << " inset " << inset.top << "," << inset.left
        << "," << inset.bottom << "," << inset.right << " style " << control->GetTextStyleID() << " outline "
        << control->GetPreferOutline();
    if (auto* c = dynamic_cast<const TCtlMgr*>(&view)) out << " title " << Text(c->GetTitle());
    if (auto* c = dynamic_cast<const TButton*>(&view)) out << " titleRef " << Ref(c->GetTitleRef());
    if (auto* c = dynamic_cast<const TIconButton*>(&view)) out << " icon " << c->GetRsrcID();
    if (auto* c = dynamic_cast<const TIconPushButton*>(&view))
        out << " cicn " << c->GetIconRsrcID() << " left " << c->IsIconOnLeft();
    if (auto* c = dynamic_cast<const TCheckBox*>(&view))
        out << " value " << c->GetValue() << " titleRef " << Ref(c->GetTitleRef());
    if (auto* c = dynamic_cast<const TIconCheckBox*>(&view)) out << " icon " << c->GetRsrcID();
    if (auto* c = dynamic_cast<const TRadio*>(&view))
        out << " value " << c->GetValue() << " titleRef " << Ref(c->GetTitleRef());
    if (auto* c = dynamic_cast<const TIconRadio*>(&view)) out << " icon " << c->GetRsrcID();
    if (auto* c = dynamic_cast<const TCluster*>(&view)) out << " labelRef " << Ref(c->GetLabelRef());
    if (auto* c = dynamic_cast<const TPrimaryCluster*>(&view)) out << " viewID " << c->GetViewIdentifier();
    if (auto* c = dynamic_cast<const TIcon*>(&view))
        out << " icon " << c->GetIconRsrcID() << " prefer " << c->GetPreferColor() << " color " << c->IsColor();
    if (auto* c = dynamic_cast<const TSmallIcon*>(&view)) out << " sicn " << c->GetIconRsrcID();
    if (auto* c = dynamic_cast<const TPattern*>(&view))
        out << " pattern " << c->GetPatternRsrcID() << " prefer " << c->GetPreferColor() << " color " << c->IsColor();
    if (auto* c = dynamic_cast<const TPicture*>(&view)) out << " pict " << c->GetRsrcID();
    if (auto* c = dynamic_cast<const TPopup*>(&view))
        out << " menu " << c->GetMenuID() << " item " << c->GetCurrentItem() << " width " << c->GetTitleWidth()
            << " face " << int(c->GetTitleStyle()) << " just " << c->GetTitleJustification() << " rsrcMenu "
            << c->GetUseResourceMenu() << " type " << c->GetResourceMenuType() << " labelRef " << Ref(c->GetLabelRef());
    if (auto* c = dynamic_cast<const TIconPopup*>(&view)) out << " icon " << c->GetRsrcID();
    if (auto* c = dynamic_cast<const TStaticText*>(&view))
        out << " text " << Text(c->GetText()) << " textRef " << Ref(c->GetTextRef()) << " wrap " << c->GetAutoWrap()
            << " erase " << c->GetEraseFirst() << " just " << c->GetJustification();
    if (auto* c = dynamic_cast<const TEditText*>(&view))
        out << " max " << c->GetMaxLength() << " chars " << c->GetAcceptedControlChars();
    if (auto* c = dynamic_cast<const TNumberText*>(&view))
        out << " value " << c->GetValue() << " min " << c->GetMinimum() << " max " << c->GetMaximum();
    if (auto* c = dynamic_cast<const TScrollBar*>(&view))
        out << " direction " << int(c->GetDirection()) << " value " << c->GetValue() << " min " << c->GetMinimum()
            << " max " << c->GetMaximum();
    return out.str();
}

// --- controls with a value other than the default in every field

constexpr SInt16 kTitlesListID = 1000;  // 'STR#' of the titles, labels and texts below

// Moves every control field away from its default so that a field lost in streaming changes
// Describe. These values are the ones kPopulatedControlFields holds: CLongRect_AC(1, 2, 3, 4)
// appears there as top 2, left 1, bottom 4, right 3, so the constructor takes left, top, right,
// bottom. The identifier, location and size are view fields and fall outside that table.
void Populate(TControl& control) {
    control.SetIdentifier('ctl1');
    control.Locate(CLongPoint_AC(10, 20), false);
    control.Resize(CLongPoint_AC(100, 30), false);
    control.SetMessage(42);
    control.HiliteState(true, false);
    control.SetActiveState(false, false);
    control.SetSizeable(true);
    control.SetInset(CLongRect_AC(1, 2, 3, 4), false);
    control.SetTextStyleID(kSmallBoldSystemFontStyleID);
    control.SetPreferOutline(true);
}

// The base of every builder below: a default-constructed control of type T with Populate applied.
template <class T>
std::unique_ptr<T> Make() {
    auto control = std::make_unique<T>();
    Populate(*control);
    return control;
}

// The title text is set to "OK", item 1 of the list SetUp installs, so it agrees with the
// reference. A read takes its title from the list, so Describe of the original and of the copy
// read back can match.
template <class T>
std::unique_ptr<T> MakeButton() {
    auto button = Make<T>();
    button->SetTitleRef({kTitlesListID, 1});
    button->SetTitle("OK", false);
    return button;
}

// The state is set on, which the golden tables show as the value byte 0x01. The title "Cancel" is
// item 2 of the list.
template <class T>
std::unique_ptr<T> MakeCheck() {
    auto box = Make<T>();
    box->SetState(true, false);
    box->SetTitleRef({kTitlesListID, 2});
    box->SetTitle("Cancel", false);
    return box;
}

// The label "Choices" is item 3 of the list, matching the reference.
template <class T>
std::unique_ptr<T> MakeCluster() {
    auto cluster = Make<T>();
    cluster->SetLabelRef({kTitlesListID, 3});
    cluster->SetLabel("Choices", false);
    return cluster;
}

// These setters produce the TPopup bytes of kGolden in order: menu, current item, title width,
// style, justification, resource-menu flag and type, then the label reference. The title text is
// item 3 of the list, the one the reference names.
template <class T>
std::unique_ptr<T> MakePopup() {
    auto popup = Make<T>();
    popup->SetMenuID(300);
    popup->SetCurrentItem(3, false);
    popup->SetTitleWidth(80);
    popup->SetTitleStyle(0x05);
    popup->SetTitleJustification(-1);
    popup->SetUseResourceMenu(true);
    popup->SetResourceMenuType('snd ');
    popup->SetLabelRef({kTitlesListID, 3});
    popup->SetTitle("Choices", false);
    return popup;
}

// Justification -2 appears in the golden bytes as 0xFF 0xFE. The text "Read me" is item 4 of the
// list.
template <class T>
std::unique_ptr<T> MakeText() {
    auto text = Make<T>();
    text->ChangeWrap(true, false);
    text->SetEraseFirst(true);
    text->SetJustification(-2, false);
    text->SetTextRef({kTitlesListID, 4});
    text->SetText("Read me", false);
    return text;
}

// Built on MakeText, so the golden bytes of an edit text start with those of a static text.
template <class T>
std::unique_ptr<T> MakeEdit() {
    auto edit = MakeText<T>();
    edit->SetMaxLength(40);
    edit->SetAcceptedControlChars(0x0000FFFF);
    return edit;
}

// The limits are set before the value, so 30 is set while the range is already -10 to 100,
// whatever range the bar had by default.
template <class T>
std::unique_ptr<T> MakeScrollBar() {
    auto bar = Make<T>();
    bar->SetDirection(kHorizontalScrollBar);
    bar->SetMinimum(-10, false);
    bar->SetMaximum(100, false);
    bar->SetValue(30, false);
    return bar;
}

// `make` builds a new populated control on each call, so every loop pass and every test owns its
// own object.
struct ControlCase {
    const char* name;
    std::function<std::unique_ptr<TControl>()> make;
};

// One entry per streamed control class. The tree test relies on this order: it adds the controls
// as subviews in it and then pairs subview i with kControls[i].
const ControlCase kControls[] = {
    {"TControl", [] { return Make<TControl>(); }},
    {"TButton", [] { return MakeButton<TButton>(); }},
    {"TIconButton",
     [] {
         auto b = MakeButton<TIconButton>();
         b->SetContentRsrcID(kControlContentIconSuiteRes, 128);
         return b;
     }},
    {"TIconPushButton",
     [] {
         auto b = MakeButton<TIconPushButton>();
         b->SetIconRsrcID(129);
         b->SetIconOnLeft(false);
         return b;
     }},
    {"TCheckBox", [] { return MakeCheck<TCheckBox>(); }},
    {"TIconCheckBox",
     [] {
         auto b = MakeCheck<TIconCheckBox>();
         b->SetContentRsrcID(kControlContentIconSuiteRes, 130);
         return b;
     }},
    {"TRadio", [] { return MakeCheck<TRadio>(); }},
    {"TIconRadio",
     [] {
         auto r = MakeCheck<TIconRadio>();
         r->SetContentRsrcID(kControlContentIconSuiteRes, 131);
         return r;
     }},
    {"TCluster", [] { return MakeCluster<TCluster>(); }},
    {"TPrimaryCluster",
     [] {
         auto c = MakeCluster<TPrimaryCluster>();
         c->SetViewIdentifier('rad1');
         return c;
     }},
    {"TSecondaryCluster",
     [] {
         auto c = MakeCluster<TSecondaryCluster>();
         c->SetViewIdentifier('rad2');
         return c;
     }},
    {"TIcon",
     [] {
         auto i = Make<TIcon>();
         i->SetPreferColor(false);
         i->SetIconRsrcID(132, false);
         return i;
     }},
    {"TIconSuite",
     [] {
         auto i = Make<TIconSuite>();
         i->SetPreferColor(false);
         i->SetIconRsrcID(133, false);
         return i;
     }},
    {"TSmallIcon",
     [] {
         auto i = Make<TSmallIcon>();
         i->SetSmallIcon(134, false);
         return i;
     }},
    {"TPattern",
     [] {
         auto p = Make<TPattern>();
         p->SetPreferColor(false);
         p->SetPatternRsrcID(135, false);
         return p;
     }},
    {"TPicture",
     [] {
         auto p = Make<TPicture>();
         p->SetPictureRsrcID(136, false);
         return p;
     }},
    {"TPopup", [] { return MakePopup<TPopup>(); }},
    {"TIconPopup",
     [] {
         auto p = MakePopup<TIconPopup>();
         p->SetContentRsrcID(kControlContentIconSuiteRes, 137);
         return p;
     }},
    {"TStaticText", [] { return MakeText<TStaticText>(); }},
    {"TEditText", [] { return MakeEdit<TEditText>(); }},
    {"TEditUnicodeText", [] { return MakeEdit<TEditUnicodeText>(); }},
    {"TNumberText",
     [] {
         auto n = MakeEdit<TNumberText>();
         n->SetMinimum(-5, false);
         n->SetMaximum(50, false);
         n->SetValue(15, false);
         return n;
     }},
    {"TScrollBar", [] { return MakeScrollBar<TScrollBar>(); }},
    {"TScrollerScrollBar", [] { return MakeScrollBar<TScrollerScrollBar>(); }},
    {"TScrollBarProportional", [] { return MakeScrollBar<TScrollBarProportional>(); }},
    {"TScrollerScrollBarProportional", [] { return MakeScrollBar<TScrollerScrollBarProportional>(); }},
};

// Every test here reads titles through the resource chain: a file with the texts is current.
class ControlFields : public ::testing::Test {
protected:
    // Registration lets records and NewObjectBySignature_AC create each class. The in-memory
    // 'STR#' 1000 holds the four texts the builders use as items 1 to 4, and UseResFile makes that
    // file current so title lookups find it. The ASSERT stops the test if the file cannot be
    // opened.
    void SetUp() override {
        RegisterAllFrameworkClassesForTools();
        fFile = OpenResFileFromMemory(
            BuildResourceFork({{'STR#', kTitlesListID, "", StrList({"OK", "Cancel", "Choices", "Read me"})}}), true);
        ASSERT_NE(fFile, kResFileNotOpened);
        UseResFile(fFile);
    }
    void TearDown() override { CloseResFile(fFile); }

    SInt16 fFile = kResFileNotOpened;
};

}  // namespace

// --- every class, both forms

TEST_F(ControlFields, EveryControlSurvivesAWriteAndAReadInBothForms) {
    // For each class and each view version, checks three things. The copy read back has the same
    // dynamic type and Describe string. Writing the copy gives the original's bytes, so the
    // framing agrees without its bytes being known. Writing the original again gives the same
    // bytes, so a write leaves no change behind.
    for (const ControlCase& c : kControls) {
        for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
            SCOPED_TRACE(std::string(c.name) + (version == kViewVersion3 ? " 3.0" : " R13"));
            std::unique_ptr<TControl> original = c.make();
            original->SetViewVersion(version);
            Bytes written = WriteObjectImage(*original);
            std::unique_ptr<TView> read = ReadViewImage(written);
            ASSERT_NE(read, nullptr);
            const TView& readView = *read;
            const TView& originalView = *original;
            // Comparing typeid names checks that the read made the exact class written, not only a
            // base class.
            EXPECT_STREQ(typeid(readView).name(), typeid(originalView).name());
            EXPECT_EQ(Describe(*read), Describe(*original));
            EXPECT_EQ(WriteObjectImage(*read), written);
            // Writing leaves the control as it was.
            EXPECT_EQ(WriteObjectImage(*original), written);
        }
    }
}

// Every control, with a draw adorner and a tabber added, becomes a subview of one root. The tree
// is written and read as a whole, so attachments of many records go through one stream.
TEST_F(ControlFields, ATreeOfEveryControlKeepsItsSharedAdornersAndBehaviors) {
    ASSERT_TRUE(FramingStreamsAttachments()) << "the view framing lost adorner lists, behaviors or subviews";
    for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
        SCOPED_TRACE(version);
        TView root;
        root.SetViewVersion(version);
        for (const ControlCase& c : kControls) {
            std::unique_ptr<TControl> control = c.make();
            control->SetViewVersion(version);
            control->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
            control->AddBehavior(new TTabber);
            // release() hands the control to the root, which owns its subviews from here.
            root.AddSubView(control.release());
        }
        Bytes written = WriteObjectImage(root);
        std::unique_ptr<TView> read = ReadViewImage(written);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->CountSubViews(), root.CountSubViews());
        for (SInt32 i = 0; i < root.CountSubViews(); ++i) {
            SCOPED_TRACE(kControls[i].name);
            EXPECT_EQ(Describe(*read->GetSubView(i)), Describe(*root.GetSubView(i)));
            // A cluster read from the 3.0 form gets the cluster behavior that form leaves out.
            const bool gainsItsBehavior = version == kViewVersion3 && dynamic_cast<TCluster*>(root.GetSubView(i));
            EXPECT_EQ(read->GetSubView(i)->CountBehaviors(), gainsItsBehavior ? 2 : 1);
        }
        // The tree read back must write the same bytes as the original tree, which covers the
        // cluster behaviors the 3.0 read added.
        EXPECT_EQ(WriteObjectImage(*read), written);
    }
}

// --- the bytes of each class's own fields

namespace {

// The 26 bytes of the control fields of a populated control.
const Bytes kPopulatedControlFields = {
    0x00, 0x00, 0x00, 0x2A,                          // message 42
    0x01,                                            // hilited
    0x01,                                            // dimmed
    0x01,                                            // sizeable
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,  // inset top 2, left 1
    0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03,  // bottom 4, right 3
    0x00, 0x85,                                      // text style 133
    0x01,                                            // prefer outline
};

struct GoldenCase {
    const char* name;
    Bytes classFields;  // after the control fields
};

// A subset of kControls: classes without their own entry here are compared only through round
// trips. ControlNamed must find every name below in kControls.
const GoldenCase kGolden[] = {
    {"TControl", {}},
    {"TButton", {0x03, 0xE8, 0x00, 0x01}},                            // title 'STR#' 1000, item 1
    {"TIconButton", {0x03, 0xE8, 0x00, 0x01, 0x00, 0x80}},            // + icon 128
    {"TIconPushButton", {0x03, 0xE8, 0x00, 0x01, 0x00, 0x81, 0x00}},  // + 'cicn' 129, icon right
    {"TCheckBox", {0x01, 0x03, 0xE8, 0x00, 0x02}},                    // on, title 1000/2
    {"TIconCheckBox", {0x01, 0x03, 0xE8, 0x00, 0x02, 0x00, 0x82}},
    {"TRadio", {0x01, 0x03, 0xE8, 0x00, 0x02}},
    {"TIconRadio", {0x01, 0x03, 0xE8, 0x00, 0x02, 0x00, 0x83}},
    {"TCluster", {0x03, 0xE8, 0x00, 0x03}},  // label 1000/3
    {"TPrimaryCluster", {0x03, 0xE8, 0x00, 0x03, 'r', 'a', 'd', '1'}},
    {"TIcon", {0x00, 0x00, 0x84}},     // no colour, icon 132
    {"TSmallIcon", {0x00, 0x86}},      // 'SICN' 134
    {"TPattern", {0x00, 0x00, 0x87}},  // no colour, pattern 135
    {"TPicture", {0x00, 0x88}},        // 'PICT' 136
    {"TPopup",
     {0x01, 0x2C,                // menu 300
      0x00, 0x03,                // current item 3
      0x00, 0x50,                // title width 80
      0x05,                      // bold, underline
      0xFF, 0xFF,                // right
      0x01,                      // resource menu
      's', 'n', 'd', ' ',        // of 'snd ' resources
      0x03, 0xE8, 0x00, 0x03}},  // label 1000/3
    {"TIconPopup", {0x01, 0x2C, 0x00, 0x03, 0x00, 0x50, 0x05, 0xFF, 0xFF,
                    0x01, 's',  'n',  'd',  ' ',  0x03, 0xE8, 0x00, 0x03,  // the popup's
                    0x00, 0x89}},                                          // icon 137
    {"TStaticText",
     {0x01, 0x01,                // auto wrap, erase first
      0xFF, 0xFE,                // left
      0x03, 0xE8, 0x00, 0x04}},  // text 1000/4
    {"TEditText",
     {0x01, 0x01, 0xFF, 0xFE, 0x03, 0xE8, 0x00, 0x04,  // the static text's
      0x00, 0x28,                                      // at most 40 characters
      0x00, 0x00, 0xFF, 0xFF}},                        // control characters 0 to 15
    {"TNumberText", {0x01, 0x01, 0xFF, 0xFE, 0x03, 0xE8, 0x00, 0x04, 0x00,
                     0x28, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x0F,  // value 15
                     0xFF, 0xFF, 0xFF, 0xFB,                                // minimum -5
                     0x00, 0x00, 0x00, 0x32}},                              // maximum 50
    {"TScrollBar",
     {0x01,                      // horizontal
      0x00, 0x00, 0x00, 0x1E,    // value 30
      0xFF, 0xFF, 0xFF, 0xF6,    // minimum -10
      0x00, 0x00, 0x00, 0x64}},  // maximum 100
};

// A linear search by name. A name absent from kControls throws logic_error carrying that name,
// which gtest reports as an uncaught exception failing the test.
const ControlCase& ControlNamed(const char* name) {
    for (const ControlCase& c : kControls)
        if (std::string(c.name) == name) return c;
    throw std::logic_error(name);
}

}  // namespace

// The write check compares the control's bytes after the plain view fields with the table. The
// read check feeds exactly those bytes to an object made by signature, then compares Describe.
// Because Describe includes title texts, this also checks that the read looks them up through the
// reference in the list.
TEST_F(ControlFields, EachClassWritesAndReadsItsOwnFieldsAfterTheViewFields) {
    for (const GoldenCase& g : kGolden) {
        SCOPED_TRACE(g.name);
        std::unique_ptr<TControl> control = ControlNamed(g.name).make();
        Bytes expected = Concat(kPopulatedControlFields, g.classFields);
        EXPECT_EQ(OwnFieldBytes(*control), expected);

        std::unique_ptr<TControl> fresh(
            dynamic_cast<TControl*>(NewObjectBySignature_AC(control->GetStandardSignature(), "")));
        ASSERT_NE(fresh, nullptr);
        ViewImage image(Concat(PlainViewFields(*control), expected));
        fresh->ReadFields(image.stream.get());
        EXPECT_EQ(Describe(*fresh), Describe(*control));
    }
}

TEST_F(ControlFields, ACustomViewStreamsOnlyTheViewFields) {
    TCustomView custom;
    custom.SetMessage(42);
    custom.SetActiveState(false, false);
    custom.SetSizeable(true);
    TView plain;
    plain.AddAdorner(TAdorner::fgDimAdorner, kControlDimPriority);
    // Same length as a plain view's fields; only the signature the fields end with differs.
    Bytes fields = WriteFieldsImage(custom);
    EXPECT_EQ(fields.size(), WriteFieldsImage(plain).size());

    // Reading such fields takes exactly them and sets no control field.
    ViewImage image(fields);
    TCustomView read;
    read.ReadFields(image.stream.get());
    // The read position equals the image length, so reading took every field byte and no more.
    EXPECT_EQ(image.stream->GetReadPosition(), SInt32(fields.size()));
    // A default TCustomView answers message 0, active and not sizeable. These values show that the
    // 42, the dimmed state and the sizeable flag set on `custom` were not written.
    EXPECT_EQ(read.GetMessage(), 0);
    EXPECT_TRUE(read.IsActive());
    EXPECT_FALSE(read.IsSizeable());

    // The whole record also reads back as a TCustomView, not as a more general view.
    std::unique_ptr<TView> again = ReadViewImage(WriteObjectImage(custom));
    EXPECT_NE(dynamic_cast<TCustomView*>(again.get()), nullptr);
}

TEST_F(ControlFields, AProportionalScrollBarIsAScrollBarButForItsSignature) {
    struct {
        std::unique_ptr<TControl> plain, proportional;
        OSType from, to;
    } kPairs[] = {
        {MakeScrollBar<TScrollBar>(), MakeScrollBar<TScrollBarProportional>(), 'sbpr', 'sbar'},
        {MakeScrollBar<TScrollerScrollBar>(), MakeScrollBar<TScrollerScrollBarProportional>(), 'sspr', 'ssbr'},
    };
    for (auto& p : kPairs) {
        SCOPED_TRACE(p.to);
        // The own field bytes of each proportional bar equal those of its plain counterpart, since
        // both are built by the same MakeScrollBar.
        EXPECT_EQ(OwnFieldBytes(*p.proportional), OwnFieldBytes(*p.plain));
        // The whole images differ in the signature alone, wherever it is written.
        Bytes proportional = WriteObjectImage(*p.proportional);
        // Splits the OSType into its four bytes, most significant first, the order the big-endian
        // stream writes, e.g. 'sbpr' gives 's', 'b', 'p', 'r'.
        Bytes from = {UInt8(p.from >> 24), UInt8(p.from >> 16), UInt8(p.from >> 8), UInt8(p.from)};
        Bytes to = {UInt8(p.to >> 24), UInt8(p.to >> 16), UInt8(p.to >> 8), UInt8(p.to)};
        // Replaces every occurrence of the proportional signature with the plain one. std::copy
        // returns the iterator past the four bytes it wrote, so the next search starts after the
        // replaced signature.
        for (auto at = std::search(proportional.begin(), proportional.end(), from.begin(), from.end());
             at != proportional.end(); at = std::search(at, proportional.end(), from.begin(), from.end()))
            at = std::copy(to.begin(), to.end(), at);
        // After the replacement the proportional image must equal the plain bar's image, so the
        // signature is the only difference.
        EXPECT_EQ(proportional, WriteObjectImage(*p.plain));
    }
}

// --- reading: states derived from the fields

TEST_F(ControlFields, ReadingAppliesHiliteActiveStateAndTextStyle) {
    // Each case gives the text style ID placed in the image, the style a control should have after
    // the read, and the control manager font a TButton should have.
    struct {
        SInt16 styleID;
        CTextStyle_AC controlStyle;
        SInt16 controlManagerFont;
    } kCases[] = {
        {kNoResource, CTextStyle_AC(kFontIDCourier, 0, 10), kControlFontMiniSystemFont},  // both kept
        {129, CTextStyle_AC::kApplicationSmallStyle, kControlFontFromStyle},
        {kSmallBoldSystemFontStyleID, CTextStyle_AC::kSystemStyle, kControlFontSmallBoldSystemFont},
        {kBigSystemFontStyleID, CTextStyle_AC::kSystemStyle, kControlFontBigSystemFont},
        {kSmallSystemFontStyleID, CTextStyle_AC::kSystemStyle, kControlFontSmallSystemFont},
        {kViewSystemFontStyleID, CTextStyle_AC::kSystemStyle, kControlFontViewSystemFont},
        {kMiniSystemFontStyleID, CTextStyle_AC::kSystemStyle, kControlFontMiniSystemFont},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.styleID);
        Bytes fields = kPopulatedControlFields;
        // Bytes 23 and 24 of kPopulatedControlFields hold the text style ID, after the 4 message
        // bytes, 3 flag bytes and 16 inset bytes. They are overwritten high byte first.
        fields[23] = UInt8(c.styleID >> 8);
        fields[24] = UInt8(c.styleID);
        TButton plain;
        // Four bytes follow in the place of a button's title reference, so one image also feeds a
        // TButton. A plain TControl stops after the control fields and leaves them unread.
        Bytes image = Concat(Concat(PlainViewFields(plain), fields), {0xFF, 0xFF, 0x00, 0x01});
        for (bool controlManager : {false, true}) {
            std::unique_ptr<TControl> control(controlManager ? static_cast<TControl*>(new TButton) : new TControl);
            // The Courier style and, for the button, the mini control font are set before the
            // read. The kNoResource case then shows that a read with no style resource leaves both
            // as they were.
            control->InstallTextStyle(CTextStyle_AC(kFontIDCourier, 0, 10), false);
            if (auto* button = dynamic_cast<TButton*>(control.get()))
                button->SetControlFont(kControlFontMiniSystemFont);
            ViewImage stream(image);
            control->ReadFields(stream.stream.get());
            // The hilite and dimmed bytes of the table become the control's hilite and active
            // states, not just stored flags.
            EXPECT_TRUE(control->IsHilited());
            EXPECT_FALSE(control->IsActive());
            EXPECT_EQ(control->GetTextStyleID(), c.styleID);
            EXPECT_EQ(control->GetTextStyle(), c.controlStyle);
            if (auto* button = dynamic_cast<TButton*>(control.get())) {
                EXPECT_EQ(button->GetControlFont(), c.controlManagerFont);
            }
        }
    }
}

TEST_F(ControlFields, CheckBoxesAndRadiosKeepTheOnByteAsReadAndWriteOnlyOneAsOn) {
    for (bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "radio" : "check box");
        std::unique_ptr<TCtlMgr> control(radio ? static_cast<TCtlMgr*>(new TRadio) : new TCheckBox);
        // The on byte here is 2 instead of 1, followed by the title reference to item 2.
        Bytes fields = Concat(kPopulatedControlFields, {0x02, 0x03, 0xE8, 0x00, 0x02});
        ViewImage image(Concat(PlainViewFields(*control), fields));
        control->ReadFields(image.stream.get());
        // The read keeps the value 2 as it was stored, and the title comes from list item 2.
        EXPECT_EQ(control->GetValue(), 2);
        EXPECT_EQ(control->GetTitle().ToString(), "Cancel");
        // Writing gives 0x00 for that value: only a value of 1 is written as on.
        EXPECT_EQ(OwnFieldBytes(*control), Concat(kPopulatedControlFields, {0x00, 0x03, 0xE8, 0x00, 0x02}));
    }
}

TEST_F(ControlFields, ANumberTextChecksItsStoredValueAgainstItsStoredLimits) {
    // The value is kept as stored; a value outside the limits shows as the validation error.
    struct {
        SInt32 value, minimum, maximum, error;
    } kCases[] = {
        {15, -5, 50, 0},
        {5, 10, 20, kValueTooSmall},   // below
        {50, 10, 20, kValueTooLarge},  // above
        {25, 30, 20, kValueTooSmall},  // crossed limits: nothing is valid
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        std::unique_ptr<TNumberText> number = MakeEdit<TNumberText>();
        Bytes fields = OwnFieldBytes(*number);
        // The last 12 own bytes of a number text are its value, minimum and maximum, four bytes
        // each. They are dropped and replaced by the case's three numbers.
        fields.resize(fields.size() - 12);
        // AppendLong adds each number as four bytes; the resulting image is compared with
        // OwnFieldBytes below, the form the read must accept and write back unchanged.
        for (SInt32 v : {c.value, c.minimum, c.maximum}) AppendLong(fields, UInt32(v));
        TNumberText read;
        ViewImage image(Concat(PlainViewFields(*number), fields));
        read.ReadFields(image.stream.get());
        EXPECT_EQ(read.GetValue(), c.value);
        EXPECT_EQ(read.GetMinimum(), c.minimum);
        EXPECT_EQ(read.GetMaximum(), c.maximum);
        // After the read the text shows the stored value in decimal, e.g. "-5" for a value of -5,
        // even when the value is outside the limits.
        EXPECT_EQ(read.GetText().ToString(), std::to_string(c.value));
        // For 25 with minimum 30 and maximum 20 the expected error is kValueTooSmall, the
        // below-minimum result, although 25 is also above the maximum.
        EXPECT_EQ(read.GetValidationError(), c.error);
        EXPECT_EQ(OwnFieldBytes(read), fields);  // and written back as read
    }
}

TEST_F(ControlFields, APopupWritesWhatItsGettersAnswerAndReadingStoresTheFields) {
    // A popup showing a stand-in menu for a while, as the editor's popups do.
    struct TStandInPopup : TPopup {
        // The overrides answer 500 and 7 whatever the popup stores, so the write can be checked
        // against what the getters say.
        SInt16 GetMenuID() const override { return 500; }
        SInt16 GetCurrentItem() const override { return 7; }
        void SetCurrentItem(SInt16 item, bool redraw) override {
            ++fSetCalls;
            TPopup::SetCurrentItem(item, redraw);
        }
        SInt32 fSetCalls = 0;
    };
    TStandInPopup popup;
    popup.SetMenuID(300);
    Bytes fields = OwnFieldBytes(popup);
    ASSERT_GE(fields.size(), 26u + 4);
    // The four bytes right after the 26 control field bytes are the menu ID and current item:
    // 0x01F4 is 500 and 0x0007 is 7. The write takes the virtual getters' answers, not the stored
    // 300.
    EXPECT_EQ(Bytes(fields.begin() + 26, fields.begin() + 30), (Bytes{0x01, 0xF4, 0x00, 0x07}));

    TStandInPopup read;
    ViewImage image(Concat(PlainViewFields(popup), fields));
    read.ReadFields(image.stream.get());
    // A qualified call TPopup::GetMenuID() skips the override and answers the stored field. It
    // shows the read stored 500 and 7 in the fields themselves.
    EXPECT_EQ(read.TPopup::GetMenuID(), 500);
    EXPECT_EQ(read.TPopup::GetCurrentItem(), 7);
    // The read did not call the virtual SetCurrentItem, so a subclass's override sees nothing
    // during a read.
    EXPECT_EQ(read.fSetCalls, 0);
}

TEST_F(ControlFields, TitlesLabelsAndTextsComeFromTheirStringListItems) {
    struct {
        std::function<std::unique_ptr<TCtlMgr>()> make;
        CStrListRef ref;
        const char* expected;
    } kCases[] = {
        {[] { return std::unique_ptr<TCtlMgr>(MakeButton<TButton>()); }, {kTitlesListID, 1}, "OK"},
        {[] { return std::unique_ptr<TCtlMgr>(MakeCluster<TCluster>()); }, {kTitlesListID, 3}, "Choices"},
        {[] { return std::unique_ptr<TCtlMgr>(MakePopup<TPopup>()); }, {kTitlesListID, 3}, "Choices"},
        {[] { return std::unique_ptr<TCtlMgr>(MakeText<TStaticText>()); }, {kTitlesListID, 4}, "Read me"},
        // A missing list or item gives an empty text, not an error.
        {[] {
             // The list SetUp installs has four items, so item 9 is not in it.
             auto b = MakeButton<TButton>();
             b->SetTitleRef({kTitlesListID, 9});
             b->SetTitle("", false);
             return std::unique_ptr<TCtlMgr>(std::move(b));
         },
         {kTitlesListID, 9},
         ""},
        {[] {
             auto b = MakeButton<TButton>();
             b->SetTitleRef({kNoResource, 1});
             b->SetTitle("", false);
             return std::unique_ptr<TCtlMgr>(std::move(b));
         },
         {kNoResource, 1},
         ""},
    };
    // Each original is written and read as a full record, and the text of the copy read back is
    // compared with the list item its reference names.
    for (const auto& c : kCases) {
        std::unique_ptr<TCtlMgr> original = c.make();
        SCOPED_TRACE(Describe(*original));
        std::unique_ptr<TView> read = ReadViewImage(WriteObjectImage(*original));
        auto* control = dynamic_cast<TCtlMgr*>(read.get());
        ASSERT_NE(control, nullptr);
        // A static text shows its string through GetText, the other cases through GetTitle. The
        // static_cast is reached only after dynamic_cast has confirmed the type.
        const CStr255_AC& text =
            dynamic_cast<TStaticText*>(control) ? static_cast<TStaticText*>(control)->GetText() : control->GetTitle();
        EXPECT_EQ(text.ToString(), c.expected);
    }
}

// --- writing: the dim adorner, the default button's ring, the 3.0 cluster behavior

namespace {

// Counts the entries of the view's adorner list for which `match` holds; each true adds 1. A view
// with no list counts 0.
SInt32 CountEntries(const TView& view, const std::function<bool(const AdornerElement&)>& match) {
    SInt32 count = 0;
    if (const TAdornerList* list = view.GetAdornerList())
        for (const AdornerElement& e : list->Entries()) count += match(e);
    return count;
}

// Compares by pointer, since the dim adorner is the one shared fgDimAdorner object.
auto IsDim = [](const AdornerElement& e) { return e.fAdorner == TAdorner::fgDimAdorner; };
// Goes by dynamic type, so any TRRectAdorner counts, whichever object it is.
auto IsRRect = [](const AdornerElement& e) { return dynamic_cast<TRRectAdorner*>(e.fAdorner) != nullptr; };

}  // namespace

TEST_F(ControlFields, ADimmedControlWritesItsStateAsTheFlagAndKeepsItsDimAdorner) {
    // The first pass writes without failure. The second makes the stream fail at the first write
    // starting four bytes past the length of the plain view fields for this control.
    for (SInt32 failAt : {-1, 4}) {
        SCOPED_TRACE(failAt);
        TControl control;
        control.AddAdorner(new TFrameAdorner, kAdornAfter);
        control.SetActiveState(false, false);
        ProbeImage image;
        image.stream->fFailAt = failAt < 0 ? -1 : SInt32(PlainViewFields(control).size()) + failAt;
        SInt32 writes = 0;
        // At every write, whether it succeeds or throws, the dim adorner is absent from the list:
        // the dimmed state goes into the stream only as the flag byte.
        image.stream->fOnWrite = [&](SInt32) {
            ++writes;
            EXPECT_EQ(CountEntries(control, IsDim), 0);
        };
        // ErrorOf turns a thrown error into its OSErr, and noErr when nothing was thrown, as the
        // expectation below compares.
        OSErr error = ErrorOf([&] { control.WriteFields(image.stream.get()); });
        EXPECT_EQ(error, failAt < 0 ? noErr : dskFulErr);
        EXPECT_GT(writes, 0);
        // After the write, and also after the failed one, the dim adorner is back exactly once,
        // last in the list at kControlDimPriority, next to the frame, giving 2 entries.
        EXPECT_EQ(CountEntries(control, IsDim), 1);
        EXPECT_EQ(control.GetAdornerList()->Entries().back().fPriority, kControlDimPriority);
        EXPECT_EQ(control.GetAdornerList()->GetSize(), 2);
    }

    // An active control that somehow holds the dim adorner loses it on writing.
    TControl active;
    active.AddAdorner(TAdorner::fgDimAdorner, kAdornAfter);
    // The returned bytes are discarded; only the effect of the write on `active` is checked.
    WriteFieldsImage(active);
    EXPECT_EQ(CountEntries(active, IsDim), 0);
}

// A control whose only adorner is the dim adorner writes no adorner list, as real files hold it,
// and gets its list back; one whose list was empty or holds more writes its list.
TEST_F(ControlFields, AControlWithOnlyTheDimAdornerWritesNoAdornerList) {
    struct Row {
        const char* what;
        bool dimmed;
        bool emptyList;
        bool frame;
        bool listWritten;
    };
    const Row rows[] = {
        {"dimmed, nothing else", true, false, false, false},
        {"dimmed with a frame", true, false, true, true},
        {"active with an empty list", false, true, false, true},
        {"active without a list", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TControl control;
        if (row.emptyList) control.SetAdornerList(new TAdornerList);
        if (row.frame) control.AddAdorner(new TFrameAdorner, kAdornAfter);
        control.SetActiveState(!row.dimmed, false);
        const TAdornerList* before = control.GetAdornerList();
        const Bytes fields = WriteFieldsImage(control);
        const std::string name = "TAdornerList";
        // The list record carries the class name in the stream, so finding "TAdornerList" in the
        // bytes shows whether a list was written.
        EXPECT_EQ(std::search(fields.begin(), fields.end(), name.begin(), name.end()) != fields.end(), row.listWritten);
        // The comparison is by pointer: the control gets back the same list object it had before
        // the write, not a new one.
        EXPECT_EQ(control.GetAdornerList(), before) << "the list it had is back";
        EXPECT_EQ(CountEntries(control, IsDim), row.dimmed ? 1 : 0);
    }
}

// Through the full framing, the draw adorner and the dimmed state must both come back. The read
// gives one dim adorner beside the draw adorner, 2 entries in all, and writing it again repeats
// the bytes.
TEST_F(ControlFields, ADimmedControlReadBackHasOneDimAdornerAtItsPriority) {
    ASSERT_TRUE(FramingStreamsAttachments()) << "the view framing lost adorner lists, behaviors or subviews";
    TControl control;
    control.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    control.SetActiveState(false, false);
    Bytes written = WriteObjectImage(control);
    std::unique_ptr<TView> read = ReadViewImage(written);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(static_cast<TControl&>(*read).IsActive());
    EXPECT_EQ(CountEntries(*read, IsDim), 1);
    EXPECT_EQ(read->GetAdornerList()->GetSize(), 2);
    EXPECT_EQ(WriteObjectImage(*read), written);
}

TEST_F(ControlFields, ADefaultButtonIsWrittenWithARingOnlyForTheTimeOfTheWrite) {
    // The first pass writes without failure. The second makes the stream fail at the first write
    // starting two bytes past the length of the plain view fields for this button.
    for (SInt32 failAt : {-1, 2}) {
        SCOPED_TRACE(failAt);
        TButton button;
        button.SetDefaultState(true, false);
        button.SetActiveState(false, false);
        ProbeImage image;
        image.stream->fFailAt = failAt < 0 ? -1 : SInt32(PlainViewFields(button).size()) + failAt;
        TAdorner* ring = nullptr;
        // ASSERT_EQ inside the lambda returns from the lambda only, so the write goes on after a
        // failed count. During each write the single ring is at kAdornAfter with identifier 'rrct'
        // and is marked to be freed on deletion.
        image.stream->fOnWrite = [&](SInt32) {
            ASSERT_EQ(CountEntries(button, IsRRect), 1);
            for (const AdornerElement& e : button.GetAdornerList()->Entries()) {
                if (!IsRRect(e)) continue;
                EXPECT_EQ(e.fPriority, kAdornAfter);
                EXPECT_EQ(e.fAdorner->GetIdentifier(), OSType('rrct'));
                EXPECT_TRUE(e.fAdorner->GetFreeOnDeletion());
                ring = e.fAdorner;
            }
        };
        OSErr error = ErrorOf([&] { button.WriteFields(image.stream.get()); });
        EXPECT_EQ(error, failAt < 0 ? noErr : dskFulErr);
        // `ring` is used only to show that a ring was seen; the ring it points to has been removed
        // from the list by now, and the test never dereferences it.
        EXPECT_NE(ring, nullptr);
        EXPECT_EQ(CountEntries(button, IsRRect), 0);  // and the ring is gone, as the leak check sees
        // The dim adorner is back after the write, and the default state itself is unchanged: the
        // ring only stands for that state in the stream.
        EXPECT_EQ(CountEntries(button, IsDim), 1);
        EXPECT_TRUE(button.GetDefaultState());
    }
}

TEST_F(ControlFields, ADefaultButtonThatHasARingKeepsIt) {
    TButton button;
    button.SetDefaultState(true, false);
    auto* ring = new TRRectAdorner;
    // A ring already in the list at kAdornLast. During and after the write it is the only
    // TRRectAdorner, so the write adds no second ring and leaves this one in place.
    button.AddAdorner(ring, kAdornLast);
    ProbeImage image;
    image.stream->fOnWrite = [&](SInt32) { EXPECT_EQ(CountEntries(button, IsRRect), 1); };
    button.WriteFields(image.stream.get());
    ASSERT_EQ(CountEntries(button, IsRRect), 1);
    // Comparing the pointer shows the same ring object stays first in the list, not a replacement.
    EXPECT_EQ(button.GetAdornerList()->At(0).fAdorner, ring);

    TButton plain;  // not the default: nothing added
    // The same probe stream is reused with a new hook; a button that is not the default never gets
    // a ring during its write.
    image.stream->fOnWrite = [&](SInt32) { EXPECT_EQ(CountEntries(plain, IsRRect), 0); };
    plain.WriteFields(image.stream.get());
}

TEST_F(ControlFields, ARingMadeForOneWriteIsNeverReferredBackTo) {
    // The ring enters the stream's context when the adorner list is written; once the write is
    // over, its entry must not resolve, or the next default button's new ring, made at the
    // same address, would be written as a reference to the one destroyed.
    ProbeImage image;
    CStreamContext_AC& context = *image.stream->GetContext();
    std::vector<SInt32> ringIndices;
    TButton first, second;
    // Both buttons write into one stream, so they share one context and the second ring can be
    // made where the first one was.
    for (TButton* button : {&first, &second}) {
        button->SetDefaultState(true, false);
        bool entered = false;
        // Only at the first write of each button, every adorner in its list is entered into the
        // context by hand and must be new there. The guard keeps later writes from entering them
        // again.
        image.stream->fOnWrite = [&](SInt32) {
            if (entered) return;
            for (const AdornerElement& e : button->GetAdornerList()->Entries()) {
                bool added = false;
                ringIndices.push_back(context.Add(e.fAdorner, false, added));
                EXPECT_TRUE(added);
            }
            entered = true;
        };
        button->WriteFields(image.stream.get());
        ASSERT_FALSE(ringIndices.empty());
        EXPECT_GE(context.GetCount(), ringIndices.back());  // the entry keeps its place
        // After the write, the entry for the ring no longer resolves to an object.
        EXPECT_EQ(context.Find(ringIndices.back()), nullptr);
    }
    ASSERT_EQ(ringIndices.size(), 2u);
    // The two rings got different entries, so the second was never taken for the first.
    EXPECT_NE(ringIndices[0], ringIndices[1]);
}

TEST_F(ControlFields, TwoDefaultButtonsInOneResourceEachGetTheirOwnRing) {
    ASSERT_TRUE(FramingStreamsAttachments()) << "the view framing lost adorner lists, behaviors or subviews";
    TView root;
    for (int i = 0; i < 2; ++i) {
        auto* button = new TButton;
        button->SetDefaultState(true, false);
        root.AddSubView(button);
    }
    Bytes written = WriteObjectImage(root);
    // Two rings written as objects of their own; no back-reference to either.
    Bytes rrct = {'r', 'r', 'c', 't'};
    SInt32 rings = 0;
    // Each search restarts one byte past the last match, so every occurrence is counted once.
    for (auto at = std::search(written.begin(), written.end(), rrct.begin(), rrct.end()); at != written.end();
         at = std::search(at + 1, written.end(), rrct.begin(), rrct.end()))
        ++rings;
    EXPECT_EQ(rings, 4);  // each: the signature of its record and its identifier field

    std::unique_ptr<TView> read = ReadViewImage(written);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->CountSubViews(), 2);
    // In each button read back, the ring is the first entry of its adorner list.
    const TAdorner* rings0 = read->GetSubView(0)->GetAdornerList()->At(0).fAdorner;
    const TAdorner* rings1 = read->GetSubView(1)->GetAdornerList()->At(0).fAdorner;
    EXPECT_NE(dynamic_cast<const TRRectAdorner*>(rings0), nullptr);
    EXPECT_NE(dynamic_cast<const TRRectAdorner*>(rings1), nullptr);
    // Two distinct ring objects, one per button, rather than one shared through a reference.
    EXPECT_NE(rings0, rings1);
    // The rings read back stand for the default state; written again they give the same bytes.
    EXPECT_EQ(WriteObjectImage(*read), written);
}

TEST_F(ControlFields, A30ClusterLeavesItsClusterBehaviorOutOfTheStream) {
    for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
        for (SInt32 failAt : {-1, 0}) {
            SCOPED_TRACE(std::to_string(version) + " fail " + std::to_string(failAt));
            TCluster cluster;
            cluster.SetViewVersion(version);
            // The cluster behavior sits between two tabbers, so the test can check that it returns
            // to the same place in the chain.
            auto* before = new TTabber;
            cluster.AddBehavior(before);
            auto* clusterBehavior = new TClusterBehavior;
            cluster.AddBehavior(clusterBehavior);
            cluster.AddBehavior(new TTabber);
            ProbeImage image;
            // The record's header (tag, signature, size, empty name) is written before the
            // cluster's own WriteTo runs.
            const SInt32 header = 2 + 4 + 4 + 1;
            // The first pass writes without failure. With failAt 0 the stream fails at the first
            // write starting at the header's length, the first write of the cluster's own data.
            image.stream->fFailAt = failAt < 0 ? -1 : header + failAt;
            SInt32 writes = 0;
            image.stream->fOnWrite = [&](SInt32 position) {
                // Header writes happen before the cluster's own WriteTo runs, so they are neither
                // counted nor checked.
                if (position < header) return;
                ++writes;
                // While the cluster's own data is written, the R13 form still holds its cluster
                // behavior (3 behaviors), and the 3.0 form has taken it out of the chain (2).
                EXPECT_EQ(cluster.GetClusterBehavior() != nullptr, version == kViewVersionR13);
                EXPECT_EQ(cluster.CountBehaviors(), version == kViewVersionR13 ? 3 : 2);
            };
            OSErr error = ErrorOf([&] { image.stream->WriteStreamObject(&cluster, true); });
            EXPECT_EQ(error, failAt < 0 ? noErr : dskFulErr);
            EXPECT_GT(writes, 0);
            // Back in the chain where it was, owned by the cluster.
            EXPECT_EQ(cluster.GetClusterBehavior(), clusterBehavior);
            EXPECT_EQ(cluster.CountBehaviors(), 3);
            // Even after a failed write, the cluster behavior follows the first tabber again.
            EXPECT_EQ(before->GetNextBehavior(), clusterBehavior);
            EXPECT_EQ(clusterBehavior->GetOwner(), &cluster);
        }
    }
}

// A cluster keeps one cluster behavior whichever form it is read from: the 3.0 form, which
// leaves it out of the stream, gives a new one, first in the chain; the R13 form gives the one
// it holds, and no second. An R13 stream that holds none gives none, so that it is written back
// as it was.
TEST_F(ControlFields, AClusterReadBackHasOneClusterBehaviorInEitherForm) {
    ASSERT_TRUE(FramingStreamsAttachments()) << "the view framing lost adorner lists, behaviors or subviews";
    const Bytes club = {'c', 'l', 'u', 'b'};
    struct Case {
        UInt16 version;
        bool withBehavior;
        int expected;
    };
    // Each case gives the form, whether the cluster starts with a cluster behavior, and how many
    // cluster behaviors the copy read back holds.
    for (const Case c : {Case{kViewVersion3, true, 1}, Case{kViewVersion3, false, 1}, Case{kViewVersionR13, true, 1},
                         Case{kViewVersionR13, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.withBehavior ? " with" : " without"));
        TPrimaryCluster cluster;
        cluster.SetViewVersion(c.version);
        if (c.withBehavior) cluster.AddBehavior(new TClusterBehavior);
        cluster.AddBehavior(new TTabber);
        const Bytes image = WriteObjectImage(cluster);
        // The identifier 'club' shows in the image only in the R13 form when the cluster had the
        // behavior, the only case where it is streamed.
        EXPECT_EQ(std::search(image.begin(), image.end(), club.begin(), club.end()) != image.end(),
                  c.version == kViewVersionR13 && c.withBehavior);
        std::unique_ptr<TView> read = ReadViewImage(image);
        ASSERT_NE(read, nullptr);
        int clusterBehaviors = 0;
        // Walks the chain from the first behavior and counts only TClusterBehavior objects, so the
        // tabber is not counted.
        for (TBehavior* b = read->GetFirstBehavior(); b; b = b->GetNextBehavior())
            clusterBehaviors += dynamic_cast<TClusterBehavior*>(b) != nullptr;
        EXPECT_EQ(clusterBehaviors, c.expected);
        // The one the 3.0 form stands for comes first, under its own identifier, as the R13
        // files the framework writes hold it.
        if (c.version == kViewVersion3) {
            EXPECT_NE(dynamic_cast<TClusterBehavior*>(read->GetFirstBehavior()), nullptr);
            EXPECT_EQ(read->GetFirstBehavior()->GetIdentifier(), IdentifierType('club'));
        }
        // Written again in the form it was read from, it gives the same bytes.
        EXPECT_EQ(WriteObjectImage(*read), image);
    }
}

// --- damaged images

TEST_F(ControlFields, ShortControlFieldsFailCleanly) {
    // For each class, every cut of its own field bytes from 0 up to one short of the whole is fed
    // after the full plain view fields, and each must end in eofErr. A cut of 0 holds the view
    // fields alone.
    for (const GoldenCase& g : kGolden) {
        SCOPED_TRACE(g.name);
        std::unique_ptr<TControl> control = ControlNamed(g.name).make();
        Bytes view = PlainViewFields(*control);
        Bytes own = Concat(kPopulatedControlFields, g.classFields);
        for (size_t cut = 0; cut < own.size(); ++cut) {
            // A new object for each cut, so state left by one partial read cannot reach the next.
            std::unique_ptr<TControl> fresh(
                dynamic_cast<TControl*>(NewObjectBySignature_AC(control->GetStandardSignature(), "")));
            ASSERT_NE(fresh, nullptr);
            ViewImage image(Concat(view, Bytes(own.begin(), own.begin() + SInt32(cut))));
            EXPECT_EQ(ErrorOf([&] { fresh->ReadFields(image.stream.get()); }), eofErr) << "cut at " << cut;
        }
    }
}

TEST_F(ControlFields, CutOrDamagedControlImagesFailCleanly) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TControl> control = c.make();
        // Buttons are made default so their images also hold a ring record, which the cuts and
        // damaged bytes then reach.
        if (auto* button = dynamic_cast<TButton*>(control.get())) button->SetDefaultState(true, false);
        Bytes written = WriteObjectImage(*control);
        // Every prefix shorter than the whole image, starting with the empty one, must make the
        // read report an error.
        for (size_t cut = 0; cut < written.size(); ++cut) {
            ViewImage image(Bytes(written.begin(), written.begin() + SInt32(cut)));
            OSErr error = ErrorOf([&] { ReadAndDiscard(*image.stream); });
            EXPECT_NE(error, noErr) << "cut at " << cut;
        }
        // Every byte turned to 0xFF in turn: the read may fail or succeed, but never crashes.
        for (size_t at = 0; at < written.size(); ++at) {
            Bytes damaged = written;
            // XOR with 0xFF inverts every bit of one byte, e.g. 0x00 becomes 0xFF and 0x2A becomes
            // 0xD5. Each damaged image goes through a full read, and any object made is deleted.
            damaged[at] ^= 0xFF;
            ViewImage image(damaged);
            // The error, if any, is not checked: either outcome is allowed here.
            ErrorOf([&] { ReadAndDiscard(*image.stream); });
        }
    }
}

// The limits of 16 and 32 bits, and -1 (a negative size or inset), written over each place of a
// control's image in turn: the read may fail or succeed, and a control it makes works out its
// rectangles and value without overflowing (the sanitizer build stops at such a sum).
TEST_F(ControlFields, NumbersAtTheirLimitsReadOrFailCleanly) {
    struct Limit {
        UInt32 bits;
        size_t width;
    };
    // Each limit is a bit pattern and the number of bytes it covers, so both the 16-bit and the
    // 32-bit extremes are written, along with all-ones.
    const Limit limits[] = {{0x7FFF, 2}, {0x8000, 2}, {0xFFFF, 2}, {0x7FFFFFFF, 4}, {0x80000000, 4}, {0xFFFFFFFF, 4}};
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        const Bytes written = WriteObjectImage(*c.make());
        for (const Limit& limit : limits) {
            // Every start position where the pattern fits inside the image, so every field of
            // every width is hit, framing included.
            for (size_t at = 0; at + limit.width <= written.size(); ++at) {
                Bytes damaged = written;
                for (size_t k = 0; k < limit.width; ++k)
                    damaged[at + k] = UInt8(limit.bits >> (8 * (limit.width - 1 - k)));
                ViewImage image(damaged);
                bool found = false;
                std::unique_ptr<MStreamable_AC> object;
                // Errors are ignored. The unique_ptr takes only an object this read made; an
                // object the record merely referred to is not owned here.
                ErrorOf([&] {
                    MStreamable_AC* read = image.stream->ReadStreamObject(found);
                    if (image.stream->LastReadMadeObject()) object.reset(read);
                });
                auto* control = dynamic_cast<TControl*>(object.get());
                // Records that made no object, or an object that is not a control, have nothing to
                // check.
                if (!control) continue;
                // The control rectangle worked out from the damaged fields must not be inverted.
                // The extent's size is then computed as well, so its arithmetic runs on these
                // numbers too.
                const CLongRect_AC inner = control->GetControlRect();
                EXPECT_LE(inner.left, inner.right) << "at " << at;
                EXPECT_LE(inner.top, inner.bottom) << "at " << at;
                (void)control->GetExtent().GetSize();
            }
        }
    }
}
