// Drives an application headless: an offscreen screen and a scripted input, with gestures that
// are queued and played at once (clicks, drags, keys, typing, menu picks by command number or
// through the menu bar), modal windows answered by a script, and the screen read back.
#pragma once

#include <memory>
#include <string>

#include "framework/application/Application.h"
#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/backend/offscreen/ScriptedEventSource.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/views/Window.h"

class TView;

class CTestDriver {
public:
    // Runs `application` (a plain TApplication when null) on a new offscreen screen.
    explicit CTestDriver(std::unique_ptr<TApplication> application = nullptr, SInt32 width = 800, SInt32 height = 600);
    ~CTestDriver();  // the application goes first, then the screen
    CTestDriver(const CTestDriver&) = delete;
    CTestDriver& operator=(const CTestDriver&) = delete;

    TApplication& GetApplication() const { return *fApplication; }
    OffscreenScreen& GetScreen() { return fScreen; }
    ScriptedEventSource& GetInput() { return fInput; }

    // Each gesture is queued and then played until the application is idle.
    void Click(Point where, SInt16 clicks = 1, UInt16 modifiers = 0);
    void Drag(Point from, Point to, SInt32 steps = 4, UInt16 modifiers = 0);
    void PressKey(UInt8 charCode, UInt8 keyCode = kKeyUnknown, UInt16 modifiers = 0);
    void TypeText(const std::string& macRoman);
    // A menu pick by command number: the menus are set up and the command goes to the target
    // when it is enabled; false when it is not.
    bool ChooseMenuCommand(CommandNumber command);
    // The same through the menu bar: press on the menu's title, drag to the item, release.
    bool PickMenuItem(CommandNumber command);
    void RunUntilIdle();

    // A point of a view (its local coordinates) on the screen.
    static Point GlobalPoint(const TView* view, const CLongPoint_AC& local);
    static Point CenterOf(const TView* view);

    // Modal windows are answered by the responder until the driver goes.
    void AnswerModals(ModalResponder responder);

    UInt32 PixelAt(Point where) const;  // 0x00RRGGBB
    PixelImage ReadScreen(const Rect* area = nullptr) const;
    bool SavePNG(const std::string& path) const;

private:
    OffscreenScreen fScreen;
    ScriptedEventSource fInput;
    std::unique_ptr<TApplication> fApplication;
};
