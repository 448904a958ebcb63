#include "attributes/LabelCluster.h"

#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "viewclasses/ViewHelperBlocks.h"

void TLabelCluster::GetData(CStr255_AC& text, SInt16* listID, SInt16* index) const {
    text = NeedSubViewAs<TEditText>(this, 'LABL').GetText();
    // The fields take any number; a list ID or index is 16 bits, as the view keeps it.
    *listID = SInt16(NeedSubViewAs<TNumberText>(this, 'STID').GetValue());
    *index = SInt16(NeedSubViewAs<TNumberText>(this, 'SNDX').GetValue());
}

void TLabelCluster::SetData(const CStr255_AC& text, SInt16 listID, SInt16 index) {
    NeedSubViewAs<TNumberText>(this, 'STID').SetValue(listID, true);
    NeedSubViewAs<TNumberText>(this, 'SNDX').SetValue(index, true);
    NeedSubViewAs<TEditText>(this, 'LABL').SetText(text, true);
}
