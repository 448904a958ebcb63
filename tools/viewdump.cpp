// Reads a 'View' resource the way a document's resource is read for editing (through the
// editor-mode view server, with the file's class templates) and prints the object tree, or
// writes it back through the editor-mode writer.
//
//   viewdump FILE ID                    the 'View' resource of that ID of a resource file
//   viewdump --image IN.bin             a file holding the raw bytes of a 'View' resource
//   viewdump --roundtrip IN.bin OUT.bin reads the raw image in editor mode and writes it back
//   viewdump --rez FILE ID              the Rez source of that 'View' resource, as the ".r"
//                                       window shows it with the default preferences (or of
//                                       the 2.0 'view' resource of that ID when there is no
//                                       'View' one)
//   viewdump --rez-image IN.bin         the Rez source of a raw 'View' image
//   [--templates FILE]                  (with --image, --roundtrip and --rez-image) the class
//                                       templates of that resource file serve the read
//   [--data]                            (with FILE ID and --image) each object's template data
//                                       follows it in hexadecimal
//
// One object per line, indented by depth: the class name the object dictionary gives, the
// signature, the identifier, and for views location (v, h) and size (v, h); then "objects: N",
// when objects were skipped "skipped: N", and when the image was not read whole (bytes of a record
// or after the root left unread) "not read whole: " and why. The edit-mode behaviors a read attaches are not
// part of the resource and are not listed. With --data an object that has template data (an R13
// view its own, any other object the object dictionary's) ends its line with "data:" and the
// bytes, two hexadecimal digits each, separated by blanks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/startup/StartUp.h"
#include "app/util/CLSSMgr.h"
#include "bedorners/DocumentTemplates.h"
#include "editor/worksheet/InterAction.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "app/manager/VBCManager.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "rez/MapIDToString.h"
#include "rez/WriteRezThreeOh.h"
#include "rez/WriteRezTwoOh.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "streams/ProtoViewServer.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: viewdump FILE ID [--data]\n"
                         "       viewdump --image IN.bin [--templates FILE] [--data]\n"
                         "       viewdump --roundtrip IN.bin OUT.bin [--templates FILE]\n"
                         "       viewdump --rez FILE ID\n"
                         "       viewdump --rez-image IN.bin [--templates FILE]\n");
    return 2;
}

int Fail(const std::string& what, const std::string& message) {
    std::fprintf(stderr, "viewdump: %s: %s\n", what.c_str(), message.c_str());
    return 1;
}

// A file the Resource Manager could not open; its message names the file.
int FailOpen(const std::string& path) {
    if (ResErrorMessage().empty()) return Fail(path, "cannot be opened");
    std::fprintf(stderr, "viewdump: %s (error %d)\n", ResErrorMessage().c_str(), int(ResError()));
    return 1;
}

std::string Describe(const CException_AC& e) {
    std::string text = e.GetMessage().empty() ? "cannot be read" : e.GetMessage();
    return text + " (error " + std::to_string(e.GetError()) + ")";
}

