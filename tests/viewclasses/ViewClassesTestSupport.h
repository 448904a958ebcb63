// The editor-mode view server with the editor's view classes registered after the framework's,
// as the start-up leaves them, and a document whose files hold exactly the resources a test
// puts there.
#pragma once

#include <set>
#include <utility>

#include "app/ProtoApplication.h"
#include "app/RsrcUtilities.h"
#include "framework/documents/Document.h"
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
