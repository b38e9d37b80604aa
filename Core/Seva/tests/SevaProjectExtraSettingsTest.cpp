// The settings no file of the format has a field for, through the installed project manager, serializer,
// device manager and archive packer: the project settings sheet, the alarm-log sheet and the trend
// channel dialog (the dialog library is a double that edits the copies) set every such word away from
// its default, the project is saved, closed and opened again (the libraries loaded afresh in between),
// and each word reads back; an address comes back as the same device address, registered afresh. The
// Ethernet port, a network channel with the mirrors that follow it, the host link's address block and
// the host port extension's values come back through the communication settings file, the system page's
// addresses and the memory card page through the binary project file, the alarm log's fixed addresses, row
// mode and position through the logging settings file. A missing, short or damaged extra settings file opens
// the project with the defaults, and the next save writes it whole again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/TypedSettingValues.h"
#include "RegisteredAddresses.h"
#include "SevaProjectSequenceFixture.h"

namespace SevaProjectExtraSettingsTests
{
using namespace SevaProjectTest;

constexpr int32_t kEthernet = 4;
constexpr int32_t kChannel1 = 7;
const std::string kExtraFile = "ProjectExtra.dat";

template <class Port> Port* PortOfKind(ProjectSettings& settings, int32_t kind)
{
    OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* port = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (port != nullptr && port->m_Kind == kind)
            return dynamic_cast<Port*>(port);
    }
    return nullptr;
}

// The model's ports: SERIAL1, the Ethernet port and the first network channel, each with its uses.
void FillPorts(OwnedRecordArray& ports)
{
    const std::vector<std::pair<int32_t, std::vector<uint32_t>>> kinds = {
        {1, {1, 16, 0}}, {kEthernet, {0, 1, 16}}, {kChannel1, {0, 16}}};
    for (const auto& [kind, uses] : kinds)
    {
        std::unique_ptr<LinkSetting> port(LinkSetting::Create(kind));
        for (uint32_t use : uses)
            port->m_AllowedFunctions.Add(use);
        ports.m_Links.Add(std::move(port));
    }
}

// One word of a record: how the edit sets it and how the reopened project must hold it.
template <class Record> struct Word
{
    const char* name;
    std::function<void(Record&)> set;
    std::function<void(const Record&, const char*)> expect;
};

template <class Record, class Value> Word<Record> Plain(const char* name, Value Record::*member, Value value)
{
    return {name, [=](Record& r) { r.*member = value; },
            [=](const Record& r, const char* n) { EXPECT_TRUE(r.*member == value) << n; }};
}

// The text the device manager gives the address of a text.
std::string AddressText(const char* text)
{
    return AddressTextOf(RegisteredAddress(text));
}

// An address word by its text: set as the handle the device manager gives the text, expected as a
// handle that names the same address.
template <class Record> Word<Record> Address(const char* name, uint32_t Record::*member, const char* text)
{
    return {name, [=](Record& r) { r.*member = RegisteredAddress(text); },
            [=](const Record& r, const char* n)
            {
                EXPECT_NE(r.*member, 0u) << n;
                EXPECT_EQ(AddressTextOf(r.*member), AddressText(text)) << n;
            }};
}

template <class Record, class Handle, size_t N>
Word<Record> Addresses(const char* name, std::array<Handle, N> Record::*member,
                       std::array<const char*, N> texts)
{
    return {name,
            [=](Record& r)
            {
                for (size_t i = 0; i < N; ++i)
                    (r.*member)[i] = static_cast<Handle>(RegisteredAddress(texts[i]));
            },
            [=](const Record& r, const char* n)
            {
                for (size_t i = 0; i < N; ++i)
                    EXPECT_EQ(AddressTextOf(static_cast<uint32_t>((r.*member)[i])), AddressText(texts[i]))
                        << n << " " << i;
            }};
}

template <class Record, class Part, class Value>
Word<Record> Plain(const char* name, Part Record::*part, Value Part::*member, Value value)
{
    return {name, [=](Record& r) { r.*part.*member = value; },
            [=](const Record& r, const char* n) { EXPECT_TRUE(r.*part.*member == value) << n; }};
}

