// Data filters: conversions that every value passes through on its way to and from a stream's
// representation. A stream owns a chain of them and applies them in the order they were added.
// The byte order of every object stream is fixed by one CBigEndianFilter_AC.
#pragma once

#include <bit>

#include "framework/toolbox/MacTypes.h"

class CDataFilter_AC {
public:
    CDataFilter_AC() = default;
    virtual ~CDataFilter_AC() = default;
    CDataFilter_AC(const CDataFilter_AC&) = delete;
    CDataFilter_AC& operator=(const CDataFilter_AC&) = delete;

    CDataFilter_AC* GetNext() const { return fNext; }
    void SetNext(CDataFilter_AC* next) { fNext = next; }

    // Output conversions, one per value type. "long" is the 32-bit value of the stream formats;
    // "int" is the classic 16-bit int, which the streams of the system never carry.
    virtual void FilterOutput(unsigned char&) {}
    virtual void FilterOutput(char&) {}
    virtual void FilterOutputBoolean(bool&) {}
    virtual void FilterOutput(SInt16&) {}
    virtual void FilterOutput(UInt16&) {}
    virtual void FilterOutput(SInt32&) {}
    virtual void FilterOutput(UInt32&) {}
    virtual void FilterOutputInt(int&) {}
    virtual void FilterOutputUInt(unsigned int&) {}
    virtual void FilterOutput(float&) {}
    virtual void FilterOutput(double&) {}
    // Byte runs: each returns the bytes to write from (a filter may substitute its own buffer).
    virtual const char* FilterOutputCString(const char* text, SInt32&) { return text; }
    virtual ConstStringPtr FilterOutputPString(ConstStringPtr text) { return text; }
    virtual const void* FilterOutputBytes(const void* buffer, SInt32&) { return buffer; }

    virtual void FilterInput(unsigned char&) {}
    virtual void FilterInput(char&) {}
    virtual void FilterInputBoolean(bool&) {}
    virtual void FilterInput(SInt16&) {}
    virtual void FilterInput(UInt16&) {}
    virtual void FilterInput(SInt32&) {}
    virtual void FilterInput(UInt32&) {}
    virtual void FilterInputInt(int&) {}
    virtual void FilterInputUInt(unsigned int&) {}
    virtual void FilterInput(float&) {}
    virtual void FilterInput(double&) {}
    virtual void FilterInputBytes(void*, SInt32) {}

private:
    CDataFilter_AC* fNext = nullptr;  // not owned: the stream owns every filter of its chain
};

// A value converted between the host's byte order and the given one (its own inverse).
template <std::endian kOrder, class T>
inline T InByteOrder_AC(T value) {
    if constexpr (sizeof(T) == 1 || std::endian::native == kOrder) {
        return value;
    } else if constexpr (sizeof(T) == 2) {
        return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<UInt16>(value)));
    } else if constexpr (sizeof(T) == 4) {
        return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<UInt32>(value)));
    } else {
        static_assert(sizeof(T) == 8);
        return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<UInt64>(value)));
    }
}

// Values in one fixed byte order on the stream whatever the host. Each conversion is its own
// inverse, so reading uses the same one as writing.
template <std::endian kStreamOrder>
class CByteOrderFilter_AC : public CDataFilter_AC {
public:
    using CDataFilter_AC::FilterInput;
    using CDataFilter_AC::FilterOutput;

    void FilterOutput(SInt16& v) override { v = InStreamOrder(v); }
    void FilterOutput(UInt16& v) override { v = InStreamOrder(v); }
    void FilterOutput(SInt32& v) override { v = InStreamOrder(v); }
    void FilterOutput(UInt32& v) override { v = InStreamOrder(v); }
    void FilterOutputInt(int& v) override { v = InStreamOrder(v); }
    void FilterOutputUInt(unsigned int& v) override { v = InStreamOrder(v); }
    void FilterOutput(float& v) override { v = InStreamOrder(v); }
    void FilterOutput(double& v) override { v = InStreamOrder(v); }

    void FilterInput(SInt16& v) override { FilterOutput(v); }
    void FilterInput(UInt16& v) override { FilterOutput(v); }
    void FilterInput(SInt32& v) override { FilterOutput(v); }
    void FilterInput(UInt32& v) override { FilterOutput(v); }
    void FilterInputInt(int& v) override { FilterOutputInt(v); }
    void FilterInputUInt(unsigned int& v) override { FilterOutputUInt(v); }
    void FilterInput(float& v) override { FilterOutput(v); }
    void FilterInput(double& v) override { FilterOutput(v); }

protected:
    template <class T>
    static T InStreamOrder(T value) {
        return InByteOrder_AC<kStreamOrder>(value);
    }
};

// Big-endian on the stream, the order of every object stream.
class CBigEndianFilter_AC : public CByteOrderFilter_AC<std::endian::big> {
public:
    // The classic int was 16 bits wide: only its low half is converted, then widened again.
    void FilterOutputInt(int& v) override { v = InStreamOrder(SInt16(v)); }
    void FilterOutputUInt(unsigned int& v) override { v = InStreamOrder(UInt16(v)); }
};

// Little-endian on the stream.
class CLittleEndianFilter_AC : public CByteOrderFilter_AC<std::endian::little> {};
