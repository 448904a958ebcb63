// Numbers at the limits of their 16 or 32 bits, and negative sizes, in the records of the real
// views files: for every class the files hold, each numeric field of its first object is given
// each such value in turn, and the worksheet of its view resource is opened and drawn. Nothing
// may compute with them in a way that overflows (the sanitizer build stops at the first such
// sum); a value the reader refuses is told as other damage is, and the worksheet opens or not.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ViewServer.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoStream.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace numbers_at_limits_test {

namespace fs = std::filesystem;
using app_test::WorksheetFixture;

const char* const kFixtureFiles[] = {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"};

// One 16- or 32-bit value an object's reader took from its own record (not its header).
struct NumberField {
    SInt32 offset = 0;
    SInt32 size = 0;
};

// Where the numbers of each object record lie: the stream notes every record it starts and the
// filter every 16- and 32-bit value read, which belongs to the innermost record whose header is
// read.
class CFieldMapStream : public CProtoStream {
public:
    struct Record {
        std::string className;
        std::set<std::pair<SInt32, SInt32>> fields;  // offset, size
        bool headerRead = false;
    };

    CFieldMapStream(Handle h, TProtoViewServer* server) : CProtoStream(h, server) {}

    MStreamable_AC* ReadStreamObject(bool& found) override {
        fOpen.push_back(fRecords.size());
        fRecords.emplace_back();
        CScopeExit_AC close([this] { fOpen.pop_back(); });
        MStreamable_AC* object = CProtoStream::ReadStreamObject(found);
        if (object && LastReadMadeObject()) {
            CStr255_AC name;
            gObjectDictionary->GetOwnerClassName(object, name, false);
            fRecords[fOpen.back()].className = name.ToString();
        }
        return object;
    }
    MStreamable_AC* ReadObject(bool& found) override { return HeaderRead(CProtoStream::ReadObject(found)); }
    MStreamable_AC* ReadStdObject(bool& found) override { return HeaderRead(CProtoStream::ReadStdObject(found)); }

    void NoteValue(SInt32 size) {
        if (fOpen.empty() || !fRecords[fOpen.back()].headerRead) return;
        fRecords[fOpen.back()].fields.insert({GetPosition() - size, size});
    }
    const std::vector<Record>& Records() const { return fRecords; }

private:
    MStreamable_AC* HeaderRead(MStreamable_AC* object) {
        if (!fOpen.empty()) fRecords[fOpen.back()].headerRead = true;
        return object;
    }
    std::vector<Record> fRecords;
    std::vector<size_t> fOpen;  // indexes into fRecords, the innermost last
};

class CValueNotingFilter : public CDataFilter_AC {
public:
    using CDataFilter_AC::FilterInput;
    explicit CValueNotingFilter(CFieldMapStream& stream) : fStream(stream) {}
    void FilterInput(SInt16&) override { fStream.NoteValue(2); }
    void FilterInput(UInt16&) override { fStream.NoteValue(2); }
    void FilterInput(SInt32&) override { fStream.NoteValue(4); }
    void FilterInput(UInt32&) override { fStream.NoteValue(4); }

private:
    CFieldMapStream& fStream;  // not owned: the stream owns us
};

Bytes ResourceBytes(const std::string& path, ResID id) {
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    if (refNum == kResFileNotOpened) return {};
    CScopeExit_AC close([&] { CloseResFile(refNum); });
    UseResFile(refNum);
    Handle h = Get1Resource('View', id);
    return h ? HandleBytes(h) : Bytes();
}

std::vector<ResID> ViewIDs(const std::string& path) {
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    if (refNum == kResFileNotOpened) return {};
    CScopeExit_AC close([&] { CloseResFile(refNum); });
    UseResFile(refNum);
    std::vector<ResID> ids;
    for (SInt16 i = 1; i <= Count1Resources('View'); ++i) {
        Handle h = Get1IndResource('View', i);
        ResID id = 0;
        ResType type = 0;
        Str255 name;
        GetResInfo(h, &id, &type, name);
        ids.push_back(id);
    }
    return ids;
}

// The first object of each class in the fixtures: its file, view resource and numeric fields.
struct ClassSample {
    std::string file;
    ResID id = 0;
    std::vector<NumberField> fields;
};

std::map<std::string, ClassSample> SampleEveryClass() {
    std::map<std::string, ClassSample> samples;
    for (const char* file : kFixtureFiles) {
        const std::string path = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + file;
        for (ResID id : ViewIDs(path)) {
            OwnedHandle image(NewHandleWith(ResourceBytes(path, id)));
            CFieldMapStream stream(image.get(), gProtoViewServer);
            stream.AddFilter(new CBigEndianFilter_AC);
            stream.AddFilter(new CValueNotingFilter(stream));
            stream.SetContext(NewViewStreamContext());
            CEditorModeScope editing(*gProtoViewServer, true);
            ReadStreamValue_AC<SInt16>(stream);  // the version
            std::unique_ptr<TView> root(gProtoViewServer->ReadViewsFrom(stream, nullptr, CLongPoint_AC()));
            EXPECT_NE(root, nullptr) << file << " View " << id;
            gProtoViewServer->SetSkippedCount(0);
            for (const CFieldMapStream::Record& record : stream.Records()) {
                if (record.className.empty() || record.fields.empty() || samples.count(record.className)) continue;
                ClassSample& sample = samples[record.className];
                sample.file = file;
                sample.id = id;
                for (const auto& [offset, size] : record.fields) sample.fields.push_back({offset, size});
            }
        }
    }
    return samples;
}

// The limits of 16 and 32 bits, and -1 (a negative size), each written in the field's own width.
struct Limit {
    const char* name;
    SInt32 value;
    bool sixteenBits;  // also put in the 16-bit fields
};
const Limit kLimits[] = {
    {"largest", 0x7FFFFFFF, false},    {"smallest", SInt32(0x80000000), false},       {"largest short", 0x7FFF, true},
    {"smallest short", -0x8000, true}, {"one past the largest short", 0x8000, false}, {"minus one", -1, true},
};

void Put(Bytes& image, const NumberField& field, SInt32 value) {
    const UInt32 bits = UInt32(value);
    if (field.size == 2) {
        image[size_t(field.offset)] = UInt8(bits >> 8);
        image[size_t(field.offset) + 1] = UInt8(bits);
    } else {
        for (int k = 0; k < 4; ++k) image[size_t(field.offset) + size_t(k)] = UInt8(bits >> (24 - 8 * k));
    }
}

class NumbersAtLimitsTest : public WorksheetFixture, public testing::WithParamInterface<Limit> {
protected:
    FSSpec CopyOf(const std::string& file) {
        const std::string path = fFiles.Path() + "/" + file;
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + file, path);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        return spec;
    }
    // The image becomes the resource's edited state, as if a save had left it in the scratch
    // file, which is where the manager reads a resource first.
    void PutInScratchFile(ResID id, const Bytes& image) {
        CSaveResFile_AC saved;
        UseResFile(fDocument->GetScratchRefNum());
        if (Handle old = Get1Resource('View', id)) {
            SetHandleSize(old, Size(image.size()));
            std::memcpy(*old, image.data(), image.size());
            ChangedResource(old);
        } else {
            AddResource(NewHandleWith(image), 'View', id, CStr255_AC().Pascal());
        }
        ASSERT_EQ(ResError(), noErr);
    }
    // Opens, draws and closes the worksheet; a refused read opens none.
    bool OpenAndDraw(ResID id) {
        if (!OpenWorksheetOfDocument(id)) return false;
        fWorksheet->ForceRedraw();
        fDriver->RunUntilIdle();
        App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
        fDriver->RunUntilIdle();
        fWorksheet = nullptr;
        return true;
    }
};

