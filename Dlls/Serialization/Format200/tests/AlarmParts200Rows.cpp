// The harness rows of the format-2.00 alarm parts: one a branch that changes the layout (entries or
// none, entries the entry mode leaves out, long texts of the groups the editor never sees), each loaded
// from its layout table's bytes, its size by the layout's formula, refused when cut short, and checked
// for the editor fields its branch decides.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AlarmGoldens200.h"
#include "Format200/Records/CAlarmListDisplayFileRecord.h"
#include "Format200/Records/CAlarmLogFileRecord.h"
#include "LoadRows200.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace
{
using namespace AlarmGoldens200;

uint32_t DesignItems(const Designs& designs)
{
    return 4 * static_cast<uint32_t>(designs.firstList.size() + designs.secondList.size());
}

// 24 + 100 + the comment's padding beyond its first word + the design items + 48 an entry
uint32_t ListSize(const AlarmListDisplay& display)
{
    return 124 + Trunc4(display.comment) + DesignItems(display.designs) +
           48 * static_cast<uint32_t>(display.entries.size());
}

// 24 + 168 + the design items + each text's padding beyond its first word
uint32_t LogSize(const AlarmLog& log)
{
    uint32_t size = 192 + DesignItems(log.designs) + Trunc4(log.comment);
    for (const ColumnGroup& group : log.groups)
        size += Trunc4(group.text);
    return size;
}

std::vector<RecordKindRow> Rows()
{
    AlarmListDisplay leftOut;
    leftOut.entryMode = 0;
    leftOut.entries.assign(3, {0x0001, 0x0002, {8, 255, 400}, {}});
    AlarmListDisplay none;
    none.entries.clear();
    none.comment = "Four";
    AlarmLog longTexts;
    longTexts.groups[4].text = "Thirteen char";
    longTexts.groups[5].text = "Nine char";
    longTexts.designs = {2, {}, {0x01020304u}};
    return {
        CheckedLoadRow200<ser200::CAlarmListDisplayFileRecord, AlarmListDisplayRecord>(
            "AlarmListDisplay_EntriesLeftOut", 513, AlarmListDisplayBytes(leftOut), ListSize(leftOut),
            [](AlarmListDisplayRecord& back)
            {
                EXPECT_EQ(0u, AlarmListFields::ListEnabled(back));
                EXPECT_EQ(0, back.m_FlagTables.GetSize());
                EXPECT_EQ(48, back.m_Values.GetSize());
            }),
        CheckedLoadRow200<ser200::CAlarmListDisplayFileRecord, AlarmListDisplayRecord>(
            "AlarmListDisplay_NoEntries", 513, AlarmListDisplayBytes(none), ListSize(none),
            [](AlarmListDisplayRecord& back)
            {
                EXPECT_EQ(0, AlarmListFields::EntryCount(back));
                EXPECT_EQ(0, back.m_Values.GetSize());
                EXPECT_EQ("Four", back.m_Comment);
            }),
        CheckedLoadRow200<ser200::CAlarmLogFileRecord, AlarmLogRecord>(
            "AlarmLog_LongTextsOfGroups5And6", 514, AlarmLogBytes(longTexts), LogSize(longTexts),
            [](AlarmLogRecord& back)
            {
                AlarmLogRecord fresh;
                EXPECT_EQ("State", AlarmLogFields::ColumnCaption(AlarmLogFields::Column(back, 4)));
                EXPECT_EQ(AlarmLogFields::ColumnCaption(AlarmLogFields::Column(fresh, 5)),
                          AlarmLogFields::ColumnCaption(AlarmLogFields::Column(back, 5)));
            }),
    };
}
} // namespace

class AlarmParts200Rows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(AlarmParts200Rows, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format200, AlarmParts200Rows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
