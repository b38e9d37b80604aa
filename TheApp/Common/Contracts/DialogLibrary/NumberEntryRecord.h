// The record of the number entry dialog (dialog code 82): the dialog writes only the fourth word, the
// number of 0 to 999 the user confirmed; the first three are the caller's.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct NumberEntryRecord
{
    uint32_t m_field1 = 0;
    uint32_t m_field2 = 0;
    uint32_t m_field3 = 0;
    int32_t m_Number = 0;
};
#pragma pack(pop)
static_assert(sizeof(NumberEntryRecord) == 16, "NumberEntryRecord: three words of the caller, then the number");
