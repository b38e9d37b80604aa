// Hands out object references: the first number and the next one, both 101 at start, growing by one
// per object. A failed creation gives its number back only while it is still the last one issued; a
// creation inside a nested message may have issued others since, and taking the counter back past
// them would hand a live number out twice. Numbers are never reset while the library is loaded.
#pragma once
#include <cstdint>

class ReferenceCounter
{
public:
    // construction
    ReferenceCounter() = default;

    // attributes
    uint32_t First() const { return m_first; }
    uint32_t Next() const { return m_next; }

    // operations
    uint32_t Issue() { return m_next++; }
    // Gives a number back when nothing was issued after it; otherwise the number is dropped.
    void GiveBack(uint32_t reference)
    {
        if (m_next > m_first && reference == m_next - 1)
            --m_next;
    }

private:
    uint32_t m_first = 101;
    uint32_t m_next = 101;
};
