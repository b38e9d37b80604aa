// The part records of the command, display and input kinds: kind strings and type codes, defaults
// that differ from the bases', complete copies (texts and sub-operations included), copies onto
// themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
struct KindCase
{
    std::function<PartsRecord*()> make;
    const char* kind;
    int32_t typeCode;
    int32_t partsWordAfterComment; // PartsRecord default -1 unless the kind changes it
    int32_t appearanceWord;        // PartAppearanceRecord default -1 unless the kind changes it
};

template <class Record> std::function<PartsRecord*()> Maker()
{
    return [] { return new Record; };
}
} // namespace

TEST(PartRecords, EachKindStoresItsKindStringTypeCodeAndChangedBaseDefaults)
{
    const KindCase cases[] = {
        {Maker<AlarmListDisplayRecord>(), "AlarmListDisplay", 513, -1, -1},
        {Maker<AlarmLogRecord>(), "AlarmLog", 514, -1, -1},
        {Maker<BarGraphRecord>(), "BarGraph", 516, -1, -1},
        {Maker<BitButtonRecord>(), "BitButton", 501, 0, 0},
        {Maker<BitCommandRecord>(), "BitCommand", 521, 0, -1},
        {Maker<CalendarRecord>(), "Calendar", 520, -1, -1},
        {Maker<ChrInputRecord>(), "ChrInput", 508, -1, -1},
        {Maker<ScreenCommandRecord>(), "ScreenCommand", 523, -1, -1},
        {Maker<WordCommandRecord>(), "WordCommand", 522, 0, -1},
        {Maker<PrintCommandRecord>(), "PrintCommand", 530, -1, -1},
        {Maker<ScriptCommandRecord>(), "ScriptCommand", 531, -1, -1},
        {Maker<MultiFunctionCommandRecord>(), "MultiFunctionCommand", 536, 2, 0},
        {Maker<TimerRecord>(), "Timer", 524, -1, -1},
        {Maker<PotentioMeterRecord>(), "PotentioMeter", 506, -1, -1},
        {Maker<PictureDisplayRecord>(), "PictureDisplay", 510, -1, -1},
        {Maker<PieChartRecord>(), "PieChart", 518, -1, -1},
        {Maker<VideoDisplayRecord>(), "VideoDisplay", 543, -1, -1},
    };
    for (const KindCase& entry : cases)
    {
        std::unique_ptr<PartsRecord> record(entry.make());
        EXPECT_EQ(record->m_KindName, entry.kind);
        EXPECT_EQ(record->m_TypeCode, entry.typeCode) << entry.kind;
        EXPECT_EQ(record->m_OperationKind, entry.partsWordAfterComment) << entry.kind;
        EXPECT_EQ(record->PartAppearanceRecord::m_CommonAddressMode, entry.appearanceWord) << entry.kind;
        EXPECT_EQ(record->m_TransientIndex, -1) << entry.kind;
    }
}

TEST(PartRecords, OwnDefaults)
{
    AlarmListDisplayRecord alarmList;
    EXPECT_EQ(alarmList.m_ContentSelect, 1u);
    EXPECT_EQ(alarmList.m_LinkAddressOn, 0u);
    EXPECT_EQ(alarmList.m_RowHeight, 16);
    alarmList.m_FlagTables.SetSize(1);
    EXPECT_EQ(alarmList.m_FlagTables[0].m_BitInUse[15], 1);
    EXPECT_EQ(alarmList.m_FlagTables[0].m_BitOptionB[0], 0);

    AlarmLogRecord alarmLog;
    const uint8_t kinds[6] = {11, 6, 5, 12, 1, 1};
    const uint32_t widths[6] = {5, 5, 5, 3, 5, 5};
    const uint32_t words[6] = {0, 0, 0, 0, 2, 2};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(alarmLog.m_Columns[i].m_Kind, kinds[i]) << "column " << i;
        EXPECT_EQ(alarmLog.m_Columns[i].m_Width, widths[i]) << "column " << i;
        EXPECT_EQ(alarmLog.m_Columns[i].m_TimeFormatCode, words[i]) << "column " << i;
        EXPECT_EQ(alarmLog.m_Columns[i].m_TitleMessageNumber, 0u) << "column " << i;
    }
    EXPECT_EQ(alarmLog.m_Colours[1], 0xFF0000u);
    EXPECT_EQ(alarmLog.m_RowHeight, 16);

    BarGraphRecord barGraph;
    EXPECT_EQ(barGraph.m_MaximumValue, 100.0);
    EXPECT_EQ(barGraph.PartsRecord::m_TextKindByte, 1) << "the data level's third byte";
    barGraph.m_Bars.SetSize(1);
    EXPECT_EQ(barGraph.m_Bars[0].m_Pattern, 1u);

    ChrInputRecord chrInput;
    EXPECT_EQ(chrInput.m_KeypadScreenNumber, 1000);
    EXPECT_EQ(chrInput.m_CharacterCount, 40);
    EXPECT_EQ(chrInput.m_DisplayCharacterCount, 20);
    EXPECT_EQ(chrInput.m_InputOrder, -1);

    EXPECT_EQ(PotentioMeterRecord().m_RangeMaximum, 100.0);
    EXPECT_EQ(PotentioMeterRecord().m_AreaEditMode, 40u);
    EXPECT_EQ(TimerRecord().m_TimerNumber, 0xFFFF);
    EXPECT_EQ(PictureDisplayRecord().m_PlayOnce, 2u);
    EXPECT_EQ(VideoDisplayRecord().m_SourceChoice1, 1u);
    EXPECT_EQ(MultiFunctionCommandRecord().m_DefaultSubKind, 521u);
    WordCommandRecord word;
    EXPECT_EQ(word.m_SpareWord, -1);
    EXPECT_EQ(word.m_Kind0RepeatCount, 1u);
}

