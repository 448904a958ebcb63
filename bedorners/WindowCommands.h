// The commands that the open-window and close-window responders post: open a window from a
// 'View' resource of the resource being tried, and close the window a responder's view is in.
#pragma once

#include "framework/commands/Command.h"
#include "framework/toolbox/MacTypes.h"

class TDocument;
class TView;
class TWindow;

inline constexpr CommandNumber cOpenResponderWindow = 20;
inline constexpr CommandNumber cCloseResponderWindow = 31;

class TCloseWindowCmd : public TCommand {
public:
    explicit TCloseWindowCmd(TWindow* window);
    TCloseWindowCmd* Clone() const;
    // Closes the window when it is modal, as its user would; memFullErr without a window.
    void DoIt() override;

private:
    TWindow* fWindow = nullptr;  // not owned; forgotten once closed
};

class TOpenWindowCmd : public TCommand {
public:
    // The window's resource is looked for from `resourceFile` on (the current file for 0).
    TOpenWindowCmd(SInt16 windowID, bool useDocument, bool openNewWindow, TDocument* document, SInt16 resourceFile = 0);
    TOpenWindowCmd* Clone() const;
    // Makes the window (for the document when asked) and opens it; a modal one with a dialog view
    // is posed modally and closed. Without fOpenNewWindow, a window of the same resource already
    // open for the same document is brought to the front instead.
    void DoIt() override;

    static bool IsDialog(const TView* view);
    // Whether the window was opened by such a command from the same resource for the same document.
    bool FindMyWindow(const TWindow* window) const;

private:
    TWindow* FindOpenWindow() const;

    SInt16 fWindowResourceID = 0;
    bool fUseDocument = false;
    bool fOpenNewWindow = false;
    SInt16 fResourceFile = 0;
};
