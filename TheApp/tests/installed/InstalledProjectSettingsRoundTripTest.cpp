// The project settings sheet's record through the installed project manager of each series' build: the
// sheet's command hands the record to the dialog library, whose stand-in leaves every member the pages
// write at a value other than its default, as the pages' OK leaves them (the System, Memory Card, USB
// memory, Printer, Web Server, O/I Link, File Details and Contents pages, and a port's use on the
// communication interface page). The project manager keeps the record, the project is saved, closed and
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
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "RecordMemberRows.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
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

MemberRow<ProjectSettings> CardOptionRow(int index)
{
    static const char* const names[] = {"memory card option 0", "memory card option 1"};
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
        // the O/I Link page
        MEMBER_ROW(ProjectSettings, m_OiLinkStationSwitches, stations),
        // the File Details and Contents pages
        MEMBER_ROW(ProjectSettings, m_Text192, CString("Night shift")),
        MEMBER_ROW(ProjectSettings, m_Text236, CString("Tank farm")),
        MEMBER_ROW(ProjectSettings, m_ProjectComment, CString("Pumps\r\nand valves")),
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
// in the sound's option byte. The second pass switches the sound off.
TEST_P(InstalledProjectSettingsRoundTripTest, EveryMemberTheProjectSettingsPagesSetComesBackAfterTheProjectIsReopened)
{
    std::vector<MemberRow<ProjectSettings>> rows = ProjectSettingsRows();
    for (auto& row : EthernetRows())
        rows.push_back(row);
    if (OffersSevaOnlyPages())
        for (const auto& pageRows : {ExpansionModuleRows(), WebServerRows()})
            rows.insert(rows.end(), pageRows.begin(), pageRows.end());
    RoundTrip(rows);
    ASSERT_FALSE(HasFatalFailure());
    RoundTrip({MEMBER_ROW(ProjectSettings, m_Opt34, 0u)});
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledProjectSettingsRoundTripTest,
                         ::testing::ValuesIn(InstalledSeriesBuilds::kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledProjectSettingsRoundTripTests
