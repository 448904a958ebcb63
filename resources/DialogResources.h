// The Dialog Manager's resources: 'DITL' item lists, 'ALRT' alerts and 'DLOG' dialogs.
//
// 'DITL': the item count minus one (16 bits), then per item four reserved bytes, its rectangle
// (top, left, bottom, right), a type byte (the kind, plus 128 when the item is disabled) and its
// data: a length byte and a text for buttons, check boxes, radio buttons and texts, a length
// byte of 2 and a resource ID for icons, pictures and resource controls, a length byte of 0 for
// user items, and for help items a length byte of 4 (or 6), the kind of help resource, its ID
// (and the item an appended list follows); each item ends on an even offset.
// 'ALRT': the window rectangle, the item list's ID, the four stages (a nibble each, first alert
// in the low nibble) and the position word. 'DLOG': the window rectangle, the window definition
// ID, visible and close-box flags (a byte each, each followed by a filler), the reference
// constant, the item list's ID, the title and, on the next even offset, the position word.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

enum class DialogItemKind : UInt8 {
    user = 0,
    help = 1,
    button = 4,
    checkBox = 5,
    radioButton = 6,
    resourceControl = 7,
    staticText = 8,
    editText = 16,
    icon = 32,
    picture = 64,
};
inline constexpr UInt8 kDialogItemDisabled = 128;

struct DialogItemSpec {
    DialogItemKind kind = DialogItemKind::user;
    Rect bounds;
    std::string text;      // buttons, check boxes, radio buttons, texts (UTF-8 in the sources)
    ResID resourceID = 0;  // icons, pictures, resource controls, help items
    bool enabled = true;
    UInt16 helpType = 0;  // help items: kHelpScanHdlg, kHelpScanHrct or kHelpScanAppendHdlg
    SInt16 helpItem = 0;  // an appended 'hdlg': the item it follows

    friend bool operator==(const DialogItemSpec&, const DialogItemSpec&) = default;
};

// Window positions of the position word.
inline constexpr UInt16 kWindowPositionNone = 0x0000;
inline constexpr UInt16 kWindowCenterMainScreen = 0x280A;
inline constexpr UInt16 kWindowAlertPositionMainScreen = 0x300A;

// An alert stage: which button is the default, whether the alert is drawn, how many beeps.
inline constexpr UInt8 AlertStage(bool secondButtonDefault, bool drawn, UInt8 beeps) {
    return UInt8((secondButtonDefault ? 8 : 0) | (drawn ? 4 : 0) | (beeps & 3));
}
inline constexpr UInt16 AlertStages(UInt8 stage) { return UInt16(stage | (stage << 4) | (stage << 8) | (stage << 12)); }

struct AlertSpec {
    Rect bounds;
    ResID itemsID = 0;
    UInt16 stages = AlertStages(AlertStage(false, true, 1));
    UInt16 position = kWindowAlertPositionMainScreen;

    friend bool operator==(const AlertSpec&, const AlertSpec&) = default;
};

// Window definition IDs the dialogs use.
inline constexpr SInt16 kDocumentWindowProc = 0;
inline constexpr SInt16 kDialogBoxProc = 1;
inline constexpr SInt16 kPlainBoxProc = 2;
inline constexpr SInt16 kMovableDialogBoxProc = 5;

struct DialogSpec {
    Rect bounds;
    SInt16 windowDefinitionID = kDialogBoxProc;
    bool visible = true;
    bool closeBox = false;
    SInt32 refCon = 0;
    ResID itemsID = 0;
    std::string title;
    UInt16 position = kWindowCenterMainScreen;

    friend bool operator==(const DialogSpec&, const DialogSpec&) = default;
};

std::vector<UInt8> EncodeDITL(const std::vector<DialogItemSpec>& items);
std::vector<UInt8> EncodeALRT(const AlertSpec& alert);
std::vector<UInt8> EncodeDLOG(const DialogSpec& dialog);

// Texts come back in Mac Roman. 'DITL' and 'ALRT' are read by the Dialog Manager's own decoders
// (framework/dialogs/Alerts.h), so what the sources are checked against is what the runtime
// shows: a list whose items run past the data, an unknown item kind, an ID item whose data is not
// two bytes long, or an alert with an empty rectangle is malformed. 'ALRT' and 'DLOG' without
// the position word (older resources) decode with kWindowPositionNone.
std::optional<std::vector<DialogItemSpec>> DecodeDITLSpec(std::span<const UInt8> data);
std::optional<AlertSpec> DecodeALRTSpec(std::span<const UInt8> data);
std::optional<DialogSpec> DecodeDLOG(std::span<const UInt8> data);
