/*
 * Builds alerts and item dialogs. RunAlert decodes 'ALRT' and 'DITL', falling back to a
 * text-and-OK list. PoseAlert lets the responder answer first, then builds the window and runs it
 * modally. NewItemsWindow turns each item into a button, text or icon view identified by its item
 * number, and adds key handling that maps keys to items 1 and 2. ParamText values are file-wide
 * state that every later ReplaceParams reads, both for the responder's texts and for the drawn
 * texts. GetNewCenteredDialog reads a 'DLOG' and builds the same kind of window.
 */
#include "framework/dialogs/Alerts.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/Behavior.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

// These values stay until the next ParamText and are read by every alert posed meanwhile.
CStr255_AC pParams[4];
AlertResponder pAlertResponder;

Str255 pText;
// Copies the length byte and the characters into one shared buffer: "OK" copies 3 bytes. The
// pointer holds only until the next P call, so each result is used before P is called again.
ConstStr255Param P(const CStr255_AC& s) {
    std::copy(s.Pascal(), s.Pascal() + 1 + s.Length(), pText);
    return pText;
}

// A push button of an item list: dismisses its window with its item number.
struct TItemButton : TView {
    // The default button's view takes in the ring around the button.
    TItemButton(const Rect& r, std::string title, bool isDefault)
        : TView(CLongPoint_AC(r.left - (isDefault ? 4 : 0), r.top - (isDefault ? 4 : 0)),
                CLongPoint_AC(r.right - r.left + (isDefault ? 8 : 0), r.bottom - r.top + (isDefault ? 8 : 0))),
          fTitle(std::move(title)), fDefault(isDefault) {}
    // The default button's view is 8 larger in each direction, so insetting by 4 gives back the
    // item rectangle.
    Rect ButtonRect() const {
        Rect r = GetQDExtent();
        if (fDefault) InsetRect(&r, 4, 4);
        return r;
    }
    void Draw(const CLongRect_AC&) override {
        Rect r = ButtonRect();
        if (fDefault) {
            Rect ring = GetQDExtent();
            PenSize(3, 3);
            FrameRoundRect(&ring, 16, 16);
            PenNormal();
        }
        FrameRoundRect(&r, 12, 12);
        TextFont(systemFont);
        TextSize(12);
        CStr255_AC title(fTitle);
        SInt16 width = StringWidth(P(title));
        // Centres the title: left 262, right 330 and width 20 give x 286. The baseline sits 4
        // below the middle.
        MoveTo((r.left + r.right - width) / 2, (r.top + r.bottom) / 2 + 4);
        DrawString(P(title));
        // Hilite inverts directly on the screen, so a redraw of a hilited button must invert again
        // to match.
        if (fHilited) InvertRoundRect(&r, 12, 12);
    }
    // The hilite follows the mouse in and out of the button. Only a release inside dismisses the
    // window, with the button's identifier, which is its item number.
    bool DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) override {
        bool inside = true;
        Hilite(true);
        while (Button()) {
            Point global;
            GetGlobalMouse(&global);
            CLongPoint_AC p(global.h, global.v);
            GlobalToLocal(p);
            bool now = GetExtent().Contains(p);
            if (now != inside) Hilite(inside = now);
            // Without an input source that can change during tracking, Button() would never
            // change, so the loop runs once.
            if (!GetInputSource() || !GetInputSource()->CanChangeWhileTracking()) break;
        }
        Point global;
        GetGlobalMouse(&global);
        CLongPoint_AC p(global.h, global.v);
        GlobalToLocal(p);
        Hilite(false);
        if (GetExtent().Contains(p) && GetWindow()) GetWindow()->DismissModal(GetIdentifier());
        return true;
    }
    void Hilite(bool on) {
        fHilited = on;
        // The state is recorded even when focusing fails, so the next Draw shows it.
        if (Focus()) {
            Rect r = ButtonRect();
            InvertRoundRect(&r, 12, 12);
        }
    }
    std::string fTitle;
    bool fDefault;
    bool fHilited = false;
};

