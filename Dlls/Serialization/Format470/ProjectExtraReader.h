// Reads the numbered words of the project's extra settings file back into the members that wrote them:
// a word is taken only when its length is the one its member's form gives (a text or an item list when
// its bytes read whole), else the member keeps its value, as it does for a word the file lacks. An
// address is registered with the device manager afresh; one it refuses becomes none.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "CString.h"
#include "Records/Project/RecordPointerList.h"
#include "SideFiles/NumberedBlockNames.h"

class ProjectExtraReader
{
public:
    // False, with no word taken, when the words do not fill the payload exactly.
    bool Take(const std::string& payload);

    template <class Number> void Value(uint16_t id, Number& value)
    {
        static_assert(std::is_integral_v<Number>, "a number of a fixed width");
        ReadFixed(id, &value, sizeof value);
    }
    template <class Number, size_t N> void Value(uint16_t id, std::array<Number, N>& values)
    {
        static_assert(std::is_integral_v<Number>, "numbers of a fixed width");
        ReadFixed(id, values.data(), sizeof values);
    }
    void Value(uint16_t id, CString& text);
    void Address(uint16_t id, uint32_t& handle) { Addresses(id, &handle, 1); }
    template <class Handle, size_t N> void Address(uint16_t id, std::array<Handle, N>& handles)
    {
        static_assert(sizeof(Handle) == 4, "address handles are 32-bit");
        Addresses(id, reinterpret_cast<uint32_t*>(handles.data()), N);
    }
    // New typed settings of the kinds, names and bounds the word holds, with their default values.
    void Items(uint16_t id, RecordPointerList& items);
    // The recipe channel names the word holds, taken only whole.
    void Names(uint16_t id, std::vector<RecipeChannelName>& names);

private:
    const std::string* WordOf(uint16_t id) const;
    void ReadFixed(uint16_t id, void* target, size_t size) const;
    void Addresses(uint16_t id, uint32_t* handles, size_t count) const;

    std::map<uint16_t, std::string> m_words;
};
