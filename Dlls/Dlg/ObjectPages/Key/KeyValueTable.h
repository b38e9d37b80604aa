// The keys a key button can send: key indices 1004 to 1268, the key code of each (the same for every
// font kind) and the number of each key's label among the message texts.
#pragma once
#include <cstdint>

namespace KeyValueTable
{
constexpr int kFirstKeyIndex = 1004;
constexpr int kLastKeyIndex = 1268;
constexpr int kKeyCount = kLastKeyIndex - kFirstKeyIndex + 1;
// The message text of a key's label is its key index plus this.
constexpr int kLabelTextOffset = 64267;
// The first key index of the character keys (the character page's buttons carry their key indices).
constexpr int kFirstCharacterIndex = 1023;

// The key code of a key index; 0 outside 1004 to 1268.
uint32_t CodeOfIndex(int keyIndex);
// Whether the key index names a word key (its label is a word, not one character).
bool IsWordKeyIndex(int keyIndex);
inline int LabelTextOf(int keyIndex)
{
    return keyIndex + kLabelTextOffset;
}
} // namespace KeyValueTable
