// The two menu commands that change one attribute of every selected view at once: the text style
// (5015) of the controls, text-edit views and text grids, chosen in the style-ID dialog, and the
// adornment (5016), which replaces a view's adorners by one compatibility adorner. The dialog runs
// while the command is made; DoIt applies the choice. Neither can be undone: they mark the
// document changed and end with a refresh of the attributes.
#pragma once

#include "framework/commands/Command.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"

class CVBCManager;
class TDocument;
class TView;

// The priority the adornment command attaches its adorner at.
inline constexpr SInt8 kAdornCmdPriority = 95;
// The style ID the style dialog starts from when the special view is no control.
inline constexpr SInt16 kDefaultStyleCmdID = 128;

// A framework TControl, TTEView or TTextGridView; false for null.
bool HasTextStyle(const TView* view);

// The style-ID dialog and the style of a 'TxSt' ID as the document finds it live in a unit built
// after this one, which installs them here. Without them no style is chosen.
struct TextStyleChoice {
    // True, with the ID and flag as the user left them, when the dialog was dismissed with OK.
    bool (*choose)(TDocument* document, SInt16* id, bool* preferOutline) = nullptr;
    // The style a 'TxSt' of the ID describes, looked for from the document's files on; the
    // system style when none is found.
    CTextStyle_AC (*styleOf)(TDocument* document, SInt16 id) = nullptr;
};
void SetTextStyleChoice(const TextStyleChoice& choice);
const TextStyleChoice& GetTextStyleChoice();

class TStyleCmd : public TCommand {
public:
    // Runs the dialog for a 3.0 resource; a 2.0 resource gets none and the command is not
    // confirmed.
    TStyleCmd(CommandNumber command, TDocument* document, CVBCManager* manager);
    ~TStyleCmd() override;

    void DoIt() override;

    // The command's ID and flag (with threeOh) and its style go to a control, text-edit view or
    // text grid; other views, and controls that take no font, do not change.
    void SetTextStyle(TView* view, bool threeOh);

    bool IsConfirmed() const { return fConfirmed; }
    SInt16 GetTextStyleID() const { return fTextStyleID; }
    bool GetPreferOutline() const { return fPreferOutline; }
    const CTextStyle_AC& GetChosenStyle() const { return fTextStyle; }

private:
    CVBCManager* fManager;  // not owned
    CTextStyle_AC fTextStyle = CTextStyle_AC::kSystemStyle;
    bool fConfirmed = false;
    bool fPreferOutline = false;
    SInt16 fTextStyleID = kNoResource;
};

class TAdornCmd : public TCommand {
public:
    // Runs the adornment dialog.
    TAdornCmd(CommandNumber command, TDocument* document, CVBCManager* manager);
    ~TAdornCmd() override;

    void DoIt() override;

    // The view's adorners are told and let go of, then one compatibility adorner with the
    // command's adornment is attached (none for adornment 0). The records of the adorners freed
    // with the list go first, so that no later object at their addresses inherits them; the new
    // adorner gets its own.
    void SetAdornment(TView* view);

    bool IsConfirmed() const { return fConfirmed; }
    SInt8 GetAdornment() const { return fAdornment; }

private:
    CVBCManager* fManager;  // not owned
    SInt8 fAdornment = 0;
    bool fConfirmed = false;
};
