#include "framework/views/Control.h"

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"

void TControl::HiliteState(bool state, bool) {
    fHilite = state;
}

void TControl::SetActiveState(bool state, bool) {
    fActive = state;
    if (!state)
        AddAdorner(TAdorner::fgDimAdorner, kControlDimPriority);
    else if (TAdornerList* adorners = GetAdornerList())
        adorners->RemoveAdorner(TAdorner::fgDimAdorner);
}

void TControl::SetInset(const CLongRect_AC& inset, bool) {
    fInset = inset;
}

void TControl::InstallTextStyle(const CTextStyle_AC& style, bool) {
    fTextStyle = style;
}

void TCtlMgr::InstallTextStyle(const CTextStyle_AC& style, bool redraw) {
    TControl::InstallTextStyle(style, redraw);
    fControlFont = kControlFontFromStyle;
}

void TCtlMgr::SetTitle(const CStr255_AC& title, bool) {
    fTitle = title;
}

void TCtlMgr::SetValue(SInt32 value, bool) {
    fValue = value;
}

void TCtlMgr::SetMinimum(SInt32 minimum, bool) {
    fMinimum = minimum;
}

void TCtlMgr::SetMaximum(SInt32 maximum, bool) {
    fMaximum = maximum;
}
