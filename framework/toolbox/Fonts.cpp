#include "framework/toolbox/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYSTEM_H
#include FT_GZIP_H
#include <cairo-ft.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/toolbox/FontsInternal.h"
#include "framework/toolbox/MacRoman.h"

namespace {

// Where the faces come from: fixed paths of Debian packages, so that nothing in the
// environment (font configuration, installed fonts) can change a pixel.
constexpr const char* kBitmapDir = "/usr/share/fonts/X11/75dpi/";
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
constexpr std::array<int, 6> kStrikeSizes = {8, 10, 12, 14, 18, 24};

enum class Family { kHelvetica, kTimes, kCourier };

struct FontName {
    SInt16 number;
    const char* name;
    Family family;
};

// The classic numbers; the system and application fonts have the names of the Mac's own.
constexpr FontName kFonts[] = {
    {systemFont, "Chicago", Family::kHelvetica},         {applFont, "Geneva", Family::kHelvetica},
    {kFontIDNewYork, "New York", Family::kTimes},        {kFontIDGeneva, "Geneva", Family::kHelvetica},
    {kFontIDMonaco, "Monaco", Family::kCourier},         {kFontIDTimes, "Times", Family::kTimes},
    {kFontIDHelvetica, "Helvetica", Family::kHelvetica}, {kFontIDCourier, "Courier", Family::kCourier},
};

const FontName* FindFont(SInt16 number) {
    for (const FontName& f : kFonts)
        if (f.number == number) return &f;
    return nullptr;
}

// The file name stem of a family in a weight and slant: helvBO12, timI10, courR08.
std::string BitmapFile(Family family, bool isBold, bool isItalic, int size) {
    std::string stem;
    std::string slant = "O";
    switch (family) {
        case Family::kHelvetica: stem = "helv"; break;
        case Family::kTimes:
            stem = "tim";
            slant = "I";
            break;
        case Family::kCourier: stem = "cour"; break;
    }
    // Built by appending only: GCC 12 at -O3 takes an assignment or insert here for an
    // overlapping copy (-Wrestrict).
    std::string variant;
    if (isBold) variant += 'B';
    if (isItalic) variant += slant;
    if (variant.empty()) variant += 'R';
    std::string sizeText = std::to_string(size);
    if (sizeText.size() < 2) sizeText = '0' + sizeText;
    return std::string(kBitmapDir) + stem + variant + sizeText + ".pcf.gz";
}

// Only the faces of fonts-dejavu-core: its slanted faces are in another package, so slanted
// text takes its missing characters upright rather than depend on what else is installed.
std::string FallbackFile(bool isBold) {
    return std::string(kDejaVuDir) + (isBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// The scalable face a family prints in, from the same package as the fallback.
std::string PaperFile(Family family, bool isBold) {
    std::string stem = family == Family::kTimes     ? "DejaVuSerif"
                       : family == Family::kCourier ? "DejaVuSansMono"
                                                    : "DejaVuSans";
    if (isBold) stem += "-Bold";
    return std::string(kDejaVuDir) + stem + ".ttf";
}

// The nearest strike; a size halfway between two strikes takes the larger one.
int NearestStrike(int size) {
    int best = kStrikeSizes[0];
    for (int s : kStrikeSizes)
        if (std::abs(s - size) <= std::abs(best - size)) best = s;
    return best;
}

void* FTAlloc(FT_Memory, long size) { return std::malloc(size_t(size)); }
void FTFree(FT_Memory, void* block) { std::free(block); }
void* FTRealloc(FT_Memory, long, long newSize, void* block) { return std::realloc(block, size_t(newSize)); }

FT_Memory Memory() {
    static FT_MemoryRec_ memory{nullptr, FTAlloc, FTFree, FTRealloc};
    return &memory;
}

FT_Library Library() {
    static FT_Library library = [] {
        // Built by hand rather than with FT_Init_FreeType, which would apply the
        // FREETYPE_PROPERTIES of the environment.
        FT_Library lib = nullptr;
        if (FT_New_Library(Memory(), &lib) != 0) return FT_Library(nullptr);
        FT_Add_Default_Modules(lib);
        // The classic bytecode interpreter: the crispest one-bit hinting, and no dependence on
        // how this FreeType was configured by default.
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(lib, "truetype", "interpreter-version", &version);
        return lib;
    }();
    return library;
}

// The bytes of a gzip-compressed face file, inflated once. FreeType would read the file through
// a gzip stream that inflates again from the start whenever it seeks backwards, which it does
// for every glyph of a face too large for it to keep inflated. Empty when the file is missing or
// damaged (the caller then lets FreeType open the file itself).
std::vector<FT_Byte> InflatedFaceFile(const std::string& path) {
    std::vector<FT_Byte> compressed;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        FT_Byte buffer[16384];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            compressed.insert(compressed.end(), buffer, buffer + n);
        std::fclose(file);
    }
    // The gzip trailer ends with the inflated size (modulo 2^32); a face file is far smaller.
    constexpr FT_ULong kLargestFace = 64 * 1024 * 1024;
    if (compressed.size() < 18) return {};
    const FT_Byte* trailer = compressed.data() + compressed.size() - 4;
    FT_ULong size =
        FT_ULong(trailer[0]) | FT_ULong(trailer[1]) << 8 | FT_ULong(trailer[2]) << 16 | FT_ULong(trailer[3]) << 24;
    if (size == 0 || size > kLargestFace) return {};
    std::vector<FT_Byte> inflated(size);
    FT_ULong produced = size;
    if (FT_Gzip_Uncompress(Memory(), inflated.data(), &produced, compressed.data(), FT_ULong(compressed.size())) != 0 ||
        produced != size)
        return {};
    return inflated;
}

bool EndsWith(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

}  // namespace

namespace fonts {

// One face file at one pixel size, drawn through cairo with fixed options, and the images of
// the characters asked of it so far.
class CStrike {
public:
    CStrike(std::string path, int pixelSize) : fPath(std::move(path)), fPixelSize(pixelSize) {}

    // Strikes live as long as the process: nothing frees them.
    bool Load() {
        FT_Library lib = Library();
        if (EndsWith(fPath, ".gz")) fFaceFile = InflatedFaceFile(fPath);
        FT_Error opened = !lib ? FT_Err_Invalid_Library_Handle
                          : fFaceFile.empty()
                              ? FT_New_Face(lib, fPath.c_str(), 0, &fFace)
                              : FT_New_Memory_Face(lib, fFaceFile.data(), FT_Long(fFaceFile.size()), 0, &fFace);
        if (opened != 0) {
            fFace = nullptr;
            return false;
        }
        double scale = fPixelSize;
        if (!FT_IS_SCALABLE(fFace)) {
            // A bitmap face draws only in its own strike: ask cairo for exactly that size.
            if (fFace->num_fixed_sizes < 1) return false;
            scale = fFace->available_sizes[0].y_ppem / 64.0;
        }
        fCairoFace = cairo_ft_font_face_create_for_ft_face(fFace, FT_LOAD_TARGET_MONO);
        cairo_matrix_t matrix, identity;
        cairo_matrix_init_scale(&matrix, scale, scale);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        fScaled = cairo_scaled_font_create(fCairoFace, &matrix, &identity, options);
        cairo_font_options_destroy(options);
        if (cairo_scaled_font_status(fScaled) != CAIRO_STATUS_SUCCESS) return false;
        cairo_font_extents_t e;
        cairo_scaled_font_extents(fScaled, &e);
        fAscent = int(std::lround(e.ascent));
        fDescent = int(std::lround(e.descent));
        fHeight = int(std::lround(e.height));
        fMaxAdvance = int(std::lround(e.max_x_advance));
        fReach = std::max(e.max_x_advance, e.height);
        return true;
    }

    bool HasChar(char32_t u) const { return fFace && FT_Get_Char_Index(fFace, FT_ULong(u)) != 0; }

    // The character's image, rendered on first use.
    const Glyph& GlyphOf(UInt8 ch, char32_t u) {
        auto& slot = fGlyphs[ch];
        if (!slot) slot = std::make_unique<Glyph>(Render(u));
        return *slot;
    }

    const std::string& Path() const { return fPath; }
    int Ascent() const { return fAscent; }
    int Descent() const { return fDescent; }
    int Height() const { return fHeight; }
    int MaxAdvance() const { return fMaxAdvance; }

private:
    Glyph Render(char32_t u) {
        Glyph g;
        FT_UInt index = FT_Get_Char_Index(fFace, FT_ULong(u));
        if (!FT_IS_SCALABLE(fFace) && CopyBitmap(index, &g)) return g;
        cairo_glyph_t glyph{index, 0, 0};
        cairo_text_extents_t ext;
        cairo_scaled_font_glyph_extents(fScaled, &glyph, 1, &ext);
        g.advance = int(std::lround(ext.x_advance));
        int left = int(std::floor(ext.x_bearing)) - 1, top = int(std::floor(ext.y_bearing)) - 1;
        int w = int(std::ceil(ext.width)) + 3, h = int(std::ceil(ext.height)) + 3;
        if (ext.width <= 0 || ext.height <= 0) return g;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_scaled_font(cr, fScaled);
        cairo_glyph_t placed{index, double(-left), double(-top)};
        cairo_show_glyphs(cr, &placed, 1);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        // Keep the set pixels' bounding box only.
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (data[y * stride + x] >= 128) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= 0) {
            g.left = left + x0;
            g.top = top + y0;
            g.width = x1 - x0 + 1;
            g.height = y1 - y0 + 1;
            g.bits.resize(size_t(g.width) * size_t(g.height));
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    g.bits[size_t(y) * size_t(g.width) + size_t(x)] = data[(y0 + y) * stride + x0 + x] >= 128;
        }
        cairo_surface_destroy(s);
        return g;
    }

    // A bitmap face's character is its one-bit image as the file has it: copied straight from
    // FreeType, as cairo would draw it unscaled, without a surface and a compositing pass for
    // each character. False when the face does not give a one-bit image (cairo draws it then).
    bool CopyBitmap(FT_UInt index, Glyph* g) {
        if (fFace->num_fixed_sizes < 1 || FT_Select_Size(fFace, 0) != 0 ||
            FT_Load_Glyph(fFace, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0)
            return false;
        const FT_GlyphSlot slot = fFace->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP || bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch < 0)
            return false;
        const FT_Glyph_Metrics& m = slot->metrics;
        g->advance = int(std::lround(m.horiAdvance / 64.0));
        if (m.width <= 0 || m.height <= 0) return true;
        // The image is cut as cairo cuts it when it draws the character below: to the box of its
        // metrics with a pixel around it (the surface), and to the face's largest advance or line
        // height around its origin (cairo's first estimate of where characters can draw). A few
        // characters of the faces reach beyond these.
        const int reachBefore = int(std::floor(-fReach)), reachAfter = int(std::ceil(fReach));
        const int boxLeft = std::max(int(std::floor(m.horiBearingX / 64.0)) - 1, reachBefore);
        const int boxTop = std::max(int(std::floor(-m.horiBearingY / 64.0)) - 1, reachBefore);
        const int boxRight =
            std::min(int(std::floor(m.horiBearingX / 64.0)) + int(std::ceil(m.width / 64.0)) + 2, reachAfter);
        const int boxBottom =
            std::min(int(std::floor(-m.horiBearingY / 64.0)) + int(std::ceil(m.height / 64.0)) + 2, reachAfter);
        // Columns and rows of the bitmap inside that box.
        const int xFrom = std::max(0, boxLeft - slot->bitmap_left);
        const int xTo = std::min(int(bitmap.width), boxRight - slot->bitmap_left);
        const int yFrom = std::max(0, boxTop + slot->bitmap_top);
        const int yTo = std::min(int(bitmap.rows), boxBottom + slot->bitmap_top);
        auto set = [&](int x, int y) {
            const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        };
        // Keep the set pixels' bounding box only.
        int x0 = xTo, y0 = yTo, x1 = -1, y1 = -1;
        for (int y = yFrom; y < yTo; ++y)
            for (int x = xFrom; x < xTo; ++x)
                if (set(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return true;
        g->left = slot->bitmap_left + x0;
        g->top = -slot->bitmap_top + y0;
        g->width = x1 - x0 + 1;
        g->height = y1 - y0 + 1;
        g->bits.resize(size_t(g->width) * size_t(g->height));
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x)
                g->bits[size_t(y) * size_t(g->width) + size_t(x)] = UInt8(set(x0 + x, y0 + y));
        return true;
    }

    std::string fPath;
    int fPixelSize = 12;
    std::vector<FT_Byte> fFaceFile;  // an inflated face file, which the face reads from while it lives
    FT_Face fFace = nullptr;
    cairo_font_face_t* fCairoFace = nullptr;
    cairo_scaled_font_t* fScaled = nullptr;
    int fAscent = 0, fDescent = 0, fHeight = 0, fMaxAdvance = 0;
    double fReach = 0;  // how far from its origin cairo lets a character draw
    std::array<std::unique_ptr<Glyph>, 256> fGlyphs;
};

namespace {

// Strikes by file and size; nullptr for a file that cannot be loaded (also remembered).
CStrike* StrikeFor(const std::string& path, int pixelSize) {
    struct Entry {
        std::unique_ptr<CStrike> strike;
        bool loaded = false;
    };
    static auto* strikes = new std::map<std::pair<std::string, int>, Entry>;
    auto key = std::make_pair(path, pixelSize);
    auto it = strikes->find(key);
    if (it == strikes->end()) {
        Entry e{std::make_unique<CStrike>(path, pixelSize), false};
        e.loaded = e.strike->Load();
        it = strikes->emplace(key, std::move(e)).first;
    }
    return it->second.loaded ? it->second.strike.get() : nullptr;
}

// A hollow box for a character that no face has.
const Glyph& MissingGlyph(int ascent) {
    static auto* boxes = new std::map<int, Glyph>;
    auto it = boxes->find(ascent);
    if (it != boxes->end()) return it->second;
    Glyph g;
    g.width = std::max(3, ascent / 2);
    g.height = std::max(3, ascent - 1);
    g.advance = g.width + 1;
    g.left = 0;
    g.top = -g.height;
    g.bits.assign(size_t(g.width) * size_t(g.height), 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1) g.bits[size_t(y * g.width + x)] = 1;
    return (*boxes)[ascent] = g;
}

const Glyph& EmptyGlyph() {
    static const Glyph empty;
    return empty;
}

}  // namespace

namespace {

// The faces that print, made once each and kept for the process (the cairo faces hold on to
// their FreeType faces); nullptr for a missing file, also remembered.
cairo_font_face_t* PaperFace(Family family, bool isBold) {
    static auto* faces = new std::map<std::pair<Family, bool>, cairo_font_face_t*>;
    auto key = std::make_pair(family, isBold);
    if (auto it = faces->find(key); it != faces->end()) return it->second;
    cairo_font_face_t* made = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Library lib = Library(); lib && FT_New_Face(lib, PaperFile(family, isBold).c_str(), 0, &ftFace) == 0) {
        // Unhinted: on paper the outlines stay as drawn, at any resolution.
        made = cairo_ft_font_face_create_for_ft_face(ftFace, FT_LOAD_NO_HINTING);
        if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(made);
            FT_Done_Face(ftFace);
            made = nullptr;
        }
    }
    return (*faces)[key] = made;
}

}  // namespace

const ResolvedFont& Resolve(SInt16 fontNum, SInt16 size, Style face) {
    static auto* cache = new std::map<std::tuple<SInt16, SInt16, Style>, ResolvedFont>;
    const FontName* f = FindFont(fontNum);
    if (!f) f = FindFont(applFont);  // unknown numbers show the application font
    Style shape = face & (bold | italic);
    auto key = std::make_tuple(f->number, size, shape);
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;

    ResolvedFont r;
    bool baseBold = f->number == systemFont;
    bool wantBold = (shape & bold) != 0, wantItalic = (shape & italic) != 0;
    int requested = size > 0 ? size : GetDefFontSize();
    int strikeSize = NearestStrike(requested);
    // The system font shows its family's bold strike as its plain face. Another font of that
    // family would look just like it in bold (bold Geneva like plain Chicago), so its bold is the
    // regular strike thickened by hand, as the system font's bold is its strike thickened.
    const bool sharesSystemStrikes = !baseBold && f->family == FindFont(systemFont)->family;
    const bool boldStrike = baseBold || (wantBold && !sharesSystemStrikes);
    r.smearBold = wantBold && (baseBold || sharesSystemStrikes);
    r.pixelSize = strikeSize;
    r.strike = StrikeFor(BitmapFile(f->family, boldStrike, wantItalic, strikeSize), strikeSize);
    r.bold = baseBold || wantBold;
    r.fallbackBold = boldStrike;
    r.family = int(f->family);
    r.paperSlanted = wantItalic;
    CStrike* metrics = r.strike ? r.strike : FallbackOf(r);
    if (metrics) {
        r.ascent = metrics->Ascent();
        r.descent = metrics->Descent();
        r.widMax = metrics->MaxAdvance() + (r.smearBold ? 1 : 0);
        r.leading = std::max(0, metrics->Height() - metrics->Ascent() - metrics->Descent());
    } else {
        r.ascent = strikeSize - strikeSize / 4;
        r.descent = strikeSize / 4;
        r.widMax = strikeSize;
    }
    return (*cache)[key] = r;
}

CStrike* FallbackOf(const ResolvedFont& font) {
    if (!font.fallbackLoaded) {
        font.fallback = StrikeFor(FallbackFile(font.fallbackBold), font.pixelSize);
        font.fallbackLoaded = true;
    }
    return font.fallback;
}

cairo_font_face_t* PaperOf(const ResolvedFont& font) {
    if (!font.paperLoaded) {
        font.paper = PaperFace(Family(font.family), font.bold);
        font.paperLoaded = true;
    }
    return font.paper;
}

namespace {
const Glyph& FindGlyph(const ResolvedFont& font, UInt8 ch) {
    if (ch < 0x20 || ch == 0x7F) return EmptyGlyph();  // control characters draw nothing
    char32_t u = MacRomanToUnicode(ch);
    if (font.strike && font.strike->HasChar(u)) return font.strike->GlyphOf(ch, u);
    if (CStrike* fallback = FallbackOf(font); fallback && fallback->HasChar(u)) return fallback->GlyphOf(ch, u);
    return MissingGlyph(font.ascent);
}
}  // namespace

const Glyph& GlyphFor(const ResolvedFont& font, UInt8 ch) {
    const Glyph*& slot = font.glyphs[ch];
    if (!slot) slot = &FindGlyph(font, ch);
    return *slot;
}

std::string StrikeFilePath(const ResolvedFont& font) { return font.strike ? font.strike->Path() : std::string(); }

}  // namespace fonts

