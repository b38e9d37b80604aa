// The format-2.70 binary project file: a fresh image stored as the layout table gives every block and
// default, alarm-log blocks with one address a block or one a channel and their channel values after
// the fixed part, each file read back and stored again byte for byte; a file naming more alarm-log
// blocks than the format allows, or cut short, or grown, is refused with the image at its defaults; a
// save without room for the header's estimate keeps the old file. Request 1048 answers the information
// block's 16-byte text in a CString.
#include "Screens270Fixture.h"

#include <string>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ExpectedBytes.h"
#include "Goldens270.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SlotTable.h"

namespace ProjectFile270Test
{
// Block n's record (channel flags n, code n + 1), its addresses numbered 100 n + a, and the channel
// values c and -c of every channel c counted over all blocks.
std::string AlarmLogFile(int blocks, bool channelAddresses)
{
    const int addresses = channelAddresses ? 16 : 1;
    const uint16_t estimate = static_cast<uint16_t>(1392 + (channelAddresses ? 200 : 80) * blocks);
    ExpectedBytes b;
    b.Raw(golden270::ProjectFileFixedPart(estimate, static_cast<uint8_t>(blocks), channelAddresses ? 0x42 : 2));
    for (int n = 0; n < blocks; ++n)
    {
        b.U16(0xFFFF).U16(static_cast<uint16_t>(n)).U8(static_cast<uint8_t>(n + 1)).U8(0).U8(0).U8(0);
        for (int a = 0; a < addresses; ++a)
            b.U8(16).U8(0).U8(255).U8(0).U32(static_cast<uint32_t>(100 * n + a));
    }
    for (int c = 0; c < 16 * blocks; ++c)
        b.I16(static_cast<int16_t>(c)).I16(static_cast<int16_t>(-c));
    return b.Bytes();
}

void FillAlarmLog(ser270::CProjectDatFile& image, int blocks, bool channelAddresses)
{
    image.m_alarmLog.flags = channelAddresses ? 0x42 : 2;
    image.m_alarmLogEntries.resize(static_cast<size_t>(blocks));
    for (int n = 0; n < blocks; ++n)
    {
        ser270::AlarmLogEntry& entry = image.m_alarmLogEntries[static_cast<size_t>(n)];
        entry.record.channelFlags = static_cast<uint16_t>(n);
        entry.record.code = static_cast<uint8_t>(n + 1);
        for (int a = 0; a < 16; ++a)
            entry.addresses[static_cast<size_t>(a)] = {16, 0, 255, 0, static_cast<uint32_t>(100 * n + a)};
    }
    image.m_channelValues.resize(static_cast<size_t>(16 * blocks));
    for (int c = 0; c < 16 * blocks; ++c)
        image.m_channelValues[static_cast<size_t>(c)] = {static_cast<int16_t>(c), static_cast<int16_t>(-c)};
}

uint64_t s_room = 0;

struct VolumeOfTheTest
{
    VolumeOfTheTest() : real(SafeSettingsFileWrite::s_freeSpace)
    {
        SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return s_room; };
    }
    ~VolumeOfTheTest() { SafeSettingsFileWrite::s_freeSpace = real; }
    VolumeOfTheTest(const VolumeOfTheTest&) = delete;
    VolumeOfTheTest& operator=(const VolumeOfTheTest&) = delete;
    SafeSettingsFileWrite::FreeSpaceQuery real;
};
} // namespace ProjectFile270Test

using namespace ProjectFile270Test;

TEST_F(Screens270, ProjectFilesWithAndWithoutAlarmLogBlocksAreStoredAsTheLayoutGivesAndReadBack)
{
    struct Case
    {
        const char* what;
        int blocks;
        bool channelAddresses;
        size_t size;
        uint16_t estimate;
    } cases[] = {
        {"no alarm-log blocks", 0, false, 1420, 1392},
        {"one block of one address", 1, false, 1420 + 80, 1472},
        {"two blocks of an address a channel", 2, true, 1420 + 2 * 136 + 2 * 64, 1792},
        {"the most blocks", 64, true, 1420 + 64 * 200, 1392 + 64 * 200},
    };
    for (const Case& c : cases)
    {
        const std::string golden = AlarmLogFile(c.blocks, c.channelAddresses);
        ASSERT_EQ(golden.size(), c.size) << c.what;

        ser270::CProjectDatFile written;
        FillAlarmLog(written, c.blocks, c.channelAddresses);
        const std::string path = m_folder.File("Line.prj");
        ASSERT_EQ(written.WriteFile(path.c_str()), 1) << c.what;
        EXPECT_EQ(TempFolder::Read(path), golden) << c.what;
        EXPECT_EQ(written.m_header.lengthLow, c.estimate) << c.what;

        ser270::CProjectDatFile read;
        ASSERT_EQ(read.ReadFile(path.c_str()), 1) << c.what;
        ASSERT_EQ(read.m_alarmLogEntries.size(), static_cast<size_t>(c.blocks)) << c.what;
        EXPECT_EQ(read.HasChannelAddresses(), c.channelAddresses) << c.what;
        const std::string again = m_folder.File("Again.prj");
        ASSERT_EQ(read.WriteFile(again.c_str()), 1) << c.what;
        EXPECT_EQ(TempFolder::Read(again), golden) << c.what;
    }
}

