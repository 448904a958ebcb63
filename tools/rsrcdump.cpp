// Lists, copies and dumps the resources of a resource file, through the Resource Manager.
//
//   rsrcdump FILE                       the container form, the Finder type and creator, then one
//                                       line per resource in the file's own order
//   rsrcdump --copy FILE OUT [--form F] every resource into a new file OUT (form F, else FILE's)
//   rsrcdump --dump FILE 'TYPE' ID      the bytes of one resource on standard output
//   rsrcdump --show FILE 'TYPE' ID      one resource as readable text: strings, menus, dialogs,
//                                       alerts, text styles, patterns and helper lists decoded,
//                                       anything else as a hex dump
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/Resources.h"
#include "resources/ResourceDescriptions.h"

namespace {

// Asked for (--help): on standard output, status 0; after a wrong command line: standard error, 2.
int Usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr,
                 "usage: rsrcdump FILE\n"
                 "       rsrcdump --copy FILE OUT [--form appledouble|datafork|macbinary|applesingle]\n"
                 "       rsrcdump --dump FILE 'TYPE' ID\n"
                 "       rsrcdump --show FILE 'TYPE' ID\n");
    return asked ? 0 : 2;
}

int Fail(const std::string& file, OSErr err, const std::string& message) {
    std::fprintf(stderr, "rsrcdump: %s: %s (error %d)\n", file.c_str(),
                 message.empty() ? "cannot be read" : message.c_str(), int(err));
    return 1;
}

int FailRes(const std::string& file) {
    return Fail(file, ResError(), ResErrorMessage());
}

std::string CodeText(OSType code) {
    return MacRomanToUTF8(FourCCBytes(code));
}

// Keeps the current resource file as it was found and closes what was opened, on every path out.
class ResFileScope {
public:
    ResFileScope() : fSaved(CurResFile()) {}
    ~ResFileScope() {
        for (auto it = fOpened.rbegin(); it != fOpened.rend(); ++it) CloseResFile(*it);
        if (fSaved != kResFileNotOpened) UseResFile(fSaved);
    }
    void Opened(SInt16 refNum) { fOpened.push_back(refNum); }
    void Closed(SInt16 refNum) { std::erase(fOpened, refNum); }

private:
    SInt16 fSaved;
    std::vector<SInt16> fOpened;
};

