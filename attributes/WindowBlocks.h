// The window panels: the proto window's kind and proc ID (the window definition and variation it
// is drawn with), the custom window definitions the document can use, its target view and flags;
// the 3.0 form adds the floating and appearance variants of the proc ID, two more flags and the
// title, and turns the proto window into a floating window or back.
#pragma once

#include <span>
#include <vector>

#include "attributes/PanelRows.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/windows/Window.h"

class CVBCManager;

// One row per window kind: its code (also its radio's identifier), its classic proc ID, the
// boxes the kind has (zoom, close, size) and its floating proc ID (0: it cannot float).
struct ProcKindRow {
    IdentifierType kind;
    SInt16 procID;
    bool zoom;
    bool goAway;
    bool resizable;
    SInt16 floating;
};
std::span<const ProcKindRow> ProcKinds();

// The floating proc IDs: the classic proc ID each floats and whether its title bar is at the side.
struct FloatingProcIDRow {
    SInt16 procID;
    SInt16 classic;
    bool sideTitle;
};
std::span<const FloatingProcIDRow> FloatingProcIDs();

// Classic proc ID and the appearance proc ID that draws the same window.
struct AppearanceRow {
    SInt16 classic;
    SInt16 appearance;
};
std::span<const AppearanceRow> AppearanceProcIDs();

// The proc ID a check box turned on or off makes of the one shown; no row, no change.
struct RadioRuleRow {
    IdentifierType box;
    SInt16 shown;
    bool turnedOn;
    SInt16 gives;
};
std::span<const RadioRuleRow> RadioRules();

inline constexpr IdentifierType kCustomKind = 'cusP';
// The highest 'WDEF' ID a 16-bit proc ID can name (16 x ID + variation).
inline constexpr SInt16 kMaxWDEFID = 2047;

// Both directions of the appearance table; a value in neither column comes back unchanged.
SInt16 TranslateThemeToClassicProcID(SInt16 procID);
SInt16 TranslateClassicToThemeProcID(SInt16 procID);
bool IsAppearanceProcID(SInt16 procID);
// The floating row of a classic or appearance proc ID; none for a window that does not float.
const FloatingProcIDRow* FloatingRowOf(SInt16 procID);
// Whether the proc ID names a window definition the window manager draws itself, so that no
// 'WDEF' resource is needed for it.
bool IsSystemProcID(SInt16 procID);

// The 2.0 window panel. Whatever view it is given, it edits the manager's proto window.
class TWindowBlock : public TBlockOf<TWindowBlock, TWindow> {
public:
    static const std::span<const PanelRow<TWindow>> kRows;

    // A custom window definition found in a resource file: its ID and name.
    struct WDEFEntry {
        SInt16 id;
        CStr255_AC name;
    };

    TWindow& TargetOf(TView* view) const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

    virtual SInt16 GetProcID(IdentifierType kind) const;
    virtual IdentifierType GetWindowType(SInt16 procID) const;
    virtual void UpdateCheckBoxes(IdentifierType kind);
    virtual void UpdateProcID(SInt16 procID);
    virtual void UpdateRadios(IdentifierType box);

    // The 'WDEF' resources of the current resource file not listed yet, in ID order.
    void AddWDEFItems();
    static CStr255_AC MakeMenuItem(const WDEFEntry& entry);
    // The proc ID of the definition of popup item `item` with the variation shown.
    SInt16 GetWDEFNum(SInt16 item) const;
    void SetVariationState(bool on);
    void SetWDEFState(bool on);
    void MatchProcID(SInt16 procID);
    const std::vector<WDEFEntry>& GetWDEFList() const { return fWDEFList; }
    // The proc ID shown in its field.
    SInt16 ShownProcID() const;

protected:
    CVBCManager* GetManager() const;
    // The proto window, or none.
    TWindow* ProtoWindow() const;
    // The panel's settings and proc ID applied to the proto window, all of them or, with an alert
    // saying why, none: false when refused.
    bool ApplyToWindow(TView* view);
    IdentifierType ShownKind() const;
    void ShowKind(IdentifierType kind);

private:
    // The three files the definitions come from, each made current in turn.
    void CollectWDEFs();
    void RebuildWDEFMenu(SInt16 procID, IdentifierType kind);
    // A new proc ID makes the system window again; one that cannot be made leaves the old one,
    // says why, and answers false.
    bool ApplyProcID(TWindow& window, SInt16 procID);

    std::vector<WDEFEntry> fWDEFList;  // sorted by ID, one entry per ID
};

// The 3.0 window panel.
class TWindowBlockThree : public TBlockOf<TWindowBlockThree, TWindow, TWindowBlock> {
public:
    static const std::span<const PanelRow<TWindow>> kRows;

    using TWindowBlock::TargetOf;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

    SInt16 GetProcID(IdentifierType kind) const override;
    IdentifierType GetWindowType(SInt16 procID) const override;
    void UpdateCheckBoxes(IdentifierType kind) override;
    void UpdateProcID(SInt16 procID) override;
    void UpdateRadios(IdentifierType box) override;

    void EnableView(bool on, IdentifierType identifier);
    // A new proto window of the floating or the document kind, built from the application's
    // template, that takes over the old one's place, fields, helpers and record; false, and
    // nothing changed, when the template cannot be built.
    bool MakeAWindow(bool floating, TWindow* oldWindow, TWindow* unused);

private:
    bool IsOn(IdentifierType box) const;
};
