// The application's 'View' resources, built from the views' own classes.
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

namespace {

// The clipboard view: copied views are put into it when a copy is made, and it is sized to them
// then, so the resource gives it only its class, at the origin, sized by its contents.
std::unique_ptr<TView> BuildClipView() {
    std::unique_ptr<TView> view = NewViewOfClass("TPasteVVV");
    PlaceView(*view, 0, 0, 0, 0);
    view->SetSizeDeterminers(sizeVariable, sizeVariable);
    return view;
}

std::unique_ptr<TView> BuildTemplateClipView() {
    std::unique_ptr<TView> view = NewViewOfClass("TCLSSClipView");
    PlaceView(*view, 0, 0, 0, 0);
    view->SetSizeDeterminers(sizeVariable, sizeVariable);
    return view;
}

}  // namespace

std::vector<ViewResourceSource> ApplicationViewResources() {
    std::vector<ViewResourceSource> views = {
        {kClipViewID, "Clip View", BuildClipView},
        {kTemplateClipViewID, "Template Clip View", BuildTemplateClipView},
    };
    for (ViewResourceSource& window : WindowViewResources()) views.push_back(window);
    for (ViewResourceSource& panel : HelperPanelViewResources()) views.push_back(panel);
    for (ViewResourceSource& panel : AttributePanelViewResources()) views.push_back(panel);
    for (ViewResourceSource& window : ApplicationWindowViewResources()) views.push_back(window);
    return views;
}
