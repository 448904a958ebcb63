// The desktop program: the application in an SDL window, given the files to open.
#include <cstdio>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "framework/backend/sdl/SDLScreen.h"

int main(int argc, char** argv) {
    std::string error;
    std::unique_ptr<SDLScreen> screen = SDLScreen::Create(1024, 768, "Vantix", &error);
    if (!screen) {
        std::fprintf(stderr, "vantix: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> files(argv + 1, argv + argc);
    return RunApplication(*screen, *screen, files);
}
