// A damaged copy of a golden file for the mutation tests: a few bytes changed, the file cut short, or
// bytes put in, picked by the seeded generator so that a failing mutant comes back on every run.
#pragma once
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

inline std::string Mutate(const std::string& golden, std::mt19937& random)
{
    std::string bytes = golden;
    switch (random() % 4)
    {
    case 0: // a few bytes changed
    case 1:
        for (unsigned n = 1 + random() % 4; n > 0 && !bytes.empty(); --n)
            bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFF);
        break;
    case 2: // cut short
        bytes.resize(random() % bytes.size());
        break;
    default: // bytes put in
        bytes.insert(random() % (bytes.size() + 1), std::string(1 + random() % 8, static_cast<char>(random() & 0xFF)));
        break;
    }
    return bytes;
}

// A little-endian value of a mutant, for checking what a reader took from it; the caller keeps at inside.
template <typename T> T ValueAt(const std::string& bytes, size_t at)
{
    T value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// How many of count mutants of the golden bytes the reader refused (answered 0); read gets each mutant
// with its label (the prefix and its number) and checks it. The run stops at the first failed check, so
// that one fault is not told a hundred times.
template <class Read>
int RefusedMutants(const std::string& golden, std::mt19937& random, int count, const std::string& prefix, Read read)
{
    int refused = 0;
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i)
        if (read(Mutate(golden, random), prefix + "mutant " + std::to_string(i)) == 0)
            ++refused;
    return refused;
}
