// A damaged copy of a golden file for the mutation tests: a few bytes changed, the file cut short, or
// bytes put in, picked by the seeded generator so that a failing mutant comes back on every run.
#pragma once
#include <random>
#include <string>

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
