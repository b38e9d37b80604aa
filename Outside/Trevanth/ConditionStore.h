// The trigger conditions by number: each kept whole, as the record that carries its two triggers'
// texts and entry lists, with the count of the uses released since it was stored. Number 0 is no
// condition.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "CString.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

class ConditionStore
{
public:
    // Attributes: null for a number the store does not hold.
    const FigureTextRecord* Find(uint32_t number) const;
    int ReleaseCount(uint32_t number) const;

    // The lowest free number below kNumberLimit; 0 when none is left. A sender tells a number from the
    // address of a part's trigger block by its size, so a number never reaches kNumberLimit.
    uint32_t NewNumber() const;

    static constexpr uint32_t kNumberLimit = 0x10000;

    // Operations: false, and no change, for number 0.
    bool Store(uint32_t number, const FigureTextRecord& condition);
    // False for an unknown number.
    bool Release(uint32_t number);
    // Every stored condition's address operands take the texts the rename gives (nameOf answers an
    // empty text to keep one), and both trigger texts are rebuilt from the entries; answers how many
    // conditions changed.
    int RenameAddressEntries(CString (*nameOf)(const TextValuesEntry& entry));
    // The trigger's text (1 or 2) becomes the texts of its operands and operators in written order,
    // one blank between two.
    static void RebuildText(FigureTextRecord& condition, int trigger);

private:
    struct Entry
    {
        FigureTextRecord condition;
        int releases = 0;
    };
    std::map<uint32_t, std::unique_ptr<Entry>> m_conditions;
    // Every number from 1 up to this one (not included) is held.
    mutable uint32_t m_heldFromOne = 1;
};
