// The progress window a long operation (a save copying many resources) shows: a status text and
// a bar, both redrawn at once so that they move while the operation runs.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationResourceIDs.h"

class TProgressIndicator;
class TStaticText;
class TWindow;

inline constexpr IdentifierType kProgressStatusID = 'stat';
inline constexpr IdentifierType kProgressBarID = 'prog';

class CProgressMeter {
public:
    CProgressMeter() = default;
    virtual ~CProgressMeter();  // deletes the window when there is one
    CProgressMeter(const CProgressMeter&) = delete;
    CProgressMeter& operator=(const CProgressMeter&) = delete;

    // Builds the window from the application's resources (a missing window or part is the
    // out-of-memory error), shows the title, opens the window in front and draws it.
    virtual void Start(const CStr255_AC& title);
    // The bar shows value (0 to 100), drawn at once.
    virtual void Update(SInt32 value);
    virtual void ChangeTitle(const CStr255_AC& title);
    // Closes the window.
    virtual void Stop();

    TWindow* GetWindow() const { return fWindow; }

protected:
    TWindow* fWindow = nullptr;               // owned
    TStaticText* fStatus = nullptr;           // not owned: a view of the window
    TProgressIndicator* fProgress = nullptr;  // not owned: a view of the window
};

// A meter counting steps towards a maximum: the bar moves only forwards, in whole percents, so
// it is redrawn at most a hundred times however many steps there are.
class CGenProgMeter : public CProgressMeter {
public:
    void Start(const CStr255_AC& title) override;
    void SetMax(SInt32 maximum) { fMax = maximum; }
    void ResetProgMeter();
    // One step done.
    void UpdatePM();

    SInt32 GetMax() const { return fMax; }
    SInt32 GetCount() const { return fCount; }
    SInt32 GetLastPercent() const { return fLastPercent; }

private:
    SInt32 fMax = 0;
    SInt32 fCount = 0;
    SInt32 fLastPercent = 0;
};
