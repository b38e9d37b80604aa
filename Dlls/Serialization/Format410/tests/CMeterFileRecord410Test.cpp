// The format-4.10 meter against bytes built from its layout table on base and library screens: whole
// limits and zone bounds for every data type, the design block without design kinds, the scale and
// frame lengths that count a scale text never stored, the 8-byte zones; loaded and stored back byte for
// byte, given back to the editor, and zone counts beyond five refused on load and save.
#include "Format410/Records/CMeterFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace CMeterFileRecord410Tests
{
using Meter = ser410::CMeterFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

uint32_t Colour(uint32_t number)
{
    return number * 0x010101u;
}

// The doubles depend on m_services and follow it. m_boxes takes the message boxes of every test in
// this fixture, since the fixture's meter has a scale text and saving it can raise a notice.
class Meter410 : public ::testing::Test
{
protected:
    Meter410()
    {
        m_services.m_colourTexts = {{0, "000"}, {7, "007"}, {9, "009"}, {10, "010"}};
        partfills::Meter(m_meter, m_devices);
    }

    // Loads and stores the bytes, checks that they are unchanged, and gives the record to an
    // editor meter that already holds two marker values. Bound 4 starts at 55 and must be
    // overwritten; the total digits start at 9 and must stay.
    MeterRecord LoadedBack(const std::string& bytes, int32_t screenKind)
    {
        Meter loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        MeterRecord back;
        back.BandUpperLimit(4) = 55;
        back.m_LimitA.m_TotalDigits = 9; // a gauge field this format does not store
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    MessageBoxAnswerer m_boxes; // the lost scale text's notice
    MeterRecord m_meter;
};

TEST_F(Meter410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    // Base kinds 0 and 1 are compared with the same image and library kind 2 with its own. What
    // the editor gets back must not depend on the kind.
    for (int32_t screenKind : {0, 1, 2})
    {
        Meter record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_meter);
        const std::string expected = golden410::MeterGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        MeterRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(519, back.m_TypeCode);
        EXPECT_EQ(m_meter.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(1u, back.MeterKind());
        EXPECT_EQ(6u, back.DataKind());
        EXPECT_EQ(5, LevelB(back)) << screenKind;
        EXPECT_EQ(PlateColour(m_meter), PlateColour(back));
        EXPECT_EQ(100.0, back.ScaleMaximum());
        EXPECT_EQ(-2.0, back.ScaleMinimum());
        // The meter has three zones, yet bound 4 is read as well: the 55 set in LoadedBack becomes
        // 0.
        EXPECT_EQ(3u, back.BandCount());
        EXPECT_EQ(10.0, back.BandUpperLimit(1));
        EXPECT_EQ(-20.0, back.BandUpperLimit(2));
        EXPECT_EQ(100.0, back.BandUpperLimit(3));
        EXPECT_EQ(0.0, back.BandUpperLimit(4)) << "all four bounds are read, whatever the zone count";
        EXPECT_EQ(m_meter.ScaleBlockColour(), back.ScaleBlockColour());
        EXPECT_EQ(9, back.m_LimitA.m_TotalDigits);
        EXPECT_EQ(300u, m_devices.m_addresses.at(back.m_ReferenceHandle - 1).m_AddressNumber);
    }
}

// A limit is stored as a 32-bit whole number, and the data type decides how it is read. The
// maximum -1 is stored as 0xFFFFFFFF: type 2 reads it unsigned as 4294967295, while types 0 and 6
// read it signed as -1.
TEST_F(Meter410, LimitsAreReadUnsignedOnlyForTheUnsignedDataType)
{
    const struct
    {
        uint32_t dataType;
        double maximum;
    } cases[] = {{2, 4294967295.0}, {0, -1.0}, {6, -1.0}};
    for (const auto& c : cases)
    {
        m_meter.DataKind() = c.dataType;
        m_meter.ScaleMaximum() = -1;
        Meter record;
        record.FromEditorObject(m_meter);
        EXPECT_EQ(c.maximum, LoadedBack(Store(record), 0).ScaleMaximum()) << c.dataType;
    }
}

// Five is the highest zone count accepted in either direction. A load that meets 6 raises
// badIndex, whereas a save raises an archive exception with cause -1 and shows a message.
TEST_F(Meter410, ZoneCountsBeyondFiveFailTheLoadAndTheSave)
{
    const std::string bytes = golden410::MeterGolden(false);
    std::string broken = bytes;
    // The golden image ends in three zones of 8 bytes, and the zone count is the byte just before
    // them, 25 bytes from the end. Only this byte changes, so the failed load can be put down to
    // the count alone.
    broken[bytes.size() - 3 * 8 - 1] = 6;
    Meter loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
        CArchiveException::badIndex));
    m_meter.BandCount() = 6;
    // Without a scale text the save has no lost text to report, so the one box counted below is
    // the refusal of the zone count. It also shows that the failed load raised no box.
    m_meter.m_LimitA.LabelText().Empty();
    Meter record;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_meter); }, -1));
    EXPECT_EQ(1u, m_boxes.Count());
}

