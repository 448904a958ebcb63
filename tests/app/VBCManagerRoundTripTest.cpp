// Every 'View' resource of real files, opened as a document, read into an edited tree and
// written back unedited, keeps its fields. The comparison reads both images with a reader of its
// own: the framework's stream, which makes each signature record by its signature alone (so that
// user classes read as their framework bases) and keeps every byte a record's class does not
// read; each view's text is taken through the file it belongs with, and the framework's writer
// gives the rest. Stream-local class IDs and class names written empty where they equal the
// signature's class, which the editor changes on purpose, do not show there; nor does the resize
// icon, which the framework's writer leaves out as the editor's does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "framework/foundation/ObjectHeader_AC.h"
#include "framework/views/ViewServer.h"

#include "app/viewlist/ViewWindow.h"
#include "framework/commands/UndoHandler.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"

#include "framework/views/BackgroundAdorners.h"
#include "framework/views/Button.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "tests/app/RezCompareSupport.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

struct FieldDump {
    Bytes fields;
    std::vector<std::string> texts;
    std::vector<Bytes> unread;  // per record, in stream order: what its class left unread
    friend bool operator==(const FieldDump&, const FieldDump&) = default;
};

// The framework's stream, but a signature record is made by its signature (by its name only for
// blank signatures) and every record ends where its size says, what it left unread kept.
class CSignatureStream : public CHandleStream_AC {
public:
    CSignatureStream(Handle h, std::vector<Bytes>& unread) : CHandleStream_AC(h), fUnread(unread) {
        AddFilter(new CBigEndianFilter_AC);
        SetContext(NewViewStreamContext());
    }

    MStreamable_AC* ReadStreamObject(bool& found) override {
        const SInt32 start = GetReadPosition();
        const SInt16 tag = ReadStreamValue_AC<SInt16>(*this);
        SInt32 end = -1;
        if (tag == 2 || tag == 3) {
            const CObjectHeader_AC header = ReadObjectHeader_AC(*this);
            end = header.fSizePosition + header.fSize;
        }
        SetReadPosition(start);
        MStreamable_AC* object = CHandleStream_AC::ReadStreamObject(found);
        if (end >= 0 && GetReadPosition() != end) {
            Bytes rest;
            while (GetReadPosition() < end) rest.push_back(ReadStreamValue_AC<UInt8>(*this));
            fUnread.push_back(rest);
            SetReadPosition(end);
        }
        return object;
    }

    MStreamable_AC* ReadStdObject(bool& found) override {
        const CObjectHeader_AC header = ReadObjectHeader_AC(*this);
        MStreamable_AC* object = header.fKey == kNoIdentifier
                                     ? CClassRegistration_AC::NewByClassName(header.fName.View())
                                     : CClassRegistration_AC::NewBySignature(header.fKey);
        found = true;
        if (!object) SetReadPosition(header.fSizePosition + header.fSize);
        return object;
    }

private:
    std::vector<Bytes>& fUnread;
};

// The texts of the tree, depth first, each taken out of its reference.
void TakeTexts(TView& view, std::vector<std::string>& texts) {
    const CStrListRef none{-1, 1};
    if (auto* text = dynamic_cast<TStaticText*>(&view)) {
        texts.push_back(text->GetText().ToString());
        text->SetTextRef(none);
    } else if (auto* button = dynamic_cast<TButton*>(&view)) {
        texts.push_back(button->GetTitle().ToString());
        button->SetTitleRef(none);
    } else if (auto* radio = dynamic_cast<TRadio*>(&view)) {
        texts.push_back(radio->GetTitle().ToString());
        radio->SetTitleRef(none);
    } else if (auto* check = dynamic_cast<TCheckBox*>(&view)) {
        texts.push_back(check->GetTitle().ToString());
        check->SetTitleRef(none);
    } else if (auto* cluster = dynamic_cast<TCluster*>(&view)) {
        texts.push_back(cluster->GetLabel().ToString());
        cluster->SetLabelRef(none);
    } else if (auto* popup = dynamic_cast<TPopup*>(&view)) {
        texts.push_back(popup->GetTitle().ToString());
        popup->SetLabelRef(none);
    } else if (auto* window = dynamic_cast<TWindow*>(&view)) {
        Str255 title = {0};
        if (window->GetTitleRsrcID() != -1) GetIndString(title, window->GetTitleRsrcID(), window->GetTitleIndex());
        texts.push_back(CStr255_AC::FromPascal(title).ToString());
        window->SetTitleStrItems(-1, 1);
    }
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) TakeTexts(*view.GetSubView(i), texts);
}

