// The network block of the communication settings file: its image against the layout table, the
// host table's dotted addresses, the station option, the older model's short option block and the
// reset of files whose option bits an earlier version left unset.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CNetworkBlockRecord.h"
#include "ServiceDoubles.h"

namespace CNetworkBlockRecordTests
{
class NetworkBlock : public ::testing::Test
{
protected:
    std::string Store(CNetworkBlockRecord& record, ProjectSettings& settings)
    {
        return ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(record.Serialize(ar, &settings), 1); });
    }
    int Load(CNetworkBlockRecord& record, const std::string& bytes, ProjectSettings& settings)
    {
        int result = -1;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { result = record.Serialize(ar, &settings); });
        return result;
    }
    static ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t station, uint8_t bit,
                                  uint32_t number)
    {
        return bytes.U8(device).U8(station).U8(bit).U8(0).U32(number);
    }
    static std::string Zeros(size_t count) { return std::string(count, '\0'); }
    // The parameter block, the host table head and hosts 1-31 of an image whose first host is given.
    static ExpectedBytes& Tail(ExpectedBytes& bytes, uint32_t firstHost, uint16_t port)
    {
        bytes.Raw(Zeros(32)).U16(0).U16(16).U16(16).U16(0);
        bytes.U32(firstHost).U16(port).U16(0).U16(1).U16(2).U16(3).U16(4);
        return bytes.Raw(Zeros(31 * 16));
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(NetworkBlock, StoresTheSettingsByTheLayoutTableAndLoadsThemBack)
{
    ProjectSettings settings;
    settings.m_NetEnabled = 1;
    settings.m_NetValue1 = 0x1234; // the low byte is stored
    settings.m_NetValue2 = 2;
    settings.m_NetValue3 = 3;
    settings.m_NetValue4 = 4;
    settings.m_NetValue5 = 5;
    settings.m_NetValue6 = 6;
    settings.m_NetFlag1 = 1;
    settings.m_LinkAddressEnabled = settings.m_LinkOptionB = settings.m_StationBlockEnabled = 1;
    settings.m_LinkOptionA = 0;
    settings.m_StationBlockCount = 16;
    settings.m_LinkAddressHandle = m_devices.Add(1, 2, 300, 4);
    settings.m_StationBlockHandle = 99; // unknown: the cleared address
    settings.m_NetFlag2 = 1;
    settings.m_HostTableMode = 2;
    settings.m_NetSelect = 3; // neither 1 nor 2
    settings.m_HostTexts[0].m_Text = "192.168.0.10";
    settings.m_HostTexts[0].m_Port = 502;
    settings.m_HostValues[0] = {1, 2, 3, 4};
    CNetworkBlockRecord record;
    ASSERT_EQ(record.TakeFrom(&settings), 1);
    EXPECT_EQ(record.m_HasParamItems, 0); // no parameter entries: 32 zero bytes

    ExpectedBytes expected;
    expected.U8(1).U8(0x34).U8(2).U8(3).U8(4).U8(5).U8(6).U8(1).U8(0x0D).Raw(Zeros(15));
    Address(expected, 1, 2, 4, 300);
    Address(expected, 0, 0, 255, 0);
    expected.U16(16).Raw(Zeros(6)).U8(1).U8(2).U8(0).U8(0);
    Tail(expected, 0x0A00A8C0, 502);
    const std::string image = Store(record, settings);
    EXPECT_EQ(image, expected.Bytes());
    EXPECT_EQ(record.GetSize(), 604);

    CNetworkBlockRecord loaded;
    ProjectSettings back;
    ASSERT_EQ(Load(loaded, image + "next", back), 1);
    EXPECT_EQ(Store(loaded, back), image);
    loaded.ApplyTo(&back);
    EXPECT_EQ(back.m_NetEnabled, 1);
    EXPECT_EQ(back.m_NetValue1, 0x34);
    EXPECT_EQ(back.m_NetValue6, 6);
    EXPECT_EQ(back.m_LinkAddressEnabled + back.m_LinkOptionA * 2 + back.m_LinkOptionB * 4 + back.m_StationBlockEnabled * 8, 0x0D);
    EXPECT_EQ(back.m_LinkAddressHandle, settings.m_LinkAddressHandle);
    EXPECT_EQ(back.m_NetFlag2, 1);
    EXPECT_EQ(back.m_NetSelect, 0);
    EXPECT_EQ(back.m_StationBlockCount, 32); // follows mode 2, not the stored 16
    EXPECT_EQ(back.m_HostTexts[0].m_Text, "192.168.0.10");
    EXPECT_EQ(back.m_HostTexts[0].m_Port, 502);
    EXPECT_EQ(back.m_HostValues[0], settings.m_HostValues[0]);
    EXPECT_EQ(back.m_HostTexts[1].m_Text, "0.0.0.0");
    EXPECT_EQ(m_services.m_projects.Count(WM_PM_SET_MODIFIED), 0);
}

TEST_F(NetworkBlock, HostsFromSixteenOnComeFromTheProjectDatabaseInTheRadixItNames)
{
    bool knownKey = true;
    m_services.m_database.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            static const uint8_t kRadix[4] = {8, 10, 16, 2}; // 2: read as hexadecimal too
            static const char* const kTexts[4] = {"17", "42", "ff", ""};
            if (message == WM_PDB_GET_HOST_TEXT)
            {
                if (!knownKey || *reinterpret_cast<const CString*>(wParam) != "LINE-A")
                    return 0;
                auto& host = *reinterpret_cast<HostTextEntry*>(lParam);
                host.m_Text = "10.0.0.9";
                host.m_Port = 700;
                return 1;
            }
            if (message == WM_PDB_GET_HOST_VALUE_RADIX)
            {
                auto& buffer = *reinterpret_cast<uint32_t*>(lParam);
                buffer = (buffer & ~0xFFu) | kRadix[(buffer & 0xFF) - 1];
                return 1;
            }
            if (message == WM_PDB_GET_HOST_VALUE_TEXT)
            {
                auto& text = *reinterpret_cast<CString*>(lParam);
                text = kTexts[atoi(text) - 1];
                return 1;
            }
            return 0;
        });
    ProjectSettings settings;
    settings.m_HostTexts[16].m_Text = "192.168.0.16"; // not stored: the database's hosts replace it
    settings.m_HostValues[20] = {9, 9, 9, 9};
    CNetworkBlockRecord record;
    ASSERT_EQ(record.TakeFrom(&settings), 1);
    const std::string image = Store(record, settings);

    const struct
    {
        bool knownKey;
        const char* host16;
        uint16_t port16;
    } cases[] = {{true, "10.0.0.9", 700}, {false, "kept", 3}};
    for (const auto& c : cases)
    {
        knownKey = c.knownKey;
        CNetworkBlockRecord loaded;
        ProjectSettings back;
        back.m_NetKeyText = "LINE-A";
        for (int i = 16; i < 32; ++i)
            back.m_HostTexts[i] = {"kept", 3};
        ASSERT_EQ(Load(loaded, image, back), 1);
        loaded.ApplyTo(&back);
        for (int i : {16, 23, 31})
        {
            EXPECT_EQ(back.m_HostTexts[i].m_Text, c.host16) << i;
            EXPECT_EQ(back.m_HostTexts[i].m_Port, c.port16) << i;
            EXPECT_EQ(back.m_HostValues[i], (std::array<uint16_t, 4>{15, 42, 255, 0})) << i;
        }
        EXPECT_EQ(back.m_HostTexts[15].m_Text, "0.0.0.0") << "host 15 is the file's";
    }
}

