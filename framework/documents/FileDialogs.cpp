/*
 * Runs the put-file, get-file and choose-folder dialogs. Each entry point fills a CFileDialogState
 * with the default folder and its listing, then calls Pose. Pose builds an items window, adds the
 * folder line, file list, scroll bar and, for put-file, a name field, and loops on PoseModally.
 * The views all read and write that one state, so its folder and name after OK are what the entry
 * point turns into an FSSpec. pPosed exposes the state being posed through GetPosedFileDialog, and
 * is restored to the outer dialog's state when a pose ends.
 */
#include "framework/documents/FileDialogs.h"

#include <algorithm>
#include <filesystem>

#include "framework/application/Application.h"
#include "framework/dialogs/Alerts.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/EditText.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Tabber.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

// The innermost posed dialog's state, or null. Pose saves and restores it around each pose, on the
// exception path too.
CFileDialogState* pPosed = nullptr;
// Each dialog starts here; it moves to the dialog's folder only after an OK that yields a spec,
// and SetDefaultFileFolder never leaves it empty.
std::string pDefaultFolder = ".";

// Shared by drawing, hit testing, the visible row count and the scroll bar's page step.
constexpr SInt16 kRowHeight = 16;

class TFileListView;

// The list's scroll bar: its value is the first row shown.
class TFileListScrollBar : public TScrollBar {
public:
    TFileListScrollBar(const CLongPoint_AC& location, const CLongPoint_AC& size, TFileListView& list)
        : TScrollBar(location, size, sizeFixed, sizeFixed, kVerticalScrollBar, 0, 0, 0), fList(list) {}
    void DoChoice(ControlPartCode part) override;
    // Rows shown less one, at least 1: a bar 130 pixels tall gives 130/16 = 8, so a page moves 7
    // rows.
    SInt32 GetPageStep() const override { return std::max<SInt32>(1, GetSize().v / kRowHeight - 1); }

private:
    TFileListView& fList;  // not owned: a view beside us in the dialog
};

// The folder's contents: its folders first, then its files (shown dimmed where they cannot be
// chosen). A click selects, a double click opens a folder or chooses a file, the arrows move
// the selection, typing goes to the first name that starts with what was typed.
class TFileListView : public TView {
public:
    TFileListView(const CLongPoint_AC& location, const CLongPoint_AC& size, CFileDialogState& state)
        : TView(location, size), fState(state) {
        SetIdentifier(kFileDialogList);
        SetWantsToBeTarget(true);
        // The scroll bar is not set yet, so this Reload's UpdateScrollBar does nothing until
        // SetScrollBar runs it again.
        Reload();
    }

    void Reload() {
        fSelected = -1;
        fTop = 0;
        fTyped.clear();
        // Every matching row is selected in turn, so when a folder and a file share the name, the
        // file (listed after the folders) wins.
        for (size_t i = 0; i < Count(); ++i)
            if (Name(SInt32(i)) == fState.name.ToString() && Choosable(SInt32(i))) Select(SInt32(i));
        UpdateScrollBar();
        ForceRedraw();
    }
    void SetScrollBar(TScrollBar* scrollBar) {
        fScrollBar = scrollBar;
        UpdateScrollBar();
    }
    // Height less the two frame pixels; the list Pose makes is 8 * 16 + 2 tall, which gives 8
    // rows.
    SInt32 VisibleRows() const { return std::max<SInt32>(1, (fSize.v - 2) / kRowHeight); }
    SInt32 GetTop() const { return fTop; }
    void ScrollTo(SInt32 top) {
        // With 20 rows and 8 visible the top stays within 0 to 12; with fewer rows than fit it is
        // always 0.
        top = std::clamp<SInt32>(top, 0, std::max<SInt32>(0, SInt32(Count()) - VisibleRows()));
        if (top == fTop) return;
        fTop = top;
        UpdateScrollBar();
        ForceRedraw();
    }
    void UpdateScrollBar() {
        // The same upper bound ScrollTo clamps to, so the bar and the list agree on the last top.
        if (fScrollBar) fScrollBar->SetValues(fTop, 0, std::max<SInt32>(0, SInt32(Count()) - VisibleRows()), true);
    }
    size_t Count() const {
        // A folder-choosing dialog has rows for its folders only; its files are never counted,
        // drawn or hit.
        return fState.folders.size() + (fState.kind == FileDialogKind::kChooseFolder ? 0 : fState.listed.size());
    }
    bool IsFolder(SInt32 row) const { return size_t(row) < fState.folders.size(); }
    const std::string& Name(SInt32 row) const {
        // Rows index the folders first, then the files, offset by the folder count.
        return IsFolder(row) ? fState.folders[size_t(row)] : fState.listed[size_t(row) - fState.folders.size()];
    }
    // Folders can always be selected; files only in get-file, so put-file shows them dimmed.
    bool Choosable(SInt32 row) const { return IsFolder(row) || fState.kind == FileDialogKind::kGetFile; }
    SInt32 GetSelected() const { return fSelected; }

