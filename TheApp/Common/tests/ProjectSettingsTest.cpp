// The project settings root record: its defaults and pre-filled lists, and copies that carry every
// text and list (deeply, kind by kind) except the two members the copy deliberately keeps.
#include "Records/Project/ProjectSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/TypedSetting.h"

namespace
{
// Pointers to the text members, so that Fill and ExpectContent can walk them in one loop. The
// position in this list becomes part of the text stored, which means both sides have to use the
// same order. A text member added to ProjectSettings is checked by these tests when it is listed
// here.
const std::vector<CString ProjectSettings::*> kTexts = {
    &ProjectSettings::m_ProjectFolder,
    &ProjectSettings::m_AltProjectFolder,
    &ProjectSettings::m_ProjectName,
    &ProjectSettings::m_ProjectPath,
    &ProjectSettings::m_SecondParentFolder,
    &ProjectSettings::m_TargetFolder,
    &ProjectSettings::m_FormatVersionText,
    &ProjectSettings::m_LibraryProtocolText,
    &ProjectSettings::m_ProjectComment,
    &ProjectSettings::m_ProtocolName,
    &ProjectSettings::m_field98,
    &ProjectSettings::m_Text192,
    &ProjectSettings::m_Text236,
    &ProjectSettings::m_ConversionTargetText,
    &ProjectSettings::m_field106,
    &ProjectSettings::m_ExpansionScriptName,
    &ProjectSettings::m_HostImportFileName,
    &ProjectSettings::m_field114,
    &ProjectSettings::m_BlockMoveOldStartText,
    &ProjectSettings::m_BlockMoveNewStartText,
    &ProjectSettings::m_field121,
    &ProjectSettings::m_RefreshText,
    &ProjectSettings::m_UnusedText,
    &ProjectSettings::m_Text124,
    &ProjectSettings::m_MasterIpAddress,
    &ProjectSettings::m_PageSelection,
    &ProjectSettings::m_HostInterfaceNote,
};

// Builds the value for one text: Tagged("src", 3) gives "src-3". The index makes two swapped
// members show up as well as a lost one.
CString Tagged(const char* tag, int index)
{
    CString text;
    text.Format("%s-%d", tag, index);
    return text;
}

// Puts a distinct value into every text, a scalar at each end of the record, and entries into every
// list of the sub-records, so that a copy that drops any of them shows.
void Fill(ProjectSettings& settings, const char* tag)
{
    for (size_t i = 0; i < kTexts.size(); ++i)
        settings.*kTexts[i] = Tagged(tag, static_cast<int>(i));
    settings.m_field2[1] = 7;
    // A fresh record has -1 here, so 48 can reach a copy by being copied and in no other way.
    settings.m_ModelCode = 48;
    // Index 14 is written instead of the first element, so that a copy which stops early in the
    // array is noticed.
    settings.m_OiLinkStationSwitches[14] = 99;
    settings.m_BlockMoveCount = 5;
    settings.m_OperationLogEntryCount = 6;
    settings.m_LogSampleCount = 8;
    settings.m_Opt8 = 17;
    settings.m_Opt280 = 19;
    settings.m_SlaveNumbers[14] = 21;
    settings.m_StationNumbers.Add(7);
    // The members the save, the trend channels and the conversions added last.
    settings.m_LinkMember = 3;
    settings.m_PendingSettingsMarker = 1;
    settings.m_CoordinatePair = {25, 26};
    settings.m_TextKindOption = 2;
    settings.m_PanelTextKind = 1;
    // This switch starts as 1, unlike the next one, which starts as 0; both get the opposite of
    // their default so that the copied value can be told from a fresh one.
    settings.m_KeepPartSizes = 0;
    settings.m_NoAddressLocked = 1;
    // The settings sheet's pages: the system page's run of words from its first to its last.
    settings.m_Value1291 = 30;
    settings.m_Switch5343 = 1;
    settings.m_StationBlockHandle = 31;
    settings.m_HostProtocolNumber = 32;

    // The typed list gets two different kinds with a null slot between them. A copy has to rebuild
    // entries by their real class, keep the null and keep the order; the name entry stays
    // reachable through the local pointer until the list takes it over.
    auto* name = new TypedSetting6();
    name->m_Value = tag;
    settings.m_TypedSettings.m_Settings.Add(std::make_unique<TypedSetting1>());
    settings.m_TypedSettings.m_Settings.Add(nullptr);
    settings.m_TypedSettings.m_Settings.Add(TakeOwnership(name));

    settings.m_Ethernet.m_MasterIpAddress = tag;
    // The array is sized before the second element is written, and that element, not the first,
    // carries the tag.
    settings.m_Ethernet.m_field7.SetSize(2);
    settings.m_Ethernet.m_field7[1].m_Password = tag;
    settings.m_Ethernet.m_field9.m_field8.m_Entries.Add(std::make_unique<NetworkAddressSetting>());

    auto* port = new NetworkAddressSetting();
    port->m_IpAddress = tag;
    settings.m_Ports.m_Entries.Add(TakeOwnership(port));
    settings.m_Trigger.m_Condition.m_TriggerText = tag;

    // LinkSetting1 gets an entry in its own list and LinkSetting9 stays at its defaults, which is
    // enough to show whether both kinds come back as themselves.
    auto* serial = new LinkSetting1();
    serial->m_OfferedChoices.Add(3);
    settings.m_Links.m_Links.Add(TakeOwnership(serial));
    settings.m_Links.m_Links.Add(std::make_unique<LinkSetting9>());

    settings.m_TextList.m_field2.Add(tag);
    settings.m_TextList.m_SubHostHandles.Add(11);
    settings.m_StationNames.Add(tag);
    // A new record already holds 32 address entries, so index 5 exists without an Add. The same
    // pre-filling lets the lines below write to text 31, quadruple 31 and trigger entry 15, the
    // last ones of their lists.
    static_cast<NetworkAddressSetting*>(settings.m_NetworkAddresses.m_Entries[5])->m_Comment = tag;
    settings.m_Groups.m_Texts[31] = tag;
    settings.m_Groups.m_Quadruples[31].m_Values[3] = 4;
    settings.m_Flags.m_AutoSaveFolder = tag;
    // One entry is appended to an order list that is not empty at the start; ExpectContent finds
    // 12 entries afterwards, so a fresh list has 11.
    settings.m_Flags.m_OrderedIndex.m_Order.Add(12);
    settings.m_Link4.m_AllowedFunctions.Add(13);
    settings.m_Channel1.m_field5.Add(tag);
    settings.m_Channel2.m_ColorRange.m_AddressKind = 2;
    settings.m_TriggerTable.m_Entries[15].m_Condition.m_Note = tag;
}

// Counterpart of Fill: the expected values repeat what was written there, so the two functions
// change together. Sizes are asserted before elements are read, because a failed ASSERT leaves the
// function and keeps a short list from being indexed past its end.
void ExpectContent(const ProjectSettings& settings, const char* tag)
{
    for (size_t i = 0; i < kTexts.size(); ++i)
        EXPECT_EQ(settings.*kTexts[i], Tagged(tag, static_cast<int>(i))) << "text " << i;
    EXPECT_EQ(settings.m_field2[1], 7);
    EXPECT_EQ(settings.m_ModelCode, 48);
    EXPECT_EQ(settings.m_OiLinkStationSwitches[14], 99u);
    EXPECT_EQ(settings.m_BlockMoveCount, 5u);
    EXPECT_EQ(settings.m_OperationLogEntryCount, 6);
    EXPECT_EQ(settings.m_LogSampleCount, 8);
    EXPECT_EQ(settings.m_Opt8, 17u);
    EXPECT_EQ(settings.m_Opt280, 19u);
    EXPECT_EQ(settings.m_SlaveNumbers[14], 21);
    EXPECT_EQ(settings.m_LinkMember, 3u);
    EXPECT_EQ(settings.m_PendingSettingsMarker, 1u);
    EXPECT_EQ(settings.m_CoordinatePair, (std::array<uint16_t, 2>{25, 26}));
    EXPECT_EQ(settings.m_TextKindOption, 2u);
    EXPECT_EQ(settings.m_PanelTextKind, 1);
    EXPECT_EQ(settings.m_Value1291, 30);
    EXPECT_EQ(settings.m_Switch5343, 1);
    EXPECT_EQ(settings.m_StationBlockHandle, 31u);
    EXPECT_EQ(settings.m_HostProtocolNumber, 32);
    EXPECT_EQ(settings.m_KeepPartSizes, 0);
    EXPECT_EQ(settings.m_NoAddressLocked, 1);
    ASSERT_EQ(settings.m_StationNumbers.GetSize(), 1);
    EXPECT_EQ(settings.m_StationNumbers[0], 7u);

    // The pointers are read as untyped and cast to the base class first; the dynamic_cast then
    // proves the real kind, which a copy sliced down to TypedSetting would fail.
    const CPtrArray& typed = settings.m_TypedSettings.m_Settings.Pointers();
    ASSERT_EQ(typed.GetSize(), 3);
    EXPECT_NE(dynamic_cast<const TypedSetting1*>(static_cast<const TypedSetting*>(typed[0])), nullptr);
    EXPECT_EQ(typed[1], nullptr);
    auto* name = dynamic_cast<const TypedSetting6*>(static_cast<const TypedSetting*>(typed[2]));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_Value, tag);

