#include "AlarmParts270Goldens.h"

#include "DisplayGoldens270Inputs.h"
#include "ExpectedBytes.h"
#include "GraphicParts270Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
std::string AlarmListGolden(uint8_t device, int16_t popupX, int16_t popupY, const std::vector<uint16_t>& screens)
{
    ExpectedBytes bytes;
    // the 24-byte prefix of part 1
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    // kind header item: length 8 + 8 + 8, code 29, ordinal 1, the comment flag in 32 bits
    bytes.U8(24).U8(29).U16(1).U32(1).PaddedText("Alarms").PaddedText("Line 3");
    // offsets: the design block at 24 + 68 + 16 x 2, the extra block after its 12 bytes and 3 items
    bytes.U32(24 + 68 + 32).U32(0).U32(24 + 68 + 32 + 12 + 12).U32(0);
    // settings: value 3, pitch 16, two entries, both flags, colours 7 and 1, the list area (14, 24) to
    // (201, 131) trimmed to (131 - 24 - 1) / 19 = 5 lines (16 + 19 x 4 + 24 + 1), its inner corner,
    // colour 2, the base colour again, 0 1 1, style 1, height 2 and width 0, four zeros
    bytes.U32(0).I16(3).I16(16).U8(2).U8(3).U8(7).U8(1).I16(14).I16(24).I16(201).I16(117).I16(15).I16(25);
    bytes.U8(2).U8(7).U8(0).U8(1).U8(1).U8(1).U8(2).U8(0).U32(0);
    golden410::StoredAddress(bytes, device, 40);
    // list header entry: count 100, mode 1, flag A, sort code 2, flag B 0, entries present, flag C
    bytes.U16(100).U8(1).U8(1).U8(2).U8(0).U8(1).U8(1);
    golden410::StoredAddress(bytes.U16(0xFFFF).U16(0x0001).U32(0), device, 300);
    golden410::StoredAddress(bytes.U16(0x00FF).U16(0x8000).U32(0), device, 301);
    // design block: 200 x 120, design 9, lists of two and one
    bytes.U16(200).U16(120).U16(9).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    // extra block: 0, code 2, flag D, 0, the popup's X and Y (values -6 and 7 unless told)
    bytes.U8(0).U8(2).U8(1).U8(0).I16(popupX).I16(popupY);
    constexpr size_t kValues = 32;
    for (size_t i = 0; i < kValues; ++i)
        if (!screens.empty())
            bytes.U16(i < screens.size() ? screens[i] : 0);
        else
            bytes.U16(i == 0 ? 0xFFFF : static_cast<uint16_t>(1000 + i));
    return bytes.Bytes();
}

std::vector<golden410::PartGolden> DisplayPartGoldens(bool editorValues)
{
    constexpr uint32_t kKindItem = 24;
    // the older page keeps the alarm words and the notification address on a device of the controller
    // that has them (its device 1 counts its address digits 0 to 7, so D40 and D300 of it are none), the
    // popup on the panel's grid of 20 and, per alarm, a screen of the project or none (0): the option
    // page reads the values as screen numbers, where the golden's -1 and 1001 up name none
    constexpr int16_t kEditorPopupX = 20, kEditorPopupY = 40;
    const std::vector<uint16_t> kEditorScreens = {1, 2, 1};
    std::vector<golden410::PartGolden> parts = {
        {TYPE_ALARM_LIST_DISPLAY,
         editorValues ? AlarmListGolden(golden410::kWordDevice, kEditorPopupX, kEditorPopupY, kEditorScreens)
                      : AlarmListGolden(),
         {{0u, kKindItem}}, {}, "", {kAlarmListAreaAt}}};
    for (golden410::PartGolden& part : InputAndLogPartGoldens(editorValues))
        parts.push_back(part);
    // the graphic displays and design parts
    for (golden410::PartGolden& part : GraphicPartGoldens(editorValues))
        parts.push_back(std::move(part));
    return parts;
}
} // namespace golden270