struct TItemText : TView {
    TItemText(const Rect& r, std::string text)
        : TView(CLongPoint_AC(r.left, r.top), CLongPoint_AC(r.right - r.left, r.bottom - r.top)),
          fText(std::move(text)) {}
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        TextFont(systemFont);
        TextSize(12);
        // TextBox wraps the text inside the item rectangle.
        TextBox(fText.data(), SInt32(fText.size()), &r, teFlushLeft);
    }
    std::string fText;
};

struct TItemIcon : TView {
    TItemIcon(const Rect& r, SInt16 id)
        : TView(CLongPoint_AC(r.left, r.top), CLongPoint_AC(r.right - r.left, r.bottom - r.top)), fID(id) {}
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        if (std::optional<PixelImage> image = GetIconImage(fID)) {
            Rect src = SizeRect(image->width, image->height);
            CopyBits(*image, &src, &r, srcCopy);
        } else {
            // A missing icon leaves a framed rectangle in its place.
            FrameRect(&r);
        }
    }
    SInt16 fID;
};

// Return and Enter press the first item, the default button; Escape and Command-period the
// second where it is a button, the Cancel of the list (an alert of one button has none).
struct TItemKeys : TBehavior {
    explicit TItemKeys(bool hasCancel) : fHasCancel(hasCancel) {}
    // Return and Enter dismiss with item 1, whatever kind of item that is.
    void DoKeyEvent(TToolboxEvent* event) override {
        UInt8 c = event->GetCharCode();
        auto* window = dynamic_cast<TWindow*>(GetOwner());
        if (window && (c == kCharReturn || c == kCharEnter))
            window->DismissModal(1);
        else if (window && c == kCharEscape)
            Cancel(*window);
        else
            TBehavior::DoKeyEvent(event);
    }
    void DoCommandKeyEvent(TToolboxEvent* event) override {
        auto* window = dynamic_cast<TWindow*>(GetOwner());
        if (window && event->GetCharCode() == '.')
            Cancel(*window);
        else
            TBehavior::DoCommandKeyEvent(event);
    }
    // Without a cancel button the key is taken and nothing happens.
    void Cancel(TWindow& window) {
        if (fHasCancel) window.DismissModal(2);
    }
    bool fHasCancel;
};

// OK comes first so it is item 1, the default. The text shows the first ParamText value, and both
// items fit the 116 by 340 fallback bounds.
std::vector<DialogItem> FallbackItems() {
    DialogItem text{Rect{10, 64, 74, 330}, kStaticTextDialogItem, false, "^0", 0};
    DialogItem ok{Rect{86, 262, 106, 330}, kButtonDialogItem, true, "OK", 0};
    return {ok, text};
}

SInt16 PoseAlert(SInt16 alertID, const Rect& alertBounds, std::vector<DialogItem> items, SInt16 iconID);

SInt16 RunAlert(SInt16 alertID, SInt16 iconID) {
    // itemsID starts as the alert's own ID, so a missing 'ALRT' still looks for a 'DITL' of the
    // same number.
    AlertTemplate alert{Rect{0, 0, 116, 340}, alertID, 0};
    std::vector<DialogItem> items;
    if (Handle h = GetResource('ALRT', alertID)) {
        std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
        if (std::optional<AlertTemplate> decoded = DecodeALRT(data)) alert = *decoded;
    }
    if (Handle h = GetResource('DITL', alert.itemsID)) {
        std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
        if (std::optional<std::vector<DialogItem>> decoded = DecodeDITL(data)) items = *decoded;
    }
    // A missing or undecodable item list gets the fallback items, and the bounds are reset to the
    // size those items were laid out for.
    if (items.empty()) {
        items = FallbackItems();
        alert.bounds = Rect{0, 0, 116, 340};
    }
    return PoseAlert(alertID, alert.bounds, std::move(items), iconID);
}

