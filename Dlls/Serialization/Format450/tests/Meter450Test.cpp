// The format-4.50 meter against bytes built from its layout table on a base and a library screen: the
// 32-byte meter block with whole range numbers, the 24-byte scale text block, no gauge block, zones of
// 8 bytes; loaded and stored back byte for byte, refused cut short or with more than five zones; the
// floating-point type without a code, the fixed design of a picture background, and a stored picture
// background read back on a plain one.
#include "Format450/Records/CMeterFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace Meter450Tests
{
using Meter = ser450::CMeterFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

uint32_t Colour(uint32_t number)
{
    return number * 0x010101u;
}

std::unique_ptr<Meter> Made(const FormatProfile& profile, int screenKind)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_METER, screenKind));
    auto* meter = dynamic_cast<Meter*>(record.get());
    EXPECT_NE(nullptr, meter) << profile.version;
    if (meter != nullptr)
        record.release();
    return std::unique_ptr<Meter>(meter);
}

// The design double's lists: two elements in the first list, one in the second.
ExpectedBytes& DesignLists(ExpectedBytes& bytes)
{
    return bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
}

// The rows of the layout table in turn for the fixture's meter "M1": the family block, the header
// block, the name and the second text, the meter block, the model block of a library screen, the
// address, the layout block, the design block and its lists, the scale block, the scale text block, the
// empty text, the zone header and three zones.
std::string MeterBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    bytes.U8(9 + 3 + 4).U8(21).U16(0).U16(1).U16(10).U8(7);
    bytes.Raw(std::string("M1\0", 3)).PaddedText("");
    bytes.U32(0).U32(0).U32(9 + 3 + 4 + 68 + 12).U32(0).U32(0);   // the second section's length
    bytes.U8(2).U8(0).U8(7).U8(library ? 0 : 5).I32(100).I32(-2); // type 6: no code
    if (library)
        bytes.I32(5).I32(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(300);
    bytes.I16(4).I16(4).I16(95).I16(55).U8(9).U8(0).U16(0);
    bytes.U8(28)
        .U8(0)
        .U16(0)
        .I16(100)
        .I16(60)
        .I16(DesignDoubles::kDesignNumber)
        .U16(0)
        .U8(1)
        .U8(1)
        .U8(2)
        .U8(1);
    DesignLists(bytes);
    bytes.U16(52 + 8)
        .U8(3)
        .U8(4)
        .U8(2)
        .U8(10)
        .U8(3)
        .U8(0)
        .I32(100)
        .U32(0)
        .I32(-2)
        .U32(0)
        .U8(0)
        .U8(0)
        .U8(1)
        .U8(0);
    bytes.U16(24 + 8).U8(0).U8(1).U32(0).U16(0).U16(0);
    bytes.U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
    bytes.U32(0); // the scale text is never stored
    bytes.U16(8 * 3 + 4).U8(1).U8(3);
    bytes.U8(7).U8(0).U16(0).I32(10).U8(9).U8(0).U16(0).I32(-20).U8(10).U8(0).U16(0).I32(100);
    return bytes.Bytes();
}

class Meter450 : public ::testing::Test
{
protected:
    Meter450()
    {
        m_services.m_colourTexts = {{0, "000"}, {7, "007"}, {9, "009"}, {10, "010"}, {247, "247"}};
        partfills::Meter(m_meter, m_devices);
    }

    MeterRecord LoadedBack(const std::string& bytes, const FormatProfile& profile, int screenKind)
    {
        std::unique_ptr<Meter> loaded = Made(profile, screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(bytes, Store(*loaded));
        EXPECT_EQ(bytes.size(), loaded->GetRecordSize());
        loaded->m_Anchor = {10, 20};
        MeterRecord back;
        back.BandUpperLimit(4) = 55;
        back.m_LimitA.m_TotalDigits = 9; // gauge fields this format does not store
        back.m_Scale1LabelColor = 0x00FF00u;
        loaded->ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    MeterRecord m_meter;
};

TEST_F(Meter450, StoresItsLayoutOnBothSeriesAndLoadsBackByteForByte)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
        for (const int screenKind : {0, 2})
        {
            std::unique_ptr<Meter> record = Made(*profile, screenKind);
            ASSERT_NE(nullptr, record);
            record->FromEditorObject(m_meter);
            const std::string expected = MeterBytes(screenKind == 2);
            EXPECT_EQ(expected, Store(*record)) << screenKind;
            EXPECT_EQ(expected.size(), record->GetRecordSize()) << screenKind;
            const ::CMeterFileRecord later(*record);
            EXPECT_EQ(later.GetRecordSize(), record->GetRecordSize() + 36 + 4 * 3)
                << "format 4.70 adds 36 bytes and 4 a zone";

            MeterRecord back = LoadedBack(expected, *profile, screenKind);
            EXPECT_EQ(519, back.m_TypeCode);
            EXPECT_EQ(m_meter.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(1u, back.MeterKind());
            EXPECT_EQ(5, LevelB(back));
            EXPECT_EQ(PlateColour(m_meter), PlateColour(back));
            EXPECT_EQ(0, DesignType(back));
            EXPECT_EQ(100.0, back.ScaleMaximum());
            EXPECT_EQ(-2.0, back.ScaleMinimum()) << "the minimum's integer part";
            EXPECT_EQ(3u, back.BandCount());
            EXPECT_EQ(10.0, back.BandUpperLimit(1));
            EXPECT_EQ(-20.0, back.BandUpperLimit(2));
            EXPECT_EQ(100.0, back.BandUpperLimit(3)) << "the last zone ends at the maximum";
            EXPECT_EQ(0.0, back.BandUpperLimit(4)) << "all four bounds are read, whatever the zone count";
            EXPECT_EQ(9, back.m_LimitA.m_TotalDigits) << "the gauge fields stay";
            EXPECT_EQ(0x00FF00u, back.m_Scale1LabelColor) << "the numbers' colour stays";
            EXPECT_EQ(300u, m_devices.m_addresses.at(back.m_ReferenceHandle - 1).m_AddressNumber);
            for (const size_t cut : RecordKindHarness::CutsOf(expected.size()))
            {
                std::unique_ptr<Meter> shortOne = Made(*profile, screenKind);
                EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                    [&] {
                        ArchiveImage::Load(expected.substr(0, cut),
                                           [&](CArchive& ar) { shortOne->Serialize(ar); });
                    },
                    -1))
                    << "cut at " << cut;
            }
        }
}

