/*
 * Builds a small shape-editing demo on the framework: it writes document, palette and dialog view
 * resources and a delete alert into an in-memory resource file, installs menus, and opens one
 * document window and a color palette. The document keeps the selected box and turns menu picks
 * into posted commands. Creating, deleting, recoloring, rounding, moving and typing into boxes are
 * each a command made with undo allowed. OpenDemo must make the resource file before any window is
 * created, because documents, the palette and the Box Info dialog are all built from those view
 * resources. The new-box and delete commands pass a box between the canvas and themselves, and
 * delete it on destruction only while it is out of the canvas.
 */
#include "tests/framework/demo/DemoSession.h"

#include <string>
#include <vector>

#include "framework/commands/UndoHandler.h"
#include "framework/dialogs/Alerts.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/DialogView.h"
#include "framework/windows/WindowManager.h"
#include "framework/views/ViewServer.h"
#include "tests/framework/dialogs/DialogItemBytes.h"

namespace {

TViewServer& ViewServer() {
    if (!TViewServer::GetViewServer()) new TViewServer;  // the current server owns itself
    return *TViewServer::GetViewServer();
}

// Writes the whole view tree under root into a handle and adds it as a named view resource to the
// current resource file, which must already be chosen with UseResFile.
void AddView(const TView& root, ResID id, const char* name) {
    Handle h = ViewServer().WriteViewsToHandle(&root);
    CStr255_AC pname(name);
    AddResource(h, kViewResourceType, id, pname.Pascal());
}

// Copies the bytes into a new handle and adds it, unnamed, to the current resource file.
void AddBytes(const std::vector<UInt8>& bytes, ResType type, ResID id) {
    Handle h = nullptr;
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    AddResource(h, type, id, nullptr);
}

using ditlbytes::Item;
using ditlbytes::Word;

TView* CreateViews(TDocument* document, ResID id) {
    TView* root = ViewServer().DoCreateViews(document, nullptr, id, {});
    ThrowIfNULL_AC(root);
    return root;
}

// A resource whose root is not a window is deleted before the throw, so the failed lookup leaves
// nothing behind.
TWindow* CreateWindow(TDocument* document, ResID id) {
    TView* root = CreateViews(document, id);
    auto* window = dynamic_cast<TWindow*>(root);
    if (!window) {
        delete root;
        ThrowException_AC(paramErr, "the view resource holds no window");
    }
    return window;
}

MenuItem MakeItem(const char* text, CommandNumber command, char key = 0) {
    MenuItem item;
    item.text = CStr255_AC(text);
    item.command = command;
    item.keyEquivalent = UInt8(key);
    return item;
}

}  // namespace

// ---- Resources -------------------------------------------------------------------------------

