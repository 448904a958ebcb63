// The writer base: value formats, the preference options' effect on the layout, and text that
// passes the buffer's limit, which is collected whole, warned about, or written to a file that
// appears only complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <functional>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "app/util/LongString.h"
#include "framework/views/View.h"
#include "rez/RezTextFile.h"
#include "rez/WriteRezTwoOh.h"
#include "tests/framework/dialogs/AlertTestSupport.h"
#include "tests/rez/RezTestSupport.h"

using namespace reztest;

namespace {

// A writer of either form whose items the test calls directly, with the text it wrote.
template <class Writer>
class ItemWriterOf : public Writer {
public:
    // Builds the writer with only the preferences given, and runs the shared test setup once,
    // before any item is written.
    explicit ItemWriterOf(CPrefs& prefs) : Writer(nullptr, &prefs, nullptr) { SetUpOnce(); }
    std::string Text() {
        // Drains what the writer still holds pending before ReturnText, so the last item written
        // also shows in the returned text.
        this->DrainPending();
        // The returned text handle is held by an OwnedHandle only for the span of this call, and
        // TextOf copies it into a string.
        OwnedHandle h(this->fBuffer->ReturnText());
        return TextOf(h.get());
    }
    using CWriteRez::WriteQuoted;
};
using ItemWriter = ItemWriterOf<CWriteRezThreeOh>;
using TwoOhItemWriter = ItemWriterOf<CWriteRezTwoOh>;

// Each format case: a label for the trace, one item written to a fresh writer, and the exact text
// that item must give.
struct FormatCase {
    const char* what;
    std::function<void(CWriteRez&)> write;
    const char* text;
};

// The cases show how each value picks its form. Five hex bytes go two to a group, with the odd
// last byte alone. A size of 0 with an empty name gives systemFont, and size 9 with name "a" gives
// applFont9. A return in a title becomes \n, and control bytes become \0xNN. A class name that
// matches the default apart from case is written as an empty string.
const FormatCase kFormats[] = {
    {"hex", [](CWriteRez& w) { w.WriteHexString("\x01\x02\x03\x04\x05", 5); }, "$\"0102 0304 05\""},
    {"no inset",
     [](CWriteRez& w) {
         // A rectangle of all zeros has its own keyword.
         w.WriteOutRect(Rect{0, 0, 0, 0});
     },
     "noInset"},
    {"standard inset",
     [](CWriteRez& w) {
         // All four sides at 3 take the stdInset keyword.
         w.WriteOutRect(Rect{3, 3, 3, 3});
     },
     "stdInset"},
    {"rectangle",
     [](CWriteRez& w) {
         // Any other rectangle is spelled out in braces, its four fields in the order given.
         w.WriteOutRect(Rect{1, 2, 3, 4});
     },
     "{ 1, 2, 3, 4 }"},
    {"black", [](CWriteRez& w) { w.WriteRGB(RGBColor{}); }, "black"},
    {"system font", [](CWriteRez& w) { w.WriteOutFontInfo(0, 0, RGBColor{}, CStr255_AC()); }, "systemFont"},
    {"application font 9", [](CWriteRez& w) { w.WriteOutFontInfo(0, 9, RGBColor{}, CStr255_AC("a")); }, "applFont9"},
    {"red application font 9",
     [](CWriteRez& w) {
         // A colour other than black forces the long form: style, size, the three colour
         // components and the name, each after a return and two tabs.
         w.WriteOutFontInfo(0, 9, RGBColor{0xFFFF, 0, 0}, CStr255_AC("a"));
     },
     "plain,\r\t\t9,\r\t\t{65535, 0, 0},\r\t\t\"a\""},
    {"a return in a title", [](CWriteRez& w) { w.WriteDoubQuotedString(CStr255_AC("one\rtwo")); }, "\"one\\ntwo\""},
    {"quotes and backslashes in a title",
     [](CWriteRez& w) { w.WriteDoubQuotedString(CStr255_AC("say \"hi\" \\ bye")); }, "\"say \\\"hi\\\" \\\\ bye\""},
    {"control bytes in a title",
     [](CWriteRez& w) { w.WriteDoubQuotedString(CStr255_AC(std::string("a\tb\x01\x7F", 5))); },
     "\"a\\0x09b\\0x01\\0x7F\""},
    {"a quote in a class name", [](CWriteRez& w) { w.PutOutDetailName("TMy\"View", "TView"); }, "\"TMy\\\"View\""},
    {"identifier", [](CWriteRez& w) { w.WriteIdentifier('butn', kNoIDStr); }, "'butn'"},
    {"no identifier", [](CWriteRez& w) { w.WriteIdentifier('    ', kNoIDStr); }, "noID"},
    {"detail name of the default", [](CWriteRez& w) { w.PutOutDetailName("twindow", "TWindow"); }, "\"\""},
};

TEST(WriteRez, EachValueHasItsForm) {
    // Each case gets its own prefs and writer, so no pending text or setting carries from one case
    // to the next.
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.what);
        CPrefs prefs;
        ItemWriter writer(prefs);
        c.write(writer);
        EXPECT_EQ(writer.Text(), c.text);
    }
}

