// The preference dialogs: the Rez layout of 2.0 and of 3.0 resources, each with a live preview
// of a sample resource written with the options being edited, and the general preferences with
// the shared style files. Each dialog works on a copy of the preferences, which is written back
// only when the user confirms.
#pragma once

#include <memory>
#include <vector>

#include "app/prefs/Prefs.h"
#include "framework/views/DialogView.h"
#include "framework/views/GridView.h"
#include "app/prefs/SampleRez.h"
#include "resources/ApplicationCommands.h"

class TCheckBox;
class TCluster;
class TNumberText;
class TStaticText;
class TTEView;
class TWindow;

// The warning that the general preferences can only be looked at while a document is open.
inline constexpr SInt16 kPrefsLookOnlyWarning = 14;
// The general dialog's event that clears the shared text file (from its static text).
inline constexpr EventNumber mClearSharedTextFile = 13;

// The dialog view of the 2.0 Rez layout ('PRDV' in 'View' 1449).
class TPrefDialogView : public TDialogView {
public:
    TPrefDialogView() = default;
    ~TPrefDialogView() override;

    void IPrefDialogView(CPrefs* copy);
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    // Tab clamps the line length first.
    void DoKeyEvent(TToolboxEvent* event) override;

    virtual void ShowSampleText();
    // The dialog's values into `prefs`.
    virtual void UpdatePrefs(CPrefs* prefs);
    virtual SampleRezPtr CreateSampleRez(CPrefs* copy);

    // The dimming rules, in their order.
    void ApplyDimming();
    bool IsTwoOh() const { return fTwoOh; }
    CPrefs* GetWorkingCopy() const { return fPrefs; }

protected:
    // The line length typed, clamped and shown again.
    void ClampLineLength();
    void CheckBoxHit(TCheckBox* box);

    CPrefs* fPrefs = nullptr;  // not owned: the working copy
    // The flags' boxes in the order of ERezOption.
    TCheckBox* fFlagBoxes[kDetailXtraTab + 1] = {};
    bool fRemembered[kShowComments + 1] = {};  // the tracked boxes' last states by the user
    TNumberText* fLineLength = nullptr;
    TCheckBox* fPurgeable = nullptr;
    TTEView* fSample = nullptr;
    SampleRezPtr fSampleWriter;
    bool fTwoOh = true;

private:
    TCheckBox* Box(ERezOption flag) const { return fFlagBoxes[flag]; }
    void RestoreRememberedStates();
    void RebuildCopy();
};

// The dialog view of the 3.0 Rez layout ('PRDV' in 'View' 1447), with its two options.
class T3PrefDialogView : public TPrefDialogView {
public:
    T3PrefDialogView() = default;

    void I3PrefDialogView(CPrefs* copy);
    void UpdatePrefs(CPrefs* prefs) override;
    SampleRezPtr CreateSampleRez(CPrefs* copy) override;

private:
    bool fWarnDuplicateStyles = false;
    bool fUpperCaseClassNames = false;
    TCheckBox* fWarnBox = nullptr;
    TCheckBox* fUpperCaseBox = nullptr;
};

// The shared style files of the general dialog, by path.
class TFileListView : public TTextListView {
public:
    TFileListView() = default;

    void InitFileList(std::vector<tVXFileSpec>* list);
    CStr255_AC GetItemText(SInt32 item) const override;

private:
    std::vector<tVXFileSpec>* fList = nullptr;  // not owned: the working copy's
};

// The general preferences ('PRDV' in 'View' 1448): only looked at while a document is open.
class TGPrefsDialogView : public TDialogView {
public:
    TGPrefsDialogView() = default;

    void IGPrefsDialogView(CPrefs* copy);
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;
    void UpdatePrefs(CPrefs* prefs);

    void AddSharedFile(const FSSpec& file);
    void RemoveSelectedFiles();

private:
    void ShowSharedTextFile(TStaticText* text);

    CPrefs* fPrefs = nullptr;            // not owned: the working copy
    TFileListView* fFileList = nullptr;  // not owned: a subview
    bool fDocumentOpen = false;
};

// The application's four dialog classes, registered by name.
void RegisterPrefsDialogClasses();
