/*
 * Answers questions about host station values from one constant table, searched by host type and
 * then by a value number from 1 to 4. Several queries use the same argument for the question and
 * the answer, so they read the host type or the number out of it before they overwrite it. The
 * table row is found before an output is touched, which keeps the caller's contents when the
 * answer is 0. No state is kept between calls, so they can come in any order.
 */
#include "HostStationTable.h"

#include <array>
#include <cstdlib>

#include "CDWordArray.h"
#include "CStringArray.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr int kValueCount = 4;

struct ValueRow
{
    int32_t shown;
    int32_t kind; // 0 number, 1 ON/OFF, 2 choice
    int32_t radix;
    const char* defaultText;
    // A choice value's names and values, or a number's lowest and highest value (in decimal); empty
    // for a number of the full 16-bit range.
    std::array<const char*, 3> names;
    // Entry i belongs to names[i]: in the word order row "Little endian" is at index 1 and has the
    // value 1. For a number this array is not read.
    std::array<uint32_t, 3> values;
};

struct HostRow
{
    const char* hostType; // compared ignoring case
    int32_t usesTagFile;
    std::array<ValueRow, kValueCount> values;
};

// clang-format off
const HostRow kHosts[] = {
    // unit, base address, word order, check: as the host type's station labels name them
    {"MODBUS TCP", 0, {{
        {1, 0, 10, "1", {}, {}},
        {1, 0, 16, "0", {}, {}},
        {1, 2, 10, "0", {"Big endian", "Little endian", nullptr}, {0, 1, 0}},
        {1, 1, 10, "0", {}, {}},
    }}},
    {"Ethernet/IP(Logix Native Tag)", 1, {{
        {1, 0, 10, "1", {"1", "32", nullptr}, {}},
        {0, 0, 10, "", {}, {}},
        {0, 0, 10, "", {}, {}},
        {0, 0, 10, "", {}, {}},
    }}},
    {"ROC Protocol", 0, {{
        {1, 0, 10, "1", {"0", "255", nullptr}, {}},
        {1, 0, 8, "3", {"1", "240", nullptr}, {}},
        {0, 0, 10, "", {}, {}},
        {0, 0, 10, "", {}, {}},
    }}},
};
// clang-format on

const HostRow* Find(const char* hostType)
{
    if (hostType == nullptr)
        return nullptr;
    for (const HostRow& row : kHosts)
        if (lstrcmpiA(row.hostType, hostType) == 0)
            return &row;
    return nullptr;
}

const ValueRow* FindValue(const HostRow* host, int number)
{
    // Value numbers start at 1, so number 3 reads values[2]. The null test lets callers pass the
    // result of Find straight in.
    return host != nullptr && number >= 1 && number <= kValueCount ? &host->values[number - 1] : nullptr;
}

int NumberOf(const char* text)
{
    // Text without leading digits gives 0, which FindValue refuses as outside 1 to 4.
    return text != nullptr ? std::atoi(text) : 0;
}

// The list names its host type first; it then holds the value's names, the choices or the bounds.
LRESULT ReplaceNames(CStringArray* names, const char* valueNumber, bool bounds)
{
    if (names == nullptr || names->GetSize() == 0)
        return 0;
    const ValueRow* value = FindValue(Find(names->GetAt(0)), NumberOf(valueNumber));
    // Choices answer only the names query, the other kinds only the bounds query. For MODBUS TCP,
    // value 3 gives two names and is refused for bounds; value 1 is accepted for bounds and leaves
    // an empty list, since its row holds none.
    if (value == nullptr || (value->kind == 2) == bounds)
        return 0;
    // The host type came from this list, so it is emptied only after the lookup.
    names->RemoveAll();
    for (const char* name : value->names)
        if (name != nullptr)
            names->Add(name);
    return 1;
}
} // namespace

LRESULT HostStationTable::GetKinds(const CString* hostType, CDWordArray* kinds)
{
    const HostRow* host = hostType != nullptr ? Find(*hostType) : nullptr;
    if (host == nullptr || kinds == nullptr)
        return 0;
    kinds->RemoveAll();
    for (const ValueRow& value : host->values)
        kinds->Add(static_cast<DWORD>(value.kind));
    return 1;
}

LRESULT HostStationTable::FillValues(const CString* hostType, ProjectSettings* record)
{
    const HostRow* host = hostType != nullptr ? Find(*hostType) : nullptr;
    if (host == nullptr || record == nullptr)
        return 0;
    for (int n = 0; n < kValueCount; ++n)
    {
        record->m_HostValueShown[static_cast<size_t>(n)] = host->values[static_cast<size_t>(n)].shown;
        record->m_HostValueRadix[static_cast<size_t>(n)] = host->values[static_cast<size_t>(n)].radix;
    }
    return 1;
}

LRESULT HostStationTable::GetNames(CStringArray* names, const char* valueNumber)
{
    return ReplaceNames(names, valueNumber, false);
}

LRESULT HostStationTable::GetBounds(CStringArray* names, const char* valueNumber)
{
    return ReplaceNames(names, valueNumber, true);
}

LRESULT HostStationTable::GetChoiceValues(const CString* hostType, CDWordArray* values)
{
    if (values == nullptr || values->GetSize() == 0)
        return 0;
    const ValueRow* value =
        FindValue(hostType != nullptr ? Find(*hostType) : nullptr, static_cast<int>(values->GetAt(0)));
    if (value == nullptr || value->kind != 2)
        return 0;
    values->RemoveAll();
    // The name decides whether an entry exists, because 0 is a valid value: word order holds {0,
    // 1, 0} but yields 0 and 1.
    for (size_t i = 0; i < value->names.size(); ++i)
        if (value->names[i] != nullptr)
            values->Add(value->values[i]);
    return 1;
}

LRESULT HostStationTable::UsesTagFile(const CString* hostType, int32_t* answer)
{
    const HostRow* host = hostType != nullptr ? Find(*hostType) : nullptr;
    if (host == nullptr || answer == nullptr)
        return 0;
    *answer = host->usesTagFile;
    return 1;
}

LRESULT HostStationTable::GetRadix(const CString* hostType, uint32_t* valueNumber)
{
    if (valueNumber == nullptr)
        return 0;
    // Only the low byte is the number, and the upper bytes survive. For MODBUS TCP, 0x0102 asks
    // for value 2 with base 16 and comes back as 0x0110.
    const ValueRow* value =
        FindValue(hostType != nullptr ? Find(*hostType) : nullptr, static_cast<int>(*valueNumber & 0xFF));
    if (value == nullptr)
        return 0;
    *valueNumber = (*valueNumber & ~0xFFu) | static_cast<uint32_t>(value->radix);
    return 1;
}

LRESULT HostStationTable::GetDefaultText(const CString* hostType, CString* text)
{
    if (text == nullptr)
        return 0;
    const ValueRow* value = FindValue(hostType != nullptr ? Find(*hostType) : nullptr, NumberOf(*text));
    if (value == nullptr)
        return 0;
    *text = value->defaultText;
    return 1;
}
