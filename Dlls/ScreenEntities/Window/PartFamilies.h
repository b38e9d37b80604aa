// The part families of a selection that one group property sheet edits together, and the sheet of
// each family. The buttons count as one family; every other family is a single kind.
#pragma once
#include <cstdint>

class PartFamilies
{
public:
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kButtons = 501;
    // The family of a type code: kButtons for every button kind, the code itself for a kind with a
    // sheet of its own, kNone for a kind no group sheet edits.
    static int32_t FamilyOf(int32_t typeCode);
    // The dialog code of the family's group sheet; 0 for kNone.
    static int DialogCodeOf(int32_t family);
};
