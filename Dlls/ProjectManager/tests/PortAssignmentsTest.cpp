// The communication port assignments: the merge with a model's port template, the re-check of the
// ports' functions by list mode, a launching program's port configuration through slot 2 (1079), and
// the host protocol's default station values. The project database double answers the template, the
// modes, SERIAL1's offered values and the host items; the protocol manager double the protocol table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "ProjectManagerFixture.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Project/ProjectDescriptorRecord.h"

namespace
{
// One row of the model's port template. The order of the allowed codes matters: a port that takes
// nothing over from an old one gets the first code that is available, so {16, 1} gives 16 where
// user communication is available and 1 where it is not.
struct TemplatePort
{
    int32_t kind;
    std::vector<int32_t> allowed;
};

// Gives the port as the class of its kind. The dynamic cast also checks that the list holds that
// class at this index, which a static cast would let pass unnoticed.
template <class Kind> Kind& PortOf(ProjectSettings& settings, int index)
{
    auto* port = dynamic_cast<Kind*>(static_cast<LinkSetting*>(settings.PortList().m_Links[index]));
    EXPECT_NE(port, nullptr) << "port " << index;
    return *port;
}

// For what all kinds of port share, such as the function and the kind, where the concrete class
// does not matter.
LinkSetting& PortAt(ProjectSettings& settings, int index)
{
    return *static_cast<LinkSetting*>(settings.PortList().m_Links[index]);
}

// The list takes over the record, and the reference returned is good only while the list keeps it.
// A merge can replace the ports, so the tests look them up again by index afterwards.
LinkSetting& AddPort(ProjectSettings& settings, int32_t kind, int32_t function)
{
    LinkSetting* port = LinkSetting::Create(kind);
    port->Function() = function;
    settings.PortList().m_Links.Add(TakeOwnership(port));
    return *port;
}

class PortAssignments : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // The scripts forward to member functions and read the fixture's fields at the time of
        // each message, so a test can still set the template and the modes after SetUp.
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                             { return AnswerDatabase(message, wParam, lParam); });
        m_protocols.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                              { return AnswerProtocols(message, wParam, lParam); });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_PROTOCOL_MANAGER, m_protocols);
        // Has to be the name that AnswerDatabase accepts; with another one the requests that name
        // a protocol would get 0.
        Settings().m_ProtocolName = "MODBUS RTU";
    }

    ProjectSettings& Settings() { return m_window.Settings(); }

    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A wParam other than 0 is read as a pointer to the protocol name, and an unknown protocol
        // is refused for every message alike. Requests without a name pass.
        if (wParam != 0 && *reinterpret_cast<const CString*>(wParam) != "MODBUS RTU")
            return 0;
        switch (message)
        {
        case WM_PDB_GET_PROTOCOL_TYPES:
            // New records are made for each request, since the caller's array takes ownership of
            // them.
            for (const TemplatePort& row : m_template)
            {
                LinkSetting* port = LinkSetting::Create(row.kind);
                for (int32_t code : row.allowed)
                    port->AllowedFunctions().Add(static_cast<DWORD>(code));
                reinterpret_cast<OwnedRecordArray*>(lParam)->m_Links.Add(TakeOwnership(port));
            }
            return 1;
        case WM_PDB_GET_PROTOCOL_LIST_MODE:
            // The answer is two bytes in a row, the list mode first and the sub-mode after it.
            reinterpret_cast<uint8_t*>(lParam)[0] = m_listMode;
            reinterpret_cast<uint8_t*>(lParam)[1] = m_subMode;
            return 1;
        case WM_PDB_GET_OFFERED_PORT_VALUES:
        {
            // The message hands over the port itself, and the values go into its offered block,
            // not into its current values. That they show up as current values later is the work
            // of the merge.
            SerialParams& offered = dynamic_cast<LinkSetting1*>(reinterpret_cast<LinkSetting*>(lParam))->OfferedBlock();
            offered.m_BaudRate = 38400;
            offered.m_DataBits = 8;
            offered.m_SerialParameters = {31, 51, 41, 61}; // parameters 3, 5, 4, 6
            return 1;
        }
        case WM_PDB_GET_HOST_VALUE_RADIX:
        {
            // The same number is question and answer: its low byte holds the item's number from 1
            // to 4, and the radix then replaces the whole value. Item 3 reads radixes[2], which is
            // 16.
            auto* item = reinterpret_cast<uint32_t*>(lParam);
            const uint32_t radixes[] = {8, 10, 16, 10};
            *item = radixes[(*item & 0xFF) - 1];
            return 1;
        }
        case WM_PDB_GET_HOST_VALUE_TEXT:
        {
            // Here too the argument is overwritten: the text arrives as the item's number and
            // leaves as its value, so "3" becomes "1F". The fourth item has no text, which covers
            // the empty value.
            auto* text = reinterpret_cast<CString*>(lParam);
            const char* texts[] = {"17", "42", "1F", ""};
            *text = texts[atoi(*text) - 1];
            return 1;
        }
        default:
            return 0;
        }
    }

    LRESULT AnswerProtocols(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PROTO_GET_TABLE)
        {
            auto* table = reinterpret_cast<ProjectArraySetting*>(lParam);
            for (const char* name : {"First user", "Second user", "Third user"})
            {
                auto* entry = new CommInterfaceSetting;
                entry->m_ProtocolName = name;
                table->m_Interfaces.Add(TakeOwnership(entry));
            }
            return 1;
        }
        if (message == WM_PROTO_LOOKUP)
        {
            // Keeps each name asked for, in order, so that a test can check both which protocol
            // was looked up and how often.
            m_lookedUp.push_back(*reinterpret_cast<const CString*>(wParam));
            auto* found = reinterpret_cast<CommInterfaceSetting*>(lParam);
            // The entry found carries the name that was looked up. A caller that copied it whole
            // would therefore lose the table entry's own name, which the configuration test
            // checks.
            found->m_ProtocolName = *reinterpret_cast<const CString*>(wParam);
            found->m_FilePath = "reader.upf";
            return 1;
        }
        if (message == WM_PROTO_REPLACE_TABLE)
        {
            // A copy is kept because the test reads the table after the message has been handled.
            m_handedBack = *reinterpret_cast<const ProjectArraySetting*>(wParam);
            return 1;
        }
        return 0;
    }

    RecordingWindow m_database;
    RecordingWindow m_protocols;
    std::vector<TemplatePort> m_template;
    uint8_t m_listMode = 1;
    uint8_t m_subMode = 0;
    std::vector<CString> m_lookedUp;
    ProjectArraySetting m_handedBack;
};

