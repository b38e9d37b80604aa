// The selection among the numbers 1 to 64 as a list text: ascending numbers and ranges separated by
// commas, a run of two or more written first-last ({1, 2, 3, 5, 7, 8, 9} is "1-3,5,7-9"); bit n - 1 of
// the set stands for number n.
#pragma once
#include "CString.h"

#include <cstdint>

class SelectedNumberList
{
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 64;
    static constexpr int kLongestText = 20;

    struct Parsed
    {
        bool ok = false;
        uint64_t numbers = 0;
        int messageText = 0; // the refusal's message text
        CString message;     // formatted
    };

    static CString ToText(uint64_t numbers);
    // A range may run either way; blanks are skipped; a closing comma is accepted. Refusals: an empty
    // text or a range without end (5004), more than 20 characters (5007), a number outside 1..64,
    // an empty item counting as 0 (5002), any other character (5010).
    static Parsed Parse(const CString& text);
    static uint64_t Join(uint32_t low, uint32_t high) { return static_cast<uint64_t>(high) << 32 | low; }
};
