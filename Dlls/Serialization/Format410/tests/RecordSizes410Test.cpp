// Every kind of the format's record table reports the size it stores: a record made by the table,
// filled from the table's editor record of its kind on each screen kind, stores as many bytes as
// GetRecordSize answers, and a stored record loads back to the same bytes. A kind joins the check with
// one row of the table below.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "ServiceDoubles.h"

namespace
{
const int32_t kSizedKinds[] = {
    // the bit operations
    501,
    521,
    // the text figure and the alarm parts
    13,
    513,
    514,
    // the bar graph, the calendar, the character input and the numeric input and display
    516,
    520,
    508,
    507,
    515,
    // the word operations
    502,
    522,
    // the key operations
    504,
    537,
    // the screen changes
    503,
    523,
    // the print operations
    526,
    530,
    // the timer
    524,
    // the script operations
    538,
    531,
    // the message display
    511,
    // the message switch
    512,
    // the lamps
    509,
    534,
    // the groups of operations, without actions
    535,
    536,
};

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

TEST(RecordSizes410, EveryKindStoresTheSizeItReportsAndLoadsBackToTheSameBytes)
{
    ServiceDoubles services;
    DeviceManagerDouble devices{services.m_process};
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    for (int32_t typeCode : kSizedKinds)
        for (int32_t screenKind : {0, 1, 2})
        {
            std::unique_ptr<ScreenObjectRecord> editor(factory.CreateEditorRecord(typeCode));
            std::unique_ptr<CFileRecord> record(factory.CreateRecord(typeCode, screenKind));
            ASSERT_TRUE(editor && record) << typeCode;
            editor->m_ObjectName = "Sized";
            record->FromEditorObject(*editor);
            const std::string stored = Store(*record);
            EXPECT_EQ(stored.size(), record->GetRecordSize()) << typeCode << " on " << screenKind;

            std::unique_ptr<CFileRecord> loaded(factory.CreateRecord(typeCode, screenKind));
            ArchiveImage::Load(stored, [&](CArchive& ar) { loaded->Serialize(ar); });
            EXPECT_EQ(stored, Store(*loaded)) << typeCode << " on " << screenKind;
        }
}
