#include "rez/SampleRezWriters.h"

#include <cstdio>

#include "app/prefs/SampleRez.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/WriteRezThreeOh.h"
#include "rez/WriteRezTwoOh.h"

namespace {

constexpr char kSampleName[] = "Sample";

// A preview writer on one of the Rez writers. A sample missing from the application shows only
// the resource's frame.
template <class Writer, ResType kSampleType>
class TSampleRezWriter : public Writer {
public:
    TSampleRezWriter(CPrefs* prefs, CMapIDToString* idMap) : Writer(nullptr, prefs, idMap) {
        this->SetSourceChoice(kSourceResource);
    }
    // The sample cannot go to a file: nothing is written.
    void WriteViewsToFile() override { std::fprintf(stderr, "vantix: This object cannot write to a file\n"); }
    Handle ReturnAsText() override {
        this->SetRsrcInfo(fSampleID, CStr255_AC(fSampleName.View()), kSampleType);
        this->SetSourceChoice(kSourceResource);
        return Writer::ReturnAsText();
    }

protected:
    Handle GetSourceData(ResID id, ResType type, TView*, bool& owned) override {
        owned = false;
        return GetResource(type, id);
    }

private:
    ResID fSampleID = kRezSampleViewID;
    CStr63_AC fSampleName{kSampleName};
};

// The dialogs' handle on a writer of either form.
template <class Writer>
class TSampleRez final : public CSampleRez {
public:
    TSampleRez(CPrefs* prefs, CMapIDToString* idMap) : fWriter(prefs, idMap) {}
    Handle ReturnAsText() override { return fWriter.ReturnAsText(); }

private:
    Writer fWriter;
};

using CSampleRezTwoOh = TSampleRez<TSampleRezWriter<CWriteRezTwoOh, 'view'>>;
using CSampleRezThreeOh = TSampleRez<TSampleRezWriter<CWriteRezThreeOh, 'View'>>;

SampleRezPtr MakeSampleRezWriter(CPrefs* prefs, CMapIDToString* idMap, bool twoOh) {
    if (twoOh) return std::make_unique<CSampleRezTwoOh>(prefs, idMap);
    return std::make_unique<CSampleRezThreeOh>(prefs, idMap);
}

}  // namespace

void InitUSampleRez() { SetSampleRezMaker(MakeSampleRezWriter); }
