/*
 * Lists what each 'View' resource the application builds must hold: its resource ID, the class of
 * its root view, and entries giving an identifier, a class, an optional second class name and an
 * optional further identifier. Groups of entries that several resources share are named constants
 * in the anonymous namespace. They are combined with Join, which concatenates lists, and Radios,
 * which makes a cluster entry followed by its radios. ApplicationViewContracts assembles the table
 * from these once, on its first call, and answers a span over it. Some contracts add a class name
 * after their entries, and a few also add a list of identifiers.
 */
#include "resources/ViewContracts.h"

#include "resources/ApplicationResourceIDs.h"

namespace {

using Ids = std::vector<ViewIdentifierContract>;

// Concatenates the lists in the order given, each keeping its own order. Nothing is sorted or
// removed, so an identifier present in two parts appears twice, and an empty initializer list
// gives an empty result. For kTemplateDataWindowViewID, the 11 entries of kBedornerWindow come
// first and the three entries tied to 'DFVW' follow, 14 in all.
Ids Join(std::initializer_list<Ids> parts) {
    Ids all;
    // The parts are const references, so insert copies their entries; the named constants stay
    // intact and the same list can feed any number of contracts.
    for (const Ids& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What every behavior helper's panel operations find (TBehaviorHelper).
const Ids kBehaviorFields = {
    {'CLSN', "TEditText"}, {'CLID', "TEditText"}, {'NABL', "TCheckBox"}, {'IDLE', "TCheckBox"}, {'IFRQ', "TNumberText"},
};
// What every adorner helper's panel operations find (TAdornerHelper).
const Ids kAdornerFields = {{'CLSN', "TEditText"}, {'CLID', "TEditText"}, {'FDEL', "TCheckBox"}};
// The sizer helpers' associated view and association (TBaseSizerHelper).
const Ids kSizerFields = {
    {'et00', "TEditText"},
    {'clus', "TCluster"},
    {'rb00', "TRadio", nullptr, 'clus'},
    {'rb01', "TRadio", nullptr, 'clus'},
    {'rb02', "TRadio", nullptr, 'clus'},
};
// Every template item panel (TCLSSHelper); the window's header holds the class name and ID.
const Ids kItemFields = {{'stat', "TStaticText"}, {'NAME', "TEditText"}};
// The identifiers 'CLSN' and 'CLID', placed after a nullptr class name as the last member of the
// three item panel contracts. Both appear among the entries that the template editor and template
// data window contracts tie to 'DFVW'. In return, the template editor's own last member, {'NAME',
// 'stat'}, names the two identifiers of kItemFields, so each side lists the other's fields in that
// place. These are bare IdentifierType values, not entries, so they carry no class.
const std::vector<IdentifierType> kNoClassFields = {'CLSN', 'CLID'};

// Builds one cluster entry followed by one radio entry per identifier, in the given order.
// Radios('clus', {'rad1', 'rad2'}) gives three entries: {'clus', "TCluster"}, {'rad1', "TRadio",
// nullptr, 'clus'} and {'rad2', "TRadio", nullptr, 'clus'}. An empty radio list gives the cluster
// alone. The cluster entry gets no second class name, so clusters that need one, such as
// kLabelCluster's "TLabelCluster", are written out entry by entry.
Ids Radios(IdentifierType cluster, std::initializer_list<IdentifierType> radios) {
    Ids ids = {{cluster, "TCluster"}};
    // Each radio gets nullptr as its second class name and the cluster identifier as its last
    // member, which ties it to the cluster written first. The alert responder panel joins two such
    // groups, 'clus' and 'clu0', and each radio is tied to its own cluster.
    for (IdentifierType radio : radios) ids.push_back({radio, "TRadio", nullptr, cluster});
    return ids;
}

// The title cluster of the 3.0 control panels (TLabelCluster).
const Ids kLabelCluster = {
    {'LCLU', "TCluster", "TLabelCluster"},    {'LABL', "TEditText", nullptr, 'LCLU'},
    {'PSID', "TPopup", nullptr, 'LCLU'},      {'PNDX', "TPopup", nullptr, 'LCLU'},
    {'STID', "TNumberText", nullptr, 'LCLU'}, {'SNDX', "TNumberText", nullptr, 'LCLU'},
};
// The text style cluster (TTextStyleCluster), which needs the panel's 'SAMP'.
const Ids kTextStyleCluster = {
    {'CPEN', "TCluster", "TTextStyleCluster"},     {'TSTN', "TNumberText", nullptr, 'CPEN'},
    {'TSTP', "TPopup", "TTextStylePopup", 'CPEN'}, {'CPOF', "TCheckBox", nullptr, 'CPEN'},
    {'TSNM', "TStaticText", nullptr, 'CPEN'},      {'SAMP', "TStaticText"},
};
// The style cluster has nine entries: 'CSTL' with the second class name "TStyleCluster", then one
// radio, 'plyn', and seven check boxes, all tied to 'CSTL'. Because it mixes a radio with check
// boxes, it is written out rather than made by Radios. It is joined into the text style dialog
// after that dialog's ten own entries, and into the 3.0 popup panel 1259 after its justification
// radios.
const Ids kStyleCluster = {
    {'CSTL', "TCluster", "TStyleCluster"},  {'plyn', "TRadio", nullptr, 'CSTL'},
    {'bold', "TCheckBox", nullptr, 'CSTL'}, {'ital', "TCheckBox", nullptr, 'CSTL'},
    {'undr', "TCheckBox", nullptr, 'CSTL'}, {'outl', "TCheckBox", nullptr, 'CSTL'},
    {'shad', "TCheckBox", nullptr, 'CSTL'}, {'cond', "TCheckBox", nullptr, 'CSTL'},
    {'extd', "TCheckBox", nullptr, 'CSTL'},
};
// Every view's own fields (TViewBlock).
const Ids kViewFields = {
    {'HPOP', "TPopup"},      {'VPOP', "TPopup"},      {'SHWN', "TCheckBox"},   {'NABL', "TCheckBox"},
    {'HLOC', "TNumberText"}, {'VLOC', "TNumberText"}, {'HSZE', "TNumberText"}, {'VSZE', "TNumberText"},
    {'CLSS', "TEditText"},   {'CLID', "TEditText"},   {'SUPR', "TStaticText"},
};
// The three check boxes that open both control panels: they are joined first into the 2.0 panel
// 1202 and the 3.0 panel 1252, ahead of each panel's own fields.
const Ids kControlFields = {{'SIZE', "TCheckBox"}, {'DIMM', "TCheckBox"}, {'HIGH', "TCheckBox"}};
// Eight check boxes, none tied to another identifier. They follow 'DLOG' and 'okay' in the
// adornment dialog and close the 2.0 control panel 1202. The compatibility adorner panel lists the
// same eight identifiers and classes inline, after kAdornerFields, instead of joining this list.
const Ids kAdornment = {
    {'TOP ', "TCheckBox"}, {'LEFT', "TCheckBox"}, {'BOTT', "TCheckBox"}, {'RGHT', "TCheckBox"},
    {'PATF', "TCheckBox"}, {'OVAL', "TCheckBox"}, {'RRCT', "TCheckBox"}, {'SHAD', "TCheckBox"},
};
// The window's fields (TWindowBlock).
const Ids kWindowFields = Join({
    {{'Trgt', "TEditText"},
     {'prID', "TNumberText", "TNumberText_MA"},
     {'vrcd', "TNumberText", "TNumberText_MA"},
     {'cwpp', "TPopup"},
     {'vcst', "TStaticText"},
     {' GO ', "TCheckBox"},
     {'Rsiz', "TCheckBox"},
     {'Zoom', "TCheckBox"},
     {'Hfck', "TCheckBox"},
     {'FonC', "TCheckBox"},
     {'DonF', "TCheckBox"},
     {'CDoc', "TCheckBox"},
     {'ODoc', "TCheckBox"},
     {'Adpt', "TCheckBox"},
     {'Stag', "TCheckBox"},
     {'Forc', "TCheckBox"},
     {'Horz', "TCheckBox"},
     {'Vert', "TCheckBox"}},
    Radios('clus', {'docP', 'dBxP', 'plan', 'altD', 'ngDP', 'mDBP', 'zmDP', 'zNDP', 'rDPr', 'cusP'}),
});
// Three number fields, 'INTV', 'MINV' and 'MAXV'. They are shared by the number text panels 1207
// and 1257, the scroll bar panels 1215 and 1265 (1265 adds its 'CDIR' radios), the progress
// indicator panel 3107 and the slider panel 3112, coming first in each joined list.
const Ids kLimits = {{'INTV', "TNumberText"}, {'MINV', "TNumberText"}, {'MAXV', "TNumberText"}};
// A number field and a "TButton" entry whose second class name, "TGetRsrcButton", also appears on
// kAttributesUnitOrder. Every pattern, popup, picture and icon panel begins with these two
// entries, in both the 2.0 form (1208–1211) and the 3.0 form (1258–1261).
const Ids kPickedResource = {{'RSID', "TNumberText"}, {'TGRB', "TButton", "TGetRsrcButton"}};
// Four number fields. They are joined into the control panels 1202 and 1252 and the text-edit view
// panels 1219 and 1269, in each case after the panel's own fields and before its adornments,
// radios or text style cluster.
const Ids kInsets = {
    {'TFLD', "TNumberText"}, {'LFLD', "TNumberText"}, {'BFLD', "TNumberText"}, {'RFLD', "TNumberText"}};

// What TBedornWnd finds in the behaviors, adorners and template data windows.
const Ids kBedornerWindow = {
    {'MNVW', "TView"},
    {'NOBD', "TView", nullptr, 'MNVW'},
    {'DFVW', "TView", nullptr, 'MNVW'},
    {'SPCL', "TStaticText", nullptr, 'DFVW'},
    {'AVRP', "TTextListView", "TAvailListView"},
    {'ATRP', "TTextListView", "TAttachedListView"},
    {'MSCR', "TScroller"},
    {'ADD1', "TButton"},
    {'DEL1', "TButton"},
    {'APLY', "TButton"},
    {'RVRT', "TButton"},
};

// The Rez format dialogs (TPrefDialogView, T3PrefDialogView).
const Ids kRezPrefs = {
    {'GTOL', "TCheckBox"}, {'DTOL', "TCheckBox"}, {'DQSL', "TCheckBox"},   {'SLSL', "TCheckBox"}, {'PISL', "TCheckBox"},
    {'SISL', "TCheckBox"}, {'NCSL', "TCheckBox"}, {'VFSL', "TCheckBox"},   {'CMTS', "TCheckBox"}, {'CRB4', "TCheckBox"},
    {'DSXT', "TCheckBox"}, {'MRPB', "TCheckBox"}, {'chct', "TNumberText"}, {'SAMP', "TTEView"},   {'okay', "TButton"},
};

}  // namespace

// Each contract gives, in order: the resource ID, the class of the root view, the identifier
// entries, and optionally a class name and then a list of identifiers. The ID is a constant from
// ApplicationResourceIDs.h, or a literal number for the attribute and extension panels and the
// last two windows. Some contracts share one entries list outright: the behaviors and adorners
// windows both use kBedornerWindow unchanged, and the 2.0 and 3.0 dialog view panels, 1204 and
// 1254, match down to their class name.
std::span<const ViewResourceContract> ApplicationViewContracts() {
    // A function-local static, so the table is built once, on the first call; C++ runs that
    // initialisation exactly once even when calls race. The attribute panels come in two runs,
    // 1201–1223 in the 2.0 form and 1251–1273 in the 3.0 form, each 3.0 panel sitting 50 above its
    // 2.0 counterpart. For example, 1216 and 1266 are the scroller panels, and 1266 adds 'RTFK' to
    // the twelve fields of 1216. The class names after these panels' entries are all on
    // kAttributesUnitOrder and satisfy IsPanelBlockName.
    static const std::vector<ViewResourceContract> contracts = {
        // The clipboard view the application builds for every copy (CreateClipsProtoView).
        {kClipViewID, "TPasteVVV", {}},

        // New proto windows (TWSDialogView::MakeWindow): any window, read in editor mode.
        {kNewProtoWindowViewID, "TWindow", {}},
        {kNewFloatingProtoWindowViewID, "TFloatWindow", {}},
        // Worksheets (TWorksheetWindow).
        {kWorksheetViewID,
         "TWindow",
         {{'scrl', "TScroller", "TWSScroller"},
          {'DLOG', "TDialogView", "TWSDialogView"},
          {'inWd', "TCheckBox", nullptr, 'DLOG'},
          {'WArb', "TButton", nullptr, 'DLOG'}},
         "TWorksheetWindow"},
        {kRunWorksheetViewID,
         "TWindow",
         {{'scrl', "TScroller", "TWSScroller"}, {'stat', "TStaticText"}},
         "TWorksheetWindow"},
        // The attributes window (TAttributesWindow, TAMPalette).
        {kAttributesWindowViewID,
         "TWindow",
         {{'scrl', "TScroller"},
          {'TVEW', "TView", "TAttributesView", 'scrl'},
          {'ENTR', "TButton"},
          {'RVRT', "TButton"}},
         "TAttributesWindow"},
        // The hierarchy window (THierarchyWindow).
        {kHierarchyWindowViewID, "TWindow", {{'DCMP', "TView", "TDecompView", 'scrl'}}, "THierarchyWindow"},
        // The measure window (MakeMeasurementWindow, TMeasurement).
        {kMeasureWindowViewID,
         "TFloatWindow",
         {{'SHRZ', "TStaticText"},
          {'SVRT', "TStaticText"},
          {'LHRZ', "TStaticText"},
          {'LVRT', "TStaticText"},
          {'VLBL', "TStaticText"}},
         "TProtoMeasureWindow"},
        // The Rez source window (TDotRWindow, TDotRPalette).
        {kRezWindowViewID, "TWindow", {{'RTXT', "TMLTEView"}, {'SAVE', "TButton"}, {'APND', "TButton"}}, "TDotRWindow"},
        // The view list (TViewWindow, TViewerWindow).
        {kViewListViewID,
         "TWindow",
         {{'LstV', "TTextListView", "TVVTextListView"},
          {'ProP', "TView", "TViewerPalette"},
          {'ProR', "TStaticText"},
          {'NewV', "TButton", nullptr, 'ProP'},
          {'NewW', "TButton", nullptr, 'ProP'},
          {'RenV', "TButton", nullptr, 'ProP'},
          {'HIER', "TButton", nullptr, 'ProP'},
          {'REZW', "TButton", nullptr, 'ProP'},
          {'2to3', "TButton", nullptr, 'ProP'},
          {'3to2', "TButton", nullptr, 'ProP'}},
         "TViewWindow"},
        // The tool palette (TStandardPalette); its grids are found by registering, not by identifier.
        {kToolPaletteViewID, "TFloatWindow", {{'tool', "TStaticText", "TInfoText"}}, "TStandardPalette"},
        // The proto view of a new view resource.
        {kProtoViewResourceID, "TView", {}, "TProtoView"},
        // The resource picker (TResPickDlg).
        {kResourcePickerViewID,
         "TWindow",
         {{'DLOG', "TDialogView", "TResPickDlg"},
          {'scrl', "TScroller"},
          {'ptlv', "TTextListView", "TPckTextListView"},
          {'stat', "TStaticText"},
          {'ICON', "TIcon"},
          {'PAT ', "TPattern"},
          {'PICT', "TPicture"},
          {'MENU', "TPopup"},
          {'cntl', "TView"},
          {'Open', "TButton"}}},
        // Source control: open read-only, for editing, or not at all.
        {kSourceControlViewID,
         "TWindow",
         {{'TEXT', "TStaticText"}, {'CNCL', "TButton"}, {'MDRO', "TButton"}, {'EDRO', "TButton"}}},
        // The class-template list (TCLSSViewWindow through TViewerWindow).
        {kClassTemplateListViewID,
         "TWindow",
         {{'LstV', "TTextGridView", "TCViewerGridView"},
          {'ProP', "TView", "TViewerPalette"},
          {'ProR', "TStaticText"},
          {'RenV', "TButton", nullptr, 'ProP'},
          {'NewW', "TButton", nullptr, 'ProP'},
          {'NewV', "TButton", nullptr, 'ProP'}},
         "TCLSSViewWindow"},
        // Behaviors, adorners and template data (TBedornWnd, TCLSSWnd).
        {kBehaviorsWindowViewID, "TWindow", kBedornerWindow, "TActBuildWind"},
        {kAdornersWindowViewID, "TWindow", kBedornerWindow, "TAdornWnd"},
        {kTemplateDataWindowViewID, "TWindow",
         Join({kBedornerWindow,
               {{'CLSN', "TEditText", nullptr, 'DFVW'},
                {'CLID', "TEditText", nullptr, 'DFVW'},
                {'BSID', "TStaticText", nullptr, 'DFVW'}}}),
         "TCLSSWnd"},
        // The class-template editor (TEditCLSSWindow): no item panel fields outside the panels.
        {kTemplateEditorViewID,
         "TWindow",
         {{'AVRP', "TTextListView", "TCAvailListView"},
          {'ATRP', "TTextListView", "TCAttachedListView"},
          {'MNVW', "TView"},
          {'NOBD', "TView", nullptr, 'MNVW'},
          {'DFVW', "TView", nullptr, 'MNVW'},
          {'CLSN', "TEditText", nullptr, 'DFVW'},
          {'CLID', "TEditText", nullptr, 'DFVW'},
          {'BCNM', "TEditText", nullptr, 'DFVW'},
          {'BCID', "TEditText", nullptr, 'DFVW'},
          {'MSCR', "TScroller"},
          {'ADD1', "TButton"},
          {'DEL1', "TButton"},
          {'APLY', "TButton"},
          {'RVRT', "TButton"}},
         "TEditCLSSWindow",
         {'NAME', 'stat'}},
        // The new-view and rename dialog (DoShowNewViewDialog, DoShowRenameDialog).
        {kNewViewDialogViewID,
         "TWindow",
         {{'DLOG', "TDialogView"},
          {'RNam', "TEditText"},
          {'RNum', "TNumberText", "TRsrcIdNumber"},
          {' ok ', "TButton"}}},
        // The adornment dialog (TAdornWindow).
        {kAdornmentDialogViewID, "TWindow", Join({{{'DLOG', "TDialogView"}, {'okay', "TButton"}}, kAdornment}),
         "TAdornWindow"},
        // Spread evenly (TSprdEvenDialogView).
        {kSpreadEvenlyViewID,
         "TWindow",
         {{'SEDV', "TDialogView", "TSprdEvenDialogView"},
          {'SPRV', "TRadio", nullptr, 'SEDV'},
          {'SPRH', "TRadio", nullptr, 'SEDV'},
          {'ngap', "TNumberText", nullptr, 'SEDV'},
          {'ok  ', "TButton", nullptr, 'SEDV'}}},
        // Find (the find commands).
        {kFindByLabelViewID, "TWindow", {{'edit', "TEditText"}, {'chkb', "TCheckBox"}, {'okay', "TButton"}}},
        {kFindResultsViewID, "TWindow", {{'txtg', "TTextGridView", "TFindTextListView"}}},
        {kFindByClassViewID,
         "TWindow",
         {{'edit', "TEditText"},
          {'chkv', "TCheckBox"},
          {'chkb', "TCheckBox"},
          {'chka', "TCheckBox"},
          {'chkd', "TCheckBox"},
          {'okay', "TButton"}}},
        {kFindByResourceIDViewID, "TWindow",
         Join({{{'nmbr', "TNumberText"}, {'okay', "TButton"}},
               Radios('clus', {'pict', 'icon', 'sicn', 'patt', 'popu', 'str#', 'txts'})})},
        // Preferences (CPrefs::TriggerPrefDlg).
        {kRez3PrefsViewID, "TWindow",
         Join(
             {kRezPrefs, {{'PRDV', "TDialogView", "T3PrefDialogView"}, {'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}}})},
        {kGeneralPrefsViewID, "TWindow",
         Join({{{'PRDV', "TDialogView", "TGPrefsDialogView"},
                {'lstf', "TTextListView", "TFileListView"},
                {'addf', "TButton"},
                {'delf', "TButton"},
                {'okay', "TButton"},
                {'ibco', "TCheckBox"},
                {'ibbc', "TCheckBox"},
                {'iabc', "TCheckBox"},
                {'nv20', "TCheckBox"},
                {'file', "TStaticText"}},
               Radios('clu2', {'curd', 'afil'})})},
        // The sample the Rez format dialogs preview (CreateSampleRez): any window.
        {kRezSampleViewID, "TWindow", {}},
        {kRez2PrefsViewID, "TWindow", Join({kRezPrefs, {{'PRDV', "TDialogView", "TPrefDialogView"}}})},

        // The text style dialogs (TTextStyleWindow, TTextStyleWindowThree).
        {kTextStyleDialogViewID, "TWindow",
         Join({{{'DLOG', "TDialogView"},
                {'SIZE', "TNumberText"},
                {'cn19', "TPopup"},
                {'CPIK', "TView", "TColorBox"},
                {'SAMP', "TStaticText"},
                {'DSYS', "TButton"},
                {'DAPP', "TButton"},
                {'APP9', "TButton"},
                {'OK  ', "TButton"},
                {'cncl', "TButton"}},
               kStyleCluster}),
         "TTextStyleWindow"},
        {kTextStyleIDDialogViewID,
         "TWindow",
         {{'DLOG', "TDialogView"},
          {'TSTN', "TNumberText", "TTextWindowNum"},
          {'TSTP', "TPopup", "TTextStylePopup"},
          {'CPOF', "TCheckBox"},
          {'TSNM', "TStaticText"},
          {'SAMP', "TStaticText"},
          {'new ', "TButton"},
          {'okay', "TButton"},
          {'cncl', "TButton"}},
         "TTextStyleWindowThree"},
        // The clipboard view of class templates.
        {kTemplateClipViewID, "TCLSSClipView", {}},
        // Attribute panels (the blocks of TAttributesView), 2.0 form then 3.0 form.
        {1201, "TView", kViewFields, "TViewBlock"},
        {1202, "TView",
         Join({kControlFields,
               {{'DISM', "TCheckBox"},
                {'PENV', "TNumberText"},
                {'PENH', "TNumberText"},
                {'SAMP', "TStaticText"},
                {'TEXT', "TButton"}},
               kInsets,
               kAdornment}),
         "TControlBlock"},
        {1203, "TView", {{'BLBL', "TEditText"}, {'MBDB', "TButton"}, {'UnDB', "TButton"}}, "TButtonBlock"},
        {1204, "TView", {{'dfID', "TEditText"}, {'cnID', "TEditText"}}, "TDialogViewBlock"},
        {1205, "TView", Radios('JUST', {'SYSR', 'CENR', 'RGTR', 'LFTR'}), "TStaticTextBlock"},
        {1206, "TView", {{'MAXC', "TNumberText"}}, "TEditTextBlock"},
        {1207, "TView", kLimits, "TNumberTextBlock"},
        {1208, "TView", Join({kPickedResource, {{'PCLR', "TCheckBox"}}}), "TPatternBlock"},
        {1209, "TView", Join({kPickedResource, {{'LOFF', "TNumberText"}, {'CURI', "TNumberText"}}}), "TPopupBlock"},
        {1210, "TView", kPickedResource, "TPictureBlock"},
        {1211, "TView", Join({kPickedResource, {{'PCLR', "TCheckBox"}}}), "TIconBlock"},
        {1212, "TView", {{'INON', "TCheckBox"}, {'CBBL', "TEditText"}}, "TCheckBoxBlock"},
        {1213, "TView", {{'CLBL', "TEditText"}}, "TClusterBlock"},
        {1214, "TView", {{'INON', "TCheckBox"}, {'RLBL', "TEditText"}}, "TRadioBlock"},
        {1215, "TView", kLimits, "TScrollBarBlock"},
        {1216,
         "TView",
         {{'ihsb', "TCheckBox"},
          {'hcon', "TCheckBox"},
          {'ivsb', "TCheckBox"},
          {'vcon', "TCheckBox"},
          {'hmax', "TNumberText"},
          {'hinc', "TNumberText"},
          {'hlft', "TNumberText"},
          {'hrgt', "TNumberText"},
          {'vmax', "TNumberText"},
          {'vinc', "TNumberText"},
          {'vtop', "TNumberText"},
          {'vbot', "TNumberText"}},
         "TScrollerBlock"},
        {1217, "TView",
         Join({{{'rnum', "TNumberText"},
                {'rhgt', "TNumberText"},
                {'rins', "TNumberText"},
                {'cnum', "TNumberText"},
                {'cwdt', "TNumberText"},
                {'cins', "TNumberText"},
                {'adnr', "TCheckBox"},
                {'adnc', "TCheckBox"}},
               Radios('scls', {'sngl', 'mult'})}),
         "TGridViewBlock"},
        {1218, "TView", {{'SAMP', "TStaticText"}, {'TEXT', "TButton"}}, "TTextGridViewBlock"},
        {1219, "TView",
         Join({{{'styl', "TCheckBox"},
                {'wrap', "TCheckBox"},
                {'chng', "TCheckBox"},
                {'disp', "TCheckBox"},
                {'kdcn', "TNumberText"},
                {'maxc', "TNumberText"}},
               kInsets,
               Radios('jcls', {'SYSR', 'CENR', 'RGTR', 'LFTR'})}),
         "TTEViewBlock"},
        {1220, "TView", {}, "TNoDataBlock"},
        {1221, "TView", kWindowFields, "TWindowBlock"},
        {1222, "TView", {}, "TTextListViewBlock"},
        {1223, "TView", {{'RSID', "TNumberText"}}, "TIncludeViewBlock"},
        {1251, "TView",
         Join({kViewFields,
               {{'WTBT', "TCheckBox"},
                {'CVHC', "TCheckBox"},
                {'CSHC', "TCheckBox"},
                {'HVHH', "TCheckBox"},
                {'HSHH', "TCheckBox"},
                {'C_ID', "TNumberText"},
                {'H_ID', "TNumberText"},
                {'HNDX', "TNumberText"},
                {'PSZV', "TNumberText"},
                {'PSZH', "TNumberText"},
                {'USAR', "TNumberText"},
                {'BCOL', "TView", "TColorBox"},
                {'FCOL', "TView", "TColorBox"},
                {'PENM', "TPopup"},
                {'UPAT', "TView", "TPatternEdit"},
                {'DENM', "TEditText"},
                {'BBEH', "TButton"},
                {'BADN', "TButton"}}}),
         "TViewBlockThree"},
        {1252, "TView",
         Join({kControlFields, {{'NCHO', "TNumberText"}, {'PCHO', "TPopup"}}, kInsets, kTextStyleCluster}),
         "TControlBlockThree"},
        {1253, "TView", Join({kLabelCluster, {{'MBDB', "TButton"}, {'UnDB', "TButton"}}}), "TButtonBlockThree"},
        {1254, "TView", {{'dfID', "TEditText"}, {'cnID', "TEditText"}}, "TDialogViewBlock"},
        {1255, "TView",
         Join({Radios('JUST', {'SYSR', 'CENR', 'RGTR', 'LFTR'}),
               {{'AWRP', "TCheckBox"}, {'EFRS', "TCheckBox"}},
               kLabelCluster}),
         "TStaticTextBlockThree"},
        {1256, "TView", {{'MAXC', "TNumberText"}}, "TEditTextBlock"},
        {1257, "TView", kLimits, "TNumberTextBlock"},
        {1258, "TView", Join({kPickedResource, {{'PCLR', "TCheckBox"}}}), "TPatternBlock"},
        {1259, "TView",
         Join({kPickedResource,
               {{'LOFF', "TNumberText"}, {'CURI', "TNumberText"}, {'UADD', "TCheckBox"}, {'RTYP', "TEditText"}},
               Radios('JUST', {'SYSR', 'CENR', 'RGTR', 'LFTR'}),
               kStyleCluster,
               kLabelCluster}),
         "TPopupBlockThree"},
        {1260, "TView", kPickedResource, "TPictureBlock"},
        {1261, "TView", Join({kPickedResource, {{'PCLR', "TCheckBox"}}}), "TIconBlock"},
        {1262, "TView", Join({{{'INON', "TCheckBox"}}, kLabelCluster}), "TCheckBoxBlockThree"},
        {1263, "TView", kLabelCluster, "TClusterBlockThree"},
        {1264, "TView", Join({{{'INON', "TCheckBox"}}, kLabelCluster}), "TRadioBlockThree"},
        {1265, "TView", Join({kLimits, Radios('CDIR', {'RHOR', 'RVER'})}), "TScrollBarBlockThree"},
        {1266,
         "TView",
         {{'ihsb', "TCheckBox"},
          {'hcon', "TCheckBox"},
          {'ivsb', "TCheckBox"},
          {'vcon', "TCheckBox"},
          {'hmax', "TNumberText"},
          {'hinc', "TNumberText"},
          {'hlft', "TNumberText"},
          {'hrgt', "TNumberText"},
          {'vmax', "TNumberText"},
          {'vinc', "TNumberText"},
          {'vtop', "TNumberText"},
          {'vbot', "TNumberText"},
          {'RTFK', "TCheckBox"}},
         "TScrollerBlockThree"},
        {1267, "TView",
         Join({{{'rnum', "TNumberText"},
                {'rhgt', "TNumberText"},
                {'rins', "TNumberText"},
                {'cnum', "TNumberText"},
                {'cwdt', "TNumberText"},
                {'cins', "TNumberText"},
                {'adnr', "TCheckBox"},
                {'adnc', "TCheckBox"}},
               Radios('scls', {'sngl', 'mult'})}),
         "TGridViewBlock"},
        {1268, "TView", kTextStyleCluster, "TTextGridViewBlockThree"},
        {1269, "TView",
         Join({{{'styl', "TCheckBox"},
                {'wrap', "TCheckBox"},
                {'chng', "TCheckBox"},
                {'disp', "TCheckBox"},
                {'kdcn', "TNumberText"},
                {'maxc', "TNumberText"}},
               kInsets,
               Radios('jcls', {'SYSR', 'CENR', 'RGTR', 'LFTR'}),
               kTextStyleCluster}),
         "TTEViewBlockThree"},
        {1270, "TView", {}, "TNoDataBlock"},
        {1271, "TView",
         Join({kWindowFields,
               {{'Flot', "TCheckBox"},
                {'FSTi', "TCheckBox"},
                {'AMgr', "TCheckBox"},
                {'HonS', "TCheckBox"},
                {'GAct', "TCheckBox"}},
               kLabelCluster}),
         "TWindowBlockThree"},
        {1272, "TView", {}, "TTextListViewBlock"},
        {1273, "TView", {{'RSID', "TNumberText"}}, "TIncludeViewBlock"},
        {3001, "TView", {{'RSID', "TNumberText"}}, "TSmallIconBlock"},
        {3002, "TView", {{'TGID', "TEditText"}}, "TTargetBorderViewBlock"},
        {3003, "TView", Radios('clus', {'radh', 'radv', 'radb'}), "TLocationRelativeViewBlock"},
        {3104, "TView", {{'TVID', "TEditText"}}, "TPrimaryClusterBlock"},
        {3105, "TView", {{'st00', "TStaticText"}, {'st01', "TStaticText"}}, "TNoViewDataBlock"},
        {3106, "TView", {{'cb00', "TCheckBox"}}, "TDisclosureTriangleBlock"},
        {3107, "TView", Join({kLimits, {{'cb00', "TCheckBox"}}}), "TProgressIndicatorBlock"},
        {3108, "TView", {{'nt00', "TNumberText"}}, "TTabbedViewBlock"},
        {3109, "TView", {{'TGID', "TEditText"}}, "TUpDownControlBlock"},
        {3110, "TView", Join({{{'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}, {'cb02', "TCheckBox"}}, kLabelCluster}),
         "TTimeControlBlock"},
        {3111, "TView", Join({{{'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}, {'cb02', "TCheckBox"}}, kLabelCluster}),
         "TDateControlBlock"},
        {3112, "TView", Join({kLimits, {{'nt00', "TNumberText"}, {'nt01', "TNumberText"}, {'cb00', "TCheckBox"}}}),
         "TSliderBlock"},
        {3113, "TView", {{'RSID', "TNumberText"}}, "TIconButtonBlock"},
        {3114, "TView", {{'RSID', "TNumberText"}}, "TIconCheckBoxBlock"},
        {3115, "TView", {{'RSID', "TNumberText"}}, "TIconPopupBlock"},
        {3116, "TView", {{'RSID', "TNumberText"}}, "TIconRadioBlock"},
        {3117, "TView", {{'st00', "TStaticText"}, {'st01', "TStaticText"}}, "TNotchedTargetBorderViewBlock"},
        {3118, "TView", {{'st00', "TStaticText"}, {'st01', "TStaticText"}}, "TTargetBorderFrameViewBlock"},
        {3119, "TView", {{'st00', "TStaticText"}, {'st01', "TStaticText"}}, "TNotchedTargetBorderFrameViewBlock"},
        {3120, "TView", {{'RSID', "TNumberText"}, {'cb00', "TCheckBox"}}, "TIconPushButtonBlock"},

        // Helper panels, named by the helper lists (TBedornerHelper::GetPanel).
        {kBehaviorPanelID, "TView", kBehaviorFields},
        {kDialogBehaviorPanelID, "TView",  // TDialogBehaviorHelper
         Join({kBehaviorFields, {{'Mode', "TCheckBox"}, {'Ditm', "TEditText"}, {'Citm', "TEditText"}}})},
        {kTabberPanelID, "TView", Join({kBehaviorFields, {{'recu', "TCheckBox"}}})},  // TTabberHelper
        {kDragDropPanelID, "TView",                                                   // TDragDropBehaviorHelper
         Join({kBehaviorFields,
               {{'cb00', "TCheckBox"}, {'cb01', "TCheckBox"}, {'et00', "TEditText"}},
               Radios('clus', {'rb00', 'rb01', 'rb02', 'rb03', 'rb04'})})},
        {kAlertResponderPanelID, "TView",  // TAlertResponderHelper
         Join({kBehaviorFields,
               {{'ETID', "TEditText"}},
               Radios('clus', {'radb', 'rad2', 'rad1', 'rad0'}),
               Radios('clu0', {'rad3', 'radB', 'radA', 'radC'})})},
        {kExpandResponderPanelID, "TView",  // TExpandResponderHelper
         Join({kBehaviorFields,
               {{'ETID', "TEditText"},
                {'SSZV', "TNumberText"},
                {'SSZH', "TNumberText"},
                {'SPID', "TNumberText"},
                {'BPID', "TNumberText"},
                {'rad1', "TRadio"},
                {'rad2', "TRadio"}}})},
        {kGridFillResponderPanelID, "TDialogView",  // TGridFillResponderHelper
         Join({kBehaviorFields,
               {{'#COL', "TNumberText"},
                {'#ROW', "TNumberText"},
                {'COLW', "TEditText"},
                {'ROWH', "TEditText"},
                {'tevw', "TTEView", "TGridFillTEView"}}}),
         "TGridFillDialogView"},
        {kOpenWindowResponderPanelID, "TView",  // TOpenWindResponderHelper
         Join({kBehaviorFields,
               {{'NTID', "TNumberText"},
                {'MNID', "TNumberText"},
                {'CKBX', "TCheckBox"},
                {'MWND', "TCheckBox"},
                {'DOCH', "TCheckBox"},
                {'MODN', "TCheckBox"},
                {'MENU', "TCheckBox"}}})},
        {kShowHideResponderPanelID, "TView",  // TShowHideResponderHelper
         Join({kBehaviorFields,
               {{'ETID', "TEditText"}},
               Radios('clus', {'rad1', 'rad2', 'rad3'}),
               Radios('clu0', {'radA', 'radB', 'radC'})})},
        {kBeepResponderPanelID, "TView",
         Join({kBehaviorFields, {{'NTID', "TNumberText"}}})},  // TSysBeepResponderHelper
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
               {{'TOP ', "TCheckBox"},
                {'LEFT', "TCheckBox"},
                {'BOTT', "TCheckBox"},
                {'RGHT', "TCheckBox"},
                {'PATF', "TCheckBox"},
                {'OVAL', "TCheckBox"},
                {'RRCT', "TCheckBox"},
                {'SHAD', "TCheckBox"}}})},
        {kBooleanItemPanelID, "TView", Join({kItemFields, Radios('clus', {'rad1', 'rad2'})}), nullptr,
         kNoClassFields},              // TBoolTemplateHelper
        {kNumberItemPanelID, "TView",  // TByteTemplateHelper, TShortTemplateHelper, TLongTemplateHelper
         Join({kItemFields, {{'NTID', "TNumberText", "THexNumText"}, {'shex', "TCheckBox"}}}), nullptr, kNoClassFields},
        {kTextItemPanelID, "TView", Join({kItemFields, {{'ETID', "TEditText"}}}), nullptr,
         kNoClassFields},  // the char, ID type, string, float and double template helpers
        // The about box (DoAboutBox) shows the version in 'snum'.
        {1050, "TWindow", {{'snum', "TStaticText"}}},
        // The progress window of long saves (CProgressMeter).
        {1070, "TWindow", {{'stat', "TStaticText"}, {'prog', "TProgressIndicator"}}},
    };
    // Answers a span over the static table, so it stays valid for the rest of the program and
    // every call sees the same contracts in the order written above. Its elements are const. For
    // the 3.0 window panel 1271 the entries number 40: kWindowFields' 18 fields plus its cluster
    // and 10 radios, five more check boxes, and the six entries of kLabelCluster.
    return contracts;
}
