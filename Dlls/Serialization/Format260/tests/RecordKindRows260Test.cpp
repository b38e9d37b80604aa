// The format-2.60 rows of the record-kind harness: each kind's bytes from its layout table load with
// their size, give the editor record, store nothing (2.60 is only read) and are refused cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Format260/Records/CTextFigureFileRecord.h"
#include "Format260/Records/CTimerFileRecord.h"
#include "FormatProfile.h"
#include "RecordKindHarness.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "TriggerConditionDouble.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace
{
constexpr uint8_t kDevice = 1;

// An 8-byte device address whose station byte (1) and byte 3 hold values 2.60 does not use.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(9).U8(bit).U8(7).U32(number);
}

template <class Stored, class Editor> RecordKindRow LoadRow(const std::string& name, int32_t typeCode)
{
    RecordKindRow row{"Format260_" + name,   &ser260::kLobi260Profile, typeCode, 0,
                      IsRecordClass<Stored>, IsEditorClass<Editor>};
    row.loadsOnly = true;
    return row;
}

// The condition blocks of the timer rows, with the editor's condition kind and data type they give.
struct ConditionCase
{
    const char* name;
    std::string block;
    int32_t editorKind;
    int32_t dataType;
    bool committed;
};

std::vector<ConditionCase> ConditionCases()
{
    ExpectedBytes onBit;
    Address(onBit, kDevice, 255, 100).U8(0).U8(0x32).U16(0); // stored kind 0, data type 2
    // kind 2: four code bytes, then seven characters whose zero byte is dropped ("D100 5")
    ExpectedBytes expression;
    expression.U32(4).U32(0).U8(2).U8(0x1A).U16(0).Raw("ABCD").U16(7).U16(0x1234);
    expression.Raw(std::string("D10\0000 5", 7));
    ExpectedBytes emptyExpression;
    emptyExpression.U32(0).U32(0).U8(6).U8(1).U16(0).U16(0).U16(0);
    ExpectedBytes unknown;
    unknown.U32(0).U32(0).U8(8).U8(2).U16(0);
    return {
        {"AddressCondition", onBit.Bytes(), 4, 0, true},
        {"ExpressionCondition", expression.Bytes(), 3, 2, true},
        {"EmptyExpression", emptyExpression.Bytes(), 6, 4, false},
        {"UnknownConditionKind", unknown.Bytes(), -1, 0, false},
    };
}

// A timer "Cycle" of value 3 and constant interval 1500 with the second flag, its interval from word
// 200 (source 1) or, for a stored source 2, constant: the lead block, the condition block, the object
// block (58, object number 4), the comment, the interval block and the interval address.
RecordKindRow TimerRow(const ConditionCase& condition, uint8_t source)
{
    using Stored = ser260::CTimerFileRecord;
    RecordKindRow row = LoadRow<Stored, TimerRecord>(
        std::string("Timer_") + condition.name + (source == 1 ? "_IntervalFromAddress" : "_ConstantInterval"),
        524);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        kit.devices.Add(kDevice, 0, 200, 255, "D200");
    };
    const std::string block = condition.block;
    row.expectedBytes = [block, source]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).Raw(block);
        bytes.U8(16).U8(58).U16(4).U32(0).PaddedText("Cycle");
        bytes.U16(3).U8(source).U8(1).U16(1500).U16(0);
        return Address(bytes, kDevice, 255, 200).Bytes();
    };
    row.expectedSize = static_cast<uint32_t>(12 + block.size() + 8 + 8 + 8 + 8);
    row.presetBack =
        RecordKindHarness::PresetBack<TimerRecord>([](TimerRecord& back) { back.NameText() = "Own"; });
    row.checkBack = CheckBack<TimerRecord>(
        [condition, source](RecordKindServices& kit, const TimerRecord&, TimerRecord& back)
        {
            EXPECT_EQ(524, back.m_TypeCode);
            EXPECT_EQ(CString("Cycle"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a timer is 20 dots wide and high";
            EXPECT_EQ(3, back.SettingA());
            EXPECT_EQ(1500u, back.ConstantTime());
            EXPECT_EQ(source == 1 ? 1u : 0u, back.TimeSource());
            EXPECT_EQ(1u, back.TimerOption());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.TimeAddressHandle())
                << "the station byte is not used";
            EXPECT_EQ(condition.editorKind, static_cast<int32_t>(back.m_Trigger.m_ConditionKind));
            if (condition.editorKind == 3 || condition.editorKind == 6)
            {
                EXPECT_EQ(condition.dataType, back.m_Trigger.m_ModeWord);
            }
            EXPECT_EQ(condition.committed, back.m_Trigger.m_ConditionNumbers[0] != 0);
        });
    return row;
}