// The notice about a lost scale text appears once and is then held back until ResetObjectNumbers
// is called, which stands for the start of the next screen.
TEST_F(Meter410, ALostScaleTextIsReportedOnceAScreen)
{
    MessageBoxAnswerer& boxes = m_boxes;
    Meter record;
    record.ResetObjectNumbers();
    // Two saves without a reset between them, as for two meters on one screen: only the first
    // raises the notice.
    for (int i = 0; i < 2; ++i)
        record.FromEditorObject(m_meter);
    // Stops the test if there is no box, because the next line reads the last one.
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("(M1)")) << boxes.Last().text;
    m_meter.m_LimitA.LabelText().Empty();
    record.ResetObjectNumbers();
    record.FromEditorObject(m_meter);
    EXPECT_EQ(1u, boxes.Count()) << "no text, nothing lost";
    m_meter.m_LimitA.LabelText() = "x";
    // No new reset is needed here. The one before the save without a text still holds, since that
    // save raised no notice, so this save is the first on its screen to report.
    record.FromEditorObject(m_meter);
    EXPECT_EQ(2u, boxes.Count()) << "the next screen reports again";
}

TEST_F(Meter410, TheFormatsTableMakesTheMeter)
{
    // The table is asked by type code, and 519 must give the meter's own class. The unique_ptr
    // owns the record made.
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(519, 0));
    EXPECT_NE(nullptr, dynamic_cast<Meter*>(record.get()));
}

TEST_F(Meter410, ItsCsvRowsFollowItsTablesAndReadBackAsWritten)
{
    // Gives every colour number from 0 to 255 a three-digit text, such as 007 for 7, replacing the
    // few entries of the fixture. The design row below uses 000, 009 and 007.
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    // A blank meter that has only the name in common with the source. Whatever else has to match
    // after reading must come from the rows.
    MeterRecord reading;
    reading.NameText() = m_meter.NameText();
    Meter record;
    // The rows come back in a fixed order: general, texts, design. The meter has no texts row, so
    // the second entry must be empty and not left out, or the design row would move up.
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(record, m_meter, reading);
    // the general row: the name and kind, then the address under 20069; no texts row; the design row
    // ends with the second colour under 20120 and the first (the plate) under 20119
    EXPECT_EQ("3,T20012,M1,T20013,T20033,T20069,D300", rows[0]);
    EXPECT_EQ("", rows[1]);
    EXPECT_EQ("3,T20012,M1,T20013,T20033,T20100,10,20,T20101,100,60,T20106,Design0,T20221,255,T20115,000,T20116,"
              "T20211,T20120,009,T20119,007",
              rows[2]);
    EXPECT_EQ(std::vector<int32_t>{6}, m_devices.m_validatedUsages) << "the address is read as a word address";
}
} // namespace CMeterFileRecord410Tests
