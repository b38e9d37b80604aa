// The format-2.70 lamp, message display and message switch against bytes built from their layout tables
// (golden270::LampAndMessagePartGoldens): each loads and stores back byte for byte, and a stream cut
// short is refused.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "FormatProfile.h"
#include "OperationParts270Goldens.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "ServiceDoubles.h"

namespace
{
std::unique_ptr<CFileRecord> NewRecord(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(ser270::kCimo270Profile.records.makeRecord(typeCode, 0));
}
} // namespace

TEST(MessageRecords270, EachKindLoadsAndStoresBackItsLayoutByteForByte)
{
    ServiceDoubles services;
    const std::vector<golden410::PartGolden> parts = golden270::LampAndMessagePartGoldens();
    ASSERT_EQ(3u, parts.size());
    for (const golden410::PartGolden& part : parts)
    {
        const int32_t typeCode = part.typeCode;
        const std::string& golden = part.bytes;
        std::unique_ptr<CFileRecord> record = NewRecord(typeCode);
        ASSERT_NE(nullptr, dynamic_cast<CPartFileRecord*>(record.get())) << typeCode;
        ArchiveImage::Load(golden, [&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(golden, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); })) << typeCode;
        EXPECT_EQ(golden.size(), record->GetRecordSize()) << typeCode;
        for (size_t cut : {size_t{0}, golden.size() / 2, golden.size() - 1})
        {
            std::unique_ptr<CFileRecord> cutShort = NewRecord(typeCode);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] { ArchiveImage::Load(golden.substr(0, cut), [&](CArchive& ar) { cutShort->Serialize(ar); }); },
                -1))
                << typeCode << " cut at " << cut;
        }
    }
}

// The counts of the message display's value entries (a table of 16) and of the message switch's items
// come from the file: one above its table, or one the record's bytes do not hold, fails the load.
TEST(MessageRecords270, CountsAboveTheirTableOrTheRecordFailTheLoad)
{
    ServiceDoubles services;
    constexpr size_t kPrefix = 24;
    struct Case
    {
        int32_t typeCode;
        size_t countOffset; // from the display or count block
        uint16_t count;
    };
    const Case cases[] = {
        {511, 2, 17}, {511, 2, 16},                 // value entries: above the table, past the bytes
        {512, 0, 0x7FFF}, {512, 0, 3},              // items: above the table, past the bytes
    };
    for (const golden410::PartGolden& part : golden270::LampAndMessagePartGoldens())
        for (const Case& c : cases)
        {
            if (part.typeCode != c.typeCode)
                continue;
            std::string bytes = part.bytes;
            const size_t at = kPrefix + static_cast<uint8_t>(bytes[kPrefix]) + c.countOffset;
            bytes[at] = static_cast<char>(c.count & 0xFF);
            if (c.typeCode == 512)
                bytes[at + 1] = static_cast<char>(c.count >> 8);
            std::unique_ptr<CFileRecord> record = NewRecord(c.typeCode);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
                << c.typeCode << " with the count " << c.count;
        }
}
