/*
 * Drives an application through synthetic input and checks what it draws. CTestDriver owns the
 * screen, the input source and the application; each gesture is queued on the input and then the
 * application runs until idle, so its effects are in place when the call returns. View points such
 * as "@ok" or "@grp/ok+5-3" name a view by an identifier path in the front document window or a
 * shown floating window, and Locate turns one into a screen point only when a user could click
 * there. CTestScript parses a script of one command per line into steps, then Run executes them
 * with alert and modal responders that take queued answers. While a modal window poses,
 * AwaitAnswer runs the following steps inside it, sharing fNext, the answer queues and the status
 * with Run and RunStep.
 */
#include "framework/application/TestDriver.h"

#include <filesystem>
#include <sstream>

#include "framework/toolbox/KeyCodes.h"
#include "framework/dialogs/Alerts.h"
#include "framework/documents/FileDialogs.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/Rects.h"
#include "framework/views/Popup.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

// The screen is built before the application because the application is bound to it. A null
// application is replaced by a default TApplication, and every window is drawn once so that pixels
// read before any input are already current.
CTestDriver::CTestDriver(std::unique_ptr<TApplication> application, SInt32 width, SInt32 height)
    : fScreen(width, height), fApplication(std::move(application)) {
    if (!fApplication) fApplication = std::make_unique<TApplication>();
    fApplication->InitScreen(fScreen, fInput);
    fApplication->UpdateAllWindows();
}

CTestDriver::~CTestDriver() {
    // The modal responder is cleared before the application is released, so the application's
    // teardown runs with no responder installed.
    SetModalResponder({});
    fApplication.reset();
}

void CTestDriver::RunUntilIdle() { fApplication->RunUntilIdle(); }

// Every gesture method follows the same order: queue the input, then run until idle.
void CTestDriver::Click(Point where, SInt16 clicks, UInt16 modifiers) {
    fInput.Click(where, clicks, modifiers);
    RunUntilIdle();
}

// A null container, or no subview with that identifier, returns false and sends no input;
// otherwise the click lands on the item's centre.
bool CTestDriver::ClickItem(const TView* container, IdentifierType identifier, SInt16 clicks, UInt16 modifiers) {
    const TView* item = container ? container->SearchSubView(identifier) : nullptr;
    if (!item) return false;
    Click(CenterOf(item), clicks, modifiers);
    return true;
}

// A text that does not parse as a view point, and a point that could not be clicked, both return
// false without sending input.
bool CTestDriver::ClickAt(const std::string& viewPoint, SInt16 clicks, UInt16 modifiers) {
    CViewPoint point;
    if (!CViewPoint::Parse(viewPoint, &point)) return false;
    const std::optional<Point> where = Locate(point);
    if (!where) return false;
    Click(*where, clicks, modifiers);
    return true;
}

void CTestDriver::Drag(Point from, Point to, SInt32 steps, UInt16 modifiers, UInt32 holdTicks) {
    fInput.Drag(from, to, steps, modifiers, holdTicks);
    RunUntilIdle();
}

void CTestDriver::PressKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers) {
    // With no key code given, KeyForCharacter looks one up; a character that needs Shift gets the
    // Shift modifier added. If the lookup fails the key code stays kKeyUnknown.
    if (keyCode == kKeyUnknown) {
        bool shifted = false;
        if (KeyForCharacter(charCode, &keyCode, &shifted) && shifted) modifiers |= kModifierShift;
    }
    fInput.PressKey(charCode, keyCode, modifiers);
    RunUntilIdle();
}

void CTestDriver::TurnWheel(Point where, SInt16 notches, UInt16 modifiers) {
    fInput.TurnWheel(where, notches, modifiers);
    RunUntilIdle();
}

void CTestDriver::TypeText(const std::string& macRoman) {
    fInput.TypeText(macRoman);
    RunUntilIdle();
}

bool CTestDriver::ChooseMenuCommand(CommandNumber command) {
    bool sent = false;
    // MenuCommand runs inside PerformAsEvent, and its result is captured by reference into sent,
    // which is read only after the application has run until idle.
    fApplication->PerformAsEvent([&] { sent = fApplication->MenuCommand(command); });
    RunUntilIdle();
    return sent;
}