    void Select(SInt32 row) {
        // Out-of-range or dimmed rows are ignored, which lets callers pass any computed row.
        if (row < 0 || size_t(row) >= Count() || !Choosable(row)) return;
        fSelected = row;
        // The put-file name stays what the user typed; the others name what is selected.
        if (fState.kind != FileDialogKind::kPutFile) fState.name = CStr255_AC(Name(row));
        SInt32 visible = VisibleRows();
        if (row < fTop) fTop = row;
        // Scrolls just enough to show the row: top 0, 8 visible, row 10 gives top 3.
        if (row >= fTop + visible) fTop = row - visible + 1;
        UpdateScrollBar();
        ForceRedraw();
    }

    // Opens the selected folder; false when a file (or nothing) is selected.
    bool OpenSelected() {
        if (fSelected < 0 || !IsFolder(fSelected)) return false;
        std::string name = Name(fSelected);
        // The selection's name means nothing in the new folder; a put-file name is kept because
        // the user typed it.
        if (fState.kind != FileDialogKind::kPutFile) fState.name = CStr255_AC();
        if (fState.OpenFolder(name)) Folder();
        // true even when the folder could not be opened, so a Return on a folder row is still
        // taken.
        return true;
    }
    void Folder() {
        Reload();
        // The whole window redraws because the folder line above the list shows the same state's
        // folder.
        if (TView* root = GetRootView()) root->ForceRedraw();
    }

    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        EraseRect(&r);
        FrameRect(&r);
        TextFont(applFont);
        TextSize(12);
        for (SInt32 row = fTop; size_t(row) < Count(); ++row) {
            const SInt32 top = r.top + 1 + (row - fTop) * kRowHeight;
            // Rows stop at the first one that would overlap the bottom frame line.
            if (top + kRowHeight > r.bottom - 1) break;
            Rect line = MakeRect(top, r.left + 1, top + kRowHeight, r.right - 1);
            if (IsFolder(row)) {
                // A folder: a small tabbed box before its name.
                Rect box = MakeRect(top + 5, r.left + 6, top + 13, r.left + 18);
                FrameRect(&box);
                Rect tab = MakeRect(top + 3, r.left + 6, top + 6, r.left + 11);
                FrameRect(&tab);
            }
            RGBColor gray{0x8000, 0x8000, 0x8000};
            if (!Choosable(row)) RGBForeColor(&gray);
            // Middle truncation to the list width less 30, which leaves room for the 24-pixel
            // indent of the folder box.
            std::string shown = TruncateText(Name(row), Width(r) - 30, smTruncMiddle);
            MoveTo(r.left + 24, top + 12);
            DrawText(shown.data(), 0, SInt16(shown.size()));
            // The gray is set per dimmed row and reset after each, so later rows draw black.
            ForeColor(blackColor);
            // Inverted after the text is drawn, so the selected row shows white on black.
            if (row == fSelected) InvertRect(&line);
        }
    }

    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent* event, CPoint_AC) override {
        if (!IsTarget()) BecomeTarget();
        // The one-pixel frame is taken off first; a click below the last row or on a dimmed row is
        // swallowed.
        SInt32 row = fTop + SInt32((mouse.v - 1) / kRowHeight);
        if (row < 0 || size_t(row) >= Count() || !Choosable(row)) return true;
        Select(row);
        // A double click opens a folder; on a file, only get-file dismisses with OK, as if the OK
        // button were pressed.
        if (event && event->GetClickCount() >= 2 && !OpenSelected() && fState.kind == FileDialogKind::kGetFile)
            if (TWindow* window = GetWindow()) window->DismissModal(IdentifierType(kFileDialogOK));
        return true;
    }

    void DoCommandKeyEvent(TToolboxEvent* event) override {
        if (event->GetCharCode() != kCharUpArrow) {
            TView::DoCommandKeyEvent(event);
            return;
        }
        // Command-up arrow goes to the parent folder; other command keys go on to the base view.
        if (fState.OpenParent()) Folder();
    }

    void DoKeyEvent(TToolboxEvent* event) override {
        UInt8 c = event->GetCharCode();
        if (c == kCharUpArrow || c == kCharDownArrow) {
            fTyped.clear();
            SInt32 step = c == kCharUpArrow ? -1 : 1;
            // With nothing selected, down starts at the first row and up at the last; otherwise it
            // starts one past the selection and skips dimmed rows.
            for (SInt32 row = fSelected < 0 ? (step > 0 ? 0 : SInt32(Count()) - 1) : fSelected + step;
                 row >= 0 && size_t(row) < Count(); row += step) {
                if (Choosable(row)) {
                    Select(row);
                    break;
                }
            }
            return;
        }
        // Return or Enter opens a selected folder; otherwise it goes on to the base view.
        if ((c == kCharReturn || c == kCharEnter) && OpenSelected()) return;
        // Printable characters only; the typed prefix is cleared only by the arrows and Reload, so
        // after a miss the unmatched character stays in it.
        if (c >= 0x20 && c != 0x7F && !event->IsCommandKeyPressed()) {
            fTyped += char(c);
            for (SInt32 row = 0; size_t(row) < Count(); ++row) {
                const std::string& name = Name(row);
                bool starts = name.size() >= fTyped.size() &&
                              std::equal(fTyped.begin(), fTyped.end(), name.begin(), [](char a, char b) {
                                  // Case-insensitive: typing "do" finds "Documents".
                                  return std::tolower(UInt8(a)) == std::tolower(UInt8(b));
                              });
                if (starts && Choosable(row)) {
                    Select(row);
                    return;
                }
            }
            SysBeep(1);
            return;
        }
        TView::DoKeyEvent(event);
    }