TEST(WriteRez, KeywordHelpers) {
    CStr255_AC text;
    // Style 0 has the word plain, and bits 1, 2 and 64 are named one by one and joined with '+'.
    BuildStyleSet(0, text);
    EXPECT_EQ(text.ToString(), "plain");
    BuildStyleSet(1 | 2 | 64, text);
    EXPECT_EQ(text.ToString(), "bold+italic+extend");
    // The four low adornment bits together collapse to adnFrame, while bits 1, 8 and 32 alone are
    // named singly, as the last adornment case shows.
    BuildAdornSet(15, text);
    EXPECT_EQ(text.ToString(), "adnFrame");
    BuildAdornSet(char(0x8F), text);
    EXPECT_EQ(text.ToString(), "adnFrame+adnShadow");
    BuildAdornSet(char(1 | 8 | 32), text);
    EXPECT_EQ(text.ToString(), "adnLineTop+adnLineRight+adnOval");
    // A justification of 7 has no keyword and gives an empty text.
    JustToString(7, text);
    EXPECT_EQ(text.ToString(), "");
    ControlCharSetToString(0x00000100, text);
    EXPECT_EQ(text.ToString(), "0X00000100");
    Str63 word;
    NameToProcID(12, word);
    EXPECT_EQ(CStr255_AC::FromPascal(word).ToString(), "zoomNoGrow");
    // A procID with no keyword falls back to its number, so 7 is written "7", where 12 is
    // zoomNoGrow.
    NameToProcID(7, word);
    EXPECT_EQ(CStr255_AC::FromPascal(word).ToString(), "7");
    GetSizeDet(6, word);
    // Size 6 has no word here, so the Pascal string's length byte stays 0.
    EXPECT_EQ(word[0], 0);
}

TEST(WriteRez, AStringTooLongForTheLineIsSplitIntoJoinedPieces) {
    CPrefs prefs;
    ItemWriter writer(prefs);
    writer.WriteQuoted(std::string(200, 'x'));
    // 200 characters do not fit one line. They become a 122-character literal and a 78-character
    // literal, the second after a return and two tabs, and Rez joins the two.
    EXPECT_EQ(writer.Text(), "\"" + std::string(122, 'x') + "\"\r\t\t\"" + std::string(78, 'x') + "\"");
}

// The text of the Rez string literals in the order they stand, escapes undone; adjacent
// literals join as Rez joins them. Empty when a literal is cut inside an escape or not closed.
std::string DecodedLiterals(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Text outside literals, such as the returns and tabs between split pieces, is skipped, so
        // the pieces decode as one string.
        if (text[i] != '"') continue;
        for (++i;; ++i) {
            // A literal that reaches the end of the text without a closing quote makes the whole
            // result empty.
            if (i >= text.size()) return {};
            if (text[i] == '"') break;
            if (text[i] != '\\') {
                decoded += text[i];
                continue;
            }
            if (++i >= text.size()) return {};
            // \0xNN needs both hex digits and one more character after them. Adding 3 leaves i on
            // the second digit, so the loop's ++i moves past it. For example, \0x09 decodes to a
            // tab.
            if (text[i] == '0' && i + 3 < text.size() && text[i + 1] == 'x') {
                decoded += char(std::stoi(text.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                // \n stands for a return, as the writer escapes "one\rtwo". Any other escaped
                // character, such as \" or \\, stands for itself.
                decoded += text[i] == 'n' ? '\r' : text[i];
            }
        }
    }
    return decoded;
}

TEST(WriteRez, AStringSplitOverLinesKeepsEveryEscapeWhole) {
    // Each text escapes to more characters than it holds: quotes and backslashes double, and \x01
    // takes five characters. A split made at a fixed character count would therefore land inside
    // an escape.
    const std::string kTexts[] = {std::string(200, '"'), std::string(150, '\\') + "\"\t\r" + std::string(90, 'y'),
                                  "a\"b\\c" + std::string(180, '\x01')};
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text.substr(0, 10));
        CPrefs prefs;
        ItemWriter writer(prefs);
        writer.WriteQuoted(text);
        const std::string written = writer.Text();
        EXPECT_GT(Count(written, "\r"), 0);  // the text did not fit one line
        // Decoding back to the exact input shows that no piece ended halfway through an escape.
        EXPECT_EQ(DecodedLiterals(written), text) << written;
    }
}