TEST_P(NumbersAtLimitsTest, EveryNumericFieldOfEveryClassOpensAndDraws) {
    const Limit& limit = GetParam();
    const std::map<std::string, ClassSample> samples = SampleEveryClass();
    // The files hold windows, controls, texts, pictures, scrollers, adorners and behaviors; a
    // sampling that found few of them would test little.
    ASSERT_GE(samples.size(), 30u);
    size_t tried = 0, opened = 0;
    for (const char* file : kFixtureFiles) {
        fDocument = Open(CopyOf(file));
        ASSERT_NE(fDocument, nullptr) << file;
        const std::string path = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + file;
        for (const auto& [className, sample] : samples) {
            if (sample.file != file) continue;
            const Bytes sound = ResourceBytes(path, sample.id);
            for (const NumberField& field : sample.fields) {
                if (field.size == 2 && !limit.sixteenBits) continue;
                SCOPED_TRACE(className + " in View " + std::to_string(sample.id) + ", the " +
                             std::to_string(field.size * 8) + "-bit field at offset " + std::to_string(field.offset));
                Bytes image = sound;
                Put(image, field, limit.value);
                PutInScratchFile(sample.id, image);
                if (OpenAndDraw(sample.id)) ++opened;
                ++tried;
            }
        }
        App().PerformAsEvent([&] { fDocument->Close(); });
        fDriver->RunUntilIdle();
        fDocument = nullptr;
    }
    // Most values are read as they stand: the worksheets really were opened and drawn.
    EXPECT_GT(opened, tried / 2) << opened << " of " << tried;
}

INSTANTIATE_TEST_SUITE_P(Limits, NumbersAtLimitsTest, testing::ValuesIn(kLimits),
                         [](const testing::TestParamInfo<Limit>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(UInt8(*c))) name += *c;
                             return name;
                         });

}  // namespace numbers_at_limits_test
