// The view helpers: one per view class beyond the standard framework classes, kept in the order
// they were registered. A helper gives its class a palette tool (4023 + its 1-based position), a
// default view, the attribute panels shown before the standard ones, and the class's own part of
// its 3.0 Rez template.
#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"
#include "resources/ApplicationResourceIDs.h"

class TView;
class TDocument;
class CHandleStream_AC;

// The panel that says a class has no fields of its own.
inline constexpr SInt16 kNoViewDataBlockResourceID = 3105;
inline constexpr SInt16 kTargetBorderViewBlockResourceID = 3002;
// A registered helper's 'cicn' is this plus its name index.
inline constexpr SInt16 kHelperIconBase = 4023;

// The stack of attribute panels a helper places its panels in, with the cache of the panels its
// view resource has built: the attributes window's, which the attributes unit builds on the
// helpers (they ask for panels by 'View' ID and know no panel class).
class MPanelStack {
public:
    // The panel of that 'View' ID the cache keeps; none when it was not built yet.
    virtual TView* CachedPanel(SInt16 panelViewID) const = 0;
    // Keeps the panel built from that 'View' for the next showing; the cache owns it from then on.
    virtual void CachePanel(SInt16 panelViewID, TView* panel) = 0;
    // Takes the panel into the stack right behind the previous one (first with none).
    virtual void StackPanel(TView* panel, TView* previous) = 0;
    // The panel's height as it was built.
    virtual SInt32 PanelHeight(const TView* panel) const = 0;

protected:
    ~MPanelStack() = default;
};

// The Rez items a helper writes its class's fields as. The Rez writer gives them (the helpers,
// built before it, write through this and do not see the writer).
class MRezItemWriter {
public:
    virtual void WriteChar(char c) = 0;
    virtual void WriteOutBoolean(bool flag, const CStr255_AC& trueText, const CStr255_AC& falseText) = 0;
    virtual void WriteNum(SInt32 value) = 0;
    virtual void WriteString(const CStr255_AC& text) = 0;
    virtual void WriteDoubQuotedString(const CStr255_AC& text) = 0;
    virtual void WriteOutVPoint(const CLongPoint_AC& point) = 0;
    virtual void WriteOutRect(const Rect& rect) = 0;
    virtual void WriteRGB(const RGBColor& color) = 0;
    virtual void WriteOutFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName) = 0;
    // The code, quoted.
    virtual void WriteIDType(const CStr255_AC& code) = 0;

protected:
    ~MRezItemWriter() = default;
};

// What every helper has: the writer and stream of the template being written, and the readers and
// item writers its Rez output is made of.
class CBaseViewHelper {
public:
    CBaseViewHelper() = default;
    virtual ~CBaseViewHelper() = default;
    CBaseViewHelper(const CBaseViewHelper&) = delete;
    CBaseViewHelper& operator=(const CBaseViewHelper&) = delete;

    // Places the helper's panels in the container from the location down, adding each panel's
    // height and the gap to the height; answers the last panel placed (none here).
    virtual TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous);

    // The class's own fields, read from the stream (which stands at the first of them) and written
    // as Rez items through the writer. Always true: a helper knows its class's fields; the writer
    // moves to the object's end afterwards.
    bool Write3OhTemplate(CHandleStream_AC& stream, MRezItemWriter& writer);
    void Write2OhTemplate(const char* data, MRezItemWriter& writer);

    // The helper's class name with its first "Helper" taken out, after the decimal length of the
    // whole name ("16CSmallIcon" for CSmallIconHelper): the class name the Rez writer gives a
    // helper's views by default, which no real class has. Empty for a name without "Helper".
    void GetBaseViewClassName(CStr255_AC& name) const;
    // The helper's own class name, stated once per class (compilers name types differently).
    virtual const char* GetHelperClassName() const { return "CBaseViewHelper"; }

protected:
    virtual void DoWrite3OhTemplate() {}
    virtual void DoWrite2OhTemplate() {}

    // --- Readers: each reads the next value of fStream ---
    bool ReadBoolean();
    SInt8 ReadCharacter();
    UInt8 ReadByte();
    SInt16 ReadInteger();
    OSType ReadIDType();
    SInt32 ReadLongInt();
    CStr255_AC ReadString();
    void WordAlignRead();
    void ReadRGBColor(RGBColor& color);
    void ReadPoint(Point& point);
    void ReadRect(Rect& rect);
    void ReadVPoint(CLongPoint_AC& point);
    void ReadVRect(CLongRect_AC& rect);

    // --- Item writers: each writes one Rez item through fRezWriter ---
    void WriteChar(char c);
    void WriteBoolean(bool value, const char* trueWord, const char* falseWord);
    void WriteNumber(long value);
    void WriteString(const CStr255_AC& text);
    void WriteDoubleQuotedString(const CStr255_AC& text);
    void WriteVPoint(const CLongPoint_AC& point);
    void WriteRect(const Rect& rect);
    void WriteRGB(const RGBColor& color);
    void WriteFontInfo(UInt8 face, SInt16 size, const RGBColor& color, const CStr255_AC& fontName);
    void WriteIDType(OSType code);
    // "kNoResource" for -1, else the number.
    void WriteRsrcID(SInt16 id);

    MRezItemWriter* fRezWriter = nullptr;  // not owned: the writer of the template being written
    CHandleStream_AC* fStream = nullptr;   // not owned: the view's stream, at the class's own fields
    const char* f2OhData = nullptr;        // not owned: the position in a 2.0 template
};

// One row of the registry: what a helper's constructor is given. In every row the tool-name index
// is the name index, the icon is 4023 + the name index and the new view's identifier is the
// signature.
struct CHelperRow {
    SInt16 fPanelViewID;
    OSType fSignature;
    OSType fBaseSignature;
    SInt16 fNameIndex;
    SInt16 fRsrcID = 0;  // the resource a new view shows (the icon helpers only)
};

class CViewHelper : public CBaseViewHelper {
public:
    // A helper of no class; only for helpers that answer their names themselves.
    CViewHelper() = default;
    // The panel 'View', the class's signature and its base class's, the items of the class-name
    // and tool-name lists, the icon and the identifier of a new view. The names are loaded from
    // the current resource chain (the application's file at start-up), cut to 255 characters.
    CViewHelper(SInt16 panelViewID, OSType signature, OSType baseSignature, SInt16 nameIndex, SInt16 toolNameIndex,
                SInt16 iconID, OSType defaultID);
    explicit CViewHelper(const CHelperRow& row);

    const char* GetHelperClassName() const override { return "CViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;

    virtual OSType GetSignature() const { return fSignature; }
    virtual OSType GetBaseSignature() const { return fBaseSignature; }
    virtual void GetSignatureName(CStr255_AC& name) const { name = fSignatureName; }
    virtual void GetToolName(CStr255_AC& name) const { name = fToolName; }
    // The 'cicn' of the tool; none when it is missing.
    virtual std::optional<ColorIcon> GetToolSmallIcon() const { return GetColorIcon(GetHierarchyIconID()); }
    virtual SInt16 GetHierarchyIconID() const { return fIconID; }
    virtual OSType GetDefaultID() const { return fDefaultID; }
    // A new view of the class at the location (the size may be adjusted), added to the superview
    // when one is given; none from a helper that makes no views.
    virtual TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size);
    // Copies the resources a new view shows into the document's scratch file.
    virtual void DoAddRequiredResourcesToDocument(TDocument* /*document*/) {}
    // Whether the helper's views keep a text in the 'STR#' of their view resource, and where
    // their reference to it is; a helper whose views keep none answers no and leaves it alone.
    virtual bool NeedsToSaveStr() const { return false; }
    virtual void GetStrItems(TView* /*view*/, CStr255_AC& /*text*/, SInt16& /*listID*/, SInt16& /*index*/) const {}
    virtual void SetStrItems(TView* /*view*/, SInt16 /*listID*/, SInt16 /*index*/) const {}

    SInt16 GetPanelViewID() const { return fPanelViewID; }

