// The class registry: names, IDs in registration order, signatures and factories. The registry
// lives for the whole process, so every test uses class names and signatures of its own.
#include <gtest/gtest.h>

#include "framework/foundation/ClassRegistration_AC.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Each test registers classes of its own, because a name or type registered in one test stays for
// the rest of the process.
class TRegFirst : public MStreamable_AC {};
class TRegSecond : public MStreamable_AC {};
class TRegBase : public MStreamable_AC {};
class TRegDerived : public TRegBase {};
class TRegButton : public MStreamable_AC {};
class TRegOtherButton : public MStreamable_AC {};
class TRegTwoSignatures : public MStreamable_AC {};

}  // namespace

TEST(ClassRegistration, TheFirstRegistrationOfANameWins) {
    SInt32 before = CClassRegistration_AC::GetRegisteredClassesSize();
    // Registering again, under the same name or one differing only in case, adds nothing, so the
    // count rises by just one.
    CClassRegistration_AC::RegisterClass_AC<TRegFirst>("TRegView");
    CClassRegistration_AC::RegisterClass_AC<TRegSecond>("TRegView");
    CClassRegistration_AC::RegisterClass_AC<TRegSecond>("tregview");
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), before + 1);

    // Lookup by name ignores case, and the stored name keeps the spelling of the first
    // registration.
    const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName("TREGVIEW");
    ASSERT_TRUE(desc);
    EXPECT_STREQ(desc->fClassName, "TRegView");
    // This holds only if no other class is registered between reading the size and this
    // registration.
    EXPECT_EQ(desc->fClassID, before + 1);  // IDs follow registration order, from 1
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromClassID(desc->fClassID), desc);
    // NewByClassName builds an object of the type that won the name; the unique_ptr deletes it.
    std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewByClassName("tRegView"));
    EXPECT_TRUE(dynamic_cast<TRegFirst*>(made.get()));
    // The later registrations mapped no type to the name.
    TRegSecond second;
    // TRegSecond was never bound to any name, so looking up its type answers null.
    EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(second), nullptr);
    TRegFirst first;
    EXPECT_STREQ(CClassRegistration_AC::GetClassNameFromTypeID(first), "TRegView");
}

TEST(ClassRegistration, ALaterSignatureBindingReplacesTheEarlierOne) {
    CClassRegistration_AC::RegisterClass_AC<TRegButton>("TRegButton");
    CClassRegistration_AC::RegisterClass_AC<TRegOtherButton>("TRegOtherButton");
    CClassRegistration_AC::RegisterSignature("TRegButton", 'rgbt');
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('rgbt')->fClassName, "TRegButton");
    // Binding 'rgbt' to a second class, named here in other case, moves the signature rather than
    // sharing it.
    CClassRegistration_AC::RegisterSignature("tregotherbutton", 'rgbt');
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('rgbt')->fClassName, "TRegOtherButton");
    std::unique_ptr<MStreamable_AC> made(CClassRegistration_AC::NewBySignature('rgbt'));
    EXPECT_TRUE(dynamic_cast<TRegOtherButton*>(made.get()));
    // After the move, the first class has no signature left.
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TRegButton"), kNoIdentifier);
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TRegOtherButton"), OSType('rgbt'));
}

TEST(ClassRegistration, TheSmallestBoundSignatureIsTheClasssSignature) {
    CClassRegistration_AC::RegisterClass_AC<TRegTwoSignatures>("TRegTwoSignatures");
    CClassRegistration_AC::RegisterSignature("TRegTwoSignatures", 'view');
    // With two signatures bound, the smaller four-char value wins: 'dflt' starts with 'd', which
    // is below the 'v' of 'view'.
    CClassRegistration_AC::RegisterSignature("TRegTwoSignatures", 'dflt');
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TRegTwoSignatures"), OSType('dflt'));
    TRegTwoSignatures object;
    EXPECT_EQ(object.GetStandardSignature(), OSType('dflt'));  // the default asks the registry
}

TEST(ClassRegistration, LookupsThatFindNothingAnswerNothing) {
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromClassName("TNoSuchClass"), nullptr);
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromSignature('none'), nullptr);
    // IDs start at 1, so 0, a negative, one past the count and a far larger value all miss.
    for (SInt32 id : {0, -1, CClassRegistration_AC::GetRegisteredClassesSize() + 1, 0x10000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CClassRegistration_AC::GetClassDescFromClassID(id), nullptr);
        EXPECT_EQ(CClassRegistration_AC::NewByClassID(id), nullptr);
    }
    EXPECT_EQ(CClassRegistration_AC::NewByClassName("TNoSuchClass"), nullptr);
    EXPECT_EQ(CClassRegistration_AC::NewBySignature('none'), nullptr);
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TNoSuchClass"), kNoIdentifier);
    // Binding a signature to an unknown name fails with paramErr, as captured by ErrorOf, and
    // binds nothing.
    EXPECT_EQ(ErrorOf([] { CClassRegistration_AC::RegisterSignature("TNoSuchClass", 'none'); }), paramErr);
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromSignature('none'), nullptr);
}

TEST(ClassRegistration, ANameGivenToNewObjectBySignatureIsNeverOverruledByTheSignature) {
    CClassRegistration_AC::RegisterClass_AC<TRegButton>("TRegButton");
    CClassRegistration_AC::RegisterSignature("TRegButton", 'rgb2');
    // A non-empty name is used even when it is unknown and the signature is known, so no object is
    // made.
    EXPECT_EQ(NewObjectBySignature_AC('rgb2', "TUnknownName"), nullptr);
    // An empty name falls back to the signature.
    std::unique_ptr<MStreamable_AC> bySignature(NewObjectBySignature_AC('rgb2', ""));
    EXPECT_TRUE(dynamic_cast<TRegButton*>(bySignature.get()));
    // An unknown signature with a known name builds by name, compared without case.
    std::unique_ptr<MStreamable_AC> byName(NewObjectBySignature_AC('zzzz', "tregbutton"));
    EXPECT_TRUE(dynamic_cast<TRegButton*>(byName.get()));
}

TEST(ClassRegistration, OnlyTheObjectsOwnTypeHasARegisteredName) {
    CClassRegistration_AC::RegisterClass_AC<TRegBase>("TRegBase");
    CClassRegistration_AC::RegisterSignature("TRegBase", 'rgbs');
    TRegDerived derived;
    // Registration maps the exact type only: TRegDerived inherits neither the name nor the
    // signature of TRegBase.
    EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(derived), nullptr);
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromTypeID(derived), nullptr);
    EXPECT_EQ(derived.GetStandardSignature(), kNoIdentifier);
    TRegBase base;
    EXPECT_EQ(base.GetStandardSignature(), OSType('rgbs'));
}

TEST(ClassRegistration, NamesCompareCaseInsensitivelyByTheCRule) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"TView", "TVIEW", 0},  {"tview", "TView", 0}, {"TView", "TViews", -1},
        {"TViewA", "TView", 1}, {"a", "B", -1},        {"\x8A", "\x80", 1},  // Mac Roman letters stay as they are
    };
    // Only ASCII letters fold: bytes above 127 compare by their byte value, so the pair with the
    // greater first byte orders after the other.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // relstrcmp's result is reduced to its sign, so only the order is checked, not its size.
        int r = CCaseInsensitiveStringCompare_AC::relstrcmp(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}
