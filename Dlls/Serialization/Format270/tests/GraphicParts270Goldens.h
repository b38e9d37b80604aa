// The graphic displays and design parts of format 2.70 as their layout tables give them, field by field:
// the meter, the multi lamp, the picture display, the pie chart, the trend chart, the potentiometer and
// the selector switch. A 2.70 part stores no security level, so each stores the same bytes on a base, a
// popup and a library screen. Designs are laid out by the design double (design 77, two first items and
// one second item; the potentiometer's and the selector switch's by their layer double).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden270
{
// "M1" (comment flag set): the 180-degree meter of a signed 32-bit D300 from -2 to 100, base colour 7,
// second colour 9, both scales of 4 and 2 divisions in colour 10 without a scale text, three zones of
// colours 7, 9 and 10 up to 10, -20 (unless told) and the upper limit.
std::string MeterGolden(uint8_t device = 1, int32_t secondZoneBound = -20);
// "Multi" of 100 x 40 at D300: its two states without a design, "Off" and "On" + line feed + "now",
// messages 7 and 8 in colours 4 and 5, the text centred in the font of the code and attribute given,
// style 2, height 2, width 1; its part number and kind ordinal (0 for a part not numbered).
std::string MultiLampGolden(uint8_t device = 1, uint8_t fontCode = 5, uint8_t fontAttribute = 2,
                            uint16_t number = 0);
// "V1" (comment flag set) of 100 x 60 at D200, the pair mode, both address pairs D210 to D213 and the
// pictures of the numbers given, each with its flag set.
std::string PictureDisplayGolden(const std::vector<int16_t>& pictureNumbers, uint8_t device = 1);
// "P1": the 270-degree pie chart of 32-bit BCD values in two slices, D100 in colours 3 and 4 of pattern
// 2 and D102 in 5 and 6 of pattern 7.
std::string PieChartGolden(uint8_t device = 1);
// "Tr01": a trend chart of chart kind 1 and 100 x 40, three pens, the range from the minimum given to
// 99 on the three control addresses D100 to D102, a first scale captioned "Temp" and a second without.
std::string TrendChartGolden(uint8_t device = 1, int32_t minimum = 0);
// "Flow": a potentiometer of a signed 32-bit D300 from -5 to 100 with its two items of the layer
// double; "Sel" ("pump"): a selector switch in mode 1 of two positions "On" and "Off" on D100 and D101.
// The potentiometer's data-type code (11 signed, 10 unsigned 32 bits), its range values as stored and its
// comment.
struct PotentioMeterValue
{
    uint8_t typeCode = 11;
    int32_t rangeA = 100;
    int32_t rangeB = -5;
    std::string comment;
};
std::string PotentioMeterGolden(uint8_t device = 1, const PotentioMeterValue& value = {});
std::string SelectorSwitchGolden(uint8_t device = 1);
// "Sel" ("pump") of three positions "Auto", "Off" and "Hand" (messages 11 to 13, colours 4 to 6) on D100
// to D102, the editor's value 500, made from the editor's record over the potentiometer's layout double:
// its body and items A1 and A0, the switch colour 6.
std::string SelectorSwitchOfLayoutGolden(uint8_t device = 1);
// Where a trend chart's pen count stands.
constexpr size_t kTrendPenCountAt = 24 + 8 + 12 + 16 + 5;

// The graphic displays and design parts of a 2.70 base screen of the generated project, each indexed at
// its head and at its kind section after the 24-byte prefix, on the generated controller's word device;
// with editorValues, the meter's zones rising as the older page takes them.
std::vector<golden410::PartGolden> GraphicPartGoldens(bool editorValues = false);
} // namespace golden270
