// The panels of the views that show a resource (icons, patterns, pictures), of popup menus and of
// radio buttons. The resource panels carry the get-resource button; the edit-mode views show a
// placeholder for a resource the document lacks, and these panels show and set the ID the view
// names, never the placeholder's. The plain twins of those views (the framework's own classes,
// which some documents name) are edited alike.
#pragma once

#include <span>

#include "attributes/PanelRows.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/Icon.h"

class TProtoDocument;

// The icon's ID and whether it is a colour icon ('cicn'). An ID that cannot be installed is
// ignored; the colour flag is applied all the same.
class TIconBlock : public TBlockOf<TIconBlock, TIcon> {
public:
    static const std::span<const PanelRow<TIcon>> kRows;

    void HandleDataChange(TView* view) override;
};

// The pattern's ID and whether it is a colour pattern ('ppat'). Applied, the pattern is loaded
// with the document's scratch file current: colour asked for but only a 'PAT ' there ends
// monochrome; neither there is the Resource Manager's error, the view keeping the ID.
class TPatternBlock : public TBlockOf<TPatternBlock, TPattern> {
public:
    static const std::span<const PanelRow<TPattern>> kRows;

    void HandleDataChange(TView* view) override;
};

// The picture's ID.
class TPictureBlock : public TBlockOf<TPictureBlock, TPicture> {
public:
    static const std::span<const PanelRow<TPicture>> kRows;

    void HandleDataChange(TView* view) override;
};

// A popup's menu ID, title width and current item. The menu is the document's: one only the
// application holds is copied into the scratch file first, and one that exists nowhere gets the
// application's placeholder menu copied in under its ID.
class TPopupBlock : public TBlockOf<TPopupBlock, TPopup> {
public:
    static const std::span<const PanelRow<TPopup>> kRows;

    void HandleDataChange(TView* view) override;

    // Gives the popup the menu of the ID, loaded from the file MoveToScratch answers, never a
    // menu of the same ID the application has loaded for itself.
    void InstallNewMenu(TPopup* popup, SInt16 currentItem, SInt16 menuID, bool useResMenu, ResType resType);
    // The file to load the menu from: the document's file or scratch file that holds it, else the
    // scratch file after the application's resource (refNum the application's file) or its
    // placeholder menu (refNum 0) was copied there under menuID, named "Dummy".
    SInt16 MoveToScratch(SInt16 refNum, SInt16 menuID, ResType type);

protected:
    // The document of the attributes window the panel is in; the failure for a missing part
    // without one.
    TProtoDocument& WindowDocument() const;
};

// The 3.0 popup panel: also the title's justification and style, whether the names of a
// resource type are added to the menu and that type, and the title with its list and index.
class TPopupBlockThree : public TBlockOf<TPopupBlockThree, TPopup, TPopupBlock> {
public:
    static const std::span<const PanelRow<TPopup>> kRows;
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

    // The edit-mode popup takes the menu from the document's file that holds it, else shows its
    // placeholder. A menu that cannot be installed (-32768) still moves the current item.
    void InstallNewMenu(TPopup* popup, SInt16 currentItem, SInt16 menuID);
};

// Whether the radio button starts on, and its title.
class TRadioBlock : public TBlockOf<TRadioBlock, TRadio> {
public:
    static const std::span<const PanelRow<TRadio>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 radio panel: the state also becomes the one streamed; the title cluster.
class TRadioBlockThree : public TBlockOf<TRadioBlockThree, TRadio, TRadioBlock> {
public:
    static const std::span<const PanelRow<TRadio>> kRows;
    static std::vector<PanelRowLayout> Layout() {
        return {{'INON', PanelControl::kCheckBox}, {'LCLU', PanelControl::kLabelCluster}};
    }

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};
