// The program itself, headless, on copies of the real views files: in each view resource a view
// is moved and moved back, and the file saved. Moved there and back (by the arrow keys, or by a
// drag that is undone) and then saved, the resource keeps the bytes the file held. Saved with the
// view moved and again once it is back, so that the resource is written out of its tree, it
// keeps every byte but those a write sets for itself whatever the file held: the stream's class
// IDs, numbered from 1 in the order the write first meets their classes (a reader goes by the
// class names beside them); a resizable window's resize icon, which the window gets back when it
// is read; and the texts' references, each into the resource's own string list, one item for
// each text, the window's title last. Reopened and written the same way again, the resource
// keeps the bytes that first write gave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kViews = "xpostfacto-views.rsrc";
constexpr const char* kProgress = "xpostfacto-progress-b566339.rsrc";

// Bytes of the resource that a write out of the tree gives other values: at `at` in the file's
// resource the bytes `was` (hexadecimal) stand, and the written resource has `is` in their place.
struct WrittenChange {
    const char* what;
    size_t at;
    const char* was;
    const char* is;
};

struct WrittenView {
    const char* fixture;
    int row;  // in the view list
    ResID id;
    const char* view;  // the identifier of a view the pointer can press on
    std::vector<WrittenChange> changes;
};

const std::vector<WrittenChange> kResizeIconOf1006 = {
    {"the window's record is 7 bytes shorter", 0x08, "00000163", "0000015c"},
    {"so is its adorner list's record", 0x53, "00000032", "0000002b"},
    {"which counts one adorner less", 0x6c, "00000003", "00000002"},
    {"the last one, the resize icon at priority 127, shared adorner 6", 0x7e, "7f000100000006", ""},
};

const std::vector<WrittenChange> kResizeIconOf1100 = {
    {"the window's record is 7 bytes shorter", 0x08, "00000298", "00000291"},
    {"so is its adorner list's record", 0x40, "00000032", "0000002b"},
    {"which counts one adorner less", 0x59, "00000003", "00000002"},
    {"the last one, the resize icon at priority 127, shared adorner 6", 0x6b, "7f000100000006", ""},
};

// The drawing environment is the first object of these resources written with a class ID.
WrittenChange FirstClassID(size_t at, const char* was) {
    return {"the drawing environment's class ID", at, was, "00000001"};
}

std::vector<WrittenView> Views() {
    return {
        {kViews, 0, 1001, "boli", {}},
        {kViews, 1, 1005, "urlT", {}},
        {kViews, 2, 1006, "butn", kResizeIconOf1006},
        // Where two texts name one item, the one written later takes an item of its own: here
        // the window's title, after the static text.
        {kViews, 3, 1009, "pict", {{"the window's title", 0x82, "03f10001", "03f10003"}}},
        // Here the last of two static texts.
        {kViews, 4, 1010, "exdb", {{"the last static text's text", 0x1372, "03f20014", "03f2001f"}}},
        {kViews, 5, 1020, "prog", {}},
        {kViews, 6, 1030, "pict", {FirstClassID(0x221, "0000000a")}},
        {kViews, 7, 1032, "chan", {FirstClassID(0x1b5, "0000000a")}},
        // Texts that are items of the string list of 1030 go into the resource's own list: two
        // here, one in 1034.
        {kViews,
         8,
         1033,
         "chan",
         {{"the second static text's text", 0x173, "04060002", "04090004"},
          FirstClassID(0x1b5, "0000000a"),
          {"the Cancel button's title", 0x2ae, "04060004", "04090005"}}},
        {kViews,
         9,
         1034,
         "chan",
         {FirstClassID(0x1b5, "0000000a"), {"the Cancel button's title", 0x2ae, "04060004", "040a0005"}}},
        {kViews, 10, 1035, "chan", {FirstClassID(0x1b5, "0000000a")}},
        {kViews, 11, 1040, "upda", {FirstClassID(0x156, "0000000a")}},
        {kViews, 12, 1041, "inst", {}},
        // The window's title again, after a static text.
        {kViews, 13, 1050, "noty", {{"the window's title", 0x9f, "041a0007", "041a0008"}}},
        {kViews, 14, 1051, "regi", {}},
        {kViews, 15, 1100, "LogV", kResizeIconOf1100},
        {kViews, 16, 1110, "voln", {}},
        {kViews, 17, 1200, "voln", {}},
        {kProgress, 0, 1020, "okay", {FirstClassID(0x22c, "00000009")}},
    };
}