SInt16 MakeDemoResourceFile() {
    RegisterDemoClasses();
    SInt16 file = OpenResFileFromMemory({}, false, "Demo");
    ThrowIfResError_AC();
    UseResFile(file);

    // These stack windows serve only as templates: each is written to a resource and destroyed
    // when the function returns.
    TWindow document;
    document.SetProcID(zoomDocProc);
    document.SetCloseBox(true);
    document.SetResizable(true);
    document.Locate(CLongPoint_AC(20, 50), false);
    document.Resize(CLongPoint_AC(420, 340), false);
    auto* canvas = new TDemoCanvas(CLongPoint_AC(0, 0), CLongPoint_AC(420, 340), sizeSuperView, sizeSuperView);
    canvas->SetIdentifier(kDemoCanvasID);
    document.AddSubView(canvas);
    auto* alpha = new TDemoBox(CLongPoint_AC(30, 30), CLongPoint_AC(120, 60), 1, CStr255_AC("Alpha"));
    alpha->SetIdentifier('box1');
    canvas->AddSubView(alpha);
    auto* beta = new TDemoBox(CLongPoint_AC(200, 140), CLongPoint_AC(120, 60), 3, CStr255_AC("Beta"));
    beta->SetIdentifier('box2');
    canvas->AddSubView(beta);
    AddView(document, kDemoDocumentView, "Document");

    TFloatWindow palette;
    palette.SetProcID(floatProc);
    palette.SetCloseBox(true);
    palette.Locate(CLongPoint_AC(480, 50), false);
    palette.Resize(CLongPoint_AC(132, 150), false);
    for (SInt16 color = 0; color < kDemoColorCount; ++color) {
        // Two columns 62 apart and rows 46 apart, starting from an 8-point margin; color 3 lands
        // at left 70, top 54.
        SInt32 left = 8 + (color % 2) * 62, top = 8 + (color / 2) * 46;
        auto* swatch = new TDemoSwatch(CLongPoint_AC(left, top), CLongPoint_AC(54, 38), color, CStr255_AC());
        // Adding the color raises the code's last character, so color 2 gets 'sw02'.
        swatch->SetIdentifier(IdentifierType('sw00' + color));
        palette.AddSubView(swatch);
    }
    AddView(palette, kDemoPaletteView, "Palette");

    TWindow dialog;
    dialog.SetProcID(movableDBoxProc);
    dialog.SetCloseBox(false);
    dialog.SetResizable(false);
    dialog.Locate(CLongPoint_AC(180, 160), false);
    dialog.Resize(CLongPoint_AC(280, 110), false);
    auto* root = new TDialogView;
    root->Resize(CLongPoint_AC(280, 110), false);
    root->SetDialogItems(kDemoOKID, kDemoCancelID);
    dialog.AddSubView(root);
    root->AddSubView(new TDemoButton(CLongPoint_AC(20, 24), CLongPoint_AC(220, 20), TDemoButton::kCheck,
                                     CStr255_AC("Rounded corners"), kDemoRoundedID));
    root->AddSubView(new TDemoButton(CLongPoint_AC(190, 72), CLongPoint_AC(70, 22), TDemoButton::kPush,
                                     CStr255_AC("OK"), kDemoOKID));
    root->AddSubView(new TDemoButton(CLongPoint_AC(100, 72), CLongPoint_AC(70, 22), TDemoButton::kPush,
                                     CStr255_AC("Cancel"), kDemoCancelID));
    AddView(dialog, kDemoDialogView, "Box Info");

    std::vector<UInt8> alert;
    // ALRT bytes: the bounds as top, left, bottom, right, then the id of the item list, then a
    // stages word.
    Word(alert, 60), Word(alert, 100), Word(alert, 170), Word(alert, 440);
    Word(alert, kDemoDeleteAlert);
    Word(alert, 0x5555);
    AddBytes(alert, 'ALRT', kDemoDeleteAlert);
    std::vector<UInt8> items;
    // A DITL stores its item count minus one, so 2 means the three items below; the Delete button
    // is item 1.
    Word(items, 2);
    Item(items, Rect{80, 260, 100, 330}, kButtonDialogItem, "Delete");
    Item(items, Rect{80, 170, 100, 240}, kButtonDialogItem, "Cancel");
    // The ^0 in the text is filled by the ParamText call made before the alert is shown.
    Item(items, Rect{10, 70, 70, 330}, kStaticTextDialogItem | kItemDisableBit,
         "Delete the box \xD2^0\xD3? You can undo this.");
    AddBytes(items, 'DITL', kDemoDeleteAlert);
    return file;
}

void InstallDemoMenus(TMenuBar& menuBar) {
    Menu file;
    file.id = 2;
    file.title = CStr255_AC("File");
    file.items = {MakeItem("New", cNew, 'N'), MakeItem("Close", cClose, 'W'), MakeItem("-", 0),
                  MakeItem("Quit", cQuit, 'Q')};
    menuBar.InsertMenu(file);
    Menu edit;
    edit.id = 3;
    edit.title = CStr255_AC("Edit");
    edit.items = {MakeItem("Undo", cUndo, 'Z'), MakeItem("-", 0), MakeItem("Clear", cClear)};
    menuBar.InsertMenu(edit);
    Menu box;
    box.id = 4;
    box.title = CStr255_AC("Box");
    box.items = {MakeItem("New Box", cDemoNewBox, 'B'), MakeItem("Box Info\xC9", cDemoBoxInfo, 'I')};
    menuBar.InsertMenu(box);
}

