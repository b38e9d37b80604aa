#include "DigitTable.h"

namespace
{
int AllowedCount(uint16_t mask)
{
    int count = 0;
    for (int value = 0; value < 16; ++value)
        count += (mask >> value) & 1;
    return count;
}

// A position without allowed values keeps a 0 and counts once.
bool DigitRank(uint32_t digit, uint16_t mask, uint64_t& rank, uint64_t& count)
{
    if (mask == 0)
    {
        rank = 0;
        count = 1;
        return digit == 0;
    }
    if ((mask & (1u << digit)) == 0)
        return false;
    rank = static_cast<uint64_t>(AllowedCount(static_cast<uint16_t>(mask & ((1u << digit) - 1))));
    count = static_cast<uint64_t>(AllowedCount(mask));
    return true;
}

uint32_t DigitOfRank(uint16_t mask, uint64_t rank)
{
    for (uint32_t value = 0; value < 16; ++value)
    {
        if ((mask & (1u << value)) != 0 && rank-- == 0)
            return value;
    }
    return 0;
}
} // namespace

DigitTable::DigitTable()
{
    m_masks.fill(0xFFFF);
}

bool DigitTable::AddGroup(const DigitGroup& group)
{
    for (DigitGroup& slot : m_groups)
    {
        if (slot.start < 0)
        {
            slot = group;
            return true;
        }
        if (slot.start >= group.start && slot.start < group.start + group.length)
            return false;
    }
    return false;
}

void DigitTable::DisableFrom(uint32_t digitCount)
{
    for (uint32_t position = digitCount; position < kPositions; ++position)
        m_masks[position] = 0;
}

uint32_t DigitTable::Nibbles(uint32_t number, int start, int length)
{
    const uint64_t mask = (uint64_t(1) << (4 * length)) - 1;
    return static_cast<uint32_t>((uint64_t(number) >> (4 * start)) & mask);
}

void DigitTable::SetNibbles(uint32_t& number, int start, int length, uint32_t value)
{
    const uint64_t mask = ((uint64_t(1) << (4 * length)) - 1) << (4 * start);
    const uint64_t placed = (uint64_t(value) << (4 * start)) & mask;
    number = static_cast<uint32_t>((uint64_t(number) & ~mask) | placed);
}

const DigitGroup* DigitTable::GroupStartingAt(int position) const
{
    for (const DigitGroup& group : m_groups)
    {
        if (group.start == position)
            return &group;
    }
    return nullptr;
}

bool DigitTable::DigitUp(uint32_t& number, int position) const
{
    const uint16_t mask = m_masks[position];
    const int digit = static_cast<int>(Nibbles(number, position, 1));
    for (int value = digit + 1; value <= 15; ++value)
    {
        if (mask & (1u << value))
        {
            SetNibbles(number, position, 1, value);
            return false;
        }
    }
    for (int value = 0; value <= digit; ++value)
    {
        if (mask & (1u << value))
        {
            SetNibbles(number, position, 1, value);
            break;
        }
    }
    return true;
}

bool DigitTable::DigitDown(uint32_t& number, int position) const
{
    const uint16_t mask = m_masks[position];
    const int digit = static_cast<int>(Nibbles(number, position, 1));
    for (int value = digit - 1; value >= 0; --value)
    {
        if (mask & (1u << value))
        {
            SetNibbles(number, position, 1, value);
            return false;
        }
    }
    for (int value = 15; value >= digit; --value)
    {
        if (mask & (1u << value))
        {
            SetNibbles(number, position, 1, value);
            break;
        }
    }
    return true;
}

bool DigitTable::GroupUp(uint32_t& number, const DigitGroup& group) const
{
    const int32_t value = static_cast<int32_t>(Nibbles(number, group.start, group.length));
    if (value < group.minimum)
    {
        SetNibbles(number, group.start, group.length, group.minimum);
        return false;
    }
    if (value >= group.maximum)
    {
        SetNibbles(number, group.start, group.length, group.minimum);
        return true;
    }
    bool carry = true;
    for (int position = group.start; carry && position < group.start + group.length; ++position)
        carry = DigitUp(number, position);
    return carry;
}

bool DigitTable::GroupDown(uint32_t& number, const DigitGroup& group) const
{
    const int32_t value = static_cast<int32_t>(Nibbles(number, group.start, group.length));
    if (value > group.maximum)
    {
        SetNibbles(number, group.start, group.length, group.maximum);
        return false;
    }
    if (value <= group.minimum)
    {
        SetNibbles(number, group.start, group.length, group.maximum);
        return true;
    }
    bool borrow = true;
    for (int position = group.start; borrow && position < group.start + group.length; ++position)
        borrow = DigitDown(number, position);
    return borrow;
}

