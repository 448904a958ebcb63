#include "framework/application/TestDriver.h"

#include "framework/menus/MenuBar.h"
#include "framework/views/View.h"
#include "framework/windows/WindowManager.h"

CTestDriver::CTestDriver(std::unique_ptr<TApplication> application, SInt32 width, SInt32 height)
    : fScreen(width, height), fApplication(std::move(application)) {
    if (!fApplication) fApplication = std::make_unique<TApplication>();
    fApplication->InitScreen(fScreen, fInput);
    fApplication->UpdateAllWindows();
}

CTestDriver::~CTestDriver() {
    SetModalResponder({});
    fApplication.reset();
}

void CTestDriver::RunUntilIdle() { fApplication->RunUntilIdle(); }

void CTestDriver::Click(Point where, SInt16 clicks, UInt16 modifiers) {
    fInput.Click(where, clicks, modifiers);
    RunUntilIdle();
}

void CTestDriver::Drag(Point from, Point to, SInt32 steps, UInt16 modifiers) {
    fInput.Drag(from, to, steps, modifiers);
    RunUntilIdle();
}

void CTestDriver::PressKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers) {
    if (keyCode == kKeyUnknown) {
        bool shifted = false;
        if (KeyForCharacter(charCode, &keyCode, &shifted) && shifted) modifiers |= kModifierShift;
    }
    fInput.PressKey(charCode, keyCode, modifiers);
    RunUntilIdle();
}

void CTestDriver::TypeText(const std::string& macRoman) {
    fInput.TypeText(macRoman);
    RunUntilIdle();
}

bool CTestDriver::ChooseMenuCommand(CommandNumber command) {
    bool sent = false;
    fApplication->PerformAsEvent([&] { sent = fApplication->MenuCommand(command); });
    RunUntilIdle();
    return sent;
}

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
        Point press{SInt16(title.top + 8), SInt16(title.left + 8)};
        Rect menuRect = bar->MenuRectAt(menus[size_t(i)], Point{kMenuBarHeight, title.left});
        SInt16 top = SInt16(menuRect.top + 1);
        for (SInt16 n = 1; n < item; ++n) top = SInt16(top + (menus[size_t(i)].items[size_t(n - 1)].IsSeparator() ? 8 : 16));
        Point release{SInt16(top + 8), SInt16(menuRect.left + 20)};
        fInput.Drag(press, release, 3);
        RunUntilIdle();
        return true;
    }
    return false;
}

Point CTestDriver::GlobalPoint(const TView* view, const CLongPoint_AC& local) {
    CLongPoint_AC p = local;
    view->LocalToGlobal(p);
    return Point{SInt16(p.v), SInt16(p.h)};
}

Point CTestDriver::CenterOf(const TView* view) {
    return GlobalPoint(view, CLongPoint_AC(view->GetSize().h / 2, view->GetSize().v / 2));
}

void CTestDriver::AnswerModals(ModalResponder responder) { SetModalResponder(std::move(responder)); }

UInt32 CTestDriver::PixelAt(Point where) const {
    Rect r{where.v, where.h, SInt16(where.v + 1), SInt16(where.h + 1)};
    PixelImage image = fScreen.ReadPixels(r);
    return image.IsEmpty() ? 0 : image.At(0, 0) & 0xFFFFFF;
}

PixelImage CTestDriver::ReadScreen(const Rect* area) const {
    return fScreen.ReadPixels(area ? *area : fScreen.GetBounds());
}

bool CTestDriver::SavePNG(const std::string& path) const { return fScreen.SavePNG(path); }
