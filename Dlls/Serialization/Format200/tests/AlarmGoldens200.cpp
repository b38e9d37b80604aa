#include "AlarmGoldens200.h"

#include <algorithm>

#include "ExpectedBytes.h"

namespace AlarmGoldens200
{
namespace
{
const Address kDataPartAddress = {122, 0, 0};

// the part header, then the kind block: a byte not interpreted, the stored type, the count, the flag value
void Head(ExpectedBytes& bytes, uint8_t storedType, uint16_t count, uint32_t flagValue,
          const std::string& comment)
{
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(storedType).U16(count).U32(flagValue);
    bytes.PaddedText(comment);
    bytes.Field("", 16); // not interpreted
}

// width, height, design number, 4 bytes not interpreted, d1, d2, the two lists
void SizeBlock(ExpectedBytes& bytes, int16_t width, int16_t height, const Designs& designs)
{
    bytes.I16(width).I16(height).U16(designs.number).U32(0);
    bytes.U8(static_cast<uint8_t>(designs.firstList.size()))
        .U8(static_cast<uint8_t>(designs.secondList.size()));
    for (const auto* list : {&designs.firstList, &designs.secondList})
        for (const uint32_t item : *list)
            bytes.U32(item);
}
} // namespace

std::string AlarmListDisplayBytes(const AlarmListDisplay& display)
{
    ExpectedBytes bytes;
    Head(bytes, 29, display.count, display.flagValue, display.comment);
    // the list block: design number at 4, N at 8, the switch at 9, colours at 10, 11 and 24, the text
    // style at 29, the scale codes at 30 and 31
    bytes.U32(0).I16(display.designNumber).U16(0);
    bytes.U8(static_cast<uint8_t>(display.entries.size())).U8(display.listSwitch);
    bytes.U8(display.colours[0]).U8(display.colours[1]).Field("", 12).U8(display.colours[2]).Field("", 4);
    bytes.U8(display.textStyle).U8(display.horizontalScale).U8(display.verticalScale).U32(0);
    PartGoldens200::AddressBytes(bytes, display.listAddress);
    bytes.U16(display.rowSetting).U8(display.firstOption).U8(display.secondOption).U8(display.modeCode);
    bytes.U8(display.thirdOption).U8(display.entryMode).U8(display.fourthOption);
    for (const AlarmEntry& entry : display.entries)
    {
        bytes.U16(entry.firstMask).U16(entry.secondMask).U32(0);
        PartGoldens200::AddressBytes(bytes, entry.address);
    }
    SizeBlock(bytes, display.width, display.height, display.designs);
    bytes.U8(0).U8(display.valueCode).U8(display.valueSwitch).U8(0);
    bytes.I16(display.firstValue).I16(display.secondValue);
    for (const AlarmEntry& entry : display.entries)
        for (const int16_t value : entry.values)
            bytes.I16(value);
    return bytes.Bytes();
}

std::string AlarmLogBytes(const AlarmLog& log)
{
    ExpectedBytes bytes;
    Head(bytes, 31, log.count, log.flagValue, log.comment);
    // the log block: design number at 4, the switch at 8, six colours at 9 to 14, font code, text style
    // and scale codes at 32 to 35, the row setting at 42, row mode and option flags at 48 and 49, the
    // positions at 52 and 54
    bytes.U32(0).I16(log.designNumber).U16(0).U8(log.logSwitch);
    for (const uint8_t colour : log.colours)
        bytes.U8(colour);
    bytes.Field("", 17).U8(log.fontCode).U8(log.textStyle).U8(log.horizontalScale).U8(log.verticalScale);
    bytes.Field("", 6).U16(log.rowSetting).U32(0).U8(log.rowMode).U8(log.optionFlags).U16(0);
    bytes.U16(log.firstPosition).U16(log.secondPosition).Raw(log.logTail);
    // each group: 2 bytes not interpreted, its number, byte 3 (1), its value, its flags, 2 bytes; its text
    for (size_t i = 0; i < log.groups.size(); ++i)
    {
        const ColumnGroup& group = log.groups[i];
        bytes.U16(0).U8(static_cast<uint8_t>(i + 1)).U8(1).U8(group.value).U8(group.flags).U16(0);
        bytes.PaddedText(group.text);
    }
    SizeBlock(bytes, log.width, log.height, log.designs);
    return bytes.Bytes();
}
} // namespace AlarmGoldens200

namespace golden200
{
std::vector<golden260::StoredPart> AlarmParts(const PartGoldens200::OnDevice& on)
{
    AlarmGoldens200::AlarmListDisplay list;
    list.listAddress = on(list.listAddress);
    for (AlarmGoldens200::AlarmEntry& entry : list.entries)
    {
        entry.address = on(entry.address);
        entry.values.fill(on.noAlarmScreen);
    }
    // the screen each alarm bit opens
    std::copy(on.alarmScreens.begin(), on.alarmScreens.end(), list.entries[0].values.begin());
    list.entries[1].values[0] = on.alarmScreens[1];
    if (on.moved)
    {
        // the popup on the panel's grid of 20 dots, where the goldens' lies left of the screen
        list.firstValue = 20;
        list.secondValue = 40;
    }
    return {{AlarmGoldens200::AlarmListDisplayBytes(list), 2, 29, 0},
            {AlarmGoldens200::AlarmLogBytes({}), 2, 31, 0}};
}
} // namespace golden200
