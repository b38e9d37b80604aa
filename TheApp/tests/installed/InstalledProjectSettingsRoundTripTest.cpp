// The project settings sheet's record through the installed project manager of each series' build: the
// sheet's command hands the record to the dialog library, whose stand-in leaves every member the pages
// write at a value other than its default, as the pages' OK leaves them (the System, Memory Card, USB
// memory, Printer, Web Server, O/I Link, File Details, Contents, host interface driver and network and
// User Communication pages, and every port's use, serial settings and network values on the
// communication interface page). The project manager keeps the record (the user communications' protocols
// with the protocol manager, as the sheet's command hands them over), the project is saved, closed and
// opened again, and each member reads as it did after OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "RecordMemberRows.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "RecordingWindow.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace InstalledProjectSettingsRoundTripTests
{
using InstalledSeriesBuilds::SeriesBuild;
using RecordMemberRows::MemberRow;

// The port of the list of a kind (0 O/I Link, 1 SERIAL1, 2 SERIAL2, 4 Ethernet); null where the model has none.
LinkSetting* PortOfKind(ProjectSettings& record, int32_t kind)
{
    auto& links = record.PortList().m_Links;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
        if (auto* link = static_cast<LinkSetting*>(links.GetAt(i)); link != nullptr && link->m_Kind == kind)
            return link;
    return nullptr;
}
constexpr char kNoSuchPort[] = "no such port";
constexpr int32_t kOiLinkPort = 0;
constexpr uint32_t kOiLinkSlave = 4;
constexpr int32_t kSerial1 = 1;
constexpr int32_t kEthernet = 4;

// SERIAL1 given the last use the model allows it other than the one a new project gives it.
MemberRow<ProjectSettings> Serial1UseRow()
{
    return {"SERIAL1's use",
            [](ProjectSettings& record)
            {
                if (LinkSetting* link = PortOfKind(record, kSerial1))
                    for (INT_PTR i = link->AllowedFunctions().GetSize() - 1; i >= 0; --i)
                        if (static_cast<int32_t>(link->AllowedFunctions().GetAt(i)) != link->Function())
                        {
                            link->Function() = static_cast<int32_t>(link->AllowedFunctions().GetAt(i));
                            return;
                        }
            },
            [](ProjectSettings& record)
            {
                const LinkSetting* link = PortOfKind(record, kSerial1);
                return link == nullptr ? std::string(kNoSuchPort) : std::to_string(link->Function());
            },
            {}};
}

// SERIAL2 given to the first user communication where the model allows it, at 19200 baud, seven data
// bits and two stop bits: the port's entry and the record's copy, as the page writes both.
constexpr int32_t kSerial2 = 2;
constexpr int32_t kUserCommunication1 = 16;
constexpr int kStopBits = 3;
MemberRow<ProjectSettings> Serial2UserCommunicationRow()
{
    return {"SERIAL2's use, baud rate, data bits and stop bits",
            [](ProjectSettings& record)
            {
                auto* port = static_cast<LinkSetting2*>(PortOfKind(record, kSerial2));
                if (port == nullptr)
                    return;
                for (INT_PTR i = 0; i < port->AllowedFunctions().GetSize(); ++i)
                    if (static_cast<int32_t>(port->AllowedFunctions().GetAt(i)) == kUserCommunication1)
                        port->Function() = kUserCommunication1;
                port->PortBaudRate() = record.Serial2BaudRate() = 19200;
                port->PortDataBits() = record.Serial2DataBits() = 7;
                port->SerialParameter(kStopBits) = record.Serial2Parameter(kStopBits) = 2;
            },
            [](ProjectSettings& record)
            {
                auto* port = static_cast<LinkSetting2*>(PortOfKind(record, kSerial2));
                if (port == nullptr)
                    return std::string(kNoSuchPort);
                return RecordMemberRows::AsText(std::array<uint32_t, 7>{
                    static_cast<uint32_t>(port->Function()), port->PortBaudRate(), port->PortDataBits(),
                    port->SerialParameter(kStopBits), record.Serial2BaudRate(), record.Serial2DataBits(),
                    record.Serial2Parameter(kStopBits)});
            },
            {}};
}

// The Ethernet port's three addresses and option A, as the communication interface page's network
// part sets them, and the web server's choice, value and port on the Web Server page.
MemberRow<ProjectSettings> EthernetRow(const char* name, std::function<void(LinkSetting4&)> set,
                                       std::function<std::string(LinkSetting4&)> read)
{
    return {name,
            [set](ProjectSettings& record)
            {
                if (LinkSetting* link = PortOfKind(record, kEthernet))
                    set(*static_cast<LinkSetting4*>(link));
            },
            [read](ProjectSettings& record)
            {
                LinkSetting* link = PortOfKind(record, kEthernet);
                return link == nullptr ? std::string(kNoSuchPort) : read(*static_cast<LinkSetting4*>(link));
            },
            {}};
}
std::vector<MemberRow<ProjectSettings>> EthernetRows()
{
    using RecordMemberRows::AsText;
    return {EthernetRow(
                "Ethernet addresses and option A",
                [](LinkSetting4& port)
                {
                    port.EthernetValue(1) = 0x0A01A8C0; // 192.168.1.10
                    port.EthernetValue(2) = 0x00FFFFFF; // 255.255.255.0
                    port.EthernetValue(3) = 0x0101A8C0; // 192.168.1.1
                    port.OptionA() = 1;
                },
                [](LinkSetting4& port) { return AsText(port.m_EthernetValues); })};
}
// The expansion module page, with the number of the script the module runs (the name beside it is
// the script's own, which the page asks the script manager for).
std::vector<MemberRow<ProjectSettings>> ExpansionModuleRows()
{
    return {MEMBER_ROW(ProjectSettings, m_ExpansionModuleInUse, 1u),
            MEMBER_ROW(ProjectSettings, m_ExpansionValue, 25u),
            MEMBER_ROW(ProjectSettings, m_ExpansionScriptNumber, 3u)};
}
std::vector<MemberRow<ProjectSettings>> WebServerRows()
{
    using RecordMemberRows::AsText;
    return {EthernetRow(
        "web server's choice, value and port",
        [](LinkSetting4& port)
        {
            port.m_WebDefaults = 0;
            port.m_WebOption1 = 0;
            port.m_WebOption2 = 1;
            port.m_WebOption3 = 0;
            port.m_WebValue = 7;
            port.m_WebServerPort = 8081;
        },
        [](LinkSetting4& port)
        {
            return AsText(std::array<uint32_t, 6>{port.m_WebDefaults, port.m_WebOption1, port.m_WebOption2,
                                                  port.m_WebOption3, port.m_WebValue, port.m_WebServerPort});
        })};
}

// Each serial port's settings beyond SERIAL2's baud rate, data bits and stop bits, at a choice the
// communication interface page offers: SERIAL1 and the O/I Link port in full, SERIAL2's parity (even,
// which only the file's parity field keeps) and extension value (a user communication offers no flow
// control); the record's copies with them, as the page writes both (the extension value's one copy is
// SERIAL1's after a reopen).
constexpr int kParity = 4;
constexpr int kFlowControl = 5;
constexpr int kExtension = 6;
MemberRow<ProjectSettings> SerialPortRow(const char* name, int32_t kind,
                                         std::function<void(ProjectSettings&, LinkSetting&)> set,
                                         std::function<std::string(ProjectSettings&, LinkSetting&)> read)
{
    return {name,
            [kind, set](ProjectSettings& record)
            {
                if (LinkSetting* link = PortOfKind(record, kind))
                    set(record, *link);
            },
            [kind, read](ProjectSettings& record)
            {
                LinkSetting* link = PortOfKind(record, kind);
                return link == nullptr ? std::string(kNoSuchPort) : read(record, *link);
            },
            {}};
}
std::vector<MemberRow<ProjectSettings>> SerialPortRows()
{
    using RecordMemberRows::AsText;
    return {
        SerialPortRow(
            "SERIAL1's baud rate, data bits, stop bits, parity, flow control and extension value", kSerial1,
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting1&>(link);
                port.PortBaudRate() = record.Serial1BaudRate() = 38400;
                port.PortDataBits() = record.Serial1DataBits() = 8;
                port.SerialParameter(kStopBits) = record.Serial1Parameter(kStopBits) = 2;
                port.SerialParameter(kParity) = record.Serial1Parameter(kParity) = 1;
                port.SerialParameter(kFlowControl) = record.Serial1Parameter(kFlowControl) =
                    port.SerialParameter(kFlowControl) == 0 ? 1 : 0;
                port.SerialParameter(kExtension) = record.Serial1Parameter(kExtension) = 1;
            },
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting1&>(link);
                return AsText(std::array<uint32_t, 12>{
                    port.PortBaudRate(), port.PortDataBits(), port.SerialParameter(kStopBits),
                    port.SerialParameter(kParity), port.SerialParameter(kFlowControl),
                    port.SerialParameter(kExtension), record.Serial1BaudRate(), record.Serial1DataBits(),
                    record.Serial1Parameter(kStopBits), record.Serial1Parameter(kParity),
                    record.Serial1Parameter(kFlowControl), record.Serial1Parameter(kExtension)});
            }),
        SerialPortRow(
            "SERIAL2's parity and extension value", kSerial2,
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting2&>(link);
                port.SerialParameter(kParity) = record.Serial2Parameter(kParity) = 2;
                port.SerialParameter(kExtension) = 2;
            },
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting2&>(link);
                return AsText(std::array<uint32_t, 3>{port.SerialParameter(kParity), port.SerialParameter(kExtension),
                                                      record.Serial2Parameter(kParity)});
            }),
        SerialPortRow(
            "the O/I Link port's baud rate, data bits, stop bits and parity", kOiLinkPort,
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting0&>(link);
                port.PortBaudRate() = record.OiLinkBaudRate() = 38400;
                port.PortDataBits() = 7;
                port.SerialParameter(kStopBits) = 2;
                port.SerialParameter(kParity) = 2;
            },
            [](ProjectSettings& record, LinkSetting& link)
            {
                auto& port = static_cast<LinkSetting0&>(link);
                return AsText(std::array<uint32_t, 5>{port.PortBaudRate(), port.PortDataBits(),
                                                      port.SerialParameter(kStopBits), port.SerialParameter(kParity),
                                                      record.OiLinkBaudRate()});
            }),
    };
}

// The network channels 1 and 2 given the second and third user communications, each with its
// connection mode, remote address and two ports, as the communication interface page's channel part
// leaves them (the record's shared address and mode are the last such channel's).
std::vector<MemberRow<ProjectSettings>> NetworkChannelRows()
{
    struct Channel
    {
        int32_t kind;
        int32_t use;
        int32_t mode;
        uint32_t address;
    };
    const Channel channels[] = {{7, 32, 1, 0x1E01A8C0}, {8, 64, 3, 0x1F01A8C0}}; // 192.168.1.30 and .31
    std::vector<MemberRow<ProjectSettings>> rows;
    for (const Channel& channel : channels)
        rows.push_back(
            {channel.kind == 7 ? "network channel 1" : "network channel 2",
             [channel](ProjectSettings& record)
             {
                 auto* port = static_cast<NetworkChannelSetting*>(PortOfKind(record, channel.kind));
                 if (port == nullptr)
                     return;
                 port->Function() = channel.use;
                 port->m_Mode = record.m_ChannelMode = channel.mode;
                 port->m_RemoteAddress = record.m_ChannelAddress = channel.address;
                 port->m_PortA = 5000 + static_cast<uint32_t>(channel.kind);
                 port->m_PortB = 6000 + static_cast<uint32_t>(channel.kind);
             },
             [channel](ProjectSettings& record)
             {
                 auto* port = static_cast<NetworkChannelSetting*>(PortOfKind(record, channel.kind));
                 if (port == nullptr)
                     return std::string(kNoSuchPort);
                 return RecordMemberRows::AsText(std::array<uint32_t, 5>{
                     static_cast<uint32_t>(port->Function()), static_cast<uint32_t>(port->m_Mode),
                     port->m_RemoteAddress, port->m_PortA, port->m_PortB});
             },
             {}});
    rows.push_back({"the channels' shared mode and address",
                    [](ProjectSettings&) {},
                    [](ProjectSettings& record)
                    {
                        if (PortOfKind(record, 8) == nullptr)
                            return std::string(kNoSuchPort);
                        return std::to_string(record.m_ChannelMode) + "," + std::to_string(record.m_ChannelAddress);
                    },
                    {}});
    return rows;
}