private:
    CFileDialogState& fState;
    SInt32 fSelected = -1;
    SInt32 fTop = 0;
    std::string fTyped;
    TScrollBar* fScrollBar = nullptr;  // not owned: a view beside us in the dialog
};

void TFileListScrollBar::DoChoice(ControlPartCode part) {
    // The list follows the bar's value before the base handles the choice.
    fList.ScrollTo(GetValue());
    TScrollBar::DoChoice(part);
}

// The name the folder has in its own folder (the path's last part), as the Finder names it.
std::string FolderName(const std::string& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(folder, error);
    if (error) path = folder;
    path = path.lexically_normal();
    // A trailing separator leaves an empty file name, so "/a/b/" becomes "/a/b" and yields "b";
    // the root keeps its whole path.
    if (!path.has_filename()) path = path.parent_path();
    std::string name = path.filename().string();
    // An empty name (the root) is shown as the path itself; other names pass through
    // DiskNameToMacName.
    return name.empty() ? path.string() : DiskNameToMacName(name);
}

// The folder a dialog shows, as a line over its list.
class TFolderLine : public TView {
public:
    TFolderLine(const CLongPoint_AC& location, const CLongPoint_AC& size, const CFileDialogState& state)
        : TView(location, size), fState(state) {}
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        EraseRect(&r);
        TextFont(systemFont);
        TextSize(12);
        std::string shown = TruncateText(FolderName(fState.folder), Width(r), smTruncMiddle);
        MoveTo(r.left, r.bottom - 5);
        DrawText(shown.data(), 0, SInt16(shown.size()));
    }

private:
    const CFileDialogState& fState;
};

// The put-file name: the state follows each key.
class TFileNameField : public TEditText {
public:
    explicit TFileNameField(CFileDialogState& state) : fState(state) {}
    void TextEditChanged(bool byCommand) override {
        TEditText::TextEditChanged(byCommand);
        // Each edit copies the text into the state, so OK and ConfirmReplace see what was typed.
        fState.name = GetText();
    }

private:
    CFileDialogState& fState;
};

// True when the put-file name is free, or names a file the user agrees to replace.
bool ConfirmReplace(const CFileDialogState& state) {
    FSSpec spec;
    // No file of that name means nothing to replace; a folder is let through here and refused by
    // PutFile after the dialog.
    if (FSMakeFSSpec(state.folder, state.name.ToString(), &spec) != noErr || FSpIsFolder(spec)) return true;
    const std::vector<DialogItem> items = {
        {Rect{86, 262, 106, 330}, kButtonDialogItem, true, "Replace", 0},
        {Rect{86, 172, 106, 240}, kButtonDialogItem, true, "Cancel", 0},
        {Rect{10, 64, 74, 330}, kStaticTextDialogItem, false, "Replace existing \xD2^0\xD3?", 0},
    };
    ParamText(state.name);
    return CautionAlertOfItems(kReplaceFileAlertID, Rect{0, 0, 116, 340}, items) == kReplaceFileReplace;
}

// The pixels a prompt needs beyond its one line, wrapped to the width it is shown in (the
// dialog's text face, the system font at 12 points).
SInt16 PromptExtraHeight(const std::string& prompt, SInt16 width) {
    // Measured in a throwaway 1x1 port so the caller's port keeps its text settings; the saved
    // port is put back.
    CGrafPort port(1, 1);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(&port);
    TextFont(systemFont);
    TextSize(12);
    TextFace(0);
    FontInfo info;
    GetFontInfo(&info);
    const size_t lines = std::max<size_t>(1, WrapText(prompt, width).size());
    SetPort(saved);
    const SInt32 lineHeight = info.ascent + info.descent + info.leading;
    // Capped at four extra lines: with 16-pixel lines, 3 lines add 32 and 10 lines add 64.
    return SInt16(std::min<SInt32>(SInt32(lines - 1) * lineHeight, 4 * lineHeight));
}

// Poses the dialog over the state; true for OK. Parent and folder opening keep it posed.
bool Pose(CFileDialogState& state, const std::string& okText, const std::string& prompt) {
    // Nobody could answer it: cancelled.
    if (!gApplication || !gApplication->GetWindowManager()) return false;
    const bool put = state.kind == FileDialogKind::kPutFile;
    // A prompt longer than a line pushes the rest down, so that it shows whole.
    constexpr SInt16 kPromptWidth = 320;
    const SInt16 below = PromptExtraHeight(prompt, kPromptWidth);
    // Put-file is 30 pixels taller for the name field; every item below the prompt moves down by
    // the prompt's extra height.
    const SInt16 height = SInt16((put ? 270 : 240) + below);
    std::vector<DialogItem> items;
    items.push_back(MakeDialogItem(height - 30, 250, height - 10, 330, kButtonDialogItem, okText));
    items.push_back(MakeDialogItem(height - 30, 160, height - 10, 240, kButtonDialogItem, "Cancel"));
    items.push_back(MakeDialogItem(height - 30, 10, height - 10, 80, kButtonDialogItem, "Parent"));
    items.push_back(MakeDialogItem(10, 10, SInt16(28 + below), 10 + kPromptWidth, kStaticTextDialogItem, prompt));
    TWindow* window = NewItemsWindow(Rect{0, 0, height, 340}, items, movableDBoxProc);
    window->SetModal(true);
    window->AddBehavior(new TTabber);
    window->AddSubView(new TFolderLine(CLongPoint_AC(10, 30 + below), CLongPoint_AC(320, 18), state));
    // The list's width leaves room for the scroll bar inside the 320-pixel column.
    const CLongPoint_AC listSize(320 - kScrollBarWidth + 1, 8 * kRowHeight + 2);
    auto* list = new TFileListView(CLongPoint_AC(10, 52 + below), listSize, state);
    window->AddSubView(list);
    // One pixel over the list's frame, so that the two frames make one line.
    auto* scrollBar = new TFileListScrollBar(CLongPoint_AC(10 + listSize.h - 1, 52 + below),
                                             CLongPoint_AC(kScrollBarWidth, listSize.v), *list);
    window->AddSubView(scrollBar);
    list->SetScrollBar(scrollBar);
    TEventHandler* first = list;
    TFileNameField* field = nullptr;
    if (put) {
        field = new TFileNameField(state);
        field->SetFrame(CLongRect_AC(10, 190 + below, 330, 212 + below), false);
        field->SetIdentifier(kFileDialogName);
        field->SetInset(CLongRect_AC(4, 4, 4, 2), false);
        field->AddAdorner(new TFrameAdorner, kAdornAfter);
        field->SetMaxLength(31);  // the longest Mac file name
        field->SetText(state.name, false);
        field->SetTargetSelection(false);
        window->AddSubView(field);
        first = field;
    }
    // Typing goes to the name field in put-file, to the list otherwise.
    window->SetWindowTarget(first);
    CFileDialogState* previous = pPosed;
    pPosed = &state;
    bool ok = false;
    // Two refusals in a row with the same folder and name end the pose as a cancel; '\r' keeps
    // folder and name apart in the key.
    std::string refused;  // the folder and name of the last OK refused, so that the same answer cannot loop
    try {
        for (;;) {
            IdentifierType answer = window->PoseModally();
            if (answer == IdentifierType(kFileDialogParent)) {
                // Parent keeps the dialog posed whether or not there was a parent to open.
                if (state.OpenParent()) list->Folder();
                continue;
            }
            // Cancel, or any answer but Parent and OK, ends the pose with ok false.
            if (answer != IdentifierType(kFileDialogOK)) break;
            // OK on a folder opens it, unless a put-file name or a folder choice is wanted.
            bool target = TEventHandler::GetTarget() == list;
            // In put-file, OK on a selected folder opens it when the list has the keys; in
            // get-file it does so only while the name still names that folder.
            if ((target || !put) && state.kind != FileDialogKind::kChooseFolder && list->GetSelected() >= 0 &&
                list->IsFolder(list->GetSelected()) &&
                (put || state.name.ToString() == list->Name(list->GetSelected()))) {
                list->OpenSelected();
                continue;
            }
            // Choose-folder needs no name: an empty one picks the folder shown.
            if (state.kind != FileDialogKind::kChooseFolder && state.name.ToString().empty()) {
                // Nothing chosen or named: OK does nothing, as its dimmed button would.
                SysBeep(1);
                std::string now = state.folder + '\r' + state.name.ToString();
                if (now == refused) break;
                refused = now;
                continue;
            }
            // Saving over another file replaces it: only when the user says so. Asked again, the
            // dialog shows the folder and the name chosen (an answer may have set them without
            // the dialog's views).
            if (put && !ConfirmReplace(state)) {
                // The field is set only when it differs, so the user's selection in it is kept
                // otherwise.
                if (field->GetText() != state.name) field->SetText(state.name, true);
                list->Folder();
                continue;
            }
            ok = true;
            break;
        }
    } catch (...) {
        pPosed = previous;
        window->Close();
        throw;
    }
    pPosed = previous;
    window->Close();
    return ok;
}

}  // namespace

void CFileDialogState::ReadListing() {
    listed.clear();
    folders.clear();
    FolderListing listing;
    if (listing.Read(folder) != noErr) return;
    // Listing indexes run from 1; items that cannot be read are skipped.
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        CatalogItem item;
        if (listing.GetIndItem(i, &item) != noErr) continue;
        // Names starting with a dot are the host's hidden files, as the Finder hides them.
        if (item.spec.name.empty() || item.spec.name[0] == '.') continue;
        // Folders are listed whatever the types and filter, so the user can always move through
        // them.
        if (item.isFolder) {
            folders.push_back(item.spec.name);
            continue;
        }
        // An empty type list lets every file type through; the filter applies only to get-file.
        if (!types.empty() && std::find(types.begin(), types.end(), item.fileType) == types.end()) continue;
        if (kind == FileDialogKind::kGetFile && filter && !filter(item)) continue;
        listed.push_back(item.spec.name);
    }
    // Plain byte order, so "Zeta" sorts before "alpha".
    std::sort(folders.begin(), folders.end());
    std::sort(listed.begin(), listed.end());
}

