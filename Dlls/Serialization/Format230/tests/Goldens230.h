// The bytes of format-2.30 screen files, built from the 2.30 layout: the 48-byte header (its script
// and value words 0, as no reader takes them), the padded title, the figure area and its end marker,
// a base screen's linked-screen table and its word, the part area, two kept words, the object table of
// 24-byte entries, and the trailing area of 8-byte entries with the file's last word. The records are
// built from the 2.30 tables; the pie chart and potentiometer, whose 2.30 bodies are the 2.60 ones, from
// the 2.60 goldens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Goldens260.h"

namespace golden230
{
// A linked-screen table entry: the screen's number and its two values.
std::string LinkedScreen(int16_t number, int16_t x, int16_t y);

struct ScreenBytes
{
    std::string figures;
    std::vector<golden260::StoredPart> parts;
    std::string screenTable; // base screens only
    int16_t number = 3;
    int16_t modeWord = 1;
    uint8_t popupBits = 0; // popups only
    uint32_t lastWord = 0x5A5A0001;
    std::string title = "MAIN";
    int16_t width = 320, height = 240;
};
std::string BaseScreen(const ScreenBytes& screen);
std::string PopupScreen(const ScreenBytes& screen);
// A library screen: the base screen's head (colour code 6) with the writer's version 2.30 in bytes 20
// to 22 (0x30, 0, 2), the title, the picture list's offset and the word 0x1234 after it, the figure
// area, the linked-screen table and its word, the part area and three words (7, 9 and 11), the object
// table up to the head's word 44, then the picture list: each picture's number, the values 1, 2 and 3
// and its padded name, ended by a zero word.
struct LibraryPicture
{
    int16_t number;
    std::string name;
};
std::string LibraryScreen(const ScreenBytes& screen, const std::vector<LibraryPicture>& pictures);

// The 20-byte common block of a tag-2 figure: the figure code, line style 3, width 5, at (10, 20) 30 by
// 40, the carried bytes 12 to 15 (0x11, 0x22, 0x01, 0x01: byte 15 would be 2.60's fill flag), colours 4
// and 6, a carried byte, fill pattern 8.
ExpectedBytes FigureBlock(uint8_t figureCode);
// The tag-2 figures of that block: a line from (1, 2) to (3, 4); a fixed polygon of the shape code (3,
// 4, 5, 6 or 8) with that many corners (i, 100 + i); an ellipse (shape 4) or arc (shape 5) or pie (shape
// 3) with the four values 1 to 4 at class bytes 12 to 18; a paint fill at (15, 25); a polyline (1) or
// polygon (2) of n = 2 with three stored points (50, 51), (60, 61), (70, 71); a rectangle of rounded
// corners (code 1) of value 6 whose corner is (40, 60).
std::string LineFigure();
std::string FixedPolygon(uint8_t corners);
std::string RoundFigure(uint8_t shape);
std::string PaintFigure();
std::string PointListFigure(uint8_t kind);
std::string RectangleFigure();
// The picture figure (tag 1) of picture 5 at (10, 20), 30 by 40, its second byte 0x80.
std::string PictureFigure();
// A text figure (tag 3) of the text: the 32-byte block (at (5, 6), 10 by 4, colours 1 to 3, the font
// kind, size codes 5 and 8, the style byte 0x22, registered text 12 shown) and the padded text. A
// registered text is shown in the panel's text font: kind 1 for wide texts, else 2.
std::string TextFigure(const std::string& text, uint8_t fontKind = 1);
// The passive record (tag 4): 16 bytes, its count word at 12 set to 2 as a figure group's would be.
std::string PassiveFigure();

// Label blocks: of the mode on the address (device 1, word 100) with flags 0x5A and the format code; of
// mode 2 with the four code bytes "ABCD" and the text "D100" of five characters, one a zero byte; of mode 3
// (no label).
std::string AddressLabel(uint8_t mode, uint8_t format = 10);
std::string TextLabel(uint8_t format = 10);
std::string NoLabel();
// A command: the lead block (12, category 2), the label block, the body.
std::string CommandOf(const std::string& label, const std::string& body);

// The head of a button: lead block, frame block (A), the operation's address, state block (C), the design
// lists, the 24-byte settings block, the two texts, a word 0x12345678 and the label block.
struct ButtonHeadBytes
{
    int16_t a0 = 0, a2 = 0; // the frame block's pair
    int16_t width = 40, height = 30;
    uint8_t mode = 0; // bit 4 the operation's own address, bit 2 the bit button's second mode
    uint8_t flag = 1;
    int16_t value = 9;
    uint8_t device = 0;
    uint32_t address = 0;
    int16_t v1 = 0, v2 = 0;
    uint8_t stateByte = 3; // block C's byte 8, which 2.30 carries only
    uint8_t displayKind = 1;
    std::vector<uint32_t> firstList, secondList;
    uint8_t colour1 = 1, colour2 = 2, fontNumber = 1, fontKind = 1, fontCode = 1, size1 = 2, size2 = 9;
    std::string text1 = "Off", text2 = "On";
    std::string label = NoLabel();
};
std::string ButtonHead(const ButtonHeadBytes& head);
// A screen change body: the 8-byte head (object number 4, head flag 1), the padded comment, the mode's
// block (50 the target and a word; 70 the popup's place, (5, 6) unless told, the target and a word; 71
// the value 0 and the target), no address.
std::string ScreenAction(uint8_t mode, int16_t target, const std::string& comment, int16_t popupX = 5,
                         int16_t popupY = 6);
// The part records of the 2.30 layouts, each behind its 24-byte part header; every address unused.
// A lamp of the comment: state display mode 1, value kind 1 of the 30 by 20 design 4 with one item in its
// first list, colours 1 and 2, text flags 0x11, the texts "Off" and "On".
std::string Lamp(const std::string& comment);
// A picture display of the comment and pictures (numbers from 1), display code 0x30, 50 by 40.
std::string PictureDisplay(const std::string& comment, uint8_t pictures = 1);
// A message switch of the comment and entries, each "M" of colours 1 and 2 and flag 1, in mode 0, 70 by 30.
std::string MessageSwitch(const std::string& comment, int16_t entries = 1);
// A message display of the comment, the sources (each of data kind 1) and the texts, 70 by 30, tail
// colours 1 and 2, neither control address in use.
std::string MessageDisplay(const std::string& comment, uint8_t sources, const std::vector<std::string>& texts);
// A meter of the comment: kind 1 (the editor's 0), data-type code 1, minimum 0 and maximum 100, its
// corner (69, 69), 60 by 50.
std::string Meter(const std::string& comment);
// A trend chart of the comment and pens (each of channel 1 and colour 2): display-mode code 2, values B 40
// and A 100, limits 0 and 100, 60 by 50.
std::string TrendChart(const std::string& comment, uint8_t pens = 1);
// A calendar of the comment, then the second text "HM" with their joint padding, plate colour 2, display
// kind 0, no fixed parts, 60 by 20.
std::string Calendar(const std::string& comment);
// A numeric display of the comment from its 2.30 table: head 12 of data type byte 0, the three 8-byte
// blocks (every address unused), the settings (data format code 1, colour 1, limit flags 3), the second
// limit 100 and the first 0 as values, the second address, a 50 by 20 design table with no entries, the
// third address and the colour codes 1 and 2.
std::string NumDisplay(const std::string& comment);
// A numeric input of the comment: head 8, the settings 16 and 24 (50 by 20, data format code 1, colours 1,
// 2 and 3), block 4, the font block, both addresses unused, a design table with no entries, limit flags 3
// with the second limit 100 and the first 0, the word 12 and no label.
std::string NumInput(const std::string& comment);
// A character input of the comment: head 8, the settings 16 and 20 (80 by 20, 16 characters, colours 1 and
// 2, data type 1), block 4, the font block, the main address unused, block 4b, a design table with no
// entries, the flags, the second address unused, the word 12 and no label.
std::string ChrInput(const std::string& comment);
// A selector switch of the mode from its 2.30 table: head 12, the comment, the mode block, a 40 by 30
// table of one entry, the position design blocks of the mode (the multi-position block unless mode 1, the
// single-position one for modes 0, 1 and 3 to 6), three 16-byte position blocks (colour codes 1 to 3)
// with the texts "L", "M" and "R", two position entries (three above mode 2) of which the marked one's
// byte 1 is 1, each with its 8-byte address (unused where none is given), the 12-byte block of colour code
// 4, a word and no label.
struct SelectorSwitchBytes
{
    std::string comment;
    uint8_t mode;
    int marked = 0; // the entry that is initially selected; -1 none
    std::vector<std::string> addresses = {};
};
std::string SelectorSwitch(const SelectorSwitchBytes& selector);
// Its size as the table counts it: a design block 56 bytes, a padded text its length down to a multiple of
// 4 and 4 more.
uint32_t SelectorSwitchSize(const SelectorSwitchBytes& selector);
// An alarm list display of the comment: one alarm word of mask 0xFFFF with its 16 words 0 to 15, line
// height 16, colours 1, 2 and 3, 100 by 60; the option block's byte 6 (2.60's entry-bits switch) 0.
std::string AlarmList(const std::string& comment);
// An alarm log of the comment: the 2.60 golden's log block and design, six 8-byte columns "T1" to "T6".
std::string AlarmLog(const std::string& comment);
// A bar graph of the comment and bars (each colours 3, 7, 5 and 3, pattern 2): colour 5 in the head,
// direction 2, data-type code 11, the range 1000, 0 and 100, the second limit 900, 60 by 20.
std::string BarGraph(const std::string& comment, uint8_t bars = 1);
// Every figure kind in one figure area: the line, the fixed polygons of 3, 4, 5, 6 and 8 corners, the
// ellipse, arc and pie, the paint fill, the polyline and polygon, the rectangle, the passive record (no
// object), the picture and the text figure of the text in the font kind: 15 objects.
std::string EveryFigure(const std::string& text, uint8_t textFontKind = 1);
constexpr int kEveryFigureObjects = 15;
// A word operation's body of kind code 51: the head, the comment, the operation block (data format code 1,
// the constant 42), the target address unused and 4 bytes.
std::string WordBody(const std::string& comment);
// A group marker of the record area: a lead block of category 100 with the count of the records (a marker
// counting as one) that form the group.
std::string PartGroup(int16_t members);
// Every button and command kind: the timer, the screen commands of the three modes, a bit, word and print
// command (each behind the label block), then the screen buttons of the three modes, a key, bit, word and
// print button behind the head: 14 parts; the popups of mode 70 at the place given.
std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const ButtonHeadBytes& head,
                                                  int16_t popupX = 5, int16_t popupY = 6);
// One part of each display and input kind in the 2.30 layouts: lamp, bar graph, picture display, calendar, numeric display and input, meter,
// selector switch, trend chart, character input, message switch, alarm list display, message display and
// alarm log.
std::vector<golden260::StoredPart> EveryDisplayAndInput();
// A message of the text-set file: its number, attribute code, font number and text as stored, with its
// zero bytes.
struct StoredText
{
    int16_t number;
    uint8_t attribute;
    uint8_t font;
    std::string text;
};
// The text-set file as its layout places it: D, index entry 0 (offset 0), the entries 1 to N, the data
// area's int32 0 and the texts in order, each entry's offset from D.
std::string TextSet(const std::vector<StoredText>& texts);
} // namespace golden230
