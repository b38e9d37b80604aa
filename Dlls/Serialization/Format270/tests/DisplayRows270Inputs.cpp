#include "DisplayRows270Inputs.h"

#include <gtest/gtest.h>

#include <string>

#include "ExpectedBytes.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CAlarmLogFileRecord.h"
#include "Format270/Records/CBarGraphFileRecord.h"
#include "Format270/Records/CCalendarFileRecord.h"
#include "Format270/Records/CChrInputFileRecord.h"
#include "Format270/Records/CNumDisplayFileRecord.h"
#include "Format270/Records/CNumInputFileRecord.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace DisplayRows270Inputs
{
namespace
{
constexpr int32_t kLibraryScreen = 2;

const char* ScreenName(int32_t screenKind)
{
    return screenKind == kLibraryScreen ? "LibraryScreen" : "BaseScreen";
}

// The 24-byte prefix of the part numbered 5.
void Prefix(ExpectedBytes& bytes)
{
    bytes.U8(12).U8(2).U16(5).U16(0).U16(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

// The alarm log's variants: texts literal or by number, the pair on or off.
struct LogVariant
{
    const char* name;
    bool byNumbers;
    bool pairOn;
};

const char* const kLogName = "AlarmLog";
const char* const kLogComment = "Boiler";
// the kind header item: 8 bytes, the name's 12 and the comment's 8
constexpr uint8_t kLogItemLength = 28;

std::string LogText(const LogVariant& variant, int number)
{
    return variant.byNumbers && number <= 4 ? std::string() : "Column " + std::to_string(number);
}

// The stored record as a document holds it, with the fields 2.70 has no room for set as well: the head's
// later revision, style flags, the fourth column colour, options 2 to 6 and 10 to 14, a level and a
// library screen's level block.
void FillAlarmLog(ser270::CAlarmLogFileRecord& log, const LogVariant& variant)
{
    log.m_PartHeader.m_Head.m_Number = 5;
    log.m_ObjectName = kLogName;
    log.m_ObjectComment = kLogComment;
    log.m_Class.m_Head = {kLogItemLength, 31, 3};
    log.m_Class.m_CommentFlag = 1;
    log.m_Class.m_Constant = 10;
    uint32_t texts = 0;
    for (int number = 1; number <= 6; ++number)
    {
        const std::string text = LogText(variant, number);
        log.m_Captions[number - 1] = text.c_str();
        AlarmLogColumnBlock& column = log.m_Columns[number - 1];
        column.m_Length = static_cast<uint16_t>(12 + (text.size() + 4) / 4 * 4);
        texts += column.m_Length;
        if (number > 4)
            continue;
        column.m_Value = static_cast<uint8_t>(number + 1);
        column.m_Flags = number == 2 ? 0 : static_cast<uint8_t>((1 + 8 * number) | (number == 1 ? 2 : 0));
        column.m_CaptionNumber = static_cast<uint16_t>(100 + number);
    }
    log.m_Offsets = {kLogItemLength + 84u + texts, 0, kLogItemLength + 84u, 0};
    AlarmLogDisplayBlock& d = log.m_Display;
    d.m_DesignNumber = 3;
    d.m_LineHeight = 12;
    d.m_OptionFlags = 0x01 | 0x7C;
    d.m_Colour1 = 7;
    d.m_Style1 = 0x11;
    d.m_Colour5 = 40;
    d.m_ListArea = {14, 24, 200, 119};
    d.m_ListLeftInner = 15;
    d.m_ListTopInner = 25;
    d.m_Colour1Copy = 7;
    d.m_FontCode = 1;
    d.m_HeightScale = 1;
    d.m_WidthScale = 2;
    d.m_LogValue = 9;
    d.m_LogMode = 1;
    d.m_OptionFlags2 = 0x03;
    d.m_TextNumbers = variant.byNumbers ? 1 : 0;
    d.m_LogPointX = -4;
    d.m_LogPointY = 8;
    d.m_ExtraEnabled = variant.pairOn ? 1 : 0;
    d.m_ExtraValue1 = variant.pairOn ? 10 : -1;
    d.m_ExtraValue2 = variant.pairOn ? 20 : -1;
    d.m_OptionFlags3 = 0;
    d.m_Constant4 = 0;
    log.m_Design = {187, 96, 9, {}, 1, 1};
    // the record holds the first stored list in its list B
    log.m_DesignListB[0] = 0x03000201;
    log.m_DesignListA[0] = 0x06000504;
    log.m_LibrarySecurity = {0x204, 0};
}

// The layout table, item by item: the 24-byte prefix, the kind header item (revision 1) with the texts,
// the offsets, the 68-byte list block, the six text items and the size block with its lists. A library
// screen stores the same.
std::string AlarmLogBytes(const LogVariant& variant)
{
    ExpectedBytes bytes;
    Prefix(bytes);
    bytes.U8(kLogItemLength).U8(31).U16(3).U16(1).U16(1).PaddedText(kLogName).PaddedText(kLogComment);
    uint32_t texts = 0;
    for (int number = 1; number <= 6; ++number)
        texts += 12 + static_cast<uint32_t>(LogText(variant, number).size() + 4) / 4 * 4;
    bytes.U32(kLogItemLength + 84u + texts).U32(0).U32(kLogItemLength + 84u).U32(0);
    // the options byte keeps option 1 alone; the colours 1, 2, 4, 3, the part colour and 5 as constructed
    bytes.U32(0).I16(3).I16(12).U8(0x01).U8(7).U8(20).U8(24).U8(28).U8(247).U8(0).U8(0);
    bytes.I16(14).I16(24).I16(200).I16(119).I16(15).I16(25);
    bytes.U8(7).U8(247).U8(0).U8(1).U8(1).U8(0).U8(1).U8(2);
    bytes.U32(0)
        .U16(0)
        .I16(9)
        .U16(0)
        .U16(1)
        .U8(1)
        .U8(0x03)
        .U8(variant.byNumbers ? 1 : 0)
        .U8(0)
        .I16(-4)
        .I16(8);
    bytes.U8(variant.pairOn ? 1 : 0).U8(0).U8(0).U8(0);
    bytes.I32(variant.pairOn ? 10 : -1).I32(variant.pairOn ? 20 : -1);
    for (int number = 1; number <= 6; ++number)
    {
        const std::string text = LogText(variant, number);
        const bool group = number <= 4;
        const uint8_t mode =
            number == 2 || !group ? 0 : static_cast<uint8_t>((1 + 8 * number) | (number == 1 ? 2 : 0));
        bytes.U16(static_cast<uint16_t>(12 + (text.size() + 4) / 4 * 4))
            .U8(static_cast<uint8_t>(number))
            .U8(1);
        bytes.U8(group ? static_cast<uint8_t>(number + 1) : 1).U8(mode).U16(0);
        bytes.U16(group ? static_cast<uint16_t>(100 + number) : 0).U16(0).PaddedText(text);
    }
    bytes.U16(187).U16(96).U16(9).U32(0).U8(1).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6);
    return bytes.Bytes();
}

RecordKindRow AlarmLogRow(int32_t screenKind, const LogVariant& variant)
{
    using Stored = ser270::CAlarmLogFileRecord;
    RecordKindRow row{std::string("Format270_AlarmLog_") + variant.name + "_" + ScreenName(screenKind),
                      &ser270::kCimo270Profile,
                      514,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<AlarmLogRecord>};
    row.fillRecord = FillRecord<Stored>([variant](Stored& log) { FillAlarmLog(log, variant); });
    row.expectedBytes = [variant] { return AlarmLogBytes(variant); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<AlarmLogRecord>(
        [variant](RecordKindServices&, const AlarmLogRecord&, AlarmLogRecord& back)
        {
            using namespace AlarmLogFields;
            EXPECT_EQ(514, back.m_TypeCode);
            EXPECT_EQ(CString(kLogComment), back.m_Comment);
            EXPECT_EQ(1u, back.m_CommentFlag);
            EXPECT_EQ(12u, LineHeight(back));
            AlarmLogRecord fresh;
            for (int option = 2; option <= 7; ++option)
                EXPECT_EQ(LogOption(fresh, option), LogOption(back, option)) << "option " << option;
            EXPECT_EQ(0u, LogStyleA(back, 1)) << "no style flags are stored";
            EXPECT_EQ(0u, AlarmPartFields::SecurityNumber(back)) << "no level is stored";
            EXPECT_EQ(variant.byNumbers ? 1u : 0u, AlarmPartFields::UseTextNumbers(back));
            EXPECT_EQ(variant.pairOn ? 10 : -1, LogExtraValue(back, 1));
            EXPECT_EQ(1u, ColumnChoiceA(Column(back, 1)));
            EXPECT_EQ(3u, ColumnChoiceA(Column(back, 3)));
            EXPECT_EQ(0u, ColumnChoiceB(Column(back, 1)));
            EXPECT_EQ(2u, ColumnChoiceB(Column(back, 3)));
            EXPECT_EQ(CString("Column 6"), ColumnCaption(Column(back, 6)));
            EXPECT_EQ(104u, ColumnTextNumber(Column(back, 4)));
        });
    // The stored record is filled itself: its numbers come from a document, its list area from the editor
    // rectangle and its design from the design library, none of which a lone load gives back.
    row.storesBackAlike = false;
    return row;
}
// The bar graph of the golden, saved from the editor's record the design double lays out and numbered as
// the first part: with or without its bars, on a base or a library screen, which stores no level block.
RecordKindRow BarGraphRow(int32_t screenKind, bool bars)
{
    using Stored = ser270::CBarGraphFileRecord;
    RecordKindRow row{std::string("Format270_BarGraph_") + (bars ? "TwoBars_" : "NoBars_") +
                          ScreenName(screenKind),
                      &ser270::kCimo270Profile,
                      516,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<BarGraphRecord>};
    row.setUp = [](RecordKindServices& services)
    {
        for (int colour = 0; colour < 256; ++colour)
            services.services.m_colourTexts[colour].Format("%03d", colour);
        services.services.m_typeOfFont = {{4, 6}};
        services.services.m_fontOfType = {{6, 4}};
    };
    row.fillEditor = FillEditor<BarGraphRecord>(
        [bars](RecordKindServices& services, BarGraphRecord& bar)
        {
            partfills::BarGraph(bar, services.devices);
            if (!bars)
                bar.m_Bars.SetSize(0);
        });
    row.fillRecord = FillRecord<Stored>(
        [](Stored& bar)
        {
            bar.m_PartHeader.m_Head.m_Number = 1;
            bar.m_Class.m_Head.m_Number = 1;
        });
    row.expectedBytes = [bars] { return golden270::BarGraphGolden(1, bars); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.presetBack = RecordKindHarness::PresetBack<BarGraphRecord>(
        [](BarGraphRecord& back)
        {
            BarGraphEditorFields::PartsOption(back) = 1;
            BarGraphEditorFields::SecurityNumber(back) = 4;
            BarGraphEditorFields::ExtraValue(back) = 7;
        });
    row.checkBack = CheckBack<BarGraphRecord>(
        [bars](RecordKindServices&, const BarGraphRecord& given, BarGraphRecord& back)
        {
            using namespace BarGraphEditorFields;
            EXPECT_EQ(516, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(bars ? 2 : 0, back.m_Bars.GetSize());
            EXPECT_EQ(100.0, RangeConstant(back, kBase)) << "truncated toward zero";
            EXPECT_EQ(900.0, UpperLimit(back));
            EXPECT_EQ(CString("Level"), ScaleText(back.m_LimitB));
        });
    // the part's numbers come from a document, which a lone save from the editor's record does not give
    row.storesBackAlike = false;
    return row;
}
// The calendar of the golden, saved from the editor's record the design double lays out and numbered as
// the first part, on a base or a library screen; the seconds switched on are not stored.
RecordKindRow CalendarRow(int32_t screenKind)
{
    using Stored = ser270::CCalendarFileRecord;
    RecordKindRow row{std::string("Format270_Calendar_") + ScreenName(screenKind),
                      &ser270::kCimo270Profile,
                      520,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<CalendarRecord>};
    row.setUp = [](RecordKindServices& services) {
        services.services.m_colourTexts = {{3, "003"}, {5, "005"}};
    };
    row.fillEditor = FillEditor<CalendarRecord>(
        [](RecordKindServices& services, CalendarRecord& c)
        {
            partfills::Calendar(c, services.devices);
            c.SetItem(6, 1, 30, 0);
        });
    row.fillRecord = FillRecord<Stored>(
        [](Stored& calendar)
        {
            calendar.m_PartHeader.m_Head.m_Number = 1;
            calendar.m_Head.m_Head.m_Number = 1;
        });
    row.expectedBytes = [] { return golden270::CalendarGolden(); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<CalendarRecord>(
        [](RecordKindServices&, const CalendarRecord& given, CalendarRecord& back)
        {
            EXPECT_EQ(520, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(2u, back.AddressMode());
            EXPECT_EQ(59u, back.FirstSetValue(0));
            EXPECT_EQ(0u, back.ItemUseFlag(6)) << "no seconds are stored";
        });
    // the part's numbers come from a document, which a lone save from the editor's record does not give
    row.storesBackAlike = false;
    return row;
}
// A part of its golden on the 2.70 profile, named for its format, kind and screen.
template <class Stored, class Editor>
RecordKindRow GoldenPartRow270(const char* kind, int32_t typeCode, int32_t screenKind,
                            void (*fill)(Editor&, DeviceManagerDouble&), std::string (*golden)(uint8_t),
                            void (*check)(const Editor& given, Editor& back))
{
    return GoldenPartRow<Stored, Editor>(
        std::string("Format270_") + kind + "_" + ScreenName(screenKind), ser270::kCimo270Profile, typeCode,
        screenKind, fill, [golden] { return golden(1); }, check);
}

// Its groups, input order and options 4 and 5 are not stored.
RecordKindRow ChrInputRow(int32_t screenKind)
{
    return GoldenPartRow270<ser270::CChrInputFileRecord, ChrInputRecord>(
        "ChrInput", 508, screenKind, &partfills::ChrInput, [](uint8_t device) { return golden270::ChrInputGolden(device); },
        [](const ChrInputRecord& given, ChrInputRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(508, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_STREQ(given.m_Comment, back.m_Comment);
            EXPECT_EQ(16, ChrInputFields::DataCharacters(back));
            EXPECT_EQ(1, MagnifyY(back)) << "5 is no height code";
            EXPECT_EQ(2u, ValueAlign(back));
            EXPECT_EQ(1u, ChrInputFields::UseSecondAddress(back));
        });
}

// Its groups, input order, options D and E, third address, extra block and expressions are not stored.
RecordKindRow NumInputRow(int32_t screenKind)
{
    return GoldenPartRow270<ser270::CNumInputFileRecord, NumInputRecord>(
        "NumInput", 507, screenKind, &partfills::NumInput, [](uint8_t device) { return golden270::NumInputGolden(device); },
        [](const NumInputRecord& given, NumInputRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(507, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(1u, DataType(back));
            EXPECT_EQ(1, MagnifyY(back)) << "7 is no height code";
            EXPECT_EQ(3005u, NumInputFields::KeypadScreen(back));
            EXPECT_DOUBLE_EQ(-20.0, NumInputFields::LowerLimit(back));
            EXPECT_EQ(0u, NumInputFields::UseThirdAddress(back));
            EXPECT_EQ(0, NumInputFields::OptionD(back));
        });
}

// Its group, decimal-point character, display mode, extra block and expression are not stored.
RecordKindRow NumDisplayRow(int32_t screenKind)
{
    return GoldenPartRow270<ser270::CNumDisplayFileRecord, NumDisplayRecord>(
        "NumDisplay", 515, screenKind, &partfills::NumDisplay, [](uint8_t device) { return golden270::NumDisplayGolden(device); },
        [](const NumDisplayRecord& given, NumDisplayRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(515, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(4u, DataType(back));
            EXPECT_DOUBLE_EQ(4000.0, UpperLimit(back));
            EXPECT_EQ(1u, UseThirdAddress(back));
            EXPECT_EQ(0u, ExtraFlag(back));
            EXPECT_EQ(0u, DisplayMode(back));
            EXPECT_EQ(0, LevelB(back));
        });
}
} // namespace

std::vector<RecordKindRow> Rows()
{
    const LogVariant literal = {"LiteralTexts", false, true};
    return {AlarmLogRow(0, literal),
            AlarmLogRow(kLibraryScreen, literal),
            AlarmLogRow(0, {"TextsByNumber", true, true}),
            AlarmLogRow(0, {"PairOff", false, false}),
            BarGraphRow(0, true),
            BarGraphRow(kLibraryScreen, true),
            BarGraphRow(0, false),
            CalendarRow(0),
            CalendarRow(kLibraryScreen),
            ChrInputRow(0),
            ChrInputRow(kLibraryScreen),
            NumInputRow(0),
            NumInputRow(kLibraryScreen),
            NumDisplayRow(0),
            NumDisplayRow(kLibraryScreen)};
}
} // namespace DisplayRows270Inputs
