// The format-4.10 potentiometer: this format's data codes, groups above 15 refused on base screens and
// kept whole on library screens, its trigger kinds and its text-table rows. Its layout (the extended
// head, the header with the name's own padding, the settings, the value address, the layout rectangle,
// the body with both its lists, the third colour, the items "A1" and "A0" and the trigger block) is a
// row of the record-kind harness (RecordKindRows410).
#include "Format410/Records/CPotentioMeterFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DesignLayoutDoubles.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "RecordKindRows410.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "ServiceDoubles.h"

namespace PotentioMeter410Tests
{
using PotentioMeter = ser410::CPotentioMeterFileRecord;

// The potentiometer over the representation manager's layout of its design (RecordKindRows410).
class PotentioMeter410Test : public ::testing::Test
{
protected:
    PotentioMeter410Test()
    {
        m_designs.SetScript([](UINT message, WPARAM, LPARAM lParam)
                            { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        rows410::FillPotentioMeter(m_meter, m_devices);
    }

    PotentioMeter Saved(int screenKind = 0)
    {
        PotentioMeter record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_meter);
        return record;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_designs;
    PotentioMeterRecord m_meter;
};


TEST_F(PotentioMeter410Test, DataFormatsTakeTheSharedCodes)
{
    const std::pair<int32_t, uint8_t> cases[] = {{0, 2}, {1, 3}, {2, 10}, {3, 11}, {4, 1}, {5, 9}, {6, 13}};
    for (const auto& [editor, code] : cases)
    {
        m_meter.DataType() = editor;
        PotentioMeter record = Saved();
        EXPECT_EQ(code, record.m_Options.m_DataTypeBits & 0x0F) << editor;
        PotentioMeterRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(editor, back.DataType()) << editor;
    }
}

TEST_F(PotentioMeter410Test, AGroupAboveFifteenIsRefusedOnABaseScreenAndKeptOnALibraryScreen)
{
    for (const auto& [first, second] : {std::pair<uint32_t, uint32_t>{16, 0}, {0, 16}})
    {
        m_meter.m_FirstUserGroup = first;
        m_meter.m_SecondUserGroup = second;
        PotentioMeter refused;
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { refused.FromEditorObject(m_meter); }, -1));
        EXPECT_EQ(1u, boxes.Count()) << "the refusal names the part";
        PotentioMeter library = Saved(2);
        EXPECT_EQ(first, library.m_LibraryGroups[0]);
        EXPECT_EQ(second, library.m_LibraryGroups[1]);
    }
    m_meter.m_FirstUserGroup = 15;
    m_meter.m_SecondUserGroup = 15;
    EXPECT_EQ(0xFF, Saved().m_Options.m_SecurityGroups);
}

TEST_F(PotentioMeter410Test, TakesTriggerKindsZeroToTwoAndSixAndComesFromTheFormatsTable)
{
    PotentioMeter record;
    for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 64})
        EXPECT_EQ(kind <= 2 || kind == 6, record.IsSupportedType(kind) != FALSE) << kind;
    std::unique_ptr<CFileRecord> made(ser410::CRecordFactory::Format410().CreateRecord(506, 1));
    EXPECT_NE(nullptr, dynamic_cast<PotentioMeter*>(made.get()));
}

TEST_F(PotentioMeter410Test, ItsGeneralRowRefusesTheTriggerKindsItsTableRefusesAndTakesNoCondition)
{
    PotentioMeterRecord reading;
    reading.NameText() = m_meter.NameText();
    PotentioMeter record;
    CsvRowRoundTrip410::ExpectTriggerKindsOfTheTable(
        record, reading, "3,T20012,Flow,T20013,T20020,T20060,D300,T20073,", ",T20077,");
}

TEST_F(PotentioMeter410Test, ItsCsvRowsFollowItsTablesAndReadBackAsWritten)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    DesignDoubles designs(m_services.m_process); // designs found by name, as rows name them
    m_meter.m_EndPoint = CPoint(299, 159);
    m_meter.m_Colour1 = 1 * 0x010101u; // the design's two colour sets
    m_meter.PartAppearanceRecord::m_OnColour2 = 2 * 0x010101u;
    m_meter.m_Colour2 = 3 * 0x010101u;
    m_meter.PartAppearanceRecord::m_OffColour2 = 8 * 0x010101u;
    PotentioMeterRecord reading;
    reading.NameText() = m_meter.NameText();
    PotentioMeter record;
    m_devices.m_validatedUsages.clear();
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(record, m_meter, reading);
    EXPECT_EQ(std::vector<int32_t>{2}, m_devices.m_validatedUsages) << "the value address is of address kind 2";
    // the general row: the value address under 20060, then the condition; the design row: the
    // rectangle, blocks 3 and 4 (the design and its two colour sets), the third colour under 20123 and
    // the first under 20119
    EXPECT_EQ("3,T20012,Flow,T20013,T20020,T20060,D300,T20073,T20191,T20077,", rows[0]);
    EXPECT_EQ("", rows[1]);
    EXPECT_EQ("3,T20012,Flow,T20013,T20020,T20100,200,100,T20101,100,60,T20106,Design0,T20221,001,T20115,002,"
              "T20116,T20211,T20118,003,T20117,008,T20121,T20211,T20123,006,T20119,004",
              rows[2]);
}
} // namespace PotentioMeter410Tests
