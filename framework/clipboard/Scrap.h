// The desk scrap: what was last cut or copied, as data of several types ("flavors") that each
// say the same thing in their own form, so that a reader takes the richest form it knows. Its
// "TEXT" flavor is shared with the desktop's clipboard, where it travels as UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class EventSource;

class CScrap {
public:
    // Empties the scrap and starts a new generation of it.
    void Zero();
    // Adds a flavor; one already there of the type is replaced. nullptr data with a size is
    // refused (paramErr), as is a negative size.
    OSErr Put(ResType type, const void* data, Size byteCount);
    OSErr PutHandle(ResType type, Handle data);  // copies the handle's bytes
    // Adds a flavor whose bytes are made only when first read, for costly data no reader may
    // ever ask for (the picture of thousands of copied views). `make` answers no bytes when it
    // has none; the flavor then leaves the scrap. `owner` is what `make` reads: it settles its
    // flavors with Settle before it changes or goes. A flavor put later, or a Zero, drops it
    // unmade.
    using FlavorMaker = std::function<std::optional<std::vector<UInt8>>()>;
    OSErr PutDeferred(ResType type, const void* owner, FlavorMaker make);
    // Makes the bytes of every flavor `owner` deferred that the scrap still holds.
    void Settle(const void* owner);
    // Takes out, unmade, every flavor `owner` deferred: for an owner that goes when nothing is
    // left to make them with (the application ending).
    void Forget(const void* owner);
    bool Has(ResType type) const { return Find(type) != nullptr; }
    // A new handle with a copy of the flavor (the caller owns it); nullptr when there is none.
    Handle Get(ResType type) const;
    Size GetSize(ResType type) const;       // -1 when there is no such flavor
    std::vector<ResType> GetTypes() const;  // in the order put
    // Raised by every Zero: readers that remember it tell a scrap they have seen from a new one.
    UInt32 GetCount() const { return fCount; }

    // The desktop clipboard. Export hands the "TEXT" flavor over (nothing happens without
    // one, so another program's text is not wiped by a copy of something that has no text).
    // Import replaces the scrap by the desktop's text when it differs from what this scrap
    // last exchanged with it; true when it did.
    void ExportText(EventSource& desktop);
    bool ImportText(EventSource& desktop);

private:
    struct Flavor {
        ResType type = 0;
        std::vector<UInt8> bytes;
        FlavorMaker make;  // set while the bytes are still to be made
        const void* owner = nullptr;
    };
    const std::vector<UInt8>* Find(ResType type) const;
    Flavor& Slot(ResType type);  // the flavor of the type, a new last one when there is none
    // Makes the bytes of the flavor at `index`; false when it left the scrap for having none.
    bool Make(size_t index) const;
    mutable std::vector<Flavor> fFlavors;  // in the order put; reading one makes its bytes
    UInt32 fCount = 0;
    std::string fExchangedText;  // Mac Roman, as last seen on the desktop clipboard
    bool fExchanged = false;
};

// The application's desk scrap.
CScrap& GetDeskScrap();

// The classic calls over the desk scrap.
void ZeroScrap();
OSErr PutScrap(Size byteCount, ResType type, const void* source);
// Copies the flavor into `destination` (resized to fit) and answers its size; a negative
// answer is noTypeErr when there is no such flavor.
Size GetScrap(Handle destination, ResType type);
