// The root of a dialog: knows its default and cancel items and hands them to its window.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TDialogView : public TView {
public:
    TDialogView() = default;
    OSType GetStandardSignature() const override { return 'dlog'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
    // Gives the window that holds the dialog view its default and cancel items.
    void DoPostCreate(TDocument* document) override;

    // Identifiers of the subviews that Return and Escape press; four blanks: none.
    IdentifierType GetDefaultItemID() const { return fDefaultItemID; }
    IdentifierType GetCancelItemID() const { return fCancelItemID; }
    void SetDialogItems(IdentifierType defaultItem, IdentifierType cancelItem) {
        fDefaultItemID = defaultItem;
        fCancelItemID = cancelItem;
    }

protected:
    IdentifierType fDefaultItemID = kNoIdentifier;
    IdentifierType fCancelItemID = kNoIdentifier;
};
