// What a drag carries: items, each holding its data in one or more flavors. The source view adds
// its content while the drag starts (TView::DoAddDragContent, into the current drag); a view
// under the release looks through the items (WillAcceptDrop) before it takes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Iterator_AC.h"
#include "framework/toolbox/MacTypes.h"

using FlavorType = OSType;
inline constexpr FlavorType kTextFlavor = 'TEXT';  // Mac Roman text

struct CDragFlavor {
    FlavorType fType = kTextFlavor;
    std::string fData;
};

struct CDragItem {
    std::vector<CDragFlavor> fFlavors;
    const CDragFlavor* FindFlavor(FlavorType type) const;
};

class CDrag {
public:
    CDrag() = default;
    CDrag(const CDrag&) = delete;
    CDrag& operator=(const CDrag&) = delete;

    // Adds a flavor to an item (1-based); the item one past the last one starts a new item.
    // A flavor the item already has takes the new data.
    void AddFlavor(SInt32 item, FlavorType type, std::string_view data);
    SInt32 CountItems() const { return SInt32(fItems.size()); }
    const CDragItem& GetItem(SInt32 item) const { return fItems.at(size_t(item - 1)); }  // 1-based

    // The drag being started, that sources add their content to; nullptr outside one.
    static CDrag* GetCurrent();

private:
    friend class CCurrentDrag;
    std::vector<CDragItem> fItems;
};

// Makes a drag the current one for as long as it lives.
class CCurrentDrag {
public:
    explicit CCurrentDrag(CDrag& drag);
    ~CCurrentDrag();
    CCurrentDrag(const CCurrentDrag&) = delete;
    CCurrentDrag& operator=(const CCurrentDrag&) = delete;

private:
    CDrag* fPrevious;  // not owned
};

// Walks the items of a drag.
class CDragItemIterator : public CIterator_AC {
public:
    explicit CDragItemIterator(const CDrag& drag) : fDrag(&drag) {}
    void Reset() override { fIndex = 1; }
    bool More() const override { return fIndex <= fDrag->CountItems(); }
    void Advance() override { ++fIndex; }
    const CDragItem& Current() const { return fDrag->GetItem(fIndex); }
    SInt32 CountItems() const { return fDrag->CountItems(); }
    // There are items and every one carries the flavor.
    bool AllHaveFlavor(FlavorType type) const;

private:
    const CDrag* fDrag;  // not owned
    SInt32 fIndex = 1;
};
