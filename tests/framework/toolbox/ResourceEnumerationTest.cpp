// Each resource of a type in the current file, with its ID and name, in index order.
#include "framework/toolbox/ResourceEnumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

namespace {

struct Seen {
    ResID id;
    std::string name;
    Size size;
    // Equality is defaulted, so two listings compare member by member, and EXPECT_EQ on vectors
    // also checks their order.
    friend bool operator==(const Seen&, const Seen&) = default;
};

TEST(ForEachResource, GivesEachResourceOfTheTypeInTheCurrentFileOnly) {
    // 'below' is opened first and holds its own 'TEST' 200. 'file', opened after it, is the
    // current file, so ForEachResource must not give the 200.
    const SInt16 below = OpenResFileFromMemory({}, false, "below");
    Handle elsewhere = NewHandle(1);
    AddResource(elsewhere, 'TEST', 200, CStr255_AC("below").Pascal());
    const SInt16 file = OpenResFileFromMemory({}, false, "file");
    for (const Seen& r : {Seen{128, "one", 1}, Seen{-5, "", 3}, Seen{300, "three", 0}}) {
        Handle h = NewHandle(r.size);
        AddResource(h, 'TEST', r.id, CStr255_AC(r.name).Pascal());
        ASSERT_EQ(ResError(), noErr);
    }
    AddResource(NewHandle(2), 'OTHR', 128, CStr255_AC("other").Pascal());

    std::vector<Seen> seen;
    ForEachResource('TEST', [&](const ResourceEntry& r) {
        seen.push_back({r.id, r.name.ToString(), GetHandleSize(r.handle)});
    });
    std::vector<Seen> indexed;
    // Indexes start at 1. This listing sets the order that ForEachResource must match.
    for (SInt16 i = 1; i <= Count1Resources('TEST'); ++i) {
        Handle h = Get1IndResource('TEST', i);
        ResID id = 0;
        ResType type = 0;
        Str255 name = {0};
        GetResInfo(h, &id, &type, name);
        indexed.push_back({id, CStr255_AC::FromPascal(name).ToString(), GetHandleSize(h)});
    }
    EXPECT_EQ(seen, indexed);
    // Three, not four: the 'TEST' in 'below' is left out, and so is the 'OTHR' of the same ID.
    EXPECT_EQ(seen.size(), 3u);

    int none = 0;
    ForEachResource('NONE', [&](const ResourceEntry&) { ++none; });
    EXPECT_EQ(none, 0);
    // What the caller throws comes through.
    EXPECT_THROW(ForEachResource('TEST', [](const ResourceEntry&) { ThrowException_AC(paramErr, "stop"); }),
                 CException_AC);
    CloseResFile(file);
    CloseResFile(below);
}

}  // namespace
