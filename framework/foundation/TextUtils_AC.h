// The Text Utilities for the framework's length-prefixed strings, and the framework's own name
// comparison and upper-casing built on them.
#pragma once

#include <string_view>

#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/TextUtils.h"

template <size_t N, size_t M>
bool EqualString(const CPascalStr_AC<N>& a, const CPascalStr_AC<M>& b, bool caseSensitive, bool diacSensitive) {
    return EqualString(a.View(), b.View(), caseSensitive, diacSensitive);
}
template <size_t N>
bool EqualString(const CPascalStr_AC<N>& a, std::string_view b, bool caseSensitive, bool diacSensitive) {
    return EqualString(a.View(), b, caseSensitive, diacSensitive);
}

template <size_t N, size_t M>
SInt16 RelString(const CPascalStr_AC<N>& a, const CPascalStr_AC<M>& b, bool caseSensitive, bool diacSensitive) {
    return RelString(a.View(), b.View(), caseSensitive, diacSensitive);
}
template <size_t N>
SInt16 RelString(const CPascalStr_AC<N>& a, std::string_view b, bool caseSensitive, bool diacSensitive) {
    return RelString(a.View(), b, caseSensitive, diacSensitive);
}

template <size_t N, size_t M>
SInt16 CompareText(const CPascalStr_AC<N>& a, const CPascalStr_AC<M>& b) {
    return CompareText(a.View(), b.View());
}
template <size_t N>
SInt16 CompareText(const CPascalStr_AC<N>& a, std::string_view b) {
    return CompareText(a.View(), b);
}

// The framework's comparison of length-prefixed names: the system's sorting order, 0 only for
// the same text.
template <size_t N, size_t M>
SInt16 CPascalStrCompare(const CPascalStr_AC<N>& a, const CPascalStr_AC<M>& b) {
    return CompareText(a.View(), b.View());
}

// The system's sorting order as a "less" for ordered containers (std::map keys, std::sort).
struct CompareTextLess_AC {
    using is_transparent = void;
    template <size_t N, size_t M>
    bool operator()(const CPascalStr_AC<N>& a, const CPascalStr_AC<M>& b) const {
        return CompareText(a.View(), b.View()) < 0;
    }
};

template <size_t N>
void UpperString(CPascalStr_AC<N>& text, bool diacSensitive) {
    UpperString(text.Pascal(), diacSensitive);
}

// The framework's upper-casing of class and resource names: capitals keep their accents, so
// that two names that differ only in an accent stay different ("Élan" -> "ÉLAN").
template <size_t N>
void UprMAName(CPascalStr_AC<N>& name) {
    UpperString(name.Pascal(), true);
}

template <size_t N>
void NumToString(SInt32 theNum, CPascalStr_AC<N>& theString) {
    theString = CPascalStr_AC<N>(NumToString(theNum));
}

template <size_t N>
SInt32 StringToNum(const CPascalStr_AC<N>& theString) {
    return StringToNum(theString.View());
}
template <size_t N>
void StringToNum(const CPascalStr_AC<N>& theString, SInt32* theNum) {
    if (theNum) *theNum = StringToNum(theString.View());
}

// Draws the text in the current port's text state, erasing the box and breaking lines at word
// boundaries to fit its width (justification teFlushLeft, teCenter, teFlushRight, or
// teFlushDefault for the system direction); nothing is drawn outside the box.
void TextBox_AC(std::string_view text, const CRect_AC& box, SInt16 justification);
template <size_t N>
void TextBox_AC(const CPascalStr_AC<N>& text, const CRect_AC& box, SInt16 justification) {
    TextBox_AC(text.View(), box, justification);
}
