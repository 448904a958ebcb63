// The 3.0 writer walks the object stream field by field: every framework view class writes its
// fields in order, nested objects are framed, and a stream it cannot walk ends in a marker
// comment with the resource closed properly and the resource's bytes untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/View.h"
#include "framework/views/ViewServer.h"
#include "tests/rez/RezTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/framework/views/FrameworkTree.h"

using namespace reztest;

namespace {

// A control's fields: mButtonHit, hilited, dimmed, not sizeable, inset 101-104, text style 129,
// prefer outline.
Bytes Control() {
    // The bytes are appended in the same order as kControlWords lists their words, so the field
    // order in the stream and the word order in the text can be checked against each other with
    // FindInOrder.
    Bytes b;
    b.I32(3).Flag(true).Flag(true).Flag(false).I32(101).I32(102).I32(103).I32(104).I16(129).Flag(true);
    return b;
}
// The writer's text for Control()'s bytes, in order: the leading 3 comes out as mButtonHit, the
// four inset values as one brace group, and 129 as a named text style.
const std::vector<std::string> kControlWords = {
    "mButtonHit", "hilited", "dimmed", "notSizeable", "{ 101, 102, 103, 104 }", "kApplFont9TextStyle", "preferOutline"};

// Adds to the control fields two flags, a justification of -1 (written justRight) and two 16-bit
// values that are kept as plain numbers.
Bytes StaticText() {
    Bytes b = Control();
    b.Flag(true).Flag(false).I16(-1).I16(2005).I16(7);
    return b;
}
// Takes a by value and returns it with b appended, so a shared base list such as kControlWords is
// extended without being changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// This dynamic initializer reads kControlWords, which is defined earlier in the same translation
// unit and so is initialized first.
const std::vector<std::string> kStaticWords =
    Join(kControlWords, {"autoWrap", "dontEraseFirst", "justRight", "2005", "7"});

// Six 16-bit numbers, each kept as its number, then three flags; the third, false, comes out as
// multipleSelection.
Bytes Grid() {
    Bytes b;
    b.I16(10).I16(3).I16(17).I16(80).I16(2).I16(1).Flag(true).Flag(false).Flag(false);
    return b;
}
const std::vector<std::string> kGridWords = {
    "10", "3", "17", "80", "2", "1", "AdornRows", "dontAdornCols", "multipleSelection"};

// The 4 is written noGrowDocProc. The 0xA524 word is spelled out as the fourteen flag words and
// the filler in kWindowWords, and the last two values are kept as numbers.
Bytes Window() {
    Bytes b;
    b.I16(4).Code('targ').I16(0xA524).I16(1005).I16(2);
    return b;
}
const std::vector<std::string> kWindowWords = {"noGrowDocProc",
                                               "'targ'",
                                               "goAwayBox",
                                               "notResizable",
                                               "doFirstClick",
                                               "dontFreeOnClosing",
                                               "dontDisposeOnFree",
                                               "closesDocument",
                                               "dontOpenWithDocument",
                                               "adaptToScreen",
                                               "dontStagger",
                                               "dontForceOnScreen",
                                               "centerVertically",
                                               "doesntFloat",
                                               "hidesOnSuspend",
                                               "doesntGenerateActivates",
                                               "filler",
                                               "1005",
                                               "2"};

// Adds to the control fields a byte of 1 (written "h") and three 32-bit values, kept as numbers
// including the negative one.
Bytes ScrollBar() {
    Bytes b = Control();
    b.I8(1).I32(7).I32(-8).I32(900);
    return b;
}

// One row per signature: the code written into the image, the name expected before the class
// part's brace, a builder for the class part's bytes, and that part's words in order.
struct ClassCase {
    OSType signature;
    const char* templateName;  // empty: the class part has no name
    // A function rather than stored bytes, so each loop pass builds its class part afresh.
    std::function<Bytes()> fields;
    std::vector<std::string> words;
};

// 'view' and 'dflt' carry no class fields. 'wind' and 'fwnd' share one builder, and so do 'sbar'
// and 'ssbr', so signatures with the same layout must be read the same way. Rows with an empty
// name expect only " {" before the class words.
const ClassCase kClassCases[] = {
    {'view', "View", [] { return Bytes(); }, {}},
    {'dflt', "", [] { return Bytes(); }, {}},
    {'wind', "Window", Window, kWindowWords},
    {'fwnd', "FloatWindow", Window, kWindowWords},
    {'scrl',
     "Scroller",
     [] {
         Bytes b;
         // A blank four-space code comes out as noID. The two pairs of 32-bit values are written
         // as brace groups, then the two constrain flags.
         b.Code('vbar').Code('    ').I32(300).I32(400).I32(5).I32(6).Flag(true).Flag(false);
         // Four insets of 3 come out together as stdInset; the last flag is respondsToFKeys.
         b.I32(3).I32(3).I32(3).I32(3).Flag(true);
         return b;
     },
     {"'vbar'", "noID", "{ 300, 400 }", "{ 5, 6 }", "VertConstrain", "noHorzConstrain", "stdInset", "respondsToFKeys"}},
    {'dlog',
     "DialogView",
     [] {
         Bytes b;
         // Two codes, each written quoted.
         b.Code('okay').Code('canc');
         return b;
     },
     {"'okay'", "'canc'"}},
    {'cntl', "Control", Control, kControlWords},
    {'gbtn', "", Control, kControlWords},
    {'butn', "Button", [] { return Control().I16(2001).I16(3); }, Join(kControlWords, {"2001", "3"})},
    {'tbtn', "", [] { return Control().I16(2006).I16(8); }, Join(kControlWords, {"2006", "8"})},
    {'chkb', "CheckBox", [] { return Control().Flag(true).I16(2002).I16(4); },
     Join(kControlWords, {"on", "2002", "4"})},
    {'radb', "Radio", [] { return Control().Flag(false).I16(2008).I16(9); }, Join(kControlWords, {"off", "2008", "9"})},
    {'sbar', "ScrollBar", ScrollBar, Join(kControlWords, {"h", "7", "-8", "900"})},
    {'ssbr', "ScrollerScrollBar", ScrollBar, Join(kControlWords, {"h", "7", "-8", "900"})},
    {'clus', "Cluster", [] { return Control().I16(2003).I16(5); }, Join(kControlWords, {"2003", "5"})},
    {'icon', "Icon", [] { return Control().Flag(true).I16(1234); }, Join(kControlWords, {"preferColor", "1234"})},
    {'patn', "Pattern", [] { return Control().Flag(false).I16(1235); },
     Join(kControlWords, {"dontPreferColor", "1235"})},
    {'pict', "Picture", [] { return Control().I16(1236); }, Join(kControlWords, {"1236"})},
    {'popp', "Popup",
     [] { return Control().I16(1237).I16(4).I16(66).I8(1 | 4).I16(1).Flag(true).Code('fnts').I16(2004).I16(6); },
     Join(kControlWords, {"1237", "4", "66", "bold+underline", "justCenter", "useAddResMenu", "'fnts'", "2004", "6"})},
    {'stat', "StaticText", StaticText, kStaticWords},
    {'edit', "EditText", [] { return StaticText().I16(255).I32(0xF0000100); },
     Join(kStaticWords, {"unlimited", "LeftRightUpDownBackspace"})},
    {'nmbr', "NumberText", [] { return StaticText().I16(40).I32(0x00000100).I32(12).I32(-5).I32(500); },
     Join(kStaticWords, {"40", "0X00000100", "12", "-5", "500"})},
    {'tevw',
     "TEView",
     [] {
         Bytes b;
         // Four flags, then a typing value of 120 (cTyping) and a maximum of 32767 (unlimited).
         b.Flag(true).Flag(false).Flag(true).Flag(false).I32(120).I16(32767);
         // An all-zero inset is written noInset, -2 is written forceLeft, and 130 is a named text
         // style.
         b.I32(0).I32(0).I32(0).I32(0).I16(-2).I16(130).Flag(false);
         return b;
     },
     {"withStyle", "crOnly", "acceptChanges", "dontFreeText", "cTyping", "unlimited", "noInset", "forceLeft",
      "kApplFont12TextStyle", "dontPreferOutline"}},
    {'grid', "GridView", Grid, kGridWords},
    {'txtg', "TextGridView", [] { return Grid().I16(-1).Flag(true); },
     Join(kGridWords, {"kNoResource", "preferOutline"})},
    {'lstg', "TextListView", [] { return Grid().I16(131).Flag(false); },
     Join(kGridWords, {"131", "dontPreferOutline"})},
    {'inc@',
     "IncludeView",
     [] {
         Bytes b;
         // A resource ID, then a 32-bit pair that is written as one brace group.
         b.I16(1300).I32(50).I32(60);
         return b;
     },
     {"1300", "{ 50, 60 }"}},
};

// The words of the view part that every view writes before its class part.
const std::vector<std::string> kViewWords = {"'abcd'",
                                             "notEnabled",
                                             "60",
                                             "{}",
                                             "MAThreeOh",
                                             "{ 11, 12 }",
                                             "{ 13, 14 }",
                                             "sizeRelSuperView",
                                             "sizeFixed",
                                             "notShown",
                                             "wantsToBeTarget",
                                             "handlesCursor",
                                             "doesntLetSubViewsHandleCursor",
                                             "77",
                                             "handlesHelp",
                                             "doesntLetSubViewsHandleHelp",
                                             "noHelpID",
                                             "5",
                                             "NoDrawingEnvironment {}",
                                             "NoAdorners {}",
                                             "99"};

// For each row, the text is built from a full view image and must hold, in order, the header, the
// view part, the named class part and noSubViews.
TEST(WriteRezThreeOh, EveryFrameworkClassWritesItsFieldsInOrder) {
    for (const ClassCase& c : kClassCases) {
        // Labels any failure with the row's signature.
        SCOPED_TRACE(CStr255_AC::FromOSType(c.signature).ToString());
        // An empty class name makes the writer write "" after the signature.
        Written written = WriteImage(ViewImage(c.signature, "", c.fields()));
        EXPECT_EQ(written.walkError, noErr);
        // No marker means the walk reached its end rather than being cut off.
        EXPECT_EQ(written.text.find(kMarker), std::string::npos) << written.text;
        // No extra-data comment means the class fields took up exactly the bytes the row supplied.
        EXPECT_EQ(written.text.find("Extra data"), std::string::npos) << written.text;
        std::vector<std::string> words = {"ViewSignatureAndClassname {",
                                          "'" + CStr255_AC::FromOSType(c.signature).ToString() + "'", "\"\""};
        words = Join(words, kViewWords);
        // With an empty templateName this is just " {".
        words.push_back(std::string(c.templateName) + " {");
        words = Join(words, c.words);
        words.push_back("}");
        words.push_back("noSubViews");
        std::string missing;
        // FindInOrder returns npos when a word is not found after the previous one, and names that
        // word in missing.
        EXPECT_NE(FindInOrder(written.text, words, &missing), std::string::npos) << "missing " << missing << " in\n"
                                                                                 << written.text;
        EXPECT_TRUE(BracesBalance(written.text)) << written.text;
        // The header carries resource type, ID 128, name and purgeable, and it opens with the
        // stream's version word.
        EXPECT_NE(written.text.find("resource 'View' (128, \"Main\", purgeable) {\r\tMAThreeOh, {"), std::string::npos);
        // The text must close both the view body and the resource.
        EXPECT_TRUE(written.text.ends_with("\r\t}\r};\r")) << written.text;
    }
}

// View parts under two class names of different lengths end at different offsets. The pad byte,
// added only when the size so far is odd, puts 4242 at an even offset, and the writer has to skip
// the same pad to read it.
TEST(WriteRezThreeOh, AdornmentFieldsStartAtAnEvenPosition) {
    for (const char* name : {"", "X"}) {
        SCOPED_TRACE(name);
        Bytes b;
        // 0x0300 is the stream's version, which every 3.0 image here starts with.
        b.I16(0x0300).BeginObject('adnm', name).Append(ViewFields());
        if (b.Get().size() % 2) b.I8(0xEE);
        // 0 is the subview count, and End closes the object.
        b.I16(4242).I16(0).End();
        Written written = WriteImage(b.Get());
        EXPECT_EQ(written.walkError, noErr) << written.text;
        EXPECT_NE(FindInOrder(written.text, {"4242", "noSubViews"}, nullptr), std::string::npos) << written.text;
    }
}

// An empty name, "TWindow" and "twindow" are all written as "", so the default class name is
// matched without regard to case; any other name is written as it stands.
TEST(WriteRezThreeOh, ClassNamesOfTheirOwnAreWrittenAndDefaultsLeftEmpty) {
    struct NameCase {
        const char* streamName;
        const char* written;
    } cases[] = {{"", "\"\""}, {"TWindow", "\"\""}, {"twindow", "\"\""}, {"TMyWindow", "\"TMyWindow\""}};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.streamName);
        Written written = WriteImage(ViewImage('wind', c.streamName, Window()));
        // The name must come between the signature and the view's identifier.
        EXPECT_NE(FindInOrder(written.text, {"'wind'", c.written, "'abcd'"}, nullptr), std::string::npos)
            << written.text;
    }
}