// The host interface driver page: the protocol's three parameters and its fourth switch (on in a new
// project), its three link values, and the host link's address block (the link address with its two options, the station block's switch,
// first address and size).
std::vector<MemberRow<ProjectSettings>> HostDriverRows()
{
    return {MEMBER_ROW(ProjectSettings, m_HostLinkValue2, uint16_t{7}),
            MEMBER_ROW(ProjectSettings, m_ProtocolParameter2, int16_t{3}),
            MEMBER_ROW(ProjectSettings, m_HostLinkValue1, uint16_t{9}),
            MEMBER_ROW(ProjectSettings, m_ProtocolParameterFlag, 0u),
            MEMBER_ROW(ProjectSettings, m_HostLinkValue3, uint16_t{8}),
            MEMBER_ROW(ProjectSettings, m_HostLinkValue4, uint16_t{40}),
            MEMBER_ROW(ProjectSettings, m_HostLinkValue5, uint16_t{2}),
            MEMBER_ROW(ProjectSettings, m_LinkAddressEnabled, 1u),
            ADDRESS_ROW(ProjectSettings, m_LinkAddressHandle, "D00300"),
            MEMBER_ROW(ProjectSettings, m_LinkOptionA, 0u),
            MEMBER_ROW(ProjectSettings, m_LinkOptionB, 0u),
            MEMBER_ROW(ProjectSettings, m_StationBlockEnabled, 1u),
            ADDRESS_ROW(ProjectSettings, m_StationBlockHandle, "D00400"),
            MEMBER_ROW(ProjectSettings, m_StationBlockCount, int16_t{16})};
}

// The host interface network page: two stations' addresses and ports and the first station's four
// values, as the station list's cells and the host station dialog leave them.
std::vector<MemberRow<ProjectSettings>> HostNetworkRows()
{
    using RecordMemberRows::AsText;
    return {{"host stations 1 and 2",
             [](ProjectSettings& record)
             {
                 record.m_HostTexts[0] = {"192.168.1.20", 5001};
                 record.m_HostTexts[1] = {"10.0.0.7", 8500};
                 record.m_HostValues[0] = {1, 2, 3, 4};
             },
             [](ProjectSettings& record)
             {
                 return AsText(record.m_HostTexts[0].m_Text) + AsText(record.m_HostTexts[0].m_Port) +
                        AsText(record.m_HostTexts[1].m_Text) + AsText(record.m_HostTexts[1].m_Port) +
                        AsText(record.m_HostValues[0]);
             },
             {}}};
}

// The text the trigger library keeps under a condition's number, its blanks left out (a condition made
// again from its stored address takes the device manager's spacing).
std::string ConditionText(uint32_t handle)
{
    CString kept;
    if (handle == 0 ||
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, handle, reinterpret_cast<LPARAM>(&kept)) == 0)
        return "no condition";
    kept.Remove(' ');
    return RecordMemberRows::AsText(kept);
}