TEST(CalendarRecord, HoldsTheLocalDateAndTimeTwice)
{
    SYSTEMTIME before = {};
    GetLocalTime(&before);
    CalendarRecord calendar;
    EXPECT_EQ(calendar.DataPartsRecord::m_field4[1], 2u);
    EXPECT_EQ(calendar.m_AlarmYear, before.wYear % 100);
    EXPECT_EQ(calendar.m_AlarmMonth, before.wMonth);
    EXPECT_GE(calendar.m_AlarmWeekday, 0u);
    EXPECT_LE(calendar.m_AlarmWeekday, 6u);
    EXPECT_EQ(calendar.m_AlarmEndDate,
              (std::array<uint8_t, 3>{calendar.m_AlarmYear, calendar.m_AlarmMonth, calendar.m_AlarmDay}));
    EXPECT_EQ(calendar.m_AlarmEndTime,
              (std::array<uint8_t, 3>{calendar.m_AlarmHour, calendar.m_AlarmMinute, calendar.m_AlarmSecond}));
    EXPECT_EQ(calendar.m_AlarmEndWeekday, calendar.m_AlarmWeekday);
}

TEST(PartRecords, CommandCopiesCarryTheirTexts)
{
    BitCommandRecord bit;
    bit.m_Texts = {"on", "off"};
    bit.m_SpareWord = 7;
    bit.m_Comment = "comment";
    BitCommandRecord bitCopy(bit);
    BitCommandRecord bitAssigned;
    bitAssigned.CopyFrom(bit);
    for (const BitCommandRecord* copy : {&bitCopy, &bitAssigned})
    {
        EXPECT_EQ(copy->m_Texts[0], "on");
        EXPECT_EQ(copy->m_Texts[1], "off");
        EXPECT_EQ(copy->m_SpareWord, 7);
        EXPECT_EQ(copy->m_Comment, "comment");
    }

    ScreenCommandRecord screen;
    screen.m_Texts = {"a", "b", "c"};
    screen.m_ScreenAction = 4;
    screen.m_AddressB2 = 99;
    ScreenCommandRecord screenCopy(screen);
    EXPECT_EQ(screenCopy.m_Texts, screen.m_Texts);
    EXPECT_EQ(screenCopy.m_ScreenAction, 4u);
    EXPECT_EQ(screenCopy.m_AddressB2, 99u);

    WordCommandRecord word;
    word.m_Texts = {"1", "2", "3", "4", "5"};
    word.m_Kind0RepeatCount = 0;
    WordCommandRecord wordAssigned;
    wordAssigned.CopyFrom(word);
    EXPECT_EQ(wordAssigned.m_Texts, word.m_Texts);
    EXPECT_EQ(wordAssigned.m_Kind0RepeatCount, 0u);
}

TEST(PartRecords, CopiesAreCompleteAndIndependent)
{
    AlarmLogRecord log;
    log.m_Columns[2].m_Title = "Time";
    log.m_Columns[5].m_Width = 9;
    log.m_AreaWidth = 1;
    log.m_AreaY = 4;
    AlarmLogRecord logCopy(log);
    EXPECT_EQ(logCopy.m_Columns[2].m_Title, "Time");
    EXPECT_EQ(logCopy.m_Columns[5].m_Width, 9u);
    EXPECT_EQ(logCopy.m_AreaWidth, 1u);
    EXPECT_EQ(logCopy.m_AreaY, 4u);

    AlarmListDisplayRecord list;
    list.m_Values.Add(5);
    list.m_FlagTables.SetSize(2);
    list.m_FlagTables[1].m_WordAddress = 8;
    AlarmListDisplayRecord listCopy(list);
    list.m_FlagTables[1].m_WordAddress = 0;
    ASSERT_EQ(listCopy.m_FlagTables.GetSize(), 2);
    EXPECT_EQ(listCopy.m_FlagTables[1].m_WordAddress, 8u);
    EXPECT_EQ(listCopy.m_Values[0], 5u);

    PieChartRecord pie;
    pie.m_Sectors.SetSize(3);
    pie.m_Sectors[2].m_Values[3] = 44;
    PieChartRecord pieCopy;
    pieCopy.m_Sectors.SetSize(5);
    pieCopy.CopyFrom(pie);
    ASSERT_EQ(pieCopy.m_Sectors.GetSize(), 3);
    EXPECT_EQ(pieCopy.m_Sectors[2].m_Values[3], 44u);

    PictureDisplayRecord picture;
    picture.m_PictureNumbers.Add(3);
    PictureDisplayRecord pictureCopy;
    pictureCopy.m_PictureNumbers.Add(1);
    pictureCopy.m_PictureNumbers.Add(2);
    pictureCopy.CopyFrom(picture);
    ASSERT_EQ(pictureCopy.m_PictureNumbers.GetSize(), 1);
    EXPECT_EQ(pictureCopy.m_PictureNumbers[0], 3u);

    BitButtonRecord button;
    button.m_OperationKind = 6;
    button.m_SourceWordCount = 0;
    button.m_SecondByte = 0;
    BitButtonRecord buttonCopy(button);
    EXPECT_EQ(buttonCopy.m_OperationKind, 6);
    EXPECT_EQ(buttonCopy.m_SourceWordCount, 0);
    EXPECT_EQ(buttonCopy.m_SecondByte, 0);
}