// ---- TDemoDocument ---------------------------------------------------------------------------

TDemoDocument::TDemoDocument() : TDocument('BOXS', 'VXdm') {}

// fCanvas stays null if no view has the canvas identifier, a case FindBox allows for.
void TDemoDocument::DoMakeViews(bool) {
    fWindow = CreateWindow(this, kDemoDocumentView);
    AddWindow(fWindow);
    fCanvas = fWindow->FindSubView(kDemoCanvasID);
}

// Picking the box that is already selected only makes it the target again; otherwise the old box
// is deselected first, and with no box left the target goes back to the window, at once if it is
// active and otherwise only recorded as the window's target.
void TDemoDocument::Select(TDemoBox* box) {
    if (box == fSelection) {
        if (box) box->BecomeTarget();
        return;
    }
    if (fSelection) fSelection->SetSelected(false);
    fSelection = box;
    if (box) {
        box->SetSelected(true);
        box->BecomeTarget();
    } else if (fWindow) {
        if (fWindow->IsWindowActive())
            fWindow->BecomeTarget();
        else
            fWindow->SetWindowTarget(fWindow);
    }
}

TDemoBox* TDemoDocument::FindBox(IdentifierType identifier) const {
    return fCanvas ? dynamic_cast<TDemoBox*>(fCanvas->SearchSubView(identifier)) : nullptr;
}

void TDemoDocument::DoSetupMenus() {
    TDocument::DoSetupMenus();
    Enable(cDemoNewBox, true);
    // Clear and Box Info are enabled only while a box is selected.
    Enable(cClear, fSelection != nullptr);
    Enable(cDemoBoxInfo, fSelection != nullptr);
}

void TDemoDocument::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cDemoNewBox: gApplication->PostCommand(new TDemoNewBoxCommand(this)); break;
        case cClear:
            if (!fSelection) break;
            ParamText(fSelection->GetLabel());
            // 1 is the Delete button, the first item; Cancel answers 2 and nothing is posted.
            if (CautionAlert(kDemoDeleteAlert) == 1)
                gApplication->PostCommand(new TDemoDeleteCommand(this, fSelection));
            break;
        case cDemoBoxInfo: RunBoxInfo(); break;
        default: TDocument::DoMenuCommand(command); break;
    }
}

IdentifierType TDemoDocument::RunBoxInfo() {
    TDemoBox* box = fSelection;
    if (!box) return kNoIdentifier;
    // The dialog has no document and is added to the application rather than to this document; its
    // check box starts from the box's current rounding.
    TWindow* dialog = CreateWindow(nullptr, kDemoDialogView);
    dialog->SetTitle(CStr255_AC("Box Info"));
    gApplication->AddWindow(dialog);
    auto* rounded = dynamic_cast<TDemoButton*>(dialog->FindSubView(kDemoRoundedID));
    if (rounded) rounded->SetOn(box->IsRounded(), false);
    IdentifierType item = kNoIdentifier;
    try {
        item = dialog->PoseModally();
    } catch (...) {
        dialog->Close();
        throw;
    }
    // The check box is read before Close, and neither pointer is used after it.
    bool wantsRounded = rounded && rounded->IsOn();
    dialog->Close();
    // A command is posted only for OK with a changed value, so Cancel or an unchanged box leaves
    // the history alone.
    if (item == kDemoOKID && wantsRounded != box->IsRounded())
        gApplication->PostCommand(new TDemoBoxChangeCommand(this, box, TDemoBoxChangeCommand::kRounded, wantsRounded));
    return item;
}

// ---- TDemoApplication ------------------------------------------------------------------------

TDemoApplication::TDemoApplication() : TApplication('BOXS', 'VXdm') {}

TDemoApplication::~TDemoApplication() {
    // Only a file number that is not below zero is closed.
    if (fResourceFile >= 0) CloseResFile(fResourceFile);
}

