// The title cluster of the control panels: where a control's text comes from, either the text
// typed in it or an item of a string list. The panels read and write its three values; the
// cluster keeps the text, the list popup, the item popup and the two numbers in step as the user
// changes any of them.
#pragma once

#include <span>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Cluster.h"

class TEditText;
class TNumberText;
class TPopup;

class TLabelCluster : public TCluster {
public:
    TLabelCluster() = default;

    // The text ('LABL') and the values of the list-ID ('STID') and index ('SNDX') fields.
    void GetData(CStr255_AC& text, SInt16* listID, SInt16* index) const;
    // The list ID and index first, with the list and item popups matched to them, then the text,
    // each shown with redraw. Setting the numbers announces nothing, so the cluster does not
    // take them for the user's.
    void SetData(const CStr255_AC& text, SInt16 listID, SInt16 index);

    // A text the user gave the label: the list entry that holds it (the labels of the shared
    // files first, then the entry shown now), else no list (-1, 0) and the text as typed.
    void SetNewLabel(const CStr255_AC& text);
    // The label becomes the item of the list the numbers name; empty for no list or no item.
    void SetLabelForNumbers();
    // The item popup lists the strings of the list 'STID' names, when it is the view resource's
    // own list or a list of the shared files; a line, then the fixed last item ("no item").
    void SetupIndexPopup();
    void MatchIDPopup();
    void MatchIndexPopup();
    // The list popup: the view resource's own list (when its file has one), then the shared
    // files' lists of the labels menu, whose last item stands for any other list.
    void SetupIDPopup();

    // The ID of the view resource whose attributes window holds the cluster; found once.
    SInt16 GetViewRsrcID();
    // The edited document's scratch file; found once, -1 while the cluster has no window.
    SInt16 GetScratchRefNum();

    void DoPostCreate(TDocument* document) override;
    void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void DoKeyEvent(TToolboxEvent* event) override;

private:
    TEditText& LabelText() const;
    TNumberText& IDNumber() const;
    TNumberText& IndexNumber() const;
    // The popups; a cluster made without them (in code) matches nothing.
    TPopup* IDPopup() const;
    TPopup* IndexPopup() const;
    // The string at the index of the list, read with the scratch file current; false when there
    // is none.
    bool ListString(SInt16 listID, SInt16 index, CStr255_AC* text);

    SInt16 fScratchRefNum = -1;
    SInt16 fViewRsrcID = 0;
    // The text and numbers as last matched with each other: a field left as it was is no new
    // label nor choice of another list entry, and leaves the others (a typed text naming no
    // entry, the numbers a view was read with) as they are.
    CStr255_AC fMatchedText;
    SInt32 fMatchedListID = -1;
    SInt32 fMatchedIndex = 0;
};

// The strings a 'STR#' image holds: at most as many as its count word announces, and only those
// whose bytes are all there.
std::vector<CStr255_AC> StringsOfList(std::span<const UInt8> image);