// An empty text that falls past the line length is still written, in both forms: without it
// the fields after it would each move up one place.
template <class Writer>
std::string EmptyTextPastTheLine() {
    CPrefs prefs;
    // The true setting belongs to the 2.0 form and false to the 3.0 form, as the option cases
    // show, so both forms get the shortest line.
    prefs.Set_MaxLineLength(kMinLineLength, true);
    prefs.Set_MaxLineLength(kMinLineLength, false);
    Writer writer(prefs);
    // A keyword five characters past the line length pushes the empty text that follows past the
    // line.
    writer.WriteKeyword(std::string(kMinLineLength + 5, 'k'));
    writer.WriteQuoted("");
    writer.WriteKeyword("justLeft");
    return writer.Text();
}

TEST(WriteRez, AnEmptyTextPastTheLineLengthIsWrittenEmpty) {
    for (const std::string& text : {EmptyTextPastTheLine<ItemWriter>(), EmptyTextPastTheLine<TwoOhItemWriter>()}) {
        SCOPED_TRACE(text);
        std::string missing;
        // The keyword, the empty literal and justLeft must come in that order, each with its
        // comma.
        EXPECT_NE(FindInOrder(text, {std::string(kMinLineLength + 5, 'k') + ",", "\"\",", "justLeft"}, &missing),
                  std::string::npos)
            << missing;
        // Exactly two commas means nothing else was written between the three fields.
        EXPECT_EQ(Count(text, ","), 2);
    }
}

// Each row: an option and a text the option's change must make appear (and, where it says, one
// that must go).
struct OptionCase {
    const char* what;
    std::function<void(CPrefs&)> set;
    const char* appears;
    // May be null when the option only adds text.
    const char* goes;
};

const OptionCase kOptions[] = {
    {"purgeable off", [](CPrefs& p) { p.Set_MakePurgeable(false, false); }, "(128, \"Main\") {", "purgeable"},
    {"the 2.0 purgeable flag leaves a 3.0 resource alone", [](CPrefs& p) { p.Set_MakePurgeable(false, true); },
     "(128, \"Main\", purgeable) {", nullptr},
    {"open brace on its own line", [](CPrefs& p) { p.Set_CRB4OpenCurly(true); }, "purgeable)\r{\r", nullptr},
    {"comments", [](CPrefs& p) { p.Set_ShowComments(true); }, "// size (v, h)\r", nullptr},
    {"comments with points on one line",
     [](CPrefs& p) {
         p.Set_ShowComments(true);
         p.Set_VPointsSameLine(true);
     },
     "// location and size (v, h)", "// location (v, h)"},
    {"one field per line", [](CPrefs& p) { p.fRezOptions = 0; }, "'abcd',\r\t\t\tnotEnabled,\r\t\t\t60,",
     "notEnabled, 60"},
    {"the view part not on one line", [](CPrefs& p) { p.Set_GenericSameLine(false); }, "'abcd',\r\t\t\tnotEnabled",
     "'abcd', notEnabled"},
    {"nor the view flags",
     [](CPrefs& p) {
         p.Set_GenericSameLine(false);
         p.Set_ViewFlagsSameLine(false);
     },
     "sizeFixed,\r\t\t\tnotShown", "sizeFixed, notShown"},
    {"the class part not on one line", [](CPrefs& p) { p.Set_DetailSameLine(false); },
     "kApplFont9TextStyle,\r\t\t\t\tpreferOutline", "kApplFont9TextStyle, preferOutline"},
    {"but a font on one line",
     [](CPrefs& p) {
         p.Set_DetailSameLine(false);
         p.Set_FontSameLine(true);
     },
     "notSizeable,\r\t\t\t\t{ 1, 2, 3, 4 },\r\t\t\t\tkApplFont9TextStyle, preferOutline,\r", nullptr},
    {"an extra tab before the class part", [](CPrefs& p) { p.Set_DetailXtraTab(true); },
     "Button {\r\t\t\t\t\tmButtonHit", nullptr},
    {"a line length of 40", [](CPrefs& p) { p.Set_MaxLineLength(40, false); },
     "sizeRelSuperView, sizeFixed,\r\t\t\tnotShown", nullptr},
    {"the 2.0 line length leaves a 3.0 resource alone", [](CPrefs& p) { p.Set_MaxLineLength(40, true); },
     "sizeRelSuperView, sizeFixed, notShown, wantsToBeTarget", nullptr},
};

