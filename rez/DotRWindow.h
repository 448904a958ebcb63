// The ".r" window of a view resource: its Rez source in a read-only text view, made again from
// the live views whenever the resource's structure, attributes, behaviors or adorners, or the
// class of a view change; and the small palette whose buttons save that text to a new text file
// or append it to an existing one.
#pragma once

#include <memory>

#include "editor/DisplayWindow.h"
#include "framework/views/View.h"
#include "resources/ApplicationCommands.h"

class CPrefs;
class CWriteRezThreeOh;
class TDotRPalette;
class TMLTEView;

// The identifiers of the window's layout.
inline constexpr IdentifierType kDotRTextID = 'RTXT';
inline constexpr IdentifierType kDotRSaveID = 'SAVE';
inline constexpr IdentifierType kDotRAppendID = 'APND';

class TDotRWindow : public TDisplayWindow {
public:
    TDotRWindow();
    ~TDotRWindow() override;

    // After the view server built the window from its layout: the text, made once, read only,
    // printed by the window's print command, and the window placed where it was last or fitted
    // to the screen.
    void IDotRWindow(CVBCManager* manager, CPrefs* prefs);
    // A 3.0 writer for a 'View' resource; null for any other type.
    std::unique_ptr<CWriteRezThreeOh> DoMakeWriteRez();

    // A change of selection changes no text.
    void UpdateView(bool redraw) override;
    void UpdateStructure(bool redraw) override;
    void UpdateAttributes(bool redraw) override;
    // The writer is made again first: the class of a view may call for another.
    void UpdateType(bool redraw) override;
    void UpdateBedorners(bool redraw) override;

    // Placed before its frame was drawn, the window is kept on the screen again once it has its
    // title bar.
    void Open() override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Home, End, Page Up and Page Down scroll the text.
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoSetupMenus() override;
    OSStatus DoUpdateStatusEvent(const HICommandStatus& status) override;

    TMLTEView* GetTextView() const { return fTextView; }
    CWriteRezThreeOh* GetWriteRez() const { return fWriteRez.get(); }
    CPrefs* GetPrefs() const { return fPrefs; }
    TDotRPalette* GetPalette() const { return fPalette; }
    void SetPalette(TDotRPalette* palette) { fPalette = palette; }
    bool IsRegenerating() const { return fRegenerating; }
    // Asks for the file (cancelling ends here) and writes the live views' text into a new file,
    // or at the end of an existing one.
    void SaveToFile(bool append);
    // The 'SAVE' and 'APND' buttons' hits; false for any other event.
    bool HandleSaveButton(EventNumber eventNumber, TEventHandler* source);

private:
    void Regenerate(bool redraw);
    void PlaceWindow();

    TMLTEView* fTextView = nullptr;    // not owned: a view of the window
    TDotRPalette* fPalette = nullptr;  // not owned: a view of the window
    std::unique_ptr<CWriteRezThreeOh> fWriteRez;
    CPrefs* fPrefs = nullptr;  // not owned: the document's
    bool fRegenerating = false;
};

// The ".r" window's palette: 'SAVE' writes the text to a new file, 'APND' adds it to the end of
// an existing one.
class TDotRPalette : public TView {
public:
    TDotRPalette() = default;

    void DoPostCreate(TDocument* document) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The window's save (a new file, or the end of an existing one).
    void SaveToFile(bool append);
};
