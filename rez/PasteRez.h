// The Rez writers of the clipboard: the 3.0 and 2.0 writers with the clip view's view-resource
// image as their source, which give the text that the clip puts on the desk scrap as "TEXT".
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "rez/WriteRezThreeOh.h"
#include "rez/WriteRezTwoOh.h"

class TPasteVVV;

class CPasteRezThreeOh : public CWriteRezThreeOh {
public:
    CPasteRezThreeOh(TPasteVVV* clip, CPrefs* prefs, CMapIDToString* idMap, ResID id, const CStr255_AC& name);
    ~CPasteRezThreeOh() override;

    void WriteViewsToFile() override {}
    // A text longer than the buffer ends where it stopped, without a warning.
    Handle ReturnAsText() override;

protected:
    Handle GetClipboardViewData() override;

private:
    TPasteVVV* fClip;  // not owned
    ResID fClipRsrcID;
    CStr255_AC fClipRsrcName;
};

class CPasteRez : public CWriteRezTwoOh {
public:
    CPasteRez(TPasteVVV* clip, CPrefs* prefs, CMapIDToString* idMap, ResID id, const CStr255_AC& name);
    ~CPasteRez() override;

    void WriteViewsToFile() override {}
    // Every error passes on, a text too long for the buffer's too.
    Handle ReturnAsText() override;

protected:
    Handle GetClipboardViewData() override;

private:
    TPasteVVV* fClip;  // not owned
    ResID fClipRsrcID;
    CStr255_AC fClipRsrcName;
};