// Subviews are written as later entries of the object list, each after a ",\r\r" separator, and
// not nested inside their parent.
TEST(WriteRezThreeOh, SubviewsFollowTheirViewInTheObjectList) {
    Bytes b;
    // A root view with identifier 'root' that declares two subviews.
    b.I16(0x0300).BeginObject('view', "").Append(ViewFields('root')).I16(2);
    // The first subview is a static text with no subviews of its own; End closes it before the
    // second one starts.
    b.BeginObject('stat', "").Append(ViewFields('one ')).Append(StaticText()).I16(0).End();
    b.I16(0);  // a null object
    // Closes the root after both subviews.
    b.End();
    Written written = WriteImage(b.Get());
    EXPECT_EQ(written.walkError, noErr) << written.text;
    std::string missing;
    // Expected: the root's View part and its count of 2, then the separated static text entry,
    // then the null entry written as NullObject.
    EXPECT_NE(FindInOrder(written.text,
                          {"'root'", "View {", "}", "2", "}", ",\r\r", "'one '", "StaticText {", "noSubViews", ",\r\r",
                           "NullObject {"},
                          &missing),
              std::string::npos)
        << missing << "\n"
        << written.text;
    EXPECT_TRUE(BracesBalance(written.text)) << written.text;
}

// Builds one view part by hand with three behaviors, a drawing environment and an adorner list,
// all framed as objects, and expects each written in its own signature-and-class-name block.
TEST(WriteRezThreeOh, BehaviorsDrawingEnvironmentsAndAdornersAreFramed) {
    Bytes view;
    // Identifier, enabled, an idle value of 0x7FFFFFFF (written noIdle), and a behavior count of
    // 3.
    view.Code('abcd').Flag(true).I32(0x7FFFFFFF).I16(3);
    // A sizer with every field.
    view.BeginObject('szer', "TSizer").Code('szid').Flag(true).I32(30);
    // Three 16-bit values after 'assc', written peerAssociation, heightMode and
    // adjPosByBotOrRight. With no bytes left in the object, the sizer's data is written as the
    // empty $"".
    view.Code('assc').I16(1).I16(3).I16(2).End();
    // A behavior nobody registered, with two bytes of its own.
    view.BeginObject('abcd', "TMine").Code('mine').Flag(false).I32(0x7FFFFFFF).I8(0xCA).I8(0xFE).End();
    view.BeginObject('tabb', "").Code('tabs').Flag(true).I32(1).Flag(true).End();
    // The view's version word (written MAThreeOh), its location and size, and its two size
    // determiners.
    view.I16(0x0300).I32(1).I32(2).I32(3).I32(4).I8(0).I8(0);
    // Flags, a cursor ID of -1 (written noCursorID), two more flags, and a help ID of 300 that is
    // kept as its number.
    view.Flag(true).Flag(true).Flag(true).Flag(true).I16(-1).Flag(true).Flag(true).I16(300).I16(0);
    // A drawing environment with a signature.
    view.BeginObject('drwe', "TDrawingEnvironment").I16(2).I16(3).I16(8);
    // Eight pattern bytes 0x11, 0x22, … 0x88, which must appear as $"1122 3344 5566 7788".
    for (int i = 0; i < 8; ++i) view.I8(UInt8(0x11 * (i + 1)));
    // Two RGB colors: the zeros are written black and the second as {65535, 0, 0}.
    view.I16(0).I16(0).I16(0).I16(0xFFFF).I16(0).I16(0).End();
    // The standard adorner list: the shared draw adorner, and an adorner of its own.
    view.BeginObject('    ', "TAdornerList").I16(6).I16(3).I32(6).I32(2);
    // The first list element points at the shared draw adorner instead of framing an object of its
    // own.
    view.I8(64).I16(1).I32(2);
    // The second element frames a compatibility adorner. Its blank identifier is written
    // NoIdentifier, the flag freeOnDeletion, and its two bytes $"0102".
    view.I8(95).BeginObject('comp', "TCompatibilityAdorner").Code('    ').Flag(true).I16(0x0102).End();
    // Closes the adorner list.
    view.End();
    // The zero is written emptyUserArea just before the class part.
    view.I32(0).Code('view');
    Bytes image;
    // Wraps the view part in a root view with no subviews.
    image.I16(0x0300).BeginObject('view', "").Append(view).I16(0).End();

    Written written = WriteImage(image.Get());
    EXPECT_EQ(written.walkError, noErr) << written.text;
    std::string missing;
    // The unregistered 'abcd' behavior is written with the generic Behavior template. Its own two
    // bytes are shown as hex, and a comment line naming the unknown key follows it.
    EXPECT_NE(FindInOrder(written.text,
                          {"'abcd'",
                           "enabled",
                           "noIdle",
                           "{",
                           "BehaviorSignatureAndClassName {",
                           "'szer'",
                           "\"TSizer\"",
                           "Sizer {",
                           "enabled",
                           "30",
                           "'assc'",
                           "peerAssociation",
                           "heightMode",
                           "adjPosByBotOrRight",
                           "$\"\"",
                           "}",
                           ",",
                           "BehaviorSignatureAndClassName {",
                           "'abcd'",
                           "\"TMine\"",
                           "Behavior {",
                           "notEnabled",
                           "noIdle",
                           "$\"CAFE\"",
                           "}",
                           "     // unknown behavior key: 'abcd'",
                           "TabBehavior {",
                           "recursive",
                           "MAThreeOh",
                           "noCursorID",
                           "300",
                           "DrawingEnvironmentSignatureAndClassName {",
                           "'drwe'",
                           "\"TDrawingEnvironment\"",
                           "{ 2, 3 }",
                           "8",
                           "$\"1122 3344 5566 7788\"",
                           "black",
                           "{65535, 0, 0}",
                           "AdornerListSignatureAndClassName {",
                           "NoIdentifier",
                           "AdornerList",
                           "AdornerElementSize",
                           "AdornerElementSizeShift",
                           "DynamicArrayAllocationIncrement",
                           "{",
                           "2",
                           "DrawView",
                           "AdornerLocalObject {",
                           "DrawAdorner",
                           "AdornAfter",
                           "AdornerSignatureAndClassName {",
                           "'comp'",
                           "CompatibilityAdorner",
                           "NoIdentifier",
                           "freeOnDeletion",
                           "$\"0102\"",
                           "emptyUserArea",
                           "View {",
                           "noSubViews"},
                          &missing),
              std::string::npos)
        << "missing " << missing << " in\n"
        << written.text;
    EXPECT_TRUE(BracesBalance(written.text)) << written.text;
}

