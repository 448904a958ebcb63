// The panels of the helpers that the behaviors, adorners and class-template data windows offer:
// each shows one helper's fields, found by the helper through their identifiers.
#include <algorithm>
#include <functional>

#include "framework/views/TEView.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"

namespace {

// Every panel is this wide whatever its rows hold. Only the height varies, and Finish sets it.
inline constexpr SInt32 kPanelWidth = 320;
// Each row's label takes this much width, and its field starts after it.
inline constexpr SInt32 kPanelLabelWidth = 96;
inline constexpr SInt32 kPanelMargin = 8;  // the panel area draws its own frame around the panel
inline constexpr SInt32 kNameWidth = 180;
inline constexpr SInt32 kIdentifierWidth = 48;
inline constexpr SInt32 kNumberWidth = 60;
inline constexpr SInt32 kClusterWidth = 196;
// A longer alert text would make the view resource unreadable to the programs that read it.
inline constexpr SInt32 kMaxAlertMessage = 254;
inline constexpr SInt32 kMaxGridCells = 1000;  // columns or rows a grid-fill responder describes

// Every panel is a plain view at the origin, as high as its rows.
std::unique_ptr<TView> NewPanel(std::string_view systemClass = "TView", std::string_view frameworkClass = "TView") {
    // The view is created under both a system class name and a framework class name. Both are
    // plain TView unless the caller names others.
    std::unique_ptr<TView> panel = NewSystemViewBase(systemClass, frameworkClass);
    // The height starts at zero because the rows are not known yet. Finish gives the real height
    // once the form is filled.
    PlaceView(*panel, 0, 0, kPanelWidth, 0);
    return panel;
}

std::unique_ptr<TView> Finish(std::unique_ptr<TView> panel, const CFormLayout& form) {
    // The height is the form's Top() after the last row plus kPanelMargin. For example, a form
    // whose Top() ends at 120 gives a panel 128 high, with a bottom margin equal to the top margin
    // of 8.
    panel->Resize(CLongPoint_AC(kPanelWidth, form.Top() + kPanelMargin), false);
    return panel;
}

// A panel whose form the caller fills; its height follows the form.
std::unique_ptr<TView> FormPanel(CViewTexts& texts, const std::function<void(CFormLayout&)>& fill) {
    // The form starts one margin in from the panel's left and top edges.
    auto panel = NewPanel();
    CFormLayout form(*panel, texts, kPanelMargin, kPanelMargin, kPanelLabelWidth);
    // The rows must all be added before Finish, because the height is read from where the form
    // ends.
    fill(form);
    return Finish(std::move(panel), form);
}

void BehaviorFields(CFormLayout& form) {
    // The class name is at most 63 characters. The identifier is at most 4 characters, one
    // four-character code.
    form.Edit("Class:", 'CLSN', kNameWidth, 63);
    form.Edit("Identifier:", 'CLID', kIdentifierWidth, 4);
    // The "Enabled" check starts on.
    form.Check('NABL', "Enabled", true);
    // This is the largest SInt32 value, the upper bound of the idle interval.
    constexpr SInt32 kMostTicks = 0x7FFFFFFF;
    // The field is at least kNumberWidth wide, and wider if NumberFieldWidth needs more room to
    // show numbers up to kMostTicks. The 'IDLE' check goes with the 'IFRQ' number, which accepts 0
    // to kMostTicks ticks.
    form.CheckedNumber('IDLE', "Idle every", 'IFRQ', std::max(kNumberWidth, NumberFieldWidth(0, kMostTicks)), 0, 0,
                       kMostTicks, "ticks");
}

void AdornerFields(CFormLayout& form) {
    form.Edit("Class:", 'CLSN', kNameWidth, 63);
    form.Edit("Identifier:", 'CLID', kIdentifierWidth, 4);
    // "Free with its view" starts checked.
    form.Check('FDEL', "Free with its view", true);
}

// The shared behavior rows alone fill this panel, so BehaviorFields is passed straight in as the
// fill.
std::unique_ptr<TView> BehaviorPanel(CViewTexts& texts) { return FormPanel(texts, BehaviorFields); }

std::unique_ptr<TView> DialogBehaviorPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        // The "Modal" check starts on. The default and cancel items are identifiers of up to 4
        // characters each.
        form.Check('Mode', "Modal", true);
        form.Edit("Default item:", 'Ditm', kIdentifierWidth, 4);
        form.Edit("Cancel item:", 'Citm', kIdentifierWidth, 4);
    });
}

std::unique_ptr<TView> TabberPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        // "Tab into nested views" starts checked.
        form.Check('recu', "Tab into nested views", true);
    });
}

std::unique_ptr<TView> DragDropPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        form.Check('cb00', "Can be dragged");
        form.Check('cb01', "Accepts drops");
        // The five move choices share one radio cluster, 'clus', with the buttons rb00 to rb04.
        form.Radios("Moves", 'clus',
                    {{'rb00', "Never"},
                     {'rb01', "Within its view"},
                     {'rb02', "Within its window"},
                     {'rb03', "Within its context"},
                     {'rb04', "Anywhere in Vantix"}},
                    kClusterWidth);
        // The context is another view identifier of up to 4 characters.
        form.Edit("Context:", 'et00', kIdentifierWidth, 4);
    });
}

std::unique_ptr<TView> AlertResponderPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        // The field is 20 wider than a name field. Its text is capped at kMaxAlertMessage
        // characters.
        form.Edit("Message:", 'ETID', kNameWidth + 20, kMaxAlertMessage);
        // The button identifiers are not in label order ('radb', 'rad2', 'rad1', 'rad0'). If the
        // labels are reordered, each identifier must move with its label, because the helper reads
        // identifiers, not positions.
        form.Radios("Icon", 'clus', {{'radb', "None"}, {'rad2', "Stop"}, {'rad1', "Note"}, {'rad0', "Caution"}},
                    kClusterWidth);
        // The alert choice sits in its own cluster, 'clu0', so choosing an alert does not clear
        // the icon choice.
        form.Radios("Alert", 'clu0',
                    {{'rad3', "ALRT 1000"}, {'radB', "ALRT 1001"}, {'radA', "ALRT 1002"}, {'radC', "ALRT 1003"}},
                    kClusterWidth);
    });
}

std::unique_ptr<TView> ExpandResponderPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        form.Edit("View:", 'ETID', kIdentifierWidth, 4);
        // The sizes and picture numbers are limited to the signed 16-bit range, −32768 to 32767,
        // and each starts at 0.
        form.Number("Small height:", 'SSZV', kNumberWidth, 0, -32768, 32767);
        form.Number("Small width:", 'SSZH', kNumberWidth, 0, -32768, 32767);
        form.Number("Small picture:", 'SPID', kNumberWidth, 0, -32768, 32767);
        form.Number("Big picture:", 'BPID', kNumberWidth, 0, -32768, 32767);
        // "Big" and "Small" share the 'clus' cluster, so only one can be chosen.
        form.Radios("Starts", 'clus', {{'rad1', "Big"}, {'rad2', "Small"}}, kClusterWidth);
    });
}

std::unique_ptr<TView> GridFillResponderPanel(CViewTexts& texts) {
    // Becomes a TGridFillDialogView, the panel root that class is made for.
    auto panel = NewPanel("TGridFillDialogView", "TDialogView");
    CFormLayout form(*panel, texts, kPanelMargin, kPanelMargin, kPanelLabelWidth);
    BehaviorFields(form);
    // The column and row counts run from 0 to kMaxGridCells and start at 0.
    form.Number("Columns:", '#COL', kNumberWidth, 0, 0, kMaxGridCells);
    form.Number("Rows:", '#ROW', kNumberWidth, 0, 0, kMaxGridCells);
    // The column widths and row heights are typed as text, up to 255 characters each.
    form.Edit("Column widths:", 'COLW', kNameWidth, 255);
    form.Edit("Row heights:", 'ROWH', kNameWidth, 255);
    std::unique_ptr<TTEView> cells = NewSystemView<TTEView>("TGridFillTEView");
    // Auto-wrap is off, so a long line of cell text stays one line instead of wrapping.
    cells->SetAutoWrap(false);
    // The cell-text area is kNameWidth wide and 80 high, and its identifier is 'tevw'.
    form.Area("Cell texts:", std::move(cells), 'tevw', kNameWidth, 80);
    return Finish(std::move(panel), form);
}

std::unique_ptr<TView> OpenWindowResponderPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        form.Number("Window ID:", 'NTID', kNumberWidth, 0, -32768, 32767);
        // The command starts at 1, while the window ID starts at 0.
        form.Number("Command:", 'MNID', kNumberWidth, 1, -32768, 32767);
        form.Check('CKBX', "Open it for the document");
        form.Check('MWND', "Open a new window each time");
        // This label row has no identifier, so no helper finds it. It heads the three checks below
        // it.
        form.Text("Opens on:", kNoIdentifier, kNameWidth, "");
        // Of the three triggers, only "Events" starts checked.
        form.Check('DOCH', "Events", true);
        form.Check('MODN', "Mouse clicks");
        form.Check('MENU', "The command");
    });
}

std::unique_ptr<TView> ShowHideResponderPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        form.Edit("View:", 'ETID', kIdentifierWidth, 4);
        // Showing and enabling are two separate clusters, 'clus' and 'clu0', so one choice is made
        // from each.
        form.Radios("Showing", 'clus', {{'rad1', "Show"}, {'rad2', "Hide"}, {'rad3', "Show or hide in turn"}},
                    kClusterWidth);
        form.Radios("Enabling", 'clu0', {{'radA', "Enable"}, {'radB', "Disable"}, {'radC', "Enable while shown"}},
                    kClusterWidth);
    });
}

std::unique_ptr<TView> BeepResponderPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        // The beep count starts at 1 and accepts 0 to 32767.
        form.Number("Beeps:", 'NTID', kNumberWidth, 1, 0, 32767);
    });
}

// These rows are shared by the sizer, sizer-mode and multi-sizer panels. They use 'et00' and the
// cluster 'clus' with rb00 to rb02, so later clusters on those panels number their buttons from
// rb03.
void SizerFields(CFormLayout& form) {
    form.Edit("Follows view:", 'et00', kIdentifierWidth, 4);
    form.Radios("Which is its", 'clus', {{'rb00', "Child"}, {'rb01', "Peer"}, {'rb02', "Parent"}}, kClusterWidth);
}

std::unique_ptr<TView> SpecSizerPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        form.Text("Sizer:", 'st00', kNameWidth, "");  // the helper names its class here
        // The shared sizer rows come after the class-name text that the helper fills in.
        SizerFields(form);
    });
}

std::unique_ptr<TView> SizerPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        SizerFields(form);
        // The "Changes" cluster ('cl00', rb03 to rb07) and the "Adjusts" cluster ('cl01', rb08 to
        // rb13) continue the button numbering from SizerFields.
        form.Radios("Changes", 'cl00',
                    {{'rb03', "Nothing"}, {'rb04', "Top"}, {'rb05', "Left"}, {'rb06', "Height"}, {'rb07', "Width"}},
                    kClusterWidth);
        form.Radios("Adjusts", 'cl01',
                    {{'rb08', "Not at all"},
                     {'rb09', "By top or left"},
                     {'rb10', "By bottom or right"},
                     {'rb11', "In proportion"},
                     {'rb12', "Mode -1"},
                     {'rb13', "Mode -2"}},
                    kClusterWidth);
    });
}

std::unique_ptr<TView> MultiSizerPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        BehaviorFields(form);
        SizerFields(form);
        // Each Edge holds one edge's label, its cluster and its five button identifiers.
        struct Edge {
            const char* label;
            IdentifierType cluster;
            IdentifierType radios[5];
        };
        // The four edges use clusters cl00 to cl03 and the buttons rb03 to rb22, five per edge,
        // numbered on from SizerFields' rb00 to rb02.
        const Edge edges[] = {{"Top edge", 'cl00', {'rb03', 'rb04', 'rb05', 'rb06', 'rb07'}},
                              {"Left edge", 'cl01', {'rb08', 'rb09', 'rb10', 'rb11', 'rb12'}},
                              {"Bottom edge", 'cl02', {'rb13', 'rb14', 'rb15', 'rb16', 'rb17'}},
                              {"Right edge", 'cl03', {'rb18', 'rb19', 'rb20', 'rb21', 'rb22'}}};
        // Index i labels edge.radios[i] on every edge. For example, the top edge's third button,
        // rb05, reads "By bottom or right". The arrays and the loop bound must all stay at five.
        const char* const adjustments[] = {"Not at all", "By top or left", "By bottom or right", "Mode -1", "Mode -2"};
        for (const Edge& edge : edges) {
            std::vector<ButtonSpec> radios;
            for (int i = 0; i < 5; ++i) radios.push_back({edge.radios[i], adjustments[i]});
            form.Radios(edge.label, edge.cluster, radios, kClusterWidth);
        }
    });
}

std::unique_ptr<TView> AdornerPanel(CViewTexts& texts) { return FormPanel(texts, AdornerFields); }

std::unique_ptr<TView> CompatibilityAdornerPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        AdornerFields(form);
        form.Text("Draws:", kNoIdentifier, kNameWidth, "");
        // The rows AdornmentChecks adds come under the unidentified "Draws:" label.
        AdornmentChecks(form);
    });
}

// Item panels show the item type in 'stat' and the item's name in 'NAME'; the window's header
// holds the template's class name and ID, so the panels have none of their own.
void ItemFields(CFormLayout& form) {
    form.Text("Type:", 'stat', kNameWidth, "");
    // The item name is editable, up to 255 characters.
    form.Edit("Name:", 'NAME', kNameWidth, 255);
}

std::unique_ptr<TView> BooleanItemPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        ItemFields(form);
        // "True" and "False" share one cluster, 'clus'.
        form.Radios("Value", 'clus', {{'rad1', "True"}, {'rad2', "False"}}, kClusterWidth);
    });
}

std::unique_ptr<TView> NumberItemPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        ItemFields(form);
        // The number switches to hexadecimal with the check box beside it, in the same view.
        form.Number("Value:", 'NTID', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF, "THexNumText");
        form.Check('shex', "Hexadecimal");
    });
}

std::unique_ptr<TView> TextItemPanel(CViewTexts& texts) {
    return FormPanel(texts, [](CFormLayout& form) {
        ItemFields(form);
        // Character, code, string, float and double items all edit their value here, as text of up
        // to 255 characters.
        form.Edit("Value:", 'ETID', kNameWidth, 255);
    });
}

}  // namespace

std::vector<ViewResourceSource> HelperPanelViewResources() {
    // Each entry ties a panel ID, the same IDs the helper lists name, to its resource name and to
    // the function that builds the panel.
    return {
        {kBehaviorPanelID, "Behavior Panel", nullptr, BehaviorPanel},
        {kDialogBehaviorPanelID, "Dialog Behavior Panel", nullptr, DialogBehaviorPanel},
        {kTabberPanelID, "Tabber Panel", nullptr, TabberPanel},
        {kDragDropPanelID, "Drag and Drop Panel", nullptr, DragDropPanel},
        {kAlertResponderPanelID, "Alert Responder Panel", nullptr, AlertResponderPanel},
        {kExpandResponderPanelID, "Expand Responder Panel", nullptr, ExpandResponderPanel},
        {kGridFillResponderPanelID, "Grid Fill Responder Panel", nullptr, GridFillResponderPanel},
        {kOpenWindowResponderPanelID, "Open Window Responder Panel", nullptr, OpenWindowResponderPanel},
        {kShowHideResponderPanelID, "Show or Hide Responder Panel", nullptr, ShowHideResponderPanel},
        {kBeepResponderPanelID, "Beep Responder Panel", nullptr, BeepResponderPanel},
        {kSpecSizerPanelID, "Sizer Panel", nullptr, SpecSizerPanel},
        {kSizerPanelID, "Sizer Mode Panel", nullptr, SizerPanel},
        {kMultiSizerPanelID, "Multi-Sizer Panel", nullptr, MultiSizerPanel},
        {kAdornerPanelID, "Adorner Panel", nullptr, AdornerPanel},
        {kCompatibilityAdornerPanelID, "Compatibility Adorner Panel", nullptr, CompatibilityAdornerPanel},
        {kBooleanItemPanelID, "Boolean Item Panel", nullptr, BooleanItemPanel},
        {kNumberItemPanelID, "Number Item Panel", nullptr, NumberItemPanel},
        {kTextItemPanelID, "Text Item Panel", nullptr, TextItemPanel},
    };
}
