/*
 * Counts upward with an exclusive limit: starting at 8 and limited to 10, it gives 8 and 9, then
 * fails, though the failing take still writes 10.
 */
#include "KeyCounter.h"

BOOL KeyCounter::Take(int32_t& number)
{
    number = m_Next;
    if (m_Limited == 1 && m_Next >= m_Limit)
        return FALSE;
    ++m_Next;
    return TRUE;
}

void KeyCounter::GiveBack()
{
    if (m_Start < m_Next)
        --m_Next;
}

void KeyCounter::Restart(int32_t value)
{
    // A counter standing exactly at its limit may still restart.
    if (m_Limited == 1 && m_Limit < m_Next)
        return;
    m_Start = m_Next = value;
}

BOOL KeyCounter::Peek(int32_t& number)
{
    if (!Take(number))
        return FALSE;
    GiveBack();
    return TRUE;
}
