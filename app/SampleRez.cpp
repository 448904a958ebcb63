/*
 * Builds the preview writers on either Rez writer. On each ReturnAsText, TSampleRezWriter sets the
 * application's sample view ID and name and the resource source before handing over to the base
 * writer. GetSourceData reads the data with GetResource through the current resource chain.
 * CSampleRez fixes the type to 'view', CSampleRezThreeOh to 'View', and MakeSampleRez picks one of
 * them by the flag.
 */
#include "app/SampleRez.h"

#include <cstdio>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/WriteRezThreeOh.h"
#include "rez/WriteRezTwoOh.h"

namespace {

constexpr char kSampleName[] = "Sample";

}  // namespace

// A preview writer on one of the Rez writers. A sample missing from the application shows only
// the resource's frame.
template <class Writer, ResType kSampleType>
class TSampleRezWriter : public Writer {
public:
    TSampleRezWriter(CPrefs* prefs, CMapIDToString* idMap) : Writer(nullptr, prefs, idMap) {
        // The base writer gets a null first argument, and the source is set to the resource.
        this->SetSourceChoice(kSourceResource);
    }
    // The sample cannot go to a file: nothing is written.
    void WriteViewsToFile() override { std::fprintf(stderr, "vantix: This object cannot write to a file\n"); }
    Handle ReturnAsText() override {
        // These are set on every call, so the sample's ID, name and type replace anything set on
        // the writer since the last call.
        this->SetRsrcInfo(fSampleID, CStr255_AC(fSampleName.View()), kSampleType);
        this->SetSourceChoice(kSourceResource);
        return Writer::ReturnAsText();
    }

protected:
    Handle GetSourceData(ResID id, ResType type, TView*, bool& owned) override {
        // owned is set false for every handle returned here.
        owned = false;
        return GetResource(type, id);
    }

private:
    ResID fSampleID = kRezSampleViewID;
    CStr63_AC fSampleName{kSampleName};
};

class CSampleRez : public TSampleRezWriter<CWriteRezTwoOh, 'view'> {
public:
    using TSampleRezWriter::TSampleRezWriter;
};

class CSampleRezThreeOh : public TSampleRezWriter<CWriteRezThreeOh, 'View'> {
public:
    using TSampleRezWriter::TSampleRezWriter;
};

SampleRezPtr MakeSampleRez(CPrefs* prefs, CMapIDToString* idMap, bool twoOh) {
    if (twoOh) return SampleRezPtr(new CSampleRez(prefs, idMap));
    return SampleRezPtr(new CSampleRezThreeOh(prefs, idMap));
}

// A null writer gives a null handle.
Handle SampleRezText(CWriteRez* writer) { return writer ? writer->ReturnAsText() : nullptr; }
