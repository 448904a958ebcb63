// Clear (106) takes the selected views out of the tree; copy (104) puts copies of them on the
// clipboard in a clip view that carries what they refer to; cut (103) does both. Undo puts the
// views back in their superviews, the proto window too, and the special view by identifier.
#pragma once

#include <memory>
#include <string>

#include "app/viewlist/Copyable.h"
#include "editor/clipboard/WSAbstractCmd.h"

class CRsrcInfo;
class TPasteVVV;
class TWindow;

class TWSClearCmd : public TWSAbstractCmd {
public:
    TWSClearCmd(CommandNumber command, CVBCManager* manager) : TWSAbstractCmd(command, manager) {
        fTakesViewsOut = true;
    }

    void DoIt() override;
    void RedoIt() override;
    void UndoIt() override;
};

class TWSCopyCmd : public TWSAbstractCmd, public MCopyable {
public:
    // Builds the clip view from the selection as it stands.
    TWSCopyCmd(CommandNumber command, CVBCManager* manager);
    ~TWSCopyCmd() override;

    void DoIt() override;
    void RedoIt() override;
    void UndoIt() override;

    // The clip view until the clipboard takes it; none afterwards.
    TPasteVVV* GetClipView() const { return fClipView.get(); }

private:
    // The clip's views read from the image, with the texts they name when given; the window that
    // came with them, the caller's.
    TWindow* ReadClipViews(TPasteVVV& clip, Handle image, const CRsrcInfo* texts);

    bool fIsCut;
    std::unique_ptr<TPasteVVV> fClipView;  // the clipboard's once done
    std::string fTextsLeftMessage;         // told as the copy is done
};