    EXPECT_EQ(settings.m_Ethernet.m_MasterIpAddress, tag);
    ASSERT_EQ(settings.m_Ethernet.m_field7.GetSize(), 2);
    EXPECT_EQ(settings.m_Ethernet.m_field7[1].m_Password, tag);
    EXPECT_EQ(settings.m_Ethernet.m_field9.m_field8.m_Entries.GetSize(), 1);

    ASSERT_EQ(settings.m_Ports.m_Entries.GetSize(), 1);
    EXPECT_EQ(static_cast<const NetworkAddressSetting*>(settings.m_Ports.m_Entries[0])->m_IpAddress, tag);
    EXPECT_EQ(settings.m_Trigger.m_Condition.m_TriggerText, tag);

    const CPtrArray& links = settings.m_Links.m_Links.Pointers();
    ASSERT_EQ(links.GetSize(), 2);
    auto* serial = dynamic_cast<const LinkSetting1*>(static_cast<const LinkSetting*>(links[0]));
    ASSERT_NE(serial, nullptr);
    ASSERT_EQ(serial->m_OfferedChoices.GetSize(), 1);
    EXPECT_EQ(serial->m_OfferedChoices[0], 3u);
    EXPECT_NE(dynamic_cast<const LinkSetting9*>(static_cast<const LinkSetting*>(links[1])), nullptr);

