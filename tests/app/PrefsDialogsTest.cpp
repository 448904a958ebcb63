// The preference dialogs driven as the user drives them: the Rez layout boxes dim one another
// and come back as the user left them, the line length is held to what the preferences file
// can store, the preview follows every change, cancelling writes nothing, and the general
// preferences can only be looked at while a document is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/prefs/PrefsDialogs.h"
#include "app/startup/ProtoApplication.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/views/CheckBox.h"
#include "framework/views/EditText.h"
#include "framework/views/Radio.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/app/PrefsTestSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"

namespace {

using namespace app_test;

// The boxes whose states the dialog keeps, in the order the tables below give them.
const IdentifierType kTracked[] = {'GTOL', 'DTOL', 'DQSL', 'SLSL', 'PISL', 'SISL', 'NCSL', 'VFSL', 'CMTS'};

std::string FourCharText(IdentifierType id) { return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)}; }

// A box as a row of a table gives it: "on", "off", "on dimmed", "off dimmed".
std::string StateOf(const TCheckBox* box) {
    if (!box) return "missing";
    return std::string(box->IsOn() ? "on" : "off") + (box->IsDimmed() ? " dimmed" : "");
}

class PrefsDialogsTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        SetModalResponder({});
        DocumentFixture::TearDown();
    }

    CPrefs& Prefs() { return *App().GetPrefs(); }
    std::string PrefsPath() const { return fTemporary.ConfigPath() + "/vantix/Vantix Preferences"; }

    // Runs the command's dialog; `user` acts on it and answers how it ends.
    void RunDialog(CommandNumber command, const std::function<IdentifierType(TWindow*)>& user,
                   bool expectSuccess = true) {
        fDriver->AnswerModals([&](TWindow* window) {
            fWindow = window;
            return user(window);
        });
        App().PerformAsEvent([&] { Prefs().TriggerPrefDlg(command); });
        fDriver->RunUntilIdle();
        if (expectSuccess) { EXPECT_EQ(App().GetLastError(), noErr); }
        SetModalResponder({});
    }
    TCheckBox* Box(IdentifierType id) { return dynamic_cast<TCheckBox*>(fWindow->SearchSubView(id)); }
    void Click(IdentifierType id) { ASSERT_TRUE(fDriver->ClickItem(fWindow, id)); }
    // The tracked boxes as "GTOL on, DTOL off dimmed, ...".
    std::map<IdentifierType, std::string> Tracked() {
        std::map<IdentifierType, std::string> states;
        for (IdentifierType id : kTracked) states[id] = StateOf(Box(id));
        return states;
    }
    TPrefDialogView* Dialog() { return dynamic_cast<TPrefDialogView*>(fWindow->SearchSubView('PRDV')); }
    std::string Sample() {
        auto* sample = dynamic_cast<TTEView*>(fWindow->SearchSubView('SAMP'));
        return sample ? sample->GetText() : std::string("missing");
    }

    TWindow* fWindow = nullptr;  // the dialog being run
    CAlertRecorder fAlerts;
};

using States = std::map<IdentifierType, std::string>;

// The sample's text as a fresh preview writer gives it for the options.
std::string SampleWith(const CPrefs& options, bool twoOh) {
    std::unique_ptr<CPrefs> copy = options.Clone();
    SampleRezPtr writer = MakeSampleRez(copy.get(), gProtoApplication->GetIDToNameTable(), twoOh);
    OwnedHandle text(SampleRezText(writer.get()));
    return text.get() ? std::string(*text.get(), size_t(GetHandleSize(text.get()))) : std::string();
}

States Expect(std::initializer_list<std::pair<const IdentifierType, std::string>> rows) { return States(rows); }

TEST_F(PrefsDialogsTest, TheDefaultsOpenWithDimmedBoxesStillOnUntilTheFirstClick) {
    bool copyBefore = false, copyAfter = true;
    RunDialog(cRez2Prefs, [&](TWindow*) {
        EXPECT_EQ(Tracked(), Expect({{'GTOL', "on"},
                                     {'DTOL', "on"},
                                     {'DQSL', "on"},
                                     {'SLSL', "off dimmed"},
                                     {'PISL', "off dimmed"},
                                     {'SISL', "off"},
                                     {'NCSL', "on dimmed"},
                                     {'VFSL', "on dimmed"},
                                     {'CMTS', "off dimmed"}}));
        copyBefore = Dialog()->GetWorkingCopy()->Get_ViewFlagsSameLine();
        Click('CRB4');
        EXPECT_EQ(StateOf(Box('NCSL')), "off dimmed");
        EXPECT_EQ(StateOf(Box('VFSL')), "off dimmed");
        copyAfter =
            Dialog()->GetWorkingCopy()->Get_ViewFlagsSameLine() || Dialog()->GetWorkingCopy()->Get_NumsSameLine();
        return IdentifierType('cncl');
    });
    EXPECT_TRUE(copyBefore);
    EXPECT_FALSE(copyAfter);
}