    // --- For the helpers' ShowAttributesBlock ---
    // Places the panel of that 'View' (built once per panel stack, when the container is one)
    // below the location, behind the previous panel, and moves the location and the height down
    // past it; answers the panel.
    static TView* AddAttributesBlock(TView* container, CLongPoint_AC& location, long* height, SInt16 panelViewID,
                                     TView* previous);
    // The stack's cached panel of that 'View', else one built (and cached in the stack).
    static TView* GetAttributesBlock(MPanelStack* stack, SInt16 panelViewID);
    // The panel built from the application's 'View' of that ID (the application's file current for
    // the build only); none when it cannot be built.
    static TView* NewAttributesBlock(SInt16 panelViewID);
    static void InstallAttributesBlock(TView* panel, TView* container, const CLongPoint_AC& location, TView* previous);
    static SInt16 GetDefaultBlockSpacing() { return 5; }
    // Names a no-fields panel after the helper's tool, or after the tool of that index.
    void InitTextFields(TView* panel) const;
    static void LoadAndSetNoViewFields(TView* panel, SInt16 toolNameIndex);
    // Adds the view to the superview (which must be given) and completes it in its document.
    static void InformSuperView(TView* superView, TView* view);

protected:
    SInt16 fPanelViewID = 0;
    OSType fSignature = 0;
    OSType fBaseSignature = 'view';
    CStr255_AC fSignatureName;
    CStr255_AC fToolName;
    SInt16 fIconID = 0;
    OSType fDefaultID = kNoIdentifier;
};

// A helper whose views show a resource by ID; new views show the helper's own resource.
class CRsrcIDHelper : public CViewHelper {
public:
    CRsrcIDHelper(SInt16 panelViewID, OSType signature, OSType baseSignature, SInt16 nameIndex, SInt16 toolNameIndex,
                  SInt16 iconID, OSType defaultID, SInt16 rsrcID)
        : CViewHelper(panelViewID, signature, baseSignature, nameIndex, toolNameIndex, iconID, defaultID),
          fRsrcID(rsrcID) {}
    explicit CRsrcIDHelper(const CHelperRow& row) : CViewHelper(row), fRsrcID(row.fRsrcID) {}
    const char* GetHelperClassName() const override { return "CRsrcIDHelper"; }

    // The size an icon control of the class gets: square, 20, 24 or 40 on a side.
    virtual void CalcSize(CLongPoint_AC& size) const;
    SInt16 GetRsrcID() const { return fRsrcID; }

    // Copies the application's (type, the helper's ID) into the document's scratch file when only
    // the application has it.
    void AddResource(TDocument* document, ResType type) const;
    // AddResource for each member of an icon family.
    void AddIconSuite(TDocument* document) const;
    static void AddResourceToDocumentFile(TDocument* document, Handle h, ResType type, ResID id);
    // False when the document's lookup of the resource ends in the application's file.
    static bool ResourceExistsInDocument(TDocument* document, ResType type, ResID id);

protected:
    void DoWrite3OhTemplate() override;

    SInt16 fRsrcID;
};

SInt16 GetNumberOfViewHelpers();
// The helper at 1-based position n; null outside 1 … GetNumberOfViewHelpers().
CViewHelper* GetIndexedViewHelper(SInt16 n);
// The first helper whose class name (less its first letter and any "_VX") is the name, under the
// system's text comparison; null for none.
CViewHelper* GetViewHelperWithName(const CStr255_AC& name);
// The first helper whose signature is the given one; null when none is.
CViewHelper* GetViewHelperWithSignature(OSType signature);
// Appends a helper; the list owns it until FreeViewHelpersList.
void RegisterViewHelper(std::unique_ptr<CViewHelper> helper);

// The panel classes the helpers show live with the other panels in the attributes window's
// unit, which is built after this one: the start-up shell lends its registrar here
// before the helpers register, and each panel is registered by name where the helpers' order
// puts it, which fixes its class ID. Without a registrar nothing is registered.
using HelperPanelRegistrar = void (*)(const char* className);
void SetHelperPanelRegistrar(HelperPanelRegistrar registrar);
void RegisterHelperPanel(const char* className);