FieldDump Dump(const Bytes& image, SInt16 refNum) {
    CSaveResFile_AC saved(refNum);
    CEditorModeScope plain(*gProtoViewServer, false);
    Handle h = nullptr;
    EXPECT_EQ(PtrToHand(image.data(), &h, Size(image.size())), noErr);
    OwnedHandle owned(h);
    FieldDump dump;
    std::unique_ptr<TView> root;
    {
        CSignatureStream stream(h, dump.unread);
        EXPECT_EQ(ReadStreamValue_AC<SInt16>(stream), kViewResourceVersion);
        bool found = false;
        root.reset(dynamic_cast<TView*>(stream.ReadStreamObject(found)));
        stream.SetPosition(stream.GetSize());
    }
    if (!root) return dump;
    TakeTexts(*root, dump.texts);
    dump.fields = FrameworkImage(root.get());
    return dump;
}

class VBCManagerRoundTripTest : public ViewDocumentFixture {
protected:
    // Each 'View' of the file read and written back unedited; answers how many were compared.
    int RoundTripEveryView(const std::string& path) {
        FSSpec file;
        EXPECT_EQ(FSMakeFSSpecFromPath(path, &file), noErr);
        TProtoDocument* document = Open(file);
        if (!document) {
            ADD_FAILURE() << path << " does not open";
            return 0;
        }
        std::vector<CVBCManager*> managers;
        CViewRsrcSortedList* list = document->GetViewRsrcList();
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
            if (CVBCManager* m = list->At(i); m->GetRsrcType() == kViewResourceType && m->CanWriteEdits())
                managers.push_back(m);
        // First the resources of even ID are read and written while the rest are copied unread,
        // as a save does with resources nobody opened; then the rest are read and written too.
        // All are compared after each round, so that a write that spoils the texts of another
        // resource shows (in the real fixture 1033 uses the list of 1030).
        int compared = 0;
        for (size_t round = 0; round < 2; ++round) {
            for (CVBCManager* manager : managers) {
                const bool now = size_t(manager->GetRsrcID() & 1) == round;
                if (now) ReadTree(*manager);
                if (now || round == 0) WriteIntoScratch(*manager);
            }
            compared = 0;
            for (CVBCManager* manager : managers) {
                SCOPED_TRACE("round " + std::to_string(round) + ", View " + std::to_string(manager->GetRsrcID()));
                const std::optional<HeldResource> original =
                    ResourceIn(document->GetDocumentRefNum(), kViewResourceType, manager->GetRsrcID());
                const std::optional<HeldResource> rewritten = Scratch(*manager, kViewResourceType);
                if (!original || !rewritten) {
                    ADD_FAILURE() << "missing before or after the write";
                    continue;
                }
                EXPECT_EQ(rewritten->name, original->name);
                const FieldDump before = Dump(original->bytes, document->GetDocumentRefNum());
                const FieldDump after = Dump(rewritten->bytes, document->GetScratchRefNum());
                EXPECT_FALSE(before.fields.empty());
                EXPECT_EQ(after.texts, before.texts);
                EXPECT_EQ(after.unread, before.unread);
                EXPECT_TRUE(after.fields == before.fields) << "the fields differ";
                ++compared;
            }
        }
        return compared;
    }
};

