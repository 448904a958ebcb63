// The manager's side of a window of one view resource: the manager it belongs to and its kind,
// the title made after the resource, the notices the manager sends every open window of the
// resource, the hook that commits unapplied edits, and the closing and moving it tells the
// manager of. The manager holds its windows as these; the editor's display window
// (editor/DisplayWindow.h) builds every such window on it.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/windows/Window.h"

class CVBCManager;

class TManagedWindow : public TWindow {
public:
    TManagedWindow() = default;

    // The manager, the kind and the title made from the resource's name and ID and the window's
    // own title as base name.
    void IManagedWindow(CVBCManager* manager, SInt32 kind);
    CVBCManager* GetManager() const { return fManager; }
    SInt32 GetKind() const { return fKind; }
    bool HasChangesPending() const { return fChangesPending; }
    void SetChangesPending(bool pending) { fChangesPending = pending; }

    // name, the bullet (0xA5), the ID in decimal, the bullet, the base name; baseName becomes it.
    void SetWindowTitle(const CStr255_AC& name, SInt16 id, CStr255_AC& baseName);
    // The base name behind the last occurrence of the ID's digits in the title (less the
    // separator before it); the whole title when the digits are not in it.
    void ExtractWindowName(CStr255_AC& out, SInt16 id) const;
    // After a rename or renumbering: the title again from the manager's name and ID.
    void UpdateWindowTitle(SInt16 oldID);

    // The manager's notices; the bool asks for a redraw at once. The base does nothing.
    virtual void UpdateView(bool redraw);
    virtual void UpdateStructure(bool redraw);
    virtual void UpdateAttributes(bool redraw);
    virtual void UpdateType(bool redraw);
    virtual void UpdateBedorners(bool redraw);
    // Commits what the window holds unapplied; the base only clears the changes-pending flag.
    virtual void ApplyChanges();

    // Clears the undo history, closes, then tells the manager which kind closed.
    void Close() override;
    // Where a shown window is, the manager remembers for its kind.
    void Locate(const CLongPoint_AC& location, bool invalidate) override;
    void Resize(const CLongPoint_AC& size, bool invalidate) override;

private:
    // The title from the manager's resource name and ID and the base name given.
    void TitleAfterResource(CStr255_AC& baseName);
    void FrameChanged();

    CVBCManager* fManager = nullptr;  // not owned: the manager owns the tree the window shows
    SInt32 fKind = 0;
    bool fChangesPending = false;
};
