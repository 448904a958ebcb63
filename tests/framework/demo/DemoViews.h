// The views of the demo: coloured boxes on a canvas that the user selects, drags, types a label
// into and recolours from a floating palette of swatches, and push buttons and check boxes for
// its dialog. Each streams through the view server like any framework view.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/View.h"

class TDemoDocument;

inline constexpr SInt16 kDemoColorCount = 5;  // white, red, green, blue, yellow
RGBColor DemoColor(SInt16 index);

// A filled box with a label; the selected one shows handles at its corners.
class TDemoBox : public TView {
public:
    TDemoBox() = default;
    TDemoBox(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 color, const CStr255_AC& label);
    OSType GetStandardSignature() const override { return 'dbox'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetColor() const { return fColor; }
    void SetColor(SInt16 color, bool redraw);
    bool IsRounded() const { return fRounded; }
    void SetRounded(bool rounded, bool redraw);
    const CStr255_AC& GetLabel() const { return fLabel; }
    void SetLabel(const CStr255_AC& label, bool redraw);

    // Selecting draws the handles at once; deselecting leaves their removal to the next update.
    bool IsSelected() const { return fSelected; }
    void SetSelected(bool selected);

    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DoKeyEvent(TToolboxEvent* event) override;

protected:
    TDemoDocument* GetDemoDocument() const;
    void DrawHandles();

    SInt16 fColor = 0;
    bool fRounded = false;
    CStr255_AC fLabel;
    bool fSelected = false;  // not streamed
};

// A palette swatch: a click gives the selected box of the front document its colour.
class TDemoSwatch : public TDemoBox {
public:
    TDemoSwatch() = default;
    using TDemoBox::TDemoBox;
    OSType GetStandardSignature() const override { return 'dswt'; }
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DoKeyEvent(TToolboxEvent* event) override { TView::DoKeyEvent(event); }
};

// The ground the boxes lie on: a click on it clears the selection.
class TDemoCanvas : public TView {
public:
    TDemoCanvas() = default;
    using TView::TView;
    OSType GetStandardSignature() const override { return 'dcnv'; }
    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
};

// A push button (dismisses a modal window with its identifier, or tells its window it was hit)
// or a check box (turns itself on and off).
class TDemoButton : public TView {
public:
    enum Kind : SInt16 { kPush = 0, kCheck = 1 };
    TDemoButton() = default;
    TDemoButton(const CLongPoint_AC& location, const CLongPoint_AC& size, Kind kind, const CStr255_AC& title,
                IdentifierType identifier);
    OSType GetStandardSignature() const override { return 'dbtn'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsOn() const { return fOn; }
    void SetOn(bool on, bool redraw);
    const CStr255_AC& GetTitle() const { return fTitle; }

    void Draw(const CLongRect_AC& area) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

private:
    void Hilite(bool on);
    Rect BoxRect() const;

    SInt16 fKind = kPush;
    CStr255_AC fTitle;
    bool fOn = false;
    bool fHilited = false;  // not streamed
};

// Registers the demo's classes with the framework's, so the view server can read them.
void RegisterDemoClasses();