TEST_F(PortAssignments, MergeCarriesOldPortsOverAndGivesTheOthersAnAvailableFunctionWithItsDefaults)
{
    // The only port before the merge. Its function 16 stands second in the template row of its
    // kind, and its baud rate is set by hand, so both show whether the old port or a new one ends
    // up in the list.
    LinkSetting2& oldSerial2 = static_cast<LinkSetting2&>(AddPort(Settings(), 2, 16));
    oldSerial2.PortBaudRate() = 4800;
    // Traced in list mode 1: SERIAL1 may not take 16 and gets 1; SERIAL2 finds the old port and
    // keeps its 16, although 8 comes first; Ethernet may not take 1 and gets 0.
    m_template = {{1, {16, 1}}, {2, {8, 16}}, {4, {1, 0}}};

    ASSERT_EQ(m_window.MergePortTemplate(Settings()), 1);

    ASSERT_EQ(Settings().PortList().m_Links.GetSize(), 3);
    // The list mode answered by the database is stored in the port list, where
    // ResolvePortFunctions reads it later.
    EXPECT_EQ(Settings().PortList().m_PortListVariant, 1);
    LinkSetting1& serial1 = PortOf<LinkSetting1>(Settings(), 0);
    EXPECT_EQ(serial1.Function(), 1) << "list mode 1 leaves SERIAL1 no user communication";
    EXPECT_EQ(serial1.PortBaudRate(), 38400u);
    EXPECT_EQ(serial1.SerialParameter(3), 31u);
    EXPECT_EQ(serial1.SerialParameter(4), 41u) << "the offered block holds 3, 5, 4, 6";
    EXPECT_EQ(serial1.SerialParameter(5), 51u);
    EXPECT_EQ(serial1.SerialParameter(6), 61u);
    // The values offered for SERIAL1 are expected twice, in the port and in the project's own
    // SERIAL1 settings; both have to agree.
    EXPECT_EQ(Settings().Serial1BaudRate(), 38400u);
    EXPECT_EQ(Settings().Serial1Parameter(4), 41u);
    EXPECT_EQ(PortOf<LinkSetting2>(Settings(), 1).Function(), 16);
    EXPECT_EQ(PortOf<LinkSetting2>(Settings(), 1).PortBaudRate(), 4800u) << "the old port is carried over whole";
    EXPECT_EQ(PortOf<LinkSetting4>(Settings(), 2).Function(), 0) << "Ethernet may not be host in list mode 1";
}