TEST_F(NetworkBlock, StationOptionZeroClearsTheFirstAndFourthBit)
{
    ProjectSettings settings;
    settings.m_StationOption = 0;
    settings.m_LinkAddressEnabled = settings.m_LinkOptionA = settings.m_LinkOptionB = settings.m_StationBlockEnabled = 1;
    CNetworkBlockRecord record;
    record.TakeFrom(&settings);
    EXPECT_EQ(record.m_NetSettingsBlock.m_Bits, 0x06);
    EXPECT_EQ(settings.m_LinkAddressEnabled, 0);
    EXPECT_EQ(settings.m_StationBlockEnabled, 0);
}

TEST_F(NetworkBlock, OlderModelLoadsTheShortOptionsAndSavesTheFullLayout)
{
    ProjectSettings older;
    older.m_OperationCode = 47;
    older.m_ModelCode = 13;
    ExpectedBytes file;
    file.U8(1).U8(7).U8(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(2).U8(1).U8(0);
    Tail(file, 0x0100007F, 80);
    CNetworkBlockRecord record;
    ASSERT_EQ(Load(record, file.Bytes() + "next", older), 1);

    ExpectedBytes saved;
    saved.U8(1).U8(7).Raw(Zeros(5)).U8(1).U8(0x06).Raw(Zeros(15));
    Address(saved, 0, 0, 255, 0);
    Address(saved, 0, 0, 255, 0);
    saved.U16(0).Raw(Zeros(6)).U8(1).U8(2).U8(1).U8(0);
    Tail(saved, 0x0100007F, 80);
    EXPECT_EQ(Store(record, older), saved.Bytes());
}

TEST_F(NetworkBlock, UnsetOptionBitsOfAnEarlierVersionResetTheBlockOnce)
{
    struct Case
    {
        const char* version;
        uint8_t bits;
        bool reset;
    };
    const Case cases[] = {{"4.6200", 0, true},  {"4.6200", 13, false}, {"4.6100", 0, false},
                          {"4.6300", 0, false}, {"4.7000", 8, false},  {"4.6250", 8, true}};
    for (const Case& row : cases)
    {
        ExpectedBytes file;
        file.Raw(Zeros(8)).U8(row.bits).Raw(Zeros(43));
        Tail(file, 0, 0);
        ProjectSettings settings;
        settings.m_FormatVersionText = row.version;
        const int modifiedBefore = m_services.m_projects.Count(WM_PM_SET_MODIFIED);
        CNetworkBlockRecord record;
        ASSERT_EQ(Load(record, file.Bytes(), settings), 1);
        EXPECT_EQ(record.m_converted, row.reset ? 1 : 0) << row.version << " bits " << int(row.bits);
        EXPECT_EQ(m_services.m_projects.Count(WM_PM_SET_MODIFIED) - modifiedBefore, row.reset ? 1 : 0);
        record.ApplyTo(&settings);
        const int bits =
            settings.m_LinkAddressEnabled | settings.m_LinkOptionA << 1 | settings.m_LinkOptionB << 2 | settings.m_StationBlockEnabled << 3;
        EXPECT_EQ(bits, row.reset ? 0x06 : row.bits) << row.version;
    }
}

TEST_F(NetworkBlock, ShortFileAnswersZero)
{
    ProjectSettings settings;
    CNetworkBlockRecord record;
    EXPECT_EQ(Load(record, Zeros(600), settings), 0);
}

TEST(CNetworkBlockRecordTest, DottedHostTextsPackWithTheFirstNumberInByteZero)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {"192.168.0.10", 0x0A00A8C0}, {"", 0}, {"1.2", 0x0201}, {"300.1.1.1", 0x0101012C}, {"a.b.c.d", 0}};
    for (const auto& [text, packed] : cases)
        EXPECT_EQ(CNetworkBlockRecord::PackHostAddress(text), packed) << text;
    EXPECT_EQ(CNetworkBlockRecord::HostAddressText(0x0A00A8C0), "192.168.0.10");
}
} // namespace CNetworkBlockRecordTests
