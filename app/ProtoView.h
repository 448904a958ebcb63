// The root of every edited view tree. The worksheet shows it inside its scroller and the views
// read from the resource are its subviews; it remembers what the proto window needs when it is
// written back, carries the creation behavior of the palette's creation tools, strips run-time
// state from the tree in edit mode and lets go of the resources its views hold while a save
// replaces the scratch file.
#pragma once

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "streams/ObjectDictionary.h"

class CVBCManager;

class TProtoView : public TCustomView {
public:
    // Made by the view server from the application's 'View' resource 1100, which names this
    // class and gives it kProtoViewID.
    TProtoView();
    // Tells the manager first, which takes the proto window, the removed window and the
    // selection list with the tree.
    ~TProtoView() override;

    // The manager; the creation behavior becomes the first behavior.
    void IProtoView(CVBCManager* manager);
    CVBCManager* GetManager() const { return fManager; }

    // The cross cursor while a creation tool or the marquee is the tool in edit mode.
    bool DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) override;
    // From (0, 0) to the largest bottom and right of the direct subviews, each at least 10.
    CLongRect_AC GetPrintExtent() const;

    // A grid view of the tree loses its cell selection: after every read in edit mode and
    // before every write in run mode.
    void StripRunTimeBaggage();
    // After every write in run mode; nothing is put back.
    void RestoreRunTimeBaggage();
    static void StripTheView(TView* view);
    static void RestoreTheView(TView* view);

    // Around a save that replaces the scratch file: the views let go of their resources, and
    // fetch them again from the new file afterwards. The tree must not be drawn in between.
    void ReleaseResources();
    void GetResources();
    static void ReleaseIfThere(TView* view);
    static void GetIfThere(TView* view);

    // What the proto window was as read, given back to it when it is written.
    const CStr255_AC& GetSavedWindowTitle() const { return fSavedWindowTitle; }
    bool GetSavedWindowShown() const { return fSavedWindowShown; }
    bool GetSavedWindowEnabled() const { return fSavedWindowEnabled; }
    void SetSavedWindowFlags(bool shown, bool enabled) {
        fSavedWindowShown = shown;
        fSavedWindowEnabled = enabled;
    }

private:
    CVBCManager* fManager = nullptr;  // not owned: the manager owns us
    CStr255_AC fSavedWindowTitle;
    bool fSavedWindowShown = false;
    bool fSavedWindowEnabled = true;
};
