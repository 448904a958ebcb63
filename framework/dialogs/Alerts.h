// Alerts from 'ALRT' and 'DITL' resources: ParamText fills ^0 to ^3 of their texts, the alert is
// posed modally in a dialog window centred on the screen, and the number of the item that
// dismissed it comes back (Return and Enter choose item 1, Escape item 2). A responder can
// answer in place of the user, seeing the texts the alert shows.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TWindow;

void ParamText(const CStr255_AC& p0, const CStr255_AC& p1 = {}, const CStr255_AC& p2 = {}, const CStr255_AC& p3 = {});
// The text with ^0 to ^3 replaced by the ParamText values (cut at 255 characters).
CStr255_AC ReplaceParams(const CStr255_AC& text);

// Item types of a 'DITL'.
inline constexpr UInt8 kUserDialogItem = 0;
// A help item shows nothing: it names the help resource of the dialog ('hdlg', or 'hrct').
inline constexpr UInt8 kHelpDialogItem = 1;
inline constexpr UInt16 kHelpScanHdlg = 1;
inline constexpr UInt16 kHelpScanHrct = 2;
inline constexpr UInt16 kHelpScanAppendHdlg = 8;  // also names the item the list is appended after
inline constexpr UInt8 kButtonDialogItem = 4;
inline constexpr UInt8 kCheckBoxDialogItem = 5;
inline constexpr UInt8 kRadioButtonDialogItem = 6;
inline constexpr UInt8 kResourceControlDialogItem = 7;
inline constexpr UInt8 kStaticTextDialogItem = 8;
inline constexpr UInt8 kEditTextDialogItem = 16;
inline constexpr UInt8 kIconDialogItem = 32;
inline constexpr UInt8 kPictureDialogItem = 64;
inline constexpr UInt8 kItemDisableBit = 128;

struct DialogItem {
    Rect bounds;
    UInt8 type = 0;  // without the disable bit
    bool enabled = true;
    std::string data;       // the text of buttons and texts (Mac Roman); items naming a resource: empty
    SInt16 resourceID = 0;  // icons, pictures, resource controls and help items
    // Help items: which kind of help resource, and for an appended 'hdlg' the item after which.
    UInt16 helpType = 0;
    SInt16 helpItem = 0;
};

struct AlertTemplate {
    Rect bounds;
    SInt16 itemsID = 0;
    UInt16 stages = 0;
    UInt16 position = 0;  // where the window goes; 0 when the resource predates the word
};

// Decoding; nullopt for data that do not hold what their counts say, an alert with an empty
// rectangle, an item of a kind the Dialog Manager does not know, and an item naming a resource
// whose data are not the two bytes of an ID. A count of -1 is an empty list.
std::optional<AlertTemplate> DecodeALRT(std::span<const UInt8> data);
std::optional<std::vector<DialogItem>> DecodeDITL(std::span<const UInt8> data);

// What a responder is told: the alert and the texts it shows, after ParamText.
struct AlertShown {
    SInt16 alertID = 0;
    std::vector<std::string> texts;  // Mac Roman, in item order
    std::vector<std::string> buttons;
};
using AlertResponder = std::function<SInt16(const AlertShown& alert)>;
void SetAlertResponder(AlertResponder responder);  // empty: the user answers
// A responder's answer that leaves the alert to the user: it is posed as a modal window.
inline constexpr SInt16 kPoseAlertAnswer = 0;

// The alert with the ID from the open resource files; without its 'ALRT' or 'DITL' the text
// of ^0 is shown with an OK button, so that a message is never lost. Answers the item number.
SInt16 Alert(SInt16 alertID);
SInt16 StopAlert(SInt16 alertID);
SInt16 NoteAlert(SInt16 alertID);
SInt16 CautionAlert(SInt16 alertID);
// A caution alert whose items the framework gives itself (a question of its own, with no
// resource to hold it); posed and answered as the alerts above, alertID telling responders which.
SInt16 CautionAlertOfItems(SInt16 alertID, const Rect& bounds, const std::vector<DialogItem>& items);
// The same with the stop icon: something the user asked for cannot be done as it stands.
SInt16 StopAlertOfItems(SInt16 alertID, const Rect& bounds, const std::vector<DialogItem>& items);
SInt16 StdAlert(SInt16 alertID);
SInt16 MacAppAlert(SInt16 alertID);

// An item of the kind at the rectangle, with its text.
DialogItem MakeDialogItem(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right, UInt8 type, std::string text);

// A dialog window built from 'DITL' items (buttons dismiss it with their item number as the
// identifier), at the given content rectangle centred on the screen.
TWindow* NewItemsWindow(const Rect& bounds, const std::vector<DialogItem>& items, SInt16 procID);
// A 'DLOG' (bounds, proc ID, visibility, close box, refCon, DITL ID, title) as such a window;
// nullptr when the resources are missing or malformed.
TWindow* GetNewCenteredDialog(SInt16 dialogID);