TEST_F(Screens270, AProjectFileOfTooManyAlarmLogBlocksOrOfAnotherLengthIsRefusedWhole)
{
    std::string tooMany = AlarmLogFile(65, false);
    std::string past = AlarmLogFile(2, true);
    past[1356] = 3; // three blocks counted, two stored
    std::string cut = AlarmLogFile(2, true);
    cut.pop_back();
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"65 blocks, as many stored", tooMany},
        {"a count past the blocks stored", past},
        {"the last channel value cut short", cut},
        {"a byte past the last channel value", AlarmLogFile(2, true) + std::string(1, '\0')},
        {"the fixed part cut short", AlarmLogFile(0, false).substr(0, 1419)},
        {"an empty file", std::string()},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_folder.Write("Line.prj", c.bytes);
        ser270::CProjectDatFile image;
        image.m_header.model = 16;
        EXPECT_EQ(image.ReadFile(path.c_str()), 0) << c.what;
        EXPECT_TRUE(image.m_alarmLogEntries.empty()) << c.what;
        EXPECT_TRUE(image.m_channelValues.empty()) << c.what;
        EXPECT_EQ(image.m_header.model, 15) << c.what; // the image at its defaults
    }
}

TEST_F(Screens270, AProjectFileSaveNeedsRoomForTheEstimateAndKeepsTheOldFileWithout)
{
    const std::string path = m_folder.Write("Line.prj", "old");
    ser270::CProjectDatFile image;
    FillAlarmLog(image, 2, true);
    m_services.m_hub.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_HUB_GET_FILE_SIZE)
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = 3;
            return 1;
        });
    VolumeOfTheTest volume;
    s_room = 1792 - 3 - 1; // the old file's 3 bytes count
    EXPECT_EQ(image.WriteWhenRoom(path.c_str()), 0);
    EXPECT_EQ(TempFolder::Read(path), "old");
    EXPECT_EQ(TempFolder::FilesIn(m_folder.Path()).size(), 1u); // nothing left beside it
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_DISK_FULL)));

    s_room = 1792 - 3;
    EXPECT_EQ(image.WriteWhenRoom(path.c_str()), 1);
    EXPECT_EQ(TempFolder::Read(path), AlarmLogFile(2, true));
}

TEST_F(Screens270, TheSummaryRequestGivesTheInformationBlocksTextInAString)
{
    m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
            return false;
        *reinterpret_cast<CString*>(lParam) = "prj";
        answer = 1;
        return true;
    };
    ProjectSettings settings;
    settings.m_ProjectFolder = m_folder.Path().c_str();
    settings.m_ProjectName = "Line";
    struct Case
    {
        const char* what;
        std::string text; // the sixteen bytes at 1220
        const char* expected;
    } cases[] = {
        {"a text ended by its zero", std::string("key42") + std::string(11, '\0'), "key42"},
        {"all sixteen bytes used", "0123456789ABCDEF", "0123456789ABCDEF"},
        {"no text", std::string(16, '\0'), ""},
    };
    for (const Case& c : cases)
    {
        std::string file = AlarmLogFile(0, false);
        file.replace(1168 + 52, 16, c.text);
        file[1168 + 68] = 'x'; // the next text is not part of it
        m_folder.Write("Line.prj", file);
        CString text = "before";
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, 1048, reinterpret_cast<WPARAM>(&settings),
                             reinterpret_cast<LPARAM>(&text)),
                  1)
            << c.what;
        EXPECT_STREQ(text, c.expected) << c.what;
    }

    // A file that ends inside the information block is refused and the text kept; a null record
    // answers 1 and touches nothing.
    m_folder.Write("Line.prj", AlarmLogFile(0, false).substr(0, 1300));
    CString text = "kept";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1048, reinterpret_cast<WPARAM>(&settings),
                         reinterpret_cast<LPARAM>(&text)),
              0);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1048, 0, reinterpret_cast<LPARAM>(&text)), 1);
    EXPECT_STREQ(text, "kept");
}
