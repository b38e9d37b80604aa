// The head of the communication settings file: the entries filled from the ports and their uses,
// the settings record of each use, the short layout of older models, and the refusal of a
// directory that points outside the file's records.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CCommSettingsDirectory.h"

namespace
{
ExpectedBytes& Entry(ExpectedBytes& b, uint16_t code, uint16_t use, uint8_t enabled, uint32_t record,
                     uint32_t settings)
{
    return b.U16(code).U16(use).U8(enabled).U8(0).U8(0).U8(0).U32(record).U32(settings);
}
} // namespace

TEST(CCommSettingsDirectoryTest, EntriesCarryTheCodesUsesAndBothOffsets)
{
    CCommSettingsDirectory directory;
    // File order of the kinds 1, 2, 0, 4, 5, 3, 6, 7, 8, 9 with the record sizes 8, 8, 8, 148, 4, 4, 4, 64...
    directory.SetPortEntry(0, 1, true, 1, 0, 0);     // host communication
    directory.SetPortEntry(1, 2, true, 16, 0, 8);    // first user communication
    directory.SetPortEntry(2, 0, true, 4, 0, 16);    // O/I link slave
    directory.SetPortEntry(3, 4, true, 32, 1, 24);   // Ethernet, on: the second user communication
    directory.SetPortEntry(4, 5, true, 8, 0, 172);   // printer
    directory.SetPortEntry(5, 3, true, 3, 0, 176);   // an unknown use is 0
    directory.SetPortEntry(6, 6, false, 64, 0, 180); // no port settings in the project
    directory.SetPortEntry(7, 7, true, 256, 0, 184);
    directory.SetPortEntry(8, 8, true, 64, 0, 248); // the third user communication: no such record
    directory.SetPortEntry(9, 9, true, 0, 0, 312);
    const uint32_t settingsOffsets[] = {376, 400, 432, 440, 500, 600};
    directory.SetSettingsOffsets(settingsOffsets, 6, 700);

    ExpectedBytes b;
    b.U32(164);
    Entry(b, 0, 1, 1, 0, 376);
    Entry(b, 1, 16, 0, 8, 500);
    Entry(b, 2, 4, 1, 16, 400);
    Entry(b, 3, 32, 1, 24, 600);
    Entry(b, 4, 8, 1, 172, 432);
    Entry(b, 5, 0, 0, 176, 0);
    Entry(b, 6, 0, 0, 180, 0);
    Entry(b, 7, 256, 1, 184, 440);
    Entry(b, 8, 64, 1, 248, 0);
    Entry(b, 9, 0, 1, 312, 0);
    const std::string image =
        ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(directory.Serialize(ar, 10), 1); });
    EXPECT_EQ(image, b.Bytes());

    CCommSettingsDirectory loaded;
    ArchiveImage::Load(image, [&](CArchive& ar) { EXPECT_EQ(loaded.Serialize(ar, 10), 1); });
    EXPECT_EQ(loaded.m_Entries[3].m_SettingsOffset, 600u);
    EXPECT_EQ(loaded.CheckOffsets(10, 376, 700), 1);
}

TEST(CCommSettingsDirectoryTest, OnlyModel47OutsideItsNewerVariantsHasTheShortLayout)
{
    const struct
    {
        int32_t model, variant;
        int entries;
    } cases[] = {{47, 0x20, 6},  {47, 0, 6},     {47, 0x34, 10}, {47, 0x36, 10},
                 {47, 0x24, 10}, {47, 0x28, 10}, {47, 0x26, 10}, {47, 0x2A, 10},
                 {47, 0x30, 10}, {47, -1, 10},   {46, 0x20, 10}, {-1, -1, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(CCommSettingsDirectory::EntryCountFor(c.model, c.variant), c.entries)
            << "model " << c.model << " variant " << c.variant;
}

TEST(CCommSettingsDirectoryTest, ADamagedDirectoryIsRefused)
{
    ExpectedBytes good;
    good.U32(164);
    for (int i = 0; i < 6; ++i)
        Entry(good, 0, 1, 1, 8 * i, 48);
    const std::string shortImage = good.Bytes();
    const struct
    {
        const char* name;
        std::string bytes;
        uint32_t portBytes, recordBytes;
        int serialized, checked;
    } cases[] = {
        {"six entries of a short file", shortImage, 48, 100, 1, 1},
        {"file ends inside the header", shortImage.substr(0, 3), 48, 100, 0, 1},
        {"file ends inside the entries", shortImage.substr(0, 50), 48, 100, 0, 1},
        {"port record past the port records", shortImage, 40, 100, 1, 0},
        {"settings record past the end", shortImage, 48, 48, 1, 0},
    };
    for (const auto& c : cases)
    {
        CCommSettingsDirectory directory;
        ArchiveImage::Load(c.bytes, [&](CArchive& ar)
                           { EXPECT_EQ(directory.Serialize(ar, 6), c.serialized) << c.name; });
        if (c.serialized == 1)
        {
            EXPECT_EQ(directory.CheckOffsets(6, c.portBytes, c.recordBytes), c.checked) << c.name;
        }
    }
}
