// Lists, copies and dumps the resources of a resource file. It reads the container and its map
// itself, each file once, and links only the file formats and the resource decoders.
//
//   rsrcdump FILE                       the container form, the Finder type and creator, then one
//                                       line per resource in the file's own order
//   rsrcdump --copy FILE OUT [--form F] every resource into a new file OUT (form F, else FILE's)
//   rsrcdump --dump FILE 'TYPE' ID      the bytes of one resource on standard output
//   rsrcdump --show FILE 'TYPE' ID      one resource as readable text: strings, menus, dialogs,
//                                       alerts, text styles, patterns, helper lists and class
//                                       templates decoded,
//                                       anything else as a hex dump
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"  // the attribute bits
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

// message names the file it is about.
int Fail(const std::string& message, OSErr err) {
    std::fprintf(stderr, "rsrcdump: %s (error %d)\n", message.c_str(), int(err));
    return 1;
}

// A resource file read once: its container, and the map of its resource fork, which points into
// the container's bytes.
struct ResourceFile {
    MacFileImage image;
    ResourceForkMap map;
};

// 0, or the exit status after saying what is wrong. A file without a resource fork has an empty map.
int Read(const std::string& path, ResourceFile* file) {
    std::string why;
    if (OSErr err = ReadMacFileResources(path, &file->image, &why); err != noErr)
        return Fail(why.empty() ? path + ": cannot be read" : why, err);
    if (file->image.rsrcFork.empty()) return 0;
    if (OSErr err = ParseResourceFork(file->image.rsrcFork, &file->map, &why); err != noErr)
        return Fail(path + ": " + why, err);
    return 0;
}

// Mac Roman text as UTF-8, with the bytes a terminal would act on (control characters, DEL) and
// the quote and backslash that would end or confuse the quoted name written as \xNN and \", \\.
void AppendMacRoman(std::string& out, std::string_view bytes) {
    static const char kHex[] = "0123456789abcdef";
    size_t plain = 0;
    auto flush = [&](size_t end) {
        const std::string_view run = bytes.substr(plain, end - plain);
        const bool ascii = std::all_of(run.begin(), run.end(), [](char c) { return UInt8(c) < 0x80; });
        if (ascii)
            out.append(run);
        else
            out += MacRomanToUTF8(run);
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const UInt8 byte = UInt8(bytes[i]);
        if (byte >= 0x20 && byte != 0x7F && byte != '"' && byte != '\\') continue;
        flush(i);
        plain = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    flush(bytes.size());
}

void AppendCode(std::string& out, OSType code) {
    const char bytes[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    AppendMacRoman(out, std::string_view(bytes, 4));
}

void AppendNumber(std::string& out, long long value) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

int List(const std::string& path) {
    ResourceFile file;
    if (int status = Read(path, &file)) return status;
    std::string out;
    out.reserve(64 + file.map.CountResources() * 48);
    out += "form: ";
    out += ForkContainerName(file.image.form);
    out += "\ntype: ";
    AppendCode(out, file.image.FileType());
    out += " creator: ";
    AppendCode(out, file.image.Creator());
    out += '\n';
    static const char kHex[] = "0123456789abcdef";
    for (const ResourceForkType& type : file.map.types)
        for (const ResourceForkEntry& r : type.resources) {
            out += '\'';
            AppendCode(out, type.type);
            out += "' ";
            AppendNumber(out, r.id);
            out += " \"";
            AppendMacRoman(out, r.name);
            out += "\" attrs=0x";
            out += kHex[r.attributes >> 4];
            out += kHex[r.attributes & 0xF];
            out += " size=";
            AppendNumber(out, SInt64(r.data.size()));
            out += '\n';
        }
    out += "resources: ";
    AppendNumber(out, SInt64(file.map.CountResources()));
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

// The copy is made in memory and appears under its name only complete: a failure leaves no file.
int Copy(const std::string& path, const std::string& outPath, const std::string& formName) {
    ForkContainer form = ForkContainer::AppleDouble;
    if (!formName.empty() && !ParseForkContainerName(formName, &form)) {
        std::fprintf(stderr, "rsrcdump: unknown form %s\n", formName.c_str());
        return 2;
    }
    ResourceFile source;
    if (int status = Read(path, &source)) return status;
    if (formName.empty() && source.image.form != ForkContainer::Empty) form = source.image.form;
    if (GetHostItemKind(outPath) != HostItemKind::Missing) {
        std::fprintf(stderr, "rsrcdump: %s exists already; the copy goes into a new file\n", outPath.c_str());
        return 1;
    }

    // A new resource file: no header data or map attributes of the source, no change pending.
    ResourceForkMap& map = source.map;
    map.headerArea = {};
    map.attributes = 0;
    for (ResourceForkType& type : map.types)
        for (ResourceForkEntry& r : type.resources) r.attributes &= UInt8(~resChanged);
    MacFileImage copy;
    copy.form = form;
    // The copy carries the Finder's type and creator along with the resources.
    copy.finderInfo = source.image.finderInfo;
    std::string why;
    if (OSErr err = WriteResourceFork(map, &copy.rsrcFork, &why); err != noErr) return Fail(outPath + ": " + why, err);
    // The source is no longer needed: let it go before the container is built.
    source = ResourceFile{};
    if (OSErr err = WriteMacFile(outPath, copy, &why); err != noErr)
        return Fail(why.empty() ? outPath + ": cannot be written" : why, err);
    return 0;
}

// 'TYPE' as the shell passes it, quotes kept or not; its four characters in Mac Roman.
bool ParseType(std::string text, ResType* type) {
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') text = text.substr(1, text.size() - 2);
    const std::string bytes = UTF8ToMacRoman(text);
    if (bytes.size() != 4) return false;
    *type = (ResType(UInt8(bytes[0])) << 24) | (ResType(UInt8(bytes[1])) << 16) | (ResType(UInt8(bytes[2])) << 8) |
            ResType(UInt8(bytes[3]));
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
    ResourceFile file;
    if (int status = Read(path, &file)) return status;
    const ResourceForkEntry* found = nullptr;
    for (const ResourceForkType& t : file.map.types)
        if (t.type == type)
            for (const ResourceForkEntry& r : t.resources)
                if (r.id == id) found = &r;
    if (!found) return Fail(path + ": no resource " + ResourceTypeText(type) + " " + std::to_string(id), resNotFound);
    const std::span<const UInt8> bytes = found->data;
    if (!readable) {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        return 0;
    }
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
        if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(UInt8(arg[1])) &&
            std::find(std::begin(kFlags), std::end(kFlags), arg) == std::end(kFlags)) {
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
