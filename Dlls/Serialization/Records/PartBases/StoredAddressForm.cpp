#include "Records/PartBases/StoredAddressForm.h"

#include "SerializerSeries.h"

namespace
{
bool HoldsSecondWord(int32_t kind, uint32_t number)
{
    return kind == StoredAddressForm::kSecondWordKind && (number & 0xF) == 1;
}
} // namespace

namespace StoredAddressForm
{
bool InUpperWord(int32_t kind, const SerializerSeries& series)
{
    return kind == kUpperWordKind && series.kind2InUpperWord;
}

int StoredBit(int32_t kind, int bit, uint32_t number)
{
    if (HoldsSecondWord(kind, number) && bit >= kSecondWordBit && bit < 2 * kSecondWordBit)
        return bit - kSecondWordBit;
    return bit;
}

int ReadBit(int32_t kind, int storedBit, uint32_t number)
{
    if (HoldsSecondWord(kind, number) && storedBit >= 0 && storedBit < kSecondWordBit)
        return storedBit + kSecondWordBit;
    return storedBit;
}
} // namespace StoredAddressForm
