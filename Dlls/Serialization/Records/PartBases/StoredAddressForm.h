// How the files store a device address where its device's address kind asks for another form. Kind 2
// (a controller tag) keeps its number in the upper 16 bits of the stored number, where the series' row
// says so. Kind 3 counts bits 16 to 31 as bits 0 to 15 of its second word: a bit 16 to 31 of a number
// whose low four bits are 1 is stored 16 lower, and a stored bit 0 to 15 of such a number is read 16
// higher. Writing and reading test the one condition, so an address read back is the address written.
#pragma once
#include <cstdint>

struct SerializerSeries;

namespace StoredAddressForm
{
constexpr int32_t kUpperWordKind = 2;
constexpr int32_t kSecondWordKind = 3;
constexpr int kSecondWordBit = 16;

// Whether the series stores the number of an address of this kind in the upper 16 bits.
bool InUpperWord(int32_t kind, const SerializerSeries& series);
// The stored bit of an address of the kind, and the bit a stored one is read as.
int StoredBit(int32_t kind, int bit, uint32_t number);
int ReadBit(int32_t kind, int storedBit, uint32_t number);
} // namespace StoredAddressForm