bool DigitTable::StepUp(uint32_t& number) const
{
    bool carry = true;
    for (int position = 0; carry && position < kPositions;)
    {
        if (const DigitGroup* group = GroupStartingAt(position))
        {
            carry = GroupUp(number, *group);
            position += group->length;
        }
        else
        {
            carry = DigitUp(number, position);
            ++position;
        }
    }
    return carry;
}

bool DigitTable::StepDown(uint32_t& number) const
{
    bool borrow = true;
    for (int position = 0; borrow && position < kPositions;)
    {
        if (const DigitGroup* group = GroupStartingAt(position))
        {
            borrow = GroupDown(number, *group);
            position += group->length;
        }
        else
        {
            borrow = DigitDown(number, position);
            ++position;
        }
    }
    return borrow;
}

bool DigitTable::StepBy(uint32_t& number, int64_t count) const
{
    if (count == 0)
        return true;
    const int64_t steps = count > 0 ? count : -count;
    for (int64_t i = 0; i < steps; ++i)
    {
        if (count > 0 ? StepUp(number) : StepDown(number))
            return true;
    }
    return false;
}

bool DigitTable::InnerRank(uint32_t value, const DigitGroup& group, uint64_t& rank) const
{
    rank = 0;
    uint64_t weight = 1;
    for (int position = group.start; position < group.start + group.length && position < kPositions; ++position)
    {
        uint64_t digitRank = 0;
        uint64_t count = 0;
        if (!DigitRank(Nibbles(value, position - group.start, 1), m_masks[position], digitRank, count))
            return false;
        rank += digitRank * weight;
        weight *= count;
    }
    return true;
}

// The group counts from its minimum to its maximum when both are values of its digits. A group whose
// digits cannot reach its maximum (positions above the digit count among them) counts through all its
// digits' values, when it starts at their lowest; any other group is not counted here.
bool DigitTable::GroupBounds(const DigitGroup& group, uint64_t& first, uint64_t& last) const
{
    if (group.minimum < 0 || group.maximum < group.minimum ||
        !InnerRank(static_cast<uint32_t>(group.minimum), group, first))
        return false;
    if (InnerRank(static_cast<uint32_t>(group.maximum), group, last))
        return last >= first;
    uint32_t highest = 0;
    for (int position = group.start; position < group.start + group.length && position < kPositions; ++position)
    {
        const uint16_t mask = m_masks[position];
        for (uint32_t value = 15; mask != 0; --value)
        {
            if ((mask & (1u << value)) != 0)
            {
                SetNibbles(highest, position - group.start, 1, value);
                break;
            }
        }
    }
    return first == 0 && highest < static_cast<uint32_t>(group.maximum) && InnerRank(highest, group, last);
}

bool DigitTable::Ordinal(uint32_t number, uint64_t& ordinal) const
{
    ordinal = 0;
    uint64_t weight = 1;
    for (int position = 0; position < kPositions;)
    {
        uint64_t rank = 0;
        uint64_t count = 0;
        if (const DigitGroup* group = GroupStartingAt(position))
        {
            const int32_t value = static_cast<int32_t>(Nibbles(number, group->start, group->length));
            uint64_t first = 0;
            uint64_t last = 0;
            if (value < group->minimum || value > group->maximum || !GroupBounds(*group, first, last) ||
                !InnerRank(static_cast<uint32_t>(value), *group, rank))
                return false;
            rank -= first;
            count = last - first + 1;
            position += group->length;
        }
        else
        {
            if (!DigitRank(Nibbles(number, position, 1), m_masks[position], rank, count))
                return false;
            ++position;
        }
        ordinal += rank * weight;
        weight *= count;
    }
    return true;
}

bool DigitTable::FromOrdinal(uint64_t ordinal, uint32_t& number) const
{
    uint32_t built = 0;
    for (int position = 0; position < kPositions;)
    {
        if (const DigitGroup* group = GroupStartingAt(position))
        {
            uint64_t first = 0;
            uint64_t last = 0;
            if (!GroupBounds(*group, first, last))
                return false;
            const uint64_t count = last - first + 1;
            uint64_t inner = ordinal % count + first;
            ordinal /= count;
            for (int at = group->start; at < group->start + group->length && at < kPositions; ++at)
            {
                const uint16_t mask = m_masks[at];
                const uint64_t digits = mask == 0 ? 1 : static_cast<uint64_t>(AllowedCount(mask));
                SetNibbles(built, at, 1, DigitOfRank(mask, inner % digits));
                inner /= digits;
            }
            position += group->length;
        }
        else
        {
            const uint16_t mask = m_masks[position];
            const uint64_t count = mask == 0 ? 1 : static_cast<uint64_t>(AllowedCount(mask));
            SetNibbles(built, position, 1, DigitOfRank(mask, ordinal % count));
            ordinal /= count;
            ++position;
        }
    }
    if (ordinal != 0)
        return false;
    number = built;
    return true;
}