SInt16 PoseAlert(SInt16 alertID, const Rect& alertBounds, std::vector<DialogItem> items, SInt16 iconID) {
    // The icon goes last, so the item numbers of the resource's items stay as they are. A negative
    // iconID adds none.
    if (iconID >= 0) items.push_back(DialogItem{Rect{10, 20, 42, 52}, kIconDialogItem, false, {}, iconID});
    AlertShown shown;
    shown.alertID = alertID;
    for (const DialogItem& item : items) {
        // The responder gets the texts after ParamText substitution, as the user would see them.
        if (item.type == kStaticTextDialogItem || item.type == kEditTextDialogItem)
            shown.texts.push_back(ReplaceParams(CStr255_AC(item.data)).ToString());
        if (item.type == kButtonDialogItem) shown.buttons.push_back(item.data);
    }
    if (pAlertResponder)
        if (const SInt16 answer = pAlertResponder(shown); answer != kPoseAlertAnswer) return answer;
    if (!gApplication || !gApplication->GetWindowManager()) {
        // Nobody could see it: the first item, as if the user had pressed Return.
        return 1;
    }
    Rect bounds = alertBounds;
    // Only the size of the bounds is kept; NewItemsWindow places the window itself.
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    TWindow* window = NewItemsWindow(bounds, items, dBoxProc);
    window->SetModal(true);
    // Return is item 1; Escape, like a close that nobody answered, item 2 where there is one.
    window->SetDialogItems(IdentifierType(1), IdentifierType(shown.buttons.size() >= 2 ? 2 : 1));
    SInt16 answer = 1;
    // The window is closed whether PoseModally returns or throws, and the exception passes on.
    try {
        answer = SInt16(window->PoseModally());
    } catch (...) {
        window->Close();
        throw;
    }
    window->Close();
    return answer;
}

}  // namespace

void ParamText(const CStr255_AC& p0, const CStr255_AC& p1, const CStr255_AC& p2, const CStr255_AC& p3) {
    pParams[0] = p0;
    pParams[1] = p1;
    pParams[2] = p2;
    pParams[3] = p3;
}

// Only a caret followed by 0 to 3 is replaced. With ^0 = "A", "File ^0 lost" becomes "File A
// lost", while "^4" and a trailing caret stay as written.
CStr255_AC ReplaceParams(const CStr255_AC& text) {
    std::string out;
    std::string_view in = text.View();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '^' && i + 1 < in.size() && in[i + 1] >= '0' && in[i + 1] <= '3') {
            out += pParams[in[i + 1] - '0'].View();
            ++i;
        } else {
            out += in[i];
        }
    }
    return CStr255_AC(out);
}

DialogItem MakeDialogItem(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right, UInt8 type, std::string text) {
    // The enabled flag, resourceID and the help fields keep their defaults.
    DialogItem item;
    item.bounds = Rect{top, left, bottom, right};
    item.type = type;
    item.data = std::move(text);
    return item;
}