// A view part of form 0x1300 carries a block size before its fields. The writer must use the size
// to find the end and write the form word, but not the size itself.
TEST(WriteRezThreeOh, AnR13ViewWritesItsFormAndNotItsBlockSize) {
    Bytes b;
    b.I16(0x0300).BeginObject('view', "");
    // Identifier, enabled, idle 0, no behaviors, then form 0x1300 in place of 0x0300.
    b.Code('abcd').Flag(true).I32(0).I16(0).I16(0x1300);
    Bytes block;
    block.I32(1).I32(2).I32(3).I32(4).I8(0).I8(0).Flag(true).Flag(true).Flag(true).Flag(true);
    block.I16(-1).Flag(true).Flag(true).I16(-1).I16(0).I16(0).I16(0).I32(0).Code('view');
    block.I8(0xAB).I8(0xCD);  // bytes behind the fields, of a class without template data
    // The size counts its own four bytes: a block of N bytes is preceded by N + 4.
    b.I32(SInt64(block.Get().size()) + 4).Append(block).I16(0).End();
    // The bytes are extra data, shown only when the preference asks for them.
    for (bool allowExtraData : {false, true}) {
        SCOPED_TRACE(allowExtraData);
        // Each pass starts from default preferences and sets only the extra-data option.
        CPrefs prefs;
        prefs.fAllowExtraData = allowExtraData;
        Written written = WriteImage(b.Get(), prefs);
        EXPECT_EQ(written.walkError, noErr) << written.text;
        // The form is written MARelease13, followed by the location pair.
        EXPECT_NE(FindInOrder(written.text, {"MARelease13", "{ 1, 2 }", "noSubViews"}, nullptr), std::string::npos)
            << written.text;
        // The trailing bytes are not shown as CLSS data, since this class has no template.
        EXPECT_EQ(written.text.find("CLSS data"), std::string::npos) << written.text;
        // The extra-data comment must appear exactly when the option is on.
        EXPECT_EQ(written.text.find(" // Extra data encountered: $\"ABCD\"") != std::string::npos, allowExtraData)
            << written.text;
        // The block size, N + 4 followed by a comma, must not be written as a field.
        EXPECT_EQ(written.text.find(std::to_string(block.Get().size() + 4) + ","), std::string::npos) << written.text;
    }
}