// Picks a command with the mouse: a drag from the menu's title to the item's row. SetupTheMenus
// runs before FindItem so the bar reflects the current command states. Returns false with no menu
// bar, or when no menu holds the command.
bool CTestDriver::PickMenuItem(CommandNumber command) {
    TMenuBar* bar = fApplication->GetMenuBar();
    if (!bar) return false;
    fApplication->SetupTheMenus();
    SInt16 menuID = 0, item = 0;
    if (!bar->FindItem(command, &menuID, &item)) return false;
    const auto& menus = bar->GetMenus();
    for (SInt16 i = 0; i < SInt16(menus.size()); ++i) {
        if (menus[size_t(i)].id != menuID) continue;
        Rect title = bar->GetTitleRect(i);
        // The press lands 8 pixels inside the title's top-left corner.
        const Point press = MakePoint(title.top + 8, title.left + 8);
        // The menu is laid out as it drops from the bar's bottom edge at the title's left.
        Rect menuRect = bar->MenuRectAt(menus[size_t(i)], Point{kMenuBarHeight, title.left});
        SInt32 top = menuRect.top + 1;
        // Each item before the wanted one adds 8 pixels for a separator and 16 for any other row.
        // Item 3 after a plain item and a separator starts at menuRect.top + 1 + 16 + 8, so the
        // release lands 8 lower, at menuRect.top + 33, and 20 pixels in from the menu's left.
        for (SInt16 n = 1; n < item; ++n) top += menus[size_t(i)].items[size_t(n - 1)].IsSeparator() ? 8 : 16;
        const Point release = MakePoint(top + 8, menuRect.left + 20);
        fInput.Drag(press, release, 3);
        RunUntilIdle();
        return true;
    }
    return false;
}

// The local point is converted to global coordinates and narrowed to SInt16; a Point holds v
// before h.
Point CTestDriver::GlobalPoint(const TView* view, const CLongPoint_AC& local) {
    CLongPoint_AC p = local;
    view->LocalToGlobal(p);
    return Point{SInt16(p.v), SInt16(p.h)};
}

Point CTestDriver::CenterOf(const TView* view) {
    // The centre is half the view's size in its local coordinates: an 80 by 20 view gives the
    // local point (40, 10).
    return GlobalPoint(view, CLongPoint_AC(view->GetSize().h / 2, view->GetSize().v / 2));
}

// The first identifier of the path may be the window's own; every later one is searched inside the
// previous match. The front document window is tried first, then each shown floating window in the
// manager's order, until one yields a view. Returns null with no window manager or an empty path.
TView* CTestDriver::FindView(const CViewPoint& point) const {
    CWindowManager* windows = CWindowManager::Get();
    if (!windows || point.path.empty()) return nullptr;
    auto find = [&](TView* view) {
        for (size_t i = 0; view && i < point.path.size(); ++i)
            view = i == 0 && view->GetIdentifier() == point.path[i] ? view : view->SearchSubView(point.path[i]);
        return view;
    };
    // The front window the user works in; a floating palette over it is looked in after it.
    TView* view = find(windows->FrontDocumentWindow());
    for (TWindow* window : windows->GetWindows())
        if (!view && window->IsFloating() && window->IsShown()) view = find(window);
    return view;
}

bool CTestDriver::ChoosePopupItem(const CViewPoint& point, SInt16 item) {
    // The view must be a TPopup; the drag goes from its centre to the point GetItemPoint gives for
    // the item, in 3 steps.
    auto* popup = dynamic_cast<TPopup*>(FindView(point));
    if (!popup) return false;
    const std::optional<Point> release = popup->GetItemPoint(item);
    if (!release) return false;
    fInput.Drag(CenterOf(popup), *release, 3);
    RunUntilIdle();
    return true;
}

namespace {

// Why a user could not click the view at `where`, the screen point a view point names; empty when
// one could. A point an offset puts beyond the view's edge is only checked to be in its window.
std::string WhyNotClickable(TView& view, Point where) {
    // A hidden view is refused before any window test.
    if (!view.IsVisible()) return "is hidden";
    TWindow* window = view.GetWindow();
    CWindowManager* windows = CWindowManager::Get();
    if (!window || !windows) return "is in no window";
    TWindow* there = nullptr;
    // FindWindow reports the window under the point; any other window is named by its title, and
    // none at all means the point is off every window.
    windows->FindWindow(where, &there);
    if (there != window)
        return there ? "is under the window \"" + there->GetTitle().ToString() + "\"" : "is off every window";
    // In the view's own coordinates a point outside its extent is accepted once it lies in the
    // view's window, as the function's comment says.
    CLongPoint_AC inView(where.h, where.v);
    view.GlobalToLocal(inView);
    if (!view.GetExtent().Contains(inView)) return {};
    CLongPoint_AC local(where.h, where.v);
    window->GlobalToLocal(local);
    // Hit-testing uses window-local coordinates; no view there means the spot is outside what the
    // window shows.
    TView* hit = window->FindViewAt(local);
    if (!hit) return "is scrolled out of view";
    // A hit on the view or on any of its subviews makes the point clickable.
    for (TView* v = hit; v; v = v->GetSuperView())
        if (v == &view) return {};
    // The view there is one of its superviews: the view is scrolled out of their extent; any
    // other view lies over it.
    for (TView* v = view.GetSuperView(); v; v = v->GetSuperView())
        if (v == hit) return "is scrolled out of view";
    return "is under another view";
}

}  // namespace

