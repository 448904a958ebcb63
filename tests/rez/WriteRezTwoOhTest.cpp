// The 2.0 writer over hand-made 'view' records: each class-data kind read at its offsets and
// written in its words, the include forms, proto-view records passed over, the separators
// between templates, and every truncation of a resource ending with one marker comment.
#include <gtest/gtest.h>

#include "framework/foundation/ScopeGuards_AC.h"
#include "app/manager/VBCManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/MapIDToString.h"
#include "rez/WriteRezTwoOh.h"
#include "tests/rez/RezTestSupport.h"

using namespace reztest;

namespace twooh_test {

// The application's table of view-type keywords.
CMapIDToString& Keywords() {
    // The framework and resource file have to be set up before the table loads.
    SetUpOnce();
    // Built on the first call and never deleted, so every test shares one table.
    static CMapIDToString* table = [] {
        // Makes the application file current while the string table loads, then restores the
        // previous file.
        CSaveResFile_AC saved(gApplicationRefNum);
        return new CMapIDToString(kIDToNameStringsID);
    }();
    return *table;
}

// Pads with one zero byte when the size is odd. It returns the same object, so calls can be
// chained.
Bytes& Even(Bytes& b) {
    if (b.Get().size() % 2) b.I8(0);
    return b;
}

// Defaults for a record's generic part; each test changes only the fields it checks. A blank
// superView is written as root.
struct Generic {
    OSType superView = '    ';
    OSType identifier = 'abcd';
    SInt32 v = 10, h = 20, height = 30, width = 40;
    UInt8 determiners[2] = {0, 0};
    bool shown = true, enabled = false;
};

// A record's generic part with a class name.
Bytes Record(OSType signature, const std::string& className, const Generic& g = {}) {
    // Superview, identifier, location and size, the same order in which a 2.0 record stores them.
    Bytes b;
    b.Code(g.superView).Code(g.identifier).I32(g.v).I32(g.h).I32(g.height).I32(g.width);
    // Determiners, shown and enabled flags, a zero word, then the class signature and name.
    b.I8(g.determiners[0]).I8(g.determiners[1]).Flag(g.shown).Flag(g.enabled).I16(0).Code(signature);
    b.Name(className);
    return Even(b);
}

// A control's data: adornment, pen, four flags, inset, and the font of the text style.
Bytes Control(UInt8 adornment = 0, SInt16 penV = 1, SInt16 penH = 1, const std::string& font = "Geneva") {
    Bytes b;
    // Adornment, a zero byte, then pen height and width.
    b.I8(adornment).I8(0).I16(penV).I16(penH);
    b.Flag(true).Flag(false).Flag(true).Flag(false).I16(0);  // sizeable, not dimmed, hilited, doesn't dismiss
    b.I16(1).I16(2).I16(3).I16(4);                           // inset
    b.I8(1).I8(0).I16(10).I16(0xFFFF).I16(0).I16(0);         // bold, 10 points, red
    b.Name(font);
    return Even(b);
}

Bytes Title(const std::string& text) {
    Bytes b;
    b.Name(text);
    return Even(b);
}

Bytes Image(const std::vector<Bytes>& records) {
    Bytes b;
    // A 16-bit record count, followed by the records back to back with no frames.
    b.I16(SInt32(records.size()));
    for (const Bytes& r : records) b.Append(r);
    return b;
}

// Stores the image as resource 128 "Old" of the old view type in an in-memory resource file, then
// writes it from the resource.
Written WriteTwoOh(const std::vector<UInt8>& image, CPrefs& prefs) {
    CMapIDToString& keywords = Keywords();
    SInt16 refNum = OpenResFileFromMemory({}, false, "rez2");
    UseResFile(refNum);
    // Registered right after the file is opened, so the file is closed on every path out.
    CScopeExit_AC close([refNum] { CloseResFile(refNum); });
    Handle h = nullptr;
    PtrToHand(image.data(), &h, Size(image.size()));
    AddResource(h, kOldViewResourceType, 128, CStr255_AC("Old").Pascal());
    // The writer gets the shared keyword table for its view-type words.
    CWriteRezTwoOh writer(nullptr, &prefs, &keywords);
    writer.SetRsrcInfo(128, CStr255_AC("Old"), kOldViewResourceType);
    writer.SetSourceChoice(kSourceResource);
    OwnedHandle text(writer.ReturnAsSuperText());
    // The text and the walk error are both taken before the writer goes out of scope.
    return {TextOf(text.get()), writer.GetWalkError()};
}

Written WriteTwoOh(const std::vector<UInt8>& image) {
    CPrefs prefs;
    return WriteTwoOh(image, prefs);
}

// Each row: one record of a signature and the words its template must hold, in order.
struct ClassCase {
    const char* what;
    Bytes record;
    std::vector<std::string> words;
};

// Builds the rows fresh on each call, so every caller gets its own records.
std::vector<ClassCase> ClassCases() {
    Bytes b;
    std::vector<ClassCase> cases;
    // A record is its generic part followed by the given parts in order.
    auto add = [&](const char* what, OSType signature, const std::string& className, std::vector<Bytes> parts,
                   std::vector<std::string> words) {
        Bytes record = Record(signature, className);
        for (const Bytes& p : parts) record.Append(p);
        cases.push_back({what, record, words});
    };
    // The words of a default Control() in order, including bold, 10 points, red and the font name.
    const std::vector<std::string> control = {"noAdornment",   "sizeable",       "notDimmed", "hilited",
                                              "doesntDismiss", "{ 1, 2, 3, 4 }", "bold",      "10",
                                              "{65535, 0, 0}", "\"Geneva\""};
    // The control's words followed by the class's own.
    auto with = [&](std::vector<std::string> words) {
        std::vector<std::string> all = control;
        all.insert(all.end(), words.begin(), words.end());
        return all;
    };
    add("window", 'wind', "TMyWindow", {[] {
            Bytes w;
            // 8 is written zoomDocProc.
            w.I16(8);                                                                // zoomDocProc
            w.Flag(true).Flag(false).Flag(true).Flag(false).Flag(true).Flag(false);  // 2..7
            w.Flag(true).Flag(false).Flag(true).Flag(false).Flag(true);              // 8..12
            w.Flag(true).Flag(false).I8(0);                                          // centre vertically only
            // Quotes inside the name come out escaped as \".
            w.Code('WIND').Name("Hello \"you\"");
            return Even(w);
        }()},
        {"root",
         "'abcd'",
         "{ 10, 20 }",
         "{ 30, 40 }",
         "sizeSuperView",
         "sizeSuperView",
         "shown",
         "disabled",
         "Window",
         "{",
         "\"TMyWindow\"",
         "zoomDocProc",
         "goAwayBox",
         "notResizable",
         "modal",
         "ignoreFirstClick",
         "freeOnClosing",
         "dontDisposeOnFree",
         "closesDocument",
         "dontOpenWithDocument",
         "adaptToScreen",
         "dontStagger",
         "forceOnScreen",
         "centerVertically",
         "'WIND'",
         "\"Hello \\\"you\\\"\"",
         "}"});
    add("scroller", 'scrl', "TScroller", {[] {
            Bytes s;
            // Two scroll-bar flags, two 32-bit values, two 16-bit values, then two constrain
            // flags.
            s.Flag(true).Flag(false).I32(100).I32(200).I16(16).I16(17).Flag(false).Flag(true);
            s.I16(3).I16(3).I16(3).I16(3);
            return s;
        }()},
        {"Scroller", "\"\"", "VertScrollBar", "noHorzScrollBar", "100", "200", "16", "17", "noVertConstrain",
         "HorzConstrain", "stdInset"});
    add("dialog view", 'dlog', "TDialogView", {[] {
            Bytes d;
            d.Code('OKBT').Code('    ');
            return d;
        }()},
        {"DialogView", "\"\"", "'OKBT'", "noID"});
    add("control", 'cntl', "TControl", {Control()}, control);
    // Adornment 0x0F | 0x80 comes out as adnFrame+adnShadow, and pen 2, 3 as { 2, 3 }.
    add("control with adornment", 'cntl', "TControl", {Control(0x0F | 0x80, 2, 3)},
        {"adnFrame+adnShadow", "{ 2, 3 }", "sizeable"});
    add("button", 'butn', "TButton", {Control(), Title("OK")}, with({"\"OK\""}));
    add("check box", 'chkb', "TCheckBox",
        {Control(),
         [] {
             Bytes c;
             c.Flag(true).I8(0).Name("Check");
             return Even(c);
         }()},
        with({"on", "\"Check\""}));
    add("radio", 'radb', "TRadio",
        {Control(),
         [] {
             Bytes c;
             c.Flag(false).I8(0).Name("Radio");
             return Even(c);
         }()},
        {"Radio {", "noAdornment", "off", "\"Radio\""});
    add("scroll bar", 'sbar', "TScrollBar",
        {Control(),
         [] {
             Bytes s;
             // Negative and large values are kept as their numbers.
             s.I32(5).I32(-1).I32(100000);
             return s;
         }()},
        with({"5", "-1", "100000"}));
    add("cluster", 'clus', "TCluster", {Control(), Title("Group")}, with({"\"Group\""}));
    add("icon", 'icon', "TIcon",
        {Control(),
         [] {
             Bytes i;
             i.Flag(true).I8(0).I16(1001);
             return i;
         }()},
        with({"preferColor", "1001"}));
    add("pattern", 'patn', "TPattern",
        {Control(),
         [] {
             Bytes i;
             i.Flag(false).I8(0).I16(1002);
             return i;
         }()},
        with({"dontPreferColor", "1002"}));
    add("picture", 'pict', "TPicture",
        {Control(),
         [] {
             Bytes p;
             p.I16(1003);
             return p;
         }()},
        with({"1003"}));
    add("popup", 'popp', "TPopup",
        {Control(),
         [] {
             Bytes p;
             p.I16(1004).I16(2).I16(-3);
             return p;
         }()},
        with({"1004", "2", "-3"}));
    add("static text", 'stat', "TStaticText",
        {Control(),
         [] {
             Bytes t;
             // A justification of 1 is written justCenter; the backslash is written doubled.
             t.I16(1).Name("back\\slash");
             return Even(t);
         }()},
        with({"justCenter", "\"back\\\\slash\""}));
    add("edit text", 'edit', "TEditText",
        {Control(),
         [] {
             Bytes t;
             t.I16(-1).Name("Edit").I8(0);
             // 255 is written unlimited, and the filter mask 0xF0000100 as arrowsAndBackspace.
             t.I16(255).I32(SInt64(0xF0000100));
             return t;
         }()},
        with({"justRight", "\"Edit\"", "unlimited", "arrowsAndBackspace"}));
    add("number text", 'nmbr', "TNumberText",
        {Control(),
         [] {
             Bytes t;
             t.I16(-2).Name("12").I8(0);
             // A mask of 0x1F that has no word is written in hex as 0X0000001F.
             t.I16(6).I32(0x1F);
             t.I32(12).I32(0).I32(99);
             return t;
         }()},
        with({"forceLeft", "\"12\"", "6", "0X0000001F", "12", "0", "99"}));
    add("text view", 'tevw', "TTEView", {[] {
            Bytes t;
            t.Flag(true).Flag(false).Flag(true).Flag(false).I16(0);
            t.I16(120).I16(500).I16(0).I16(0).I16(0).I16(0).I16(0);  // typing, max, inset, justLeft
            // This text style comes out as applFont9.
            t.I8(0).I8(0).I16(9).I16(0).I16(0).I16(0).Name("a");
            return Even(t);
        }()},
        {"TEView", "withStyle", "crOnly", "acceptChanges", "dontFreeText", "cTyping", "500", "noInset", "justLeft",
         "applFont9"});
    add("grid view", 'grid', "TGridView", {[] {
            Bytes g;
            // Grid dimensions and sizes, then the adorn-rows, adorn-columns and single-selection
            // flags.
            g.I16(3).I16(4).I16(16).I16(50).I16(1).I16(2).Flag(true).Flag(false).Flag(true).I8(0).I16(0);
            return g;
        }()},
        {"GridView", "3", "4", "16", "50", "1", "2", "AdornRows", "dontAdornCols", "singleSelection"});
    add("text list", 'lstg', "TListGridView", {[] {
            Bytes g;
            g.I16(3).I16(1).I16(16).I16(50).I16(0).I16(0).Flag(false).Flag(false).Flag(false).I8(0).I16(0);
            // An italic style at 12 points in the named font.
            g.I8(2).I8(0).I16(12).I16(0).I16(0).I16(0).Name("Monaco");
            return Even(g);
        }()},
        {"TextListView", "\"\"", "3", "1", "multipleSelection", "italic", "12", "black", "\"Monaco\""});
    add("plain view", 'view', "TMyView", {}, {"View {", "\"TMyView\"", "}"});
    // The default class name TView is written as "".
    add("plain view of the default class", 'view', "TView", {}, {"View {", "\"\"", "}"});
    add("generic button", 'gbtn', "TMyButton", {Control()}, {"\"TMyButton\"", "noAdornment", "\"Geneva\""});
    // This signature is written as a placeholder line.
    add("other", 'othr', "TOther", {}, {"Write_OtherTemplate not yet implemented!"});
    // An unknown signature gets an empty braced body.
    add("unknown signature", 'zzzz', "TZ", {}, {"{\r", "\t\t\t\r\t\t}"});
    return cases;
}

TEST(WriteRezTwoOh, EachClassDataKindIsWrittenInItsWords) {
    for (const ClassCase& c : ClassCases()) {
        SCOPED_TRACE(c.what);
        const Written written = WriteTwoOh(Image({c.record}).Get());
        EXPECT_EQ(written.walkError, noErr) << written.text;
        std::string missing;
        EXPECT_NE(FindInOrder(written.text, c.words, &missing), std::string::npos) << "missing " << missing << " in\n"
                                                                                   << written.text;
        EXPECT_TRUE(BracesBalance(written.text)) << written.text;
    }
}

// A control followed by its class's own data: the data is read from its first byte whatever
// the length of the control's font name.
TEST(WriteRezTwoOh, ClassDataAfterAControlStartsBehindItsFontName) {
    // Fonts of length 0, 1, 6 and 8 vary where the control's data ends, with and without padding.
    for (const std::string font : {"", "a", "Geneva", "New York"}) {
        SCOPED_TRACE(font);
        Bytes record = Record('butn', "TButton");
        record.Append(Control(0, 1, 1, font)).Append(Title("Go"));
        // A plain view follows the button, so a misplaced read would run into another record.
        const Written written = WriteTwoOh(Image({record, Record('view', "")}).Get());
        EXPECT_EQ(written.walkError, noErr);
        EXPECT_NE(written.text.find("\"Go\""), std::string::npos) << written.text;
    }
}

TEST(WriteRezTwoOh, TemplatesAreSeparatedAndProtoRecordsPassedOver) {
    Generic proto;
    proto.identifier = kProtoViewID;
    Generic child;
    child.identifier = 'okay';
    Bytes window = Record('wind', "TWindow");
    Bytes windowData;
    windowData.I16(0);
    // Thirteen false flags, a zero byte, a blank code and the name "W".
    for (int i = 0; i < 13; ++i) windowData.Flag(false);
    windowData.I8(0).Code('    ').Name("W");
    window.Append(Even(windowData));
    Bytes button = Record('butn', "TButton", child);
    button.Append(Control()).Append(Title("OK"));
    // The proto record comes first but must produce no text.
    const Written written = WriteTwoOh(Image({Record('view', "", proto), window, button}).Get());
    EXPECT_EQ(written.walkError, noErr);
    const std::string& text = written.text;
    // The proto record writes nothing; the window comes first, without a leading ";".
    EXPECT_NE(text.find("resource 'view' (128, \"Old\", purgeable) {\r\t{\r\t\troot, 'abcd'"), std::string::npos)
        << text;
    // Two templates are written, with exactly one ";\r\r" between them.
    EXPECT_EQ(Count(text, ";\r\r"), 1) << text;
    // The button's blank superview is the window, written as root without a proto window.
    EXPECT_NE(text.find(";\r\r\t\troot, 'okay'"), std::string::npos) << text;
    EXPECT_NE(text.find("Button {\r\t\t\t\"\",\r\t\t\tnoAdornment"), std::string::npos) << text;
    // The last template is followed directly by the resource end.
    EXPECT_TRUE(text.ends_with("\"OK\"\r\t\t}\r\t}\r};\r")) << text;
}

// The two size determiners of a record are written after its size, in the words of the 3.0
// form; a value that has no word is kept as its number.
TEST(WriteRezTwoOh, TheSizeDeterminersFollowTheSize) {
    Generic g;
    // 5 and 4 come out as sizeFixed and sizeVariable.
    g.determiners[0] = 5;
    g.determiners[1] = 4;
    Generic odd;
    odd.determiners[0] = 1;
    // 1 comes out as sizeRelSuperView, and 9, which has no word, stays 9.
    odd.determiners[1] = 9;
    const Written written = WriteTwoOh(Image({Record('view', "", g), Record('view', "", odd)}).Get());
    EXPECT_EQ(written.walkError, noErr);
    std::string missing;
    EXPECT_NE(FindInOrder(written.text,
                          {"{ 30, 40 }", "sizeFixed", "sizeVariable", "shown", "View", "{ 30, 40 }", "sizeRelSuperView",
                           "9", "shown"},
                          &missing),
              std::string::npos)
        << "missing " << missing << " in\n"
        << written.text;
}

TEST(WriteRezTwoOh, IncludeViewsTakeTheirIDAndLocationFromTheGenericPart) {
    Bytes linked;
    linked.Code('    ').Code('incv').I32(1).I32(2).I32(3).I32(4).I8(0).I8(0).Flag(true).Flag(true).I16(0);
    // 'incl' takes only the ID 300.
    linked.Code('incl').I16(300);
    Bytes at;
    at.Code('    ').Code('inca').I32(1).I32(2).I32(3).I32(4).I8(0).I8(0).Flag(true).Flag(true).I16(0);
    // 'inc@' takes ID 301 and then 36 and 40, which are written reversed as { 40, 36 }.
    at.Code('inc@').I16(301).I32(36).I32(40);
    const Written written = WriteTwoOh(Image({linked, at}).Get());
    EXPECT_EQ(written.walkError, noErr) << written.text;
    std::string missing;
    EXPECT_NE(FindInOrder(written.text,
                          {"root, 'incv'", "IncludeView", "{", "300", "}", "root, IncludeViewsAt", "{", "301",
                           "{ 40, 36 }", "}"},
                          &missing),
              std::string::npos)
        << "missing " << missing << " in\n"
        << written.text;
    // Neither include form writes a detail name.
    EXPECT_EQ(Count(written.text, "\"\""), 0) << written.text;
}

// The resource of every class-data kind, ending on an even record so that every byte counts.
std::vector<UInt8> EveryKind() {
    // Every class row, plus an include record of the 'incl' form.
    std::vector<Bytes> records;
    for (const ClassCase& c : ClassCases()) records.push_back(c.record);
    Bytes incl;
    incl.Code('    ').Code('incv').I32(1).I32(2).I32(3).I32(4).I8(0).I8(0).Flag(true).Flag(true).I16(0);
    incl.Code('incl').I16(300);
    records.push_back(incl);
    return Image(records).Get();
}

TEST(WriteRezTwoOh, EveryTruncationEndsWithTheMarker) {
    const std::vector<UInt8> whole = EveryKind();
    // The whole resource must walk cleanly, so each failure below comes from the truncation.
    ASSERT_EQ(WriteTwoOh(whole).walkError, noErr);
    // Cuts at every length from 1 byte to one short of the whole.
    for (size_t length = 1; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const Written written = WriteTwoOh(std::vector<UInt8>(whole.begin(), whole.begin() + long(length)));
        // Every cut ends in eofErr, never a different error.
        EXPECT_EQ(written.walkError, eofErr);
        EXPECT_EQ(Count(written.text, kMarker), 1) << written.text;
        EXPECT_TRUE(written.text.ends_with("\r\t}\r};\r"));
        EXPECT_TRUE(BracesBalance(written.text)) << written.text;
        // Stops at the first failing length so one fault doesn't repeat for every length.
        if (HasFailure()) break;
    }
}

TEST(WriteRezTwoOh, ACountBeyondTheRecordsStopsAtTheEnd) {
    Bytes image;
    // A count of 0x7FFF is given, but only one record follows.
    image.I16(0x7FFF).Append(Record('view', "TView"));
    const Written written = WriteTwoOh(image.Get());
    EXPECT_EQ(written.walkError, eofErr);
    EXPECT_EQ(Count(written.text, kMarker), 1);
    // The one record that is present is still written once before the end is reached.
    EXPECT_EQ(Count(written.text, "root, 'abcd'"), 1);
}

TEST(WriteRezTwoOh, AnEmptyCountWritesOnlyTheHeaderAndEnd) {
    Bytes image;
    image.I16(0);
    // A zero count writes only the header, an empty list and the resource end.
    EXPECT_EQ(WriteTwoOh(image.Get()).text, "resource 'view' (128, \"Old\", purgeable) {\r\t{\r\r\t}\r};\r");
}

}  // namespace twooh_test
