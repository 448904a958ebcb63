// The views of the grid-fill responder's panel: its root, which knows the responder it was made
// for, and the text of the cells, which takes clicks only while it is the target.
#pragma once

#include "framework/views/DialogView.h"
#include "framework/views/TEView.h"

class TGridFillResponder;

class TGridFillDialogView : public TDialogView {
public:
    TGridFillDialogView() : TGridFillDialogView(nullptr) {}
    explicit TGridFillDialogView(TGridFillResponder* responder);
    TGridFillDialogView* Clone() const;
    TGridFillResponder* GetResponder() const { return fResponder; }

private:
    TGridFillResponder* fResponder = nullptr;  // not owned; nullptr when built from a resource
};

class TGridFillTEView : public TTEView {
public:
    TGridFillTEView();
    TGridFillTEView* Clone() const;
    // A first click only makes the text the target; only then does a click place the caret, so
    // that the click that leaves another field does not also move this one's selection.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
};
