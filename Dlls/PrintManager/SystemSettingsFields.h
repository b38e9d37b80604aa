// The panel options of the project settings that the system settings blocks print, read under the
// names the report gives them. Most of these words have no other reader yet; each name below says
// which stored word holds the option, so that the readings live in one place.
#pragma once

#include <cstdint>

#include "Records/Project/ProjectSettings.h"

namespace SystemSettingsFields
{
constexpr int kSlaveCount = 15;
constexpr int kSystemOptionCount = 13; // options A to M

// The host parameter list: named typed values.
inline RecordPointerList& HostParameters(ProjectSettings& s)
{
    return s.m_TypedSettings;
}

// The O/I link: the model byte, whether it is on, the panel's number (0 master) and the slave flags,
// as the O/I link page keeps them: its station number, -1 without a link.
inline uint8_t& OiLinkModelCode(ProjectSettings& s)
{
    return s.m_Opt18;
}
inline uint32_t OiLinkEnabled(const ProjectSettings& s)
{
    return s.m_OiLinkStationRole >= 0 ? 1 : 0;
}
// 0 the master (also without a link), 1 to 15 a slave
inline int32_t OiLinkNumber(const ProjectSettings& s)
{
    return s.m_OiLinkStationRole < 0 ? 0 : s.m_OiLinkStationRole;
}
// slave 1 to 15
inline uint32_t& SlaveFlag(ProjectSettings& s, int slave)
{
    return s.m_OiLinkStationSwitches[static_cast<size_t>(slave - 1)];
}

// The system options, read where the system page writes them: the report's stored order of the
// options and numbers is the page's order of its members.
inline uint32_t& ExtendedSystem(ProjectSettings& s)
{
    return s.m_ExtendedSystem;
}
// option 0 (A) to 12 (M)
inline int32_t& SystemOption(ProjectSettings& s, int option)
{
    // Option B (switch 1281) is the binary project file's system word, unsigned as the file's words are.
    if (option == 1)
        return reinterpret_cast<int32_t&>(s.m_Opt34);
    static int32_t ProjectSettings::*const kOptions[kSystemOptionCount] = {
        &ProjectSettings::m_Choice1280, nullptr, &ProjectSettings::m_Switch1300,
        &ProjectSettings::m_Switch1295, &ProjectSettings::m_Switch1013, &ProjectSettings::m_Switch1014,
        &ProjectSettings::m_Switch1000, &ProjectSettings::m_Switch1001, &ProjectSettings::m_List1290,
        &ProjectSettings::m_Switch5123, &ProjectSettings::m_Switch1021, &ProjectSettings::m_Switch1022,
        &ProjectSettings::m_List1301};
    return s.*kOptions[option];
}
// row 38: the start screen
inline uint16_t& SystemNumber1(ProjectSettings& s)
{
    return s.m_StartScreenNumber;
}
// row 39
inline uint16_t& SystemNumber2(ProjectSettings& s)
{
    return s.m_Value1293;
}
inline uint16_t& TimedOption(ProjectSettings& s)
{
    return s.m_Value1291;
}
inline int32_t& TimedOptionFlag(ProjectSettings& s)
{
    return s.m_Switch1286;
}
inline int32_t& StepFlag(ProjectSettings& s)
{
    return s.m_Choice1285;
}
inline uint32_t& AddressedOption1(ProjectSettings& s)
{
    return s.m_Opt76;
}
inline uint32_t& AddressedOption1Handle(ProjectSettings& s)
{
    return s.m_Addr80;
}
inline int32_t& AddressedOption1SubFlag(ProjectSettings& s)
{
    return s.m_Switch1287;
}
inline uint32_t& AddressedOption2(ProjectSettings& s)
{
    return s.m_Addr56Set;
}
inline uint32_t& AddressedOption2Handle(ProjectSettings& s)
{
    return s.m_Addr56;
}
inline uint32_t& AddressedOption2Number(ProjectSettings& s)
{
    return s.m_Opt52;
}
inline uint32_t& AddressedOption3(ProjectSettings& s)
{
    return s.m_Opt98;
}
inline uint32_t& AddressedOption3Handle(ProjectSettings& s)
{
    return s.m_Addr100;
}
inline uint32_t& AddressOptionEnable(ProjectSettings& s)
{
    return s.m_Opt34b6;
}
inline uint32_t& AddressOptionHandle(ProjectSettings& s)
{
    return s.m_Addr36;
}
inline uint16_t& SerialLinkMode(ProjectSettings& s)
{
    return s.m_List1302;
}

// The printer.
inline int32_t& PrinterType(ProjectSettings& s)
{
    return s.m_PrinterKind;
}
inline int32_t& PrinterMode(ProjectSettings& s)
{
    return s.m_PrinterOption;
}
inline int32_t& PrinterOption(ProjectSettings& s)
{
    return s.m_PrinterSwitch;
}
inline int32_t& PrinterState(ProjectSettings& s)
{
    return s.m_PrinterChoice;
}

// The memory card: its folder, whether it is used, three flags and an address.
inline CString& MemoryCardFolder(ProjectSettings& s)
{
    return s.MemoryCardFolder();
}
inline uint32_t& MemoryCardEnable(ProjectSettings& s)
{
    return s.MemoryCardAddressUsed();
}
// flag 0 to 2
inline uint32_t& MemoryCardFlag(ProjectSettings& s, int flag)
{
    return s.MemoryCardOption(flag);
}
inline uint32_t& MemoryCardHandle(ProjectSettings& s)
{
    return s.MemoryCardAddress();
}

// The user protocols: the interface list, each entry a key text and a value text.
inline ProjectArraySetting& ProtocolTable(ProjectSettings& s)
{
    return s.m_CommInterfaces;
}
inline const CString& ProtocolKey(const CommInterfaceSetting& e)
{
    return e.m_ProtocolName;
}
inline const CString& ProtocolValue(const CommInterfaceSetting& e)
{
    return e.m_InterfaceName;
}

// The compatibility words: flags 1 to 5, a word not printed, flags 6 and 7.
inline uint32_t CompatibilityFlag(ProjectSettings& s, int flag)
{
    return s.m_CompatibilityFlags[static_cast<size_t>(flag <= 5 ? flag - 1 : flag)];
}

// The link registers of the link device.
inline int32_t& LinkDeviceIndex(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostSelection;
}
inline CDWordArray& LinkRegisterHandles(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostHandles;
}
inline int32_t& LinkEnable1(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostFlag1;
}
inline uint32_t& LinkHandle1(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostHandle1;
}
inline int32_t& LinkEnable2(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostFlag2;
}
inline uint32_t& LinkHandle2(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostHandle2;
}
inline int32_t& LinkFurtherFlag(ProjectSettings& s)
{
    return s.m_TextList.m_SubHostFlag3;
}

// The four limit values L0 to L3: the memory allocation's link areas, operation log and log samples.
inline int16_t Limit(ProjectSettings& s, int index)
{
    const uint16_t limits[] = {s.m_LinkAreaSizes[0], s.m_LinkAreaSizes[1], s.m_OperationLogEntryCount,
                               s.m_LogSampleCount};
    return static_cast<int16_t>(limits[index]);
}
} // namespace SystemSettingsFields
