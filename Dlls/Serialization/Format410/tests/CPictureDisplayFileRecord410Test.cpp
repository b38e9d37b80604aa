// The format-4.10 picture display against bytes built from its layout table on base and library
// screens: one offset and one entry per picture after the group block, the size block's display flag,
// the main address whatever the switching; loaded and stored back byte for byte and given back to the
// editor.
#include "Format410/Records/CPictureDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "ServiceDoubles.h"

namespace CPictureDisplayFileRecord410Tests
{
using PictureDisplay = ser410::CPictureDisplayFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class PictureDisplay410 : public ::testing::Test
{
protected:
    PictureDisplay410()
    {
        PictureDisplayRecord& d = m_display;
        d.NameText() = "V1";
        d.m_StartPoint = CPoint(10, 20);
        d.m_EndPoint = CPoint(109, 79);
        NumericEditorFields::HeadFlag(d) = 1;
        d.m_ReferenceHandle = m_devices.Add(1, 0, 200, 255, "D200");
        d.SwitchingMode() = 1;
        d.FirstPairFlag() = 1;
        d.SecondPairFlag() = 1;
        for (int i = 0; i < 4; ++i)
            d.ExtraAddress(i) = m_devices.Add(1, 0, 210 + i, 255, "D21" + std::to_string(i));
        d.DisplayFlag() = 1;
        d.m_PictureFlag = 1;
        for (DWORD picture : {1, 2, 5})
            d.m_PictureNumbers.Add(picture);
        d.m_FirstUserGroup = 6;
    }

    PictureDisplayRecord LoadedBack(const std::string& bytes, int32_t screenKind)
    {
        PictureDisplay loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        PictureDisplayRecord back;
        back.Interval() = 7; // not stored, kept
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    PictureDisplayRecord m_display;
};

TEST_F(PictureDisplay410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    for (int32_t screenKind : {0, 1, 2})
    {
        PictureDisplay record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_display);
        const std::string expected = golden410::PictureDisplayGolden(screenKind == 2, 1, {101, 102, 105});
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        PictureDisplayRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(510, back.m_TypeCode);
        EXPECT_EQ(m_display.m_EndPoint, back.m_EndPoint);
        ASSERT_EQ(3, back.m_PictureNumbers.GetSize());
        EXPECT_EQ(5u, back.m_PictureNumbers[2]);
        EXPECT_EQ(1u, back.m_PictureFlag);
        EXPECT_EQ(1u, back.DisplayFlag());
        EXPECT_EQ(1u, back.SwitchingMode());
        EXPECT_EQ(1u, back.SecondPairFlag());
        EXPECT_EQ(7u, back.Interval());
        EXPECT_EQ(6u, back.m_FirstUserGroup) << screenKind;
        EXPECT_EQ(200u, m_devices.m_addresses.at(back.m_ReferenceHandle - 1).m_AddressNumber);
        EXPECT_EQ(213u, m_devices.m_addresses.at(back.ExtraAddress(3) - 1).m_AddressNumber);
    }
}

TEST_F(PictureDisplay410, WithoutPicturesNothingFollowsTheGroupBlockAndTimedSwitchingKeepsTheMainAddress)
{
    m_display.m_PictureNumbers.RemoveAll();
    m_display.SwitchingMode() = 2; // switching by time has no stored form here
    PictureDisplay record;
    record.FromEditorObject(m_display);
    const std::string expected = golden410::PictureDisplayGolden(false, 0, {});
    EXPECT_EQ(expected, Store(record));
    EXPECT_EQ(0, LoadedBack(expected, 0).m_PictureNumbers.GetSize());
}

TEST_F(PictureDisplay410, TheFormatsTableMakesThePictureDisplay)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(510, 0));
    EXPECT_NE(nullptr, dynamic_cast<PictureDisplay*>(record.get()));
}

TEST_F(PictureDisplay410, ItsCsvRowsFollowItsTablesAndReadBackAsWritten)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    // the object as the rows find it: its name and the pair flags that choose the general row's cells
    PictureDisplayRecord reading;
    reading.NameText() = m_display.NameText();
    reading.FirstPairFlag() = reading.SecondPairFlag() = 1;
    PictureDisplay record;
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(record, m_display, reading);
    // the general row: the main address under 20063, the condition, both pairs' addresses; the design
    // row: the rectangle, label 20114 and each picture by name
    EXPECT_EQ("3,T20012,V1,T20013,T20024,T20063,D200,T20073,T20191,T20077,,T20074,D210,T20075,D211,T20083,D212,"
              "T20088,D213",
              rows[0]);
    EXPECT_EQ("", rows[1]);
    EXPECT_EQ("3,T20012,V1,T20013,T20024,T20100,10,20,T20101,100,60,T20114,Pic1,Pic2,Pic5", rows[2]);
    // the main address and the four pair addresses are read as word addresses (kind 6)
    EXPECT_EQ(std::vector<int32_t>(5, 6), m_devices.m_validatedUsages);
}

// An empty name cell ends the list and data after it refuses the row, but a row of switching mode 0
// is read no further than its sixteen pictures.
TEST_F(PictureDisplay410, AfterSixteenPicturesAModeZeroRowIsReadNoFurther)
{
    std::string row = "3,T20012,V1,T20013,T20024,T20100,10,20,T20101,100,60,T20114";
    for (int picture = 1; picture <= 16; ++picture)
        row += ",Pic" + std::to_string(picture);
    const std::string afterAnEmptyName = ",,Pic17";
    const struct
    {
        uint32_t listMode;
        std::string row;
        UINT errorId;
        int pictures;
    } cases[] = {
        {0, row + afterAnEmptyName, 0, 16},
        {1, row + afterAnEmptyName, 25018, 0},
        {0, row.substr(0, row.find(",Pic4")) + afterAnEmptyName, 25018, 0},
    };
    PictureDisplay record;
    for (const auto& c : cases)
    {
        PictureDisplayRecord read;
        read.NameText() = "V1";
        read.SwitchingMode() = c.listMode;
        EXPECT_EQ(c.errorId, CsvRowRoundTrip410::ReadText(record, read, c.row, CsvRowRoundTrip410::kDesignRow))
            << c.row;
        if (c.errorId == 0)
        {
            EXPECT_EQ(c.pictures, read.m_PictureNumbers.GetSize()) << c.row;
        }
    }
}

TEST_F(PictureDisplay410, AListOfModeZeroReadsItsFirstSixteenPicturesFromARow)
{
    std::string row = "3,T20012,V1,T20013,T20024,T20100,10,20,T20101,100,60,T20114";
    for (int picture = 1; picture <= 18; ++picture)
        row += ",Pic" + std::to_string(picture);
    PictureDisplay record;
    for (uint32_t listMode : {0u, 1u})
    {
        PictureDisplayRecord read;
        read.NameText() = "V1";
        read.SwitchingMode() = listMode;
        EXPECT_EQ(0u, CsvRowRoundTrip410::ReadText(record, read, row, CsvRowRoundTrip410::kDesignRow));
        ASSERT_EQ(listMode == 0 ? 16 : 18, read.m_PictureNumbers.GetSize()) << listMode;
        EXPECT_EQ(16u, read.m_PictureNumbers[15]);
    }
}
} // namespace CPictureDisplayFileRecord410Tests
