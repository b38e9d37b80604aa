#include "ProjectFileGolden.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/AddressListSetting.h"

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
    s.m_Opt76 = 1;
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
