// What the Rez writers' fuzz targets check of one write of a resource: the writer never fails
// (only the machine's limits could make it), ends the resource properly, leaves at most one marker
// comment where its walk stopped and says so exactly then, and leaves every byte of the resource
// as it was.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/prefs/Prefs.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "rez/WriteRez.h"

namespace rezfuzz {

// The marker comments of the text: lines that hold nothing before the marker but their
// indentation (a quoted text that holds the same words is no marker).
inline int MarkerLines(const std::string& text) {
    static const std::string kMarker = "// The resource cannot be read beyond this point";
    int count = 0;
    for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + 1)) {
        size_t lineStart = text.rfind('\r', at);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        if (text.find_first_not_of('\t', lineStart) == at) ++count;
    }
    return count;
}

// Writes resource 128 of the type, which holds `data`, from the current resource file.
inline void CheckWrite(CWriteRez& writer, ResType type, const uint8_t* data, size_t size) {
    writer.SetRsrcInfo(128, CStr255_AC("Fuzz"), type);
    writer.SetSourceChoice(kSourceResource);
    try {
        OwnedHandle text(writer.ReturnAsSuperText());
        std::string written(*text, size_t(GetHandleSize(text.get())));
        if (!written.ends_with("\r\t}\r};\r")) std::abort();  // the resource is not closed
        if (MarkerLines(written) != (writer.GetWalkError() != noErr ? 1 : 0)) std::abort();
    } catch (const CException_AC& e) {
        std::fprintf(stderr, "the write failed: %s (error %d)\n", e.GetMessage().c_str(), int(e.GetError()));
        std::abort();
    }
    Handle resource = Get1Resource(type, 128);
    if (!resource || GetHandleSize(resource) != Size(size) || (size && std::memcmp(*resource, data, size) != 0))
        std::abort();  // writing changed the resource
}

// Puts `data` in a new resource file as resource 128 of the type and checks a write of it by a
// Writer under each of the three layouts of the preferences that `layout` sets up.
template <class Writer>
inline void CheckEachLayout(const char* fileName, ResType type, const uint8_t* data, size_t size,
                            void (*layout)(int variant, CPrefs& prefs), CMapIDToString* idMap) {
    SInt16 refNum = OpenResFileFromMemory({}, false, fileName);
    if (refNum == kResFileNotOpened) return;
    UseResFile(refNum);
    Handle h = nullptr;
    if (PtrToHand(data, &h, Size(size)) != noErr) std::abort();
    AddResource(h, type, 128, CStr255_AC("Fuzz").Pascal());
    for (int variant = 0; variant < 3; ++variant) {
        CPrefs prefs;
        layout(variant, prefs);
        Writer writer(nullptr, &prefs, idMap);
        CheckWrite(writer, type, data, size);
    }
    CloseResFile(refNum);
}

}  // namespace rezfuzz