// Each row: the box clicked and the states of all tracked boxes afterwards.
struct ClickStep {
    IdentifierType click;
    States after;
};

TEST_F(PrefsDialogsTest, ScriptedClicksDimTheBoxesAndBringBackWhatTheUserLeftOn) {
    const ClickStep steps[] = {
        // Generic fields apart: their boxes come back, the view flags as the defaults had them.
        {'GTOL', Expect({{'GTOL', "off"},
                         {'DTOL', "on"},
                         {'DQSL', "on"},
                         {'SLSL', "off"},
                         {'PISL', "off"},
                         {'SISL', "off"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "on"},
                         {'CMTS', "off dimmed"}})},
        {'SLSL', {}},
        {'PISL', {}},
        // Generic fields together again dims and clears the three and the comments.
        {'GTOL', Expect({{'GTOL', "on"},
                         {'DTOL', "on"},
                         {'DQSL', "on"},
                         {'SLSL', "off dimmed"},
                         {'PISL', "off dimmed"},
                         {'SISL', "off"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "off dimmed"},
                         {'CMTS', "off dimmed"}})},
        // And apart once more brings back the three as the user left them.
        {'GTOL', Expect({{'GTOL', "off"},
                         {'DTOL', "on"},
                         {'DQSL', "on"},
                         {'SLSL', "on"},
                         {'PISL', "on"},
                         {'SISL', "off"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "on"},
                         {'CMTS', "off dimmed"}})},
        // Strings on one line with details: the font box goes.
        {'DQSL', Expect({{'GTOL', "off"},
                         {'DTOL', "on"},
                         {'DQSL', "off"},
                         {'SLSL', "on"},
                         {'PISL', "on"},
                         {'SISL', "off dimmed"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "on"},
                         {'CMTS', "off dimmed"}})},
        // Details apart: the strings box goes, the fonts and numbers come, and the numbers as
        // the defaults left them.
        {'DTOL', Expect({{'GTOL', "off"},
                         {'DTOL', "off"},
                         {'DQSL', "off dimmed"},
                         {'SLSL', "on"},
                         {'PISL', "on"},
                         {'SISL', "off"},
                         {'NCSL', "on"},
                         {'VFSL', "on"},
                         {'CMTS', "off"}})},
        {'CMTS', {}},
        // Details together with strings on their own lines: fonts available again.
        {'DTOL', Expect({{'GTOL', "off"},
                         {'DTOL', "on"},
                         {'DQSL', "off"},
                         {'SLSL', "on"},
                         {'PISL', "on"},
                         {'SISL', "off dimmed"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "on"},
                         {'CMTS', "off dimmed"}})},
        {'DQSL', Expect({{'GTOL', "off"},
                         {'DTOL', "on"},
                         {'DQSL', "on"},
                         {'SLSL', "on"},
                         {'PISL', "on"},
                         {'SISL', "off"},
                         {'NCSL', "off dimmed"},
                         {'VFSL', "on"},
                         {'CMTS', "off dimmed"}})},
    };
    std::vector<std::string> mismatched;
    RunDialog(cRez3Prefs, [&](TWindow*) {
        for (const ClickStep& step : steps) {
            SCOPED_TRACE(FourCharText(step.click));
            Click(step.click);
            if (!step.after.empty()) { EXPECT_EQ(Tracked(), step.after); }
            // The preview is the sample as the options now stand.
            if (Sample() != SampleWith(*Dialog()->GetWorkingCopy(), false))
                mismatched.push_back(FourCharText(step.click));
            // The copy holds a flag exactly when its box is on and undimmed.
            for (SInt32 flag = 0; flag <= kShowComments; ++flag) {
                const IdentifierType ids[] = {'DTOL', 'GTOL', 'DQSL', 'SLSL', 'PISL', 'SISL', 'NCSL', 'VFSL', 'CMTS'};
                TCheckBox* box = Box(ids[flag]);
                EXPECT_EQ(Dialog()->GetWorkingCopy()->GetRezOption(ERezOption(flag)), box->IsOn() && !box->IsDimmed())
                    << FourCharText(ids[flag]);
            }
        }
        return IdentifierType('cncl');
    });
    EXPECT_TRUE(mismatched.empty()) << mismatched.size() << " clicks left the preview behind";
}