// Some of its resources refer to another's string list; their texts must survive the writes of
// that other resource, which only warns.
TEST_F(VBCManagerRoundTripTest, EveryViewOfTheRealFixtureKeepsItsFields) {
    EXPECT_EQ(RoundTripEveryView(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc"), 18);
    for (const AlertShown& alert : fAlerts.Shown())
        EXPECT_TRUE(!alert.texts.empty() && alert.texts[0].find("Another view resource uses texts") == 0);
}

// The viewdump tool reads and writes a view resource as the application does: its round trip of
// a real resource gives the bytes the application writes for it.
TEST_F(VBCManagerRoundTripTest, TheViewdumpToolsRoundTripIsTheApplicationsOwnWrite) {
    const std::string path = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    FSSpec file;
    ASSERT_EQ(FSMakeFSSpecFromPath(path, &file), noErr);
    TProtoDocument* document = Open(file);
    ASSERT_NE(document, nullptr);
    const std::optional<HeldResource> original = ResourceIn(document->GetDocumentRefNum(), kViewResourceType, 1001);
    ASSERT_TRUE(original);
    CVBCManager& manager = ManagerOf(*document, 1001);
    ReadTree(manager);
    WriteIntoScratch(manager);
    const std::optional<HeldResource> written = Scratch(manager, kViewResourceType);
    ASSERT_TRUE(written);

    files_test::TempFolder folder;
    files_test::WriteBytes(folder / "in.bin", original->bytes);
    const std::string command = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --roundtrip '" +
                                (folder / "in.bin") + "' '" + (folder / "out.bin") + "' --templates '" + path +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Byte for byte the resource it read; field for field (its texts taken through the files they
    // belong with) what the application wrote, which numbers the texts of its list anew.
    const Bytes tool = files_test::ReadBytes(folder / "out.bin");
    EXPECT_TRUE(tool == original->bytes) << "the tool's write differs from the resource";
    const FieldDump fromTool = Dump(tool, document->GetDocumentRefNum());
    const FieldDump fromApplication = Dump(written->bytes, document->GetScratchRefNum());
    EXPECT_FALSE(fromTool.fields.empty());
    EXPECT_EQ(fromTool.texts, fromApplication.texts);
    EXPECT_TRUE(fromTool == fromApplication) << "the fields differ";
}

TEST_F(VBCManagerRoundTripTest, EveryViewOfTheApplicationsOwnFileKeepsItsFields) {
    EXPECT_GE(RoundTripEveryView(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc"), 100);
    EXPECT_TRUE(fAlerts.empty());
}

// Whether the editor reads the whole image, the scratch file's texts at hand: a tree, or the nil
// object of an empty view, with no byte left over.
bool ReadsWhole(const Bytes& image, SInt16 scratch) {
    CSaveResFile_AC saved(scratch);
    Handle h = nullptr;
    EXPECT_EQ(PtrToHand(image.data(), &h, Size(image.size())), noErr);
    OwnedHandle owned(h);
    if (IsEmptyViewImage(h)) return true;
    CEditorModeScope editorMode(*gProtoViewServer, true);
    try {
        std::unique_ptr<CHandleStream_AC> stream = gProtoViewServer->DoMakeViewStream(-1, h);
        CKeepWholeOnExit keepWhole(*stream);
        if (ReadStreamValue_AC<SInt16>(*stream) != kViewResourceVersion) return false;
        std::unique_ptr<TView> root(gProtoViewServer->ReadViewsFrom(*stream, nullptr, CLongPoint_AC()));
        return root && stream->GetPosition() == stream->GetSize();
    } catch (const CException_AC& failure) {
        ADD_FAILURE() << failure.what();
        return false;
    }
}

// Every 'View' of both real views files converted there and back, in both orders: what each
// conversion leaves reads back whole, and none is refused (a refusal leaves the resource as it
// was, with the view named: a conversion that did not happen).
TEST_F(VBCManagerRoundTripTest, ConversionsOfEveryRealViewLeaveImagesThatReadBack) {
    int converted = 0;
    for (const char* fixture : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        for (const bool r13First : {true, false}) {
            const std::string copy = fFiles.Path() + "/" + (r13First ? "r13-" : "30-") + fixture;
            fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture, copy);
            FSSpec file;
            ASSERT_EQ(FSMakeFSSpecFromPath(copy, &file), noErr);
            TProtoDocument* document = Open(file);
            ASSERT_NE(document, nullptr) << copy;
            CViewRsrcSortedList* list = document->GetViewRsrcList();
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
                CVBCManager* manager = list->At(i);
                if (manager->GetRsrcType() != kViewResourceType || !manager->CanWriteEdits()) continue;
                ReadTree(*manager);
                for (const bool toR13 : {r13First, !r13First, r13First}) {
                    SCOPED_TRACE(std::string(fixture) + " View " + std::to_string(manager->GetRsrcID()) +
                                 (toR13 ? " to R13" : " to 3.0") + (r13First ? ", R13 first" : ", 3.0 first"));
                    const size_t alerts = fAlerts.size();
                    if (toR13)
                        manager->ConvertTwo2Three();
                    else
                        manager->ConvertThree2Two();
                    const std::optional<HeldResource> image = Scratch(*manager, kViewResourceType);
                    ASSERT_TRUE(image);
                    EXPECT_TRUE(ReadsWhole(image->bytes, document->GetScratchRefNum()));
                    ++converted;
                    for (size_t a = alerts; a < fAlerts.size(); ++a) {
                        const std::string text = fAlerts.Shown()[a].texts.empty() ? "" : fAlerts.Shown()[a].texts[0];
                        EXPECT_EQ(text.find("is left as it was"), std::string::npos) << text;
                    }
                }
            }
        }
    }
    EXPECT_EQ(converted, 2 * 3 * (18 + 1));
}

// Every path that writes a 'View' resource into a file, over both real views files: what each
// writes reads back to the fields and texts of the resource it was made from. Every tree is read
// first (as a window reads it), so that each save writes it anew rather than copying its bytes; a
// cut writes the resource into the scratch file, from where the save after its undo takes it.
// The conversions between the 3.0 and R13 forms are checked above.
TEST_F(VBCManagerRoundTripTest, EveryWriterOfViewResourcesWritesWhatReadsBack) {
    enum class Writer { kSave, kSaveAs, kSaveACopy, kCutUndoSave, kClearUndoSave };
    struct Case {
        const char* what;
        Writer writer;
    };
    const Case cases[] = {{"save", Writer::kSave},
                          {"save as", Writer::kSaveAs},
                          {"save a copy", Writer::kSaveACopy},
                          {"cut, undo, save", Writer::kCutUndoSave},
                          {"clear, undo, save", Writer::kClearUndoSave}};
    int checked = 0;
    for (const char* fixture : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture;
        const SInt16 originalRef = OpenResFile(original, fsRdPerm);
        ASSERT_NE(originalRef, kResFileNotOpened) << original;
        CScopeExit_AC closeOriginal([originalRef] { CloseResFile(originalRef); });
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fixture) + ", " + c.what);
            const std::string copy = fFiles.Path() + "/" + std::to_string(checked) + "-" + fixture;
            const std::string written = c.writer == Writer::kSaveAs || c.writer == Writer::kSaveACopy
                                            ? fFiles.Path() + "/written-" + std::to_string(checked) + "-" + fixture
                                            : copy;
            fs::copy_file(original, copy);
            FSSpec file, destination;
            ASSERT_EQ(FSMakeFSSpecFromPath(copy, &file), noErr);
            FSMakeFSSpecFromPath(written, &destination);
            TProtoDocument* document = Open(file);
            ASSERT_NE(document, nullptr);
            std::vector<ResID> ids;
            CViewRsrcSortedList* list = document->GetViewRsrcList();
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
                if (CVBCManager* m = list->At(i); m->GetRsrcType() == kViewResourceType && m->CanWriteEdits()) {
                    ids.push_back(m->GetRsrcID());
                    ReadTree(*m);
                }
            ASSERT_FALSE(ids.empty());
            if (c.writer == Writer::kCutUndoSave || c.writer == Writer::kClearUndoSave) {
                TVVTextListView& rows = *document->GetViewWindow()->GetListView();
                rows.SetEmptySelection(true);
                for (SInt32 row = 1; row <= list->GetSize(); ++row)
                    rows.SelectCell(CLongPoint_AC(1, row), true, true, true);
                document->GetViewWindow()->Select();
                const CommandNumber command = c.writer == Writer::kCutUndoSave ? cCut : cClear;
                ASSERT_TRUE(fDriver->ChooseMenuCommand(command));
                fDriver->RunUntilIdle();
                ASSERT_EQ(list->GetSize(), 0);
                ASSERT_TRUE(fDriver->ChooseMenuCommand(cUndo));
                fDriver->RunUntilIdle();
            }
            const CommandNumber save = c.writer == Writer::kSaveAs      ? cSaveAs
                                       : c.writer == Writer::kSaveACopy ? cSaveCopy
                                                                        : cSave;
            App().PerformAsEvent([&] { document->SaveFile(save, destination, c.writer == Writer::kSaveACopy); });
            if (c.writer != Writer::kSaveACopy) {
                EXPECT_FALSE(document->IsChanged());
                App().PerformAsEvent([&] { document->Close(); });
                fDriver->RunUntilIdle();
            }
            const SInt16 writtenRef = OpenResFile(written, fsRdPerm);
            ASSERT_NE(writtenRef, kResFileNotOpened) << written;
            CScopeExit_AC closeWritten([writtenRef] { CloseResFile(writtenRef); });
            for (ResID id : ids) {
                SCOPED_TRACE("View " + std::to_string(id));
                const std::optional<HeldResource> before = ResourceIn(originalRef, kViewResourceType, id);
                const std::optional<HeldResource> after = ResourceIn(writtenRef, kViewResourceType, id);
                ASSERT_TRUE(before && after);
                EXPECT_EQ(after->name, before->name);
                const FieldDump was = Dump(before->bytes, originalRef);
                const FieldDump is = Dump(after->bytes, writtenRef);
                EXPECT_FALSE(was.fields.empty());
                EXPECT_EQ(is.texts, was.texts);
                EXPECT_EQ(is.unread, was.unread);
                EXPECT_TRUE(is.fields == was.fields) << "the fields differ";
            }
            if (c.writer == Writer::kSaveACopy) {
                App().PerformAsEvent([&] { document->Close(); });
                fDriver->RunUntilIdle();
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * int(std::size(cases)));
}

// The Rez text viewdump gives for the image, the file's class templates at hand, less what a
// conversion changes on purpose. The items of the resource's own string list are given as their
// texts: a list that another resource shares gets the texts of each write added after its own.
std::string ComparableRezOf(const Bytes& image, const std::string& templates, SInt16 textsFile, ResID id) {
    files_test::TempFolder folder;
    files_test::WriteBytes(folder / "image.bin", image);
    const auto [status, rez] =
        attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez-image '" +
                                    (folder / "image.bin") + "' --templates '" + templates + "'");
    EXPECT_EQ(status, 0) << rez;
    const std::vector<std::string> texts = TextsIn(textsFile, id);
    std::string named;
    const std::regex item("\\b" + std::to_string(id) + ", (\\d+)\\n");
    auto at = rez.cbegin();
    for (std::smatch found; std::regex_search(at, rez.cend(), found, item); at = found[0].second) {
        const size_t index = size_t(std::stoi(found[1].str()));
        named.append(at, found[0].first);
        named += index >= 1 && index <= texts.size() ? "\"" + texts[index - 1] + "\"\n" : found[0].str();
    }
    named.append(at, rez.cend());
    return ComparableRez(named);
}

bool IsSharedListWarning(const std::string& text) { return text.find("Another view resource uses texts") == 0; }

// The view resource converted to each form in turn; the texts of the alerts it showed.
std::vector<std::string> Convert(CVBCManager& manager, const std::vector<bool>& toR13, const CAlertRecorder& alerts) {
    const size_t before = alerts.size();
    for (const bool r13 : toR13) {
        if (r13)
            manager.ConvertTwo2Three();
        else
            manager.ConvertThree2Two();
    }
    std::vector<std::string> texts;
    for (size_t a = before; a < alerts.size(); ++a)
        texts.push_back(alerts.Shown()[a].texts.empty() ? "" : alerts.Shown()[a].texts[0]);
    return texts;
}

class VBCManagerConversionTest : public VBCManagerRoundTripTest {
protected:
    // Each 'View' of the two files (copies of one file) converted: in the first to the 3.0 form
    // and back, in the second to the R13 form alone. None may be refused, and both give the same
    // Rez text. Answers how many were compared.
    int CompareTripWithR13Alone(const std::string& tripPath, const std::string& alonePath,
                                const std::string& templates) {
        FSSpec tripFile, aloneFile;
        EXPECT_EQ(FSMakeFSSpecFromPath(tripPath, &tripFile), noErr);
        EXPECT_EQ(FSMakeFSSpecFromPath(alonePath, &aloneFile), noErr);
        TProtoDocument* trip = Open(tripFile);
        TProtoDocument* alone = Open(aloneFile);
        if (!trip || !alone) {
            ADD_FAILURE() << tripPath << " does not open";
            return 0;
        }
        int compared = 0;
        CViewRsrcSortedList* list = trip->GetViewRsrcList();
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
            CVBCManager* there = list->At(i);
            if (there->GetRsrcType() != kViewResourceType || !there->CanWriteEdits()) continue;
            SCOPED_TRACE("View " + std::to_string(there->GetRsrcID()));
            CVBCManager* here = Manager(*alone, kViewResourceType, there->GetRsrcID());
            if (!here) {
                ADD_FAILURE() << "missing in the second copy";
                continue;
            }
            ReadTree(*there);
            ReadTree(*here);
            // Writing a resource whose string list another one uses warns of it, as any write does.
            for (const std::string& text : Convert(*there, {false, true}, fAlerts))
                EXPECT_TRUE(IsSharedListWarning(text)) << text;
            for (const std::string& text : Convert(*here, {true}, fAlerts))
                EXPECT_TRUE(IsSharedListWarning(text)) << text;
            const std::optional<HeldResource> tripImage = Scratch(*there, kViewResourceType);
            const std::optional<HeldResource> aloneImage = Scratch(*here, kViewResourceType);
            if (!tripImage || !aloneImage) {
                ADD_FAILURE() << "missing after the conversions";
                continue;
            }
            const ResID id = there->GetRsrcID();
            EXPECT_EQ(ComparableRezOf(tripImage->bytes, templates, trip->GetScratchRefNum(), id),
                      ComparableRezOf(aloneImage->bytes, templates, alone->GetScratchRefNum(), id));
            ++compared;
        }
        return compared;
    }
};