// A text figure "Hello" at (5, 6), 10 by 4, of the style byte (0x22: right-aligned and at the bottom,
// 0x01: centred and at the top), colours 1 to 3, the bold style (1), size codes 5 and 8, registered text
// 12 shown, display option 3 and the second flag: the 36-byte header and the padded text.
RecordKindRow TextFigureRow(uint8_t style)
{
    using Stored = ser260::CTextFigureFileRecord;
    RecordKindRow row = LoadRow<Stored, TextFigureRecord>(
        style == 0x22 ? "TextFigure_RightBottom" : "TextFigure_CentreTop", 13);
    row.expectedBytes = [style]
    {
        ExpectedBytes bytes;
        bytes.U8(3).U8(0).U16(0).I16(5).I16(6).I16(10).I16(4).I16(7).I16(8);
        bytes.U8(1).U8(2).U8(3).U8(1).U8(1).U8(1).U8(5).U8(8).U8(0).U8(style).U16(0);
        bytes.U8(1).U8(0).I16(12).U8(1).U8(3).U8(1).U8(0);
        return bytes.PaddedText("Hello").Bytes();
    };
    row.expectedSize = 44;
    row.checkBack = CheckBack<TextFigureRecord>(
        [style](RecordKindServices&, const TextFigureRecord&, TextFigureRecord& back)
        {
            const bool moved = style == 0x22;
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(CString("Hello"), back.m_FigureText);
            EXPECT_EQ(CPoint(moved ? 6 : 5, moved ? 7 : 6), back.m_StartPoint);
            EXPECT_EQ(CPoint(15, 10), back.m_EndPoint) << "no dot is taken off the width and height";
            EXPECT_EQ(moved ? 2 : 1, back.m_HorizontalAlignment);
            EXPECT_EQ(moved ? 4 : 3, back.m_VerticalAlignment);
            EXPECT_EQ(7, back.m_AnchorX);
            EXPECT_EQ(8, back.m_AnchorY);
            EXPECT_EQ(0x010101u, back.m_TextColour);
            EXPECT_EQ(0x020202u, back.m_BackgroundColour);
            EXPECT_EQ(0x030303u, back.m_ShadowColour);
            EXPECT_EQ(2, back.m_TextStyle);
            EXPECT_EQ(1, back.m_WidthMagnification) << "size code 5 is none of 2.60's";
            EXPECT_EQ(8, back.m_HeightMagnification);
            EXPECT_EQ(1, back.m_MessageFlag);
            EXPECT_EQ(12, back.m_MessageNumber);
            EXPECT_EQ(1, back.m_DisplayOption);
            EXPECT_EQ(1, back.m_FixedFrame);
            EXPECT_EQ(0, back.m_WindowsFontFlag);
        });
    return row;
}

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = {TextFigureRow(0x22), TextFigureRow(0x01)};
    for (const ConditionCase& condition : ConditionCases())
        rows.push_back(TimerRow(condition, 1));
    rows.push_back(TimerRow(ConditionCases()[0], 2));
    return rows;
}
} // namespace

class RecordKindRows260 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
    TriggerConditionDouble m_conditions{m_services.services.m_process, m_services.devices};
};

TEST_P(RecordKindRows260, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format260, RecordKindRows260, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });

// A condition of stored kind 7 is a number: the head's value over ten, as text, which the
// trigger-condition library checks and keeps.
TEST(ConditionBlock260, ANumberConditionSendsItsValueOverTen)
{
    RecordKindServices kit;
    TriggerConditionDouble conditions(kit.services.m_process, kit.devices);
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(125).U32(0).U8(7).U8(0).U16(0);
    bytes.U8(16).U8(58).U16(0).U32(0).PaddedText("").U16(0).U8(0).U8(0).U16(10).U16(0);
    Address(bytes, 0, 255, 0);
    ser260::CTimerFileRecord timer;
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { timer.Serialize(ar); });
    EXPECT_EQ(bytes.Bytes().size(), timer.GetRecordSize());
    TimerRecord editor;
    timer.ToEditorObject(editor);
    EXPECT_EQ(7u, editor.m_Trigger.m_ConditionKind);
    const auto stored = conditions.m_conditions.find(editor.m_Trigger.m_ConditionNumbers[0]);
    ASSERT_NE(conditions.m_conditions.end(), stored);
    EXPECT_EQ(CString("12"), stored->second.m_FirstConditionText);
}
