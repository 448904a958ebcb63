// The Undo item's words come from the application's 'STR#', with the English words when the
// list is missing.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/commands/UndoHandler.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

namespace {

// A resource file in memory, current, holding the undo words given.
SInt16 OpenWordsFile(const std::vector<std::string>& words) {
    // Builds the 'STR#' bytes: a two-byte count with a zero high byte, then each word as a length
    // byte followed by its characters; this holds for at most 255 words of at most 255 bytes each.
    std::vector<UInt8> list = {0, UInt8(words.size())};
    for (const std::string& w : words) {
        list.push_back(UInt8(w.size()));
        list.insert(list.end(), w.begin(), w.end());
    }
    // An empty resource file in memory is made current so that AddResource puts the list there,
    // under an empty name.
    SInt16 refNum = OpenResFileFromMemory({}, false, "undo words");
    Handle h = NewHandle(Size(list.size()));
    std::memcpy(*h, list.data(), list.size());
    UseResFile(refNum);
    const unsigned char noName[] = {0};
    AddResource(h, 'STR#', kUndoWordsRsrcID, noName);
    return refNum;
}

// A fresh handler has nothing to undo, so setting up its menus leaves the can't-undo text in the
// shared command state; "(none)" marks a state that was never set.
std::string CantUndoText() {
    TUndoHandler handler;
    handler.SetupMenus();
    const CommandState* undo = GetCommandStates().Find(cUndo);
    return undo ? undo->name.ToString() : std::string("(none)");
}

// The list's first, second and third words serve undo, redo and can't undo; an empty command name
// leaves just the word, and once the file is closed the English words return.
TEST(UndoWords, TheItemTakesItsWordsFromTheResourceChain) {
    SInt16 file = OpenWordsFile({"Widerrufen", "Wiederholen", "Nicht widerrufbar"});
    EXPECT_EQ(TUndoHandler::MenuText(false, CStr255_AC("Bewegen")).ToString(), "Widerrufen Bewegen");
    EXPECT_EQ(TUndoHandler::MenuText(true, CStr255_AC("Bewegen")).ToString(), "Wiederholen Bewegen");
    EXPECT_EQ(TUndoHandler::MenuText(true, CStr255_AC()).ToString(), "Wiederholen");
    EXPECT_EQ(CantUndoText(), "Nicht widerrufbar");
    CloseResFile(file);

    EXPECT_EQ(TUndoHandler::MenuText(false, CStr255_AC("Move")).ToString(), "Undo Move");
    EXPECT_EQ(TUndoHandler::MenuText(true, CStr255_AC("Move")).ToString(), "Redo Move");
    EXPECT_EQ(CantUndoText(), "Can't Undo");
}

TEST(UndoWords, AListWithoutTheThirdWordKeepsTheEnglishOne) {
    SInt16 file = OpenWordsFile({"Annuler", "Retablir"});
    EXPECT_EQ(TUndoHandler::MenuText(false, CStr255_AC()).ToString(), "Annuler");
    EXPECT_EQ(CantUndoText(), "Can't Undo");
    CloseResFile(file);
    // Clears the name left in the shared command states so that later tests start without it.
    GetCommandStates().ClearName(cUndo);
}

}  // namespace
