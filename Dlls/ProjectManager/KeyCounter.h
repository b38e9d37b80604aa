// Hands out increasing numbers from a start, optionally up to a limit: the screen keys and the
// proposed screen numbers. A take followed by a give back reads the next number without using it.
#pragma once

#include <windows.h>

#include <cstdint>

struct KeyCounter
{
    explicit KeyCounter(int32_t start) : m_Start(start), m_Next(start) {}

    void SetLimit(int32_t limit)
    {
        m_Limit = limit;
        m_Limited = 1;
    }
    // Writes the next number; 0, without advancing, once a limited counter reached its limit.
    BOOL Take(int32_t& number);
    // Steps back once, never below the start.
    void GiveBack();
    // Starts again at value, unless a limited counter already went past its limit.
    void Restart(int32_t value);
    // The number the next take gives, or FALSE when it would fail.
    BOOL Peek(int32_t& number);

    int32_t m_Start;
    int32_t m_Next;
    int32_t m_Limit = 0;
    int32_t m_Limited = 0;
};
