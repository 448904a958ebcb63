// A preferences test's surroundings: the application's resources open, private temporary and
// preferences folders, a menu bar for the labels and text-styles menus, a label symbol table of
// its own, and alerts answered and kept instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/startup/StartUp.h"
#include "app/util/SymbolTable_VX.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "tests/app/AppTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace prefs_test {

// The Finder type and creator of the file, as "TEXT/ZVQa"; what went wrong when they cannot be read.
inline std::string TypeAndCreatorOf(const std::string& path) {
    // Each failure is returned as text instead of being asserted, so a test can compare the whole
    // result in one EXPECT_EQ.
    FSSpec spec;
    if (FSMakeFSSpecFromPath(path, &spec) != noErr) return "no file spec";
    FInfo info;
    if (FSpGetFInfo(spec, &info) != noErr) return "no Finder info";
    return FourCCBytes(info.fdType) + "/" + FourCCBytes(info.fdCreator);
}

class PrefsFixture : public testing::Test {
protected:
    // The fixture's own symbol table replaces the global one, whose previous value is kept so
    // TearDown can put it back.
    void SetUp() override {
        InitUMacApp(125);
        fSavedTable = gSymbolTable;
        gSymbolTable = fTable.get();
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        gSymbolTable = fSavedTable;
        // gTopSharedFileRefNum is reset here because a test that stops before ClosePrefsFiles
        // would otherwise leave a shared refNum behind for the next test.
        gTopSharedFileRefNum = gApplicationRefNum;
    }

    std::string PrefsFolder() const { return fFolders.ConfigPath() + "/vantix"; }
    std::string PrefsPath() const { return PrefsFolder() + "/Vantix Preferences"; }
    std::string FilePath(const std::string& name) const { return fFolders.Path() + "/" + name; }

    // A preferences file as another program or an older run left it.
    void WritePrefsFile(const std::string& text, OSType type = 'TEXT', OSType creator = 'ZVQa') {
        std::filesystem::create_directories(PrefsFolder());
        MacFileImage image;
        image.form = ForkContainer::AppleDouble;
        image.dataFork.assign(text.begin(), text.end());
        image.finderInfo = DefaultFinderInfo();
        image.SetFileType(type);
        image.SetCreator(creator);
        // ASSERT_EQ in a void helper ends only this helper on failure; the calling test goes on.
        ASSERT_EQ(WriteMacFile(PrefsPath(), image), noErr);
    }
    std::string ReadPrefsFileText() const {
        MacFileImage image;
        // EXPECT_EQ is used here because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(ReadMacFile(PrefsPath(), &image), noErr);
        return std::string(image.dataFork.begin(), image.dataFork.end());
    }

    // A resource file on disk with the given resources, closed again.
    struct Resource {
        ResType type;
        ResID id;
        std::string name;
        std::vector<UInt8> bytes;
    };
    // The file is created with a data-fork resource map, and each resource is added under its
    // type, ID and name. The file is closed at the end so its contents are on disk before the test
    // opens it again.
    std::string MakeResourceFile(const std::string& name, const std::vector<Resource>& resources) {
        std::string path = FilePath(name);
        CreateResFile(path, ForkContainer::DataFork);
        EXPECT_EQ(ResError(), noErr);
        SInt16 refNum = OpenResFile(path, fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        {
            CSaveResFile_AC saved(refNum);
            for (const Resource& r : resources) {
                Handle h = nullptr;
                PtrToHand(r.bytes.data(), &h, Size(r.bytes.size()));
                AddResource(h, r.type, r.id, CStr255_AC(r.name).Pascal());
                EXPECT_EQ(ResError(), noErr);
            }
        }
        CloseResFile(refNum);
        EXPECT_EQ(ResError(), noErr);
        return path;
    }
    // The count is written as two big-endian bytes, then each string as a length byte and its
    // characters. For example, {"OK"} gives 00 01 02 'O' 'K'.
    static std::vector<UInt8> StrList(const std::vector<std::string>& strings) {
        std::vector<UInt8> bytes{UInt8(strings.size() >> 8), UInt8(strings.size())};
        for (const std::string& s : strings) {
            bytes.push_back(UInt8(s.size()));
            bytes.insert(bytes.end(), s.begin(), s.end());
        }
        return bytes;
    }
    // The bytes are the face, a zero byte, the size as big-endian 16 bits, the red, green and blue
    // components as big-endian 16 bits each, then the font name as a length-prefixed string. A
    // size of 12 becomes 00 0C.
    static std::vector<UInt8> TxSt(UInt8 face, SInt16 size, const std::string& font, RGBColor color = {0, 0, 0}) {
        std::vector<UInt8> bytes{face, 0, UInt8(UInt16(size) >> 8), UInt8(size)};
        for (UInt16 c : {color.red, color.green, color.blue}) {
            bytes.push_back(UInt8(c >> 8));
            bytes.push_back(UInt8(c));
        }
        bytes.push_back(UInt8(font.size()));
        bytes.insert(bytes.end(), font.begin(), font.end());
        return bytes;
    }
    // Only the path is set; every other field of the spec keeps its default value.
    static tVXFileSpec SharedFile(const std::string& path) {
        tVXFileSpec file;
        file.path = path;
        return file;
    }
    // A missing menu gives an empty list, so comparisons fail as ordinary mismatches rather than
    // through a null dereference.
    std::vector<std::string> MenuTexts(SInt16 menuID) {
        std::vector<std::string> texts;
        if (Menu* menu = fBar.GetMenu(menuID))
            for (const MenuItem& item : menu->items) texts.push_back(item.text.ToString());
        return texts;
    }

    app_test::ScopedTemporaryItems fFolders;
    TMenuBar fBar;
    // The table is owned by the fixture and lives until after TearDown has restored the previous
    // global.
    std::unique_ptr<CSymbolTable_VX> fTable = std::make_unique<CSymbolTable_VX>(kSymbolTableBuckets);
    CSymbolTable_VX* fSavedTable = nullptr;
    CAlertRecorder fAlerts;
};

}  // namespace prefs_test
