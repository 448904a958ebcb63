// Alerts and dialogs of the Dialog Manager. Layouts follow the classic guidelines: the icon at
// (20, 10), the message beside it, the default button at the bottom right 13 pixels in from the
// edges (room for its outline), sizes that fit the system font.
#include "framework/documents/FileBasedDocument.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

#ifndef VANTIX_VERSION
#define VANTIX_VERSION "0"
#endif

namespace {

Rect Frame(SInt16 left, SInt16 top, SInt16 width, SInt16 height) {
    return Rect{top, left, SInt16(top + height), SInt16(left + width)};
}

DialogItemSpec Button(const char* title, Rect bounds) { return {DialogItemKind::button, bounds, title}; }
DialogItemSpec Text(const char* text, Rect bounds) { return {DialogItemKind::staticText, bounds, text, 0, false}; }
DialogItemSpec IconItem(ResID id, Rect bounds) { return {DialogItemKind::icon, bounds, "", id, false}; }

std::vector<DialogItemSpec> SplashItems() {
    return {
        IconItem(kApplicationIconID, Frame(20, 20, 32, 32)),
        Text("Vantix", Frame(72, 20, 268, 16)),
        Text("Version " VANTIX_VERSION, Frame(72, 40, 268, 16)),
        Text("An editor for the View resources of MacApp applications.", Frame(72, 66, 268, 32)),
    };
}

}  // namespace

std::vector<AlertSource> ApplicationAlerts() {
    constexpr SInt16 kWidth = 420, kHeight = 136;
    return {
        {kStandardAlertID,
         "Standard Alert",
         AlertSpec{Frame(40, 40, kWidth, kHeight), kStandardAlertID},
         {
             Button("OK", Frame(kWidth - 13 - 68, kHeight - 13 - 20, 68, 20)),
             // The four parameters follow one another, so each message is one text however
             // many of them it fills.
             Text("^0^1^2^3", Frame(72, 10, kWidth - 72 - 13, 84)),
             IconItem(kCautionIconID, Frame(20, 10, 32, 32)),
         }},
        {kAlreadyOpenAlertID,
         "File Already Open",
         AlertSpec{Frame(40, 40, kWidth, kHeight), kAlreadyOpenAlertID},
         {
             Button("OK", Frame(kWidth - 13 - 68, kHeight - 13 - 20, 68, 20)),
             Text("This file is already open in another program, so it opens read-only.",
                  Frame(72, 10, kWidth - 72 - 13, 84)),
             IconItem(kCautionIconID, Frame(20, 10, 32, 32)),
         }},
        // The framework asks it before a changed document closes; its items are the framework's:
        // 1 save, 2 cancel, 3 don't save. ^0 is the whole question. The caution icon is the
        // alert's own.
        {TFileBasedDocument::kSaveChangesAlert,
         "Save Changes",
         AlertSpec{Frame(40, 40, kWidth, kHeight), TFileBasedDocument::kSaveChangesAlert},
         {
             Button("Save", Frame(kWidth - 13 - 68, kHeight - 13 - 20, 68, 20)),
             Button("Cancel", Frame(kWidth - 13 - 68 - 12 - 68, kHeight - 13 - 20, 68, 20)),
             Button("Don't Save", Frame(72, kHeight - 13 - 20, 88, 20)),
             Text("^0", Frame(72, 10, kWidth - 72 - 13, 84)),
         }},
        {kALIBAlertID,
         "Library Resources",
         AlertSpec{Frame(40, 40, kWidth, kHeight), kALIBAlertID},
         {
             Button("Leave Out", Frame(kWidth - 13 - 88, kHeight - 13 - 20, 88, 20)),
             Button("Keep", Frame(kWidth - 13 - 88 - 12 - 68, kHeight - 13 - 20, 68, 20)),
             Text("This file holds 'ALIB' resources. Leave them out of the saved file, or keep them?",
                  Frame(72, 10, kWidth - 72 - 13, 84)),
             IconItem(kCautionIconID, Frame(20, 10, 32, 32)),
         }},
    };
}

std::vector<DialogSource> ApplicationDialogs() {
    const Rect frame = Frame(0, 0, 360, 120);
    return {
        {kSplashColorDialogID, "Splash", DialogSpec{frame, kDialogBoxProc, true, false, 0, kSplashColorDialogID, ""},
         SplashItems()},
        {kSplashDialogID, "Splash (Black and White)",
         DialogSpec{frame, kDialogBoxProc, true, false, 0, kSplashDialogID, ""}, SplashItems()},
    };
}
