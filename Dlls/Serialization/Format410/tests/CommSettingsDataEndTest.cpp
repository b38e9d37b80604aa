// The data end of a port's use in the communication settings files of the formats 4.10 down to 2.70,
// through request 1078 of each installed library: the ports' bytes and those of the first k settings
// records, defined also when the file holds exactly k of them (the use then ends its data at the file's
// end). The sizes are the format tables': ports 8 + 8 + 8 + 84 + 4 + 4; 4.10 the network section of 564
// bytes, the O/I link's 4, the code block's 8 and the sub-host entry's 24; 3.30 the node table of 308;
// 3.10 the same without the sub-host entry (k 3 for the type 16); 2.90 the network record of 172 behind
// the header 76 and six 12-byte entries; 2.80 and 2.70 the host link record of 40 there; an empty trigger
// list of the 4.10 family 20 bytes (2.70's interface record is its own).
#include "SideFiles410Fixture.h"

#include <cstring>
#include <memory>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/ProjectSettings.h"

namespace CommSettingsDataEndTests
{
constexpr uint32_t kPortBytes = 8 + 8 + 8 + 84 + 4 + 4;
constexpr uint32_t kEmptyTriggerList = 4 + 12 + 4;
constexpr int kEthernetEntry = 3; // the kinds 1, 2, 0, 4, 5, 3

struct Format
{
    const char* name;
    const char* library;
    uint32_t header;         // the header value: the bytes before the first port record
    uint32_t entryBytes;     // 16, or 12 in format 2.90
    uint32_t fixedRecordEnd; // the ports and the fixed settings records
    uint32_t triggerList;    // an empty trigger list's bytes; 0: the format's own record
};
const Format kFormats[] = {
    {"Rask410", "Rask\\RaskSerialization_410.dll", 100, 16, kPortBytes + 564 + 4 + 8 + 24, kEmptyTriggerList},
    {"Lobi330", "Lobi\\LobiSerialization_330.dll", 100, 16, kPortBytes + 308 + 4 + 8 + 24, kEmptyTriggerList},
    {"Tavo310", "Tavo\\TavoSerialization_310.dll", 100, 16, kPortBytes + 308 + 4 + 8, kEmptyTriggerList},
    {"Mivo290", "Mivo\\MivoSerialization_290.dll", 76, 12, kPortBytes + 172 + 4 + 8, kEmptyTriggerList},
    {"Lobi280", "Lobi\\LobiSerialization_280.dll", 76, 12, kPortBytes + 40 + 4 + 8, kEmptyTriggerList},
    {"Lobi270", "Lobi\\LobiSerialization_270.dll", 76, 12, kPortBytes + 40 + 4 + 8, 0},
};

uint32_t U32At(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    if (offset + 4 <= bytes.size())
        memcpy(&value, bytes.data() + offset, 4);
    return value;
}

class CommSettingsDataEnd : public SideFiles410Fixture, public ::testing::WithParamInterface<Format>
{
protected:
    CommSettingsDataEnd() : SideFiles410Fixture(GetParam().library), m_format(GetParam()) {}

    // The file 1078 writes for the project's Ethernet port in that use.
    std::string Written(int32_t ethernetUse, int triggerLists)
    {
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[4].m_Use = ethernetUse;
        for (int i = 0; i < triggerLists; ++i)
            settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
        ::DeleteFileA(File("PRJ.vqc").c_str());
        EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        return TempFolder::Read(File("PRJ.vqc"));
    }
    uint32_t EthernetDataEnd(const std::string& file) const
    {
        return U32At(file, 4 + kEthernetEntry * m_format.entryBytes + m_format.entryBytes - 4);
    }
    // The file reads back through 1077 with the Ethernet port's use.
    void ExpectReadBack(const std::string& file, int32_t use, int triggerLists)
    {
        m_folder.Write("PRJ.vqc", file);
        ProjectSettings settings = CommProject();
        for (int i = 0; i < triggerLists; ++i)
            settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PortEntries[4].m_Use, use);
    }

    const Format& m_format;
};

TEST_P(CommSettingsDataEnd, AUseWhoseRecordsAreAllTheFileHoldsEndsItsDataAtTheFilesEnd)
{
    const std::string fixedOnly = Written(16, 0);
    ASSERT_EQ(fixedOnly.size(), m_format.header + m_format.fixedRecordEnd);
    EXPECT_EQ(EthernetDataEnd(fixedOnly), m_format.fixedRecordEnd) << "type 16, no trigger list";
    ExpectReadBack(fixedOnly, 16, 0);

    OfferTriggerTypes({16});
    const std::string oneList = Written(32, 1);
    if (m_format.triggerList != 0)
    {
        EXPECT_EQ(oneList.size(), m_format.header + m_format.fixedRecordEnd + m_format.triggerList);
    }
    ASSERT_GT(oneList.size(), fixedOnly.size());
    EXPECT_EQ(EthernetDataEnd(oneList), oneList.size() - m_format.header) << "type 32, one list";
    ExpectReadBack(oneList, 32, 1);

    EXPECT_EQ(EthernetDataEnd(Written(64, 1)), 0u) << "type 64 needs a record more than the file holds";
}

INSTANTIATE_TEST_SUITE_P(OlderFormats, CommSettingsDataEnd, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format>& info)
                         { return std::string(info.param.name); });
} // namespace CommSettingsDataEndTests