// Every registered class, within the table or not, is walked to the end of a tree. With the
// extra-data option on, where a view's extra bytes end is the reader's guess from what follows
// them, and a guess may split a tree wrongly: the walk then only has to stop cleanly.
TEST(WriteRezThreeOh, TreesOfEveryRegisteredClassAreWalkedToTheEnd) {
    // Sets up the framework and the view server before any tree is made.
    SetUpOnce();
    for (const FrameworkTreeForm& form : kFrameworkTreeForms) {
        SCOPED_TRACE(form.what);
        // The form's version decides which kind of tree the maker builds.
        CFrameworkTreeMaker maker(form.version);
        std::unique_ptr<TView> root = maker.Make(3, 40);
        // The framework's own writer makes the image (the server is out of editor mode).
        OwnedHandle image(gProtoViewServer->WriteViewsToHandle(root.get()));
        // Copies the handle's bytes out, so the writer works on a plain vector.
        std::vector<UInt8> bytes(size_t(GetHandleSize(image.get())));
        std::memcpy(bytes.data(), *image, bytes.size());
        for (bool allowExtraData : {false, true}) {
            SCOPED_TRACE(allowExtraData ? "extra data shown" : "extra data not shown");
            CPrefs prefs;
            prefs.fAllowExtraData = allowExtraData;
            Written written = WriteImage(bytes, prefs);
            EXPECT_TRUE(BracesBalance(written.text));
            EXPECT_TRUE(written.text.ends_with("\r\t}\r};\r"));
            // A wrong guess may stop the walk, but at most once.
            EXPECT_LE(Count(written.text, kMarker), 1);
            // Whatever happens, the resource bytes must be left as they were.
            EXPECT_EQ(written.text.find("!! the resource changed"), std::string::npos);
            // Past this point only the option-off pass runs, where every view has to be walked.
            if (allowExtraData) continue;
            EXPECT_EQ(written.walkError, noErr) << written.text;
            EXPECT_EQ(written.text.find("Unknown delimiter"), std::string::npos);
            EXPECT_EQ(Count(written.text, "ViewSignatureAndClassname {"), 1 + 3 + 3 * 40);
        }
    }
}

