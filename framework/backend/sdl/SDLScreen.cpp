#include "framework/backend/sdl/SDLScreen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/PixelImageCairo.h"

namespace {

// The audio libraries under SDL write their complaints to the standard error themselves (a
// machine without a sound card gets a screenful on the first beep). Whether a tone can be
// played is all the program asks, and a failure already falls back to the flashing menu bar.
class CQuietStandardError {
public:
    CQuietStandardError() {
        std::fflush(stderr);
        fSaved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (fSaved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    CQuietStandardError(const CQuietStandardError&) = delete;
    CQuietStandardError& operator=(const CQuietStandardError&) = delete;
    ~CQuietStandardError() {
        if (fSaved < 0) return;
        std::fflush(stderr);
        dup2(fSaved, STDERR_FILENO);
        close(fSaved);
    }

private:
    int fSaved = -1;
};

UInt16 ModifiersFrom(SDL_Keymod mod) {
    UInt16 m = 0;
    if (mod & KMOD_CTRL) m |= kModifierCommand;
    if (mod & KMOD_SHIFT) m |= kModifierShift;
    if (mod & KMOD_ALT) m |= kModifierOption;
    if (mod & KMOD_GUI) m |= kModifierControl;
    if (mod & KMOD_CAPS) m |= kModifierCapsLock;
    return m;
}

// Keys that type no text: their virtual key code and character code.
bool SpecialKey(SDL_Keycode sym, UInt8* key, UInt8* character) {
    switch (sym) {
        case SDLK_RETURN:
            *key = kKeyReturn;
            *character = kCharReturn;
            return true;
        case SDLK_KP_ENTER:
            *key = kKeyEnter;
            *character = kCharEnter;
            return true;
        case SDLK_TAB:
            *key = kKeyTab;
            *character = kCharTab;
            return true;
        case SDLK_BACKSPACE:
            *key = kKeyDelete;
            *character = kCharBackspace;
            return true;
        case SDLK_DELETE:
            *key = kKeyForwardDelete;
            *character = kCharForwardDelete;
            return true;
        case SDLK_ESCAPE:
            *key = kKeyEscape;
            *character = kCharEscape;
            return true;
        case SDLK_LEFT:
            *key = kKeyLeftArrow;
            *character = kCharLeftArrow;
            return true;
        case SDLK_RIGHT:
            *key = kKeyRightArrow;
            *character = kCharRightArrow;
            return true;
        case SDLK_UP:
            *key = kKeyUpArrow;
            *character = kCharUpArrow;
            return true;
        case SDLK_DOWN:
            *key = kKeyDownArrow;
            *character = kCharDownArrow;
            return true;
        case SDLK_HOME:
            *key = kKeyHome;
            *character = kCharHome;
            return true;
        case SDLK_END:
            *key = kKeyEnd;
            *character = kCharEnd;
            return true;
        case SDLK_PAGEUP:
            *key = kKeyPageUp;
            *character = kCharPageUp;
            return true;
        case SDLK_PAGEDOWN:
            *key = kKeyPageDown;
            *character = kCharPageDown;
            return true;
        case SDLK_HELP:
        case SDLK_INSERT:
            *key = kKeyHelp;
            *character = kCharHelp;
            return true;
        default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        *key = kKeyFunction[sym - SDLK_F1];
        *character = kCharFunctionKey;
        return true;
    }
    return false;
}

constexpr const char* kNoDisplay = "cannot open a display (set DISPLAY, or run with --headless)";

// SDL falls back to drivers that show nothing when no display answers; a window there is one
// nobody sees, so only a caller who named such a driver gets it.
bool ShowsNothing(const char* driver) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::strcmp(asked, driver) != 0;
}

// Tries only the displays the environment names (unless SDL_VIDEODRIVER chooses): SDL's own
// search through every driver adds its drivers' complaints to ours.
bool InitVideo() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_Init(SDL_INIT_VIDEO) == 0;
    for (const char* driver : {"wayland", "x11"}) {
        if (!SDL_getenv(std::strcmp(driver, "x11") == 0 ? "DISPLAY" : "WAYLAND_DISPLAY")) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SDLScreen> SDLScreen::Create(SInt32 width, SInt32 height, const std::string& title,
                                             std::string* error) {
    if (!InitVideo() || ShowsNothing(SDL_GetCurrentVideoDriver())) {
        if (error) *error = kNoDisplay;
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SDLScreen> screen(new SDLScreen);
    width = std::clamp<SInt32>(width, 64, 0x7FFF);
    height = std::clamp<SInt32>(height, kMenuBarHeight + 1, 0x7FFF);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    screen->fWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (screen->fWindow) screen->fRenderer = SDL_CreateRenderer(screen->fWindow, -1, 0);
    if (screen->fWindow && !screen->fRenderer)
        screen->fRenderer = SDL_CreateRenderer(screen->fWindow, -1, SDL_RENDERER_SOFTWARE);
    if (screen->fRenderer) {
        SDL_RenderSetLogicalSize(screen->fRenderer, width, height);
        screen->FitToWindow();
        // cairo's RGB24 is 32-bit xRGB in native order, SDL's RGB888.
        screen->fTexture =
            SDL_CreateTexture(screen->fRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        // Copied over whatever the window held (Draw clears only where the picture does not reach).
        if (screen->fTexture) SDL_SetTextureBlendMode(screen->fTexture, SDL_BLENDMODE_NONE);
    }
    if (!screen->fTexture) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The first picture fills every pixel: the pages are made in one go, not taken one fault
    // at a time as they are first drawn.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    const size_t bytes = size_t(stride) * size_t(height);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (stride > 0 && pixels != MAP_FAILED) {
        screen->fPixels = pixels;
        screen->fPixelBytes = bytes;
        screen->fFramebuffer = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_RGB24, width, height, stride);
    } else {
        screen->fFramebuffer = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    SDL_StartTextInput();
    screen->FillEmptyDesktop();
    return screen;
}

SDLScreen::~SDLScreen() {
    if (fAudio) SDL_CloseAudioDevice(fAudio);
    if (fCursor) SDL_FreeCursor(fCursor);
    if (fTexture) SDL_DestroyTexture(fTexture);
    if (fRenderer) SDL_DestroyRenderer(fRenderer);
    if (fWindow) SDL_DestroyWindow(fWindow);
    if (fFramebuffer) cairo_surface_destroy(fFramebuffer);
    if (fPixels) munmap(fPixels, fPixelBytes);
    SDL_Quit();
}

void SDLScreen::PresentNow(const Rect& area) {
    cairo_surface_flush(fFramebuffer);
    const SInt32 width = cairo_image_surface_get_width(fFramebuffer);
    const SInt32 height = cairo_image_surface_get_height(fFramebuffer);
    SDL_Rect r;
    r.x = std::clamp<SInt32>(area.left, 0, width);
    r.y = std::clamp<SInt32>(area.top, 0, height);
    r.w = std::clamp<SInt32>(area.right, r.x, width) - r.x;
    r.h = std::clamp<SInt32>(area.bottom, r.y, height) - r.y;
    if (r.w > 0 && r.h > 0) {
        const int stride = cairo_image_surface_get_stride(fFramebuffer);
        const unsigned char* data = cairo_image_surface_get_data(fFramebuffer) + r.y * stride + r.x * 4;
        SDL_UpdateTexture(fTexture, &r, data, stride);
    }
    Draw();
    SDL_RenderPresent(fRenderer);
}

void SDLScreen::FitToWindow() {
    // Whole-pixel scaling cannot go below one, and would crop a smaller window's top (the menu
    // bar) away; there the whole screen is scaled down to fit.
    int w = 0, h = 0, logicalW = 0, logicalH = 0;
    SDL_GetRendererOutputSize(fRenderer, &w, &h);
    SDL_RenderGetLogicalSize(fRenderer, &logicalW, &logicalH);
    SDL_RenderSetIntegerScale(fRenderer, w >= logicalW && h >= logicalH ? SDL_TRUE : SDL_FALSE);
}

void SDLScreen::Draw() {
    // The screen's opaque picture, scaled by a whole number, covers a window of its proportions
    // to the edge: only the bars around it in any other window need clearing, and a clear of
    // the whole window costs as much as the picture itself in the software renderer.
    int w = 0, h = 0, logicalW = 0, logicalH = 0;
    SDL_GetRendererOutputSize(fRenderer, &w, &h);
    SDL_RenderGetLogicalSize(fRenderer, &logicalW, &logicalH);
    const bool covered = logicalW > 0 && logicalH > 0 && w >= logicalW && w % logicalW == 0 && h % logicalH == 0 &&
                         w / logicalW == h / logicalH;
    if (!covered) {
        SDL_SetRenderDrawColor(fRenderer, 0, 0, 0, 255);
        SDL_RenderClear(fRenderer);
    }
    SDL_RenderCopy(fRenderer, fTexture, nullptr, nullptr);
}

PixelImage SDLScreen::ReadWindowPixels() {
    PixelImage image;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(fRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return image;
    // Reading the back buffer after a present is undefined; draw the frame again first.
    Draw();
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * size_t(h));
    if (SDL_RenderReadPixels(fRenderer, nullptr, SDL_PIXELFORMAT_RGB888, image.pixels.data(), w * 4) != 0)
        return PixelImage{};
    for (auto& p : image.pixels) p &= 0xFFFFFF;
    SDL_RenderPresent(fRenderer);
    return image;
}

bool SDLScreen::SaveWindowPNG(const std::string& path) {
    PixelImage image = ReadWindowPixels();
    return !image.IsEmpty() && WritePixelImagePNG(image, path);
}

void SDLScreen::ShowCursor(const Cursor& cursor) {
    Screen::ShowCursor(cursor);
    // SDL's cursor bitmaps follow the same black, white, clear and inverted rule.
    UInt8 data[32], mask[32];
    for (size_t y = 0; y < 16; ++y) {
        data[2 * y] = UInt8(cursor.data[y] >> 8);
        data[2 * y + 1] = UInt8(cursor.data[y]);
        mask[2 * y] = UInt8(cursor.mask[y] >> 8);
        mask[2 * y + 1] = UInt8(cursor.mask[y]);
    }
    SDL_Cursor* made = SDL_CreateCursor(data, mask, 16, 16, cursor.hotSpot.h, cursor.hotSpot.v);
    if (!made) return;
    SDL_SetCursor(made);
    if (fCursor) SDL_FreeCursor(fCursor);
    fCursor = made;
}

bool SDLScreen::PlayTone(SInt16 duration) {
    if (!fAudioTried) {
        fAudioTried = true;
        CQuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 22050;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 512;
            fAudio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (fAudio) SDL_PauseAudioDevice(fAudio, 0);
        }
    }
    if (!fAudio) return false;
    // A quiet square wave at 880 Hz, between a tenth and half a second long.
    const SInt32 samples = std::clamp<SInt32>(duration, 6, 30) * 22050 / 60;
    std::vector<SInt16> wave(static_cast<size_t>(samples));
    for (SInt32 i = 0; i < samples; ++i) wave[size_t(i)] = ((i * 880 * 2 / 22050) & 1) ? 3000 : -3000;
    return SDL_QueueAudio(fAudio, wave.data(), Uint32(wave.size() * sizeof(SInt16))) == 0;
}

void SDLScreen::Beep(SInt16 duration) {
    if (!PlayTone(duration)) FlashMenuBar(duration);
}

Point SDLScreen::ToScreen(SInt32 windowX, SInt32 windowY) const {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(fRenderer, windowX, windowY, &lx, &ly);
    Point p;
    p.h = SInt16(std::clamp<float>(std::floor(lx), -32767, 32767));
    p.v = SInt16(std::clamp<float>(std::floor(ly), -32767, 32767));
    return p;
}

bool SDLScreen::Translate(const SDL_Event& sdl, ScreenEvent& event) {
    event = ScreenEvent{};
    event.when = TickCount();
    event.modifiers = ModifiersFrom(SDL_GetModState());
    event.where = fMouse;
    switch (sdl.type) {
        case SDL_QUIT: event.kind = ScreenEventKind::kQuit; return true;
        case SDL_WINDOWEVENT:
            if (sdl.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                event.kind = ScreenEventKind::kSuspend;
                return true;
            }
            if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED || sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitToWindow();
                Draw();
                SDL_RenderPresent(fRenderer);
            }
            return false;
        case SDL_MOUSEMOTION:
            // With a logical size set, SDL gives mouse events in framebuffer pixels already.
            fMouse = Point{SInt16(sdl.motion.y), SInt16(sdl.motion.x)};
            event.where = fMouse;
            event.kind = ScreenEventKind::kMouseMoved;
            return true;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive; a system set to scroll the
            // other way has turned the sign already.
            if (sdl.wheel.y == 0) return false;
            event.kind = ScreenEventKind::kMouseWheel;
            event.wheelNotches = SInt16(std::clamp(-sdl.wheel.y, -32767, 32767));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            fMouse = Point{SInt16(sdl.button.y), SInt16(sdl.button.x)};
            event.where = fMouse;
            event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? ScreenEventKind::kMouseDown : ScreenEventKind::kMouseUp;
            event.clickCount = SInt16(sdl.button.clicks);
            // The right button is a Control-click, as on a one-button mouse.
            if (sdl.button.button == SDL_BUTTON_RIGHT) event.modifiers |= kModifierControl;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            UInt8 key = kKeyUnknown, character = 0;
            const SDL_Keycode sym = sdl.key.keysym.sym;
            const bool down = sdl.type == SDL_KEYDOWN;
            // The keys held when this key went down, not when the event is read: a fast typist
            // (or a test driver) has let go of Shift by then.
            event.modifiers = ModifiersFrom(SDL_Keymod(sdl.key.keysym.mod));
            if (SpecialKey(sym, &key, &character)) {
                event.kind = !down ? ScreenEventKind::kKeyUp
                                   : (sdl.key.repeat ? ScreenEventKind::kAutoKey : ScreenEventKind::kKeyDown);
                event.keyCode = key;
                event.charCode = character;
                return true;
            }
            if (sym >= 0x20 && sym < 0x7F) {
                bool shifted = false;
                KeyForCharacter(UInt8(sym), &key, &shifted);
                fLastKeyCode = key;
                if (down) fPendingModifiers = event.modifiers;
                // With Command or Control held no text arrives: the key itself is the event.
                if (event.modifiers & (kModifierCommand | kModifierControl)) {
                    UInt8 c = UInt8(sym);
                    if ((event.modifiers & kModifierShift) && c >= 'a' && c <= 'z') c = UInt8(c - 'a' + 'A');
                    event.kind = !down ? ScreenEventKind::kKeyUp
                                       : (sdl.key.repeat ? ScreenEventKind::kAutoKey : ScreenEventKind::kKeyDown);
                    event.keyCode = key;
                    event.charCode = c;
                    return true;
                }
                if (!down) {
                    event.kind = ScreenEventKind::kKeyUp;
                    event.keyCode = key;
                    event.charCode = UInt8(sym);
                    return true;
                }
            }
            return false;  // the text event that follows carries the character
        }
        case SDL_TEXTINPUT: fPendingText += UTF8ToMacRoman(sdl.text.text); return false;
        default: return false;
    }
}

bool SDLScreen::GetNextEvent(ScreenEvent& event, UInt32 sleepTicks) {
    const Uint64 deadline = SDL_GetTicks64() + Uint64(sleepTicks) * 1000 / 60;
    for (;;) {
        if (!fPendingText.empty()) {
            event = ScreenEvent{};
            event.kind = ScreenEventKind::kKeyDown;
            event.when = TickCount();
            event.where = fMouse;
            event.modifiers = fPendingModifiers;
            event.charCode = UInt8(fPendingText.front());
            bool shifted = false;
            UInt8 key = kKeyUnknown;
            event.keyCode = KeyForCharacter(event.charCode, &key, &shifted) ? key : fLastKeyCode;
            if (shifted) event.modifiers |= kModifierShift;
            fPendingText.erase(0, 1);
            return true;
        }
        SDL_Event sdl;
        const Uint64 now = SDL_GetTicks64();
        const int got = now >= deadline ? SDL_PollEvent(&sdl) : SDL_WaitEventTimeout(&sdl, int(deadline - now));
        if (!got) return false;
        if (Translate(sdl, event)) return true;
    }
}

UInt32 SDLScreen::TickCount() { return UInt32(SDL_GetTicks64() * 60 / 1000); }

Point SDLScreen::GetMouse() {
    SDL_PumpEvents();
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return ToScreen(x, y);
}

bool SDLScreen::Button() {
    SDL_PumpEvents();
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

UInt16 SDLScreen::GetModifiers() { return ModifiersFrom(SDL_GetModState()); }

std::string SDLScreen::GetClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string macRoman = text ? DesktopTextToMac(text) : std::string();
    SDL_free(text);
    return macRoman;
}

void SDLScreen::SetClipboardText(const std::string& macRoman) {
    SDL_SetClipboardText(MacTextToDesktop(macRoman).c_str());
}
