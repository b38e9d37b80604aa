// The display text of each part kind: a UI text of the string resources, or for two kinds without a
// class in this library a fixed word. A kind without an entry has no display text.
#pragma once
#include <cstdint>

struct PartKindText
{
    int32_t typeCode;
    int32_t textNumber; // 0 when the kind has a fixed word
    const char* fixedWord;
};

// The entry of the type code, null when it has none.
const PartKindText* FindPartKindText(int32_t typeCode);
