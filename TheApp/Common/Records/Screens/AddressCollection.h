// The device addresses a screen's parts use, collected twice: by word (a bit address counts as its
// word) and exactly. Both maps start with 17 buckets and take their entries in blocks of 10. The
// caller of the objects' notification owns it; each part enters its addresses.
#pragma once
#include "Records/Screens/PackedAddressMap.h"

struct AddressCollection
{
    PackedAddressMap m_WordMap{10, AddressCompare::Word};
    PackedAddressMap m_ExactMap{10, AddressCompare::Exact};
};