// The User Communication page: the first user communication's interface given a protocol of its own
// (its name and value, as the protocol settings dialog leaves them) with one command (its comment,
// type, two addresses, values, option and trigger, as the command dialog leaves it) and four data elements
// (a constant text, a byte count, device data from an address and a check code, as the data-setting
// dialog leaves them).
MemberRow<ProjectSettings> UserCommunicationProtocolRow()
{
    using RecordMemberRows::AddressName;
    using RecordMemberRows::AsText;
    return {"the first user communication's protocol",
            [](ProjectSettings& record)
            {
                auto& interfaces = record.m_CommInterfaces.m_Interfaces;
                if (interfaces.GetSize() == 0 || interfaces[0] == nullptr)
                    return;
                CommInterfaceSetting& protocol = *interfaces[0];
                protocol.m_ProtocolName = "PumpLink";
                protocol.m_ProtocolValue = 35;
                auto* command = protocol.m_UserComms.AddNew();
                command->m_CommandName = "Read level";
                command->m_CommandMode = 1;
                command->m_CommandAddress1 = RecordMemberRows::RegisteredAddress("D00700");
                command->m_CommandAddress2 = RecordMemberRows::RegisteredAddress("D00710");
                command->m_CommandValue1 = 12;
                command->m_CommandValue2 = 3;
                command->m_CommandOption = 1;
                // The trigger on a bit, as the command dialog's OK has the library check and store it.
                command->m_Trigger.m_ConditionKind = 2;
                FigureTextRecord request;
                request.m_FirstConditionText = "X0171";
                request.m_FirstConditionMarker = 0;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION,
                           reinterpret_cast<WPARAM>(&command->m_Trigger), reinterpret_cast<LPARAM>(&request));
                TriggerConditionSetting kept;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&kept),
                           reinterpret_cast<LPARAM>(&request));
                command->m_Trigger.m_ConditionNumbers[0] = kept.m_ConditionNumbers[0];
                auto* text = command->m_SubCommands.AddNew<TextSubCommand>();
                text->m_Text = "LV?";
                text->m_CommandMode = 1;
                auto* count = command->m_SubCommands.AddNew<ByteCountSubCommand>();
                count->m_ByteCount = 4;
                count->m_CommandMode = 1;
                auto* data = command->m_SubCommands.AddNew<DeviceDataSubCommand>();
                data->m_DataAddress = RecordMemberRows::RegisteredAddress("D00720");
                data->m_ItemCount = 3;
                data->m_ItemWidth = 2;
                data->m_CommandMode = 1;
                auto* check = command->m_SubCommands.AddNew<CheckCodeSubCommand>();
                check->m_StartPosition = 2;
                check->m_CheckSize = 1;
                check->m_CommandMode = 1;
            },
            [](ProjectSettings& record)
            {
                const auto& interfaces = record.m_CommInterfaces.m_Interfaces;
                if (interfaces.GetSize() == 0 || interfaces[0] == nullptr)
                    return std::string("no interface");
                const CommInterfaceSetting& protocol = *interfaces[0];
                std::string text = AsText(protocol.m_ProtocolName) + AsText(protocol.m_ProtocolValue);
                for (int c = 0; c < protocol.m_UserComms.GetSize(); ++c)
                {
                    const UserCommSetting& command = *protocol.m_UserComms[c];
                    text += " [" + AsText(command.m_CommandName) + AsText(command.m_CommandMode) +
                            AddressName(command.m_CommandAddress1) + AddressName(command.m_CommandAddress2) +
                            AsText(command.m_CommandValue1) + "," + AsText(command.m_CommandValue2) + "," +
                            AsText(command.m_CommandOption) + " when " + AsText(command.m_Trigger.m_ConditionKind) +
                            ":" + ConditionText(command.m_Trigger.ConditionHandle());
                    for (int e = 0; e < command.m_SubCommands.GetSize(); ++e)
                    {
                        const SubCommand& element = *command.m_SubCommands[e];
                        text += " " + AsText(element.m_Kind) + ":";
                        if (const CString* constant = ConstantTextOf(element))
                            text += AsText(*constant);
                        else if (element.m_Kind == 6)
                            text += AsText(static_cast<const ByteCountSubCommand&>(element).m_ByteCount);
                        else if (element.m_Kind == 2)
                        {
                            const auto& data = static_cast<const DeviceDataSubCommand&>(element);
                            text += AddressName(data.m_DataAddress) + AsText(data.m_ItemCount) + "," +
                                    AsText(data.m_ItemWidth);
                        }
                        else if (element.m_Kind == 5)
                        {
                            const auto& check = static_cast<const CheckCodeSubCommand&>(element);
                            text += AsText(check.m_StartPosition) + "," + AsText(check.m_CheckSize);
                        }
                    }
                    text += "]";
                }
                return text;
            },
            {}};
}

