// Whole format-4.10 part records as their layout tables give them, for the screens of a generated
// project: each with its type code, laid out as the first part of a base screen would hold it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ExpectedBytes;

namespace golden410
{
// The generated controller's data register device "D", whose numbers keep one decimal digit a half byte.
constexpr uint8_t kWordDevice = 16;
// A stored device address: device, station, bit (255 a word), a reserved byte, the number in the form
// the device keeps: on the word device in decimal digits (D300 is 0x300; the plain number is no address
// of it), on another device (the fixtures' device doubles take any) as it stands.
ExpectedBytes& StoredAddress(ExpectedBytes& bytes, uint8_t device, uint32_t number, uint8_t bit = 255, uint8_t station = 0);

struct PartGolden
{
    int32_t typeCode;
    std::string bytes;
    // Where each object-index entry the part takes points, as offsets into bytes: the family half at
    // a record's head, the class half at that record's class block (whose first byte is the length
    // of its head). A multi-object part takes one a member, a part group marker none.
    std::vector<std::pair<uint32_t, uint32_t>> indexed = {};
    // The script numbers it runs, which the screen lists.
    std::vector<int16_t> scripts = {};
    // The device manager's text of the main address the record stores; empty when it stores none.
    std::string mainAddress = std::string();
    // Where the part stores rectangles in screen points (left, top, right, bottom, 16 bits each), as
    // offsets into bytes: written for a part at (10, 20), they move with the part's own anchor.
    std::vector<uint32_t> screenRects = {};
};

// Where the n-th part is anchored: (10 + 8 (n mod columns), 20 + 4 (n mod rows)). The default grid lies
// inside a 320 x 240 screen; a smaller screen takes fewer columns and rows, so that its parts stay on it.
struct PartGrid
{
    int columns = 30;
    int rows = 40;
};

// The part area of the parts one after the other from the file offset, and the object-index entries
// (24 bytes each) that point into it, each part anchored at its own point of the grid; the entries of a
// multi-object part's members all at the part's.
struct LaidOutParts
{
    std::string area;
    std::string entries;
    std::vector<int16_t> scripts; // the script numbers the parts use, each once, in ascending order
};
LaidOutParts LayOutParts(const std::vector<PartGolden>& parts, uint32_t offset, const PartGrid& grid = PartGrid());

// The 12-byte head of every command and lamp (length 12, family 2, the part's number, two reserved
// words) and the trigger block of no condition that follows it.
std::string CommandHead(uint16_t number);
// The head of a button: its family block (number given), name and comment, the geometry of the size
// given, no own address, a design frame of no entries, the label block (groups byte given), a library
// screen's two 32-bit group numbers, the two empty label texts, the design-extra words and the
// trigger block of no condition. The defaults are those a save from the editor writes; NewButton
// gives those of a record as constructed.
struct ButtonHeadFields
{
    uint16_t number = 1;
    std::string name;
    std::string comment;
    int16_t width = 0;
    int16_t height = 0;
    int16_t designWidth = 1; // one dot wider and higher than the button
    int16_t designHeight = 1;
    uint16_t textX = 0; // where the label text stands in the button
    uint16_t textY = 0;
    uint8_t groups = 0;
    bool library = false;
    int32_t group1 = 0;
    int32_t group2 = 0;
    int16_t labelTextSize = 4; // the stored size of each empty label text
    int16_t triggerSize = 12;  // the first design-extra word: the trigger block's size
    uint8_t triggerBit = 0;    // the bit byte of the trigger's empty address
    uint8_t triggerKind = 3;   // the stored kind of the editor's kind 0
};
std::string ButtonHead(const ButtonHeadFields& fields);
// The fields of a button record as constructed: no design frame, label text sizes or trigger size
// counted, the trigger's kind and address bit 255.
ButtonHeadFields NewButton();
// The key operation's blocks after its texts: the value block, the pseudo-address and the count block.
std::string KeyBlocks(int32_t code, int32_t argument, uint8_t target);

// A multi lamp "Multi" up to its offset table: the part header, the reserved address and bytes, the
// lamp head, the state block of the count given, the monitored word given (of device 1 unless told),
// the display block (the font manager's description byte and font type given: 2 is its cell of 8
// dots) and the group byte given; its part number.
std::string MultiLampHead(uint8_t states, uint8_t groupByte, uint32_t monitored, uint8_t fontType,
                          uint16_t number = 1, uint8_t fontDescription = 2, uint8_t monitoredDevice = 1);
// A multi lamp state without a design: the design flag, no entries, its message number, colour code
// and text.
std::string MultiLampState(uint16_t message, uint8_t colour, const std::string& text);

// The operation kinds, each once: the bit, word, screen and print buttons and commands, the key
// button, the script command, the timer, a part group of a word button, and the multi button and
// the multi-function command "Go", each of a key action (Enter) and a script action (script 2): the
// button's first member a key button, the command's a key command, each second member a script
// command. The key command and the script button stand in a screen only as members. Addresses are
// bit 3 of word 100 and the words 200 and 300 to 302 of the word device (station 0); the screens gone to are
// 1 and 2; scripts 1 and 2; no design, picture or message text is named.
std::vector<PartGolden> OperationPartGoldens();
// The security group numbers a library screen's parts keep after their blocks, in stored order: a
// button both (the editor's level B, then level A), the multi lamp the first (level B) and a zero.
struct LibraryGroups
{
    int32_t first;
    int32_t second;
};
// The same parts as a library screen stores them.
std::vector<PartGolden> LibraryOperationPartGoldens(const LibraryGroups& groups);
} // namespace golden410