using SettingsWord = Word<ProjectSettings>;
using AlarmWord = Word<CellTableSetting>;
using TrendWord = Word<LogSettingsTable>;
using PS = ProjectSettings;
using A3 = std::array<int32_t, 3>;
using A4 = std::array<int32_t, 4>;

std::vector<SettingsWord> ProjectManagerWords()
{
    return {
        Plain("host protocol code", &PS::m_HostProtocolCode, int32_t{12}),
        Plain("fifth group enabled", &PS::m_FifthGroupEnabled, std::array<uint32_t, 3>{0, 1, 1}),
        Addresses("fourth group addresses", &PS::m_FourthGroupAddresses,
                  std::array<const char*, 2>{"D17", "D18"}),
        Addresses("fifth group addresses", &PS::m_FifthGroupAddresses,
                  std::array<const char*, 3>{"D20", "D21", "D22"}),
        Plain("settings table's sixth system address used", &PS::m_SystemAddress6Used, uint32_t{1}),
        Address("settings table's sixth system address", &PS::m_SystemAddress6, "D15"),
        Plain("settings table's seventh system address used", &PS::m_SystemAddress7Used, uint32_t{1}),
        Address("settings table's seventh system address", &PS::m_SystemAddress7, "D16"),
        Plain("link member", &PS::m_LinkMember, uint32_t{3}),
        Plain("pending settings marker", &PS::m_PendingSettingsMarker, uint32_t{1}),
        Plain("coordinate pair", &PS::m_CoordinatePair, std::array<uint16_t, 2>{320, 240}),
        Plain("text kind option", &PS::m_TextKindOption, uint32_t{2}),
        Plain("panel text kind", &PS::m_PanelTextKind, int32_t{1}),
        Plain("keep part sizes", &PS::m_KeepPartSizes, int32_t{0}),
        Plain("no address locked", &PS::m_NoAddressLocked, int32_t{1}),
    };
}

// The host port extension's items: their kinds, names and bounds come back from the extra file, their
// values from the communication settings file's network block.
SettingsWord HostPortExtensionItems()
{
    return {"host port extension items",
            [](PS& r)
            {
                auto& items = r.m_TypedSettings.m_Settings;
                items.DeleteAll();
                auto timeout = TypedSettingValues::NewSetting(1, "\"Timeout\"", 1, 1000);
                TypedSettingValues::SetNumber(*timeout, 250);
                items.Add(std::move(timeout));
                auto station = TypedSettingValues::NewSetting(6, "Station", 8, 0);
                TypedSettingValues::SetText(*station, "PLC-A");
                items.Add(std::move(station));
                auto peer = TypedSettingValues::NewSetting(0, "Peer", 0, 0);
                TypedSettingValues::SetNumber(*peer, 0x0100A8C0);
                items.Add(std::move(peer));
            },
            [](const PS& r, const char* n)
            {
                const auto& items = r.m_TypedSettings.m_Settings;
                ASSERT_EQ(items.GetSize(), 3) << n;
                EXPECT_EQ(items[0]->m_Name, "\"Timeout\"") << n;
                EXPECT_EQ(TypedSettingValues::NumberOf(*items[0]), 250) << n;
                EXPECT_EQ(TypedSettingValues::UpperBoundOf(*items[0]), 1000) << n;
                EXPECT_EQ(items[1]->m_Kind, 6) << n;
                EXPECT_EQ(TypedSettingValues::TextOf(*items[1]), "PLC-A") << n;
                EXPECT_EQ(TypedSettingValues::LowerBoundOf(*items[1]), 8) << n;
                EXPECT_EQ(static_cast<uint32_t>(TypedSettingValues::NumberOf(*items[2])), 0x0100A8C0u) << n;
            }};
}

