/*
 * Asks the user for a colour in a modal dialog. GetColor lays out OK, Cancel, the prompt and three
 * labels as items, then adds three number fields for red, green and blue (0 to 65535) and a
 * swatch, found later by identifier. The swatch reads the fields from the root view each time it
 * draws, and each field makes it redraw after every key or edit. The dialog is posed again after
 * each refused OK. The colour is written only when all three fields are valid.
 */
#include "framework/dialogs/ColorPicker.h"

#include <string>
#include <vector>

#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/EditText.h"
#include "framework/views/Tabber.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

// The red, green and blue order here is shared by the swatch and by GetColor's loops.
constexpr IdentifierType kFieldIDs[3] = {kColorRedField, kColorGreenField, kColorBlueField};

// The new colour (from the fields as they stand) over the colour the picker started from.
class TColorSwatch : public TView {
public:
    TColorSwatch(const CLongPoint_AC& location, const CLongPoint_AC& size, const RGBColor& original)
        : TView(location, size), fOriginal(original) {}
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        Rect top = r, bottom = r;
        top.bottom = bottom.top = SInt16((r.top + r.bottom) / 2);
        // Starting from the original keeps that part of the original colour for any field that is
        // missing or invalid.
        RGBColor now = fOriginal;
        UInt16* parts[3] = {&now.red, &now.green, &now.blue};
        TView* root = GetRootView();
        for (int i = 0; i < 3; ++i) {
            auto* field = dynamic_cast<TNumberText*>(root->SearchSubView(kFieldIDs[i]));
            if (field && field->GetValidationError() == 0) *parts[i] = UInt16(field->GetValue());
        }
        RGBForeColor(&now);
        PaintRect(&top);
        RGBForeColor(&fOriginal);
        PaintRect(&bottom);
        // The foreground goes back to black for the frame and for whatever draws next.
        ForeColor(blackColor);
        FrameRect(&r);
    }

private:
    RGBColor fOriginal;
};

// A part of the colour: the swatch follows each key typed.
class TColorPart : public TNumberText {
public:
    void DoKeyEvent(TToolboxEvent* event) override {
        TNumberText::DoKeyEvent(event);
        if (TView* swatch = GetRootView()->SearchSubView(kColorSwatch)) swatch->ForceRedraw();
    }
    // Edits made through commands, not only typed keys, also refresh the swatch.
    void TextEditChanged(bool byCommand) override {
        TNumberText::TextEditChanged(byCommand);
        if (TView* swatch = GetRootView()->SearchSubView(kColorSwatch)) swatch->ForceRedraw();
    }
};

}  // namespace

bool GetColor(const CStr255_AC& prompt, const RGBColor& inColor, RGBColor* outColor) {
    // Without a window manager or an outColor, the answer is false and outColor is left alone.
    if (!gApplication || !gApplication->GetWindowManager() || !outColor) return false;
    std::vector<DialogItem> items;
    // OK is item 1, taken by Return, and Cancel is item 2, taken by Escape.
    items.push_back(MakeDialogItem(150, 200, 170, 270, kButtonDialogItem, "OK"));
    items.push_back(MakeDialogItem(150, 110, 170, 180, kButtonDialogItem, "Cancel"));
    items.push_back(MakeDialogItem(10, 12, 28, 270, kStaticTextDialogItem, prompt.ToString()));
    const char* names[3] = {"Red:", "Green:", "Blue:"};
    const UInt16 parts[3] = {inColor.red, inColor.green, inColor.blue};
    for (int i = 0; i < 3; ++i)
        items.push_back(
            MakeDialogItem(SInt16(44 + 32 * i), 12, SInt16(62 + 32 * i), 70, kStaticTextDialogItem, names[i]));
    TWindow* window = NewItemsWindow(Rect{0, 0, 182, 282}, items, movableDBoxProc);
    window->SetTitle(CStr255_AC("Colour"));
    window->SetModal(true);
    TEditText* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The fields are added after NewItemsWindow, so they carry no item numbers, only their
        // kFieldIDs.
        auto* field = new TColorPart;
        field->SetFrame(CLongRect_AC(72, 40 + 32 * i, 142, 62 + 32 * i), false);
        field->SetIdentifier(kFieldIDs[i]);
        field->SetInset(CLongRect_AC(4, 4, 4, 2), false);
        field->AddAdorner(new TFrameAdorner, kAdornAfter);
        // Five characters are enough for 65535, the maximum.
        field->SetMaxLength(5);
        field->SetMinimum(0, false);
        field->SetMaximum(65535, false);
        field->SetValue(parts[i], false);
        window->AddSubView(field);
        if (!first) first = field;
    }
    auto* swatch = new TColorSwatch(CLongPoint_AC(170, 40), CLongPoint_AC(90, 86), inColor);
    swatch->SetIdentifier(kColorSwatch);
    window->AddSubView(swatch);
    window->AddBehavior(new TTabber);
    first->SetTargetSelection(false);
    window->SetWindowTarget(first);

    bool chosen = false;
    std::string refusedAt;  // the three texts of the last refusal, so a responder that keeps them cannot loop
    try {
        for (;;) {
            IdentifierType answer = window->PoseModally();
            // Any answer but OK leaves the dialog with chosen false.
            if (answer != IdentifierType(1)) break;
            RGBColor color;
            UInt16* out[3] = {&color.red, &color.green, &color.blue};
            TNumberText* invalid = nullptr;
            std::string texts;
            for (int i = 0; i < 3; ++i) {
                // The static_cast holds because these identifiers belong to the TColorPart fields
                // added above.
                auto* field = static_cast<TNumberText*>(window->FindSubView(kFieldIDs[i]));
                // The three texts are joined so a refusal can be compared with the last one.
                texts += field->GetText().ToString() + '\r';
                if (field->GetValidationError() != 0) {
                    // The first invalid field, in red, green, blue order, gets the target.
                    if (!invalid) invalid = field;
                } else {
                    *out[i] = UInt16(field->GetValue());
                }
            }
            if (!invalid) {
                *outColor = color;
                chosen = true;
                break;
            }
            SysBeep(1);
            // Sending the same refused texts twice, such as "70000\r0\r0\r", ends the dialog with
            // false instead of posing it forever.
            if (texts == refusedAt) break;  // answered the same refused values again: given up
            refusedAt = texts;
            // The target is set both directly and as the window's target, with the text selected,
            // so the user can retype it.
            TEventHandler::SetTargetDirectly(invalid);
            window->SetWindowTarget(invalid);
            invalid->SetTargetSelection(true);
        }
    } catch (...) {
        // The window is closed on a throw too, and the exception passes on.
        window->Close();
        throw;
    }
    window->Close();
    return chosen;
}
