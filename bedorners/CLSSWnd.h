// The class-template data window of a view resource (kind 6009): the items of the template of
// one owner, the behavior or adorner selected in the behaviors or adorners window or else the
// chosen view, one row each, with each item's value on the panel of its type. Apply writes every
// value into the owner's template data. Rows are the template's: none are added, removed or
// reordered here.
#pragma once

#include <memory>

#include "bedorners/BedornWnd.h"
#include "framework/toolbox/Handles.h"
#include "streams/CLSSData.h"

class TAdorner;
class TBehavior;

class TCLSSWnd : public TBedornWnd {
public:
    TCLSSWnd();
    ~TCLSSWnd() override;

    // After the view server built the window: the base's set-up, add and remove dimmed, no
    // reordering, and the notices of the behaviors, adorners and hierarchy windows followed.
    void ICLSSWnd(CVBCManager* manager);

    // 2002 and 2001 make the bedorner of the row chosen in the behaviors or adorners window the
    // owner, 2003 the chosen view.
    void DoUpdate(ChangeID_AC change, MDependable_AC* changedObject, void* changeData,
                  CDependencySpace_AC* dependencySpace) override;
    // The 'shex' box switches its 'NTID' field between decimal and hexadecimal.
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // The current bedorner stays the owner only while the chosen view still has it.
    void UpdateView(bool redraw) override;
    void UpdateStructure(bool redraw) override;
    // After an apply in the window followed, the bedorner its chosen row now stands for.
    void UpdateBedorners(bool redraw) override;

    // Writes the items' values over the start of the owner's template data, keeping its tail.
    void ApplyAttachedHelpersToOwnerView(TView* view) override;
    // One row per item of the owner's template (its base templates' items first).
    void InstallHelpersForAttachedBedorners(TView* view) override;
    void ClearBedornerList(TView* view) override;  // nothing: the rows are the template's
    SInt16 GetPanelOffset() const override;
    // The base's, then the template's names and signatures in the header.
    void InstallPanel(TBedornerHelper* helper) override;
    // The header names the template, not the view.
    void UpdateOwnerText() override;

    // Reads the owner's template and its values into fTemplate; none when the owner's class has
    // no template.
    void ReadTemplateData(TView* view);
    // The owner's template data (still the owner's) and its size; 0 and null when it has none.
    SInt32 GetTemplateData(MStreamable_AC* owner, Handle* data) const;
    void SetTemplateData(MStreamable_AC* owner, Handle data) const;
    // A view's template data where its version keeps it: an R13 view its own, a 3.0 view the
    // object dictionary's; a view of another version has none.
    static SInt32 GetViewTemplateData(TView* view, Handle* data);
    static void SetViewTemplateData(TView* view, Handle data);

    // The current owner: the bedorner selected, else the view given.
    MStreamable_AC* OwnerFor(TView* view) const;
    const CLSSData* GetTemplate() const { return fTemplate.get(); }
    TBehavior* GetCurrentBehavior() const { return fCurrentBehavior; }
    TAdorner* GetCurrentAdorner() const { return fCurrentAdorner; }

private:
    void ShowTemplateHeader();
    bool HasPlaceForData(MStreamable_AC* owner) const;
    // The owner from the row chosen in a behaviors or adorners window; null: the chosen view.
    void Follow(const TBedornWnd* window);
    // Forgets a current bedorner that the chosen view no longer has (applied away meanwhile), and
    // any once another view is chosen.
    void DropDetachedBedorner();

    std::unique_ptr<CLSSData> fTemplate;             // a copy with the owner's values; null: no template
    const MStreamable_AC* fTemplateOwner = nullptr;  // whose values fTemplate holds (compared, never used)
    TBehavior* fCurrentBehavior = nullptr;           // not owned: the chosen view's
    TAdorner* fCurrentAdorner = nullptr;             // not owned: the chosen view's
    SInt32 fFollowedKind = 0;                        // the window whose chosen row gave the owner; 0: none
    const TView* fOwnerView = nullptr;               // the chosen view when the owner was taken (compared only)
};
