// The measure window: a small floating window that shows the frame of the current (special)
// view of the active view resource, its location, size and a label of its class and identifier,
// and the live frame while the trackers drag, size or create a view. Command 7001 opens and
// closes it; gMeasureWindow names the one open.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/windows/Window.h"

class TStaticText;
class TMeasurement;

// The label that leaves the shown label as it is.
inline constexpr const char* kSameLabel = "kSame";
// The texts of the measure window's fields: location, size and the label.
inline constexpr IdentifierType kMeasureWidthID = 'SHRZ';
inline constexpr IdentifierType kMeasureHeightID = 'SVRT';
inline constexpr IdentifierType kMeasureLeftID = 'LHRZ';
inline constexpr IdentifierType kMeasureTopID = 'LVRT';
inline constexpr IdentifierType kMeasureLabelID = 'VLBL';

class TMeasureWindow : public TFloatWindow {
public:
    TMeasureWindow() = default;

    // The open measure window, or none.
    static TMeasureWindow* GetOpen();

    // The frame and label of the view; "No Selection" for none. Nothing while suppressed.
    virtual void SetMeasurementDisplay(TView* view);
    // Negative extents are shown positive from the true top-left corner; the label kSameLabel
    // keeps the one shown. Nothing while suppressed.
    void SetMeasurementDisplayByValue(const CLongPoint_AC& location, const CLongPoint_AC& size,
                                      const CStr255_AC& label);
    void SetSupressChange(bool suppress) { fSuppress = suppress; }
    bool IsSuppressed() const { return fSuppress; }
    void SetMeasurementReference(TMeasurement* measurement) { fMeasurement = measurement; }

protected:
    TMeasurement* fMeasurement = nullptr;  // not owned: a subview of the window
    bool fSuppress = false;
};

// The view inside the measure window that holds its five texts.
class TMeasurement : public TView {
public:
    TMeasurement() : TView(CLongPoint_AC(0, 0), CLongPoint_AC(0, 0), sizeVariable, sizeVariable) {}
    // Becomes its window's measurement.
    void DoPostCreate(TDocument* document) override;
    void SetLocationDisplay(const CLongPoint_AC& location);
    void SetSizeDisplay(const CLongPoint_AC& size);
    void SetLabelDisplay(const CStr255_AC& label);

private:
    // The field's text, set (and redrawn) only when it differs; a missing field is an error.
    void SetField(IdentifierType field, const CStr255_AC& text);
};

// The measure window the application uses: it keeps gMeasureWindow and gMeasureWndLocation, and
// measures a resource's proto window in place of its proto view.
class TProtoMeasureWindow : public TMeasureWindow {
public:
    TProtoMeasureWindow() = default;
    void SetMeasurementDisplay(TView* view) override;
    void Activate(bool entering) override;
    void Close() override;
};

// The number as decimal text, cut to five characters with an ellipsis (0xC9) as the fifth.
CStr255_AC TruncToFit(SInt32 value);

// Holds the open measure window's display for its scope (the previous state comes back on every
// path, exceptions included).
class CMeasureSuppression {
public:
    CMeasureSuppression();
    ~CMeasureSuppression();
    CMeasureSuppression(const CMeasureSuppression&) = delete;
    CMeasureSuppression& operator=(const CMeasureSuppression&) = delete;

private:
    TMeasureWindow* fWindow = nullptr;  // not owned
    bool fWasSuppressed = false;
};

// The measure window from the application's 'View' resource 1054, showing the view, unopened;
// none when it cannot be made (the caller tells the user).
TMeasureWindow* MakeMeasurementWindow(TView* view);
// Made, placed at gMeasureWndLocation (when its vertical part is not 0), listed with the
// application's windows, opened and made gMeasureWindow; none when it cannot be made.
TMeasureWindow* OpenMeasurementWindow(TView* view);
// Command 7001: closes the open measure window, or makes one at its last place and opens it.
void ToggleMeasureWindow(TView* specialView);