TEST_F(PortAssignments, APortWithoutAnAvailableFunctionStopsTheMergeAndKeepsTheList)
{
    AddPort(Settings(), 5, 0);
    m_listMode = 0;
    // The first row can be resolved, as 16 is available in mode 0, but none of SERIAL1's codes 1,
    // 2 and 4 is. The merge thus fails after a port has already been worked out, and the old list
    // still has to be untouched.
    m_template = {{2, {16}}, {1, {1, 2, 4}}};

    EXPECT_EQ(m_window.MergePortTemplate(Settings()), 0);

    ASSERT_EQ(Settings().PortList().m_Links.GetSize(), 1);
    EXPECT_EQ(PortAt(Settings(), 0).m_Kind, 5);
}

TEST_F(PortAssignments, UserCommunicationsMayRepeatButTheHostFunctionServesOnePort)
{
    m_listMode = 3; // every function available
    // Both SERIAL2 rows get 16, since a user communication may repeat. SERIAL1 then takes the host
    // function 1, so Ethernet, whose first choice is 1 as well, has to go on to 0.
    m_template = {{2, {16, 32}}, {2, {16, 32}}, {1, {1, 0}}, {4, {1, 0}}};

    ASSERT_EQ(m_window.MergePortTemplate(Settings()), 1);

    EXPECT_EQ(PortAt(Settings(), 0).Function(), 16);
    EXPECT_EQ(PortAt(Settings(), 1).Function(), 16);
    EXPECT_EQ(PortAt(Settings(), 2).Function(), 1);
    EXPECT_EQ(PortAt(Settings(), 3).Function(), 0);
}

TEST_F(PortAssignments, AModelChangeResolvesAPrinterPortAfreshAndKeepsOnlyTheSerialValues)
{
    Settings().m_OperationCode = 47;
    AddPort(Settings(), 2, 8);
    LinkSetting0& oldLink = static_cast<LinkSetting0&>(AddPort(Settings(), 0, 2));
    oldLink.PortBaudRate() = 38400;
    // The link port's baud rate has to survive the merge while these 7 data bits give way to the 8
    // of the template's port.
    oldLink.PortDataBits() = 7;
    m_listMode = 3;
    // The old SERIAL2 port had function 8, which the template still allows; the expected 16
    // therefore shows that the port was resolved from the start of its row.
    m_template = {{2, {16, 8}}, {0, {2, 4}}};

    ASSERT_EQ(m_window.MergePortTemplate(Settings()), 1);

    EXPECT_EQ(PortAt(Settings(), 0).Function(), 16) << "the printer function is not carried over";
    LinkSetting0& link = PortOf<LinkSetting0>(Settings(), 1);
    EXPECT_EQ(link.Function(), 2);
    EXPECT_EQ(link.PortBaudRate(), 38400u);
    EXPECT_EQ(link.PortDataBits(), 8u) << "the data bits stay the template's";
    EXPECT_EQ(link.AllowedFunctions().GetSize(), 2) << "the template's allowed functions stay";
}