std::vector<SettingsWord> SystemPageWords()
{
    return {
        Plain("page selection mode", &PS::m_PageSelectionMode, uint32_t{1}),
        Plain("page selection", &PS::m_PageSelection, CString("0135")),
        Plain("host port extension count", &PS::m_TypedSettings,
              &RecordPointerList::m_HostPortExtensionEnabled, uint32_t{3}),
        HostPortExtensionItems(),
        Plain("value 1291", &PS::m_Value1291, uint16_t{10}),
        Plain("value 1305", &PS::m_Value1305, uint16_t{3}),
        Plain("value 1293", &PS::m_Value1293, uint16_t{9999}),
        Plain("choice 1280", &PS::m_Choice1280, int32_t{1}),
        Plain("switch 1013", &PS::m_Switch1013, int32_t{1}),
        Plain("start screen", &PS::m_StartScreenNumber, uint16_t{2500}),
        Plain("switch 1286", &PS::m_Switch1286, int32_t{1}),
        Plain("choice 1285", &PS::m_Choice1285, int32_t{1}),
        Plain("list 1290", &PS::m_List1290, int32_t{1}),
        Plain("switch 1014", &PS::m_Switch1014, int32_t{1}),
        Plain("switch 1000", &PS::m_Switch1000, int32_t{1}),
        Plain("switch 1021", &PS::m_Switch1021, int32_t{1}),
        Plain("switch 1300", &PS::m_Switch1300, int32_t{1}),
        Plain("switch 1001", &PS::m_Switch1001, int32_t{0}),
        Plain("switch 1022", &PS::m_Switch1022, int32_t{0}),
        Plain("list 1301", &PS::m_List1301, int32_t{1}),
        Plain("switch 5278", &PS::m_Switch5278, int32_t{1}),
        Plain("switch 1287", &PS::m_Switch1287, int32_t{1}),
        Plain("switch 5123", &PS::m_Switch5123, int32_t{1}),
        Plain("switch 1295", &PS::m_Switch1295, int32_t{1}),
        Plain("list 1302", &PS::m_List1302, uint16_t{2}),
        Plain("list 1290 copy", &PS::m_List1290Copy, int32_t{1}),
        Plain("show details", &PS::m_ShowDetails, int32_t{1}),
        Plain("switch 5343", &PS::m_Switch5343, int32_t{1}),
    };
}

