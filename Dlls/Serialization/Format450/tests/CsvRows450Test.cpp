// The CSV rows of the kinds whose 4.50 stream is their own keep the 4.70 steps: one table of (kind,
// editor record) cases, each row of the general, text and design sheets written by the 4.50 record of
// either series as the 4.70 record writes it, and read back by the 4.50 record as the 4.70 record reads
// it, a row taken writing again the same.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace CsvRows450Test
{
using Sheet = BOOL (CFileRecord::*)(ScreenObjectRecord*, int, CCsvFile&, int);
const struct
{
    const char* name;
    Sheet write;
    Sheet read;
} kSheets[] = {{"general", &CFileRecord::ExportCsvGeneral, &CFileRecord::ImportCsvGeneral},
               {"texts", &CFileRecord::ExportCsvTexts, &CFileRecord::ImportCsvTexts},
               {"design", &CFileRecord::ExportCsvDesign, &CFileRecord::ImportCsvDesign}};

template <class Record> std::function<std::unique_ptr<ScreenObjectRecord>()> EditorOf(int32_t typeCode)
{
    return [typeCode]
    {
        auto record = std::make_unique<Record>();
        record->m_TypeCode = typeCode;
        record->NameText() = "P1";
        record->m_StartPoint = CPoint(10, 20);
        record->m_EndPoint = CPoint(89, 69);
        return std::unique_ptr<ScreenObjectRecord>(std::move(record));
    };
}

const struct
{
    int32_t typeCode;
    std::function<std::unique_ptr<ScreenObjectRecord>()> editor;
} kKinds[] = {
    {TYPE_BAR_GRAPH, EditorOf<BarGraphRecord>(TYPE_BAR_GRAPH)},
    {TYPE_METER, EditorOf<MeterRecord>(TYPE_METER)},
    {TYPE_MULTI_LAMP, EditorOf<MultiLampRecord>(TYPE_MULTI_LAMP)},
    {TYPE_PICTURE_DISPLAY, EditorOf<PictureDisplayRecord>(TYPE_PICTURE_DISPLAY)},
    {TYPE_TREND_CHART, EditorOf<TrendChartRecord>(TYPE_TREND_CHART)},
    {TYPE_KEY_BUTTON, EditorOf<KeyButtonRecord>(TYPE_KEY_BUTTON)},
    {KeyCommandRecord::kTypeCode, EditorOf<KeyCommandRecord>(KeyCommandRecord::kTypeCode)},
    {TYPE_NUM_INPUT, EditorOf<NumInputRecord>(TYPE_NUM_INPUT)},
};

class CsvRows450 : public ::testing::Test
{
protected:
    CsvRows450()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
    }

    std::unique_ptr<CFileRecord> Made(const FormatProfile& profile, int32_t typeCode)
    {
        std::unique_ptr<CFileRecord> record(profile.records.makeRecord(typeCode, 0));
        if (record)
            record->SetProfile(profile);
        return record;
    }

    // The row the record writes of the editor record on the sheet, as the file holds it.
    std::string Row(CFileRecord& record, Sheet write, ScreenObjectRecord& editor, const std::string& file)
    {
        const std::string path = m_folder.File(file);
        CCsvFile writer;
        writer.SetSeparator(",");
        EXPECT_TRUE(writer.OpenForWrite(path.c_str()));
        EXPECT_TRUE((record.*write)(&editor, 0, writer, 1)) << file;
        writer.WriteLineEnd();
        writer.Close();
        return TempFolder::Read(path);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
    TempFolder m_folder;
};

TEST_F(CsvRows450, EachOwnKindWritesAndReadsTheRowsOfTheLaterFormat)
{
    int taken = 0;
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
        for (const auto& kind : kKinds)
            for (const auto& sheet : kSheets)
            {
                const std::string name =
                    std::string(profile->series->name) + " " + std::to_string(kind.typeCode) + " " + sheet.name;
                std::unique_ptr<CFileRecord> record = Made(*profile, kind.typeCode);
                std::unique_ptr<CFileRecord> later = Made(kSeva470Profile, kind.typeCode);
                ASSERT_TRUE(record && later) << name;
                std::unique_ptr<ScreenObjectRecord> editor = kind.editor();
                const std::string row = Row(*record, sheet.write, *editor, "older.csv");
                EXPECT_EQ(Row(*later, sheet.write, *editor, "later.csv"), row) << name;

                // read back as the later record reads it, and written again the same where it is taken
                CCsvFile reader, laterReader;
                CsvRows::Load(m_folder, row.substr(0, row.size() - 2), reader);
                std::unique_ptr<ScreenObjectRecord> fresh = kind.editor();
                const BOOL read = (record.get()->*sheet.read)(fresh.get(), 0, reader, 1);
                CsvRows::Load(m_folder, row.substr(0, row.size() - 2), laterReader);
                std::unique_ptr<ScreenObjectRecord> laterFresh = kind.editor();
                EXPECT_EQ((later.get()->*sheet.read)(laterFresh.get(), 0, laterReader, 1), read) << name;
                EXPECT_EQ(laterReader.GetErrors().size(), reader.GetErrors().size()) << name;
                if (read)
                {
                    ++taken;
                    EXPECT_EQ(row, Row(*record, sheet.write, *fresh, "again.csv")) << name;
                }
            }
    EXPECT_LT(0, taken) << "the rows the fixture completes are taken and written again";
}
} // namespace CsvRows450Test
