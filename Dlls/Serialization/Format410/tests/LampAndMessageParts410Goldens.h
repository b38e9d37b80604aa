// The pilot lamp, the message display and the message switch of format 4.10 as their layout tables
// give them, field by field: the lamp's and the switch's builders over the fields their tests set (the
// defaults are those of the records their tests fill), and the whole records of the three kinds as
// the first parts of a base screen hold them, in the installation's panel font 1 (a font the record
// fixtures' font manager does not describe, so a text measures no cell), the design double's design 77
// (two first items, one second; its text area the part less 4 a side) and the generated project's word
// device 16, with the generated message files' messages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden410
{
// A part's device address: device, station, bit (255 a word) and the number (StoredAddress writes it).
struct PartAddress
{
    uint8_t device = 0;
    uint8_t station = 0;
    uint8_t bit = 255;
    uint32_t number = 0;
};

// The lamp's fields up to its label texts: the command head and no trigger condition, the kind block
// with name and comment, the state block (size, option bits, bit tag, the two design references and
// the design source, the design items), the label block and, on a library screen, the reference
// number as 32 bits.
struct LampFields
{
    uint16_t number = 1;
    uint16_t lampNumber = 1;
    std::string name = "Pilot";
    std::string comment = "red";
    uint32_t singlePicture = 1;
    int16_t width = 41;
    int16_t height = 20;
    uint8_t options = 0x07; // bits 0 and 1 a bit tag, bit 2 option A
    uint8_t optionC = 1;
    PartAddress tag = {1, 0, 255, 200};
    uint16_t secondDesign = 102;
    uint16_t firstDesign = 101;
    uint8_t designSource = 3; // 1 the design library, 3 pictures
    std::string designItems;  // the two lists' entries, 4 bytes each
    uint8_t firstItems = 0;
    uint8_t secondItems = 0;
    uint8_t labelColour1 = 4;
    uint8_t labelColour2 = 5;
    int16_t textX = 20;
    int16_t textY = 9;
    uint8_t panelFont = 0; // the code the font manager describes the font by
    uint8_t fontKind = 5;
    uint8_t fontCode = 1;
    uint8_t verticalCode = 0;
    uint8_t horizontalCode = 3;
    uint8_t alignment = 0x11;
    uint8_t textSource = 0; // 1 the labels are messages
    uint8_t referenceByte = 44;
    int16_t message1 = 5;
    int16_t message2 = 6;
    int16_t secondSection = 4; // the first label's stored size
    bool library = false;
    int32_t reference = 0;
};
std::string LampHead(const LampFields& fields);

// The message switch's fields: the extended head, the switch's head, the list block, the selection
// address, the display block, the library screen's group, design list 1 and the messages' entries
// and texts (in message-number mode the texts stored empty).
struct MessageSwitchEntryFields
{
    uint16_t textOffset;
    uint8_t colourA;
    uint8_t colourB;
    uint8_t ownColours;
    int16_t message;
    std::string text;
};
struct MessageSwitchFields
{
    uint16_t number = 4;
    uint16_t ownNumber = 2;
    std::string name = "Sw";
    uint8_t switchingMode = 1;
    PartAddress selection = {1, 0, 255, 300};
    int16_t area[4] = {4, 4, 36, 16}; // the design's text area
    int16_t anchorX = 5;
    int16_t anchorY = 10;
    uint8_t textColour = 9;
    uint8_t plateColour = 10;
    uint8_t alignment = 0x10;
    uint8_t fontKind = 1;
    uint8_t fromMessages = 0;
    uint8_t level = 200;
    uint8_t copiedByte = 3;
    int16_t width = 40;
    int16_t height = 20;
    int16_t design = 77;
    std::string designItems = std::string("\x01\x02\x03\x04", 4);
    uint8_t firstItems = 1;
    uint8_t secondItems = 0;
    bool library = false;
    int32_t libraryLevel = 0x105;
    std::vector<MessageSwitchEntryFields> entries = {{0, 11, 12, 1, 7, "ab"}, {4, 13, 14, 0, -1, "cde"}};
};
std::string MessageSwitchBytes(const MessageSwitchFields& fields);

// "Pilot" ("red"): a lamp of 40 by 20 of design 77 bound to bit 2 of word 0x30 of device 1, its labels
// "Off" and "On" centred in colours 4 and 5, messages 1 and 2 named, security group 2.
std::string LampGolden(uint16_t number = 1, uint16_t lampNumber = 1);
// "Msg": a message display of 100 by 20 of design 77 showing "Temp \@ C" with the two words of D330
// in colour 5 on 3, message 7 named, both control addresses (D340 of two words, D341) in use in
// colours 6 and 7, security group 1.
std::string MessageDisplayGolden(uint16_t number = 2, uint16_t displayNumber = 1);
// "Mode": a message switch of 80 by 20 of design 77 on D320 in switching mode 0, its messages 1 (in
// its own colours 4 and 5) and 300 from the message files, in colour 3 on 7, security group 2; the
// font kind of the message texts that of a panel whose text kind is 0 (the generated model's), 2, or
// the one given (a colour panel's, 1).
std::string MessageSwitchGolden(uint16_t number = 3, uint16_t ownNumber = 1, uint8_t messageFontKind = 2);

// The three kinds in that order, numbered as a save of a screen holding them alone numbers them.
std::vector<PartGolden> LampAndMessagePartGoldens();
} // namespace golden410
