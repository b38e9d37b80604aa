// The text-set file of format 2.30: one text a message in one binary file. An int32 D (the data area's
// offset, 8 x (N + 1) + 4 for N messages), index entry 0 pointing at the data area's leading int32 0,
// then the entries 1 to N of 8 bytes each (int16 message number, byte attribute code, byte font number,
// int32 text offset from D). A text runs from its offset to the next entry's, the last one's to the end
// of the file; the zero bytes that end and pad it are not part of it.
#pragma once
#include <cstdint>
#include <vector>

#include "SideFiles/MessageBankFile.h"

namespace TextSetFile
{
// The longest text a message takes: the rest of a longer one is not read.
constexpr uint32_t kLongestText = 499;

// What the formats' text sets differ in. Format 2.30 refuses an index of no whole entries and a text
// that starts outside the file. Format 2.00 (its binary message file) reads a file too short for a
// message as none, takes the whole entries of its index, and clamps each text's span to the file.
struct Layout
{
    bool clampsSpans;
};
inline constexpr Layout kLayout230 = {false};
inline constexpr Layout kLayout200 = {true};

// The messages in file order, each with its number, its attribute code as the colour code, its font
// number as the font code and its text. False for bytes that are no whole file: an index that runs past
// the file, and in a layout that does not clamp, a D that is no index of whole entries or a text that
// starts outside the file. A text whose next entry's offset lies before its own is empty; one longer
// than kLongestText is cut there.
bool Parse(const std::vector<uint8_t>& bytes, std::vector<BankMessage>& messages,
           const Layout& layout = kLayout230);
} // namespace TextSetFile
