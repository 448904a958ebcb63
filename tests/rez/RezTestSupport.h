// What the Rez writer's tests share: the classes and the application's texts a writer needs,
// 'View' images built byte by byte, and the text a writer makes of an image.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "resources/ApplicationResourceFile.h"
#include "rez/WriteRezThreeOh.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ProtoViewServer.h"

namespace reztest {

// The framework's classes, the editor-mode server and the application's file (its comment and
// header texts), once a process.
inline void SetUpOnce() {
    static bool done = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        if (gApplicationRefNum == kResFileNotOpened) gApplicationRefNum = OpenApplicationResourceFile();
        if (!gProtoViewServer) new TProtoViewServer;  // the framework's current server owns it
        SetSysBeepHook({});
        return true;
    }();
    (void)done;
}

// Big-endian bytes, as the object stream holds them.
class Bytes {
public:
    Bytes& I8(UInt8 v) { return Push({v}); }
    Bytes& Flag(bool v) { return I8(v ? 1 : 0); }
    Bytes& I16(SInt32 v) { return Push({UInt8(v >> 8), UInt8(v)}); }
    Bytes& I32(SInt64 v) { return Push({UInt8(v >> 24), UInt8(v >> 16), UInt8(v >> 8), UInt8(v)}); }
    Bytes& Code(OSType c) { return I32(c); }
    Bytes& Name(const std::string& s) {
        I8(UInt8(s.size()));
        fBytes.insert(fBytes.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Append(const Bytes& other) {
        fBytes.insert(fBytes.end(), other.fBytes.begin(), other.fBytes.end());
        return *this;
    }
    // Begins an object record of tag 3; End patches its size.
    Bytes& BeginObject(OSType signature, const std::string& name) {
        I16(3).Code(signature);
        fSizePositions.push_back(fBytes.size());
        return I32(0).Name(name);
    }
    Bytes& End() {
        size_t at = fSizePositions.back();
        fSizePositions.pop_back();
        UInt32 size = UInt32(fBytes.size() - at);
        for (int i = 0; i < 4; ++i) fBytes[at + size_t(i)] = UInt8(size >> (24 - 8 * i));
        return *this;
    }
    const std::vector<UInt8>& Get() const { return fBytes; }
    std::vector<UInt8>& Get() { return fBytes; }

private:
    Bytes& Push(std::initializer_list<UInt8> b) {
        fBytes.insert(fBytes.end(), b);
        return *this;
    }
    std::vector<UInt8> fBytes;
    std::vector<size_t> fSizePositions;
};

// The event-handler and view fields of a plain 3.0 view with values other than the defaults,
// with no behaviors, no drawing environment and no adorners.
inline Bytes ViewFields(OSType identifier = 'abcd') {
    Bytes b;
    b.Code(identifier).Flag(false).I32(60).I16(0);  // identifier, not enabled, idle 60, no behaviors
    b.I16(0x0300);                                  // 3.0 view
    b.I32(11).I32(12).I32(13).I32(14);              // location (11, 12), size (13, 14)
    b.I8(1).I8(5);                                  // determiners
    b.Flag(false).Flag(true).Flag(true).Flag(false);
    b.I16(77).Flag(true).Flag(false).I16(-1).I16(5);  // cursor, help flags, no help ID, help index
    b.I16(0).I16(0);                                  // no drawing environment, no adorners
    b.I32(99).Code('view');                           // user area, stored signature
    return b;
}

// A 'View' image: the version word, then one view of that signature and class fields.
inline std::vector<UInt8> ViewImage(OSType signature, const std::string& className, const Bytes& classFields,
                                    SInt16 subviews = 0) {
    Bytes b;
    b.I16(0x0300).BeginObject(signature, className).Append(ViewFields()).Append(classFields).I16(subviews).End();
    return b.Get();
}

inline std::string TextOf(Handle h) {
    std::string text(size_t(GetHandleSize(h)), '\0');
    if (!text.empty()) std::memcpy(text.data(), *h, text.size());
    return text;
}

// The Rez text of an image as the ".r" window makes it: the resource itself ('View' 128,
// "Main"), in the current chain; also the walk's error.
struct Written {
    std::string text;
    OSErr walkError = noErr;
};

inline Written WriteImage(const std::vector<UInt8>& image, CPrefs& prefs, const std::string& name = "Main") {
    SetUpOnce();
    SInt16 refNum = OpenResFileFromMemory({}, false, "rez");
    UseResFile(refNum);
    Handle h = nullptr;
    PtrToHand(image.data(), &h, Size(image.size()));
    AddResource(h, kViewResourceType, 128, CStr255_AC(name).Pascal());
    CWriteRezThreeOh writer(nullptr, &prefs, nullptr);
    writer.SetRsrcInfo(128, CStr255_AC(name), kViewResourceType);
    writer.SetSourceChoice(kSourceResource);
    Written written;
    try {
        OwnedHandle text(writer.ReturnAsSuperText());
        written.text = TextOf(text.get());
        written.walkError = writer.GetWalkError();
    } catch (...) {
        CloseResFile(refNum);
        throw;
    }
    // The resource keeps every byte.
    Handle resource = Get1Resource(kViewResourceType, 128);
    if (!resource || GetHandleSize(resource) != Size(image.size()) ||
        (!image.empty() && std::memcmp(*resource, image.data(), image.size()) != 0))
        written.text += "\n!! the resource changed";
    CloseResFile(refNum);
    return written;
}

// The preferences as they are after a launch: the extra-data option off.
inline Written WriteImage(const std::vector<UInt8>& image) {
    CPrefs prefs;
    prefs.fAllowExtraData = false;
    return WriteImage(image, prefs);
}

// The position after each word in turn, or npos at the first word not found after the one
// before: a reader of the test's own that finds field values in order.
inline size_t FindInOrder(const std::string& text, const std::vector<std::string>& words, std::string* missing) {
    size_t at = 0;
    for (const std::string& word : words) {
        size_t found = text.find(word, at);
        if (found == std::string::npos) {
            if (missing) *missing = word;
            return std::string::npos;
        }
        at = found + word.size();
    }
    return at;
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Whether every brace opened is closed, outside quoted strings and comments.
inline bool BracesBalance(const std::string& text) {
    int depth = 0;
    bool quoted = false, comment = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (comment) {
            if (c == '\r') comment = false;
            continue;
        }
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/')
            comment = true;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

inline const std::string kMarker = "// The resource cannot be read beyond this point";

}  // namespace reztest