// A well-formed view whose bytes the rows below break.
std::vector<UInt8> GoodImage() { return ViewImage('butn', "", Control().I16(2001).I16(3)); }

// One way of breaking a stream: a label and a builder of the broken bytes.
struct DamageCase {
    const char* what;
    std::function<std::vector<UInt8>()> image;
};

// Each builder breaks a different stage of the walk, from plain truncation to a size field that is
// inconsistent with the bytes around it.
const DamageCase kDamage[] = {
    {"cut in the view's fields",
     [] {
         auto b = GoodImage();
         // 40 bytes ends partway through the view part.
         b.resize(40);
         return b;
     }},
    {"cut in the class fields",
     [] {
         auto b = GoodImage();
         // Dropping the last 8 bytes cuts into the button's class fields.
         b.resize(b.size() - 8);
         return b;
     }},
    {"cut in the class name",
     [] {
         Bytes b;
         // After the version, a tag of 3 opens an object with signature and size. The class name
         // then claims 40 characters but only 'T' follows.
         b.I16(0x0300).I16(3).Code('view').I32(100).I8(40).I8('T');
         return b.Get();
     }},
    {"an unknown object tag",
     [] {
         Bytes b;
         // 9 is not a tag the reader knows.
         b.I16(0x0300).I16(9).I32(0);
         return b.Get();
     }},
    {"an unknown drawing-environment tag",
     [] {
         Bytes b;
         Bytes fields = ViewFields();
         // The twelfth byte from the end of ViewFields() is the drawing environment's tag; 7 is
         // not a tag the reader knows.
         fields.Get()[fields.Get().size() - 12] = 7;  // the drawing environment's tag
         b.I16(0x0300).BeginObject('view', "").Append(fields).I16(0).End();
         return b.Get();
     }},
    {"a back-reference to no object",
     [] {
         Bytes b;
         Bytes fields = ViewFields();
         auto& f = fields.Get();
         // Removes the two-byte tag and puts in its place tag 1, a back-reference, naming object
         // 5000, which the stream never defines.
         f.erase(f.end() - 12, f.end() - 10);  // the drawing environment: a back-reference
         Bytes ref;
         ref.I16(1).I32(5000);
         f.insert(f.end() - 10, ref.Get().begin(), ref.Get().end());
         b.I16(0x0300).BeginObject('view', "").Append(fields).I16(0).End();
         return b.Get();
     }},
    {"an adorner whose size runs past the end",
     [] {
         Bytes b;
         Bytes fields = ViewFields();
         auto& f = fields.Get();
         // Swaps the adorner list's two-byte tag for a framed object whose size, 0x7FFF0000, runs
         // far past the stream's end.
         f.erase(f.end() - 10, f.end() - 8);  // the adorner list's tag
         Bytes list;
         list.I16(3).Code('    ').I32(0x7FFF0000).Name("TAdornerList");
         f.insert(f.end() - 8, list.Get().begin(), list.Get().end());
         b.I16(0x0300).BeginObject('view', "").Append(fields).I16(0).End();
         return b.Get();
     }},
    {"a behavior whose size is below its own field",
     [] {
         Bytes b;
         Bytes fields = ViewFields();
         auto& f = fields.Get();
         // Byte 10 is the low byte of the behavior count, which follows the 4-byte identifier,
         // 1-byte flag and 4-byte idle value.
         f[10] = 1;  // one behavior
         Bytes behavior;
         // A size of 2 is smaller than the fields a tab behavior reads.
         behavior.I16(3).Code('tabb').I32(2).Name("");
         // Inserted right behind the count it was counted in.
         f.insert(f.begin() + 11, behavior.Get().begin(), behavior.Get().end());
         b.I16(0x0300).BeginObject('view', "").Append(fields).I16(0).End();
         return b.Get();
     }},
    {"more subviews than there are",
     [] {
         Bytes b;
         // Three subviews are declared, but the object closes without any.
         b.I16(0x0300).BeginObject('view', "").Append(ViewFields()).I16(3).End();
         return b.Get();
     }},
};

