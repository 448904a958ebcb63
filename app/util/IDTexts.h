// The texts of four-character codes and resource IDs as the editor shows and reads them: codes
// as text and back, fixed-length texts, and the "ID  name" items of resource-picker menus.
#pragma once

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

void IDTypeToString(OSType code, CStr255_AC& text);
// What a field of four characters shows of a code: the code without its trailing blanks, which
// would fill the field and leave no room for what the user types (BlankPadViewID puts them back).
CStr255_AC IdentifierFieldText(OSType code);
// Pads the text with blanks to four characters and answers its first four as a code.
IdentifierType BlankPadViewID(CStr255_AC& text);
// Pads with non-breaking spaces, or cuts and ends with an ellipsis, to exactly n characters.
void SetStringLength(CStr255_AC& text, SInt16 n);
// Menu items of resource pickers read "IIIII  name": the first five characters are the ID.
// -1 for a text of fewer than five characters or whose five are not a number (blanks before it);
// the text is cut to those five.
SInt32 MenuItemToRsrcID(CStr255_AC& itemText);
void MenuItemToName(CStr255_AC& name, const CStr255_AC& itemText);