// A four-character code as text; bytes that do not print are shown as \xNN.
std::string CodeText(OSType code) {
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        UInt8 byte = UInt8(code >> shift);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += char(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + "'";
}

// The object's template data where the editor keeps it: an R13 view's own, else the object
// dictionary's; empty when there is none.
std::vector<UInt8> TemplateData(const MStreamable_AC* object) {
    Handle data = nullptr;
    SInt32 size = 0;
    const auto* view = dynamic_cast<const TView*>(object);
    if (view && view->GetViewVersion() == kViewVersionR13) {
        data = view->GetTemplateUnknownData();
        size = data ? SInt32(GetHandleSize(data)) : 0;
    } else {
        ObjectDictionary().GetOwnerExtraData(object, data, size);
    }
    if (!data || !*data || size <= 0) return {};
    size = std::min<SInt32>(size, SInt32(GetHandleSize(data)));
    const auto* bytes = reinterpret_cast<const UInt8*>(*data);
    return std::vector<UInt8>(bytes, bytes + size);
}

class CTreePrinter {
public:
    explicit CTreePrinter(bool showData) : fShowData(showData) {}

    void Object(const MStreamable_AC* object, int depth) {
        if (!object) return;
        CStr255_AC name;
        ObjectDictionary().GetOwnerClassName(object, name, false);
        std::string line(size_t(depth) * 2, ' ');
        line += name.IsEmpty() ? "?" : MacRomanToUTF8(name.View());
        line += " " + CodeText(object->GetStandardSignature());
        if (const auto* handler = dynamic_cast<const TEventHandler*>(object))
            line += " " + CodeText(handler->GetIdentifier());
        else if (const auto* behavior = dynamic_cast<const TBehavior*>(object))
            line += " " + CodeText(behavior->GetIdentifier());
        else if (const auto* adorner = dynamic_cast<const TAdorner*>(object))
            line += " " + CodeText(adorner->GetIdentifier());
        if (const auto* view = dynamic_cast<const TView*>(object)) {
            const CLongPoint_AC& at = view->GetLocation();
            const CLongPoint_AC& size = view->GetSize();
            line += " at (" + std::to_string(at.v) + ", " + std::to_string(at.h) + ") size (" + std::to_string(size.v) +
                    ", " + std::to_string(size.h) + ")";
        }
        if (fShowData)
            if (const std::vector<UInt8> data = TemplateData(object); !data.empty()) {
                line += " data:";
                for (UInt8 byte : data) {
                    char hex[4];
                    std::snprintf(hex, sizeof hex, " %02x", byte);
                    line += hex;
                }
            }
        std::printf("%s\n", line.c_str());
        ++fCount;
        if (const auto* view = dynamic_cast<const TView*>(object)) Parts(*view, depth + 1);
    }
    SInt32 Count() const { return fCount; }

private:
    void Parts(const TView& view, int depth) {
        for (const TBehavior* b = view.GetFirstBehavior(); b; b = b->GetNextBehavior())
            if (b->GetIdentifier() != kInterActionID) Object(b, depth);
        Object(view.GetDrawingEnvironment(), depth);
        if (const TAdornerList* list = view.GetAdornerList()) {
            Object(list, depth);
            for (const AdornerElement& entry : list->Entries()) Object(entry.fAdorner, depth + 1);
        }
        for (SInt32 i = 0; i < view.CountSubViews(); ++i) Object(view.GetSubView(i), depth);
    }

    SInt32 fCount = 0;
    bool fShowData = false;
};

// The whole file; false after the files layer's sentence, which names the file and the
// system's reason (no such file, permission denied, a folder), is put in why.
bool ReadBytes(const std::string& path, std::vector<UInt8>& bytes, std::string* why) {
    return ReadWholeFile(path, &bytes, why) == noErr;
}

int FailRead(const std::string& path, const std::string& why) {
    return Fail(path, why.empty() ? std::string("cannot be read") : "cannot be read: " + why);
}

// The file appears under its name only complete; a failed write says why and leaves no file.
bool WriteBytes(const std::string& path, Handle h, std::string* why) {
    HostFileBatch batch;
    const Size size = GetHandleSize(h);
    if (batch.StageFile(path, size > 0 ? reinterpret_cast<const UInt8*>(*h) : nullptr, size_t(size), why) != noErr)
        return false;
    return batch.Commit(why) == noErr;
}

// What the application registers before it reads a document's views, and the editor-mode
// server with the templates a read consults.
class CEditorSetUp {
public:
    CEditorSetUp() {
        // Every class the application knows, so that names and fields it keeps are kept here too.
        RegisterClassesAsTheProgramDoes();
        SetProgramReporter_AC(
            [](const std::string& message) { std::fprintf(stderr, "viewdump: %s\n", message.c_str()); });
        // Nobody answers an alert here: what a read skipped is printed instead.
        SetAlertResponder([](const AlertShown&) { return SInt16(1); });
        fServer = new TProtoViewServer;
        fServer->SetEditorMode(true);
    }
    ~CEditorSetUp() {
        for (auto it = fOpened.rbegin(); it != fOpened.rend(); ++it) CloseResFile(*it);
        CloseApplicationResourceFile();
    }
    // The class templates of a resource file serve the reads.
    void UseTemplatesOf(SInt16 refNum) {
        UseResFile(refNum);
        fTemplates.ReadCLSSInfo();
        fServer->SetTemplates(&fLookUp);
    }
    SInt16 Open(const std::string& path) {
        SInt16 refNum = OpenResFile(path, fsRdPerm);
        if (refNum != kResFileNotOpened) fOpened.push_back(refNum);
        return refNum;
    }
    TProtoViewServer& Server() { return *fServer; }

private:
    TProtoViewServer* fServer;  // the framework's current view server owns it
    CLSSMgr fTemplates;
    CDocumentTemplates fLookUp{&fTemplates, nullptr};
    std::vector<SInt16> fOpened;
};

// False after saying that the class templates of the file at path cannot be read.
bool UseTemplates(CEditorSetUp& setUp, SInt16 refNum, const std::string& path) {
    try {
        setUp.UseTemplatesOf(refNum);
        return true;
    } catch (const CException_AC& e) {
        Fail(path, "its class templates cannot be read: " + Describe(e));
        return false;
    }
}

int Dump(CEditorSetUp& setUp, const std::string& what, Handle image, bool showData) {
    setUp.Server().SetSkippedCount(0);
    std::unique_ptr<TView> root(setUp.Server().ReadViewsFromHandle(nullptr, image, {}));
    if (!root && IsEmptyViewImage(image)) {
        std::printf("(empty)\nobjects: 0\n");
        return 0;
    }
    if (!root) return Fail(what, "holds no view hierarchy");
    CTreePrinter printer(showData);
    printer.Object(root.get(), 0);
    std::printf("objects: %d\n", int(printer.Count()));
    if (setUp.Server().GetSkippedCount() > 0) std::printf("skipped: %d\n", int(setUp.Server().GetSkippedCount()));
    if (!setUp.Server().GetReadFault().empty())
        std::printf("not read whole: %s\n", setUp.Server().GetReadFault().c_str());
    return 0;
}

// The 'View' resource of the ID (a decimal text) in the file at path, opened with its class
// templates serving the reads; null after saying why there is none, with the tool's status.
Handle FindViewResource(CEditorSetUp& setUp, const std::string& path, const std::string& idText, ResID& id, int& status,
                        bool orTwoOh = false) {
    char* end = nullptr;
    long number = std::strtol(idText.c_str(), &end, 10);
    if (!end || *end || number < -32768 || number > 32767) {
        status = Usage();
        return nullptr;
    }
    id = ResID(number);
    SInt16 refNum = setUp.Open(path);
    if (refNum == kResFileNotOpened) {
        status = FailOpen(path);
        return nullptr;
    }
    if (!UseTemplates(setUp, refNum, path)) {
        status = 1;
        return nullptr;
    }
    Handle resource = Get1Resource(kViewResourceType, id);
    if (!resource && orTwoOh) resource = Get1Resource(kOldViewResourceType, id);
    if (!resource) status = Fail(path, "has no 'View' resource " + std::to_string(id));
    return resource;
}

// Prints the Rez source of the 'View' resource of that ID in the current resource chain, made as
// the ".r" window makes it (the resource itself, the preferences as after a launch).
int PrintRez(const std::string& what, ResID id, const CStr255_AC& name, ResType type = kViewResourceType) {
    CPrefs prefs;
    prefs.fAllowExtraData = false;  // off at every launch
    std::unique_ptr<CMapIDToString> keywords;
    std::unique_ptr<CWriteRez> made;
    if (type == kOldViewResourceType) {
        // The 2.0 view-type keywords are the application's.
        CSaveResFile_AC saved;
        const SInt16 application = OpenApplicationResourceFile();
        CScopeExit_AC close([application] { CloseResFile(application); });
        UseResFile(application);
        keywords = std::make_unique<CMapIDToString>(kIDToNameStringsID);
        made = std::make_unique<CWriteRezTwoOh>(nullptr, &prefs, keywords.get());
    } else {
        made = std::make_unique<CWriteRezThreeOh>(nullptr, &prefs, nullptr);
    }
    CWriteRez& writer = *made;
    writer.SetRsrcInfo(id, name, type);
    writer.SetSourceChoice(kSourceResource);
    OwnedHandle text;
    try {
        text.reset(writer.ReturnAsSuperText());
    } catch (const CException_AC& e) { return Fail(what, "cannot be written as Rez source: " + Describe(e)); }
    std::string lines(size_t(GetHandleSize(text.get())), '\0');
    if (!lines.empty()) std::memcpy(lines.data(), *text, lines.size());
    for (char& c : lines)
        if (c == '\r') c = '\n';
    std::fputs(MacRomanToUTF8(lines).c_str(), stdout);
    if (writer.GetWalkError() != noErr)
        return Fail(what, "cannot be read to its end (error " + std::to_string(writer.GetWalkError()) +
                              "); the Rez source stops where the reading did");
    return 0;
}

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string templatesPath;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--templates") continue;
        templatesPath = args[i + 1];
        args.erase(args.begin() + ptrdiff_t(i), args.begin() + ptrdiff_t(i) + 2);
        break;
    }
    const auto data = std::find(args.begin(), args.end(), "--data");
    const bool showData = data != args.end();
    if (showData) args.erase(data);
    CEditorSetUp setUp;
    if (!templatesPath.empty()) {
        SInt16 refNum = setUp.Open(templatesPath);
        if (refNum == kResFileNotOpened) return FailOpen(templatesPath);
        if (!UseTemplates(setUp, refNum, templatesPath)) return 1;
    }

    if (args.size() == 3 && args[0] == "--rez") {
        const std::string& path = args[1];
        ResID id = 0;
        int status = 0;
        Handle resource = FindViewResource(setUp, path, args[2], id, status, true);
        if (!resource) return status;
        Str255 name = {0};
        ResID resourceID = 0;
        ResType resourceType = 0;
        GetResInfo(resource, &resourceID, &resourceType, name);
        const std::string typeText = resourceType == kOldViewResourceType ? " 'view' " : " 'View' ";
        return PrintRez(path + typeText + std::to_string(id), id, CStr255_AC::FromPascal(name), resourceType);
    }
    if (args.size() == 2 && args[0] == "--rez-image") {
        std::vector<UInt8> bytes;
        if (std::string why; !ReadBytes(args[1], bytes, &why)) return FailRead(args[1], why);
        // The image becomes the resource of a file in memory, which the writer reads as its source.
        SInt16 refNum = OpenResFileFromMemory({}, false, "image");
        if (refNum == kResFileNotOpened) return FailOpen(args[1]);
        Handle h = nullptr;
        if (PtrToHand(bytes.data(), &h, Size(bytes.size())) != noErr) return Fail(args[1], "is too large");
        AddResource(h, kViewResourceType, 128, CStr255_AC().Pascal());
        const int status = PrintRez(args[1], 128, CStr255_AC());
        CloseResFile(refNum);
        return status;
    }
    if (args.size() == 2 && args[0] != "--image" && args[0] != "--roundtrip" && args[0] != "--rez-image") {
        const std::string& path = args[0];
        ResID id = 0;
        int status = 0;
        Handle resource = FindViewResource(setUp, path, args[1], id, status);
        if (!resource) return status;
        // A copy: reading must not touch the file's resource.
        OwnedHandle copy(NewHandle(GetHandleSize(resource)));
        if (GetHandleSize(resource) > 0) std::memcpy(*copy, *resource, size_t(GetHandleSize(resource)));
        const std::string what = path + " 'View' " + std::to_string(id);
        try {
            return Dump(setUp, what, copy.get(), showData);
        } catch (const CException_AC& e) { return Fail(what, "cannot be read: " + Describe(e)); }
    }
    if (args.size() == 2 && args[0] == "--image") {
        std::vector<UInt8> bytes;
        if (std::string why; !ReadBytes(args[1], bytes, &why)) return FailRead(args[1], why);
        OwnedHandle image(NewHandle(Size(bytes.size())));
        if (!bytes.empty()) std::memcpy(*image, bytes.data(), bytes.size());
        try {
            return Dump(setUp, args[1], image.get(), showData);
        } catch (const CException_AC& e) { return Fail(args[1], "cannot be read: " + Describe(e)); }
    }
    if (args.size() == 3 && args[0] == "--roundtrip") {
        std::vector<UInt8> bytes;
        if (std::string why; !ReadBytes(args[1], bytes, &why)) return FailRead(args[1], why);
        OwnedHandle image(NewHandle(Size(bytes.size())));
        if (!bytes.empty()) std::memcpy(*image, bytes.data(), bytes.size());
        std::unique_ptr<TView> root;
        try {
            root.reset(setUp.Server().ReadViewsFromHandle(nullptr, image.get(), {}));
        } catch (const CException_AC& e) { return Fail(args[1], "cannot be read: " + Describe(e)); }
        if (!root) return Fail(args[1], "holds no view hierarchy");
        OwnedHandle written;
        try {
            written.reset(setUp.Server().WriteViewsToHandle(root.get()));
        } catch (const CException_AC& e) { return Fail(args[1], "cannot be written back: " + Describe(e)); }
        std::string why;
        if (!WriteBytes(args[2], written.get(), &why)) {
            std::fprintf(stderr, "viewdump: %s\n", why.c_str());
            return 1;
        }
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const CException_AC& e) { return Fail(argc > 1 ? argv[argc - 1] : "viewdump", Describe(e)); }
}
