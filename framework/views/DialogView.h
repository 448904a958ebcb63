// The root of a dialog: knows its default and cancel items and hands them to its window.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TDialogView : public TView {
public:
    TDialogView() = default;
    static constexpr OSType kSignature = 'dlog';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
    // Gives the window that holds the dialog view its default and cancel items, and makes the
    // dialog view the window's target when the window names none (so that its keys reach it).
    void DoPostCreate(TDocument* document) override;

    // Identifiers of the subviews that Return and Escape press; four blanks: none.
    IdentifierType GetDefaultItemID() const { return fDefaultItemID; }
    IdentifierType GetCancelItemID() const { return fCancelItemID; }
    void SetDialogItems(IdentifierType defaultItem, IdentifierType cancelItem) {
        fDefaultItemID = defaultItem;
        fCancelItemID = cancelItem;
    }

    // Return and Enter press the default item, Escape and Command-period the cancel item, Tab
    // and Shift-Tab go from field to field; an event from either item, or mDismiss, ends the
    // modal dialog with the item's identifier once the field being edited accepts its value.
    void DoKeyEvent(TToolboxEvent* event) override;
    void DoCommandKeyEvent(TToolboxEvent* event) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Presses the default (or cancel) item; false when there is none to press.
    bool PressDefaultItem() { return PressItem(fDefaultItemID); }
    bool PressCancelItem() { return PressItem(fCancelItemID); }

protected:
    IdentifierType fDefaultItemID = kNoIdentifier;
    IdentifierType fCancelItemID = kNoIdentifier;

private:
    bool PressItem(IdentifierType item);
};
