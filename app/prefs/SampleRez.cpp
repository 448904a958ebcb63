/*
 * Keeps the maker the Rez unit registers and hands preview requests to it, answering none until a
 * maker is set.
 */
#include "app/prefs/SampleRez.h"

namespace {

// Replaced by each SetSampleRezMaker call; null until the first.
SampleRezMaker pSampleRezMaker = nullptr;

}  // namespace

void SetSampleRezMaker(SampleRezMaker maker) { pSampleRezMaker = maker; }

SampleRezPtr MakeSampleRez(CPrefs* prefs, CMapIDToString* idMap, bool twoOh) {
    return pSampleRezMaker ? pSampleRezMaker(prefs, idMap, twoOh) : nullptr;
}

Handle SampleRezText(CSampleRez* writer) { return writer ? writer->ReturnAsText() : nullptr; }
