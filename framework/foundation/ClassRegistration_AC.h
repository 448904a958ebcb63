// The class registry: every class whose objects travel on object streams is registered once, by
// name, with a factory; it gets a 16-bit class ID in registration order, and four-character
// signatures can be bound to it. Streams use it to name objects and to make them again.
#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

// Names compared character by character after upper-casing (the C library's rule in the "C"
// locale, which leaves Mac Roman letters above 0x7F alone).
struct CCaseInsensitiveStringCompare_AC {
    using is_transparent = void;
    static int relstrcmp(std::string_view a, std::string_view b);
    bool operator()(std::string_view a, std::string_view b) const { return relstrcmp(a, b) < 0; }
};

using StreamableFactory_AC = MStreamable_AC* (*)();

// One registered class. The name is static text of the program and is not copied.
struct CClassDesc_AC {
    const char* fClassName = nullptr;
    StreamableFactory_AC fFactory = nullptr;
    UInt16 fClassID = 0;
};

class CClassRegistration_AC {
public:
    // Registers a class; the first registration of a name (case-insensitively) wins. The type is
    // the dynamic type of the class's objects, which identifies an object's class when written.
    static void RegisterClass_AC(const char* className, StreamableFactory_AC factory, const std::type_info& type);
    template <class T>
    static void RegisterClass_AC(const char* className) {
        RegisterClass_AC(
            className, [] { return static_cast<MStreamable_AC*>(new T); }, typeid(T));
    }
    // Binds the signature to a registered class; a later binding of the signature replaces it.
    // An unregistered name is a programming error (paramErr).
    static void RegisterSignature(const char* className, OSType signature);

    static const CClassDesc_AC* GetClassDescFromClassName(std::string_view className);
    static const CClassDesc_AC* GetClassDescFromSignature(OSType signature);
    static const CClassDesc_AC* GetClassDescFromClassID(SInt32 classID);  // nullptr outside 1..count
    // By the object's own dynamic type: a subclass that is not registered itself has no name.
    static const char* GetClassNameFromTypeID(const MStreamable_AC& object);
    static const CClassDesc_AC* GetClassDescFromTypeID(const MStreamable_AC& object);
    // The smallest signature bound to the class, or four blanks.
    static OSType GetSignatureFromClassName(std::string_view className);
    static SInt32 GetRegisteredClassesSize();

    static MStreamable_AC* NewByClassName(std::string_view className);
    static MStreamable_AC* NewBySignature(OSType signature);
    static MStreamable_AC* NewByClassID(SInt32 classID);
};

// By the class name when there is one (the signature is then not consulted, even when the name
// is unknown), else by the signature.
MStreamable_AC* NewObjectBySignature_AC(OSType signature, std::string_view className);

// A new object of the object's registered class holding what the object's stream fields hold:
// written to memory and read back. Null for an object of an unregistered class; a class whose
// fields do not read back raises as its reading does.
MStreamable_AC* CopyThroughStream_AC(const MStreamable_AC& object);