TEST_F(PrefsDialogsTest, TabHoldsTheLineLengthToWhatTheFileCanStore) {
    const struct {
        const char* typed;
        SInt32 shown;
    } cases[] = {{"20", 40}, {"5000", 999}, {"120", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SInt32 shown = 0, copied = 0;
        RunDialog(cRez2Prefs, [&](TWindow* window) {
            auto* length = dynamic_cast<TNumberText*>(window->SearchSubView('chct'));
            fDriver->Click(CTestDriver::CenterOf(length));
            EXPECT_TRUE(fDriver->ChooseMenuCommand(cSelectAll));
            fDriver->TypeText(c.typed);
            fDriver->PressKey(kCharTab, kKeyTab);
            shown = length->GetValue();
            copied = Dialog()->GetWorkingCopy()->Get_MaxLineLength(true);
            return IdentifierType('cncl');
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(copied, c.shown);
    }
}

TEST_F(PrefsDialogsTest, CancellingWritesNothingAndConfirmingWritesOnce) {
    const UInt16 options = Prefs().fRezOptions;
    RunDialog(cRez2Prefs, [&](TWindow*) {
        Click('GTOL');
        Click('CRB4');
        return IdentifierType('cncl');
    });
    EXPECT_EQ(Prefs().fRezOptions, options);
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));

    // The layout flags are shared: the 3.0 dialog's comments reach 2.0 output too.
    Prefs().fRezOptions = 0;
    RunDialog(cRez3Prefs, [&](TWindow*) {
        Click('CMTS');
        Click('cb01');
        return IdentifierType('okay');
    });
    EXPECT_TRUE(Prefs().Get_ShowComments());
    EXPECT_EQ(Prefs().fRezOptions, UInt16(1 << kShowComments));
    EXPECT_FALSE(Prefs().fUpperCaseClassNames);
    EXPECT_FALSE(Prefs().fPrefsChanged);
    EXPECT_TRUE(std::filesystem::exists(PrefsPath()));
    EXPECT_TRUE(fAlerts.empty());
}

// A failed write is raised after the dialog is put away, and the preferences stay marked so that
// the end of the run writes them.
TEST_F(PrefsDialogsTest, AFailedWriteLeavesThePreferencesMarkedChanged) {
    InjectHostFileFaultForTesting(HostFileStep::Write, 1);
    RunDialog(
        cRez2Prefs,
        [&](TWindow*) {
            Click('CRB4');
            return IdentifierType('okay');
        },
        false);
    InjectHostFileFaultForTesting(HostFileStep::Write, 0);
    EXPECT_NE(App().GetLastError(), noErr);
    EXPECT_TRUE(Prefs().fPrefsChanged);
    EXPECT_TRUE(Prefs().Get_CRB4OpenCurly());
    Prefs().WritePrefsIfChanged();
    EXPECT_FALSE(Prefs().fPrefsChanged);
    EXPECT_TRUE(std::filesystem::exists(PrefsPath()));
}

// The first preferences file, written when a dialog is confirmed, killed between the two renames
// that put it and its sidecar in place: never a sidecar alone, whose type a file later given the
// name would take.
TEST_F(PrefsDialogsTest, TheFirstWriteKilledHalfWayLeavesNoSidecarAlone) {
    ASSERT_FALSE(std::filesystem::exists(PrefsPath()));
    std::filesystem::create_directories(FolderOfPath(PrefsPath()));
    for (int occurrence : {1, 2}) {
        SCOPED_TRACE("killed before rename " + std::to_string(occurrence));
        ASSERT_TRUE(files_test::KilledInChild([&] {
            KillBeforeHostFileRenameForTesting(FolderOfPath(PrefsPath()), occurrence);
            RunDialog(cRez3Prefs, [&](TWindow*) {
                Click('CMTS');
                return IdentifierType('okay');
            });
        }));
        EXPECT_FALSE(std::filesystem::exists(SidecarPath(PrefsPath())) && !std::filesystem::exists(PrefsPath()))
            << "a sidecar alone";
        std::filesystem::remove(PrefsPath());
        std::filesystem::remove(SidecarPath(PrefsPath()));
    }
}

// Killed between the renames of the first write, the preferences file is left without its
// sidecar and so without a type. The next start reads it as the preferences it is, and the next
// confirmed dialog saves them, the file whole again with its type; a file of that name that does
// not read as preferences is renamed out of the way with a word, and the save goes on.
TEST_F(PrefsDialogsTest, AWriteKilledBeforeTheSidecarIsPutInPlaceBlocksNoLaterSave) {
    std::filesystem::create_directories(FolderOfPath(PrefsPath()));
    const std::string setAside = PrefsPath() + " (unreadable)";
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "its data damaged since" : "as the kill left it");
        Prefs().fRezOptions = 0;  // the comments box is not dimmed
        ASSERT_TRUE(files_test::KilledInChild([&] {
            KillBeforeHostFileRenameForTesting(FolderOfPath(PrefsPath()), 2);
            RunDialog(cRez3Prefs, [&](TWindow*) {
                Click('CMTS');
                return IdentifierType('okay');
            });
        }));
        ASSERT_TRUE(std::filesystem::exists(PrefsPath()));
        ASSERT_FALSE(std::filesystem::exists(SidecarPath(PrefsPath()))) << "the kill came after the sidecar's rename";
        if (damaged) files_test::WriteBytes(PrefsPath(), files_test::Bytes("080000"));
        const std::vector<UInt8> left = files_test::ReadBytes(PrefsPath());

        // The next run starts with what the killed one confirmed.
        Prefs().Set_RezFormatToDefaults();
        Prefs().ReadPrefs();
        EXPECT_EQ(Prefs().Get_ShowComments(), !damaged);
        fAlerts.clear();
        RunDialog(cRez3Prefs, [&](TWindow*) {
            Click('CRB4');
            return IdentifierType('okay');
        });
        EXPECT_TRUE(Prefs().Get_CRB4OpenCurly());
        EXPECT_FALSE(Prefs().fPrefsChanged);
        if (damaged) {
            ASSERT_EQ(fAlerts.size(), 1u);
            EXPECT_NE(fAlerts[0].find("(unreadable)"), std::string::npos) << fAlerts[0];
            EXPECT_TRUE(files_test::ReadBytes(setAside) == left);
        } else {
            EXPECT_TRUE(fAlerts.empty()) << fAlerts[0];
            EXPECT_FALSE(std::filesystem::exists(setAside));
        }
        // Saved whole, with its type: a later start reads it.
        EXPECT_EQ(prefs_test::TypeAndCreatorOf(PrefsPath()), "TEXT/ZVQa");
        CPrefs later;
        later.ReadPrefs();
        EXPECT_TRUE(later.Get_CRB4OpenCurly());
        EXPECT_EQ(later.Get_ShowComments(), !damaged);
        std::filesystem::remove_all(FolderOfPath(PrefsPath()));
        std::filesystem::create_directories(FolderOfPath(PrefsPath()));
    }
}