// The view's centre is moved by the point's offsets: a centre of h 100, v 50 with "+5-3" gives h
// 105, v 47. The reason goes to why only when why is not null.
std::optional<Point> CTestDriver::Locate(const CViewPoint& point, std::string* why) const {
    TView* view = FindView(point);
    if (!view) {
        if (why) *why = "the front window has no view";
        return std::nullopt;
    }
    Point where = CenterOf(view);
    where.h = SInt16(where.h + point.dh);
    where.v = SInt16(where.v + point.dv);
    if (const std::string refusal = WhyNotClickable(*view, where); !refusal.empty()) {
        if (why) *why = refusal;
        return std::nullopt;
    }
    return where;
}

// An empty responder clears the one installed.
void CTestDriver::AnswerModals(ModalResponder responder) { SetModalResponder(std::move(responder)); }

UInt32 CTestDriver::PixelAt(Point where) const {
    // A one-pixel rectangle at the point is read; an empty image gives 0, and the mask keeps the
    // low 24 bits of the pixel.
    Rect r = MakeRect(where.v, where.h, where.v + 1, where.h + 1);
    PixelImage image = fScreen.ReadPixels(r);
    return image.IsEmpty() ? 0 : image.At(0, 0) & 0xFFFFFF;
}

PixelImage CTestDriver::ReadScreen(const Rect* area) const {
    // A null area reads the whole screen.
    return fScreen.ReadPixels(area ? *area : fScreen.GetBounds());
}

bool CTestDriver::SavePNG(const std::string& path) const { return fScreen.SavePNG(path); }

// ---- Scripts -----------------------------------------------------------------------------------

