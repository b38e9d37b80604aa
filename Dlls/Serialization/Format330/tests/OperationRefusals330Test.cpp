// The format-3.30 operations and data types a kind has no stored layout or code for: the save is
// refused with the part's message, never stored as another operation or with another type's code.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"
#include "Format330/Records/CTrendChartFileRecord.h"
#include "Format330/Records/CWordCommandFileRecord.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"

namespace OperationRefusals330Tests
{
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

// The services and devices of a save, with the message boxes counted while it stands.
struct CountedBoxes
{
    CountedBoxes() { previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext); }
    ~CountedBoxes() { AfxSetMessageBoxHandler(previous, previousContext); }
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = nullptr;
};

TEST(OperationRefusals330, AWordButtonOfOperationOneOrFourIsRefusedOnSave)
{
    CountedBoxes boxes;
    DeviceManagerDouble& devices = boxes.devices;
    for (int32_t operation : {1, 4})
    {
        WordButtonRecord button;
        button.NameText() = "WordButton";
        button.m_EndPoint = CPoint(60, 30);
        button.DestinationAddress() = devices.Add(1, 0, 300, 255, "D300");
        button.OperationCode() = operation;
        button.SetFirstValue(7);
        ser330::CWordButtonFileRecord record;
        record.SetScreenKind(0);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&]
            {
                record.FromEditorObject(button);
                ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
            },
            -1))
            << operation;
    }
    EXPECT_EQ(2, boxes.shown) << "each refusal tells the user";
}

// Fills a word part of the operation and data type, converts and stores it; whether the store raised
// the refusal.
template <class Stored, class Editor>
bool StoreRefused(DeviceManagerDouble& devices, int32_t operation, int32_t dataType)
{
    Editor part;
    part.NameText() = "Word";
    part.m_EndPoint = CPoint(60, 30);
    part.DestinationAddress() = devices.Add(1, 0, 300, 255, "D300");
    part.OperandAddress() = devices.Add(1, 0, 100, 255, "D100");
    part.OperationCode() = operation;
    part.DataType() = dataType;
    part.SetFirstValue(7);
    Stored record;
    record.SetScreenKind(0);
    return ArchiveImage::RaisesArchiveError(
        [&]
        {
            record.FromEditorObject(part);
            ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        },
        -1);
}

// The word command has no layout for operations 1, 3 and 4; neither word part has a stored code for
// a floating logical operation (11 to 13), while a floating arithmetic one and an integer logical one
// are stored.
TEST(OperationRefusals330, WordOperationsWithoutALayoutAreRefusedOnSave)
{
    CountedBoxes boxes;
    DeviceManagerDouble& devices = boxes.devices;
    struct Case
    {
        int32_t operation;
        int32_t dataType;
        bool refused;
    };
    const Case cases[] = {{1, 0, true}, {3, 0, true}, {4, 0, true}, {11, 6, true}, {13, 6, true},
                          {12, 0, false}, {7, 6, false}, {0, 6, false}};
    int refusals = 0;
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.refused, (StoreRefused<ser330::CWordCommandFileRecord, WordCommandRecord>(devices, c.operation,
                                                                                             c.dataType)))
            << "command, operation " << c.operation << ", data type " << c.dataType;
        refusals += c.refused ? 1 : 0;
    }
    for (const Case& c : {Case{12, 6, true}, Case{12, 0, false}})
    {
        EXPECT_EQ(c.refused, (StoreRefused<ser330::CWordButtonFileRecord, WordButtonRecord>(devices, c.operation,
                                                                                           c.dataType)))
            << "button, operation " << c.operation << ", data type " << c.dataType;
        refusals += c.refused ? 1 : 0;
    }
    EXPECT_EQ(refusals, boxes.shown) << "each refusal tells the user";
}
// The potentiometer has no stored code for the floating data type (index 6): its save is refused with
// the part's name where it was stored with the code the block held; every other type is taken.
TEST(OperationRefusals330, APotentiometerOfTheFloatingDataTypeIsRefusedOnSave)
{
    CountedBoxes boxes;
    for (int32_t dataType = 0; dataType <= 6; ++dataType)
    {
        PotentioMeterRecord meter;
        meter.NameText() = "Flow";
        meter.DataType() = dataType;
        ser330::CPotentioMeterFileRecord record;
        record.SetScreenKind(0);
        EXPECT_EQ(dataType == 6, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(meter); }, -1))
            << "data type " << dataType;
    }
    EXPECT_EQ(1, boxes.shown) << "the refusal tells the user";
}

// The trend chart has codes for the data types 0, 1 and 4 only: a chart of 2, 3, 5 or 6 is refused on
// save with the part's name where it was stored with no code and read back as the editor's type.
TEST(OperationRefusals330, ATrendChartOfADataTypeWithoutACodeIsRefusedOnSave)
{
    CountedBoxes boxes;
    int refusals = 0;
    for (uint32_t dataType = 0; dataType <= 6; ++dataType)
    {
        TrendChartRecord chart;
        chart.NameText() = "Tr01";
        chart.DataKind() = dataType;
        ser330::CTrendChartFileRecord record;
        record.SetScreenKind(0);
        const bool refused = dataType == 2 || dataType == 3 || dataType == 5 || dataType == 6;
        refusals += refused ? 1 : 0;
        EXPECT_EQ(refused, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(chart); }, -1))
            << "data type " << dataType;
    }
    EXPECT_EQ(refusals, boxes.shown) << "each refusal tells the user";
}
} // namespace OperationRefusals330Tests