// The resource file comes first because NewDocument and the palette read their windows from it;
// menus are installed only when a menu bar exists.
void TDemoApplication::OpenDemo() {
    fResourceFile = MakeDemoResourceFile();
    if (GetMenuBar()) InstallDemoMenus(*GetMenuBar());
    NewDocument();
    fPalette = CreateWindow(nullptr, kDemoPaletteView);
    fPalette->SetTitle(CStr255_AC("Colors"));
    AddWindow(fPalette);
    fPalette->Open();
    UpdateAllWindows();
}

TDemoDocument* TDemoApplication::NewDocument() {
    auto* document = new TDemoDocument;
    AddDocument(document);
    document->DoMakeViews(false);
    TWindow* window = document->GetWindow();
    // fStagger counts documents made: the first is "Shapes 1" at the resource location, the second
    // "Shapes 2" offset by 20 and 20, and so on.
    window->SetTitle(CStr255_AC("Shapes " + std::to_string(++fStagger)));
    window->Locate(window->GetLocation() + CLongPoint_AC(20 * (fStagger - 1), 20 * (fStagger - 1)), false);
    window->Open();
    return document;
}

void TDemoApplication::DoSetupMenus() {
    TApplication::DoSetupMenus();
    Enable(cNew, true);
}

void TDemoApplication::DoMenuCommand(CommandNumber command) {
    if (command == cNew)
        NewDocument();
    else
        TApplication::DoMenuCommand(command);
}

// ---- Commands --------------------------------------------------------------------------------

TDemoNewBoxCommand::TDemoNewBoxCommand(TDemoDocument* document)
    : TCommand(cDemoNewBox, document, true, true), fDocument(document) {}

// The command owns the box only while it is out of the canvas; while it is in the canvas, the
// canvas keeps it.
TDemoNewBoxCommand::~TDemoNewBoxCommand() {
    if (!fInCanvas) delete fBox;
}

void TDemoNewBoxCommand::DoIt() {
    TView* canvas = fDocument->GetCanvas();
    ThrowIfNULL_AC(canvas);
    // Placement repeats every 8 boxes: with 2 subviews the box is placed at (100, 140) and labeled
    // "Box 3"; its identifier uses n % 100, here 'bx02'.
    SInt32 n = canvas->CountSubViews();
    fBox = new TDemoBox(CLongPoint_AC(40 + 30 * (n % 8), 100 + 20 * (n % 8)), CLongPoint_AC(100, 50), 4,
                        CStr255_AC("Box " + std::to_string(n + 1)));
    fBox->SetIdentifier(IdentifierType('bx00' + n % 100));
    // DoIt only builds the box and RedoIt adds it, so the first do and every redo share one path.
    RedoIt();
}

// The selection is cleared before removal so the document never keeps a selected box that has left
// the canvas; the box is redrawn while it is still in the canvas.
void TDemoNewBoxCommand::UndoIt() {
    if (fDocument->GetSelection() == fBox) fDocument->Select(nullptr);
    fBox->ForceRedraw();
    fDocument->GetCanvas()->RemoveSubView(fBox);
    fInCanvas = false;
}

void TDemoNewBoxCommand::RedoIt() {
    fDocument->GetCanvas()->AddSubView(fBox);
    fInCanvas = true;
    fBox->ForceRedraw();
    fDocument->Select(fBox);
}

TDemoDeleteCommand::TDemoDeleteCommand(TDemoDocument* document, TDemoBox* box)
    : TCommand(cClear, document, true, true), fDocument(document), fBox(box) {}

TDemoDeleteCommand::~TDemoDeleteCommand() {
    // After a delete that was not undone the box is out of the canvas, so the command deletes it;
    // after an undo the canvas keeps it.
    if (!fInCanvas) delete fBox;
}

void TDemoDeleteCommand::DoIt() {
    if (fDocument->GetSelection() == fBox) fDocument->Select(nullptr);
    fBox->ForceRedraw();
    fDocument->GetCanvas()->RemoveSubView(fBox);
    fInCanvas = false;
}