TWindow* NewItemsWindow(const Rect& bounds, const std::vector<DialogItem>& items, SInt16 procID) {
    auto* window = new TWindow;
    window->SetProcID(procID);
    window->SetCloseBox(false);
    window->SetResizable(false);
    window->Resize(CLongPoint_AC(bounds.right - bounds.left, bounds.bottom - bounds.top), false);
    // Without any screen, a 640 by 480 screen is assumed.
    Rect screen{0, 0, 480, 640};
    if (gApplication && gApplication->GetScreen())
        screen = gApplication->GetScreen()->GetBounds();
    else if (CWindowManager* wm = CWindowManager::Get())  // a splash, before the application exists
        screen = wm->GetScreen().GetBounds();
    SInt32 width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // Centred across, and a third of the spare height down, but never higher than kMenuBarHeight
    // plus 30. A 340 by 116 window on 640 by 480 goes to x 150 and to y at most (480 - 116) / 3 =
    // 121.
    window->Locate(
        CLongPoint_AC((screen.right - width) / 2, std::max<SInt32>(kMenuBarHeight + 30, (screen.bottom - height) / 3)),
        false);
    // Every item is counted, including ones that get no view, so identifiers match the list's item
    // numbers.
    SInt16 number = 0;
    for (const DialogItem& item : items) {
        ++number;
        TView* view = nullptr;
        switch (item.type) {
            case kButtonDialogItem: view = new TItemButton(item.bounds, item.data, number == 1); break;
            case kStaticTextDialogItem:
            case kEditTextDialogItem:
                view = new TItemText(item.bounds, ReplaceParams(CStr255_AC(item.data)).ToString());
                break;
            case kIconDialogItem: view = new TItemIcon(item.bounds, item.resourceID); break;
            default: break;
        }
        if (!view) continue;
        view->SetIdentifier(IdentifierType(number));
        window->AddSubView(view);
    }
    // A cancel key exists only when item 2 is a button.
    window->AddBehavior(new TItemKeys(items.size() >= 2 && items[1].type == kButtonDialogItem));
    return window;
}

TWindow* GetNewCenteredDialog(SInt16 dialogID) {
    Handle h = GetResource('DLOG', dialogID);
    if (!h) return nullptr;
    std::span<const UInt8> data(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
    ImageByteReader r(data);
    // The 'DLOG' fields are read in the resource's order; a short resource makes the reader fail,
    // and nullptr comes back.
    Rect bounds = r.ReadRect();
    SInt16 procID = r.S16();
    bool visible = r.U8();
    // The bytes after the visibility and close-box flags are read and dropped to keep later fields
    // aligned.
    r.U8();
    bool closeBox = r.U8();
    r.U8();
    r.S32();  // refCon
    SInt16 itemsID = r.S16();
    std::span<const UInt8> titleBytes = r.Bytes(r.U8());
    if (r.Failed()) return nullptr;
    CStr255_AC title(std::string_view(reinterpret_cast<const char*>(titleBytes.data()), titleBytes.size()));
    Handle itemsHandle = GetResource('DITL', itemsID);
    if (!itemsHandle) return nullptr;
    std::span<const UInt8> itemData(reinterpret_cast<const UInt8*>(*itemsHandle), size_t(GetHandleSize(itemsHandle)));
    std::optional<std::vector<DialogItem>> items = DecodeDITL(itemData);
    if (!items || bounds.bottom <= bounds.top || bounds.right <= bounds.left) return nullptr;
    // The resource's position is dropped; the window is centred like an alert.
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    TWindow* window = NewItemsWindow(bounds, *items, procID);
    window->SetTitle(title);
    window->SetCloseBox(closeBox);
    window->SetShown(visible);
    return window;
}

// An empty responder gives the alerts back to the user.
void SetAlertResponder(AlertResponder responder) { pAlertResponder = std::move(responder); }

// The icon ID is -1 for none, 0 for stop, 1 for note and 2 for caution; StdAlert and MacAppAlert
// pose with no icon, like Alert.
SInt16 Alert(SInt16 alertID) { return RunAlert(alertID, -1); }
SInt16 StopAlert(SInt16 alertID) { return RunAlert(alertID, 0); }
SInt16 NoteAlert(SInt16 alertID) { return RunAlert(alertID, 1); }
SInt16 CautionAlert(SInt16 alertID) { return RunAlert(alertID, 2); }
SInt16 CautionAlertOfItems(SInt16 alertID, const Rect& bounds, const std::vector<DialogItem>& items) {
    return PoseAlert(alertID, bounds, items, 2);
}
SInt16 StopAlertOfItems(SInt16 alertID, const Rect& bounds, const std::vector<DialogItem>& items) {
    return PoseAlert(alertID, bounds, items, 0);
}
SInt16 StdAlert(SInt16 alertID) { return RunAlert(alertID, -1); }
SInt16 MacAppAlert(SInt16 alertID) { return RunAlert(alertID, -1); }