namespace {

// Script key names with the character and key codes they send; "delete" and "backspace" send the
// same codes, and fN uses kKeyFunction[N - 1].
struct NamedKey {
    const char* name;
    UInt8 charCode;
    UInt8 keyCode;
};
constexpr NamedKey kNamedKeys[] = {
    {"return", 13, kKeyReturn},
    {"enter", kCharEnter, kKeyEnter},
    {"tab", kCharTab, kKeyTab},
    {"escape", 27, kKeyEscape},
    {"delete", kCharBackspace, kKeyDelete},
    {"backspace", kCharBackspace, kKeyDelete},
    {"left", kCharLeftArrow, kKeyLeftArrow},
    {"right", kCharRightArrow, kKeyRightArrow},
    {"up", kCharUpArrow, kKeyUpArrow},
    {"down", kCharDownArrow, kKeyDownArrow},
    {"home", kCharHome, kKeyHome},
    {"end", kCharEnd, kKeyEnd},
    {"pageup", kCharPageUp, kKeyPageUp},
    {"pagedown", kCharPageDown, kKeyPageDown},
    {"f5", kCharFunctionKey, kKeyFunction[4]},
    {"f6", kCharFunctionKey, kKeyFunction[5]},
    {"f7", kCharFunctionKey, kKeyFunction[6]},
    {"f8", kCharFunctionKey, kKeyFunction[7]},
    {"f9", kCharFunctionKey, kKeyFunction[8]},
    {"f10", kCharFunctionKey, kKeyFunction[9]},
    {"f11", kCharFunctionKey, kKeyFunction[10]},
    {"f12", kCharFunctionKey, kKeyFunction[11]},
};

// The words after a gesture that hold keys down through it; "double" makes a click a double one.
struct NamedModifier {
    const char* name;
    UInt16 modifiers;
};
// Modifier words and the bits they add; a gesture ORs together every word it names.
constexpr NamedModifier kNamedModifiers[] = {
    {"shift", kModifierShift},
    {"option", kModifierOption},
    {"command", kModifierCommand},
};

// A function-local static, so one finder serves every script; it stays empty until
// SetToolPointFinder stores one.
CTestScript::ToolPointFinder& ToolPointFinderSlot() {
    static CTestScript::ToolPointFinder finder;
    return finder;
}

// Linear search, exact and case-sensitive: "Return" matches no key.
const NamedKey* FindKey(const std::string& name) {
    for (const NamedKey& key : kNamedKeys)
        if (name == key.name) return &key;
    return nullptr;
}

// The whole text must be a single integer; blanks before or after it are allowed. The range is
// ±0x7FFFFFFF, so "12 " parses, while "12x" and -2147483648 fail.
bool ParseNumber(const std::string& text, SInt32* value) {
    std::istringstream in(text);
    long long number = 0;
    if (!(in >> number) || !(in >> std::ws).eof() || number < -0x7FFFFFFFLL || number > 0x7FFFFFFFLL) return false;
    *value = SInt32(number);
    return true;
}

// The words of a line, split at blanks; a quoted part ("@' ok '") stays in its word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : text) {
        // A quote toggles quoting and is kept in the word, so "@' ok ' shift" splits into "@' ok
        // '" and "shift".
        if (c == '\'') quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string Trim(const std::string& text) {
    // Blanks, tabs and carriage returns are stripped from both ends; a text of nothing but these
    // gives an empty string.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A signed offset of a view point: a sign, then digits.
bool ParseOffset(const std::string& text, size_t* at, SInt16* value) {
    // A sign is required; on success *at is left just past the last digit.
    if (*at >= text.size() || (text[*at] != '+' && text[*at] != '-')) return false;
    const bool negative = text[(*at)++] == '-';
    SInt32 number = 0;
    const size_t first = *at;
    for (; *at < text.size() && text[*at] >= '0' && text[*at] <= '9'; ++*at) {
        number = number * 10 + (text[*at] - '0');
        // The check inside the loop fails as soon as the value passes 0x7FFF, so "+40000" is
        // refused before it can overflow.
        if (number > 0x7FFF) return false;
    }
    // A sign with no digits after it fails.
    if (*at == first) return false;
    *value = SInt16(negative ? -number : number);
    return true;
}

}  // namespace

// Each name between '@' and the offsets becomes one OSType in path. A name may be at most 4
// MacRoman bytes, is padded with spaces and is packed first byte highest, so "@ok" names the code
// of "ok  ". Names are joined by '/', and a trailing '/' fails.
bool CViewPoint::Parse(const std::string& text, CViewPoint* point) {
    if (text.size() < 2 || text[0] != '@') return false;
    CViewPoint parsed;
    size_t at = 1;
    for (;;) {
        std::string name;
        // A quoted name runs to the next quote and may hold blanks, '/', '+' or '-'.
        if (text[at] == '\'') {
            const size_t close = text.find('\'', at + 1);
            if (close == std::string::npos) return false;
            name = text.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            // An unquoted name ends at '/', a sign, a quote or a blank; text left after it that is
            // no offset pair fails below.
            const size_t end = text.find_first_of("/+-' \t", at);
            name = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end;
        }
        name = UTF8ToMacRoman(name);
        if (name.empty() || name.size() > 4) return false;
        name.resize(4, ' ');
        OSType code = 0;
        for (char c : name) code = (code << 8) | UInt8(c);
        parsed.path.push_back(code);
        if (at < text.size() && text[at] == '/') {
            if (++at >= text.size()) return false;
            continue;
        }
        break;
    }
    // Offsets come in pairs: "@ok+5" fails because the vertical offset is missing.
    if (at < text.size() && !(ParseOffset(text, &at, &parsed.dh) && ParseOffset(text, &at, &parsed.dv))) return false;
    if (at != text.size()) return false;
    *point = std::move(parsed);
    return true;
}

// One static string; the commands it lists are the verbs Parse accepts.
const char* CTestScript::Help() {
    return "A script holds one command a line ('#' starts a comment):\n"
           "  menu N           choose the menu command N\n"
           "  pick N           choose the menu command N through the menu bar with the mouse\n"
           "  pick POINT N     press on the popup at the view point (@ID) and choose its item N\n"
           "  click POINT      click at the point: X Y on the screen, or @ID for the centre of the front\n"
           "                   window's view with that four-character identifier (the first, depth\n"
           "                   first), @A/B for B inside A, and either moved: @ID+DX+DY, @ID-3+10;\n"
           "                   an identifier with blanks or / + - is quoted: @' ok '\n"
           "  drag POINT POINT press at the first point, move to the second and release there;\n"
           "                   hold N after the points keeps the button still N ticks first\n"
           "  key NAME         return, enter, tab, escape, delete (backspace), left, right, up, down,\n"
           "                   home, end, pageup, pagedown, f5 to f12, or one character\n"
           "  wheel POINT N    turn the mouse wheel N notches with the pointer at the point (N > 0\n"
           "                   towards the user: what is shown moves up, as for Page Down)\n"
           "                   click, drag, key and wheel take modifier words: shift, option, command,\n"
           "                   and double for a double click\n"
           "  tool N           click the tool palette's cell of tool N (1100 arrow, 1101 marquee, ...)\n"
           "  type TEXT        type the text\n"
           "  answer N         answer an alert or modal dialog with item N (or 'abcd', four characters)\n"
           "  put-file PATH    answer a save dialog\n"
           "  get-file PATH    answer an open dialog\n"
           "  shot PATH.png    write the screen as a PNG\n"
           "  where POINT      tell the screen point of POINT (for driving the program by other means)\n"
           "  frame            tell where the front window lies on the screen: its frame (title bar\n"
           "                   and edges) and its content, each as left top right bottom\n"
           "  wait-idle        run until nothing is left to do\n"
           "  hold-alert       the next alert that no answer was queued for stays up, as a dialog does\n"
           "  quit             quit the application (a quit that a question stops fails the script)\n"
           "A modal dialog that no answer queued before it answers stays up for the lines after the one\n"
           "that opened it: shot shows it, click, key and type act on it, and answer (put-file or\n"
           "get-file for a file dialog) ends it with that item. A menu, pick or quit line, or the script's\n"
           "end, cancels a dialog still up. An alert takes a queued answer, else its only button, else\n"
           "item 2 (Cancel): a document with unsaved changes is never saved unasked.\n";
}

// Lines are numbered from 1 counting blank and comment lines, so error messages match the script
// file. The verb runs to the first blank or tab, and the argument is the rest, trimmed.
bool CTestScript::Parse(const std::string& text, std::string* error) {
    fSteps.clear();
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        Step step;
        step.line = number;
        const size_t space = line.find_first_of(" \t");
        step.verb = line.substr(0, space);
        step.argument = space == std::string::npos ? std::string() : Trim(line.substr(space));
        bool ok = true;
        // "answer 'abcd'" must be exactly six characters with the quotes, and its four characters
        // must convert to four MacRoman bytes; they are packed first byte highest into numbers[0].
        // "answer 'ab'" is too short for this branch and fails as a number.
        if (step.verb == "answer" && step.argument.size() == 6 && step.argument.front() == '\'' &&
            step.argument.back() == '\'') {
            const std::string code = UTF8ToMacRoman(step.argument.substr(1, 4));
            ok = code.size() == 4;
            if (ok)
                step.numbers[0] = SInt32((UInt32(UInt8(code[0])) << 24) | (UInt32(UInt8(code[1])) << 16) |
                                         (UInt32(UInt8(code[2])) << 8) | UInt32(UInt8(code[3])));
        } else if (step.verb == "pick" && !step.argument.empty() && step.argument[0] == '@') {
            const std::vector<std::string> words = Words(step.argument);
            size_t index = 0;
            ok = ParsePoint(words, &index, &step) && index + 1 == words.size() &&
                 ParseNumber(words[index], &step.numbers[0]);
        } else if (step.verb == "menu" || step.verb == "pick" || step.verb == "answer") {
            ok = ParseNumber(step.argument, &step.numbers[0]);
        } else if (step.verb == "where") {
            const std::vector<std::string> words = Words(step.argument);
            size_t index = 0;
            // "where" takes exactly one point and nothing after it.
            ok = ParsePoint(words, &index, &step) && index == words.size();
        } else if (step.verb == "click" || step.verb == "drag" || step.verb == "key" || step.verb == "wheel") {
            ok = ParseGesture(step);
        } else if (step.verb == "tool") {
            ok = ParseNumber(step.argument, &step.numbers[0]);
        } else if (step.verb == "type" || step.verb == "put-file" || step.verb == "get-file" || step.verb == "shot") {
            // These verbs only need some argument; it is used as it stands.
            ok = !step.argument.empty();
        } else if (step.verb == "wait-idle" || step.verb == "quit" || step.verb == "hold-alert" ||
                   step.verb == "frame") {
            // These verbs take no argument at all.
            ok = step.argument.empty();
        } else {
            if (error) *error = "line " + std::to_string(number) + ": unknown command \"" + line + "\"";
            return false;
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(number) + ": bad arguments in \"" + line + "\"";
            return false;
        }
        fSteps.push_back(std::move(step));
    }
    return true;
}

