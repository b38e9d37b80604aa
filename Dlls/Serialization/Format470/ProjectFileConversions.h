// The conversions the binary project files of every format share: the flag codes of their layout
// tables, single bits of a stored byte, the stored order of the user accounts and the panel's order
// they are read back in, and a block written or read whole.
#pragma once
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "Records/Communication/PortAddressEntry.h"
#include "Records/OwnedPtrArray.h"

class AddressListSetting;
class CPtrArray;

namespace ProjectFileConversions
{
// 0 and 1 as they are, anything else 255.
uint8_t SaveZeroOne(uint32_t value);
// 1 for exactly 1, else 0.
uint8_t SaveIsOne(uint32_t value);
// 1 for 0, else 0.
uint8_t SaveInverted(uint32_t value);
// 0 and 1 as they are, anything else -1.
uint32_t LoadFlag(uint8_t stored);
// 0 as 1, 1 as 0, anything else -1.
uint32_t LoadInverted(uint8_t stored);
// The bit set when the member is exactly 1, else cleared.
void SaveBit(uint8_t& byte, int bit, uint32_t member);
uint32_t LoadBit(uint8_t byte, int bit);

// The list's accounts by index: the first members of groups 1, 2 and 3, each once, then the others
// in list order.
std::vector<int> StoredAccountOrder(const AddressListSetting& list);
// The panel's own ordering of read accounts: every pair of positions exchanged while the first holds
// the smaller number.
void OrderByNumber(OwnedPtrArray<PortAddressEntry>& accounts);

template <typename Block> void Exchange(CArchive& ar, Block& block)
{
    if (ar.IsStoring())
        ar.Write(&block, sizeof block);
    else
        ar.ReadExact(&block, sizeof block);
}
} // namespace ProjectFileConversions