std::vector<SettingsWord> CommunicationPageWords()
{
    return {
        // The station network is a head word (ProjectExtraFileRequests): switched on here it would give
        // every address of this table a station part on the reopen.
        // The network block's read sets the count from the host table's mode; the one edited stays here.
        Plain("station block count", &PS::m_StationBlockCount, int16_t{12}),
        Plain("host protocol class", &PS::m_HostProtocolClass, uint8_t{3}),
        Plain("host interface code", &PS::m_HostInterfaceCode, uint8_t{5}),
        Plain("host protocol number", &PS::m_HostProtocolNumber, uint8_t{9}),
        Plain("host interface note", &PS::m_HostInterfaceNote, CString("RS-485, 2 wires")),
        Plain("host protocol option", &PS::m_HostProtocolOption, uint32_t{1}),
        Plain("host parameter 1", &PS::m_HostLinkValue2, uint16_t{7}),
        Plain("host parameter 2", &PS::m_ProtocolParameter2, int16_t{3}),
        Plain("host parameter 3", &PS::m_HostLinkValue1, uint16_t{9}),
        Plain("host parameter 4", &PS::m_ProtocolParameterFlag, uint32_t{0}),
        Plain("host link value 1017", &PS::m_HostLinkValue3, uint16_t{8}),
        Plain("host link value 1009", &PS::m_HostLinkValue4, uint16_t{40}),
        Plain("host link value 1016", &PS::m_HostLinkValue5, uint16_t{2}),
        Plain("link function", &PS::m_LinkFunction, int32_t{4}),
        // The O/I link role comes back only while a port serves the link, which this model's ports
        // cannot; the stations come back in any case.
        Plain("O/I link stations", &PS::m_OiLinkStationSwitches,
              std::array<uint32_t, 15>{1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
        Plain("host value shown", &PS::m_HostValueShown, A4{1, 1, 0, 1}),
        Plain("host value radix", &PS::m_HostValueRadix, A4{8, 16, 10, 16}),
        Plain("host value kind", &PS::m_HostValueKind, A4{0, 2, 1, 2}),
        Plain("current host", &PS::m_CurrentHostIndex, int32_t{5}),
        Plain("model data key", &PS::m_ModelDataKey, int32_t{41}),
        Plain("USB memory switch 1", &PS::m_UsbMemorySwitch1, int32_t{1}),
        Plain("USB memory switch 2", &PS::m_UsbMemorySwitch2, int32_t{1}),
        Plain("USB memory value 1", &PS::m_UsbMemoryValue1, int16_t{3015}),
        Plain("USB memory value 2", &PS::m_UsbMemoryValue2, int16_t{799}),
        Plain("USB memory value 3", &PS::m_UsbMemoryValue3, int16_t{599}),
    };
}

// The words the pages edit that their own files keep: the system page's switches and addresses and
// the memory card page in the binary project file, the host link's address block in the communication
// settings file's network block. Each is set as those files' rules keep it (the sound only with its
// switches on, value 1016 with its address).
std::vector<SettingsWord> FileKeptWords()
{
    return {
        Plain("switch 1281", &PS::m_Opt34, uint32_t{1}),
        Plain("switch 5149", &PS::m_Opt34b6, uint32_t{1}),
        Address("address 5150", &PS::m_Addr36, "D10"),
        Plain("choice 5238", &PS::m_Opt68, uint32_t{1}),
        Plain("sound number", &PS::m_Opt70, int16_t{1024}),
        Plain("switch 1015", &PS::m_Addr56Set, uint32_t{1}),
        Plain("value 1016", &PS::m_Opt52, uint32_t{65535}),
        Address("address 1132", &PS::m_Addr56, "D12"),
        Plain("switch 1012", &PS::m_Opt76, uint32_t{1}),
        Address("address 1135", &PS::m_Addr80, "D11"),
        Plain("switch 1019", &PS::m_Opt98, uint32_t{1}),
        Address("address 1134", &PS::m_Addr100, "D13"),
        Plain("memory card folder", &PS::m_Text124, CString("LOGS01")),
        Plain("memory card address used", &PS::m_Opt112b0, uint32_t{1}),
        Address("memory card address", &PS::m_Addr116, "D14"),
        Plain("memory card option 1", &PS::m_Opt113b0, uint32_t{1}),
        Plain("memory card option 2", &PS::m_Opt113b1, uint32_t{0}),
        Plain("memory card option 3", &PS::m_Opt113All, uint32_t{1}),
        Plain("memory card option 4", &PS::m_Opt115b6, uint32_t{1}),
        Plain("link address enabled", &PS::m_LinkAddressEnabled, uint32_t{1}),
        Plain("link option A", &PS::m_LinkOptionA, uint32_t{0}),
        Plain("link option B", &PS::m_LinkOptionB, uint32_t{0}),
        Plain("station block enabled", &PS::m_StationBlockEnabled, uint32_t{1}),
        Address("link address", &PS::m_LinkAddressHandle, "D300"),
        Address("station block", &PS::m_StationBlockHandle, "D400"),
    };
}

// The ports the communication interface and web server pages edit.
std::vector<SettingsWord> PortWords()
{
    return {
        {"Ethernet port",
         [](PS& r)
         {
             auto* ethernet = PortOfKind<LinkSetting4>(r, kEthernet);
             ASSERT_NE(ethernet, nullptr);
             ethernet->Function() = 1;
             // Option A on; option B, which no page shows, stays off.
             ethernet->m_EthernetValues = {0x0100A8C0, 0x00FFFFFF, 0xFE00A8C0, 1, 0};
             // The defaults switched on over values of its own, which the port keeps: the second of
             // the three options, not the new port's third.
             ethernet->m_WebDefaults = 1;
             ethernet->m_WebOption1 = 0;
             ethernet->m_WebOption2 = 1;
             ethernet->m_WebOption3 = 0;
             ethernet->m_WebValue = 4321;
             ethernet->m_WebServerPort = 8080;
         },
         [](const PS& record, const char* n)
         {
             PS r(record);
             auto* ethernet = PortOfKind<LinkSetting4>(r, kEthernet);
             ASSERT_NE(ethernet, nullptr) << n;
             EXPECT_EQ(ethernet->Function(), 1) << n;
             EXPECT_EQ(ethernet->m_EthernetValues,
                       (std::array<uint32_t, 5>{0x0100A8C0, 0x00FFFFFF, 0xFE00A8C0, 1, 0}))
                 << n << ": the addresses and option A";
             EXPECT_EQ(ethernet->m_WebDefaults, 1u) << n;
             EXPECT_EQ(ethernet->m_WebOption1, 0u) << n;
             EXPECT_EQ(ethernet->m_WebOption2, 1u) << n;
             EXPECT_EQ(ethernet->m_WebOption3, 0u) << n;
             EXPECT_EQ(ethernet->m_WebValue, 4321u) << n;
             EXPECT_EQ(ethernet->m_WebServerPort, 8080u) << n;
         }},
        {"network channel 1",
         [](PS& r)
         {
             auto* channel = PortOfKind<NetworkChannelSetting>(r, kChannel1);
             ASSERT_NE(channel, nullptr);
             channel->Function() = 16;
             channel->m_RemoteAddress = 0x0A01A8C0;
             channel->m_Mode = 3;
             channel->m_TagFlag = 1;
             channel->m_AddressReference = static_cast<int32_t>(RegisteredAddress("D501"));
             channel->m_PortA = 5000;
             channel->m_PortB = 5001;
         },
         [](const PS& record, const char* n)
         {
             PS r(record);
             auto* channel = PortOfKind<NetworkChannelSetting>(r, kChannel1);
             ASSERT_NE(channel, nullptr) << n;
             EXPECT_EQ(channel->Function(), 16) << n;
             EXPECT_EQ(channel->m_RemoteAddress, 0x0A01A8C0u) << n;
             EXPECT_EQ(channel->m_Mode, 3) << n;
             EXPECT_EQ(channel->m_PortA, 5000u) << n;
             EXPECT_EQ(channel->m_PortB, 5001u) << n;
             EXPECT_EQ(AddressTextOf(static_cast<uint32_t>(channel->m_AddressReference)), AddressText("D501"))
                 << n << ": the channel's tag reference names the address the file keeps";
             EXPECT_EQ(r.m_ChannelReferences, (A3{channel->m_AddressReference, 0, 0})) << n << ": and its mirror";
             EXPECT_EQ(r.m_UserCommFlag, 1) << n << ": the port summary follows the channel's use";
             EXPECT_EQ(r.m_ChannelAddress, 0x0A01A8C0u) << n << ": the mirrors follow the channel";
             EXPECT_EQ(r.m_ChannelMode, 3) << n;
             EXPECT_EQ(channel->m_TagFlag, 1) << n;
             EXPECT_EQ(r.m_ChannelTagFlags, (A3{1, 0, 0})) << n;
             EXPECT_EQ(r.m_PrinterMarker, -1) << n << ": no port prints";
         }},
    };
}

// Each of the alarm log's eleven fixed addresses with its flag switched on, as its page keeps it, the
// row mode and the position a model conversion scales.
std::vector<AlarmWord> AlarmLogWords()
{
    using C = CellTableSetting;
    const auto flagged = [](const char* name, uint32_t C::*flag, uint32_t C::*address, const char* text)
    {
        const AlarmWord word = Address(name, address, text);
        return AlarmWord{name, [=](C& r) { r.*flag = 1, word.set(r); },
                         [=](const C& r, const char* n)
                         {
                             EXPECT_EQ(r.*flag, 1u) << n;
                             word.expect(r, n);
                         }};
    };
    return {
        flagged("general word address", &C::m_AlarmTag1Enabled, &C::m_AlarmTag1, "D700"),
        flagged("general bit address", &C::m_AlarmTag2Enabled, &C::m_AlarmTag2, "D701.1"),
        flagged("general internal word 2", &C::m_AlarmTag4Enabled, &C::m_AlarmTag4, "D702"),
        flagged("general internal word 1", &C::m_AlarmTag3Enabled, &C::m_AlarmTag3, "D703"),
        flagged("printing address", &C::m_AlarmTag5Enabled, &C::m_AlarmTag5, "D730.2"),
        flagged("trigger address", &C::m_FileName1Enabled, &C::m_OutputTag1, "D710.3"),
        flagged("triggered word address", &C::m_OutputOption2, &C::m_OutputTag2, "D711"),
        flagged("continuous word address", &C::m_OutputOption3, &C::m_OutputTag3, "D712"),
        flagged("triggered internal word", &C::m_Signal1Enabled, &C::m_Signal1Tag, "D720"),
        flagged("continuous internal word", &C::m_Signal2Enabled, &C::m_Signal2Tag, "D721"),
        flagged("continuous internal bit", &C::m_OutputOption4, &C::m_OutputTag4, "D722.4"),
        Plain("row mode", &C::m_SingleChannelAddress, uint32_t{0}),
        Plain("alarm-log position x", &C::m_AlarmValueB, uint16_t{40}),
        Plain("alarm-log position y", &C::m_AlarmValueC, uint16_t{60}),
    };
}

std::vector<TrendWord> TrendChannelWords()
{
    return {Plain("trend channel detail mode", &LogSettingsTable::m_DetailMode, uint32_t{1})};
}

std::vector<SettingsWord> EverySettingsWord()
{
    std::vector<SettingsWord> words;
    for (auto group :
         {ProjectManagerWords(), SystemPageWords(), CommunicationPageWords(), FileKeptWords(), PortWords()})
        words.insert(words.end(), group.begin(), group.end());
    return words;
}

class SevaProjectExtraSettings : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        SevaProjectSequence::SetUp();
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_portsDatabase.Handle());
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_dialogs.Handle());
        SaveNewProject();
        // An opened project has the model's ports.
        CloseAndReopen();
    }

    // The sheets run the words' edits on the project manager's copies, then the project is saved.
    void EditEveryWordAndSave()
    {
        m_settingsWords = EverySettingsWord();
        m_alarmWords = AlarmLogWords();
        m_trendWords = TrendChannelWords();
        ASSERT_EQ(Send(WM_PM_PROJECT_SETTINGS_DIALOG, 0), IDOK);
        ASSERT_EQ(Send(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0), IDOK);
        ASSERT_EQ(Send(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, 0), IDOK);
        ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    }
    void ExpectEveryWord(const ProjectSettingsBundle& bundle)
    {
        for (const SettingsWord& word : m_settingsWords)
            word.expect(bundle.m_Settings, word.name);
        for (const AlarmWord& word : m_alarmWords)
            word.expect(bundle.m_CellTable, word.name);
        for (const TrendWord& word : m_trendWords)
            word.expect(bundle.m_LoggingSettings, word.name);
    }
    std::string ExtraFile() const { return WithSlash(m_old.m_ProjectFolder) + kExtraFile; }

    LRESULT RunSheet(WPARAM code, LPARAM record)
    {
        if (code == static_cast<WPARAM>(DLG_PROJECT_SETTING_PSHEET))
            for (const SettingsWord& word : m_settingsWords)
                word.set(*reinterpret_cast<ProjectSettings*>(record));
        else if (code == static_cast<WPARAM>(DLG_ALARM_LOG_SETTING_PSHEET))
            for (const AlarmWord& word : m_alarmWords)
                word.set(*reinterpret_cast<CellTableSetting*>(record));
        else if (code == static_cast<WPARAM>(DLG_TREND_CHART_CHANNEL_SETTINGS))
            for (const TrendWord& word : m_trendWords)
                word.set(*reinterpret_cast<LogSettingsTable*>(record));
        else
            return IDCANCEL;
        return IDOK;
    }

    std::vector<SettingsWord> m_settingsWords;
    std::vector<AlarmWord> m_alarmWords;
    std::vector<TrendWord> m_trendWords;
    RecordingWindow m_portsDatabase{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                                    {
                                        if (message != WM_PDB_GET_PROTOCOL_TYPES)
                                            return ProjectDatabase(m_userProtocols.Path(), message, wParam,
                                                                   lParam);
                                        FillPorts(*reinterpret_cast<OwnedRecordArray*>(lParam));
                                        return 1;
                                    }};
    RecordingWindow m_dialogs{[this](UINT, WPARAM code, LPARAM record) { return RunSheet(code, record); }};
};

