/*
 * Mac Roman text comparison and conversion. Case and diacritic folding use lookup tables built at
 * compile time from the list of high-half letters. EqualString and RelString compare folded bytes
 * one for one, while CompareText sorts in levels: primary weights, then marks, then case, then raw
 * bytes. Uppercasing and decimal number conversion finish the file. The Pascal-string overloads
 * view the length-prefixed buffer and forward to the string_view versions.
 */
#include "framework/toolbox/TextUtils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Marks in the order texts equal without them are sorted: none first.
enum Mark : UInt8 {
    // The enumerator values are the keys of CompareText's second level, so reordering them changes
    // the sort order.
    kNoMark,
    kAcute,
    kGrave,
    kCircumflex,
    kDiaeresis,
    kTilde,
    kRing,
    kCedilla,
    kStroke,
    kDotless,
    kLigature,
};

// The letters of the high half: the byte, its capital (itself when it is one or has none), its
// base letter without the mark (case kept) and the mark.
struct HighLetter {
    UInt8 byte;
    // For 0xF5 the capital is plain 'I', so folding case loses the dotless form.
    UInt8 upper;
    UInt8 base;
    Mark mark;
};

// clang-format off
constexpr HighLetter kHighLetters[] = {
    {0x80, 0x80, 'A', kDiaeresis}, {0x81, 0x81, 'A', kRing},       {0x82, 0x82, 'C', kCedilla},
    {0x83, 0x83, 'E', kAcute},     {0x84, 0x84, 'N', kTilde},      {0x85, 0x85, 'O', kDiaeresis},
    {0x86, 0x86, 'U', kDiaeresis}, {0x87, 0xE7, 'a', kAcute},      {0x88, 0xCB, 'a', kGrave},
    {0x89, 0xE5, 'a', kCircumflex}, {0x8A, 0x80, 'a', kDiaeresis}, {0x8B, 0xCC, 'a', kTilde},
    {0x8C, 0x81, 'a', kRing},      {0x8D, 0x82, 'c', kCedilla},    {0x8E, 0x83, 'e', kAcute},
    {0x8F, 0xE9, 'e', kGrave},     {0x90, 0xE6, 'e', kCircumflex}, {0x91, 0xE8, 'e', kDiaeresis},
    {0x92, 0xEA, 'i', kAcute},     {0x93, 0xED, 'i', kGrave},      {0x94, 0xEB, 'i', kCircumflex},
    {0x95, 0xEC, 'i', kDiaeresis}, {0x96, 0x84, 'n', kTilde},      {0x97, 0xEE, 'o', kAcute},
    {0x98, 0xF1, 'o', kGrave},     {0x99, 0xEF, 'o', kCircumflex}, {0x9A, 0x85, 'o', kDiaeresis},
    {0x9B, 0xCD, 'o', kTilde},     {0x9C, 0xF2, 'u', kAcute},      {0x9D, 0xF4, 'u', kGrave},
    {0x9E, 0xF3, 'u', kCircumflex}, {0x9F, 0x86, 'u', kDiaeresis}, {0xAE, 0xAE, 0xAE, kLigature},
    {0xAF, 0xAF, 'O', kStroke},    {0xBE, 0xAE, 0xBE, kLigature},  {0xBF, 0xAF, 'o', kStroke},
    {0xCB, 0xCB, 'A', kGrave},     {0xCC, 0xCC, 'A', kTilde},      {0xCD, 0xCD, 'O', kTilde},
    {0xCE, 0xCE, 0xCE, kLigature}, {0xCF, 0xCE, 0xCF, kLigature},  {0xD8, 0xD9, 'y', kDiaeresis},
    {0xD9, 0xD9, 'Y', kDiaeresis}, {0xE5, 0xE5, 'A', kCircumflex}, {0xE6, 0xE6, 'E', kCircumflex},
    {0xE7, 0xE7, 'A', kAcute},     {0xE8, 0xE8, 'E', kDiaeresis},  {0xE9, 0xE9, 'E', kGrave},
    {0xEA, 0xEA, 'I', kAcute},     {0xEB, 0xEB, 'I', kCircumflex}, {0xEC, 0xEC, 'I', kDiaeresis},
    {0xED, 0xED, 'I', kGrave},     {0xEE, 0xEE, 'O', kAcute},      {0xEF, 0xEF, 'O', kCircumflex},
    {0xF1, 0xF1, 'O', kGrave},     {0xF2, 0xF2, 'U', kAcute},      {0xF3, 0xF3, 'U', kCircumflex},
    {0xF4, 0xF4, 'U', kGrave},     {0xF5, 'I', 'i', kDotless},
    // Ligatures without a capital of their own: sorted after their spelled-out letters.
    {0xA7, 0xA7, 0xA7, kLigature}, {0xDE, 0xDE, 0xDE, kLigature},  {0xDF, 0xDF, 0xDF, kLigature},
};
// clang-format on

struct CharTables {
    std::array<UInt8, 256> upper{};  // capital, accent kept
    std::array<UInt8, 256> strip{};  // without the mark, case kept
    std::array<Mark, 256> mark{};
    std::array<bool, 256> lower{};  // a small letter with a capital different from itself
};

// Every byte first gets its ASCII defaults, then the listed letters override them. A byte is a
// small letter exactly when its listed capital differs from it, so 0x87 (capital 0xE7) counts as
// lower and 0x80 does not.
constexpr CharTables MakeTables() {
    CharTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = UInt8(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        t.strip[c] = UInt8(c);
        t.mark[c] = kNoMark;
        t.lower[c] = c >= 'a' && c <= 'z';
    }
    for (const HighLetter& l : kHighLetters) {
        t.upper[l.byte] = l.upper;
        t.strip[l.byte] = l.base;
        t.mark[l.byte] = l.mark;
        t.lower[l.byte] = l.upper != l.byte;
    }
    return t;
}

constexpr CharTables kTables = MakeTables();

// Case is folded before the mark is stripped, and the order matters. 0x87 folded both ways goes to
// 0xE7 and then to 'A', but stripped only it gives 'a'.
UInt8 Fold(UInt8 c, bool caseSensitive, bool diacSensitive) {
    if (!caseSensitive) c = kTables.upper[c];
    if (!diacSensitive) c = kTables.strip[c];
    return c;
}

// The first byte is the length and the characters follow it. A null pointer gives an empty view.
std::string_view PascalView(ConstStr255Param p) {
    return p ? std::string_view(reinterpret_cast<const char*>(p + 1), p[0]) : std::string_view();
}

SInt16 Sign(int difference) { return SInt16(difference < 0 ? -1 : difference > 0 ? 1 : 0); }

// The primary sorting weights of one byte: one, or two for a ligature. Symbols and
// punctuation keep their byte value, digits come after them and letters after the digits.
int PrimaryWeights(UInt8 c, UInt16 out[2]) {
    // Uppercasing before stripping maps every form of a letter to one plain capital: 0x8A goes to
    // 0x80, then to 'A', whose weight is 0x241. A digit such as '0' weighs 0x130, and other bytes
    // stay below 0x100.
    UInt8 f = kTables.strip[kTables.upper[c]];
    auto weight = [](UInt8 b) -> UInt16 {
        if (b >= 'A' && b <= 'Z') return UInt16(0x200 + b);
        if (b >= '0' && b <= '9') return UInt16(0x100 + b);
        return b;
    };
    UInt8 first = f, second = 0;
    // The small ligatures already became their capitals above (0xBE to 0xAE, 0xCF to 0xCE), so
    // only capitals are expanded here.
    switch (f) {
        case 0xAE: first = 'A', second = 'E'; break;  // Æ
        case 0xCE: first = 'O', second = 'E'; break;  // Œ
        case 0xA7: first = 'S', second = 'S'; break;  // ß
        case 0xDE: first = 'F', second = 'I'; break;  // fi ligature
        case 0xDF: first = 'F', second = 'L'; break;  // fl ligature
        default: break;
    }
    out[0] = weight(first);
    if (!second) return 1;
    out[1] = weight(second);
    return 2;
}

// Compares two texts level by level, one weight sequence at a time. `key` writes the keys of one
// byte and answers how many it wrote.
template <class KeyOf>
int CompareKeys(std::string_view a, std::string_view b, KeyOf key) {
    // Each side refills its two-slot key buffer only when it has used up the last one. This lets a
    // ligature's two weights line up against two single letters, so "Æ" and "AE" tie at the
    // primary level.
    size_t i = 0, j = 0;
    UInt16 ka[2], kb[2];
    int na = 0, nb = 0, pa = 0, pb = 0;
    for (;;) {
        if (pa == na && i < a.size()) na = key(UInt8(a[i++]), ka), pa = 0;
        if (pb == nb && j < b.size()) nb = key(UInt8(b[j++]), kb), pb = 0;
        bool aDone = pa == na, bDone = pb == nb;
        // The text that runs out of keys first sorts first: a ended and b not gives 0 - 1 = -1. If
        // both ended, the texts tie at this level.
        if (aDone || bDone) return int(bDone) - int(aDone);
        if (ka[pa] != kb[pb]) return ka[pa] < kb[pb] ? -1 : 1;
        ++pa, ++pb;
    }
}

}  // namespace

UInt8 MacRomanUpper(UInt8 c, bool diacSensitive) { return Fold(c, false, diacSensitive); }
UInt8 MacRomanStripDiacritic(UInt8 c) { return kTables.strip[c]; }

bool EqualString(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive) {
    // Folding never changes length, so texts of different lengths can never be equal.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Fold(UInt8(a[i]), caseSensitive, diacSensitive) != Fold(UInt8(b[i]), caseSensitive, diacSensitive))
            return false;
    }
    return true;
}

bool EqualString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive) {
    return EqualString(PascalView(a), PascalView(b), caseSensitive, diacSensitive);
}

// Unlike CompareText, the first differing folded byte decides by its raw value. On a shared prefix
// the shorter text sorts first, so "ab" against "abc" gives -1.
SInt16 RelString(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        UInt8 fa = Fold(UInt8(a[i]), caseSensitive, diacSensitive);
        UInt8 fb = Fold(UInt8(b[i]), caseSensitive, diacSensitive);
        if (fa != fb) return Sign(int(fa) - int(fb));
    }
    return Sign(int(a.size() > b.size()) - int(a.size() < b.size()));
}

SInt16 RelString(ConstStr255Param a, ConstStr255Param b, bool caseSensitive, bool diacSensitive) {
    return RelString(PascalView(a), PascalView(b), caseSensitive, diacSensitive);
}

SInt16 CompareText(std::string_view a, std::string_view b) {
    // Each later level only breaks ties left by the one before. "resume" against "résumé" ties on
    // letters and then loses on marks, 0 against kAcute. "A" against "a" ties on letters and
    // marks, then case puts the capital first, 0 against 1.
    if (int r = CompareKeys(a, b, PrimaryWeights)) return SInt16(r);
    // The comma expression stores the mark and answers one key.
    auto markKey = [](UInt8 c, UInt16 out[2]) { return out[0] = kTables.mark[c], 1; };
    if (int r = CompareKeys(a, b, markKey)) return SInt16(r);
    auto caseKey = [](UInt8 c, UInt16 out[2]) { return out[0] = kTables.lower[c], 1; };
    if (int r = CompareKeys(a, b, caseKey)) return SInt16(r);
    // Texts equal at every level, such as ones differing only in the ligature against its
    // spelled-out letters, fall back to byte order.
    return Sign(a.compare(b));
}

SInt16 CompareText(const void* aPtr, const void* bPtr, SInt16 aLen, SInt16 bLen, Handle) {
    // A null pointer or a length of zero or less is read as an empty text. The Handle is not used.
    std::string_view a(static_cast<const char*>(aPtr), aPtr && aLen > 0 ? size_t(aLen) : 0);
    std::string_view b(static_cast<const char*>(bPtr), bPtr && bLen > 0 ? size_t(bLen) : 0);
    return CompareText(a, b);
}

SInt16 CompareString(ConstStr255Param a, ConstStr255Param b, Handle) {
    return CompareText(PascalView(a), PascalView(b));
}

// Converts the Pascal string in place, bytes 1 through the length byte.
void UpperString(StringPtr theString, bool diacSensitive) {
    if (!theString) return;
    for (int i = 1; i <= theString[0]; ++i) theString[i] = MacRomanUpper(theString[i], diacSensitive);
}

// Works on a copy, so the caller's text stays unchanged.
std::string UpperText(std::string_view text, bool diacSensitive) {
    std::string result(text);
    for (char& c : result) c = char(MacRomanUpper(UInt8(c), diacSensitive));
    return result;
}

// Decimal digits, with a leading '-' for negatives.
std::string NumToString(SInt32 theNum) { return std::to_string(theNum); }

void NumToString(SInt32 theNum, StringPtr theString) {
    if (!theString) return;
    std::string text = NumToString(theNum);
    // At most 11 characters, so the length fits the length byte.
    theString[0] = UInt8(text.size());
    for (size_t i = 0; i < text.size(); ++i) theString[i + 1] = UInt8(text[i]);
}

SInt32 StringToNum(std::string_view text) {
    // Leading blanks, tabs and the byte 0xCA are skipped. A sign is optional, and reading stops at
    // the first non-digit. With no digits the result is 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || UInt8(text[i]) == 0xCA)) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a magnitude that stops just past the largest one representable.
    constexpr SInt64 kLimit = SInt64(std::numeric_limits<SInt32>::max()) + 1;
    SInt64 magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    // The cap of 2^31 lets "-2147483648" come out exact. Anything larger in magnitude pins:
    // "99999999999" gives 2147483647, and its negative gives -2147483648.
    SInt64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<SInt32>::max()) return std::numeric_limits<SInt32>::max();
    return SInt32(value);
}

void StringToNum(ConstStr255Param theString, SInt32* theNum) {
    // A null output pointer leaves nothing written. A null string reads as 0.
    if (theNum) *theNum = StringToNum(PascalView(theString));
}
