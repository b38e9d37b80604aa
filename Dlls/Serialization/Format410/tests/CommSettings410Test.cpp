// The communication settings file of format 4.10 through requests 1077, 1091 and 1078 of the installed
// library: the header 100, six index blocks in the port order 1, 2, 0, 4, 5, 3, the six port bodies
// (8, 8, 8, 84, 4 and 4 bytes), the 564-byte network section, the 4-byte O/I link section, the 8-byte
// block of four codes and the sub-host entry; a golden file built from those tables loads into the
// project's settings and saves back byte for byte; damage is refused and changes nothing.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CommSettings410Golden.h"
#include "SerialValuesAllowed.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSetting.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SeededMutation.h"
#include "TriggerConditionDouble.h"

namespace CommSettings410Tests
{
constexpr uint32_t kPorts = golden410::kCommPortBytes;
constexpr uint32_t kNetwork = golden410::kCommNetworkBytes;

// The first offset where two files differ, or -1; a file's size as the offset when one is the start
// of the other.
long FirstDifference(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

std::string Index(uint16_t code, uint16_t type, uint8_t flag, uint32_t offset, uint32_t dataEnd)
{
    return golden410::CommIndex(code, type, flag, offset, dataEnd);
}

std::string Golden()
{
    return golden410::CommSettingsFile();
}

class CommSettings410Test : public SideFiles410Fixture
{
protected:
    std::string Path() const { return File("PRJ.vqc"); }
    static UserCommSetting* Entry(const CommInterfaceSetting& list, int i)
    {
        return static_cast<UserCommSetting*>(list.m_UserComms[i]);
    }
    // A panel offering the trigger types, so the file holds a trigger list for each, in a project of 4.10.
    void OfferTriggerTypes(std::vector<DWORD> types = {16})
    {
        SideFiles410Fixture::OfferTriggerTypes(std::move(types));
        const RecordingWindow::Script offered = m_database.GetScript();
        m_database.SetScript(
            [offered](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_VERSION)
                    return offered(message, wParam, lParam);
                *reinterpret_cast<float*>(lParam) = 4.1f;
                return 1;
            });
    }
    // Saves the settings through 1078 in place of the file and expects the golden's bytes.
    void ExpectSavedAs(ProjectSettings& settings, const std::string& golden)
    {
        DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        const std::string written = TempFolder::Read(Path());
        EXPECT_EQ(FirstDifference(written, golden), -1) << written.size() << " bytes written";
    }
    // The golden file with the given trigger list after its fixed sections, the Ethernet port's
    // data (type 16) ending where the list starts.
    std::string GoldenWithTriggerList(const std::string& list) const
    {
        std::string file = Golden();
        const uint32_t firstList = kPorts + kNetwork + 4 + 8 + 24;
        file.replace(4 + 3 * 16, 16, Index(3, 16, 1, 24, firstList));
        return file + list;
    }
    // Loads the file through 1077 into a project with that many trigger lists; the first list.
    const CommInterfaceSetting* LoadTriggerList(const std::string& file, ProjectSettings& settings,
                                                int lists = 1)
    {
        m_folder.Write("PRJ.vqc", file);
        for (int i = 0; i < lists; ++i)
            settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
        EXPECT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        return static_cast<const CommInterfaceSetting*>(settings.m_CommInterfaces.m_Interfaces[0]);
    }

    DeviceManagerDouble m_devices{m_process};
};

TEST_F(CommSettings410Test, AGoldenFileLoadsIntoTheSettingsAndSavesBackByteForByte)
{
    const std::string golden = Golden();
    ASSERT_EQ(golden.size(), 100 + kPorts + kNetwork + 4 + 8 + 24);
    for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
    {
        SCOPED_TRACE(request);
        m_folder.Write("PRJ.vqc", golden);
        ProjectSettings settings = CommProject();
        ASSERT_EQ(Ask(request, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PortEntries[1].m_Use, 1);
        EXPECT_EQ(settings.m_PortEntries[0].m_Use, 2);
        EXPECT_EQ(settings.m_PortEntries[4].m_Use, 8);
        EXPECT_EQ(settings.m_PortEntries[4].PortValue(5), 1);
        EXPECT_EQ(settings.m_PortEntries[5].m_Use, 0);

        DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(TempFolder::Read(Path()), golden);
    }
}

TEST_F(CommSettings410Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    const std::string golden = Golden();
    std::mt19937 random(4103);
    int refused = 0;
    for (int index = 0; index < 300; ++index)
    {
        const std::string mutant = Mutate(golden, random);
        m_folder.Write("PRJ.vqc", mutant);
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[1].m_Use = 77;
        // A mutant that ends early, or whose counts read past its end, is a short file and is applied as
        // far as it goes; the others that are refused leave the settings. One that is applied reads each
        // serial value of SERIAL1 (the file's one serial entry) as its entry's tables allow.
        if (Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings) == 0)
        {
            ++refused;
            ASSERT_EQ(settings.m_PortEntries[1].m_Use, 77) << "case " << index;
            continue;
        }
        EXPECT_EQ(SerialValueOutsideTables(settings, 1), "") << "case " << index;
    }
    EXPECT_GT(refused, 5);
}

// The typed-values area holds 32 bytes: of nine 4-byte values the first eight, the ninth neither
// stored nor read, and the sections after the area stand where the layout puts them.
TEST_F(CommSettings410Test, TypedValuesFillTheirAreaAndNoMore)
{
    ProjectSettings settings = CommProject();
    std::vector<TypedSetting0*> values;
    for (uint32_t i = 0; i < 9; ++i)
    {
        values.push_back(settings.m_TypedSettings.m_Settings.AddNew<TypedSetting0>());
        values[i]->m_Value = 100 + i;
    }
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_EQ(file.size(), Golden().size());
    ExpectedBytes area;
    for (uint32_t i = 0; i < 8; ++i)
        area.U32(100 + i);
    EXPECT_EQ(file.substr(100 + kPorts + 12, 32), area.Bytes());
    EXPECT_EQ(file.substr(100 + kPorts + 44, 8), ExpectedBytes().U16(0).U16(16).U16(16).U16(0).Bytes());

    for (TypedSetting0* value : values)
        value->m_Value = 7;
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(values[i]->m_Value, 100 + i) << i;
    EXPECT_EQ(values[8]->m_Value, 7u);
}

TEST_F(CommSettings410Test, IndexBlocksKeepOnlyTheKnownConnectionTypes)
{
    const struct
    {
        int32_t use;
        uint16_t stored;
    } cases[] = {{1, 1}, {2, 2}, {4, 4}, {8, 8}, {16, 16}, {32, 32}, {64, 64}, {256, 256}, {128, 0}, {3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.use);
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[1].m_Use = c.use;
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        const std::string file = TempFolder::Read(Path());
        uint16_t stored = 0xFFFF;
        memcpy(&stored, file.data() + 4 + 2, 2); // SERIAL1's block, the first
        EXPECT_EQ(stored, c.stored);
    }
}

// SERIAL1 converts six codes, SERIAL2 and the O/I link port five: their sixth byte stays as held.
TEST_F(CommSettings410Test, TheSerialLinesConvertTheirOwnNumberOfCodes)
{
    ProjectSettings settings = CommProject();
    for (int kind : {0, 1, 2})
    {
        PortEntry& port = settings.m_PortEntries[kind];
        port.m_PortKind = kind;
        port.m_PortValues = {9600, 8, 0, 2, 1, 2, 0, 0, 0, 0};
    }
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_GE(file.size(), 124u);
    EXPECT_EQ(file.substr(100, 8), ExpectedBytes().U8(4).U8(1).U8(0).U8(2).U8(1).U8(2).U8(0).U8(0).Bytes());
    EXPECT_EQ(file.substr(108, 8), ExpectedBytes().U8(4).U8(1).U8(0).U8(2).U8(1).U8(0).U8(0).U8(0).Bytes());
    EXPECT_EQ(file.substr(116, 8), ExpectedBytes().U8(4).U8(1).U8(0).U8(2).U8(1).U8(1).U8(0).U8(0).Bytes());

    // A baud rate of 14400 is stored as 0 and reads back as -1; a stop-bits code of 3 as -1.
    std::string bytes = file;
    bytes[100] = 0;
    bytes[102] = 3;
    m_folder.Write("PRJ.vqc", bytes);
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_PortEntries[1].PortValue(1), -1);
    EXPECT_EQ(settings.m_PortEntries[1].PortValue(3), -1);
    EXPECT_EQ(settings.m_PortEntries[2].PortValue(6), 2) << "SERIAL2 keeps its sixth value";
}

