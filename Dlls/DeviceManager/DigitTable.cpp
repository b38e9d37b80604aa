#include "DigitTable.h"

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
