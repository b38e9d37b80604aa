// The character sets of the key fonts: per font kind the bytes its font cannot show, and how a typed
// label text is judged. One table serves the key-code converters and the key text tables.
#pragma once
#include <cstdint>

struct ByteRange
{
    uint8_t first;
    uint8_t last;
};

struct KeyFontKind
{
    int kind;
    const char* name; // the name the converter of the kind is known by
    const ByteRange* notDisplayable;
    int rangeCount;
    // Kind 1 judges only "0x" texts, by the label they would show; the others look words up too.
    bool judgesCodesOnly;

    bool CannotShow(uint32_t value) const;
};

namespace KeyFontKinds
{
// The kinds in the order their converters are created: 2, 6, 1, 7, 8.
const KeyFontKind* All(int& count);
// The row of a kind; null for a kind without a key font.
const KeyFontKind* Find(int kind);
} // namespace KeyFontKinds