bool CFileDialogState::OpenFolder(const std::string& macName) {
    // Only a name in the current folder list can be opened; the listing is read again for the new
    // folder.
    if (std::find(folders.begin(), folders.end(), macName) == folders.end()) return false;
    FSSpec spec;
    if (FSMakeFSSpec(folder, macName, &spec) != noErr || !FSpIsFolder(spec)) return false;
    folder = spec.Path();
    ReadListing();
    return true;
}

bool CFileDialogState::OpenParent() {
    std::error_code error;
    std::filesystem::path here = std::filesystem::absolute(folder, error);
    if (error) return false;
    here = here.lexically_normal();
    // A trailing separator is dropped first; at the root the parent is empty or the same path, so
    // nothing moves.
    if (here.has_filename() == false) here = here.parent_path();
    std::filesystem::path up = here.parent_path();
    if (up.empty() || up == here) return false;
    folder = up.string();
    ReadListing();
    return true;
}

CFileDialogState* GetPosedFileDialog() { return pPosed; }

const std::string& GetDefaultFileFolder() { return pDefaultFolder; }
void SetDefaultFileFolder(const std::string& folder) { pDefaultFolder = folder.empty() ? "." : folder; }

bool PutFile(const CStr255_AC& prompt, const CStr255_AC& defaultName, FSSpec* reply) {
    CFileDialogState state;
    state.putFile = true;
    state.kind = FileDialogKind::kPutFile;
    state.folder = pDefaultFolder;
    state.name = defaultName;
    state.ReadListing();
    if (!Pose(state, "Save", prompt.ToString())) return false;
    FSSpec spec;
    // fnfErr is accepted: the file a save names need not exist yet.
    OSErr err = FSMakeFSSpec(state.folder, state.name.ToString(), &spec);
    if (err != noErr && err != fnfErr) ThrowException_AC(err, FileErrorMessage());
    if (err == noErr && FSpIsFolder(spec))
        ThrowException_AC(notAFileErr, "\"" + state.name.ToString() + "\" is a folder");
    SetDefaultFileFolder(state.folder);
    *reply = spec;
    return true;
}

bool GetFile(const std::vector<OSType>& types, FSSpec* reply, const FileFilter& filter, const CStr255_AC& prompt) {
    CFileDialogState state;
    state.folder = pDefaultFolder;
    state.types = types;
    state.filter = filter;
    state.ReadListing();
    // Get-file preselects the first file by name; the list's Reload then selects that row.
    if (!state.listed.empty()) state.name = CStr255_AC(state.listed.front());
    if (!Pose(state, "Open", prompt.ToString())) return false;
    FSSpec spec;
    OSErr err = FSMakeFSSpec(state.folder, state.name.ToString(), &spec);
    if (err != noErr) ThrowException_AC(err, FileErrorMessage());
    if (FSpIsFolder(spec)) ThrowException_AC(notAFileErr, "\"" + state.name.ToString() + "\" is a folder");
    SetDefaultFileFolder(state.folder);
    *reply = spec;
    return true;
}

bool ChooseFolder(const CStr255_AC& prompt, FSSpec* reply) {
    CFileDialogState state;
    state.kind = FileDialogKind::kChooseFolder;
    state.folder = pDefaultFolder;
    state.ReadListing();
    if (!Pose(state, "Choose", prompt.ToString())) return false;
    FSSpec spec;
    OSErr err = noErr;
    // A folder row whose name is the state's name is the choice; otherwise the folder being shown
    // is.
    if (!state.name.ToString().empty() &&
        std::find(state.folders.begin(), state.folders.end(), state.name.ToString()) != state.folders.end()) {
        err = FSMakeFSSpec(state.folder, state.name.ToString(), &spec);
    } else {
        err = FSMakeFSSpecFromPath(std::filesystem::absolute(state.folder).lexically_normal().string(), &spec);
    }
    if (err != noErr) ThrowException_AC(err, FileErrorMessage());
    if (!FSpIsFolder(spec)) ThrowException_AC(dirNFErr, "\"" + spec.name + "\" is no folder");
    SetDefaultFileFolder(state.folder);
    *reply = spec;
    return true;
}
