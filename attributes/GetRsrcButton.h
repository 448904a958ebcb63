// The button of the icon, picture, popup and pattern panels that takes a resource from another
// resource file into the edited document: the user picks it, copies of it go into the
// document's scratch file under an ID free for its types, and the panel's view is given it.
#pragma once

#include <memory>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/Button.h"
#include "viewclasses/ViewTwins.h"

class TIcon;
class TPattern;
class TPicture;
class TPopup;
class TProtoDocument;
class TView;

class TGetRsrcButton : public TButton {
public:
    TGetRsrcButton() = default;
    std::unique_ptr<TGetRsrcButton> Clone() const { return CopyAs(*this); }

    // In: the target's resource ID and type (the type chooses what is listed). Out, when the
    // user picked one: the new ID, the picked name and type, the copies in the scratch file,
    // the target given the resource and the document's change count one higher. A cancelled
    // pick changes nothing; a failure takes the copies out again and passes on. Needs the
    // button's document.
    void LoadRsrc(TView* target, SInt16* id, CStr255_AC& name, ResType* type);

    // Each gives the view the resource of the ID, looked for from the document's scratch file;
    // a resource that is not there is an error. The icon and the pattern are in colour when
    // the scratch file holds the colour form of the ID.
    static void BuildIcon(TProtoDocument* document, TIcon* icon, SInt16 id);
    static void BuildPicture(TProtoDocument* document, TPicture* picture, SInt16 id);
    static void BuildMenu(TProtoDocument* document, TPopup* popup, SInt16 id);
    static void BuildPattern(TProtoDocument* document, TPattern* pattern, SInt16 id);
};