TEST_F(SevaProjectExtraSettings, EveryWordASheetSetsReadsBackAfterTheProjectIsSavedClosedAndOpenedAgain)
{
    EditEveryWordAndSave();
    ASSERT_TRUE(Exists(ExtraFile())) << "the extra settings file beside the project file";
    CloseReloadAndReopen();
    ExpectEveryWord(ProjectInfo());
    ExpectNoMessageBox();
}

// Each word's default stands again when the file cannot be read whole; the project opens as always.
TEST_F(SevaProjectExtraSettings, AMissingShortOrDamagedFileOpensWithTheDefaultsAndTheNextSaveWritesItWhole)
{
    EditEveryWordAndSave();
    const std::string whole = TempFolder::Read(ExtraFile());
    ASSERT_GT(whole.size(), 64u);
    std::string flipped = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x20);
    std::string foreign = whole;
    foreign[0] = 'X';
    const struct
    {
        const char* name;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"short of its last byte", true, whole.substr(0, whole.size() - 1)},
        {"cut inside its head", true, whole.substr(0, 10)},
        {"a byte changed", true, flipped},
        {"another file's mark", true, foreign},
        {"longer than its head says", true, whole + "x"},
    };
    const ProjectSettingsBundle defaults;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
        ::DeleteFileA(ExtraFile().c_str());
        if (c.present)
            m_root.Write("Line\\" + kExtraFile, c.bytes);
        ASSERT_EQ(ApplyAndShow(26, m_old), 1) << "the project opens";
        const ProjectSettingsBundle opened = ProjectInfo();
        EXPECT_EQ(opened.m_Settings.m_HostProtocolCode, defaults.m_Settings.m_HostProtocolCode);
        EXPECT_EQ(opened.m_Settings.m_UsbMemoryValue1, defaults.m_Settings.m_UsbMemoryValue1);
        EXPECT_EQ(opened.m_Settings.m_FifthGroupAddresses[0], 0u);
        EXPECT_EQ(opened.m_Settings.m_TypedSettings.m_Settings.GetSize(), 0);
        EXPECT_EQ(opened.m_LoggingSettings.m_DetailMode, defaults.m_LoggingSettings.m_DetailMode);
        PS settings(opened.m_Settings);
        EXPECT_EQ(PortOfKind<LinkSetting4>(settings, kEthernet)->m_WebDefaults, 0u)
            << "the port's default from the project database";
        ExpectNoMessageBox();
        EditEveryWordAndSave();
        const std::string rewritten = TempFolder::Read(ExtraFile());
        EXPECT_TRUE(rewritten == whole)
            << "the next save writes the file whole: " << rewritten.size() << " bytes, not " << whole.size();
    }
}

// A packed project holds the extra settings file beside the others.
TEST_F(SevaProjectExtraSettings, ThePackedProjectCarriesTheFile)
{
    EditEveryWordAndSave();
    HMODULE packer = ::LoadLibraryA(InstalledFile("PLUGINS\\Baskel.dll").c_str());
    ASSERT_NE(packer, nullptr);
    TempFolder unpacked;
    FileListRecord request;
    request.m_Files.Add((WithSlash(m_old.m_ProjectFolder) + "Line.vqz").c_str());
    request.m_Target = unpacked.Path().c_str();
    EXPECT_NE(SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)), 0);
    ::FreeLibrary(packer);
    const std::string packed = TempFolder::Read(unpacked.File(kExtraFile));
    EXPECT_FALSE(packed.empty());
    EXPECT_TRUE(packed == TempFolder::Read(ExtraFile())) << "the packed copy is the folder's file";
}
} // namespace SevaProjectExtraSettingsTests
