#include "ProjectFileGolden.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/AddressListSetting.h"

namespace ProjectFileGolden
{
ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}
ExpectedBytes& NoAddress(ExpectedBytes& b)
{
    return Address(b, 0, 0, 255, 0);
}
ExpectedBytes& Zeros(ExpectedBytes& b, size_t count)
{
    return b.Raw(std::string(count, '\0'));
}
ExpectedBytes& Text(ExpectedBytes& b, const std::string& text, size_t field)
{
    return b.Raw(text).Raw(std::string(field - text.size(), '\0'));
}

} // namespace ProjectFileGolden

using namespace ProjectFileGolden;

// The file of the bundle of MakeBundle, field by field from the layout tables.
std::string ExpectedProjectFile(const GoldenProjectForm& form)
{
    ExpectedBytes b;
    // header: length 884 (640 in format 4.50) + 2 accounts, version 4.7, the model, mode 3, options 1 to
    // 4, option 22 = 2
    b.U16(form.oneTrigger ? 696 : 940).U16(0).U8(0x70).U8(0x00).U8(0x04).U8(3).U32(0x01020304).U32(0);
    b.U8(form.model).U8(3).U8(1).U8(2).U8(3).U8(4).U8(2).U8(0);
    // system block 1: 30 holds 7 (stored 255), 34 and its bit 6 (stored 64), the address at 36
    b.I16(-5).I16(0).I16(0).U8(255).U8(1).I16(1).U8(64).U8(0);
    Address(b, 1, 0, 255, 100);
    b.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0).U32(9);
    Address(b, 2, 1, 255, form.tagInUpperWord ? 5u << 16 : 5u);        // address A1, a controller tag
    b.I16(0).U8(0).U8(0).U8(1).U8(0).I16(300).U8(1).U8(0).U8(0).U8(0); // system block 2
    b.U8(1).U8(0).I16(0);                                              // option pair
    NoAddress(b);                                                      // address A2
    b.U8(0).U8(0).U8(0).U8(0).U8(0x0C).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0); // system block 3
    NoAddress(b).I16(0).I16(0);
    b.U8(0).U8(0xFD).U8(0xFF).U8(0x3F); // system block 4: every bit of option 113, and its bit 0
    NoAddress(b);
    b.Raw("ABCDEFGH").U8(1).U8(0).I16(1).I16(0).I16(0);
    Text(b, "Line", 52);
    Text(b, std::string(43, 'x'), 44);
    Zeros(b, 44).U32(0);
    b.U8(1).U8(3).U8(2).U8(0); // message format: used, 3 items, current 1
    Address(b, 1, 0, 255, 7);
    if (form.oneTrigger)
        b.U16(1).U16(5).I32(20).U32(0).U8(7).U8(0).I16(0); // the switch on, value 5, kind 7 of 2.9
    else
    {
        b.U16(16).U16(0);
        b.I16(5).I16(1).I32(20).U32(0).U8(7).U8(0).I16(0); // kind 7 of 2.9: its integer part in tenths
        b.I16(6).I16(0);
        Address(b, 1, 0, 255, 100).U8(1).U8(0).I16(0); // kind 5 with its operand's address
        for (int i = 2; i < 16; ++i)
            Zeros(b.I16(0).I16(0), 8).U8(6).U8(0).I16(0); // kind 6, without an operand
    }
    b.I32(280 + 56).U8(0x14).U8(2).U8(0xFF).U8(5);
    NoAddress(NoAddress(b));
    // the first member of group 1, then the first of group 2
    Text(b, "Boss", 8).U8(0).U8(1).I16(0x02);
    Zeros(b, 16);
    Text(b, "Op", 8).U8(0).U8(2).I16(0x04);
    Text(b, "1234", 16);
    Text(b, "ui 7", 16);
    Text(b, "Ops", 16);
    Text(b, "Eng", 16);
    Zeros(b, 13 * 16);
    b.I32(48).U8(form.closingOptionBytes ? 0x81 : 0).U8(0).U16(0);
    Zeros(b.U8(form.closingOptionBytes ? 2 : 0), 3).I16(-2).I16(10);
    Zeros(b, 32);
    return b.Bytes();
}

void AddAccount(AddressListSetting& list, const char* name, int16_t number, uint16_t groups,
                const char* password)
{
    auto* account = new PortAddressEntry();
    account->Name() = name;
    account->Number() = number;
    account->GroupWord() = groups;
    account->Password() = password;
    list.m_PortAddresses.Add(TakeOwnership(account));
}

void AddName(AddressListSetting& list, const char* name)
{
    auto* entry = new IndexedNameSetting();
    entry->m_Name = name;
    list.m_Names.Add(TakeOwnership(entry));
}