// Each case: a port of the kind with the code (its baud rate or Ethernet value marked beforehand), and a
// further port when one is named; whether the rule applied the port's defaults shows in that value.
TEST_F(PortAssignments, ResolvingChecksEachPortsFunctionAgainstTheListMode)
{
    struct Case
    {
        uint8_t listMode;
        uint8_t subMode;
        int32_t kind;
        int32_t code;
        int32_t otherCode; // of a further SERIAL2 port, -1 for none
        int32_t expected;
        bool defaultsApplied;
    };
    // The fourth row needs no change. Sub-mode 2 takes the host function 1 from SERIAL1, sub-mode
    // 1 the link slave function 4. In mode 2 an Ethernet port without a function becomes host,
    // unless a further port is a link slave: with otherCode 4 it goes from 1 back to 0. Mode 5 has
    // no rule and leaves the port alone.
    const Case cases[] = {
        {0, 0, 0, 2, -1, 0, true},    {0, 0, 2, 1, -1, 0, true},  {0, 0, 4, 1, -1, 0, true},
        {0, 0, 1, 16, -1, 16, false}, {1, 0, 1, 16, -1, 1, true}, {1, 2, 1, 1, -1, 0, true},
        {1, 1, 1, 4, -1, 0, true},    {2, 0, 1, 1, -1, 0, false}, {2, 0, 4, 0, -1, 1, false},
        {2, 0, 4, 1, 4, 0, true},     {5, 0, 4, 1, -1, 1, false},
    };
    for (const Case& c : cases)
    {
        // New settings for each case, so that no port or mode of the case before has a say.
        ProjectSettings settings;
        settings.m_ProtocolName = "MODBUS RTU";
        // The rule reads the modes from the port list, so the case sets them there and not in the
        // answers of the database double.
        settings.PortList().m_PortListVariant = c.listMode;
        settings.PortList().m_SubMode = c.subMode;
        LinkSetting& port = AddPort(settings, c.kind, c.code);
        if (c.otherCode != -1)
            AddPort(settings, 2, c.otherCode);
        // Picks a value that the defaults of the port's kind overwrite. The reference stays bound
        // to the port, so reading it after the call tells whether the defaults were written.
        uint32_t& marker = c.kind == 4 ? static_cast<LinkSetting4&>(port).EthernetValue(1)
                           : c.kind == 0 ? static_cast<LinkSetting0&>(port).PortBaudRate()
                           : c.kind == 1 ? static_cast<LinkSetting1&>(port).PortBaudRate()
                                         : static_cast<LinkSetting2&>(port).PortBaudRate();
        // Must differ from the default of every kind tested; a default of 1234 would look as if
        // nothing had been applied.
        marker = 1234;

        m_window.ResolvePortFunctions(settings);

        const std::string label = "mode " + std::to_string(c.listMode) + "/" + std::to_string(c.subMode) +
                                  " kind " + std::to_string(c.kind) + " code " + std::to_string(c.code);
        EXPECT_EQ(port.Function(), c.expected) << label;
        EXPECT_EQ(marker != 1234, c.defaultsApplied) << label;
    }
}

TEST_F(PortAssignments, HostItemDefaultsAreReadByTheirRadixIntoEveryStation)
{
    // The nines differ from all expected values, so a station that the defaults skip would be
    // noticed.
    Settings().m_HostValues[5] = {9, 9, 9, 9};

    m_window.ApplyHostItemDefaults(Settings());

    const std::array<uint16_t, 4> expected = {15, 42, 31, 0}; // "17" octal, "42", "1F" hex, no text
    for (const auto& station : Settings().m_HostValues)
        EXPECT_EQ(station, expected);
}

