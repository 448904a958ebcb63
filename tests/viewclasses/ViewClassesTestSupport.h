// The editor-mode view server with the editor's view classes registered after the framework's,
// as the start-up leaves them, and a document whose files hold exactly the resources a test
// puts there.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "app/startup/ProtoApplication.h"
#include "app/util/RsrcUtilities.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/streams/EditorModeTestSupport.h"

// The registrations of the application's constructor, the editor's view classes among them,
// after the framework's own.
inline void RegisterViewClassUnits() { RegisterApplicationClasses(); }

// The resources "the document" holds, by type and ID; the lookups of the edit-mode views ask
// here through the document hook.
inline std::set<std::pair<ResType, SInt16>>& HeldResources() {
    static std::set<std::pair<ResType, SInt16>> held;
    return held;
}

class ViewClassesTest : public EditorModeTest {
protected:
    void SetUp() override {
        EditorModeTest::SetUp();
        RegisterViewClassUnits();
        fSavedHook = gDocumentRsrcRefNumHook;
        gDocumentRsrcRefNumHook = [](TDocument*, ResType type, SInt16 id) -> SInt16 {
            return HeldResources().count({type, id}) ? 1 : 0;
        };
        HeldResources().clear();
        fSavedMode = gEditMode;
        gEditMode = true;
    }
    void TearDown() override {
        gEditMode = fSavedMode;
        HeldResources().clear();
        gDocumentRsrcRefNumHook = fSavedHook;
        EditorModeTest::TearDown();
    }
    static void Hold(ResType type, SInt16 id) { HeldResources().insert({type, id}); }

    TDocument fDocument;  // the views under test belong to it (BeInDocument)

private:
    DocumentRsrcRefNumHook fSavedHook = nullptr;
    bool fSavedMode = true;
};

// Sets the edit mode for a scope.
class CModeScope {
public:
    explicit CModeScope(bool editMode) : fSaved(gEditMode) { gEditMode = editMode; }
    ~CModeScope() { gEditMode = fSaved; }
    CModeScope(const CModeScope&) = delete;
    CModeScope& operator=(const CModeScope&) = delete;

private:
    bool fSaved;
};

// Keeps what is written, and fails a write that would go past `fLimit` bytes.
class CRecordingRep : public CStreamRep_AC {
public:
    void WriteBytes(const void* buffer, SInt32 count) override {
        if (fLimit >= 0 && SInt32(fBytes.size()) + count > fLimit) ThrowException_AC(ioErr, "the disk is full");
        const auto* bytes = static_cast<const UInt8*>(buffer);
        fBytes.insert(fBytes.end(), bytes, bytes + count);
    }
    void ReadBytes(void*, SInt32) override { ThrowException_AC(paramErr, "nothing to read"); }
    SInt32 GetWritePosition() override { return SInt32(fBytes.size()); }

    std::vector<UInt8> fBytes;
    SInt32 fLimit = -1;
};

// The last 16-bit field that the view writes, as a big-endian stream gets it (the resource ID
// of the placeholder views, the icon controls and the tabbed views).
inline SInt16 WrittenID(const TView& view) {
    auto* rep = new CRecordingRep;
    CStream_AC stream(rep);
    stream.AddFilter(new CBigEndianFilter_AC);
    view.WriteFields(&stream);
    const std::vector<UInt8>& b = rep->fBytes;
    return b.size() < 2 ? SInt16(-999) : SInt16(UInt16(b[b.size() - 2] << 8 | b.back()));
}

inline void WriteFailing(const TView& view) {
    auto* rep = new CRecordingRep;
    rep->fLimit = 8;  // in the middle of the view's own fields
    CStream_AC stream(rep);
    view.WriteFields(&stream);
}
