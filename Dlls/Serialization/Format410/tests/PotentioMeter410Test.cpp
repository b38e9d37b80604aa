// The format-4.10 potentiometer against bytes built from its layout table: the extended head, the
// header with the name's own padding, the settings with this format's data codes and the two group
// halves, the value address, the layout rectangle, the body with both its lists, the third colour, the
// items "A1" and "A0" with both their lists and their reserved blocks, then the trigger block after
// its length; groups above 15 refused on base screens, kept whole on library screens.
#include "Format410/Records/CPotentioMeterFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ServiceDoubles.h"

namespace PotentioMeter410Tests
{
using PotentioMeter = ser410::CPotentioMeterFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

ByteTripleArray Items(std::initializer_list<uint8_t> firstBytes)
{
    ByteTripleArray items;
    for (uint8_t first : firstBytes)
    {
        ByteTriple item;
        item.m_Bytes[0] = first;
        item.m_Bytes[1] = static_cast<uint8_t>(first + 1);
        item.m_Bytes[2] = static_cast<uint8_t>(first + 2);
        items.Add(item);
    }
    return items;
}

// The representation manager's layout: the body at (10, 20) to (109, 59) of the part, the face and the
// two items inside it; every design has one item in its second list.
class PotentioMeter410Test : public ::testing::Test
{
protected:
    PotentioMeter410Test()
    {
        m_designs.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return Design(message, lParam); });
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_meter.NameText() = "Flow";
        m_meter.m_StartPoint = CPoint(200, 100);
        m_meter.DataType() = 6; // real
        m_meter.PartColour() = 4 * 0x010101u;
        m_meter.SecondPartColour() = 6 * 0x010101u;
        m_meter.UpperLimit() = 100.7;
        m_meter.SetLowerLimit(-5.5);
        m_meter.AddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
        m_meter.FirstSecurityNumber() = 3;
        m_meter.SecondSecurityNumber() = 5;
    }

    static LRESULT Design(UINT message, LPARAM lParam)
    {
        const auto area = [lParam](int32_t l, int32_t t, int32_t r, int32_t b)
        {
            auto* rect = reinterpret_cast<int32_t*>(lParam);
            rect[0] = l, rect[1] = t, rect[2] = r, rect[3] = b;
            return 1;
        };
        const auto attributes = [lParam](uint16_t value, std::initializer_list<uint8_t> first)
        {
            auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
            design.m_FirstItems = Items(first);
            design.m_SecondItems = Items({90});
            design.m_FirstCount = static_cast<uint8_t>(design.m_FirstItems.GetSize());
            design.m_SecondCount = 1;
            design.m_FirstValue = value;
            design.m_SecondValue = static_cast<uint16_t>(value + 1);
            return 1;
        };
        switch (message)
        {
        case WM_REP_GET_DESIGN_ITEM: return area(10, 20, 109, 59);
        case WM_REP_LAYOUT_DESIGN_ITEMS: return area(15, 25, 104, 54);
        case WM_REP_GET_ITEM_A1_RECT: return area(10, 30, 19, 49);
        case WM_REP_GET_ITEM_A0_RECT: return area(100, 30, 119, 49);
        case WM_REP_GET_LAYER_ATTRIBUTES: return attributes(7, {1, 4});
        case WM_REP_GET_ITEM_A1_ATTRIBUTES: return attributes(8, {10});
        case WM_REP_GET_ITEM_A0_ATTRIBUTES: return attributes(9, {20});
        default: return 0;
        }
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

TEST_F(PotentioMeter410Test, StoresItsBlocksInTheTablesOrderAndReadsThemBack)
{
    for (int screenKind : {0, 2})
    {
        PotentioMeter record = Saved(screenKind);
        const std::string stored = Store(record);
        EXPECT_EQ(golden410::PotentioMeterGolden(screenKind == 2), stored) << screenKind;
        EXPECT_EQ(stored.size(), record.GetRecordSize()) << screenKind;

        PotentioMeter loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(stored, Store(loaded)) << screenKind;
        PotentioMeterRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(6, back.DataType()) << screenKind;
        EXPECT_DOUBLE_EQ(100.0, back.UpperLimit()) << screenKind;
        EXPECT_EQ(3u, back.FirstSecurityNumber()) << screenKind;
        EXPECT_EQ(5u, back.SecondSecurityNumber()) << screenKind;
        EXPECT_EQ(m_meter.AddressHandle(), back.AddressHandle()) << screenKind;
        EXPECT_EQ(506, back.m_TypeCode);
    }
}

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
        m_meter.FirstSecurityNumber() = first;
        m_meter.SecondSecurityNumber() = second;
        PotentioMeter refused;
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { refused.FromEditorObject(m_meter); }, -1));
        EXPECT_EQ(1u, boxes.Count()) << "the refusal names the part";
        PotentioMeter library = Saved(2);
        EXPECT_EQ(first, library.m_LibraryGroups[0]);
        EXPECT_EQ(second, library.m_LibraryGroups[1]);
    }
    m_meter.FirstSecurityNumber() = 15;
    m_meter.SecondSecurityNumber() = 15;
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