TEST_F(VBCManagerConversionTest, EveryRealViewConvertedTo30AndBackIsWhatR13AloneMakesOfIt) {
    int compared = 0;
    for (const char* fixture : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        SCOPED_TRACE(fixture);
        const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + fixture;
        const std::string trip = fFiles.Path() + "/trip-" + fixture;
        const std::string alone = fFiles.Path() + "/alone-" + fixture;
        fs::copy_file(original, trip);
        fs::copy_file(original, alone);
        compared += CompareTripWithR13Alone(trip, alone, original);
    }
    EXPECT_EQ(compared, 18 + 1);
}

// An R13 view whose two clusters each hold their cluster behavior, first and identified as the
// framework writes it; the first cluster has a second behavior after it.
Bytes ClustersImage() {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(300, 200));
    root->SetIdentifier('root');
    root->SetViewVersion(kViewVersionR13);
    for (const IdentifierType id : {'clu1', 'clu2'}) {
        auto* cluster = new TPrimaryCluster(CLongPoint_AC(10, id == 'clu1' ? 10 : 100), CLongPoint_AC(200, 80),
                                            sizeFixed, sizeFixed, kNoResource, 0, 'root');
        cluster->SetIdentifier(id);
        cluster->SetViewVersion(kViewVersionR13);
        auto* clusterBehavior = new TClusterBehavior;
        clusterBehavior->SetIdentifier(TClusterBehavior::kSignature);
        cluster->AddBehavior(clusterBehavior);
        if (id == 'clu1') cluster->AddBehavior(new TFlatBackgroundBehavior);
        for (SInt32 r = 0; r < 2; ++r) {
            auto* radio = new TRadio;
            radio->Locate(CLongPoint_AC(10, 10 + 30 * r), false);
            radio->Resize(CLongPoint_AC(150, 16), false);
            radio->SetIdentifier(id == 'clu1' ? (r == 0 ? 'rad1' : 'rad2') : (r == 0 ? 'rad3' : 'rad4'));
            radio->SetViewVersion(kViewVersionR13);
            radio->SetState(r == 0, false);
            cluster->AddSubView(radio);
        }
        root->AddSubView(cluster);
    }
    return FrameworkImage(root.get());
}

