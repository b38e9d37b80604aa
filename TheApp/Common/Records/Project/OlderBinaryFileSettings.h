// The settings of the format-2.70 (and 2.30) binary project file that no later format keeps a word for, each named
// after the block that stores it. A project of that format opens with them; saving it in the current
// format keeps them only while the project is open. Flags count as on only when 1; the addresses are
// device-manager handles (0: none).
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

struct OlderBinaryFileSettings
{
    // the system block's flags 5 to 8 and its byte
    uint32_t m_SystemFlag5 = 0;
    uint32_t m_SystemByte = 0;
    uint32_t m_SystemFlag6 = 0; // stored inverted
    uint32_t m_SystemFlag7 = 0;
    uint32_t m_SystemFlag8 = 0;
    // serial port 2 beside the port parameters the project settings mirror
    uint32_t m_Serial2Code = 0; // 0 to 15
    uint32_t m_Serial2Flag2 = 0;
    uint32_t m_Serial2Flag3 = 0;
    uint32_t m_Serial2Byte = 0;
    uint32_t m_Serial2Value = 0; // kept with the address
    uint32_t m_Serial2Address = 0;
    uint32_t m_Serial2AddressUsed = 0;
    // the link block
    uint32_t m_LinkFlag1 = 1;
    uint32_t m_LinkFlag2 = 0;
    uint32_t m_LinkAddress = 0;
    // the option word (its fifteen flags are the project settings' option flags) and the option block
    uint32_t m_OptionFlag16 = 0;
    uint32_t m_OptionBaudRate = 115200;
    uint32_t m_OptionFlag17 = 1;
    uint16_t m_OptionValue = 0;
    std::array<uint32_t, 4> m_OptionBitFlags = {}; // bit flags 1 to 4
    uint32_t m_OptionFlag18 = 1;
    uint16_t m_OptionValue2 = 0;
    uint32_t m_OptionAddressUsed = 0;
    uint32_t m_OptionAddress = 0;
    // the code block: values 1 to 5 and 1 to 3, 0 none
    uint32_t m_CodeValue1 = 0;
    uint32_t m_CodeFlag1 = 0;
    uint32_t m_CodeFlag2 = 0;
    uint32_t m_CodeValue2 = 0;
    // the device-log list's flag as the project settings hold it, and the extension block's flag
    uint32_t m_DeviceLogFlag = 0;
    uint32_t m_ExtensionFlag = 0;
    // the alarm log's flags 3 and 4 (1, 2 and 5 switch its three addresses) and its two outputs: five
    // flags each, the first switching the output's address
    uint32_t m_AlarmLogFlag3 = 0;
    uint32_t m_AlarmLogFlag4 = 0;
    std::array<uint32_t, 5> m_AlarmOutput1Flags = {};
    uint32_t m_AlarmOutput1Address = 0;
    std::array<uint32_t, 5> m_AlarmOutput2Flags = {};
    uint32_t m_AlarmOutput2Address = 0;
    // format 2.30's option code block: its first code (0 to 9, -1 none), three byte values, its second
    // code (0 or 1, -1 none) and its flag; its remaining byte is serial port 2's byte 5 of the later file
    int32_t m_OptionCodeFirst = -1;
    std::array<int32_t, 3> m_OptionCodeValues = {};
    int32_t m_OptionCodeSecond = -1;
    uint32_t m_OptionCodeFlag = 0;
    // the panel block of the format-2.00 transfer file: its code (0 to 9), four bytes as stored, its
    // switch and its flag (-1 for a stored code outside their ranges)
    uint32_t m_PanelCode = 0;
    std::array<uint8_t, 4> m_PanelBytes = {};
    uint32_t m_PanelSwitch = 0;
    uint32_t m_PanelFlag = 0;
};

#pragma pack(pop)

static_assert(sizeof(OlderBinaryFileSettings) == 4 * 51 + 2 * 2 + 4 * 4, "OlderBinaryFileSettings layout");