MemberRow<ProjectSettings> CardOptionRow(int index)
{
    static const char* const names[] = {"memory card option 0", "memory card option 1", "memory card option 2",
                                        "memory card option 3"};
    return {names[index], [index](ProjectSettings& record) { record.MemoryCardOption(index) = 1; },
            [index](ProjectSettings& record) { return std::to_string(record.MemoryCardOption(index)); },
            {}};
}

std::vector<MemberRow<ProjectSettings>> ProjectSettingsRows()
{
    const std::array<uint32_t, 15> stations = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    return {
        // the System page
        MEMBER_ROW(ProjectSettings, m_StartScreenNumber, uint16_t{12}),
        MEMBER_ROW(ProjectSettings, m_Value1291, uint16_t{37}),
        MEMBER_ROW(ProjectSettings, m_Value1293, uint16_t{345}),
        MEMBER_ROW(ProjectSettings, m_Value1305, uint16_t{46}),
        MEMBER_ROW(ProjectSettings, m_Choice1280, 1),
        MEMBER_ROW(ProjectSettings, m_Choice1285, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1013, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1286, 1),
        MEMBER_ROW(ProjectSettings, m_List1290, 2),
        MEMBER_ROW(ProjectSettings, m_Switch1014, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1000, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1021, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1300, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1001, 0),
        MEMBER_ROW(ProjectSettings, m_Switch1022, 0),
        MEMBER_ROW(ProjectSettings, m_List1301, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1287, 1),
        MEMBER_ROW(ProjectSettings, m_Switch5123, 1),
        MEMBER_ROW(ProjectSettings, m_Switch1295, 1),
        MEMBER_ROW(ProjectSettings, m_List1302, uint16_t{1}),
        MEMBER_ROW(ProjectSettings, m_Switch5278, 1),
        MEMBER_ROW(ProjectSettings, m_Switch5343, 1),
        MEMBER_ROW(ProjectSettings, m_Opt98, 1u),
        MEMBER_ROW(ProjectSettings, m_Opt34b6, 1u),
        MEMBER_ROW(ProjectSettings, m_Addr56Set, 1u),
        MEMBER_ROW(ProjectSettings, m_Opt52, 300u),
        // the memory allocation's operation log entry count, kept with the project settings
        MEMBER_ROW(ProjectSettings, m_OperationLogEntryCount, uint16_t{300}),
        MEMBER_ROW(ProjectSettings, m_Opt76, 1u),
        MEMBER_ROW(ProjectSettings, m_Opt68, 1u),
        MEMBER_ROW(ProjectSettings, m_Opt70, int16_t{3}),
        ADDRESS_ROW(ProjectSettings, m_Addr80, "D00180"),
        ADDRESS_ROW(ProjectSettings, m_Addr56, "D00134"),
        ADDRESS_ROW(ProjectSettings, m_Addr100, "D00200"),
        ADDRESS_ROW(ProjectSettings, m_Addr36, "D05150"),
        // the host interface driver page
        MEMBER_ROW(ProjectSettings, m_HostProtocolOption, 1u),
        // the Memory Card page
        MEMBER_ROW(ProjectSettings, m_Text124, CString("LOGS01")),
        MEMBER_ROW(ProjectSettings, m_Opt112b0, 1u),
        ADDRESS_ROW(ProjectSettings, m_Addr116, "Y0116"),
        CardOptionRow(0),
        CardOptionRow(1),
        CardOptionRow(2),
        CardOptionRow(3),
        // the USB memory page
        MEMBER_ROW(ProjectSettings, m_UsbMemorySwitch1, 1),
        MEMBER_ROW(ProjectSettings, m_UsbMemorySwitch2, 1),
        MEMBER_ROW(ProjectSettings, m_UsbMemoryValue1, int16_t{17}),
        MEMBER_ROW(ProjectSettings, m_UsbMemoryValue2, int16_t{23}),
        MEMBER_ROW(ProjectSettings, m_UsbMemoryValue3, int16_t{31}),
        // the Printer page
        MEMBER_ROW(ProjectSettings, m_PrinterOption, 1),
        MEMBER_ROW(ProjectSettings, m_PrinterSwitch, 1),
        MEMBER_ROW(ProjectSettings, m_PrinterChoice, 2),
        MEMBER_ROW(ProjectSettings, m_PrinterKind, 3),
        // the O/I Link page
        MEMBER_ROW(ProjectSettings, m_OiLinkStationSwitches, stations),
        // the File Details and Contents pages
        MEMBER_ROW(ProjectSettings, m_Text192, CString("Night shift")),
        MEMBER_ROW(ProjectSettings, m_Text236, CString("Tank farm")),
        MEMBER_ROW(ProjectSettings, m_ProjectComment, CString("Pumps\r\nand valves")),
        MEMBER_ROW(ProjectSettings, m_ProjectFontNumber, uint8_t{2}),
        // the compatibility page's switches (the sixth it never shows)
        MEMBER_ROW(ProjectSettings, m_CompatibilityFlags, (std::array<uint32_t, 8>{1, 0, 1, 1, 0, 0, 1, 1})),
        // the communication interface page
        Serial1UseRow(),
        Serial2UserCommunicationRow(),
    };
}

class InstalledProjectSettingsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady()) << GetParam().core;
        m_created = m_host.NewProjectRecord("Settings3");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &m_created), 1);
    }
    void TearDown() override
    {
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    std::vector<std::string> ReadAll(const std::vector<MemberRow<ProjectSettings>>& rows) const
    {
        ProjectSettings settings;
        SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_SETTINGS), 0,
                   reinterpret_cast<LPARAM>(&settings));
        // The sheet's record holds the protocol manager's interfaces as well, as the project manager
        // gives it to the sheet.
        SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&settings.m_CommInterfaces));
        std::vector<std::string> values;
        for (const MemberRow<ProjectSettings>& row : rows)
            values.push_back(row.read(settings));
        return values;
    }

    // The sheet's command with the dialog library's part played by the rows, answered OK.
    void RunSheet(const std::vector<MemberRow<ProjectSettings>>& rows)
    {
        int dialogs = 0;
        RecordingWindow dialog;
        dialog.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || lParam == 0)
                    return 0;
                ++dialogs;
                for (const MemberRow<ProjectSettings>& row : rows)
                    row.set(*reinterpret_cast<ProjectSettings*>(lParam));
                return IDOK;
            });
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, dialog.Handle());
        const LRESULT answer =
            SendToSlot(SLOT_PROJECT_MANAGER, GetParam().ProjectManagerNumber(WM_PM_PROJECT_SETTINGS_DIALOG), 0, 0);
        m_host.RegisterSlot(SLOT_DIALOG_LOADER, m_loader);
        EXPECT_EQ(answer, IDOK) << GetParam().name;
        EXPECT_EQ(dialogs, 1) << GetParam().name << ": the command runs the sheet";
    }

    void RoundTrip(const std::vector<MemberRow<ProjectSettings>>& rows);

    // The Seva build's page list alone has the expansion module and Web Server pages (and the USB
    // memory page, whose values every series' file keeps, so its rows run everywhere).
    bool OffersSevaOnlyPages() const { return std::string(GetParam().name) == "Seva"; }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
    HWND m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    ProjectOpenRecord m_created;
};

