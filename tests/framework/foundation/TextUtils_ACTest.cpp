/*
 * Checks text comparison, upper-casing with and without accents, ordering of map keys, and
 * conversion between numbers and strings, mixing framework strings of different capacities with C
 * strings.
 */
#include <map>

#include <gtest/gtest.h>

#include "framework/foundation/TextUtils_AC.h"

TEST(TextUtilsAC, StringsCompareAsTheirText) {
    CStr63_AC className("tadornerlist");
    // The third argument sets case sensitivity: the lowercase name matches only when case is
    // ignored.
    EXPECT_TRUE(EqualString(className, "TAdornerList", false, true));
    EXPECT_FALSE(EqualString(className, CStr255_AC("TAdornerList"), true, true));
    EXPECT_EQ(RelString(CStr255_AC("\x8E"), CStr31_AC("E"), false, false), 0);  // 'é'
    EXPECT_EQ(RelString(CStr255_AC("a"), "b", true, true), -1);
    // Under CompareText "TView" sorts before "tview", which is the capitals-first order the map
    // test relies on.
    EXPECT_EQ(CompareText(CStr255_AC("TView"), CStr63_AC("tview")), -1);
    EXPECT_EQ(CPascalStrCompare(CStr255_AC("TView"), CStr255_AC("TView")), 0);
    EXPECT_EQ(CPascalStrCompare(CStr255_AC("TButton"), CStr63_AC("TView")), -1);
}

TEST(TextUtilsAC, NamesUpperCaseKeepingOrDroppingAccents) {
    CStr255_AC name("T\x8Elan");  // "Télan"
    UprMAName(name);
    EXPECT_EQ(name, "T\x83LAN");  // "TÉLAN": the accent stays
    UpperString(name, false);
    EXPECT_EQ(name, "TELAN");

    CStr255_AC list("TAdornerList");
    UprMAName(list);
    EXPECT_EQ(list, "TADORNERLIST");
}

TEST(TextUtilsAC, SystemOrderServesAsMapKeyOrder) {
    // Two names that differ only in case stay two keys, ordered capitals first.
    std::map<CStr255_AC, int, CompareTextLess_AC> ids;
    ids[CStr255_AC("TView")] = 1;
    ids[CStr255_AC("tview")] = 2;
    ids[CStr255_AC("\x83lan")] = 3;  // "Élan" sorts with the E's
    ids[CStr255_AC("Zebra")] = 4;
    ids[CStr255_AC("Apple")] = 5;
    std::vector<int> order;
    for (const auto& [name, id] : ids) order.push_back(id);
    // In key order: Apple, Élan, TView, tview, Zebra.
    EXPECT_EQ(order, (std::vector<int>{5, 3, 1, 2, 4}));
}

TEST(TextUtilsAC, NumbersToAndFromStrings) {
    CStr255_AC text;
    NumToString(-2048, text);
    EXPECT_EQ(text, "-2048");
    CStr31_AC small;
    // A CStr31_AC has room for the ten digits of the largest SInt32.
    NumToString(2147483647, small);
    EXPECT_EQ(small, "2147483647");

    // Leading spaces are skipped; in the next call the reading stops at the first non-digit,
    // leaving -17.
    EXPECT_EQ(StringToNum(CStr255_AC("  128")), 128);
    SInt32 n = 0;
    StringToNum(CStr63_AC("-17 apples"), &n);
    EXPECT_EQ(n, -17);
}