SectionKeys ExpectedProjectDat(uint8_t model)
{
    SectionKeys sections = {
        {"PRJ",
         {{"OI", std::to_string(model)},
          {"MOD", "3"},
          {"AOB", "100"},
          {"AOSS", "200"},
          {"PN", "Line"},
          {"PATH", "C:\\Packed\\"},
          {"PC", "2"},
          {"PCL-0", "A"},
          {"PCL-1", "B"},
          {"CT", "11"},
          {"AT", "12"}}},
        {"DEVICE", {{"SSD", "7"}}},
        {"IPADDRESS", {{"COUNT", "1"}}},
        {"1",
         {{"DOWNLOAD TO", "PLC"},
          {"SET IP ADDRESS", "192.168.0.5"},
          {"SUBNETMASK", "255.255.255.0"},
          {"DEFAULT GATEWAY", "192.168.0.1"}}},
        {"MASTER_IP_ADDRESS_SECTION", {{"MASTER_IP_ADDRESS", "10.0.0.1"}}},
    };
    for (int n = 1; n <= 15; ++n)
        sections["SLAVE_" + std::to_string(n)] = {{"SLAVE NO", n == 3 ? "-4" : "0"}};
    return sections;
}

GoldenProjectFixture::GoldenProjectFixture(const char* versionLibrary) : ProjectFilesFixture(versionLibrary)
{
    m_handles.d100 = m_devices.Add(1, 0, 100, 255, "D100");
    m_handles.tag5 = m_devices.Add(2, 1, 5, 255, "T5");
    m_devices.m_addresses[m_handles.tag5 - 1].m_AddressKind = 2;
    m_handles.d7 = m_devices.Add(1, 0, 7, 255, "D7");
    m_devices.m_hostNumber = 7;
    m_messageFormat.m_SwitchByDevice = 1;
    m_messageFormat.m_LanguageCount = 3;
    m_messageFormat.m_DefaultLanguage = 1;
    m_messageFormat.m_SwitchAddress = m_handles.d7;
}

void GoldenProjectFixture::MakeBundle(ProjectSettingsBundle& bundle, int32_t model)
{
    ProjectSettings& s = bundle.m_Settings;
    Name(s);
    s.m_ModelCode = model;
    s.m_ModelVariant = 3;
    s.m_Opt8 = 0x01020304;
    s.m_Opt18 = 1;
    s.m_Opt19 = 2;
    s.m_Opt20 = 3;
    s.m_Opt21 = 4;
    s.m_Opt22 = 2;
    s.m_Opt24 = -5;
    s.m_Opt30 = 7;
    s.m_Opt34b6 = 1;
    s.m_Addr36 = m_handles.d100;
    s.m_Addr56Set = 1;
    s.m_Addr56 = m_handles.tag5;
    s.m_Opt52 = 9;
    s.m_Opt68 = 1;
    s.m_Opt70 = 300;
    s.m_Opt113All = 1;
    s.m_Opt113b0 = 1;
    s.m_Text124 = "ABCDEFGHIJ";
    s.m_Text192 = CString(std::string(50, 'x').c_str());
    s.m_TrailerByte = 0x81;
    s.m_ExpansionModuleInUse = 2;
    s.m_ExpansionScriptNumber = static_cast<uint32_t>(-2);
    ProjectTriggerSetting& value = s.m_TriggerTable.m_Entries[0];
    value.m_ScriptNumber = 5;
    value.m_EnableFlag = 1;
    value.m_EntryNumber = 0;
    value.m_Condition.m_ConditionKind = 7;
    value.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("2.9", 1);
    ProjectTriggerSetting& address = s.m_TriggerTable.m_Entries[1];
    address.m_ScriptNumber = 6;
    address.m_EnableFlag = 2;
    address.m_EntryNumber = 0;
    address.m_Condition.m_ConditionKind = 5;
    address.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("D100", 1);
    for (int i = 2; i < 16; ++i)
        s.m_TriggerTable.m_Entries[i].m_Condition.m_ConditionKind = 6;
    AddAccount(bundle.m_UserAccountSettings, "Op", 2, 0x04, "1234");
    AddAccount(bundle.m_UserAccountSettings, "Boss", 1, 0x02, "");
    AddName(bundle.m_UserAccountSettings, "Ops");
    AddName(bundle.m_UserAccountSettings, "Eng");

    s.m_ProjectPath = "C:\\Packed\\";
    s.m_ProjectComment = "A\r\nB\r\n";
    s.m_ValueCT = 11;
    s.m_ValueAT = 12;
    auto* target = new NetworkAddressSetting();
    target->m_IpAddress = "PLC";
    target->m_SetIpAddress = "192.168.0.5";
    target->m_SubnetMask = "255.255.255.0";
    target->m_DefaultGateway = "192.168.0.1";
    s.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    s.m_SlaveNumbers[2] = -4;
    s.m_MasterIpAddress = "10.0.0.1";
}

std::string GoldenProjectFixture::SavedProjectFile(int slot, int32_t model)
{
    ProjectSettingsBundle bundle;
    MakeBundle(bundle, model);
    EXPECT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    return TempFolder::Read(ProjectFile(".VQT"));
}
