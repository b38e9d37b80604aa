// The format-2.60 files as their layout tables give the bytes, built field by field with ExpectedBytes:
// the screen documents (the base screen "MAIN", 320 x 240, colour code 5, input order 1; the popup "AB",
// 200 x 100, colour code 9, its title of font 4; the library screen "LIB1", 640 x 480), their figure and
// part records and object-table entries, and the binary project file of 1400 + 80N bytes.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ExpectedBytes.h"

namespace golden260
{
// The screen table of the screen itself alone, and its word.
std::string OwnScreenTable(int16_t number);

// A base screen as the screen document layout places it: the 52-byte header, the padded title, the
// figure area, the screen table, the part area, the script list, the object table and the closing block.
std::string BaseScreen(const std::string& figures, const std::string& parts, const std::string& entries,
                       const std::string& screenTable, int16_t number = 3);
// Where the part area of a base screen of these figures and this screen table starts.
uint32_t BaseScreenPartOffset(const std::string& figures, const std::string& screenTable);

// A library screen "LIB1" (number 4) in the layout the later formats share with 2.60: the header (the
// version bytes 20 to 22), the title and its 8 further bytes, the figure area, an empty library table
// and its word, the part area, the script list, the object table and the library's two closing blocks
// (the used addresses and an empty picture list).
std::string LibraryScreen(const std::string& figures, const std::string& parts, const std::string& entries);

// A popup screen "AB" whose byte 9 holds the option bits: its header, title font and title, the figure
// area, the part area (a popup has no screen table), the script list, the object table and the closing
// block.
std::string PopupScreen(uint8_t optionBits, int16_t number = 2);

// A part-area group marker: its 12-byte lead block with the member count.
std::string PartGroup(int16_t count);
// A figure group marker (tag 4): 16 bytes, the member count at 12.
std::string FigureGroup(uint16_t count);
// The 20-byte header of a tag-2 figure: the selector, line style 3, width 2, at (10, 20) 30 by 40,
// byte 14 1 (kept), fill on, colours 4 and 6, fill pattern 8.
ExpectedBytes FigureHeader(uint8_t selector);
// The tag-2 figures of that header: a line from (1, 2) to (3, 4); an ellipse (selector 6, body byte 4); a
// fixed polygon of six corners (selector 3, body byte 6); a polyline (selector 3, kind 1) or polygon
// (selector 5, kind 2) of n = 3 with four stored points; a paint fill at (15, 25); an arc (selector 6,
// body byte 5) or a pie (body byte 3) with the four arc values 1 to 4 at body bytes 12 to 18.
std::string LineFigure();
std::string EllipseFigure();
std::string HexagonFigure();
std::string PointListFigure(uint8_t kind);
std::string PaintFigure();
// A rectangle (selector 4) of rounded corners (code 1) of value 4 whose corner is (40, 60).
std::string RectangleFigure();
std::string RoundFigure(uint8_t subKind);
// A text figure "Hi" (tag 3) of the style byte: its 36-byte header and padded text.
std::string TextFigure(uint8_t style);
// A timer (kind 58) of the comment: the lead block, a condition of none, its object block, comment,
// interval block (constant 250) and address.
std::string Timer(const std::string& comment);
// The body of a screen change (screen button and command) of the comment and mode (50: screen 2; 70:
// screen 7000 at (5, 6) unless told; 71: screen 3), its screen number not from its address: the action
// head (object number 1, notify off), the action text, the mode's block and, for 70 and 71, the unused
// address.
std::string ScreenAction(uint8_t mode, const std::string& comment, int16_t popupX = 5, int16_t popupY = 6);
// The body of a bit operation whose operation code 1 and flag 0x20 give the editor's operation 2, its
// operated bit cleared: the action head, the action text, the action block, the address and the kept word.
std::string BitAction(const std::string& comment);
// The body of a key button of the key code (its value 3, data type 6): the action head, the action text,
// the action block with the key mark, the unused address and the word of the data type.
std::string KeyAction(int32_t keyCode, const std::string& comment);
// The body of a word operation of the constants layout ('3'): the value 42 of type 1 into one word of an
// unused address, after the 8-byte head and the comment.
std::string WordAction(const std::string& comment);
// The body of a print operation (print mode 128, its first flag 1) and of a script command (script 3,
// or the one given): the 8-byte action block, the comment, the print block or the script number.
std::string PrintAction(const std::string& comment);
std::string ScriptAction(const std::string& comment, int32_t script = 3);
// A lamp of the comment: a condition of none, lamp kind 1 of the 30 by 20 design 4 (mode 1) with one item
// in its first list, colours 1 and 2, text flags 0x11, the texts "Off" and "On".
std::string Lamp(const std::string& comment);
// A picture display of the comment: the 24-byte part header, one picture (number 1) switched by an unused
// address, the first pair flag, display code 0x30, 50 by 40, four unused pair addresses.
std::string PictureDisplay(const std::string& comment);
// A pie chart of the comment: kind 3 (the editor's 2), data type code 1, 60 by 50, one sector of an unused
// address, colours 1 and 2 and pattern 7.
std::string PieChart(const std::string& comment);
// A message switch of the comment and of the entries, each "M" of colours 1 and 2 with its flag, switched
// by an unused address in mode 0, 70 by 30, its texts typed.
std::string MessageSwitch(const std::string& comment, int16_t entries = 1);
// A message display of the comment and of the sources (each an unused address of data kind 1), its texts
// typed, 70 by 30, the second text "Txt", neither control address in use, tail colours 1 and 2.
std::string MessageDisplay(const std::string& comment, uint8_t sources = 1);
// A meter of the comment and of the ranges (each of colour 3 and bound 50, the last ending at the maximum,
// as the current format stores it): kind 1 (the editor's 0), data-type code 1, minimum 0 and maximum 100,
// an unused address, 60 by 50, scale values 1 and 1, the range flag.
std::string Meter(const std::string& comment, uint8_t ranges = 1);
// A trend chart of the comment and of the pens (each of channel 1 and colour 2): chart kind 0, display-mode
// code 2 (the editor's 0), unused addresses, values B 40 and A 100, limits 0 and 100, 60 by 50, no limits
// used, the first scale's caption "Up" and an empty second one.
std::string TrendChart(const std::string& comment, uint8_t pens = 1);
// A selector switch of the comment in mode 4 (both layers, three positions "L", "M" and "R" of values 0 to
// 2 and colours 1 to 3, unused addresses, the first initial), a 40 by 30 frame of the frame items, each
// layer 40 by 30 at the anchor with no items, the extent (40, 30) of colour 4 and no condition.
std::string SelectorSwitch(const std::string& comment, uint8_t frameItems = 0);
// A potentiometer of the comment: the range flag 1, input-condition code 2 (the editor's 0), limits 100 and
// 0, an unused address, a 40 by 30 first layout of the items, the other two layouts 40 by 30 at the anchor.
std::string PotentioMeter(const std::string& comment, uint8_t firstItems = 0);
// A numeric display of the comment: data-type code 1 in 4 digits, colours 1 and 2, 50 by 20, the
// second limit 100 and the first 0 as values, every address unused.
std::string NumDisplay(const std::string& comment);
// A numeric input of the comment: extents 50 and 20, 4 digits of data-type code 1, keypad screen 3001,
// the second limit 100 and the first 0 as values, every address unused, a condition of none.
std::string NumInput(const std::string& comment);
// A character input of the comment: extents 80 and 20, 16 characters shown in 8, value 1000, both
// addresses unused, a condition of none.
std::string ChrInput(const std::string& comment);
// A calendar of the comment: the format text "HM" before it with their joint padding, plate colour 2,
// display kind 0, no fixed parts, an unused address, 60 by 20.
std::string Calendar(const std::string& comment);
// An alarm list display of the comment: one alarm word of mask 0xFFFF on an unused address with its 16
// words 0 to 15, line height 16, colours 1, 2 and 3, the entry-bits switch on, 100 by 60.
std::string AlarmList(const std::string& comment);
// An alarm log of the comment: value 3, line height 16, colour numbers 7, 21, 25, 29, 246 and 5, the
// list area (14, 24) to (201, 114), six columns "T1" to "T6" (text numbers 11 to 14 for the first four),
// 200 by 120.
std::string AlarmLog(const std::string& comment);
// A bar graph of the comment: one bar on an unused address (colours 3, 7, 5 and 3, pattern 2), direction
// 2, data-type code 11, colour 5, the range 1000, 0 and 100, the limit of bit 1 900, 60 by 20, the scale
// blocks with the caption shown and the caption "B".
std::string BarGraph(const std::string& comment);
// A command of the body: the lead block, a condition of none, the body.
std::string CommandOf(const std::string& action);
// A screen command of the mode, a bit command and a word command: the lead block, the timer's condition, the body.
std::string ScreenCommand(uint8_t mode, const std::string& comment, int16_t popupX = 5, int16_t popupY = 6);
std::string BitCommand(const std::string& comment);
std::string WordCommand(const std::string& comment);

// The head of a button: lead block, block A, the operation's address, block C, the design lists, block D,
// the two labels, the kept word 0x12345678 and the condition (none when empty).
struct ButtonHeadBytes
{
    int16_t a0 = 0, a2 = 0; // block A's first two values
    int16_t width = 40, height = 30;
    uint8_t flags = 0; // bit 0x10 the operation's own address, bit 0x04 the bit button's second mode
    uint8_t onByte = 1;
    int16_t value = 9;
    uint8_t device = 0;
    uint32_t address = 0;
    int16_t v1 = 0, v2 = 0;
    uint8_t listsFlag = 3; // no design lists applied
    uint8_t designKind = 1;
    std::vector<uint32_t> firstList, secondList;
    uint8_t colour1 = 1, colour2 = 2, fontCode = 1, fontKind = 1, alignment = 1, style1 = 2, style2 = 9;
    uint8_t textFlags = 0x11, textSource = 0;
    int16_t message1 = 0, message2 = 0;
    std::string label1 = "Off", label2 = "On";
    std::string condition;
};
std::string ButtonHead(const ButtonHeadBytes& head);
// An object-table entry of the category and kind code for a record at the offset, its body bodyAt bytes
// after it (a command's lead block and condition of none).
std::string Entry(uint8_t category, uint8_t kindCode, uint32_t offset, uint32_t bodyAt = 24);

// A record of the part area: a group marker (category 0, no entry) or a part with its entry's category
// and kind code.
struct StoredPart
{
    std::string bytes;
    uint8_t category = 0;
    uint8_t kindCode = 0;
    uint32_t bodyAt = 24; // where the body starts after the record's offset
};
// A base screen of the figures and the parts, each part named in the object table at its offset.
std::string BaseScreenOfParts(const std::string& figures, const std::vector<StoredPart>& parts,
                              int16_t number);

// A popup screen (option bits 0) of the figures and the parts, each part named in the object table.
std::string PopupScreenOfParts(const std::string& figures, const std::vector<StoredPart>& parts, int16_t number);
// The part area of the parts from the offset, and their object-table entries (a group marker has none).
std::pair<std::string, std::string> PartArea(const std::vector<StoredPart>& parts, uint32_t offset);
// The 24-byte part header before a part's body.
ExpectedBytes PartHead();
// An address of no device: device 0, number 0.
ExpectedBytes& UnusedAddress(ExpectedBytes& bytes);

// One figure of each tag-2 kind built, a text figure and a figure group of a line and a text figure: the
// line, ellipse, fixed polygon of six corners, polyline, polygon, paint fill, arc, pie and rectangle.
std::string EveryFigureKind();
int EveryFigureKindObjects();
// A part group of a timer and a timer alone, then screen commands of the modes 50, 70 and 71, a bit
// command, a word command, a print command, a script command, a lamp, a picture display, a pie chart, a
// message switch, a message display, a print button, a word button, screen buttons of the three modes, a
// key button of key 243, a bit button, a meter, a trend chart, a selector switch, a potentiometer, a
// numeric display, a numeric input, a character input, a calendar, an alarm list display, an alarm log and
// a bar graph; the popups of mode 70 at the place given, the script command running the script given.
std::vector<StoredPart> EveryPartKind(int16_t popupX = 5, int16_t popupY = 6, int32_t script = 3);
int EveryPartKindObjects();

// Block 1 of the binary project file: header word, version bytes at 4, 5, 6, header number, model code,
// sub-code and the model triple.
struct HeaderBytes
{
    uint8_t versionFirst = 2;
    uint8_t versionSecond = 0x60;
    uint8_t versionThird = 0;
    uint8_t model = 21;
    uint8_t first = 5;
    uint8_t second = 23;
    uint8_t third = 2;
};
std::string Header(const HeaderBytes& h);
// The fixed part up to its end at 1400: the header, zeros to the identity block, the identity block
// (name, password, two texts, a value), zeros to the end.
std::string ProjectFile(const std::string& password, const HeaderBytes& header = {});
// A project of two alarm channels: the fixed part with values in the blocks the load checks (address A
// on device 1 at 30, address E at 40), the two channels (masks, code, address 50 and 51 on device 1) and
// their 32 message pairs.
std::string ProjectOfTwoChannels(const HeaderBytes& header = {});

// A value into the file at the offset its layout table gives.
template <typename T> void Put(std::string& bytes, size_t offset, T value)
{
    std::memcpy(&bytes[offset], &value, sizeof value);
}
void PutAddress(std::string& bytes, size_t offset, uint8_t device, uint32_t number, uint8_t bit = 255);
} // namespace golden260