TEST_F(PortAssignments, AConfigurationAssignsEachPortOfItsKindAndClearsTheOthers)
{
    // Kind and index differ on purpose: Ethernet, kind 4, stands at index 3 and kind 3 at index 4.
    // A configuration's ports have to be matched by kind, not by position.
    AddPort(Settings(), 0, 0);
    AddPort(Settings(), 1, 0);
    AddPort(Settings(), 2, 16);
    AddPort(Settings(), 4, 0);
    AddPort(Settings(), 3, 1);
    ProjectDescriptorRecord configuration;
    auto* link = new CommConfigRecord;
    link->m_PortKind = 0;
    // Use 4 makes the port a link slave, which is expected to set the port list's sub-mode to 2.
    link->m_PortUse = 4;
    link->m_BaudRate = 57600;
    // The position of the flag is the station number: the flag at index 3 gives a first station
    // number of 3.
    link->m_StationFlags[3] = 1;
    auto* serial1 = new CommConfigRecord;
    serial1->m_PortKind = 1;
    serial1->m_PortUse = 16;
    serial1->m_BaudRate = 19200;
    serial1->m_DataBits = 7;
    serial1->m_StopBits = 1;
    // Parity arrives as serial parameter 4 of the port.
    serial1->m_Parity = 2;
    serial1->m_FlowControl = 1;
    serial1->m_ConnectedType = 0;
    auto* ethernet = new CommConfigRecord;
    ethernet->m_PortKind = 4;
    ethernet->m_PortUse = 1;
    // Passed on unchanged as Ethernet value 1; four different bytes would show a swapped order.
    ethernet->m_IpAddress = 0x0D0C0B0A;
    for (int i = 0; i < 3; ++i)
        ethernet->m_Addresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    auto* slave = static_cast<NetworkAddressSetting*>(ethernet->m_Addresses.m_Entries[1]);
    slave->m_IpAddress = "10.0.0.9";
    slave->m_PortNumber = -1;
    static_cast<NetworkAddressSetting*>(ethernet->m_Addresses.m_Entries[2])->m_IpAddress = "10.0.0.10";
    auto* usb = new CommConfigRecord;
    usb->m_PortKind = 3;
    usb->m_PortUse = 8;
    usb->m_PrinterCode = 5;
    // The configuration owns the records from here on and frees them with itself.
    for (CommConfigRecord* port : {link, serial1, ethernet, usb})
        configuration.m_Ports.Add(TakeOwnership(port));

    ASSERT_EQ(Send(WM_PM_APPLY_PORT_ASSIGNMENTS, 0, reinterpret_cast<LPARAM>(&configuration)), 1);

    EXPECT_EQ(PortAt(Settings(), 0).Function(), 4);
    EXPECT_EQ(Settings().PortList().m_SubMode, 2) << "an O/I Link slave";
    EXPECT_EQ(Settings().m_FirstStationNumber, 3);
    EXPECT_EQ(Settings().OiLinkBaudRate(), 57600u);
    LinkSetting1& serial = PortOf<LinkSetting1>(Settings(), 1);
    EXPECT_EQ(serial.Function(), 16);
    EXPECT_EQ(serial.PortDataBits(), 7u);
    EXPECT_EQ(serial.SerialParameter(4), 2u);
    EXPECT_EQ(Settings().Serial1Parameter(5), 1u);
    // This port had function 16 before: a port whose kind the configuration does not name is
    // cleared, not kept.
    EXPECT_EQ(PortAt(Settings(), 2).Function(), 0) << "the configuration names no SERIAL2";
    EXPECT_EQ(PortAt(Settings(), 3).Function(), 1);
    EXPECT_EQ(Settings().EthernetValue(1), 0x0D0C0B0Au);
    auto station = [this](int i)
    { return CString(static_cast<NetworkAddressSetting*>(Settings().StationList().m_Entries[i])->m_IpAddress); };
    EXPECT_EQ(station(1), "10.0.0.9");
    EXPECT_NE(station(2), "10.0.0.10") << "only one-to-many slave addresses replace a station's";
    EXPECT_EQ(PortAt(Settings(), 4).Function(), 8);
    EXPECT_EQ(Settings().PrinterOptionValue(), 5);
    ASSERT_EQ(m_lookedUp, std::vector<CString>{"Barcode-Reader1"});
    // The whole table goes back to the protocol manager, with the entries that were not changed,
    // since the message replaces the table.
    ASSERT_EQ(m_handedBack.m_Interfaces.GetSize(), 3);
    auto* first = static_cast<CommInterfaceSetting*>(m_handedBack.m_Interfaces[0]);
    EXPECT_EQ(first->m_ProtocolName, "First user") << "the entry keeps its own name";
    EXPECT_EQ(first->m_FilePath, "reader.upf");
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

TEST_F(PortAssignments, NoConfigurationChangesNothing)
{
    AddPort(Settings(), 1, 1);
    // An lParam of 0 is refused with 0 before anything is touched: the port keeps its function and
    // the project does not count as modified.
    EXPECT_EQ(Send(WM_PM_APPLY_PORT_ASSIGNMENTS, 0, 0), 0);
    EXPECT_EQ(PortAt(Settings(), 0).Function(), 1);
    EXPECT_EQ(m_window.IsProjectModified(), 0);
}
} // namespace
