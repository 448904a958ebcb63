#include "app/startup/StartUp.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <memory>

#include "app/startup/ProtoApplication.h"
#include "framework/application/TestDriver.h"
#include "framework/backend/Screen.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"

void InitUMacApp(SInt16) {
    if (gApplicationRefNum == kResFileNotOpened) {
        SInt16 refNum = OpenApplicationResourceFile();
        ThrowIfResError_AC();
        gApplicationRefNum = refNum;
    }
    // The registry lasts as long as the process. Registering again would bind the framework's
    // signatures anew, over the editor's classes that took them over later in the start-up.
    static bool registered = false;
    if (registered) return;
    InitUClipboardMgr();
    RegisterCommonViews();
    registered = true;
}

void CloseApplicationResourceFile() {
    if (gApplicationRefNum == kResFileNotOpened) return;
    CloseResFile(gApplicationRefNum);
    gApplicationRefNum = kResFileNotOpened;
}

void InitFrameworkUnits() { InitFrameworkUnitClasses(); }

void RegisterClassesAsTheProgramDoes() {
    InitUMacApp(125);
    InitFrameworkUnits();
    // As the application object is made: the dispatcher's classes, then the application's.
    InitUScripting();
    RegisterApplicationClasses();
}

ResID ChooseSplashDialog(bool hasColorQuickDraw, SInt16 pixelDepth) {
    return hasColorQuickDraw && pixelDepth > 2 ? kSplashColorDialogID : kSplashDialogID;
}

namespace {

// The splash comes before the application object and its window manager, so it has a desktop of
// its own. Its pixels stay on the screen after it is disposed of, until the application's first
// update draws the desktop over them.
class CSplash {
public:
    explicit CSplash(Screen& screen) : fDesk(std::make_unique<CWindowManager>(screen)) {
        fWindow.reset(GetNewCenteredDialog(ChooseSplashDialog(true, screen.GetDepth())));
        if (!fWindow) return;  // start-up goes on without
        // Desktop, frame and contents reach the display together, in one present.
        CPresentBatch batch(screen);
        fWindow->Open();
        fDesk->UpdateAll();
        fWindow->UpdateNow();
        screen.Present(fDesk->GetStructureRect(fWindow.get()));
    }
    CSplash(const CSplash&) = delete;
    CSplash& operator=(const CSplash&) = delete;
    ~CSplash() { Dispose(); }
    // Before the application makes its own window manager, which would stack on this one.
    void Dispose() {
        if (fWindow && fWindow->IsOpen()) fWindow->Close();
        fWindow.reset();
        fDesk.reset();
    }

private:
    std::unique_ptr<CWindowManager> fDesk;
    std::unique_ptr<TWindow> fWindow;
};

// A start-up that cannot finish (no temporary-items folder to work in, a full one) ends the
// program: the user is told why in an alert first, not only whoever reads the standard error.
void StartOrTell(TProtoApplication& application) {
    try {
        application.DoInitialState();
    } catch (CException_AC& error) {
        if (!error.IsReported() && !error.IsSilent()) {
            application.ReportError(CException_AC(error.GetError(), "Vantix cannot start: " + error.GetMessage()));
            error.MarkReported();
        }
        throw;
    }
}

}  // namespace

int RunApplication(Screen& screen, EventSource& input, const std::vector<std::string>& files) {
    std::unique_ptr<TProtoApplication> application;
    try {
        InitUMacApp(125);
        {
            CSplash splash(screen);
            InitFrameworkUnits();
            application = std::make_unique<TProtoApplication>();
        }
        application->InitScreen(screen, input);
        StartOrTell(*application);
        application->SetLaunchFiles(files);
        // The first paint comes with the launch's first event (the new document, or the first
        // file opened): desktop, menu bar and windows are shown at once, while the splash stays
        // on the screen until then.
        application->Run();
        application->Close();
        application->Terminate();
    } catch (const CException_AC& error) {
        std::fprintf(stderr, "vantix: %s\n", error.what());
        if (application) {
            try {
                application->Close();
            } catch (const CException_AC&) {
                // The first failure is the one reported; what Close leaves, the next start removes.
            }
        }
        application.reset();
        CloseApplicationResourceFile();
        return 1;
    }
    application.reset();
    CloseApplicationResourceFile();
    return 0;
}

int RunHeadless(const std::string& scriptPath, const std::vector<std::string>& files, const std::string& prefsFolder) {
    // A script must not change the settings the user works with.
    SetPreferencesFolderOfRun(prefsFolder);
    CScopeExit_AC userPrefs([] { SetPreferencesFolderOfRun(std::nullopt); });
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vantix: cannot read the script %s\n", scriptPath.c_str());
        return CTestScript::kBadScript;
    }
    std::stringstream text;
    text << in.rdbuf();
    CTestScript script;
    std::string error;
    if (!script.Parse(text.str(), &error)) {
        std::fprintf(stderr, "vantix: %s: %s\n", scriptPath.c_str(), error.c_str());
        return CTestScript::kBadScript;
    }
    auto log = [](const std::string& message) { std::fprintf(stderr, "vantix: %s\n", message.c_str()); };
    int status = CTestScript::kDone;
    try {
        InitUMacApp(125);
        InitFrameworkUnits();
        CTestDriver driver(std::make_unique<TProtoApplication>(), 1024, 768);
        // A beep is told as the alerts are, so that the log shows which step was refused.
        SetSysBeepHook([&log](SInt16) { log("beep"); });
        CScopeExit_AC quiet([] { SetSysBeepHook({}); });
        auto& application = static_cast<TProtoApplication&>(driver.GetApplication());
        try {
            // The start-up's alerts (its own failure, a file that cannot be opened) are answered
            // as the script's.
            application.SetLaunchFiles(files);
            status = script.Run(driver, log, [&] {
                StartOrTell(application);
                application.Launch();
            });
            application.Close();
            application.Terminate();
        } catch (const CException_AC& failure) {
            log(failure.what());
            try {
                application.Close();
            } catch (const CException_AC&) {
                // The first failure is the one reported; what Close leaves, the next start removes.
            }
            status = CTestScript::kFailed;
        }
    } catch (const CException_AC& failure) {
        log(failure.what());
        status = CTestScript::kFailed;
    }
    CloseApplicationResourceFile();
    return status;
}