// Each row after OK differs from the new project's value and after a save and a reopen reads as after
// OK; a port row where the model has no such port has nothing to set.
void InstalledProjectSettingsRoundTripTest::RoundTrip(const std::vector<MemberRow<ProjectSettings>>& rows)
{
    const std::string series = GetParam().name;
    const std::vector<std::string> defaults = ReadAll(rows);
    RunSheet(rows);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> applied = ReadAll(rows);
    ProjectOpenRecord reopened;
    ASSERT_TRUE(m_host.SaveCloseAndReopen(m_created, reopened,
                                          GetParam().ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
    m_loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    const std::vector<std::string> again = ReadAll(rows);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (defaults[i] == kNoSuchPort)
            continue;
        const char* without = rows[i].LayoutWithout(series);
        const std::string member = series + " project settings " + rows[i].name;
        EXPECT_NE(applied[i], defaults[i]) << member << " is kept after OK";
        EXPECT_EQ(again[i], without != nullptr ? defaults[i] : applied[i])
            << member << (without != nullptr ? std::string(": not stored by ") + without : "");
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// The touch sound's switch stays on in the first pass: the status address switch and the sound
// choice are the System page's only while it is on (the page disables them), and the file keeps them
// in the sound's option byte. The second pass switches the sound off and ticks the host protocol's
// fourth parameter again (on in a new project, off after the first pass).
TEST_P(InstalledProjectSettingsRoundTripTest, EveryMemberTheProjectSettingsPagesSetComesBackAfterTheProjectIsReopened)
{
    std::vector<MemberRow<ProjectSettings>> rows = ProjectSettingsRows();
    for (auto& row : EthernetRows())
        rows.push_back(row);
    for (const auto& pageRows : {SerialPortRows(), NetworkChannelRows(), HostDriverRows(), HostNetworkRows()})
        rows.insert(rows.end(), pageRows.begin(), pageRows.end());
    rows.push_back(UserCommunicationProtocolRow());
    if (OffersSevaOnlyPages())
        for (const auto& pageRows : {ExpansionModuleRows(), WebServerRows()})
            rows.insert(rows.end(), pageRows.begin(), pageRows.end());
    RoundTrip(rows);
    ASSERT_FALSE(HasFatalFailure());
    RoundTrip({MEMBER_ROW(ProjectSettings, m_Opt34, 0u), MEMBER_ROW(ProjectSettings, m_ProtocolParameterFlag, 1u)});
}

// The O/I Link page of a slave: a serial port given the O/I Link slave use, and the panel's own
// station number chosen from the page's list.
MemberRow<ProjectSettings> OiLinkSlaveRow()
{
    return {"O/I Link slave's station number",
            [](ProjectSettings& record)
            {
                for (int32_t kind : {kSerial1, kOiLinkPort})
                    if (LinkSetting* link = PortOfKind(record, kind))
                        for (INT_PTR i = 0; i < link->AllowedFunctions().GetSize(); ++i)
                            if (link->AllowedFunctions().GetAt(i) == kOiLinkSlave)
                            {
                                link->Function() = kOiLinkSlave;
                                record.m_LinkFunction = kOiLinkSlave;
                                record.m_OiLinkStationRole = 5;
                                return;
                            }
            },
            [](ProjectSettings& record)
            {
                return std::to_string(record.m_LinkFunction) + "," + std::to_string(record.m_OiLinkStationRole);
            },
            {}};
}

TEST_P(InstalledProjectSettingsRoundTripTest, TheOiLinkSlavesStationNumberComesBackAfterTheProjectIsReopened)
{
    RoundTrip({OiLinkSlaveRow()});
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledProjectSettingsRoundTripTest,
                         ::testing::ValuesIn(InstalledSeriesBuilds::kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledProjectSettingsRoundTripTests
