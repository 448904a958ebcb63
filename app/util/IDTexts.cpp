/*
 * Converts between four-character codes and the texts the editor shows for them, and fits texts to
 * a fixed length. It also splits resource-picker menu items into their ID and name. Each works on
 * a CStr255_AC in place or answers a new one.
 */
#include "app/util/IDTexts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

constexpr UInt8 kNonBreakingSpace = 0xCA;

}  // namespace

void IDTypeToString(OSType code, CStr255_AC& text) { text = CStr255_AC::FromOSType(code); }

CStr255_AC IdentifierFieldText(OSType code) {
    std::string shown = CStr255_AC::FromOSType(code).ToString();
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return CStr255_AC(shown);
}

IdentifierType BlankPadViewID(CStr255_AC& text) {
    while (text.Length() < 4) text += ' ';
    return text.ToULong();
}

void SetStringLength(CStr255_AC& text, SInt16 n) {
    // A negative n gives an empty text, and n above 255 is held to the string's limit.
    size_t length = size_t(std::clamp<SInt16>(n, 0, 255));
    if (text.Length() < length) {
        while (text.Length() < length) text += char(kNonBreakingSpace);
    } else if (text.Length() > length) {
        text.SetLength(length);
        // The last kept character becomes the ellipsis, so the text stays n long: "Template" at n
        // 5 reads "Temp" and the ellipsis. An empty result has no character to replace.
        if (length > 0) text[length] = char(kEllipsisChar);
    }
}

SInt32 MenuItemToRsrcID(CStr255_AC& itemText) {
    if (itemText.Length() < 5) return -1;
    itemText.SetLength(5);
    // Blanks, then a number: anything else (a blank field, a word) names no resource.
    std::string_view head = itemText.View();
    head.remove_prefix(std::min(head.size(), head.find_first_not_of(' ')));
    // One minus sign may follow the blanks: "  -12" gives -12, while "   ab" or five blanks give
    // -1.
    if (!head.empty() && head.front() == '-') head.remove_prefix(1);
    if (head.empty() || !std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return StringToNum(itemText);
}

void MenuItemToName(CStr255_AC& name, const CStr255_AC& itemText) {
    // The name starts after the five ID characters and two blanks; a text of seven or fewer
    // characters gets "No Name".
    name = itemText.Length() > 7 ? itemText.Copy(8, 255) : CStr255_AC("No Name");
}