// A port of an O/I link use (master 2 or slave 4) sets the project's shared port flag on SERIAL1; on
// SERIAL2 it sets none (the later format counts SERIAL2 as SERIAL1), nor does any other use. The O/I
// link port sets it in those uses and in no use, not in another.
TEST_F(CommSettings410Test, OnlyTheFirstSerialLineSharesThePortForAnOiLinkUse)
{
    for (const golden410::SerialPortUse& port : golden410::SerialPortUses410())
    {
        SCOPED_TRACE(testing::Message() << "port code " << port.code << " use " << port.use);
        m_folder.Write("PRJ.vqc", golden410::CommSettingsFileWithSerialUse(golden410::CommPanel(), port));
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[2].m_PortKind = 2;
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_OiLinkFlag, port.sharesPort ? 1 : 0);
    }
}

// A save without room for the whole file answers 0 with message 264 and keeps the old file.
TEST_F(CommSettings410Test, ASaveWithoutRoomAnswersZeroAndKeepsTheOldFile)
{
    m_folder.Write("PRJ.vqc", "old");
    struct SmallVolume
    {
        SmallVolume() : real(SafeSettingsFileWrite::s_freeSpace)
        {
            SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return 100; };
        }
        ~SmallVolume() { SafeSettingsFileWrite::s_freeSpace = real; }
        SafeSettingsFileWrite::FreeSpaceQuery real;
    } volume;
    ProjectSettings settings = CommProject();
    CCommSettingsFile file(&settings, CCommSettingsFile::kLayout410);
    EXPECT_EQ(file.Write(&settings), 0);
    EXPECT_EQ(TempFolder::Read(Path()), "old");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "text 264");
}

// With trigger type 16 in use the file ends with its trigger list: the table size of no entries, the
// list's twelve values (its length, its setting byte and the project's format version 4.10), its
// padded name; the Ethernet port of that type ends its data there.
TEST_F(CommSettings410Test, ATriggerTypeInUseAddsItsListAfterTheFixedSections)
{
    OfferTriggerTypes();
    std::string golden = Golden();
    const uint32_t firstList = kPorts + kNetwork + 4 + 8 + 24;
    golden.replace(4 + 3 * 16, 16, Index(3, 16, 1, 24, firstList));
    golden += golden410::CommTriggerListWithoutEntries();
    m_folder.Write("PRJ.vqc", golden);
    ProjectSettings settings = CommProject();
    settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_PortEntries[4].m_Use, 16);
    const auto* list = static_cast<const CommInterfaceSetting*>(settings.m_CommInterfaces.m_Interfaces[0]);
    EXPECT_STREQ(list->m_ProtocolName, "Old");
    EXPECT_STREQ(list->m_VersionText, "4.1000");
    ExpectSavedAs(settings, golden);
}

// A trigger list of three entries, a timer with a device-data action item, a device condition with a
// comment and two action items, and an expression of a data type, loads into the editor's entries by
// the condition-kind, data-type and device-data format maps and saves back byte for byte. The device
// condition's comment counts in its condition part's size and so in the offset of the entry after it.
TEST_F(CommSettings410Test, TriggerEntriesLoadByTheirConditionMapsAndSaveBackByteForByte)
{
    TriggerConditionDouble conditions(m_process, m_devices);
    const uint32_t d100 = m_devices.Add(3, 1, 0x1234, 255, "D100");
    OfferTriggerTypes();
    const std::string golden = GoldenWithTriggerList(golden410::CommTriggerListOfThreeEntries());
    ProjectSettings settings = CommProject();
    const CommInterfaceSetting* list = LoadTriggerList(golden, settings);
    ASSERT_EQ(list->m_UserComms.GetSize(), 3);
    const UserCommSetting& timer = *Entry(*list, 0);
    const UserCommSetting& device = *Entry(*list, 1);
    const UserCommSetting& expression = *Entry(*list, 2);
    EXPECT_STREQ(timer.m_CommandName, "Tmr");
    EXPECT_EQ(timer.m_Trigger.m_ConditionKind, 7u);
    ASSERT_EQ(conditions.m_conditions.count(timer.m_Trigger.m_ConditionNumbers[0]), 1u);
    EXPECT_STREQ(conditions.m_conditions[timer.m_Trigger.m_ConditionNumbers[0]].m_FirstConditionText, "2");
    ASSERT_EQ(timer.m_SubCommands.GetSize(), 1);
    const auto& data = *static_cast<const DeviceDataSubCommand*>(timer.m_SubCommands[0]);
    EXPECT_EQ(data.m_Kind, 2) << "device data";
    EXPECT_EQ(data.m_DataFormat, 3u);
    EXPECT_EQ(data.m_DataAddress, d100);
    EXPECT_EQ(data.m_ItemWidth, 2);
    EXPECT_EQ(device.m_Trigger.m_ConditionKind, 4u) << "stored code 0";
    EXPECT_STREQ(device.m_Trigger.m_Note, "note");
    EXPECT_EQ(device.m_CommandAddress1, d100);
    ASSERT_EQ(device.m_SubCommands.GetSize(), 2);
    EXPECT_EQ(static_cast<const SubCommand*>(device.m_SubCommands[0])->m_Kind, 0);
    EXPECT_STREQ(static_cast<const TextSubCommand*>(device.m_SubCommands[0])->m_Text, "XY");
    const auto& table = *static_cast<const KeyTableSubCommand<4>*>(device.m_SubCommands[1]);
    EXPECT_EQ(table.m_Kind, 4) << "a hex-data table";
    EXPECT_EQ(table.m_TargetAddress, d100);
    ASSERT_EQ(table.m_KeyTable.GetSize(), 1);
    EXPECT_STREQ(table.m_KeyTable[0].m_KeyText, "0A1B2C");
    EXPECT_EQ(table.m_KeyTable[0].m_KeyValue, 7);
    EXPECT_EQ(expression.m_Trigger.m_ConditionKind, 3u) << "stored code 2";
    EXPECT_EQ(expression.m_Trigger.m_ModeWord, 2) << "data-type code 10";

    ExpectSavedAs(settings, golden);
}

// A list's version text drops its leading zeros: 4.1000 for the version bytes 4, 0x10, 0 and .0000 for
// a list stored without a version.
TEST_F(CommSettings410Test, ATriggerListsVersionTextDropsItsLeadingZeros)
{
    OfferTriggerTypes();
    std::string list = golden410::CommTriggerListWithoutEntries();
    ProjectSettings settings = CommProject();
    EXPECT_STREQ(LoadTriggerList(GoldenWithTriggerList(list), settings)->m_VersionText, "4.1000");
    constexpr size_t kVersion = 4 + 4 + 1 + 3; // after the table size, the length and the setting byte
    list.replace(kVersion, 3, std::string(3, '\0'));
    ProjectSettings unversioned = CommProject();
    EXPECT_STREQ(LoadTriggerList(GoldenWithTriggerList(list), unversioned)->m_VersionText, ".0000");
}

// A port of trigger type 32 ends its data after the first trigger list: that list's whole bytes count,
// its entries' heads among them.
TEST_F(CommSettings410Test, ThePortOfTheSecondTriggerTypeEndsItsDataAfterTheWholeFirstList)
{
    TriggerConditionDouble conditions(m_process, m_devices);
    m_devices.Add(3, 1, 0x1234, 255, "D100");
    OfferTriggerTypes({16, 32});
    const std::string first = golden410::CommTriggerListOfThreeEntries();
    const std::string second = golden410::CommTriggerListWithoutEntries();
    std::string golden = GoldenWithTriggerList(first + second);
    const uint32_t firstList = kPorts + kNetwork + 4 + 8 + 24;
    golden.replace(4 + 3 * 16, 16, Index(3, 32, 1, 24, firstList + static_cast<uint32_t>(first.size())));
    ProjectSettings settings = CommProject();
    const CommInterfaceSetting* list = LoadTriggerList(golden, settings, 2);
    EXPECT_EQ(list->m_UserComms.GetSize(), 3);
    EXPECT_EQ(settings.m_PortEntries[4].m_Use, 32);

    ExpectSavedAs(settings, golden);
}

// The stored condition codes of every editor kind, and what a stored code reads as: the kinds 0 to 7
// by their table, the kinds 64 and 65 this format does not know stored as 255, and the code 64 read
// as no known kind.
TEST_F(CommSettings410Test, TriggerConditionKindsMapToTheFormatsOwnCodes)
{
    TriggerConditionDouble conditions(m_process, m_devices);
    m_devices.Add(3, 1, 0x1234, 255, "D100");
    OfferTriggerTypes();
    const std::string golden = GoldenWithTriggerList(golden410::CommTriggerListOfThreeEntries());
    const size_t codeAt = golden.size() - golden410::CommTriggerListOfThreeEntries().size() +
                          golden410::kFirstTriggerConditionCode;
    ASSERT_EQ(golden[codeAt], 7) << "the timer's code";
    const struct
    {
        int32_t editorKind;
        uint8_t storedCode;
    } writes[] = {{0, 3}, {1, 4}, {2, 5}, {4, 0}, {5, 1}, {64, 255}, {65, 255}, {99, 255}};
    for (const auto& w : writes)
    {
        SCOPED_TRACE(w.editorKind);
        ProjectSettings settings = CommProject();
        const CommInterfaceSetting* list = LoadTriggerList(golden, settings);
        ASSERT_EQ(list->m_UserComms.GetSize(), 3);
        Entry(*list, 0)->m_Trigger.m_ConditionKind = static_cast<uint32_t>(w.editorKind);
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(static_cast<uint8_t>(TempFolder::Read(Path())[codeAt]), w.storedCode);
    }
    // a device condition on D100, which the device manager knows, keeps its kind
    const std::string d100 = ExpectedBytes().U8(3).U8(1).U8(255).U8(0).U32(0x1234).Bytes();
    const struct
    {
        uint8_t storedCode;
        int32_t editorKind;
    } reads[] = {{3, 0}, {4, 1}, {5, 2}, {0, 4}, {1, 5}, {7, 7}, {64, -1}, {255, -1}};
    for (const auto& r : reads)
    {
        SCOPED_TRACE(r.storedCode);
        std::string file = golden;
        if (r.storedCode != 7)
            file.replace(codeAt - 8, 8, d100);
        file[codeAt] = static_cast<char>(r.storedCode);
        ProjectSettings settings = CommProject();
        const CommInterfaceSetting* list = LoadTriggerList(file, settings);
        ASSERT_EQ(list->m_UserComms.GetSize(), 3);
        EXPECT_EQ(static_cast<int32_t>(Entry(*list, 0)->m_Trigger.m_ConditionKind), r.editorKind);
    }
}

// The backup and the rebuild read a copy of the file for the addresses it uses: a trigger entry's two
// tag references (the second empty here) and its device condition's address, in this layout.
TEST_F(CommSettings410Test, ATriggerEntrysAddressesAreCollectedForTheRebuild)
{
    OfferTriggerTypes();
    std::string file = Golden();
    // the list: one entry head, the list values, the name; then the entry's body
    file += ExpectedBytes()
                .U32(4 + 8)
                .U16(1)
                .U16(0)
                .U32(0)
                .U32(16)
                .U8(20)
                .U8(0)
                .U16(0)
                .U8(0x10)
                .U8(0)
                .U8(4)
                .U8(0)
                .PaddedText("Old")
                .Bytes();
    file += ExpectedBytes()
                .U8(1)
                .U8(0)
                .U8(255)
                .U8(0)
                .U32(300) // first tag reference
                .U8(0)
                .U8(0)
                .U8(255)
                .U8(0)
                .U32(0)                    // second: none
                .Raw(std::string(8, '\0')) // the entry's 8-byte block
                .U16(12)
                .U16(0) // the condition part's size
                .U8(1)
                .U8(0)
                .U8(255)
                .U8(0)
                .U32(310) // the condition: a device condition (code 0) on its address
                .U8(0)
                .U8(0)
                .U16(0)
                .U32(0xFFFFFFFF) // no action item, the end marker
                .PaddedText("Cmd")
                .Bytes();
    m_folder.Write("PRJ.vqc", file);
    ProjectSettings settings = CommProject();
    CCrossRefRegistry collector;
    CCommSettingsFile comm(&settings, CCommSettingsFile::kLayout410);
    ASSERT_EQ(comm.ReadForFolder(Folder(), settings, collector), 1);
    std::set<uint32_t> addresses;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == 1)
            addresses.insert(entry->m_Address.m_AddressNumber);
    EXPECT_EQ(addresses, (std::set<uint32_t>{300, 310}));

    m_folder.Write("PRJ.vqc", file.substr(0, file.size() - 6));
    CCrossRefRegistry again;
    CCommSettingsFile cut(&settings, CCommSettingsFile::kLayout410);
    EXPECT_EQ(cut.ReadForFolder(Folder(), settings, again), 1) << "a short entry reads as far as it goes";
    CCommSettingsFile cut310(&settings, CCommSettingsFile::kLayout310);
    EXPECT_EQ(cut310.ReadForFolder(Folder(), settings, again), 0) << "format 3.10 refuses a short file";
}

// The O/I link section and the block of four codes, each value by its table.
TEST_F(CommSettings410Test, TheOiLinkAndCodeSectionsStoreTheirValuesByTheirTables)
{
    constexpr size_t kOiLink = 100 + kPorts + kNetwork, kCodes = kOiLink + 4;
    const struct
    {
        int32_t number;
        std::array<int32_t, 3> flags; // values of flags 1, 8 and 15
        int32_t code5, switch1, switch2, code3;
        std::string stored;
    } cases[] = {
        {3,
         {0, 1, 1},
         5,
         1,
         1,
         3,
         ExpectedBytes().U8(3).U8(0).U16(0x8100).U8(5).U8(1).U8(1).U8(3).U32(0).Bytes()},
        {-1,
         {2, 0, 0},
         7,
         5,
         2,
         4,
         ExpectedBytes().U8(0).U8(0).U16(0).U8(0).U8(1).U8(0).U8(0).U32(0).Bytes()},
        {16,
         {1, 0, 0},
         6,
         0,
         0,
         0,
         ExpectedBytes().U8(0).U8(0).U16(0x0002).U8(0).U8(0).U8(0).U8(0).U32(0).Bytes()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.number);
        ProjectSettings settings = CommProject();
        settings.m_OiLinkStationRole = c.number;
        settings.m_OiLinkStationSwitches = {};
        settings.m_OiLinkStationSwitches[0] = c.flags[0];
        settings.m_OiLinkStationSwitches[7] = c.flags[1];
        settings.m_OiLinkStationSwitches[14] = c.flags[2];
        settings.m_PrinterKind = c.code5;
        settings.m_PrinterOption = c.switch1;
        settings.m_PrinterSwitch = c.switch2;
        settings.m_PrinterChoice = c.code3;
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(TempFolder::Read(Path()).substr(kOiLink, 12), c.stored);
    }

    // A stored number of 20 and a switch byte of 2 read back as -1 and 0; clear flags turn all off.
    std::string bytes = Golden();
    bytes[kOiLink] = 20;
    bytes[kOiLink + 2] = 0;
    bytes[kCodes + 2] = 2;
    m_folder.Write("PRJ.vqc", bytes);
    ProjectSettings settings = CommProject();
    settings.m_OiLinkStationSwitches.fill(1);
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    EXPECT_EQ(settings.m_OiLinkStationRole, -1);
    EXPECT_EQ(settings.m_OiLinkStationSwitches[0], 0);
    EXPECT_EQ(settings.m_OiLinkStationSwitches[14], 0);
    EXPECT_EQ(settings.m_PrinterSwitch, 0);
}

// Hosts: the dotted address with its first number in the lowest byte, each number taken modulo 256,
// the port and the station block; the link block's option D stores only on or off.
TEST_F(CommSettings410Test, HostsAreStoredByTheirDottedAddressPortAndStationBlock)
{
    constexpr size_t kNetworkAt = 100 + kPorts;
    ProjectSettings settings = CommProject();
    settings.m_HostTexts[0].m_Text = "10.0.0.2";
    settings.m_HostTexts[0].m_Port = 2101;
    settings.m_HostValues[0] = {1, 2, 3, 4};
    settings.m_HostTexts[1].m_Text = "300.1.2.3";
    settings.m_NetSelect = 2;
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_EQ(file.size(), Golden().size());
    EXPECT_EQ(file[kNetworkAt + 10], '\0');
    EXPECT_EQ(file.substr(kNetworkAt + 52, 20), ExpectedBytes()
                                                    .U8(10)
                                                    .U8(0)
                                                    .U8(0)
                                                    .U8(2)
                                                    .U16(2101)
                                                    .U16(0)
                                                    .U16(1)
                                                    .U16(2)
                                                    .U16(3)
                                                    .U16(4)
                                                    .U8(44)
                                                    .U8(1)
                                                    .U8(2)
                                                    .U8(3)
                                                    .Bytes());

    ProjectSettings back = CommProject();
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &back), 1);
    EXPECT_STREQ(back.m_HostTexts[0].m_Text, "10.0.0.2");
    EXPECT_EQ(back.m_HostTexts[0].m_Port, 2101);
    EXPECT_EQ(back.m_HostValues[0][3], 4);
    EXPECT_STREQ(back.m_HostTexts[1].m_Text, "44.1.2.3");
}

// Reading the network section: the host table size follows the port-list mode byte (32 for mode 2,
// else 16), the four link flags take 0, 1, 1, 0, and hosts 16 to 31 keep their texts while the
// project database names none, their station blocks 0.
TEST_F(CommSettings410Test, ReadingTheNetworkSectionSetsItsDerivedValues)
{
    constexpr size_t kNetworkAt = 100 + kPorts;
    for (uint8_t mode : {uint8_t(2), uint8_t(1)})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        std::string bytes = Golden();
        bytes[kNetworkAt + 9] = static_cast<char>(mode);
        m_folder.Write("PRJ.vqc", bytes);
        ProjectSettings settings = CommProject();
        settings.m_LinkAddressEnabled = 1;
        settings.m_LinkOptionA = 0;
        settings.m_LinkOptionB = 0;
        settings.m_StationBlockEnabled = 1;
        settings.m_HostTexts[20].m_Text = "1.2.3.4";
        settings.m_HostValues[20] = {5, 6, 7, 8};
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_StationBlockCount, mode == 2 ? 32 : 16);
        EXPECT_EQ(settings.m_LinkAddressEnabled, 0);
        EXPECT_EQ(settings.m_LinkOptionA, 1);
        EXPECT_EQ(settings.m_LinkOptionB, 1);
        EXPECT_EQ(settings.m_StationBlockEnabled, 0);
        EXPECT_STREQ(settings.m_HostTexts[20].m_Text, "1.2.3.4");
        EXPECT_EQ(settings.m_HostValues[20], (std::array<uint16_t, 4>{0, 0, 0, 0}));
    }
}

// A value of the project's own in every section a project sets (the serial lines' codes, the
// Ethernet port's addresses, the network's link block, two hosts, the O/I link section and the codes) reads
// into its setting and saves back byte for byte.
TEST_F(CommSettings410Test, AFileOfTheProjectsOwnValuesLoadsAndSavesBackByteForByte)
{
    const std::string golden = golden410::CommSettingsFileOfOwnValues();
    ASSERT_EQ(golden.size(), Golden().size());
    m_folder.Write("PRJ.vqc", golden);
    ProjectSettings settings = CommProject();
    settings.m_PortEntries[2].m_PortKind = 2; // a panel with a second serial line
    ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
    const struct
    {
        const char* field;
        int32_t value;
        int32_t expected;
    } fields[] = {
        {"SERIAL1 baud rate", settings.m_PortEntries[1].PortValue(1), 19200},
        {"SERIAL1 data bits", settings.m_PortEntries[1].PortValue(2), 7},
        {"SERIAL1 stop bits", settings.m_PortEntries[1].PortValue(3), 2},
        {"SERIAL1 parity", settings.m_PortEntries[1].PortValue(4), 1},
        {"SERIAL1 ER", settings.m_PortEntries[1].PortValue(5), 0},
        {"SERIAL1 option", settings.m_PortEntries[1].PortValue(6), 1},
        {"SERIAL2 baud rate", settings.m_PortEntries[2].PortValue(1), 38400},
        {"SERIAL2 stop bits", settings.m_PortEntries[2].PortValue(3), 0},
        {"O/I link port baud rate", settings.m_PortEntries[0].PortValue(1), 4800},
        {"O/I link port parity", settings.m_PortEntries[0].PortValue(4), 2},
        {"Ethernet first address", settings.m_PortEntries[4].PortValue(1), 0x0A00A8C0}, // 192.168.0.10
        {"Ethernet third address", settings.m_PortEntries[4].PortValue(3), 0x0100A8C0},  // 192.168.0.1
        {"network on", settings.m_NetEnabled, 1},
        {"network value 2", settings.m_NetValue2, 30},
        {"network value 6", settings.m_NetValue6, 4},
        {"network flag 1", settings.m_NetFlag1, 0},
        {"network flag 2", settings.m_NetFlag2, 1},
        {"host table mode", settings.m_HostTableMode, 1},
        {"option D", settings.m_NetSelect, 1},
        {"host 0 port", settings.m_HostTexts[0].m_Port, 2101},
        {"host 0 fourth station", settings.m_HostValues[0][3], 4},
        {"host 1 port", settings.m_HostTexts[1].m_Port, 2102},
        {"O/I link number", settings.m_OiLinkStationRole, 3},
        {"flag 1", static_cast<int32_t>(settings.m_OiLinkStationSwitches[0]), 0},
        {"flag 8", static_cast<int32_t>(settings.m_OiLinkStationSwitches[7]), 1},
        {"flag 15", static_cast<int32_t>(settings.m_OiLinkStationSwitches[14]), 1},
        {"code 5", settings.m_PrinterKind, 5},
        {"switch 1", settings.m_PrinterOption, 1},
        {"switch 2", settings.m_PrinterSwitch, 1},
        {"code 3", settings.m_PrinterChoice, 3}};
    for (const auto& f : fields)
        EXPECT_EQ(f.value, f.expected) << f.field;
    EXPECT_STREQ(settings.m_HostTexts[0].m_Text, "10.0.0.2");
    EXPECT_STREQ(settings.m_HostTexts[1].m_Text, "44.1.2.3");
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
    const std::string written = TempFolder::Read(Path());
    EXPECT_EQ(written, golden) << "from byte " << FirstDifference(golden, written);
}
} // namespace CommSettings410Tests
