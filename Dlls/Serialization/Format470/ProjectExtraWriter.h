// Builds the numbered words of the project's extra settings file: each word is its number (16-bit),
// the length of its bytes (32-bit) and the bytes. Numbers take their width, arrays their elements in
// order, texts their characters; an address is stored as the device address its handle names, so the
// next session registers it afresh, and a handle the device manager does not know as none.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "CString.h"
#include "Records/Project/RecordPointerList.h"
#include "SideFiles/NumberedBlockNames.h"

class ProjectExtraWriter
{
public:
    template <class Number> void Value(uint16_t id, const Number& value)
    {
        static_assert(std::is_integral_v<Number>, "a number of a fixed width");
        Word(id, &value, sizeof value);
    }
    template <class Number, size_t N> void Value(uint16_t id, const std::array<Number, N>& values)
    {
        static_assert(std::is_integral_v<Number>, "numbers of a fixed width");
        Word(id, values.data(), sizeof values);
    }
    void Value(uint16_t id, const CString& text);
    void Address(uint16_t id, const uint32_t& handle) { Addresses(id, &handle, 1); }
    template <class Handle, size_t N> void Address(uint16_t id, const std::array<Handle, N>& handles)
    {
        static_assert(sizeof(Handle) == 4, "address handles are 32-bit");
        Addresses(id, reinterpret_cast<const uint32_t*>(handles.data()), N);
    }
    // The typed settings' kinds, names and bounds, without their values.
    void Items(uint16_t id, const RecordPointerList& items);
    // Recipe channel names, each with its block and channel.
    void Names(uint16_t id, const std::vector<RecipeChannelName>& names);

    const std::string& Bytes() const { return m_bytes; }

private:
    void Word(uint16_t id, const void* data, size_t size);
    void Addresses(uint16_t id, const uint32_t* handles, size_t count);

    std::string m_bytes;
};
