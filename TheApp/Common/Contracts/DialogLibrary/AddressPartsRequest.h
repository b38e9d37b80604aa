// The request of the address parts dialog (dialog code 112): how the address area writes its number
// (up to three numeric parts, each with its largest value and number base, and a part chosen from two
// items, joined by separator characters) and the number itself, which the dialog composes again on
// OK. Base codes: 2 and 6 octal, 3 decimal, 4 hexadecimal.
#pragma once
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

struct AddressPartsRequest
{
    CString m_AreaText;
    CString m_Title;
    CString m_PartCaption1;
    CString m_PartCaption2;
    CString m_PartCaption3;
    CString m_ChoiceCaption;
    uint32_t m_PartMaximum1 = 0;
    uint32_t m_PartBase1 = 3;
    uint32_t m_PartMaximum2 = 0;
    uint32_t m_PartBase2 = 3;
    uint32_t m_PartMaximum3 = 0;
    uint32_t m_PartBase3 = 3;
    uint32_t m_Part3Used = 0;
    uint32_t m_ChoiceUsed = 0;
    uint32_t m_Part1Shown = 1;
    uint32_t m_Part2Used = 0;
    char m_Separator1 = 0;
    char m_Separator2 = 0;
    char m_Separator3 = 0;
    CString m_AddressNumber; // in the current number, out the composed one
    uint32_t m_DeviceHandle = 0;
    CString m_PrefixText;
    uint32_t m_PrefixUsed = 0;
    uint32_t m_LowestAddress = 0;
};

#pragma pack(pop)

static_assert(sizeof(AddressPartsRequest) == 87, "AddressPartsRequest layout");
