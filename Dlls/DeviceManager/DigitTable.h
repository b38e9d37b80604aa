// The digits an address number may hold: one 16-bit mask of allowed digit values per nibble position
// (0 disables the position) and up to four groups of positions that count together between a minimum
// and a maximum nibble value. Stepping a number digit by digit follows these tables.
#pragma once

#include <array>
#include <cstdint>

struct DigitGroup
{
    int32_t start = -1; // -1: a free slot
    int32_t length = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

class DigitTable
{
public:
    static constexpr int kPositions = 8;
    static constexpr int kGroupSlots = 4;

    // Construction: every position allows all sixteen values; no groups.
    DigitTable();

    // Attributes
    uint16_t Mask(int position) const { return m_masks[position]; }
    void SetMask(int position, uint16_t mask) { m_masks[position] = mask; }
    const DigitGroup& Group(int slot) const { return m_groups[slot]; }

    // Operations
    // Takes the group into the first free slot; refused (false) when the start of a group already
    // present lies inside the new group's positions, or when every slot is taken.
    bool AddGroup(const DigitGroup& group);
    // Disables the positions at and above the digit count.
    void DisableFrom(uint32_t digitCount);
    // One step up or down; answers the carry (borrow) out of the top position: the number wrapped.
    bool StepUp(uint32_t& number) const;
    bool StepDown(uint32_t& number) const;
    // |count| steps, stopping at the first wrap; answers 1 on a wrap and for a count of 0.
    bool StepBy(uint32_t& number, int64_t count) const;
    // The number's place in the counting order of the steps (0 for the lowest number), so that n steps
    // are one addition; false when a digit or group holds a value the table does not allow, or a group
    // whose bounds the table cannot count between.
    bool Ordinal(uint32_t number, uint64_t& ordinal) const;
    // The number at that place; false past the highest number or for such a group.
    bool FromOrdinal(uint64_t ordinal, uint32_t& number) const;

    static uint32_t Nibbles(uint32_t number, int start, int length);
    static void SetNibbles(uint32_t& number, int start, int length, uint32_t value);

private:
    const DigitGroup* GroupStartingAt(int position) const;
    bool DigitUp(uint32_t& number, int position) const;
    bool DigitDown(uint32_t& number, int position) const;
    bool GroupUp(uint32_t& number, const DigitGroup& group) const;
    bool GroupDown(uint32_t& number, const DigitGroup& group) const;
    // A group's values counted by its own digits: the rank of a value, and the first and last rank.
    bool InnerRank(uint32_t value, const DigitGroup& group, uint64_t& rank) const;
    bool GroupBounds(const DigitGroup& group, uint64_t& first, uint64_t& last) const;

    std::array<uint16_t, kPositions> m_masks;
    std::array<DigitGroup, kGroupSlots> m_groups;
};
