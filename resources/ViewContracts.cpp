#include "resources/ViewContracts.h"

#include "resources/ApplicationResourceIDs.h"

namespace {

using Ids = std::vector<ViewIdentifierContract>;

Ids Join(std::initializer_list<Ids> parts) {
    Ids all;
    for (const Ids& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What every behavior helper's panel operations find (TBehaviorHelper).
const Ids kBehaviorFields = {
    {'CLSN', "TEditText"}, {'CLID', "TEditText"}, {'NABL', "TCheckBox"}, {'IDLE', "TCheckBox"},
    {'IFRQ', "TNumberText"},
};
// What every adorner helper's panel operations find (TAdornerHelper).
const Ids kAdornerFields = {{'CLSN', "TEditText"}, {'CLID', "TEditText"}, {'FDEL', "TCheckBox"}};
// The sizer helpers' associated view and association (TBaseSizerHelper).
const Ids kSizerFields = {
    {'et00', "TEditText"}, {'clus', "TCluster"},
    {'rb00', "TRadio", nullptr, 'clus'}, {'rb01', "TRadio", nullptr, 'clus'}, {'rb02', "TRadio", nullptr, 'clus'},
};
// Every template item panel (TCLSSHelper); the window's header holds the class name and ID.
const Ids kItemFields = {{'stat', "TStaticText"}, {'NAME', "TEditText"}};
const std::vector<IdentifierType> kNoClassFields = {'CLSN', 'CLID'};

Ids Radios(IdentifierType cluster, std::initializer_list<IdentifierType> radios) {
    Ids ids = {{cluster, "TCluster"}};
    for (IdentifierType radio : radios) ids.push_back({radio, "TRadio", nullptr, cluster});
    return ids;
}

// What TBedornWnd finds in the behaviors, adorners and template data windows.
const Ids kBedornerWindow = {
    {'MNVW', "TView"}, {'NOBD', "TView", nullptr, 'MNVW'}, {'DFVW', "TView", nullptr, 'MNVW'},
    {'SPCL', "TStaticText", nullptr, 'DFVW'}, {'AVRP', "TTextListView", "TAvailListView"},
    {'ATRP', "TTextListView", "TAttachedListView"}, {'MSCR', "TScroller"},
    {'ADD1', "TButton"}, {'DEL1', "TButton"}, {'APLY', "TButton"}, {'RVRT', "TButton"},
};

// The Rez format dialogs (TPrefDialogView, T3PrefDialogView).
const Ids kRezPrefs = {
    {'GTOL', "TCheckBox"}, {'DTOL', "TCheckBox"}, {'DQSL', "TCheckBox"},
    {'SLSL', "TCheckBox"}, {'PISL', "TCheckBox"}, {'SISL', "TCheckBox"}, {'NCSL', "TCheckBox"},
    {'VFSL', "TCheckBox"}, {'CMTS', "TCheckBox"}, {'CRB4', "TCheckBox"}, {'DSXT', "TCheckBox"},
    {'MRPB', "TCheckBox"}, {'chct', "TNumberText"}, {'SAMP', "TTEView"}, {'okay', "TButton"},
};

}  // namespace

std::span<const ViewResourceContract> ApplicationViewContracts() {
    static const std::vector<ViewResourceContract> contracts = {
        // The clipboard view the application builds for every copy (CreateClipsProtoView).
        {kClipViewID, "TPasteVVV", {}},

        // New proto windows (TWSDialogView::MakeWindow): any window, read in editor mode.
        {kNewProtoWindowViewID, "TWindow", {}},
        {kNewFloatingProtoWindowViewID, "TFloatWindow", {}},
        // Worksheets (TWorksheetWindow).
        {kWorksheetViewID, "TWindow",
         {{'scrl', "TScroller", "TWSScroller"}, {'DLOG', "TDialogView", "TWSDialogView"},
          {'inWd', "TCheckBox", nullptr, 'DLOG'}, {'WArb', "TButton", nullptr, 'DLOG'}},
         "TWorksheetWindow"},
        {kRunWorksheetViewID, "TWindow", {{'scrl', "TScroller", "TWSScroller"}, {'stat', "TStaticText"}},
         "TWorksheetWindow"},
        // The attributes window (TAttributesWindow, TAMPalette).
        {kAttributesWindowViewID, "TWindow",
         {{'scrl', "TScroller"}, {'TVEW', "TView", "TAttributesView", 'scrl'}, {'ENTR', "TButton"},
          {'RVRT', "TButton"}},
         "TAttributesWindow"},
        // The hierarchy window (THierarchyWindow).
        {kHierarchyWindowViewID, "TWindow", {{'DCMP', "TView", "TDecompView", 'scrl'}}, "THierarchyWindow"},
        // The measure window (MakeMeasurementWindow, TMeasurement).
        {kMeasureWindowViewID, "TFloatWindow",
         {{'SHRZ', "TStaticText"}, {'SVRT', "TStaticText"}, {'LHRZ', "TStaticText"}, {'LVRT', "TStaticText"},
          {'VLBL', "TStaticText"}},
         "TProtoMeasureWindow"},
        // The Rez source window (TDotRWindow, TDotRPalette).
        {kRezWindowViewID, "TWindow", {{'RTXT', "TMLTEView"}, {'SAVE', "TButton"}, {'APND', "TButton"}},
         "TDotRWindow"},
        // The class-template list (TCLSSViewWindow through TViewerWindow).
        {kClassTemplateListViewID, "TWindow",
         {{'LstV', "TTextGridView", "TCViewerGridView"}, {'ProP', "TView", "TViewerPalette"},
          {'ProR', "TStaticText"}, {'RenV', "TButton", nullptr, 'ProP'}, {'NewW', "TButton", nullptr, 'ProP'},
          {'NewV', "TButton", nullptr, 'ProP'}},
         "TCLSSViewWindow"},
        // Behaviors, adorners and template data (TBedornWnd, TCLSSWnd).
        {kBehaviorsWindowViewID, "TWindow", kBedornerWindow, "TActBuildWind"},
        {kAdornersWindowViewID, "TWindow", kBedornerWindow, "TAdornWnd"},
        {kTemplateDataWindowViewID, "TWindow",
         Join({kBedornerWindow,
               {{'CLSN', "TEditText", nullptr, 'DFVW'}, {'CLID', "TEditText", nullptr, 'DFVW'},
                {'BSID', "TStaticText", nullptr, 'DFVW'}}}),
         "TCLSSWnd"},
        // Find (the find commands).
        {kFindByLabelViewID, "TWindow", {{'edit', "TEditText"}, {'chkb', "TCheckBox"}, {'okay', "TButton"}}},
        {kFindResultsViewID, "TWindow", {{'txtg', "TTextGridView", "TFindTextListView"}}},
        {kFindByClassViewID, "TWindow",
         {{'edit', "TEditText"}, {'chkv', "TCheckBox"}, {'chkb', "TCheckBox"}, {'chka', "TCheckBox"},
          {'chkd', "TCheckBox"}, {'okay', "TButton"}}},
        {kFindByResourceIDViewID, "TWindow",
         Join({{{'nmbr', "TNumberText"}, {'okay', "TButton"}},
               Radios('clus', {'pict', 'icon', 'sicn', 'patt', 'popu', 'str#', 'txts'})})},
        // Preferences (CPrefs::TriggerPrefDlg).
        {kRez3PrefsViewID, "TWindow",
         Join({kRezPrefs, {{'PRDV', "TDialogView", "T3PrefDialogView"}, {'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}}})},
        {kGeneralPrefsViewID, "TWindow",
         Join({{{'PRDV', "TDialogView", "TGPrefsDialogView"}, {'lstf', "TTextListView", "TFileListView"},
                {'addf', "TButton"}, {'delf', "TButton"}, {'okay', "TButton"}, {'ibco', "TCheckBox"},
                {'ibbc', "TCheckBox"}, {'iabc', "TCheckBox"}, {'nv20', "TCheckBox"}, {'file', "TStaticText"}},
               Radios('clu2', {'curd', 'afil'})})},
        {kRez2PrefsViewID, "TWindow", Join({kRezPrefs, {{'PRDV', "TDialogView", "TPrefDialogView"}}})},

        // Helper panels, named by the helper lists (TBedornerHelper::GetPanel).
        {kBehaviorPanelID, "TView", kBehaviorFields},
        {kDialogBehaviorPanelID, "TView",  // TDialogBehaviorHelper
         Join({kBehaviorFields, {{'Mode', "TCheckBox"}, {'Ditm', "TEditText"}, {'Citm', "TEditText"}}})},
        {kTabberPanelID, "TView", Join({kBehaviorFields, {{'recu', "TCheckBox"}}})},  // TTabberHelper
        {kDragDropPanelID, "TView",  // TDragDropBehaviorHelper
         Join({kBehaviorFields, {{'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}, {'et00', "TEditText"}},
               Radios('clus', {'rb00', 'rb01', 'rb02', 'rb03', 'rb04'})})},
        {kAlertResponderPanelID, "TView",  // TAlertResponderHelper
         Join({kBehaviorFields, {{'ETID', "TEditText"}}, Radios('clus', {'radb', 'rad2', 'rad1', 'rad0'}),
               Radios('clu0', {'rad3', 'radB', 'radA', 'radC'})})},
        {kExpandResponderPanelID, "TView",  // TExpandResponderHelper
         Join({kBehaviorFields,
               {{'ETID', "TEditText"}, {'SSZV', "TNumberText"}, {'SSZH', "TNumberText"}, {'SPID', "TNumberText"},
                {'BPID', "TNumberText"}, {'rad1', "TRadio"}, {'rad2', "TRadio"}}})},
        {kGridFillResponderPanelID, "TDialogView",  // TGridFillResponderHelper
         Join({kBehaviorFields,
               {{'#COL', "TNumberText"}, {'#ROW', "TNumberText"}, {'COLW', "TEditText"}, {'ROWH', "TEditText"},
                {'tevw', "TTEView", "TGridFillTEView"}}}),
         "TGridFillDialogView"},
        {kOpenWindowResponderPanelID, "TView",  // TOpenWindResponderHelper
         Join({kBehaviorFields,
               {{'NTID', "TNumberText"}, {'MNID', "TNumberText"}, {'CKBX', "TCheckBox"}, {'MWND', "TCheckBox"},
                {'DOCH', "TCheckBox"}, {'MODN', "TCheckBox"}, {'MENU', "TCheckBox"}}})},
        {kShowHideResponderPanelID, "TView",  // TShowHideResponderHelper
         Join({kBehaviorFields, {{'ETID', "TEditText"}}, Radios('clus', {'rad1', 'rad2', 'rad3'}),
               Radios('clu0', {'radA', 'radB', 'radC'})})},
        {kBeepResponderPanelID, "TView", Join({kBehaviorFields, {{'NTID', "TNumberText"}}})},  // TSysBeepResponderHelper
        {kSpecSizerPanelID, "TView",  // TBaseSizerHelper, TBottomSizerHelper, TRightSizerHelper
         Join({kBehaviorFields, kSizerFields, {{'st00', "TStaticText"}}})},
        {kSizerPanelID, "TView",  // TSizerHelper
         Join({kBehaviorFields, kSizerFields, Radios('cl00', {'rb03', 'rb04', 'rb05', 'rb06', 'rb07'}),
               Radios('cl01', {'rb08', 'rb09', 'rb10', 'rb11', 'rb12', 'rb13'})})},
        {kMultiSizerPanelID, "TView",  // TMultiSizerHelper
         Join({kBehaviorFields, kSizerFields, Radios('cl00', {'rb03', 'rb04', 'rb05', 'rb06', 'rb07'}),
               Radios('cl01', {'rb08', 'rb09', 'rb10', 'rb11', 'rb12'}),
               Radios('cl02', {'rb13', 'rb14', 'rb15', 'rb16', 'rb17'}),
               Radios('cl03', {'rb18', 'rb19', 'rb20', 'rb21', 'rb22'})})},
        {kAdornerPanelID, "TView", kAdornerFields},
        {kCompatibilityAdornerPanelID, "TView",  // TCompatibilityAdornerHelper
         Join({kAdornerFields,
               {{'TOP ', "TCheckBox"}, {'LEFT', "TCheckBox"}, {'BOTT', "TCheckBox"}, {'RGHT', "TCheckBox"},
                {'PATF', "TCheckBox"}, {'OVAL', "TCheckBox"}, {'RRCT', "TCheckBox"}, {'SHAD', "TCheckBox"}}})},
        {kBooleanItemPanelID, "TView", Join({kItemFields, Radios('clus', {'rad1', 'rad2'})}), nullptr,
         kNoClassFields},  // TBoolTemplateHelper
        {kNumberItemPanelID, "TView",  // TByteTemplateHelper, TShortTemplateHelper, TLongTemplateHelper
         Join({kItemFields, {{'NTID', "TNumberText", "THexNumText"}, {'shex', "TCheckBox"}}}), nullptr,
         kNoClassFields},
        {kTextItemPanelID, "TView", Join({kItemFields, {{'ETID', "TEditText"}}}), nullptr,
         kNoClassFields},  // the char, ID type, string, float and double template helpers
    };
    return contracts;
}
