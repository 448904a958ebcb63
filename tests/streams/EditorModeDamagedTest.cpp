// Images that do not read whole: the editor-mode server says why after the read, whether the
// extra-data guess is on or off, and says nothing of an image that reads whole.
#include <functional>
#include <string>

#include "tests/streams/EditorModeTestSupport.h"

namespace {

// A 3.0 root 'root' holding 'frst' (which holds 'innr') and 'last'.
std::unique_ptr<TView> ThreeLevelTree() {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(200, 300), sizeFixed, sizeFixed);
    root->SetIdentifier('root');
    auto* first = new TView(CLongPoint_AC(10, 10), CLongPoint_AC(50, 60), sizeFixed, sizeFixed);
    first->SetIdentifier('frst');
    auto* inner = new TView(CLongPoint_AC(2, 2), CLongPoint_AC(20, 20), sizeFixed, sizeFixed);
    inner->SetIdentifier('innr');
    first->AddSubView(inner);
    root->AddSubView(first);
    auto* last = new TView(CLongPoint_AC(100, 10), CLongPoint_AC(50, 60), sizeFixed, sizeFixed);
    last->SetIdentifier('last');
    root->AddSubView(last);
    SetVersions(*root, kViewVersion3);
    return root;
}

// Where the signature record of the view with the identifier starts: its tag, then the
// signature, the size, an empty class name and the identifier.
size_t RecordOf(const Bytes& image, OSType identifier) {
    const Bytes code{UInt8(identifier >> 24), UInt8(identifier >> 16), UInt8(identifier >> 8), UInt8(identifier)};
    auto at = std::search(image.begin(), image.end(), code.begin(), code.end());
    EXPECT_NE(at, image.end());
    const size_t record = size_t(at - image.begin()) - 11;
    EXPECT_EQ(image[record + 1], 0x03) << "no signature record before the identifier";
    return record;
}

void Put16(Bytes& image, size_t at, UInt16 value) {
    image[at] = UInt8(value >> 8);
    image[at + 1] = UInt8(value);
}

void Put32(Bytes& image, size_t at, UInt32 value) {
    for (int k = 0; k < 4; ++k) image[at + size_t(k)] = UInt8(value >> (24 - 8 * k));
}

struct DamageCase {
    const char* what;
    std::function<void(Bytes&)> damage;
    // Words of the reason read without the extra-data guess; null where that read fails outright,
    // as a record outside the stream always did. The guess, which takes in what looks like extra
    // data, reads each of them to a tree with a reason of its own.
    const char* fault;
};

const DamageCase kDamages[] = {
    {"a subview record's size past the end of the stream",
     [](Bytes& b) { Put32(b, RecordOf(b, 'frst') + 6, 0x7FFF0000); }, nullptr},
    // The subview count stands right before the first subview's tag.
    {"the root's subview count 0", [](Bytes& b) { Put16(b, RecordOf(b, 'frst') - 2, 0); },
     "bytes of the object record at offset 2 were not read"},
    {"the root's subview count one short", [](Bytes& b) { Put16(b, RecordOf(b, 'frst') - 2, 1); },
     "bytes of the object record at offset 2 were not read"},
    {"an inner view's subview count 0", [](Bytes& b) { Put16(b, RecordOf(b, 'innr') - 2, 0); }, "were not read"},
    {"bytes after the root",
     [](Bytes& b) {
         b.insert(b.end(), {0x00, 0x00, 0x00});
     },
     "3 bytes after its views were left unread"},
};

class EditorModeDamaged : public EditorModeTest {};

}  // namespace

TEST_F(EditorModeDamaged, AnImageThatReadsWholeHasNoFault) {
    const Bytes image = PlainWrite(ThreeLevelTree().get());
    for (bool extraData : {false, true}) {
        fAllowExtraData = extraData;
        std::unique_ptr<TView> root = EditorRead(image);
        ASSERT_TRUE(root);
        EXPECT_EQ(fServer->GetReadFault(), "");
    }
}

// What the guess at extra data takes in, or what a count leaves out, is no longer read silently.
TEST_F(EditorModeDamaged, AnImageThatDoesNotReadWholeSaysWhy) {
    const Bytes sound = PlainWrite(ThreeLevelTree().get());
    for (const DamageCase& c : kDamages) {
        for (bool extraData : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (extraData ? ", extra data guessed" : ""));
            fAllowExtraData = extraData;
            Bytes image = sound;
            c.damage(image);
            ASSERT_NE(image, sound);
            if (!extraData && !c.fault) {
                EXPECT_THROW(EditorRead(image), CException_AC);
                continue;
            }
            std::unique_ptr<TView> root = EditorRead(image);
            ASSERT_TRUE(root);
            EXPECT_NE(fServer->GetReadFault(), "");
            if (!extraData) {
                EXPECT_NE(fServer->GetReadFault().find(c.fault), std::string::npos) << fServer->GetReadFault();
            }
        }
    }
}