TEST_F(Meter450, MoreThanFiveZonesFailTheLoad)
{
    std::string bytes = MeterBytes(false);
    const size_t zoneCount = bytes.size() - 3 * 8 - 1;
    ASSERT_EQ(3, bytes[zoneCount]);
    bytes[zoneCount] = 6;
    std::unique_ptr<Meter> loaded = Made(ser450::kRask450Profile, 0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); }); },
        CArchiveException::badIndex));
}

// Whole numbers read back unsigned for the unsigned data type alone; a stored code of the table gives
// its type.
TEST_F(Meter450, LimitsAreReadUnsignedOnlyForTheUnsignedDataType)
{
    const struct
    {
        uint32_t dataType;
        uint8_t code;
        double maximum;
    } cases[] = {{2, 10, 4294967295.0}, {0, 2, -1.0}, {5, 9, -1.0}};
    for (const auto& c : cases)
    {
        m_meter.DataKind() = c.dataType;
        m_meter.ScaleMaximum() = -1;
        std::unique_ptr<Meter> record = Made(ser450::kRask450Profile, 0);
        record->FromEditorObject(m_meter);
        EXPECT_EQ(c.code, record->m_Body.m_DataType & 0x0F) << c.dataType;
        MeterRecord back = LoadedBack(Store(*record), ser450::kRask450Profile, 0);
        EXPECT_EQ(c.dataType, back.DataKind());
        EXPECT_EQ(c.maximum, back.ScaleMaximum()) << c.dataType;
    }
}

// A picture background is stored as design 1500 of one element with style bytes 1 and 1 and colour 247
// in the header and the meter block, and reads back on a plain background; a stored picture background
// (style bytes 3 and 3) reads back with colour 247 for both the background and the further colour.
TEST_F(Meter450, APictureBackgroundIsStoredAsTheFixedDesignAndReadBackPlain)
{
    DesignType(m_meter) = 1;
    std::unique_ptr<Meter> record = Made(ser450::kRask450Profile, 0);
    record->FromEditorObject(m_meter);
    EXPECT_EQ(1500, record->m_Design.m_DesignWord);
    EXPECT_EQ(1, record->m_Design.m_CountB) << "one element in the first list";
    EXPECT_EQ(0, record->m_Design.m_CountA);
    EXPECT_EQ(28u | 2u << 24, record->m_DesignListB[0]) << "the element (28, 0, 2)";
    EXPECT_EQ(1, record->m_Design.m_DesignKind1);
    EXPECT_EQ(1, record->m_Design.m_DesignKind2);
    EXPECT_EQ(247, record->m_Head.m_PlateColour);
    EXPECT_EQ(247, record->m_Body.m_PlateColour);
    const std::string bytes = Store(*record);
    EXPECT_EQ(bytes.size(), record->GetRecordSize());
    MeterRecord back = LoadedBack(bytes, ser450::kRask450Profile, 0);
    EXPECT_EQ(0, DesignType(back));
    EXPECT_EQ(1500, m_designs.m_applied.m_FirstValue);

    record->m_Design.m_DesignKind1 = record->m_Design.m_DesignKind2 = 3;
    back = LoadedBack(Store(*record), ser450::kRask450Profile, 0);
    EXPECT_EQ(0, DesignType(back)) << "no picture background in this format";
    EXPECT_EQ(247u, PlateColour(back));
    EXPECT_EQ(247u, back.SecondPartColour());
}
} // namespace Meter450Tests
