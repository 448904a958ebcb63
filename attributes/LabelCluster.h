// The title cluster of the control panels: where a control's text comes from, either the text
// typed in it or an item of a string list. The panels read and write its three values.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Cluster.h"

class TLabelCluster : public TCluster {
public:
    TLabelCluster() = default;

    // The text ('LABL') and the values of the list-ID ('STID') and index ('SNDX') fields.
    void GetData(CStr255_AC& text, SInt16* listID, SInt16* index) const;
    // The list ID and index first, then the text, each shown with redraw.
    void SetData(const CStr255_AC& text, SInt16 listID, SInt16 index);
};