void CTestScript::SetToolPointFinder(ToolPointFinder finder) { ToolPointFinderSlot() = std::move(finder); }

// Fills the step's key or points, notch count, click count, hold and modifiers from its words; any
// word it does not know fails the line.
bool CTestScript::ParseGesture(Step& step) {
    const std::vector<std::string> words = Words(step.argument);
    size_t used = 0;
    if (step.verb == "key") {
        if (words.empty()) return false;
        // One character, or a key's name; a blank is the one character that is no word.
        step.key = step.argument.size() == 1 ? step.argument : words[0];
        // A key must be a named key or convert to a single MacRoman byte: "é" is two UTF-8 bytes
        // but one MacRoman byte.
        if (!FindKey(step.key) && UTF8ToMacRoman(step.key).size() != 1) return false;
        used = step.argument.size() == 1 ? words.size() : 1;
    } else {
        // Click, drag and wheel start with a point, which takes one word for a view point or two
        // for X Y.
        if (!ParsePoint(words, &used, &step)) return false;
        if (step.verb == "wheel") {
            SInt32 notches = 0;
            // The notch count must follow the point, be nonzero and fit in SInt16.
            if (used >= words.size() || !ParseNumber(words[used], &notches) || notches == 0 || notches < -0x7FFF ||
                notches > 0x7FFF)
                return false;
            step.notches = SInt16(notches);
            ++used;
        }
        if (step.verb == "drag") {
            // The end point is parsed into a scratch step and its fields are copied to the
            // to-fields.
            Step end;
            if (!ParsePoint(words, &used, &end)) return false;
            step.toNumbers[0] = end.numbers[0];
            step.toNumbers[1] = end.numbers[1];
            step.toViewPoint = end.viewPoint;
        }
    }
    // Trailing words: "double" only on a click and "hold N" with N ≥ 0 only on a drag; every other
    // word must be a modifier. A "hold" without a valid count falls through to the modifier lookup
    // and fails there.
    for (size_t i = used; i < words.size(); ++i) {
        if (words[i] == "double" && step.verb == "click") {
            step.clicks = 2;
            continue;
        }
        if (words[i] == "hold" && step.verb == "drag" && i + 1 < words.size() &&
            ParseNumber(words[i + 1], &step.holdTicks) && step.holdTicks >= 0) {
            ++i;
            continue;
        }
        const NamedModifier* found = nullptr;
        for (const NamedModifier& modifier : kNamedModifiers)
            if (words[i] == modifier.name) found = &modifier;
        if (!found) return false;
        step.modifiers = UInt16(step.modifiers | found->modifiers);
    }
    return true;
}