    ASSERT_EQ(settings.m_TextList.m_field2.GetSize(), 1);
    EXPECT_EQ(settings.m_TextList.m_field2[0], tag);
    EXPECT_EQ(settings.m_TextList.m_SubHostHandles.GetSize(), 1);
    ASSERT_EQ(settings.m_StationNames.GetSize(), 1);
    EXPECT_EQ(settings.m_StationNames[0], tag);
    // 32 here and not 64: the copy has to replace the entries a fresh record brings, not append
    // the source's to them.
    ASSERT_EQ(settings.m_NetworkAddresses.m_Entries.GetSize(), 32);
    EXPECT_EQ(static_cast<const NetworkAddressSetting*>(settings.m_NetworkAddresses.m_Entries[5])->m_Comment,
              tag);
    ASSERT_EQ(settings.m_Groups.m_Texts.GetSize(), 32);
    EXPECT_EQ(settings.m_Groups.m_Texts[31], tag);
    ASSERT_EQ(settings.m_Groups.m_Quadruples.GetSize(), 32);
    EXPECT_EQ(settings.m_Groups.m_Quadruples[31].m_Values[3], 4);
    EXPECT_EQ(settings.m_Flags.m_AutoSaveFolder, tag);
    EXPECT_EQ(settings.m_Flags.m_OrderedIndex.m_Order.GetSize(), 12);
    EXPECT_EQ(settings.m_Link4.m_AllowedFunctions.GetSize(), 1);
    ASSERT_EQ(settings.m_Channel1.m_field5.GetSize(), 1);
    EXPECT_EQ(settings.m_Channel1.m_field5[0], tag);
    EXPECT_EQ(settings.m_Channel2.m_ColorRange.m_AddressKind, 2);
    ASSERT_EQ(settings.m_TriggerTable.m_Entries.GetSize(), 16);
    EXPECT_EQ(settings.m_TriggerTable.m_Entries[15].m_Condition.m_Note, tag);
}

