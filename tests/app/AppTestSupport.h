// Helpers for the application's tests: the program's real start-up run once, before any test
// (so that class IDs are the ones the start-up hands out), a private
// temporary-items folder, and an application on the offscreen screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/ProtoApplication.h"
#include "app/documents/TempResFile.h"
#include "app/documents/ProtoDocument.h"
#include "app/startup/StartUp.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Folders.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace app_test {

// The line break of the system's text files.
inline const std::string kCR = "\r";
// The smallest View resource: the version word and a nil root.
inline const std::vector<UInt8> kPlainView = {0x03, 0x00, 0x00, 0x00};

// Sets an environment variable for the scope and puts back what it was.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : fName(name) {
        if (const char* old = std::getenv(name)) fOld = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (fOld)
            setenv(fName, fOld->c_str(), 1);
        else
            unsetenv(fName);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* fName;
    std::optional<std::string> fOld;
};

// The temporary-items folder and the preferences folder live in a folder of the test's own, so
// that no test reads or writes the user's preferences.
class ScopedTemporaryItems {
public:
    ScopedTemporaryItems() : fEnv("TMPDIR", fRoot.Path()), fConfig("XDG_CONFIG_HOME", fRoot.Path() + "/config") {}
    // The temporary-items folder itself (made when missing).
    std::string Path() const { return CTempResFile::GetTemporaryFolder(); }
    // Where the preferences folder ("vantix") is looked for.
    std::string ConfigPath() const { return fRoot.Path() + "/config"; }

private:
    files_test::TempFolder fRoot;
    ScopedEnv fEnv;
    ScopedEnv fConfig;
};

// The class is registered under the name, and what the registry makes by that name is of it.
inline void ExpectMadeByName(const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NE(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
    std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName(name));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*made), std::string(name));
}

// The application made and started on the offscreen screen (initial state included), with the
// temporary-items folder private to the test.
class AppFixture : public testing::Test {
protected:
    void SetUp() override {
        InitUMacApp(125);  // again after a test that ran the whole program, which closes it
        fDriver = std::make_unique<CTestDriver>(std::make_unique<TProtoApplication>());
        App().DoInitialState();
    }
    void TearDown() override {
        if (fDriver) App().Close();
        fDriver.reset();
    }
    TProtoApplication& App() { return static_cast<TProtoApplication&>(fDriver->GetApplication()); }
    // Opens the file as the user's Open command does; the new document, or null when none came.
    TProtoDocument* OpenDocument(const FSSpec& file) {
        const size_t before = App().GetDocuments().size();
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {file}); });
        fDriver->RunUntilIdle();
        if (App().GetDocuments().size() != before + 1) return nullptr;
        return dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
    }

    ScopedTemporaryItems fTemporary;
    std::unique_ptr<CTestDriver> fDriver;
};

}  // namespace app_test
