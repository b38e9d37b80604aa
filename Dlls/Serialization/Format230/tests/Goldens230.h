// The bytes of format-2.30 screen files, built from the 2.30 layout: the 48-byte header (its script
// and value words 0, as no reader takes them), the padded title, the figure area and its end marker,
// a base screen's linked-screen table and its word, the part area, two kept words, the object table of
// 24-byte entries, and the trailing area of 8-byte entries with the file's last word. The records are
// the 2.60 goldens of the kinds 2.30 stores the same.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
};
std::string BaseScreen(const ScreenBytes& screen);
std::string PopupScreen(const ScreenBytes& screen);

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
// An alarm list display of the comment: one alarm word of mask 0xFFFF with its 16 words 0 to 15, line
// height 16, colours 1, 2 and 3, 100 by 60; the option block's byte 6 (2.60's entry-bits switch) 0.
std::string AlarmList(const std::string& comment);
// An alarm log of the comment: the 2.60 golden's log block and design, six 8-byte columns "T1" to "T6".
std::string AlarmLog(const std::string& comment);
// A bar graph of the comment and bars (each colours 3, 7, 5 and 3, pattern 2): colour 5 in the head,
// direction 2, data-type code 11, the range 1000, 0 and 100, the second limit 900, 60 by 20.
std::string BarGraph(const std::string& comment, uint8_t bars = 1);
} // namespace golden230