int List(const std::string& path) {
    MacFileImage image;
    std::string why;
    if (OSErr err = ReadMacFile(path, &image, &why); err != noErr) return Fail(path, err, why);

    std::string out = std::string("form: ") + ForkContainerName(image.form) + "\n";
    out += "type: " + CodeText(image.FileType()) + " creator: " + CodeText(image.Creator()) + "\n";
    size_t count = 0;
    ResFileScope scope;
    SInt16 ref = OpenResFile(path, fsRdPerm);
    // A file without a resource fork lists no resources.
    if (ref == kResFileNotOpened && ResError() != eofErr) return FailRes(path);
    if (ref != kResFileNotOpened) {
        scope.Opened(ref);
        UseResFile(ref);
        SetResLoad(false);
        for (SInt16 t = 1, types = Count1Types(); t <= types; ++t) {
            ResType type = 0;
            Get1IndType(&type, t);
            for (SInt16 i = 1, n = Count1Resources(type); i <= n; ++i) {
                Handle h = Get1IndResource(type, i);
                if (!h) {
                    SetResLoad(true);
                    return FailRes(path);
                }
                ResID id = 0;
                Str255 name;
                GetResInfo(h, &id, nullptr, name);
                char line[64];
                std::snprintf(line, sizeof line, "\" attrs=0x%02x size=%ld\n",
                              unsigned(GetResAttrs(h) & 0xFF), long(GetResourceSizeOnDisk(h)));
                out += "'" + CodeText(type) + "' " + std::to_string(id) + " \"" +
                       MacRomanToUTF8(std::string(reinterpret_cast<const char*>(name + 1), name[0])) + line;
                ++count;
            }
        }
        SetResLoad(true);
    }
    out += "resources: " + std::to_string(count) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int Copy(const std::string& path, const std::string& outPath, const std::string& formName) {
    MacFileImage source;
    std::string why;
    if (OSErr err = ReadMacFile(path, &source, &why); err != noErr) return Fail(path, err, why);
    ForkContainer form = source.form == ForkContainer::Empty ? ForkContainer::AppleDouble : source.form;
    if (!formName.empty() && !ParseForkContainerName(formName, &form)) {
        std::fprintf(stderr, "rsrcdump: unknown form %s\n", formName.c_str());
        return 2;
    }

    if (std::filesystem::exists(outPath)) {
        std::fprintf(stderr, "rsrcdump: %s exists already; the copy goes into a new file\n", outPath.c_str());
        return 1;
    }

    ResFileScope scope;
    SInt16 in = OpenResFile(path, fsRdPerm);
    if (in == kResFileNotOpened && ResError() != eofErr) return FailRes(path);
    if (in != kResFileNotOpened) scope.Opened(in);

    CreateResFile(outPath, form);
    if (ResError() != noErr) return FailRes(outPath);
    // The copy carries the Finder's type and creator along with the resources.
    if (!IsDefaultFinderInfo(source.finderInfo)) {
        MacFileImage info;
        info.form = form;
        info.finderInfo = source.finderInfo;
        if (OSErr err = UpdateMacFile(outPath, info, kMacFileFinderInfo, &why); err != noErr)
            return Fail(outPath, err, why);
    }

    SInt16 out = OpenResFile(outPath, fsRdWrPerm);
    if (out == kResFileNotOpened) return FailRes(outPath);
    scope.Opened(out);

    if (in != kResFileNotOpened) {
        UseResFile(in);
        for (SInt16 t = 1, types = Count1Types(); t <= types; ++t) {
            ResType type = 0;
            UseResFile(in);
            Get1IndType(&type, t);
            for (SInt16 i = 1, n = Count1Resources(type); i <= n; ++i) {
                UseResFile(in);
                Handle h = Get1IndResource(type, i);
                if (!h) return FailRes(path);
                ResID id = 0;
                Str255 name;
                GetResInfo(h, &id, nullptr, name);
                const SInt16 attrs = GetResAttrs(h);
                Handle copy = h;
                if (HandToHand(&copy) != noErr) return Fail(path, MemError(), "out of memory");
                ReleaseResource(h);
                UseResFile(out);
                AddResource(copy, type, id, name);
                if (ResError() != noErr) {
                    DisposeHandle(copy);
                    return FailRes(outPath);
                }
                SetResAttrs(copy, SInt16(attrs & ~resChanged));
            }
        }
    }
    UpdateResFile(out);
    if (ResError() != noErr) return FailRes(outPath);
    CloseResFile(out);
    scope.Closed(out);
    if (ResError() != noErr) return FailRes(outPath);
    return 0;
}

// 'TYPE' as the shell passes it, quotes kept or not; its four characters in Mac Roman.
bool ParseType(std::string text, ResType* type) {
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = text.substr(1, text.size() - 2);
    const std::string bytes = UTF8ToMacRoman(text);
    if (bytes.size() != 4) return false;
    *type = (ResType(UInt8(bytes[0])) << 24) | (ResType(UInt8(bytes[1])) << 16) |
            (ResType(UInt8(bytes[2])) << 8) | ResType(UInt8(bytes[3]));
    return true;
}

int Dump(const std::string& path, const std::string& typeText, const std::string& idText, bool readable) {
    ResType type = 0;
    if (!ParseType(typeText, &type)) {
        std::fprintf(stderr, "rsrcdump: a resource type has four characters: %s\n", typeText.c_str());
        return 2;
    }
    char* end = nullptr;
    const long id = std::strtol(idText.c_str(), &end, 10);
    if (idText.empty() || *end || id < -32768 || id > 32767) {
        std::fprintf(stderr, "rsrcdump: not a resource ID: %s\n", idText.c_str());
        return 2;
    }
    ResFileScope scope;
    SInt16 ref = OpenResFile(path, fsRdPerm);
    if (ref == kResFileNotOpened) return FailRes(path);
    scope.Opened(ref);
    UseResFile(ref);
    Handle h = Get1Resource(type, ResID(id));
    if (!h) return FailRes(path);
    if (!readable) {
        std::fwrite(*h, 1, size_t(GetHandleSize(h)), stdout);
        return 0;
    }
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
    if (IsCompressedResource(bytes)) {
        std::fprintf(stderr, "rsrcdump: %s: %s", path.c_str(), DescribeResource(type, bytes)->c_str());
        return 1;
    }
    const std::string text = DescribeResource(type, bytes).value_or(HexDump(bytes));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return Usage(true);
    const char* const kFlags[] = {"--copy", "--dump", "--show", "--form"};
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(UInt8(arg[1])) && std::find(std::begin(kFlags), std::end(kFlags), arg) == std::end(kFlags)) {
            std::fprintf(stderr, "rsrcdump: unknown option %s\n", arg.c_str());
            return Usage();
        }
    if (args.size() == 1 && args[0].rfind("--", 0) != 0) return List(args[0]);
    if (!args.empty() && args[0] == "--copy") {
        if (args.size() == 3) return Copy(args[1], args[2], {});
        if (args.size() == 5 && args[3] == "--form") return Copy(args[1], args[2], args[4]);
        return Usage();
    }
    if (args.size() == 4 && args[0] == "--dump") return Dump(args[1], args[2], args[3], false);
    if (args.size() == 4 && args[0] == "--show") return Dump(args[1], args[2], args[3], true);
    return Usage();
}
