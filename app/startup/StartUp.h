// Start-up and the run of the application on a screen: what the program's entry does, kept
// apart from it so that tests run the same steps on the offscreen screen.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

class EventSource;
class Screen;

// The framework's core set-up: the application's resource file is opened (once) and becomes
// gApplicationRefNum, then the clipboard unit and the common views register (once a process). The argument is
// the classic memory set-up's, kept for its meaning only.
void InitUMacApp(SInt16 masterPointers);
// Closes the application's resource file, releasing every resource handle it gave out.
void CloseApplicationResourceFile();
// The framework's units, in their order: text edit, dialogs, tab behaviors, grids, floating
// windows, printing (which registers nothing) and drag and drop.
void InitFrameworkUnits();

// Every class the program registers as it starts, in its order: the framework's set-up and
// units, the dispatcher's, then the application's (its view helpers with them), with the
// application's resource file open. For the tools that read and write views as the program does.
void RegisterClassesAsTheProgramDoes();

// The splash dialog for a screen: the colour one when Color QuickDraw is there and the screen is
// deeper than 2 bits.
ResID ChooseSplashDialog(bool hasColorQuickDraw, SInt16 pixelDepth);

// Runs the application on the screen until it quits and answers the program's exit status:
// framework set-up, the splash while the application object is made, the initial state, the
// files given opened as documents, the event loop, and the ending. A failure to start is
// reported on stderr (status 1).
int RunApplication(Screen& screen, EventSource& input, const std::vector<std::string>& files);

// Runs the application without a display: the same start-up on an offscreen screen, the files
// given opened as documents, then the script's lines played (CTestScript), and the same ending.
// Answers the script's status: 0, 1 when a step or the start failed, 2 for a script that cannot
// be read or has a line it does not know (nothing runs then). Messages go to stderr. The user's
// preferences are never touched: they are read and written in prefsFolder, or, when it is
// empty, nowhere.
int RunHeadless(const std::string& scriptPath, const std::vector<std::string>& files,
                const std::string& prefsFolder = {});