std::vector<UInt8> Bytes(const std::string& hex) {
    std::vector<UInt8> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(UInt8(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The View of the ID as the file holds it; empty when it has none.
std::vector<UInt8> ViewIn(const std::string& file, ResID id) {
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    if (refNum == kResFileNotOpened) return {};
    UseResFile(refNum);
    std::vector<UInt8> bytes;
    if (Handle h = Get1Resource('View', id)) {
        const auto* data = reinterpret_cast<const UInt8*>(*h);
        bytes.assign(data, data + GetHandleSize(h));
    }
    CloseResFile(refNum);
    return bytes;
}

// The file's resource with the changes made, from the last one back; a change whose `was` is not
// what the file holds fails.
std::vector<UInt8> Changed(std::vector<UInt8> bytes, std::vector<WrittenChange> changes) {
    std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.at > b.at; });
    for (const WrittenChange& change : changes) {
        SCOPED_TRACE(change.what);
        const std::vector<UInt8> was = Bytes(change.was);
        const std::vector<UInt8> is = Bytes(change.is);
        if (change.at + was.size() > bytes.size() || !std::equal(was.begin(), was.end(), bytes.begin() + change.at)) {
            ADD_FAILURE() << "the file does not hold " << change.was << " at " << change.at;
            continue;
        }
        bytes.erase(bytes.begin() + change.at, bytes.begin() + change.at + was.size());
        bytes.insert(bytes.begin() + change.at, is.begin(), is.end());
    }
    return bytes;
}

// Where two images first differ, with a few bytes of each from there.
std::string FirstDifference(const std::vector<UInt8>& expected, const std::vector<UInt8>& saved) {
    const auto [e, s] = std::mismatch(expected.begin(), expected.end(), saved.begin(), saved.end());
    const size_t at = size_t(e - expected.begin());
    auto hex = [](auto from, auto to) {
        std::ostringstream text;
        for (int n = 0; from != to && n < 8; ++from, ++n) text << std::hex << int(*from) << ' ';
        return text.str();
    };
    std::ostringstream text;
    text << "sizes " << expected.size() << " and " << saved.size() << "; first difference at 0x" << std::hex << at
         << ": expected " << hex(e, expected.end()) << "saved " << hex(s, saved.end());
    return text.str();
}

// The lines that move a view there or back, and save, once its resource's worksheet is open.
std::string NudgedAndSaved(const std::string& view, const char* key) {
    return "click @" + view + "\nwait-idle\nkey " + key + "\nwait-idle\nmenu 30\nwait-idle\n";
}
std::string There(const std::string& view) { return NudgedAndSaved(view, "right"); }
std::string Back(const std::string& view) { return NudgedAndSaved(view, "left"); }

struct Gesture {
    const char* what;
    // Each a run of the program on the file, after the resource's worksheet is open.
    std::vector<std::function<std::string(const std::string& view)>> runs;
    bool written;  // the resource is written out of its tree, not copied
};

const Gesture kGestures[] = {
    {"nudged there and back, then saved",
     {[](const std::string& view) {
         return "click @" + view + "\nkey right\nwait-idle\nkey left\nwait-idle\nmenu 30\nwait-idle\n";
     }},
     false},
    {"dragged, the drag undone, then saved",
     {[](const std::string& view) {
         return "drag @" + view + " @" + view + "+10+0\nwait-idle\nmenu 101\nwait-idle\nmenu 30\nwait-idle\n";
     }},
     false},
    {"nudged and saved, nudged back and saved",
     {[](const std::string& view) { return There(view) + Back(view); }},
     true},
    {"nudged and saved, then reopened, nudged back and saved", {There, Back}, true},
};

// Opens the resource's worksheet from its row of the view list and plays the script on it.
void Play(const files_test::TempFolder& folder, const std::string& file, const WrittenView& v,
          const std::string& moves) {
    std::string script = "wait-idle\nkey left\n";
    for (int i = 0; i < v.row; ++i) script += "key down\n";
    script += "menu 6004\nwait-idle\n" + moves + "quit\n";
    const std::string path = folder.Path() + "/script.txt";
    std::ofstream(path) << script;
    const auto [status, output] = attributes_test::RunProgram(folder, path, file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("line "), std::string::npos) << output;
    EXPECT_EQ(output.find("beep"), std::string::npos) << output;
}

TEST(WrittenBytesScript, AViewMovedBackKeepsEveryByteTheWriteDoesNotSetItself) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const WrittenView& v : Views()) {
        SCOPED_TRACE(std::string(v.fixture) + ", View " + std::to_string(v.id));
        const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + v.fixture;
        const std::vector<UInt8> held = ViewIn(fixture, v.id);
        ASSERT_FALSE(held.empty());
        for (const Gesture& g : kGestures) {
            SCOPED_TRACE(g.what);
            files_test::TempFolder folder;
            const std::string file = folder.Path() + "/" + v.fixture;
            fs::copy_file(fixture, file);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            for (size_t run = 0; run < g.runs.size(); ++run) {
                Play(folder, file, v, g.runs[run](v.view));
                // Saved with the view moved, the resource is not what the file held.
                if (run + 1 < g.runs.size()) { EXPECT_FALSE(ViewIn(file, v.id) == held) << "nothing moved"; }
            }
            const std::vector<UInt8> expected = g.written ? Changed(held, v.changes) : held;
            const std::vector<UInt8> saved = ViewIn(file, v.id);
            EXPECT_TRUE(saved == expected) << FirstDifference(expected, saved);
            if (!g.written) continue;
            SCOPED_TRACE("the saved file reopened and written again");
            Play(folder, file, v, There(v.view) + Back(v.view));
            const std::vector<UInt8> again = ViewIn(file, v.id);
            EXPECT_TRUE(again == saved) << FirstDifference(saved, again);
        }
    }
}

}  // namespace
