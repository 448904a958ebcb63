// The desktop program: the application in an SDL window, given the files to open; or, with
// --headless --script S, the application on an offscreen screen driven by the script S. A build
// without the desktop (VANTIX_HEADLESS_ONLY) has only the headless front.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup/StartUp.h"
#include "framework/application/TestDriver.h"
#if !VANTIX_HEADLESS_ONLY
#include "framework/backend/sdl/SDLScreen.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--headless") {
        if (arguments.size() < 3 || arguments[1] != "--script" ||
            (arguments.size() > 3 && arguments[3] == "--prefs" && arguments.size() < 5)) {
            std::fprintf(stderr,
                         "usage: vantix --headless --script SCRIPT [--prefs FOLDER] [FILE...]\n"
                         "  (the preferences are read and written only in FOLDER; without it, nowhere)\n%s",
                         CTestScript::Help());
            return 2;
        }
        std::string prefsFolder;
        size_t firstFile = 3;
        if (arguments.size() > 3 && arguments[3] == "--prefs") {
            prefsFolder = arguments[4];
            firstFile = 5;
        }
        return RunHeadless(arguments[2], std::vector<std::string>(arguments.begin() + long(firstFile), arguments.end()),
                           prefsFolder);
    }
#if VANTIX_HEADLESS_ONLY
    std::fprintf(stderr, "vantix: this build has no desktop; use vantix --headless --script SCRIPT [FILE...]\n");
    return 2;
#else
    std::string error;
    std::unique_ptr<SDLScreen> screen = SDLScreen::Create(1024, 768, "Vantix", &error);
    if (!screen) {
        std::fprintf(stderr, "vantix: %s\n", error.c_str());
        return 1;
    }
    return RunApplication(*screen, *screen, arguments);
#endif
}