TEST(PartRecords, CopyOntoItselfChangesNothing)
{
    BarGraphRecord bar;
    bar.m_Bars.SetSize(2);
    bar.m_ExtraValue = 3;
    bar.CopyFrom(bar);
    EXPECT_EQ(bar.m_Bars.GetSize(), 2);
    EXPECT_EQ(bar.m_ExtraValue, 3);

    MultiFunctionCommandRecord multi;
    multi.m_SubOperations.Add(new BitCommandRecord);
    multi.CopyFrom(multi);
    ASSERT_EQ(multi.m_SubOperations.GetSize(), 1);
    EXPECT_EQ(multi.m_SubOperations[0]->m_TypeCode, 521);
}

TEST(MultiFunctionCommandRecord, CopyCarriesEverySubOperation)
{
    MultiFunctionCommandRecord source;
    auto* key = new KeyButtonRecord;
    auto* bit = new BitCommandRecord;
    bit->m_Texts[0] = "bit text";
    auto* word = new WordCommandRecord;
    word->m_Texts[4] = "word text";
    auto* screen = new ScreenCommandRecord;
    screen->m_ScreenAction = 2;
    auto* print = new PrintCommandRecord;
    print->m_PrintSettings[2] = 12;
    auto* script = new ScriptCommandRecord;
    script->m_Comment = "script";
    for (PartsRecord* operation : std::initializer_list<PartsRecord*>{key, bit, word, screen, print, script})
        source.m_SubOperations.Add(operation);
    source.m_FirstSpareWord = 4;
    source.m_DefaultSubKind = 522;

    MultiFunctionCommandRecord copy;
    copy.m_SubOperations.Add(new TimerRecord);
    copy.CopyFrom(source);
    ASSERT_EQ(copy.m_SubOperations.GetSize(), 6);
    const int32_t codes[6] = {504, 521, 522, 523, 530, 531};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(copy.m_SubOperations[i]->m_TypeCode, codes[i]) << i;
        EXPECT_NE(copy.m_SubOperations[i], source.m_SubOperations[i]) << "a copy of its own";
    }
    EXPECT_EQ(static_cast<BitCommandRecord*>(copy.m_SubOperations[1])->m_Texts[0], "bit text");
    EXPECT_EQ(static_cast<WordCommandRecord*>(copy.m_SubOperations[2])->m_Texts[4], "word text");
    EXPECT_EQ(static_cast<ScreenCommandRecord*>(copy.m_SubOperations[3])->m_ScreenAction, 2u);
    EXPECT_EQ(static_cast<PrintCommandRecord*>(copy.m_SubOperations[4])->m_PrintSettings[2], 12u);
    EXPECT_EQ(copy.m_SubOperations[5]->m_Comment, "script");
    EXPECT_EQ(copy.m_FirstSpareWord, 4);
    EXPECT_EQ(copy.m_DefaultSubKind, 522u) << "a saved copy keeps the default kind of its source";

    MultiFunctionCommandRecord constructed(source);
    EXPECT_EQ(constructed.m_SubOperations.GetSize(), 6);
}

TEST(MultiFunctionCommandRecord, OnlyRecordsOfTheSixOperationKindsAreCopied)
{
    MultiFunctionCommandRecord source;
    source.m_SubOperations.Add(new TimerRecord);
    source.m_SubOperations.Add(new BitCommandRecord);
    source.m_SubOperations.Add(nullptr);
    MultiFunctionCommandRecord copy(source);
    ASSERT_EQ(copy.m_SubOperations.GetSize(), 1);
    EXPECT_EQ(copy.m_SubOperations[0]->m_TypeCode, 521);
    EXPECT_TRUE(SubOperationList::IsOperationKind(530));
    EXPECT_FALSE(SubOperationList::IsOperationKind(524));
}