// A class template reads what its class may carry; each record says what its object carries.
// Each row: a record of a templated class (a behavior or an adorner, followed by one more entry,
// or a root view with one subview), whose template reads 4 bytes, holding some, none or more. The
// text shows what the record holds, never a byte of the next one, and the rest of the resource as
// it shows without the template.
TEST(WriteRezThreeOh, AClassTemplateShowsWhatEachRecordHoldsAndNoMore) {
    // The three places where a templated class can sit.
    enum class Kind { kBehavior, kAdorner, kView };
    // held is the bytes the record carries beyond its framework fields; shown is the comment the
    // templated text must contain.
    const struct {
        const char* what;
        Kind kind;
        std::vector<UInt8> held;
        const char* shown;  // with the template; nullptr: as without it
    } kCases[] = {
        {"behavior, none", Kind::kBehavior, {}, nullptr},
        {"behavior, its 4 bytes", Kind::kBehavior, {1, 2, 3, 4}, nullptr},
        {"behavior, fewer", Kind::kBehavior, {1, 2}, nullptr},
        {"behavior, more", Kind::kBehavior, {1, 2, 3, 4, 5, 6}, nullptr},
        {"adorner, none", Kind::kAdorner, {}, nullptr},
        {"adorner, more", Kind::kAdorner, {1, 2, 3, 4, 5, 6}, nullptr},
        {"view, none", Kind::kView, {}, nullptr},
        {"view, its 4 bytes", Kind::kView, {1, 2, 3, 4}, " // CLSS data encountered: $\"0102 0304\""},
        {"view, fewer", Kind::kView, {1, 2}, " // CLSS data encountered: $\"0102\""},
        {"view, more", Kind::kView, {1, 2, 3, 4, 5, 6}, " // CLSS data encountered: $\"0102 0304 0506\""},
    };
    // The view server has to exist before its templates can be swapped.
    SetUpOnce();
    CTestTemplates templates;
    // Each template reads one 32-bit long, so "its 4 bytes" fits exactly, while "fewer" and "more"
    // leave it short or with bytes over.
    for (const char* name : {"TMine", "TMyAdorner", "TMyView"})
        templates.Add(MakeTemplate(name, "TObject", kNoIdentifier)).AddItem(MakeItem("n", kCLSSLong));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes view;
        view.Code('abcd').Flag(true).I32(0x7FFFFFFF);
        if (c.kind == Kind::kBehavior) {
            // The templated behavior comes first and the tab behavior after it, so a template that
            // read past its record would eat the tab behavior.
            view.I16(2).BeginObject('abcd', "TMine").Code('mine').Flag(false).I32(0x7FFFFFFF);
            for (UInt8 b : c.held) view.I8(b);
            // End closes TMine at the end of its held bytes, before the tab behavior begins.
            view.End().BeginObject('tabb', "").Code('tabs').Flag(true).I32(1).Flag(true).End();
        } else {
            view.I16(0);
        }
        view.I16(0x0300).I32(1).I32(2).I32(3).I32(4).I8(0).I8(0);
        view.Flag(true).Flag(true).Flag(true).Flag(true).I16(-1).Flag(true).Flag(true).I16(300).I16(0).I16(0);
        if (c.kind == Kind::kAdorner) {
            // The templated adorner comes first and the draw adorner entry after it, for the same
            // reason.
            view.BeginObject('    ', "TAdornerList").I16(6).I16(3).I32(6).I32(2);
            view.I8(95).BeginObject('myad', "TMyAdorner").Code('    ').Flag(true);
            for (UInt8 b : c.held) view.I8(b);
            view.End().I8(64).I16(1).I32(2).End();
        } else {
            view.I16(0);
        }
        view.I32(0).Code('view');
        if (c.kind == Kind::kView)
            for (UInt8 b : c.held) view.I8(b);
        Bytes image;
        // Only the view case names the root TMyView, and every case gives it one static text
        // subview.
        image.I16(0x0300).BeginObject('view', c.kind == Kind::kView ? "TMyView" : "").Append(view).I16(1);
        // The first End closes the subview and the second closes the root.
        image.BeginObject('stat', "").Append(ViewFields('one ')).Append(StaticText()).I16(0).End().End();

        const MCLSSTemplateSource* before = gProtoViewServer->GetTemplates();
        // Puts the server's templates back when the pass ends, even after a failing EXPECT.
        CScopeExit_AC restore([before] { gProtoViewServer->SetTemplates(before); });
        gProtoViewServer->SetTemplates(&templates);
        const Written with = WriteImage(image.Get());
        // With no templates, the same image gives the text to compare against.
        gProtoViewServer->SetTemplates(nullptr);
        const Written without = WriteImage(image.Get());
        EXPECT_EQ(with.walkError, noErr) << with.text;
        // The subview must still be written after whatever the template read.
        EXPECT_NE(FindInOrder(with.text, {"'one '", "StaticText {", "noSubViews"}, nullptr), std::string::npos)
            << with.text;
        if (!c.shown) {
            // For behaviors and adorners the template changes nothing in the text.
            EXPECT_EQ(with.text, without.text);
            continue;
        }
        // Without the template the view's bytes are no one's to show, and its subviews are lost.
        const size_t at = with.text.find(c.shown);
        EXPECT_NE(at, std::string::npos) << with.text;
        // No further CLSS data may follow, so the template's reading never runs into the next
        // record.
        EXPECT_EQ(with.text.find("CLSS data", at + std::strlen(c.shown)), std::string::npos) << with.text;
    }
}

