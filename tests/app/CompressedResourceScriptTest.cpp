// The program itself, headless, on a copy of the real views file given a compressed 'WDEF' (its
// bytes a compressed-resource header and stream, marked compressed) and a plain one: every way a
// save writes the document's resources keeps the compressed one marked so, with its bytes as they
// were, and gives the plain one the default attributes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/toolbox/Resources.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/CompressedResourceBuilder.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace compressed_resource_test {

using app_test::StoredResource;
namespace fs = std::filesystem;

const std::string kViews = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// A compressed-resource header (signature, header length 0x12, version 9, attributes 1), the
// decompressed length, the 'dcmp' ID and its parameters, then a few bytes of stream.
const std::vector<UInt8> kCompressedBytes = {0xA8, 0x9F, 0x65, 0x72, 0x00, 0x12, 0x09, 0x01, 0x00, 0x00, 0x01,
                                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x71, 0x4E, 0x75, 0x00};
const std::vector<UInt8> kPlainBytes = {0x4E, 0x75};

const StoredResource* Find(const std::vector<StoredResource>& resources, ResType type, ResID id) {
    for (const StoredResource& r : resources)
        if (r.type == type && r.id == id) return &r;
    return nullptr;
}

struct SaveCase {
    const char* what;
    const char* steps;  // after the document opened; SAVED stands for the file written
    bool savesTheFileItself;
};

const SaveCase kSaves[] = {
    {"Save after File > New View", "menu 8003\nkey return\nwait-idle\nmenu 30\n", true},
    {"Save As", "menu 32\nput-file SAVED\n", false},
    {"Save a Copy", "menu 33\nput-file SAVED\n", false},
    {"Save As after File > New View", "menu 8003\nkey return\nwait-idle\nmenu 32\nput-file SAVED\n", false},
};

TEST(CompressedResourceScript, EverySaveKeepsACompressedResourceMarkedAndItsBytes) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        std::vector<StoredResource> resources = app_test::ReadResources(kViews);
        ASSERT_EQ(Find(resources, 'WDEF', 128), nullptr);
        resources.push_back({'WDEF', 128, "", UInt8(resSysHeap | resPurgeable | resCompressed), kCompressedBytes});
        resources.push_back({'WDEF', 129, "", UInt8(resSysHeap | resPurgeable), kPlainBytes});
        app_test::WriteResourceFile(file, ForkContainer::DataFork, resources);
        const std::string saved = c.savesTheFileItself ? file : folder.Path() + "/saved.rsrc";

        std::string steps = c.steps;
        if (const size_t at = steps.find("SAVED"); at != std::string::npos) steps.replace(at, 5, saved);
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes("wait-idle\n" + steps + "wait-idle\nquit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;

        const std::vector<StoredResource> written = app_test::ReadResources(saved);
        const StoredResource* compressed = Find(written, 'WDEF', 128);
        const StoredResource* plain = Find(written, 'WDEF', 129);
        ASSERT_NE(compressed, nullptr) << output;
        ASSERT_NE(plain, nullptr) << output;
        EXPECT_EQ(compressed->attributes, resCompressed);
        EXPECT_EQ(compressed->bytes, kCompressedBytes);
        EXPECT_EQ(plain->attributes, 0);
        EXPECT_EQ(plain->bytes, kPlainBytes);
    }
}

// A view resource stored compressed is read expanded: its worksheet shows the views as the same
// resource stored plain shows them, pixel for pixel, and nobody is told of a failure.
TEST(CompressedResourceScript, AViewResourceStoredCompressedOpensAsItsPlainForm) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    // Under one name: the view list's title shows it.
    fs::create_directory(folder.Path() + "/plain");
    fs::create_directory(folder.Path() + "/compressed");
    const std::string plain = folder.Path() + "/plain/views.rsrc";
    const std::string compressed = folder.Path() + "/compressed/views.rsrc";
    std::vector<StoredResource> resources = app_test::ReadResources(kViews);
    app_test::WriteResourceFile(plain, ForkContainer::DataFork, resources);
    for (StoredResource& r : resources)
        if (r.type == 'View' && r.id == 1009) {
            r.bytes = compressed_test::CompressDcmp0(r.bytes);
            r.attributes = UInt8(r.attributes | resCompressed);
        }
    app_test::WriteResourceFile(compressed, ForkContainer::DataFork, resources);

    std::vector<UInt8> shots[2];
    int i = 0;
    for (const std::string& file : {plain, compressed}) {
        const std::string shot = folder.Path() + "/shot.png";
        const std::string script = folder.Path() + "/script.txt";
        // The view list's fourth row, 'View' 1009 ("Splash Window").
        std::ofstream(script) << attributes_test::KeysDownToRow(3) << "menu 6004\nwait-idle\nwhere @pict\nshot " << shot
                              << "\nquit\n";
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_NE(output.find("@pict is at"), std::string::npos) << output;
        shots[i++] = files_test::ReadBytes(shot);
        fs::remove(shot);
    }
    EXPECT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[0], shots[1]);
}

}  // namespace compressed_resource_test
