// The white background adorner replaces the drawing environment of the view it is attached to
// and removes it when taken off. In an edited resource that environment is part of what is
// being edited, so the edit-mode variant leaves it alone while editing; in run mode, and in
// the plain twin, the framework's adorner does its work.
#pragma once

#include "framework/views/BackgroundAdorners.h"
#include "streams/EditorSettings.h"
#include "viewclasses/ViewTwins.h"

class TWhiteBackgroundAdorner_VX : public TViewTwin<TWhiteBackgroundAdorner_VX, TWhiteBackgroundAdorner> {
public:
    void AddedToView(TView* view) override {
        if (!gEditMode) TWhiteBackgroundAdorner::AddedToView(view);
    }
    void RemovedFromView(TView* view) override {
        if (!gEditMode) TWhiteBackgroundAdorner::RemovedFromView(view);
    }
};

class TWhiteBackgroundAdorner_MA : public TViewTwin<TWhiteBackgroundAdorner_MA, TWhiteBackgroundAdorner> {};
