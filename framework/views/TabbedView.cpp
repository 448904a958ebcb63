/*
 * Tab controls take their labels from a 'tab#' resource when the toolbox control is made, then
 * draw and hit-test the tabs through DrawTabs and TestTabs, with the control value as the selected
 * tab. CreateControl fills fLabels and sets the value range from their count, so drawing and
 * clicks work on the labels loaded there. AssertTabResource lets a caller check beforehand that
 * the resource can be found.
 */
#include "framework/views/TabbedView.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

std::vector<std::string> TTabbedView::LoadTabLabels(SInt16 labelsID) {
    std::vector<std::string> labels;
    // Both 0 and kNoResource mean no tabs, so no resource is looked up.
    if (labelsID == 0 || labelsID == kNoResource) return labels;
    Handle h = GetResource('tab#', labelsID);
    if (!h) return labels;
    // A version word and a count, then per tab an icon ID, the label and six bytes of options.
    ImageByteReader reader(HandleBytes(h));
    reader.Skip(2);
    const UInt16 count = reader.U16();
    for (UInt16 i = 0; i < count; ++i) {
        // Each tab record: the icon ID skipped, a label prefixed by its length byte, then six
        // option bytes skipped.
        reader.Skip(2);
        std::span<const UInt8> label = reader.Bytes(reader.U8());
        reader.Skip(6);
        // Checked only after the whole record is read, so a cut-off tab is dropped and the tabs
        // before it are kept: a count of 3 with data for two whole tabs gives two labels.
        if (reader.Failed()) break;
        labels.emplace_back(reinterpret_cast<const char*>(label.data()), label.size());
    }
    return labels;
}

void TTabbedView::CreateControl() {
    TCtlMgr::CreateControl();
    fLabels = LoadTabLabels(fLabelsID);
    // With no labels the range is 0 to 0; the value then goes through PinnedValue, so both limits
    // must be set first.
    fMinimum = fLabels.empty() ? 0 : 1;
    fMaximum = SInt32(fLabels.size());
    fValue = PinnedValue(fValue);
}

namespace {

// The views point into the strings of fLabels and stay valid only while fLabels is unchanged.
std::vector<std::string_view> Views(const std::vector<std::string>& labels) {
    return std::vector<std::string_view>(labels.begin(), labels.end());
}

}  // namespace

void TTabbedView::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawTabs(controlRect, Views(fLabels), GetValue(), IsSmall(), look);
}

// HitTest and DoHit treat a result of 0 as no tab.
SInt32 TTabbedView::TabAt(const CLongPoint_AC& localPoint) const {
    return TestTabs(ViewToQDRect(GetControlRect()), Views(fLabels), IsSmall(), ViewToQDPt(localPoint));
}

bool TTabbedView::HitTest(const CLongPoint_AC& localPoint) const { return TabAt(localPoint) != 0; }

void TTabbedView::DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) {
    SInt32 tab = TabAt(localPoint);
    // A click on the tab already selected changes nothing and sends no message.
    if (tab == 0 || tab == GetValue()) return;
    // The value is set before TCtlMgr::DoHit runs, so that call sees the new tab.
    SetValue(tab, true);
    TCtlMgr::DoHit(localPoint, event);
}

void TTabbedView::AssertTabResource(SInt16 labelsID) {
    if (labelsID == 0 || labelsID == kNoResource) return;
    Handle labels = GetResource('tab#', labelsID);
    if (labels) return;
    // A missing resource that leaves ResError at noErr still throws, as resNotFound, so the
    // exception never carries noErr.
    OSErr err = ResError();
    ThrowException_AC(err == noErr ? resNotFound : err,
                      "no 'tab#' resource " + std::to_string(labelsID) + " for a tabbed view");
}