// Each broken stream must report a walk error, leave one marker, close the resource text with
// balanced braces, leave the bytes unchanged, and beep.
TEST(WriteRezThreeOh, AStreamThatCannotBeWalkedEndsInOneMarkerAndAClosedResource) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        UInt32 beeps = GetSysBeepCount();
        Written written = WriteImage(c.image());
        EXPECT_NE(written.walkError, noErr) << written.text;
        EXPECT_EQ(Count(written.text, kMarker), 1) << written.text;
        EXPECT_TRUE(written.text.ends_with("\r\t}\r};\r")) << written.text;
        EXPECT_TRUE(BracesBalance(written.text)) << written.text;
        EXPECT_EQ(written.text.find("!! the resource changed"), std::string::npos);
        EXPECT_GT(GetSysBeepCount(), beeps);
    }
}

TEST(WriteRezThreeOh, AnotherVersionWritesItsMessageOnly) {
    for (SInt16 version : {0x0200, 0x1300, 0}) {
        SCOPED_TRACE(version);
        Bytes b;
        // A version followed only by a zero.
        b.I16(version).I16(0);
        Written written = WriteImage(b.Get());
        // A bad version is not a walk error; the header's message is the whole body.
        EXPECT_EQ(written.walkError, noErr);
        EXPECT_NE(written.text.find("{Bad version number in resource\r\t}\r};\r"), std::string::npos) << written.text;
    }
}