TEST(WriteRez, EachPreferenceOptionChangesTheTextAsItSays) {
    Bytes button;
    // The button image is built once and written with the defaults and then with each option, so
    // any change in the text comes from that option alone.
    button.I32(3).Flag(true).Flag(true).Flag(false).I32(1).I32(2).I32(3).I32(4).I16(129).Flag(true);
    button.I16(2001).I16(3);
    const std::vector<UInt8> image = ViewImage('butn', "", button);
    CPrefs defaults;
    // Extra data is turned off for the standard text and for every case, so this setting never
    // shows up as a difference.
    defaults.fAllowExtraData = false;
    const std::string standard = WriteImage(image, defaults).text;
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.what);
        CPrefs prefs;
        prefs.fAllowExtraData = false;
        c.set(prefs);
        Written written = WriteImage(image, prefs);
        EXPECT_EQ(written.walkError, noErr);
        EXPECT_NE(written.text.find(c.appears), std::string::npos) << testing::PrintToString(written.text);
        if (c.goes) { EXPECT_EQ(written.text.find(c.goes), std::string::npos) << written.text; }
        // The check depends on the label. A row with no text that must go, and whose label says
        // "leaves", must match the standard text exactly. Every other row must differ from it.
        if (!c.goes && std::string_view(c.what).find("leaves") != std::string_view::npos) {
            EXPECT_EQ(written.text, standard);
        } else
            EXPECT_NE(written.text, standard);
    }
}

// A view with so many subviews that its text passes the buffer's limit several times.
std::vector<UInt8> LongImage(int subviews) {
    Bytes b;
    // Each subview carries the view fields and a subview count of 0, so LongImage(300) holds 301
    // view objects: the root and its 300 children.
    b.I16(0x0300).BeginObject('view', "").Append(ViewFields()).I16(subviews);
    for (int i = 0; i < subviews; ++i) b.BeginObject('view', "").Append(ViewFields()).I16(0).End();
    b.End();
    return b.Get();
}

TEST(WriteRez, TextPastTheBufferIsCollectedWhole) {
    Written written = WriteImage(LongImage(300));
    // More than three times the buffer's limit, so the text passed the limit several times and had
    // to be collected across it.
    EXPECT_GT(written.text.size(), size_t(3 * kRezBufferLimit));
    // All 301 headers and the closing braces at the end show that nothing was dropped at any point
    // where the limit was passed.
    EXPECT_EQ(Count(written.text, "ViewSignatureAndClassname {"), 301);
    EXPECT_TRUE(written.text.ends_with("\r\t}\r};\r"));
}

TEST(WriteRez, ReturnAsTextWarnsOnceAndKeepsWhatWasWritten) {
    SetUpOnce();
    std::vector<UInt8> image = LongImage(300);
    // The view is put as resource 128 "Main" in a resource file held in memory, which the writer
    // reads because of SetRsrcInfo and SetSourceChoice.
    SInt16 refNum = OpenResFileFromMemory({}, false, "rez");
    UseResFile(refNum);
    Handle h = nullptr;
    PtrToHand(image.data(), &h, Size(image.size()));
    AddResource(h, kViewResourceType, 128, CStr255_AC("Main").Pascal());
    CAlertRecorder alerts;
    alerts.Start();
    CPrefs prefs;
    CWriteRezThreeOh writer(nullptr, &prefs, nullptr);
    writer.SetRsrcInfo(128, "Main", kViewResourceType);
    writer.SetSourceChoice(kSourceResource);
    OwnedHandle text(writer.ReturnAsText());
    // The recorder is stopped and the file closed before the assertions, so a failed ASSERT cannot
    // return early and leave either one open.
    alerts.Stop();
    CloseResFile(refNum);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("too long"), std::string::npos);
    // ReturnAsText keeps what fit: at most the limit, and within 300 bytes of it.
    EXPECT_GT(GetHandleSize(text.get()), kRezBufferLimit - 300);
    EXPECT_LE(GetHandleSize(text.get()), kRezBufferLimit);
}