void TDemoDeleteCommand::UndoIt() {
    fDocument->GetCanvas()->AddSubView(fBox);
    fInCanvas = true;
    fBox->ForceRedraw();
    fDocument->Select(fBox);
}

// The old value is read when the command is made, so it must be made before the box changes;
// rounding is stored as 0 or 1.
TDemoBoxChangeCommand::TDemoBoxChangeCommand(TDemoDocument* document, TDemoBox* box, What what, SInt16 value)
    : TCommand(what == kColor ? cDemoColor : cDemoRound, document, true, true), fBox(box), fWhat(what),
      fOld(what == kColor ? box->GetColor() : SInt16(box->IsRounded())), fNew(value) {}

CStr255_AC TDemoBoxChangeCommand::GetCommandName() const { return CStr255_AC(fWhat == kColor ? "Color" : "Rounding"); }

// For rounding, any nonzero value means rounded.
void TDemoBoxChangeCommand::Apply(SInt16 value) {
    if (fWhat == kColor)
        fBox->SetColor(value, true);
    else
        fBox->SetRounded(value != 0, true);
}

// The tracker works in the box's superview, the canvas, with view constraining turned on.
TDemoMoveTracker::TDemoMoveTracker(TDemoDocument* document, TDemoBox* box, const CLongPoint_AC& canvasPoint)
    : TTracker(cDemoMove, document, true, true, document, box->GetSuperView(), nullptr, canvasPoint), fBox(box),
      fFrom(box->GetLocation()), fTo(box->GetLocation()) {
    SetViewConstrain(true);
}

TCommand* TDemoMoveTracker::TrackMouse(TrackPhase phase, CLongPoint_AC& anchor, CLongPoint_AC& previous,
                                       CLongPoint_AC& next, bool mouseDidMove) {
    TTracker::TrackMouse(phase, anchor, previous, next, mouseDidMove);
    if (phase != trackEnd) return this;
    // The box moves by the mouse's offset from the anchor: a box at (30,30) pressed at (50,40) and
    // released at (80,45) goes to (60,35).
    fTo = fFrom + (next - anchor);
    // A click without a move only selects.
    return mouseDidMove && fTo != fFrom ? this : nullptr;
}

void TDemoMoveTracker::TrackFeedback(TrackPhase, const CLongPoint_AC& anchor, const CLongPoint_AC&,
                                     const CLongPoint_AC& next, bool, bool mouseDidMove) {
    // No outline is drawn before the mouse moves, matching TrackMouse's click-only case.
    if (!mouseDidMove) return;
    CLongPoint_AC at = fFrom + (next - anchor);
    Rect outline = GetView()->ViewToQDRect(CLongRect_AC(at, at + fBox->GetSize()));
    PenNormal();
    // XOR drawing makes the same outline drawn twice erase itself, so each on call is undone by
    // the matching off call at the same point; PenNormal afterwards resets the pen for other
    // drawing.
    PenMode(patXor);
    PenPat(&kGrayPattern);
    PenSize(2, 2);
    FrameRect(&outline);
    PenNormal();
}

void TDemoMoveTracker::DoIt() { fBox->Locate(fTo, true); }

void TDemoMoveTracker::UndoIt() { fBox->Locate(fFrom, true); }

TDemoTypingCommand::TDemoTypingCommand(TDemoDocument* document, TDemoBox* box, UInt8 firstKey)
    : TCommand(cDemoTyping, document, true, true), fBox(box), fFirstKey(firstKey), fOld(box->GetLabel()),
      fNew(box->GetLabel()) {}

void TDemoTypingCommand::Type(UInt8 charCode) {
    std::string text = fBox->GetLabel().ToString();
    // Backspace on an empty label changes nothing; other characters are added only while the label
    // is shorter than 255 characters.
    if (charCode == kCharBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (text.size() < 255) {
        text.push_back(char(charCode));
    }
    // fNew follows each keystroke, while fOld keeps the label from when the command was made.
    fNew = CStr255_AC(text);
    fBox->SetLabel(fNew, true);
}