// *index moves past the words used only on success: one word for "@..." and two for "X Y", which
// go to numbers[0] and numbers[1].
bool CTestScript::ParsePoint(const std::vector<std::string>& words, size_t* index, Step* step) {
    if (*index >= words.size()) return false;
    if (words[*index][0] == '@') {
        CViewPoint point;
        if (!CViewPoint::Parse(words[*index], &point)) return false;
        step->viewPoint = std::move(point);
        ++*index;
        return true;
    }
    if (*index + 1 >= words.size() || !ParseNumber(words[*index], &step->numbers[0]) ||
        !ParseNumber(words[*index + 1], &step->numbers[1]))
        return false;
    *index += 2;
    return true;
}

std::optional<Point> CTestScript::PointOf(const CTestDriver& driver, const Step& step,
                                          const std::function<void(const std::string&)>& log) const {
    // A screen point takes X from numbers[0] as h and Y from numbers[1] as v.
    if (!step.viewPoint) return Point{SInt16(step.numbers[1]), SInt16(step.numbers[0])};
    std::string why;
    std::optional<Point> where = driver.Locate(*step.viewPoint, &why);
    // A view that is there but cannot be clicked is named first: "@ok is under the window \"Tools\"".
    const std::string named = why.rfind("is ", 0) == 0 ? step.argument + " " + why : why + " " + step.argument;
    // The failure is logged here, so callers only return false.
    if (!where) log("line " + std::to_string(step.line) + ": " + named);
    return where;
}