class RezFile : public testing::Test {
protected:
    void SetUp() override {
        SetUpOnce();
        // The folder is named after the process ID, so separate test processes do not share
        // Views.r.
        fFolder = std::filesystem::temp_directory_path() / ("rez-" + std::to_string(::getpid()));
        std::filesystem::create_directories(fFolder);
        OSErr err = FSMakeFSSpec(fFolder.string(), "Views.r", &fSpec);
        // fnfErr is accepted because Views.r does not exist yet before the first save.
        ASSERT_TRUE(err == noErr || err == fnfErr);
        SInt16 refNum = OpenResFileFromMemory({}, false, "rez");
        // Closed again in TearDown, and current while each test writes.
        fRefNum = refNum;
    }
    void TearDown() override {
        CloseResFile(fRefNum);
        std::filesystem::remove_all(fFolder);
    }
    // A writer of the live views of one small tree.
    std::unique_ptr<CWriteRezThreeOh> Writer(CPrefs& prefs) {
        auto writer = std::make_unique<CWriteRezThreeOh>(nullptr, &prefs, nullptr);
        writer->SetRsrcInfo(128, "Main", kViewResourceType);
        // The fixture owns the root view, so it outlives the writer that only points to it. Each
        // call replaces the last root.
        fRoot = std::make_unique<TView>();
        writer->SetProtoView(fRoot.get());
        return writer;
    }
    std::string FileText() {
        std::vector<UInt8> bytes;
        EXPECT_EQ(FSpReadDataFork(fSpec, &bytes), noErr);
        return std::string(bytes.begin(), bytes.end());
    }

    std::filesystem::path fFolder;
    FSSpec fSpec;
    SInt16 fRefNum = 0;
    std::unique_ptr<TView> fRoot;
};

TEST_F(RezFile, ANewFileHasTheHeaderLinesAndAnAppendDoesNot) {
    CPrefs prefs;
    auto writer = Writer(prefs);
    // With append false, the file is created or replaced and starts with the header line.
    SaveRezTextToFile(*writer, fSpec, false);
    std::string first = FileText();
    EXPECT_TRUE(first.starts_with("/* Rez source written by Vantix. */\n")) << first;
    // Lines end in '\n', not '\r', because the file is written as a host text file.
    EXPECT_EQ(first.find('\r'), std::string::npos) << first;  // a text file of the host
    EXPECT_EQ(Count(first, "resource 'View' (128"), 1);
    SaveRezTextToFile(*writer, fSpec, false);
    EXPECT_EQ(FileText(), first);  // saved again under the same name: replaced
    // With append true, the resource text is added after what is there, with no second header
    // line.
    SaveRezTextToFile(*writer, fSpec, true);
    std::string both = FileText();
    EXPECT_EQ(Count(both, "resource 'View' (128"), 2);
    EXPECT_EQ(Count(both, "Rez source written by Vantix"), 1);
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(fSpec, &info), noErr);
    EXPECT_EQ(info.fdType, kRezTextFileType);
}

TEST_F(RezFile, AFailedWriteLeavesNoHalfFileAndAppendsNothing) {
    CPrefs prefs;
    auto writer = Writer(prefs);
    for (HostFileStep step : {HostFileStep::Write, HostFileStep::Rename}) {
        SCOPED_TRACE(int(step));
        // The fault is set before the save and cleared right after it, so it never reaches the
        // next step's save or the saves that follow the loop.
        InjectHostFileFaultForTesting(step, 1);
        EXPECT_THROW(SaveRezTextToFile(*writer, fSpec, false), CException_AC);
        InjectHostFileFaultForTesting(step, 0);
        // With no earlier file, a failure at either step leaves no file at all.
        EXPECT_FALSE(FSpExists(fSpec));
    }
    SaveRezTextToFile(*writer, fSpec, false);
    const std::string saved = FileText();
    for (HostFileStep step : {HostFileStep::Write, HostFileStep::Rename}) {
        SCOPED_TRACE("replacing, " + std::to_string(int(step)));
        InjectHostFileFaultForTesting(step, 1);
        EXPECT_THROW(SaveRezTextToFile(*writer, fSpec, false), CException_AC);
        InjectHostFileFaultForTesting(step, 0);
        EXPECT_EQ(FileText(), saved);  // the file that was there keeps its text
    }
    InjectHostFileFaultForTesting(HostFileStep::Write, 1);
    // A failed append leaves the existing text exactly as it was, with no partial resource added
    // at its end.
    EXPECT_THROW(SaveRezTextToFile(*writer, fSpec, true), CException_AC);
    InjectHostFileFaultForTesting(HostFileStep::Write, 0);
    EXPECT_EQ(FileText(), saved);
}

TEST_F(RezFile, WritingWithoutAnOpenFileIsAnError) {
    CPrefs prefs;
    auto writer = Writer(prefs);
    try {
        // No Rez file has been opened for this writer, so it must throw kRezFileNotOpenErr.
        // ADD_FAILURE is reached only if nothing is thrown.
        writer->WriteViewsToFile();
        ADD_FAILURE() << "no error";
    } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), kRezFileNotOpenErr); }
}

}  // namespace