// Walks every view resource in the application file; none may hit the marker, an unknown delimiter
// or unbalanced braces.
TEST(WriteRezThreeOh, EveryViewResourceOfTheApplicationIsWrittenWithoutAMarker) {
    SetUpOnce();
    SInt16 count = 0;
    {
        // Makes the application file current only within the braces, and restores the previous one
        // on exit.
        CSaveResFile_AC saved(gApplicationRefNum);
        count = Count1Resources(kViewResourceType);
    }
    // Guards against an empty or wrong resource file making the loop pass without testing
    // anything.
    ASSERT_GT(count, 10);
    // Resource indexes are 1-based, running up to count.
    for (SInt16 i = 1; i <= count; ++i) {
        ResID id = 0;
        ResType type = 0;
        std::vector<UInt8> bytes;
        {
            CSaveResFile_AC saved(gApplicationRefNum);
            Handle h = Get1IndResource(kViewResourceType, i);
            ASSERT_NE(h, nullptr);
            GetResInfo(h, &id, &type, nullptr);
            // The bytes are copied while the application file is still current.
            bytes.assign(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
        }
        SCOPED_TRACE(id);
        Written written = WriteImage(bytes);
        // Only the first 4000 characters are printed, to keep a failure message readable.
        EXPECT_EQ(written.walkError, noErr) << written.text.substr(0, 4000);
        EXPECT_EQ(written.text.find(kMarker), std::string::npos);
        EXPECT_EQ(written.text.find("Unknown delimiter"), std::string::npos);
        EXPECT_TRUE(BracesBalance(written.text));
    }
}

}  // namespace
