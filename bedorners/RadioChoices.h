#pragma once

// A helper panel's radio clusters stated as tables: which radio stands for which field value.

#include <cstddef>

#include "framework/views/Cluster.h"
#include "framework/views/SubViewLookup.h"

struct RadioValue {
    IdentifierType radio;
    SInt32 value;
};

// The value of the radio chosen in the cluster; `value` unchanged for a radio outside the table.
template <size_t N>
void ReadChoice(TView* panelArea, IdentifierType cluster, const RadioValue (&table)[N], SInt32& value) {
    const IdentifierType chosen = NeedSubViewAs<TCluster>(panelArea, cluster).GetCurrentChoice();
    for (const RadioValue& row : table)
        if (row.radio == chosen) value = row.value;
}
