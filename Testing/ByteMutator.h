// Damaged copies of a valid input for the tests of readers of outside data, made from a fixed seed so
// that every run feeds the same inputs: flipped bits, boundary bytes, huge little-endian lengths,
// truncations, repeated and cut chunks, one to three of them a copy. A generator of its own, so the
// cases do not depend on a library's distributions.
#pragma once
#include <cstdint>
#include <string>

class ByteMutator
{
public:
    explicit ByteMutator(uint32_t seed) : m_state(seed) {}

    std::string Mutate(const std::string& good);

private:
    uint32_t Next(uint32_t bound);
    void Apply(std::string& bytes);

    uint32_t m_state;
};