// Returns kDone, or kFailed when any step failed; a failing step does not stop the lines after it.
int CTestScript::Run(CTestDriver& driver, const std::function<void(const std::string&)>& log,
                     const std::function<void()>& start) {
    auto tell = [&](const std::string& message) {
        if (log) log(message);
    };
    // The alert is logged with its texts, then answered with the first queued answer, else once
    // with kPoseAlertAnswer after hold-alert, else 1 for an alert with at most one button and 2
    // otherwise: a three-button alert with nothing queued gets 2.
    SetAlertResponder([&](const AlertShown& alert) -> SInt16 {
        std::string shown = "alert " + std::to_string(alert.alertID) + ":";
        for (const std::string& text : alert.texts) shown += " " + MacRomanToUTF8(text);
        tell(shown);
        if (!fAnswers.empty()) {
            const SInt16 answer = SInt16(fAnswers.front());
            fAnswers.pop_front();
            return answer;
        }
        if (fHoldAlert) {
            fHoldAlert = false;
            return kPoseAlertAnswer;
        }
        return alert.buttons.size() <= 1 ? 1 : 2;
    });
    // A modal window that starts posing hands control to AwaitAnswer, which may run later lines
    // before this loop sees them.
    driver.AnswerModals([&](TWindow* window) { return AwaitAnswer(driver, *window, tell); });
    // A start that fails unwinds out of here: nothing may answer for this run after it.
    CScopeExit_AC answerers([&] {
        driver.AnswerModals({});
        SetAlertResponder({});
    });
    // fNext is shared with AwaitAnswer, so a line run inside a dialog is not run again by this
    // loop.
    fNext = 0;
    fStatus = kDone;
    if (start) {
        start();
        driver.RunUntilIdle();
    }
    // After a quit line the remaining lines are skipped.
    while (fNext < fSteps.size() && !fQuitted) {
        const Step& step = fSteps[fNext++];
        if (!RunStep(driver, step, tell)) fStatus = kFailed;
    }
    return fStatus;
}

IdentifierType CTestScript::AwaitAnswer(CTestDriver& driver, TWindow& window,
                                        const std::function<void(const std::string&)>& log) {
    // The window stays up while the lines after the one that opened it run, until one of them
    // dismisses it or answers it; a menu pick, the script's end or "quit" cancels it first, as
    // the menus are not the dialog's.
    while (window.IsPosingModally()) {
        // A file dialog takes only file answers and a plain modal only plain answers; neither
        // queue is consumed by the other kind.
        if (CFileDialogState* dialog = GetPosedFileDialog()) {
            if (!fFileAnswers.empty()) {
                const FileAnswer answer = fFileAnswers.front();
                fFileAnswers.pop_front();
                // The path is made absolute; the folder is set and its listing read before the
                // name is set, then the dialog reports OK.
                const std::filesystem::path path = std::filesystem::absolute(answer.path);
                dialog->folder = path.parent_path().string();
                dialog->ReadListing();
                dialog->name = CStr255_AC(DiskNameToMacName(path.filename().string()));
                return IdentifierType(kFileDialogOK);
            }
        } else if (!fAnswers.empty()) {
            const SInt32 answer = fAnswers.front();
            fAnswers.pop_front();
            return IdentifierType(answer);
        }
        // A popup of the dialog is picked in it; a menu pick goes past it.
        const bool menuPick = fNext < fSteps.size() && fSteps[fNext].verb == "pick" && !fSteps[fNext].viewPoint;
        // With no line left, or a menu, menu-bar pick or quit next, the dialog is cancelled: a
        // file dialog with kFileDialogCancel, any other modal with its cancel item.
        if (fNext >= fSteps.size() || fSteps[fNext].verb == "menu" || menuPick || fSteps[fNext].verb == "quit")
            return GetPosedFileDialog() ? IdentifierType(kFileDialogCancel) : window.GetCancelItemID();
        // fNext is advanced before the step runs, so a step that opens a nested modal continues
        // from the following line.
        const Step& step = fSteps[fNext++];
        if (!RunStep(driver, step, log)) fStatus = kFailed;
    }
    // A line dismissed it (a click on a button, a key): the loop has its answer already.
    return kNoIdentifier;
}