// Kept apart from Fill, because CopyFrom leaves the destination's interfaces alone and a copy
// would not show those of its source.
void AddInterface(ProjectSettings& settings, const char* name)
{
    auto* commInterface = new CommInterfaceSetting();
    commInterface->m_ProtocolName = name;
    settings.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(commInterface));
}
} // namespace

TEST(ProjectSettings, DefaultsOfTheNamedAndBoundaryMembers)
{
    ProjectSettings settings;
    // Values of different widths and signs are widened to int64_t, so one table serves them. A
    // signed member holding -1 stays -1, while an unsigned 32-bit one with the same bits would
    // arrive as 4294967295 and not match.
    struct Case
    {
        const char* member;
        int64_t actual;
        int64_t expected;
    } cases[] = {
        {"m_field2[0]", settings.m_field2[0], -1},
        {"m_field3[2]", settings.m_field3[2], -1},
        {"m_StartPage", settings.m_StartPage, 2},
        {"m_OperationCode", settings.m_OperationCode, 24},
        {"m_ModelCode", settings.m_ModelCode, -1},
        {"m_StationBlockCount", settings.m_StationBlockCount, 32},
        {"m_LinkOptionB", settings.m_LinkOptionB, 1},
        {"m_field35", settings.m_Serial2BaudRate, 9600},
        {"m_field44", settings.m_Serial1BaudRate, 115200},
        {"m_field49", settings.m_HostLinkValue4, 20},
        {"m_field52[0]", settings.m_OiLinkStationSwitches[0], 1},
        {"m_field52[1]", settings.m_OiLinkStationSwitches[1], 0},
        {"m_LinkAreaSizes[1]", settings.m_LinkAreaSizes[1], 1024},
        {"m_SourceKind", settings.m_SourceKind, 40},
        {"m_NumberRangeLast", settings.m_NumberRangeLast, 255},
        {"m_ConversionModelCode", settings.m_ConversionModelCode, -1},
        {"m_ExpansionValue", settings.m_ExpansionValue, 10},
        {"m_Opt22", settings.m_Opt22, -1},
        {"m_Opt32", settings.m_Opt32, 1},
        {"m_Opt92b3", settings.m_Opt92b3, 1},
        {"m_Opt134", settings.m_Opt134, 1},
        {"m_TagProtocolKind", settings.m_TagProtocolKind, 1},
        {"m_field113", settings.m_field113, -1},
        {"m_SettingsKind", settings.m_SettingsKind, 22},
        {"m_Link4.m_Kind", settings.m_Link4.m_Kind, 4},
        {"m_Link4.m_WebServerPort", settings.m_Link4.m_WebServerPort, 80},
        {"m_Trigger kind", settings.m_Trigger.m_Condition.m_ConditionKind, 4},
        {"m_Flags.m_field5", settings.m_Flags.m_AutoSaveInterval, 15},
        {"m_Ethernet.m_PortNumber", settings.m_Ethernet.m_PortNumber, 2101},
        {"m_KeepPartSizes", settings.m_KeepPartSizes, 1},
        {"m_NoAddressLocked", settings.m_NoAddressLocked, 0},
        {"m_OperationLogEntryCount", settings.m_OperationLogEntryCount, 1024},
    };
    // EXPECT lets the loop run on after a mismatch, and the member text says which default was
    // wrong.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.member;
    EXPECT_EQ(settings.m_ExpansionScriptName, "Script1");
    EXPECT_TRUE(settings.m_ProjectFolder.IsEmpty());
}

