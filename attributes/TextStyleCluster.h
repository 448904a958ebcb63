// The text style of a 3.0 control in its panel: a 'TxSt' ID typed or chosen from the styles the
// document can use, with the style's name and a sample; and the text-styles menu those popups
// show.
#pragma once

#include <memory>

#include "framework/foundation/TextStyle_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Cluster.h"
#include "viewclasses/Popup_VX.h"

class TDocument;
class TFileBasedDocument;
class TProtoDocument;

// The controls a style is chosen with, in the panels and in the style-ID dialog.
inline constexpr IdentifierType kStyleNumberID = 'TSTN';
inline constexpr IdentifierType kStylePopupID = 'TSTP';
inline constexpr IdentifierType kPreferOutlineID = 'CPOF';
inline constexpr IdentifierType kStyleNameID = 'TSNM';
inline constexpr IdentifierType kSampleTextID = 'SAMP';
// The cluster itself in the 3.0 panels.
inline constexpr IdentifierType kTextStyleClusterID = 'CPEN';

// The words of every panel's sample text.
inline constexpr const char* kSampleString = "This is a sample string";

// The panel's sample 'SAMP' shows its words in the style (the panel's form of the sample; the
// style dialogs have their own).
void SetUpBlockSampleText(TView* panel, const CTextStyle_AC& style);

// The style of the 'TxSt' ID as the document finds it (its scratch file, its file, then the
// shared files and the application's); the system style for -1, for an ID no file has and for one
// that cannot be read.
CTextStyle_AC DocumentTextStyle(TDocument* document, SInt16 id);

// The name a style's popup item gives it: the name after the ID for an item that starts with
// one; for another item (the one standing for a style in no list), the name of the 'TxSt' ID as
// the document finds it, or the name made from its data when it has none, or "No Name".
CStr255_AC TextStyleItemName(TDocument* document, const CStr255_AC& itemText, SInt16 id);

// The text-styles menu: the shared files' styles, a line, the document's styles (its file, then
// its scratch file), a line, then the menu's fixed items, the last disabled (a style in no list).
// Keeps only the fixed items and enables the last.
void InitTextStylesMenu(Menu& menu);
// The document's styles after item `count`, which grows with each; the lines around them.
void AddDocTxStToMenu(Menu& menu, SInt16& count, TProtoDocument* document);
// The whole menu for the document.
void BuildTextStylesMenu(Menu& menu, TProtoDocument* document);
// 'MENU' 238 itself rebuilt for the document; installed as the preferences' builder.
void UpdateTextStylesMenu(TFileBasedDocument* document);
void InstallTextStylesMenuBuilder();

// A popup of the text styles the edited document can use; it lists a style made anywhere (change
// 5015 from the application) at once.
class TTextStylePopup : public TPopup_MA {
public:
    TTextStylePopup() = default;
    using TPopup_MA::TPopup_MA;

    void UpdateMenu();
    // The menu for the document (the popup's own before it is in a window).
    void UpdateMenuFor(TDocument* document);
    void DoPostCreate(TDocument* document) override;
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;

private:
    // The document the popup was made for, while it stands in no window of it.
    TDocument* fMadeFor = nullptr;  // not owned
};

// The 'TxSt' ID ('TSTN', -1 for none), the style popup ('TSTP'), the prefer-outline flag ('CPOF')
// and the style's name ('TSNM'), with the panel's sample.
class TTextStyleCluster : public TCluster {
public:
    TTextStyleCluster() = default;

    // The style is the system style unless the ID names a 'TxSt' that is there.
    void GetData(bool* preferOutline, SInt16* id, CTextStyle_AC& style) const;
    void SetData(bool preferOutline, SInt16 id, const CTextStyle_AC& style);
    // The name of the popup's item.
    void MatchName();
    // The panel's sample in the style of the ID (the system style for -1 or one that cannot be
    // read).
    void SetSampleText(SInt16 id);

    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The ID typed and left follows as a choice from the popup does.
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;
};

// What a panel's cluster holds, as a view takes it: the outline preference, the ID and the style
// the ID names.
struct CTypedTextStyle {
    bool preferOutline = false;
    SInt16 id = kNoResource;
    CTextStyle_AC style;
};
CTypedTextStyle TypedTextStyle(const TView* panel);
// The view's preference, ID and style shown in the panel's cluster and on its sample.
void ShowTextStyle(TView* panel, bool preferOutline, SInt16 id, const CTextStyle_AC& style);
