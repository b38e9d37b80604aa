// The format-2.70 message display and message switch against bytes built from their layout tables: the
// 4.10 kind blocks, which both formats share, after the 24-byte head of the extended parts, and no
// security level in the display block's or the switch's level byte.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "LampAndMessageParts410Goldens.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "ServiceDoubles.h"

namespace
{
// The 4.10 command head and its condition of none, which the 2.70 display replaces.
constexpr size_t kCommandHeadAndCondition = 24;
constexpr size_t kDisplayLevelAt = 24 + 20 + 29; // the head, the kind item of "Msg", the block's byte 29
constexpr size_t kSwitchLevelAt = 81;

std::string ExtendedHead(uint16_t number)
{
    return ExpectedBytes().U8(12).U8(2).U16(number).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0).Bytes();
}

std::string WithoutLevel(std::string bytes, size_t levelAt)
{
    EXPECT_NE(0, bytes[levelAt]) << "the 4.10 golden has a level at the place";
    bytes[levelAt] = 0;
    return bytes;
}

std::string Display270()
{
    const std::string display410 = golden410::MessageDisplayGolden();
    return WithoutLevel(ExtendedHead(1) + display410.substr(kCommandHeadAndCondition), kDisplayLevelAt);
}

std::string Switch270()
{
    return WithoutLevel(golden410::MessageSwitchGolden(), kSwitchLevelAt);
}

std::unique_ptr<CFileRecord> NewRecord(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(ser270::kCimo270Profile.records.makeRecord(typeCode, 0));
}
} // namespace

TEST(MessageRecords270, EachKindLoadsAndStoresBackItsLayoutByteForByte)
{
    ServiceDoubles services;
    for (const auto& [typeCode, golden] : {std::pair{511, Display270()}, std::pair{512, Switch270()}})
    {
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
