// The document's find commands: each asks its settings in a modal dialog, searches every view
// resource of the document with the find manager and lists the matches in a results window.
// The settings are shared by all documents and start over with every new document.
#pragma once

#include <memory>

#include "app/find/FindMgr.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"

class CVBCManager;
class TProtoDocument;
class TView;
class TWindow;

// The settings of the last search, as the next dialog shows them.
struct SFindSettings {
    CStr255_AC fSearchString;  // class name
    CStr255_AC fSearchLabel;
    bool fCaseSensitive = false;
    SInt16 fSearchID = 0;
    OSType fRadioID = 0;  // the resource kind's radio
    UInt16 fSearchForSet = 0;
};
SFindSettings& FindSettings();
// What every new document starts the searches with.
void ResetFindSettings();

// The menu states of the find commands for a document: enabled when it lists a view resource.
void SetUpFindCommands(const TProtoDocument& document);
// 8801, 8802 or 8803: the dialog, the search and the results window (or the no-match alert).
void DoFindCommand(TProtoDocument* document, CommandNumber command);
// Reads the dialog back into the settings and searches every view resource of the document;
// false when the user cancelled the search.
bool DoFind(TProtoDocument* document, TWindow* dialog, CommandNumber command, CFindResultsArray* results);
// One view resource: its tree is read for the search when it was not, and let go again after.
void DoSearch(CVBCManager* manager, CommandNumber command, const CStr255_AC& className, CFindResultsArray* results);
CStr255_AC GetTitleForFind(CommandNumber command);
// The class name the resource-ID search looks for, by the radio chosen.
CStr255_AC FindKindOfRadio(OSType radio);
// Opens window 6002 for the document listing the results (which it takes).
TWindow* DisplayResultsWindow(TProtoDocument* document, CommandNumber command,
                              std::unique_ptr<CFindResultsArray> results);

// The resource of the document a result names, or none when it left the list.
CVBCManager* FindManagerOfResult(const TProtoDocument& document, const SFindResults& result);
// Opens the worksheet of the result's resource with its view selected (and the adorners or
// behaviors window for those results); the alert when the resource is gone.
void GoToFindResult(TProtoDocument* document, const SFindResults& result);

// Going to a result in run mode switches to edit mode first; the application installs the
// switch.
using FindModeSwitch = void (*)();
inline FindModeSwitch gGoToEditModeForFind = nullptr;

// More view resources than this show the search's progress; Command-period then cancels it.
inline constexpr SInt32 kFindMeterThreshold = 10;
