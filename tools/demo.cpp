// The demo application in a real window: the same document window of boxes and floating palette
// as the headless demo tests, on the SDL2 screen, driven by the real mouse and keyboard.
//
// Usage: vantix_demo [--state FILE] [--screenshot FILE] [FILE...]
//   --state FILE       once the window is up, and after every event that changed something,
//                      write what the demo shows
//                      (boxes, selection, the first box's label, colour and place) to FILE
//   --screenshot FILE  and save what the window shows as FILE at the same moments
//   FILE...            files to open at launch (the demo takes none of them: each is reported)
// Command is the Ctrl key: Ctrl-B adds a box, Ctrl-Z undoes, Ctrl-I shows Box Info, Ctrl-Q quits.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "framework/backend/sdl/SDLScreen.h"
#include "framework/toolbox/SysBeep.h"
#include "tests/framework/demo/DemoSession.h"

namespace {

std::string DescribeDemo(TDemoApplication& app) {
    std::string out;
    auto documents = app.GetDocuments();
    auto* document = documents.empty() ? nullptr : static_cast<TDemoDocument*>(documents.front());
    if (!document || !document->GetCanvas()) return "documents=0\n";
    TView* canvas = document->GetCanvas();
    out += "documents=" + std::to_string(documents.size()) + "\n";
    out += "boxes=" + std::to_string(canvas->CountSubViews()) + "\n";
    out += "selected=" + (document->GetSelection() ? document->GetSelection()->GetLabel().ToString() : "") + "\n";
    if (TDemoBox* alpha = document->FindBox('box1')) {
        out += "box1.label=" + alpha->GetLabel().ToString() + "\n";
        out += "box1.color=" + std::to_string(alpha->GetColor()) + "\n";
        out +=
            "box1.at=" + std::to_string(alpha->GetLocation().h) + "," + std::to_string(alpha->GetLocation().v) + "\n";
        out += std::string("box1.rounded=") + (alpha->IsRounded() ? "1" : "0") + "\n";
    }
    out += "changes=" + std::to_string(document->GetChangeCount()) + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string statePath, screenshotPath;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--state" && i + 1 < argc)
            statePath = argv[++i];
        else if (arg == "--screenshot" && i + 1 < argc)
            screenshotPath = argv[++i];
        else
            files.push_back(arg);
    }
    std::string error;
    std::unique_ptr<SDLScreen> screen = SDLScreen::Create(640, 480, "Vantix demo", &error);
    if (!screen) {
        std::fprintf(stderr, "vantix_demo: %s\n", error.c_str());
        return 1;
    }
    {
        TDemoApplication app;
        app.InitScreen(*screen, *screen);
        try {
            app.OpenDemo();
        } catch (const CException_AC& e) {
            std::fprintf(stderr, "vantix_demo: cannot open the demo (error %d)\n", e.GetError());
            return 1;
        }
        app.SetLaunchFiles(files);
        app.Launch();
        app.UpdateAllWindows();
        screen->PresentAll();
        auto report = [&](const std::string& now) {
            if (!statePath.empty()) std::ofstream(statePath) << now;
            if (!screenshotPath.empty()) screen->SaveWindowPNG(screenshotPath);
        };
        // The first state says the window is up and drawn: a driver that acts before that
        // (a busy machine is slow to start us) would click and type into nothing.
        std::string shown = DescribeDemo(app);
        report(shown);
        while (!app.IsQuitting()) {
            bool handled = app.RunOnce(2);
            std::string now = DescribeDemo(app);
            if (handled && now != shown) {
                shown = now;
                report(now);
            }
        }
        if (!statePath.empty()) std::ofstream(statePath, std::ios::app) << "quit=1\n";
    }
    return 0;
}
