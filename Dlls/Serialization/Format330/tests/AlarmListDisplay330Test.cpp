// The format-3.30 alarm list display beside the harness rows: the head's length over its two texts,
// the kind's own numbering and reset, and the text import that asks the project for its 64-row alarm
// table and refuses a 65th word.
#include "Format330/Records/CAlarmListDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace AlarmListFields;

namespace AlarmListDisplay330Test
{
std::unique_ptr<CFileRecord> NewRecord(const FormatProfile& profile)
{
    return std::unique_ptr<CFileRecord>(profile.records.makeRecord(513, 0));
}

ser410::CAlarmListDisplayFileRecord& AsList(CFileRecord& record)
{
    return dynamic_cast<ser410::CAlarmListDisplayFileRecord&>(record);
}

class AlarmListDisplay330 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
};

// The head counts itself and both padded texts: the kind string and the comment.
TEST_F(AlarmListDisplay330, TheHeadLengthCountsTheKindStringAndTheComment)
{
    const struct
    {
        const char* name;
        const char* comment;
        uint8_t length;
    } cases[] = {{"", "Pump", 20}, {"AlarmListDisplay", "Boiler", 36}, {"AlarmListDisplay", "", 32}};
    for (const auto& c : cases)
    {
        AlarmListDisplayRecord editor;
        editor.NameText() = c.name;
        editor.m_Comment = c.comment;
        std::unique_ptr<CFileRecord> record = NewRecord(ser330::kLobi330Profile);
        record->FromEditorObject(editor);
        EXPECT_EQ(c.length, AsList(*record).m_Class.m_Head.m_Length) << c.name << "/" << c.comment;
        EXPECT_EQ(CString(c.comment), AsList(*record).m_ObjectComment);
    }
}

// The kind's counter starts again at a reset through a record of the kind, whatever the other kinds'
// counters hold; the reset also restarts the part numbers every kind shares.
TEST_F(AlarmListDisplay330, AResetRestartsTheKindsNumbersFromOne)
{
    std::unique_ptr<CFileRecord> first = NewRecord(ser330::kLobi330Profile);
    std::unique_ptr<CFileRecord> second = NewRecord(ser330::kLobi330Profile);
    auto& list1 = AsList(*first);
    auto& list2 = AsList(*second);
    list1.ResetObjectNumbers();
    EXPECT_EQ(1, list1.AssignObjectNumber());
    EXPECT_EQ(2, list2.AssignObjectNumber());
    EXPECT_EQ(2, list2.GetKindNumber());
    list2.ResetObjectNumbers();
    EXPECT_EQ(1, list1.AssignObjectNumber()) << "restarted by a record of its kind";
    EXPECT_EQ(1, list1.m_PartHeader.m_Head.m_Number) << "the part numbers restart with it";
}

// The text import takes new words' flags from the project's alarm table of 64 rows (format 4.10: 128),
// accepts 64 words and refuses 65 with text 5006 at the count.
TEST_F(AlarmListDisplay330, TheTextImportAsksForA64RowTableAndTakesAtMost64Words)
{
    for (int i = 0; i < 65; ++i)
        m_devices.Add(1, 0, static_cast<uint32_t>(300 + i), 255, "D" + std::to_string(300 + i));
    int askedCells = 0;
    m_services.m_moreProjectAnswers = [&askedCells](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_DEVICE_RECORD)
            return false;
        askedCells = reinterpret_cast<CellTableSetting*>(lParam)->m_Cells.GetSize();
        answer = 1;
        return true;
    };
    auto rowOf = [](int words)
    {
        std::string row = "5,T20012,Alarms,T20013,T20027,T20076," + std::to_string(words) + ",T20064";
        for (int i = 0; i < words; ++i)
            row += ",D" + std::to_string(300 + i);
        return row;
    };
    const struct
    {
        const FormatProfile* profile;
        int words;
        bool taken;
        int cells;
    } cases[] = {{&ser330::kLobi330Profile, 64, true, 64 * 16},
                 {&ser330::kLobi330Profile, 65, false, 0},
                 {&ser410::kRask410Profile, 64, true, 128 * 16}};
    for (const auto& c : cases)
    {
        askedCells = 0;
        AlarmListDisplayRecord read;
        read.NameText() = "Alarms";
        ListEnabled(read) = 1;
        CCsvFile in;
        CsvRows::Load(m_folder, rowOf(c.words), in);
        std::unique_ptr<CFileRecord> record = NewRecord(*c.profile);
        if (c.profile == &ser410::kRask410Profile)
            record->SetProfile(*c.profile); // the 4.10 documents leave their records the later fields
        EXPECT_EQ(c.taken, record->ImportCsvGeneral(&read, 0, in, 5) != FALSE) << c.words;
        EXPECT_EQ(c.cells, askedCells) << c.words;
        if (c.taken)
            EXPECT_EQ(c.words, read.m_FlagTables.GetSize());
        else
        {
            ASSERT_EQ(1u, in.GetErrors().size());
            EXPECT_EQ(6, in.GetErrors()[0].m_Column);
            EXPECT_EQ(static_cast<UINT>(TXT_MSG_SER_ALARM_WORD_COUNT), in.GetErrors()[0].m_MessageId);
        }
    }
}
} // namespace AlarmListDisplay330Test
