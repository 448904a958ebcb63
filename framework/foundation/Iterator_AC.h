// The framework's iterator protocol: a position over some sequence that can be reset to its
// first item, asked whether it still stands on an item, and moved on.
#pragma once

class CIterator_AC {
public:
    virtual ~CIterator_AC() = default;

    virtual void Reset() = 0;       // back to the first item
    virtual bool More() const = 0;  // false once the items are used up
    virtual void Advance() = 0;     // on to the next item

protected:
    CIterator_AC() = default;
    CIterator_AC(const CIterator_AC&) = default;
    CIterator_AC& operator=(const CIterator_AC&) = default;
};