TEST(ProjectSettings, StartsWith32AddressesAndQuadruplesAndAnEmptyPortList)
{
    ProjectSettings settings;
    EXPECT_EQ(settings.m_Ports.m_Entries.GetSize(), 0);
    ASSERT_EQ(settings.m_NetworkAddresses.m_Entries.GetSize(), 32);
    for (int i = 0; i < 32; ++i)
    {
        // The list hands out untyped pointers, so the entry is cast and checked for null before
        // its members are read.
        auto* address = static_cast<NetworkAddressSetting*>(settings.m_NetworkAddresses.m_Entries[i]);
        ASSERT_NE(address, nullptr) << i;
        EXPECT_EQ(address->m_SubnetMask, "255.255.255.255") << i;
        EXPECT_EQ(address->m_DefaultGateway, "255.255.255.255") << i;
        EXPECT_EQ(address->m_PortNumber, 2101) << i;
    }
    ASSERT_EQ(settings.m_Groups.m_Quadruples.GetSize(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(settings.m_Groups.m_Quadruples[i].m_Values, (std::array<uint16_t, 4>{})) << i;
    EXPECT_EQ(settings.m_Groups.m_Texts.GetSize(), 32);
    EXPECT_EQ(settings.m_TriggerTable.m_Entries.GetSize(), 16);
}

TEST(ProjectSettings, CopyCarriesEveryTextAndListDeeply)
{
    ProjectSettings source;
    Fill(source, "src");

    // The two ways to copy are checked apart: CopyFrom onto a record that already has its default
    // lists, then construction from the source.
    ProjectSettings assigned;
    assigned.CopyFrom(source);
    ExpectContent(assigned, "src");

    auto constructed = std::make_unique<ProjectSettings>(source);
    ExpectContent(*constructed, "src");
    // Equal contents alone would also come from shared pointers, so the addresses have to differ.
    EXPECT_NE(constructed->m_Links.m_Links[0], source.m_Links.m_Links[0]) << "entries are new records";
    EXPECT_NE(constructed->m_NetworkAddresses.m_Entries[5], source.m_NetworkAddresses.m_Entries[5]);

    // Destroying the copy first and then reading the source shows that no entry belonged to both;
    // a shared one would be gone by now.
    constructed.reset();
    ExpectContent(source, "src");
}

TEST(ProjectSettings, CopyOntoItselfChangesNothing)
{
    ProjectSettings settings;
    Fill(settings, "self");
    AddInterface(settings, "kept");
    // Lists that were cleared before being read from the source would come out empty here. The
    // interface added above is checked separately, since ExpectContent does not look at it.
    settings.CopyFrom(settings);
    ExpectContent(settings, "self");
    EXPECT_EQ(settings.m_CommInterfaces.m_Interfaces.GetSize(), 1);
}

TEST(ProjectSettings, CopyKeepsTheDestinationsHeldWordsAndInterfaces)
{
    ProjectSettings source;
    source.m_field3 = {1, 2, 3};
    AddInterface(source, "source");
    AddInterface(source, "source 2");

    ProjectSettings destination;
    // The two sides hold different words and different numbers of interfaces, so overwriting,
    // appending and keeping give three different results: the source's two interfaces, three in
    // all, or the destination's one.
    destination.m_field3 = {7, 8, 9};
    AddInterface(destination, "destination");
    destination.CopyFrom(source);

    EXPECT_EQ(destination.m_field3, (std::array<int32_t, 3>{7, 8, 9}));
    ASSERT_EQ(destination.m_CommInterfaces.m_Interfaces.GetSize(), 1);
    EXPECT_EQ(static_cast<CommInterfaceSetting*>(destination.m_CommInterfaces.m_Interfaces[0])->m_ProtocolName,
              "destination");
}

TEST(ProjectOpenRecord, CopyCarriesTheSettingsAndItsOwnMembers)
{
    ProjectOpenRecord source;
    // Fill takes the open record through its ProjectSettings base, and the lines after it add the
    // members that ExpectContent does not know.
    Fill(source, "open");
    source.m_SettingsFetched = 1;
    source.m_DatabaseText = "database";
    source.m_ModelTypeText = "model";
    source.m_ConversionFileName = "old.prj";
    source.m_ConvertedCopyFlag = 1;
    source.m_field10[5] = 6;

    ProjectOpenRecord constructed(source);
    ProjectOpenRecord assigned;
    assigned.CopyFrom(source);
    // The same checks run on the constructed and the assigned record, so a member missing from one
    // of the two ways fails in that pass.
    for (const ProjectOpenRecord* target : {&constructed, &assigned})
    {
        ExpectContent(*target, "open");
        EXPECT_EQ(target->m_SettingsFetched, 1u);
        EXPECT_EQ(target->m_DatabaseText, "database");
        EXPECT_EQ(target->m_ModelTypeText, "model");
        EXPECT_EQ(target->m_ConversionFileName, "old.prj");
        EXPECT_EQ(target->m_ConvertedCopyFlag, 1u);
        EXPECT_EQ(target->m_field10[5], 6);
    }
}

// The record is created as a ProjectOpenRecord and deleted through a DataRecord pointer. That is
// defined behaviour when the root's destructor is virtual, which is also what destroys the members
// of the derived levels.
TEST(ProjectOpenRecord, IsDeletedThroughItsSettingsBase)
{
    ProjectSettings* record = new ProjectOpenRecord();
    Fill(*record, "base");
    DataRecord* root = record;
    // Had Assign copied the temporary, the texts filled in above would have been replaced by its
    // defaults and the check on the next line would fail.
    EXPECT_EQ(&root->Assign(ProjectSettings()), root) << "Assign copies nothing and answers the record";
    ExpectContent(*record, "base");
    delete root;
}

TEST(ProjectSettingsBundle, CopyCarriesEachMember)
{
    ProjectSettingsBundle source;
    Fill(source.m_Settings, "bundle");
    source.m_CellTable.m_Cells.SetSize(2);
    // One row of two columns matches the two cells allocated above; the logging entries below
    // likewise go with a count of 1.
    source.m_CellTable.m_RowCount = 1;
    source.m_CellTable.m_ColumnCount = 2;
    source.m_CellTable.m_Cells[1].m_AddressText = "cell";
    source.m_LoggingSettings.m_Entries.SetSize(1);
    source.m_LoggingSettings.m_EntryCount = 1;
    source.m_LoggingSettings.m_Entries[0].m_ExtraAddressText12 = "log";
    source.m_UserAccountSettings.m_Password = "address";
    source.m_OperationLogSettings.m_Texts.m_OperationLogNames[6] = "option";
    source.m_EntryTableSetting.m_Options.SetSize(1);
    source.m_EntryTableSetting.m_Options[0].m_TagName = "options";
    source.m_SizeLimits.m_Entries.SetSize(1);
    source.m_SizeLimits.m_Entries[0].m_FileName = "limit";

    ProjectSettingsBundle copy(source);
    ProjectSettingsBundle assigned;
    assigned.CopyFrom(source);
    for (const ProjectSettingsBundle* target : {&copy, &assigned})
    {
        ExpectContent(target->m_Settings, "bundle");
        ASSERT_EQ(target->m_CellTable.m_Cells.GetSize(), 2);
        EXPECT_EQ(target->m_CellTable.m_Cells[1].m_AddressText, "cell");
        ASSERT_EQ(target->m_LoggingSettings.m_Entries.GetSize(), 1);
        EXPECT_EQ(target->m_LoggingSettings.m_Entries[0].m_ExtraAddressText12, "log");
        EXPECT_EQ(target->m_UserAccountSettings.m_Password, "address");
        EXPECT_EQ(target->m_OperationLogSettings.m_Texts.m_OperationLogNames[6], "option");
        ASSERT_EQ(target->m_EntryTableSetting.m_Options.GetSize(), 1);
        EXPECT_EQ(target->m_EntryTableSetting.m_Options[0].m_TagName, "options");
        ASSERT_EQ(target->m_SizeLimits.m_Entries.GetSize(), 1);
        EXPECT_EQ(target->m_SizeLimits.m_Entries[0].m_FileName, "limit");
    }
}
