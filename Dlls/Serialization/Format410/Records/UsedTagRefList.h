// The device addresses one format-4.10 screen document uses, written after its part index sorted by
// station, device and address, 8 bytes each, and skipped by a reader. The landed set keeps the same
// entries in the same order; in format 4.10 a bit use of a flagged device names bits 0 to 15 only.
#pragma once
#include "CUsedTagSet.h"

namespace ser410
{
class UsedTagRefList : public CUsedTagSet
{
public:
    UsedTagRefList() : CUsedTagSet(BitRange::WordBitsOnly) {}
};
} // namespace ser410
