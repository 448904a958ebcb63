// What the editor's parts ask of the one application object: its preferences, its tables, the
// clipboard's views, and the news of a closed document. The application object (TProtoApplication
// of the start-up shell, built on every unit) gives them; the parts below it reach it through
// gEditorApplication without seeing its class.
#pragma once

#include "framework/toolbox/MacTypes.h"

class CLSSMgr;
class CMapIDToString;
class CPrefs;
class CVBCManager;
class TApplication;
class TDocument;
class TProtoDocument;
class TView;
class TWindow;

// The application's documents, and the scratch files it makes beside them.
inline constexpr OSType kProtoFileType = 'ZVQd';
inline constexpr OSType kProtoCreator = 'ZVQa';
inline constexpr OSType kScratchFileType = '????';
inline constexpr OSType kScratchCreator = '????';

class MEditorApplication {
public:
    virtual TApplication& GetApplication() = 0;
    virtual CPrefs* GetPrefs() const = 0;
    virtual CMapIDToString* GetIDToNameTable() const = 0;
    // The class templates every document shares.
    virtual CLSSMgr* GetTemplates() const = 0;
    // An empty clipboard view (2346) with the manager's preferences; none is out of memory.
    virtual TView* CreateClipsProtoView(CVBCManager* manager) = 0;
    // Reads the 'View' image into the clip view as edit-mode views; the root window read, or
    // none. The caller owns it.
    virtual TWindow* MakeViewsForClipboard(TProtoDocument* document, TView* clipView, Handle h) = 0;
    // A document has closed.
    virtual void DeleteDocument(TDocument* document) = 0;

protected:
    ~MEditorApplication() = default;
};

// The application object while it lives; none before and after.
inline MEditorApplication* gEditorApplication = nullptr;
