// The format-2.70 word operations and screen changes without a stored layout: the save is refused with
// the part's message, never stored as another operation.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "Format270/Records/OperationKinds270.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "MessageBoxAnswerer.h"
#include "ServiceDoubles.h"

namespace
{
// The services and devices of a save, with the message boxes it shows answered and counted.
struct CountedBoxes
{
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    MessageBoxAnswerer boxes;
};

template <class Stored, class Editor> bool StoreRefused(DeviceManagerDouble& devices, int32_t operation, int32_t dataType)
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

// A screen change of the kind through the 2.70 factory's record of the type code.
template <class Editor> bool ChangeRefused(int32_t typeCode, uint32_t kind)
{
    Editor part;
    part.NameText() = "Change";
    part.m_EndPoint = CPoint(60, 30);
    part.ScreenOperationKind() = kind;
    part.TargetScreen() = 5;
    std::unique_ptr<CFileRecord> record(ser270::kCimo270Profile.records.makeRecord(typeCode, 0));
    return ArchiveImage::RaisesArchiveError(
        [&]
        {
            record->FromEditorObject(part);
            ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        },
        -1);
}
} // namespace

// Format 2.70 stores one constant alone: operation 2, which the later formats keep with its two
// constants, is refused as the operations 1, 3 and 4 are; a floating logical operation too.
TEST(OperationRefusals270, WordOperationsWithoutALayoutAreRefusedOnSave)
{
    CountedBoxes boxes;
    struct Case
    {
        int32_t operation;
        int32_t dataType;
        bool refused;
    };
    const Case cases[] = {{1, 0, true}, {2, 0, true}, {3, 0, true},  {4, 0, true},
                          {12, 6, true}, {0, 6, false}, {7, 6, false}, {12, 0, false}};
    int refusals = 0;
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.refused, (StoreRefused<ser270::CWordCommandFileRecord, WordCommandRecord>(
                                 boxes.devices, c.operation, c.dataType)))
            << "command, operation " << c.operation << ", data type " << c.dataType;
        EXPECT_EQ(c.refused, (StoreRefused<ser270::CWordButtonFileRecord, WordButtonRecord>(
                                 boxes.devices, c.operation, c.dataType)))
            << "button, operation " << c.operation << ", data type " << c.dataType;
        refusals += c.refused ? 2 : 0;
    }
    EXPECT_EQ(static_cast<size_t>(refusals), boxes.boxes.Count()) << "each refusal tells the user";
}

// Format 2.70 knows the change kinds 0 to 5 and 10; the later formats' popup and anchored kinds with
// their special targets, and the previous-but-one screen, are refused.
TEST(OperationRefusals270, LaterScreenChangeKindsAreRefusedOnSave)
{
    CountedBoxes boxes;
    int refusals = 0;
    for (uint32_t kind = 0; kind <= 13; ++kind)
    {
        const bool refused = (kind >= 6 && kind <= 9) || kind >= 11;
        EXPECT_EQ(refused, ChangeRefused<ScreenButtonRecord>(503, kind)) << "button, kind " << kind;
        EXPECT_EQ(refused, ChangeRefused<ScreenCommandRecord>(523, kind)) << "command, kind " << kind;
        refusals += refused ? 2 : 0;
    }
    EXPECT_EQ(static_cast<size_t>(refusals), boxes.boxes.Count()) << "each refusal tells the user";
}
