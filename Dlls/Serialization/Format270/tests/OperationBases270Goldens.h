// The bytes every format-2.70 operation part begins with, from the button base's and the part header's
// layout tables: the button base of the rows' button and the plain parts' header, for the rows of 2.70
// and of the formats whose operation parts stand on it.
#pragma once
#include <cstdint>
#include <string>

namespace golden270
{
// The button base of a button from (10, 20) to (109, 59) of the design library's design 77 (two items
// of list A, one of list B), as a save from the editor writes it: the head (12, 7, ordinal, 0, 1, 0),
// the button block (0, 0, 99, 39, the flags, button value 7), no address, the shape block (100 x 40,
// the design number in both state values, mode 1), the lists, the label block (the colour codes of
// white and black, font value and code 1, alignment 2 and 4 giving the label at 97, 37, layout byte
// 0x22, both label parts 4 bytes), two empty label texts and the condition of none. No level numbers
// follow the label block, on a library screen neither. A lone record is not numbered.
std::string ButtonBase(uint8_t flags);
// The plain parts' record header and the condition of none (stored type 3, a zero block), or of a kind
// the format's table does not list (255, the block as the fresh record holds it: no address).
std::string CommandBase(uint8_t storedConditionType = 3);
} // namespace golden270
