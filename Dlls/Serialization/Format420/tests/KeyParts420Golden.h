// The operation parts of the 4.10 goldens (Format410/tests/Parts410Goldens.h) as the Seva 4.20 build
// stores them: each key record ends in the extension block and the texts its key code names, and the
// print button's operation holds the part's second common text, which no editor field fills, and an
// empty text in place of the name and comment. The Rask 4.20 build keeps the 4.10 records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden420
{
// A key of the Seva 4.20 parts: its key code, texts and values, and the tail its code makes.
struct KeyMember
{
    int32_t code;
    const char* textA;
    const char* textB;
    int16_t subKind;
    uint8_t station;
    std::string tail;
};

// The multi button's key sends both texts; the multi-function command's key the second text with its
// sub-kind and station; the lone key button keeps Enter, whose code names no text.
const KeyMember& ButtonGroupKey();
const KeyMember& CommandGroupKey();
const KeyMember& LoneKey();

// The parts made the Seva 4.20 ones: the key button, each group's key member (the later members'
// index entries moved by what the key grew) and the print button. False when a part is not laid out
// as the 4.10 goldens lay it out.
bool SevaOperationParts(std::vector<golden410::PartGolden>& parts);
} // namespace golden420