int CountOf(const Bytes& image, const std::string& what) {
    int count = 0;
    for (auto at = std::search(image.begin(), image.end(), what.begin(), what.end()); at != image.end();
         at = std::search(at + 1, image.end(), what.begin(), what.end()))
        ++count;
    return count;
}

// Converted to the 3.0 form, the clusters leave their cluster behaviors out of the stream;
// converted back to R13 each writes its one cluster behavior again, in its place before the
// other behavior, as converting the file to R13 alone does.
TEST_F(VBCManagerConversionTest, ClustersKeepTheirClusterBehaviorsThroughThe30Form) {
    const Bytes image = ClustersImage();
    ASSERT_EQ(CountOf(image, "club"), 4);  // each behavior's signature and identifier
    const std::string trip = fFiles.Path() + "/trip.rsrc";
    const std::string alone = fFiles.Path() + "/alone.rsrc";
    for (const std::string& path : {trip, alone})
        MakeFile(fs::path(path).filename(), {{kViewResourceType, 128, "Clusters", image}});
    EXPECT_EQ(CompareTripWithR13Alone(trip, alone, trip), 1);

    // Step by step on a third copy: the 3.0 form names the clusters and holds no behavior of theirs.
    const FSSpec steps = MakeFile("steps.rsrc", {{kViewResourceType, 128, "Clusters", image}});
    TProtoDocument* document = Open(steps);
    ASSERT_NE(document, nullptr);
    CVBCManager& manager = ManagerOf(*document, 128);
    ReadTree(manager);
    for (const bool toR13 : {false, true}) {
        SCOPED_TRACE(toR13 ? "to R13" : "to 3.0");
        EXPECT_TRUE(Convert(manager, {toR13}, fAlerts).empty());
        const std::optional<HeldResource> converted = Scratch(manager, kViewResourceType);
        ASSERT_TRUE(converted);
        EXPECT_EQ(CountOf(converted->bytes, "club"), toR13 ? 4 : 0);
        EXPECT_EQ(CountOf(converted->bytes, "TFlatBackgroundBehavior"), 1);
        EXPECT_EQ(CountOf(converted->bytes, "TPrimaryCluster"), toR13 ? 0 : 2);
    }
}

}  // namespace