// Returns false only for failures that fail the script; a disabled command or one missing from the
// menus is logged but still returns true.
bool CTestScript::RunStep(CTestDriver& driver, const Step& step, const std::function<void(const std::string&)>& log) {
    const std::string where = "line " + std::to_string(step.line) + ": ";
    if (step.verb == "menu") {
        if (!driver.ChooseMenuCommand(step.numbers[0])) log(where + "command " + step.argument + " is not enabled");
    } else if (step.verb == "pick" && step.viewPoint) {
        if (!driver.ChoosePopupItem(*step.viewPoint, SInt16(step.numbers[0]))) {
            log(where + "no popup with an item " + std::to_string(step.numbers[0]) + " at " + step.argument);
            return false;
        }
    } else if (step.verb == "pick") {
        if (!driver.PickMenuItem(step.numbers[0])) log(where + "command " + step.argument + " is in no menu");
    } else if (step.verb == "click") {
        const std::optional<Point> at = PointOf(driver, step, log);
        if (!at) return false;
        driver.Click(*at, step.clicks, step.modifiers);
    } else if (step.verb == "drag") {
        // A copy of the step carrying the end point lets PointOf resolve both ends the same way,
        // including its log message.
        Step end = step;
        end.numbers[0] = step.toNumbers[0];
        end.numbers[1] = step.toNumbers[1];
        end.viewPoint = step.toViewPoint;
        const std::optional<Point> from = PointOf(driver, step, log);
        const std::optional<Point> to = PointOf(driver, end, log);
        if (!from || !to) return false;
        driver.Drag(*from, *to, 4, step.modifiers, UInt32(step.holdTicks));
    } else if (step.verb == "wheel") {
        const std::optional<Point> at = PointOf(driver, step, log);
        if (!at) return false;
        driver.TurnWheel(*at, step.notches, step.modifiers);
    } else if (step.verb == "tool") {
        Point cell{};
        const ToolPointFinder& finder = ToolPointFinderSlot();
        // Without a finder, or when the finder knows no cell for the tool, the line fails.
        if (!finder || !finder(step.numbers[0], &cell)) {
            log(where + "no palette cell for tool " + step.argument);
            return false;
        }
        // The click uses the method's default click count and modifiers.
        driver.Click(cell);
    } else if (step.verb == "where") {
        const std::optional<Point> at = PointOf(driver, step, log);
        if (!at) return false;
        log(where + step.argument + " is at " + std::to_string(at->h) + " " + std::to_string(at->v));
    } else if (step.verb == "frame") {
        CWindowManager* windows = CWindowManager::Get();
        TWindow* front = windows ? windows->FrontDocumentWindow() : nullptr;
        if (!front) {
            log(where + "no window is in front");
            return false;
        }
        auto text = [](const Rect& r) {
            return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
                   std::to_string(r.bottom);
        };
        // Both rectangles are given as left top right bottom, the structure rectangle first.
        log(where + "the front window \"" + MacRomanToUTF8(front->GetTitle().ToString()) + "\" has its frame at " +
            text(windows->GetStructureRect(front)) + " and its content at " + text(windows->GetContentRect(front)));
    } else if (step.verb == "key") {
        // A named key sends its fixed codes; any other key sends its single MacRoman byte and lets
        // PressKey find the key code.
        if (const NamedKey* key = FindKey(step.key))
            driver.PressKey(key->charCode, key->keyCode, step.modifiers);
        else
            driver.PressKey(UInt8(UTF8ToMacRoman(step.key)[0]), kKeyUnknown, step.modifiers);
    } else if (step.verb == "type") {
        driver.TypeText(UTF8ToMacRoman(step.argument));
    } else if (step.verb == "answer") {
        // Answers are only queued here; the next alert or modal takes them.
        fAnswers.push_back(step.numbers[0]);
    } else if (step.verb == "put-file" || step.verb == "get-file") {
        // The bool records whether the line was put-file; the path is queued as written and made
        // absolute when a dialog takes it.
        fFileAnswers.push_back({step.verb == "put-file", step.argument});
    } else if (step.verb == "shot") {
        if (!driver.SavePNG(step.argument)) {
            log(where + "cannot write " + step.argument);
            return false;
        }
    } else if (step.verb == "wait-idle") {
        driver.RunUntilIdle();
    } else if (step.verb == "hold-alert") {
        fHoldAlert = true;
    } else if (step.verb == "quit") {
        // fQuitted is set even when the quit is refused, so no further line runs either way.
        driver.ChooseMenuCommand(cQuit);
        fQuitted = true;
        if (!driver.GetApplication().IsQuitting()) {
            log(where + "the quit was cancelled: what is not saved stays unsaved");
            return false;
        }
    }
    return true;
}