// ---- Font numbers and names -----------------------------------------------------------

SInt16 GetFontNumber(const std::string& name) {
    auto upper = [](std::string s) {
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::string wanted = upper(name);
    // Geneva is both the application font and font 3: the name answers its own number.
    for (const FontName& f : kFonts)
        if (f.number != applFont && upper(f.name) == wanted) return f.number;
    return systemFont;
}

std::vector<std::string> FontFamilyNames() {
    std::vector<std::string> names;
    for (const FontName& f : kFonts)
        if (std::find(names.begin(), names.end(), f.name) == names.end()) names.emplace_back(f.name);
    return names;
}

void GetFNum(ConstStr255Param name, SInt16* familyID) {
    if (!familyID) return;
    *familyID = name ? GetFontNumber(std::string(reinterpret_cast<const char*>(name + 1), name[0])) : systemFont;
}

std::string GetFontNameString(SInt16 familyID) {
    const FontName* f = FindFont(familyID);
    return f ? f->name : std::string();
}

void GetFontName(SInt16 familyID, Str255 name) {
    if (!name) return;
    std::string s = GetFontNameString(familyID);
    name[0] = UInt8(s.size());
    std::memcpy(name + 1, s.data(), s.size());
}

SInt16 GetAppFont() { return applFont; }
SInt16 GetSysFont() { return systemFont; }
SInt16 GetDefFontSize() { return 12; }

bool RealFont(SInt16 fontNum, SInt16 size) {
    if (!FindFont(fontNum)) return false;
    return std::find(kStrikeSizes.begin(), kStrikeSizes.end(), size) != kStrikeSizes.end();
}
