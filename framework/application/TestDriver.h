// Drives an application headless: an offscreen screen and a scripted input, with gestures that
// are queued and played at once (clicks, drags, keys, typing, menu picks by command number or
// through the menu bar), modal windows answered by a script, and the screen read back.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/application/Application.h"
#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/backend/offscreen/ScriptedEventSource.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/windows/Window.h"

class TView;

// A point given by views instead of coordinates: the centre of a view of the front window,
// moved by an offset. The text form is "@ID", "@A/B" (B searched inside A, for trees that repeat
// an identifier) and either with "+DX+DY" or any signs ("@ID-3+10"). An identifier shorter than
// four characters is padded with blanks; one holding '/', '+', '-' or blanks is quoted: "@' ok '".
struct CViewPoint {
    std::vector<IdentifierType> path;  // each searched depth first inside the one before
    SInt16 dh = 0;
    SInt16 dv = 0;

    // false for a text that is not of the form above.
    static bool Parse(const std::string& text, CViewPoint* point);
};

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
    // A click on the middle of the view that bears the identifier inside `container` (a window,
    // say); false, with nothing played, when no view bears it.
    bool ClickItem(const TView* container, IdentifierType identifier, SInt16 clicks = 1, UInt16 modifiers = 0);
    // A click on a point of the front window given as CViewPoint's text ("@SAVE", "@list/vscr+0-20");
    // false, with nothing played, when the text is not such a point or no view answers it.
    bool ClickAt(const std::string& viewPoint, SInt16 clicks = 1, UInt16 modifiers = 0);
    // The popup at the view point pressed, and released on item `item` of its menu; false,
    // with nothing played, when the point names no popup or the menu has no such item.
    bool ChoosePopupItem(const CViewPoint& popup, SInt16 item);
    // Pressed at `from`, held still `holdTicks` ticks, moved in `steps` to `to` and released.
    void Drag(Point from, Point to, SInt32 steps = 4, UInt16 modifiers = 0, UInt32 holdTicks = 0);
    void PressKey(UInt8 charCode, UInt8 keyCode = kKeyUnknown, UInt16 modifiers = 0);
    // The mouse wheel turned by `notches` (positive: towards the user) with the pointer there.
    void TurnWheel(Point where, SInt16 notches, UInt16 modifiers = 0);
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
    // The screen point of a view point in the front window (the front one that is not floating,
    // then the floating palettes); nothing when a view of its path is missing, or when a user
    // could not click the view there: it is hidden, scrolled out of view, or another window or
    // view lies over the point clicked. `why` says which.
    std::optional<Point> Locate(const CViewPoint& point, std::string* why = nullptr) const;
    // The view a view point names in the front window (then in the floating palettes); null when
    // a view of its path is missing.
    TView* FindView(const CViewPoint& point) const;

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

// A script of gestures for a driver, one a line: "menu N", "pick N" (the same through the menu
// bar with the mouse), "pick POINT N" (item N of the popup at the point, with the mouse), "click POINT", "drag POINT POINT" (with "hold N" after the points the
// button stays still N ticks before the pointer moves), "key NAME" (return, enter, tab,
// escape, delete or backspace, left, right, up, down, f5 to f12, or one character), each
// followed by modifier words (shift, option, command; double for a double click), "tool N" (the
// palette's cell of tool N), "type TEXT" (UTF-8),
// "answer N" (the item that answers an alert or modal dialog; a modal dialog's item may also be
// given as its four characters in quotes, "answer ' ok '"), "put-file PATH" and "get-file PATH"
// (the answer of a save or open dialog), "shot PATH.png", "where POINT" (the point's screen
// coordinates told to the log), "frame" (the front window's frame and content on the screen,
// told to the log), "wait-idle", "hold-alert" (the next alert without a queued
// answer is posed as a modal window, which the lines after it answer as they answer a dialog)
// and "quit" (a quit that an alert's Cancel stops fails). Blank lines and lines starting with
// '#' are passed over. A POINT is "X Y" on the screen or a CViewPoint ("@SAVE",
// "@list/vscr+0-20"), found in the front window when its line runs. The whole script is read before anything runs,
// so that a line it does not know stops it before it starts.
//
// Modal dialogs: an answer queued before the line that opens a dialog answers it at once.
// Otherwise the dialog stays up, drawn, while the lines after that one run: "shot" pictures it,
// "click", "key" and "type" act on it (a click on its OK button or Return dismisses it as a
// user's would), "answer N" (or "put-file"/"get-file" for a file dialog) dismisses it with that
// item. A "menu", "pick" or "quit" line, or the script's end, cancels a dialog still up before it runs.
class CTestScript {
public:
    // Exit statuses of a run.
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;     // a step could not be done (a shot not written)
    static constexpr int kBadScript = 2;  // a line the script does not know

    // What a script may hold, for a program's usage message.
    static const char* Help();

    // false, with *error naming the line, for a line it does not know.
    bool Parse(const std::string& text, std::string* error);
    // Plays the lines on the driver until the last or "quit". While it runs, an alert takes the
    // next queued answer; without one an alert with one button is answered with it and any
    // other with item 2 (Cancel in the application's alerts). Modal dialogs are answered as the
    // class comment says. Every alert shown and every step that fails is told to the log.
    // `start`, when given, runs first under the same answers (the application's launch, whose
    // alerts the script answers too).
    int Run(CTestDriver& driver, const std::function<void(const std::string&)>& log,
            const std::function<void()>& start = {});
    bool Quitted() const { return fQuitted; }

    // Where "tool N" clicks: the screen point of the palette's cell of tool N, false when there
    // is none. The program that has a tool palette sets it; without one the line fails.
    using ToolPointFinder = std::function<bool(SInt32 tool, Point* where)>;
    static void SetToolPointFinder(ToolPointFinder finder);

private:
    struct Step {
        int line = 0;
        std::string verb;
        std::string argument;
        SInt32 numbers[2] = {0, 0};
        std::optional<CViewPoint> viewPoint;  // a point given by views, in place of the numbers
        SInt32 toNumbers[2] = {0, 0};         // where a drag ends
        std::optional<CViewPoint> toViewPoint;
        std::string key;  // the key's name or character
        UInt16 modifiers = 0;
        SInt16 clicks = 1;
        SInt32 holdTicks = 0;  // a drag's pause after the press
        SInt16 notches = 0;    // a wheel's turn
    };
    // The points, turns and modifier words of "click", "drag", "wheel" and "key"; false for words it does not know.
    static bool ParseGesture(Step& step);
    // The point at `words[*index]`: one word for a view point, two numbers otherwise; *index
    // moves past it.
    static bool ParsePoint(const std::vector<std::string>& words, size_t* index, Step* step);
    // The screen point of the step's point; nothing, told to the log, when a view is missing.
    std::optional<Point> PointOf(const CTestDriver& driver, const Step& step,
                                 const std::function<void(const std::string&)>& log) const;
    struct FileAnswer {
        bool put = false;
        std::string path;
    };
    bool RunStep(CTestDriver& driver, const Step& step, const std::function<void(const std::string&)>& log);
    // Runs the following lines while the modal window waits; the item that dismisses it, or
    // kNoIdentifier when a line dismissed it already.
    IdentifierType AwaitAnswer(CTestDriver& driver, TWindow& window,
                               const std::function<void(const std::string&)>& log);

    std::vector<Step> fSteps;
    size_t fNext = 0;  // the line to play next, also from inside a modal dialog
    int fStatus = kDone;
    std::deque<SInt32> fAnswers;
    std::deque<FileAnswer> fFileAnswers;
    bool fQuitted = false;
    bool fHoldAlert = false;
};