// The preview as the user sees it after a change; the picture is kept for a look.
TEST_F(PrefsDialogsTest, ThePreviewShowsTheSampleWithTheOptionsBeingEdited) {
    std::string before, after;
    RunDialog(cRez3Prefs, [&](TWindow*) {
        before = Sample();
        EXPECT_TRUE(fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/rez3-preview-before.png"));
        Click('CRB4');
        after = Sample();
        EXPECT_TRUE(fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/rez3-preview-after.png"));
        return IdentifierType('cncl');
    });
    EXPECT_NE(before.find("resource 'View' (4444, \"Sample\""), std::string::npos) << before;
    EXPECT_NE(before.find(") {\r"), std::string::npos);
    EXPECT_NE(after.find(")\r{\r"), std::string::npos) << after;
}

// The 2.0 form of the sample is in the application: its preview shows the sample's views, not
// only the resource's header and end.
TEST_F(PrefsDialogsTest, TheTwoOhSampleShowsItsViews) {
    const std::string text = SampleWith(Prefs(), true);
    EXPECT_NE(text.find("resource 'view' (4444, \"Sample\""), std::string::npos) << text;
    for (const char* shown : {"\"A sample window\"", "\"Check box\"", "\"OK\"", "'SAMP'", "'okay'"}) {
        SCOPED_TRACE(shown);
        EXPECT_NE(text.find(shown), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("cannot be read"), std::string::npos) << text;
}

// The Rez source indents with tabs: in the preview a line's text starts one tab stop further
// right for each tab before it.
TEST_F(PrefsDialogsTest, ThePreviewIndentsEachLineByItsTabs) {
    std::vector<SInt16> lefts;  // where the text of the first line of n tabs starts, by n
    SInt16 space = 0;           // a blank's width in the preview's style
    RunDialog(cRez3Prefs, [&](TWindow*) {
        auto* sample = dynamic_cast<TTEView*>(fWindow->SearchSubView('SAMP'));
        if (!sample) return IdentifierType('cncl');
        const std::string text = sample->GetText();
        {
            const TEStyle& style = sample->GetTextEdit().GetStyle();
            CSavePort save;
            TextFont(style.font);
            TextSize(style.size);
            TextFace(style.face);
            space = CharWidth(' ');
        }
        for (size_t line = 0; line < text.size(); line = text.find('\r', line) + 1) {
            const size_t tabs = text.find_first_not_of('\t', line) - line;
            if (tabs == lefts.size()) lefts.push_back(sample->GetTextEdit().GetPoint(SInt32(line + tabs)).h);
            if (text.find('\r', line) == std::string::npos) break;
        }
        return IdentifierType('cncl');
    });
    ASSERT_GE(lefts.size(), 3u) << "the sample has lines of no, one and two tabs";
    ASSERT_GT(space, 0);
    const SInt32 stop = kTETabSpaces * space;
    for (size_t n = 1; n < lefts.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lefts[n] - lefts[0], SInt32(n) * stop);
    }
}

TEST_F(PrefsDialogsTest, WithADocumentOpenTheGeneralPreferencesAreOnlyShown) {
    ASSERT_NE(Open(MakeFile("Doc.rsrc", {{'STR ', 128, "x", {1, 'x'}}})), nullptr);
    std::vector<std::string> states;
    RunDialog(cGeneralPrefs, [&](TWindow* window) {
        for (IdentifierType id : {'ibco', 'ibbc', 'iabc', 'nv20', 'curd', 'afil', 'okay', 'addf', 'delf'}) {
            auto* control = dynamic_cast<TControl*>(window->SearchSubView(id));
            states.push_back(control && control->IsDimmed() && !control->IsViewEnabled() ? "disabled" : "usable");
        }
        return IdentifierType('cncl');
    });
    EXPECT_EQ(states, std::vector<std::string>(9, "disabled"));
    ASSERT_EQ(fAlerts.size(), 1u);
}

TEST_F(PrefsDialogsTest, RemovingTheSecondAndThirdSharedFilesLeavesTheFirst) {
    Prefs().fSharedStyleFiles = {};
    for (const char* path : {"/tmp/one.rsrc", "/tmp/two.rsrc", "/tmp/three.rsrc"}) {
        tVXFileSpec file;
        file.path = path;
        Prefs().fSharedStyleFiles.push_back(file);
    }
    std::vector<std::string> rows;
    RunDialog(cGeneralPrefs, [&](TWindow* window) {
        auto* list = dynamic_cast<TFileListView*>(window->SearchSubView('lstf'));
        list->SelectItem(2, false, true, true);
        list->SelectItem(3, true, true, true);
        Click('delf');
        for (SInt32 item = 1; item <= list->CountItems(); ++item) rows.push_back(list->GetItemText(item).ToString());
        return IdentifierType('okay');
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"/tmp/one.rsrc"}));
    ASSERT_EQ(Prefs().fSharedStyleFiles.size(), 1u);
    EXPECT_EQ(Prefs().fSharedStyleFiles[0].path, "/tmp/one.rsrc");
}

// A click on the shared text file's path lets go of the file: the document keeps the texts.
TEST_F(PrefsDialogsTest, AClickOnTheSharedTextFileLetsGoOfIt) {
    Prefs().fUseSharedTextFile = true;
    Prefs().fSharedTextFile.path = "/tmp/texts.rsrc";
    std::string shown;
    bool documentChosen = false;
    RunDialog(cGeneralPrefs, [&](TWindow* window) {
        Click('file');
        shown = dynamic_cast<TStaticText*>(window->SearchSubView('file'))->GetText().ToString();
        documentChosen = dynamic_cast<TRadio*>(window->SearchSubView('curd'))->IsOn();
        return IdentifierType('okay');
    });
    EXPECT_EQ(shown, " No File Selected");
    EXPECT_TRUE(documentChosen);
    EXPECT_FALSE(Prefs().fUseSharedTextFile);
    EXPECT_TRUE(Prefs().fSharedTextFile.IsNone());
}

}  // namespace
