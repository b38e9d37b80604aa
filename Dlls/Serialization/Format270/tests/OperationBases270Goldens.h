// The bytes every format-2.70 operation part begins with, from the button base's and the part header's
// layout tables: the button base of the rows' button and the plain parts' header, for the rows of 2.70
// and of the formats whose operation parts stand on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden270
{
// The stored values of a button base, block by block (record header, button block, the button's own
// address, shape block, the design lists, label block, the label texts, the condition sizes and the
// trigger condition of none). The defaults are a 60 x 30 button of no design and no label, as a save of
// the editor's new button writes it: colour codes 1, font value and code 1, both magnifications 1.
struct ButtonBaseFields
{
    uint16_t familyOrdinal = 0;
    int16_t width = 60;  // button block offset 4: right - left
    int16_t height = 30; // offset 6: bottom - top
    uint8_t flags = 0;   // offset 8
    int16_t buttonValue = 0;
    uint16_t stateValue = 0; // shape block offsets 4 and 6: both state values
    // the design lists' items (4 bytes each, stored as they stand), list A before list B
    std::vector<uint32_t> listA;
    std::vector<uint32_t> listB;
    uint8_t firstColour = 1;
    uint8_t secondColour = 1;
    uint16_t labelX = 2; // label block offsets 4 and 6
    uint16_t labelY = 2;
    uint8_t layoutByte = 0; // label block offset 17, the first layout byte
};
std::string ButtonBase(const ButtonBaseFields& fields);
// The button base of a button from (10, 20) to (109, 59) of the design library's design 77 (two items
// of list A, one of list B), as a save from the editor writes it: the head (12, 7, ordinal, 0, 1, 0),
// the button block (0, 0, 99, 39, the flags, button value 7), no address, the shape block (100 x 40,
// the design number in both state values, mode 1), the lists, the label block (the colour codes of
// white and black, font value and code 1, alignment 2 and 4 giving the label at 97, 37, layout byte
// 0x22, both label parts 4 bytes), two empty label texts and the condition of none. No level numbers
// follow the label block, on a library screen neither. A lone record is not numbered.
std::string ButtonBase(uint8_t flags);
// The plain parts' record header of the family ordinal given and the condition of none (stored type 3,
// a zero block), or of a kind the format's table does not list (255, the block as the fresh record
// holds it: no address).
std::string CommandBase(uint8_t storedConditionType = 3, uint16_t familyOrdinal = 0);
} // namespace golden270
