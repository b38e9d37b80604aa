// The format-2.60 rows of the record-kind harness: each kind's bytes from its layout table load with
// their size, give the editor record, store nothing (2.60 is only read) and are refused cut short.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "ConditionRecordKindRows.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format260/Records/CAlarmListDisplayFileRecord.h"
#include "Format260/Records/CAlarmLogFileRecord.h"
#include "Format260/Records/CBarGraphFileRecord.h"
#include "Format260/Records/CBitButtonFileRecord.h"
#include "Format260/Records/CBitCommandFileRecord.h"
#include "Format260/Records/CCalendarFileRecord.h"
#include "Format260/Records/CChrInputFileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CKeyButtonFileRecord.h"
#include "Format260/Records/CLampFileRecord.h"
#include "Format260/Records/CMessageDisplayFileRecord.h"
#include "Format260/Records/CMessageSwitchFileRecord.h"
#include "Format260/Records/CMeterFileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CNumInputFileRecord.h"
#include "Format260/Records/CLoadOnly260FileRecord.h"
#include "Format260/Records/CPictureDisplayFileRecord.h"
#include "Format260/Records/CPieChartFileRecord.h"
#include "Format260/Records/CPotentioMeterFileRecord.h"
#include "Format260/Records/CPrintButtonFileRecord.h"
#include "Format260/Records/CPrintCommandFileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "Format260/Records/CScreenButtonFileRecord.h"
#include "Format260/Records/CScreenCommandFileRecord.h"
#include "Format260/Records/CScriptCommandFileRecord.h"
#include "Format260/Records/CSelectorSwitchFileRecord.h"
#include "Format260/Records/CTextFigureFileRecord.h"
#include "Format260/Records/CTimerFileRecord.h"
#include "Format260/Records/CTrendChartFileRecord.h"
#include "Format260/Records/CWordButtonFileRecord.h"
#include "Format260/Records/CWordCommandFileRecord.h"
#include "FormatProfile.h"
#include "Goldens260.h"
#include "RecordKindHarness.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "TriggerConditionDouble.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace RecordKindRows260Rows
{
// The device code of the addresses the rows expect to find again: a row's setUp registers them
// under this code with a text such as D100, and the check asks for the handle of that text.
// Addresses meant to be empty are written with device code 0 instead, so they name nothing that is
// registered here.
constexpr uint8_t kDevice = 1;

// An 8-byte device address whose station byte (1) and byte 3 hold values 2.60 does not use.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    // The device code is byte 0, the bit byte 2 and the number bytes 4 to 7. A word address passes
    // 255 as its bit, and M5.3 passes bit 3 with number 5. The buffer passed in is also what is
    // returned, so a call can be continued with more fields or nested: the inner address is then
    // written before the outer one.
    return bytes.U8(device).U8(9).U8(bit).U8(7).U32(number);
}

template <class Stored, class Editor> RecordKindRow LoadRow(const std::string& name, int32_t typeCode)
{
    // Stored and Editor have to be given explicitly, since neither can be deduced from the
    // arguments. They fix the two class checks the harness makes, so a row with the wrong pair
    // fails even when its bytes are right. The builders below fill in the rest of the row after
    // this call: the bytes, the presets and the checks.
    RecordKindRow row{"Format260_" + name,   &ser260::kLobi260Profile, typeCode, 0,
                      IsRecordClass<Stored>, IsEditorClass<Editor>};
    // Set here once, because every row builder in this namespace starts from LoadRow. A builder
    // that made its RecordKindRow directly would have to set this itself, or the harness would
    // treat its kind as one that is also stored.
    row.loadsOnly = true;
    return row;
}

// The condition blocks of the timer rows, with the editor's condition kind and data type they give.
struct ConditionCase
{
    const char* name;
    // The stored bytes of the condition alone, without the 12-byte lead block that comes before it
    // in a timer or command. Its length differs from case to case (12, 27, 16 and 12 bytes), so
    // the rows work out their size from block.size() and not from a constant.
    std::string block;
    // The condition kind after the conversion, compared as a signed number, so that -1 can stand
    // for a stored kind that has no counterpart in the editor. The stored and editor numbers
    // differ: stored 0 gives 4 and stored 2 gives 3, while stored 6 stays 6.
    int32_t editorKind;
    // Compared only where editorKind is 3 or 6, because only the expression kinds are checked for
    // a data type. The 0 given in the other two cases is a filler and says nothing about what the
    // editor record holds.
    int32_t dataType;
    // Whether the first condition number of the trigger is other than 0 after the conversion. The
    // empty expression and the unknown kind leave it at 0, although the empty expression still
    // gives its kind and data type.
    bool committed;
};

// The order of these cases matters. Commands, buttons and lamps take entry 0, the address
// condition; the numeric inputs take 0 and 1, and the character inputs 0 and 3. A new case belongs
// at the end, since one put in between would quietly change the bytes and expectations of those
// rows.
std::vector<ConditionCase> ConditionCases()
{
    // The shortest form: the 8-byte address, the kind at byte 8, the type byte at 9 and two zero
    // bytes, 12 in all. The address is D100, so a row that uses this block has to register D100 in
    // its setUp for the condition to name a known device.
    ExpectedBytes onBit;
    Address(onBit, kDevice, 255, 100).U8(0).U8(0x32).U16(0); // stored kind 0, data type 2
    // kind 2: four code bytes, then seven characters whose zero byte is dropped ("D100 5")
    ExpectedBytes expression;
    // The 12-byte head comes first, its first value 4 being the count of code bytes that follow.
    // Then come the four codes, the character count 7, a word, and the characters. The type byte
    // 0x1A has 10 in its low four bits, and type code 10 gives the editor's data type 2, as it
    // also does in the meter rows.
    expression.U32(4).U32(0).U8(2).U8(0x1A).U16(0).Raw("ABCD").U16(7).U16(0x1234);
    // The octal escape takes at most three digits, so the literal is D, 1, 0, a zero byte, 0, a
    // space and 5: seven characters. The length must be passed, because a string made from the
    // bare literal would end at the zero byte. No padding follows, so the whole block is 12 + 4 +
    // 4 + 7 = 27 bytes.
    expression.Raw(std::string("D10\0000 5", 7));
    ExpectedBytes emptyExpression;
    // Both counts are 0, so nothing follows the head but the two words: 12 + 4 = 16 bytes. The
    // reader must still take those two words, otherwise every block after the condition would be
    // read four bytes too early. Type byte 1 gives the editor's data type 4.
    emptyExpression.U32(0).U32(0).U8(6).U8(1).U16(0).U16(0).U16(0);
    ExpectedBytes unknown;
    // Kind 8 has only the 12-byte head and no text part. The load must still succeed and go on
    // with the next block at the right place; only the conversion ends without a condition, with
    // kind -1 and no condition number.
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
    // The timer's bytes hold no position the check relies on; the anchor is given to the record
    // after loading. From (10, 20) and the fixed extent of 20 comes the end point (30, 40) that
    // the check expects.
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    // D100 is the address of the condition and D200 that of the interval. Both are needed before
    // the conversion, since the check compares with the handle found by the text D200.
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        kit.devices.Add(kDevice, 0, 200, 255, "D200");
    };
    // Copied because the function objects of the row are called long after this function has
    // returned. The condition is only a reference to an element of a vector that is gone by then,
    // so the lambdas here capture by value throughout; a capture by reference would dangle.
    const std::string block = condition.block;
    row.expectedBytes = [block, source]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).Raw(block);
        // The first byte, 16, counts this 8-byte block together with the padded comment: "Cycle"
        // and its closing zeros take 8 bytes. A comment of another length changes both this byte
        // and the expected size.
        bytes.U8(16).U8(58).U16(4).U32(0).PaddedText("Cycle");
        bytes.U16(3).U8(source).U8(1).U16(1500).U16(0);
        return Address(bytes, kDevice, 255, 200).Bytes();
    };
    // In order: the lead block, the condition, the object block, the padded comment, the interval
    // block and the interval address. With the address condition this is 12 + 12 + 32 = 56 bytes,
    // with the 27-byte expression 71, so the blocks after a condition need not begin at a multiple
    // of four.
    row.expectedSize = static_cast<uint32_t>(12 + block.size() + 8 + 8 + 8 + 8);
    // The preset is put into the editor record before the conversion. A name that is still "Own"
    // afterwards shows that the conversion left the field alone; with an empty name before it, a
    // conversion that cleared the name could not be told from one that did not touch it.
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
            // Stored source 1 gives 1 and stored source 2 gives 0. The address handle below is
            // expected in both cases, so the constant interval also has its stored address
            // resolved, and the constant 1500 is kept also when the interval comes from the
            // address.
            EXPECT_EQ(source == 1 ? 1u : 0u, back.TimeSource());
            EXPECT_EQ(1u, back.TimerOption());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.TimeAddressHandle())
                << "the station byte is not used";
            EXPECT_EQ(condition.editorKind, static_cast<int32_t>(back.m_Trigger.m_ConditionKind));
            // Only kinds 3 and 6 carry a data type worth comparing. For the address condition the
            // type byte is stored too, but the case table makes no statement about where it ends
            // up.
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
    // Two styles are foreseen, and the check below knows only these two. Any other style byte
    // would be named CentreTop and be expected to give alignments 1 and 3, so a third style needs
    // its own name and expectations first.
    RecordKindRow row = LoadRow<Stored, TextFigureRecord>(
        style == 0x22 ? "TextFigure_RightBottom" : "TextFigure_CentreTop", 13);
    row.expectedBytes = [style]
    {
        ExpectedBytes bytes;
        // The header adds up to 16 + 12 + 8 = 36 bytes over these three lines: first the tag,
        // position, extents and the anchor point, then the colours, style and size codes, then the
        // registered text with its flags. "Hello" is padded to 8 bytes, which gives the 44
        // expected below.
        bytes.U8(3).U8(0).U16(0).I16(5).I16(6).I16(10).I16(4).I16(7).I16(8);
        bytes.U8(1).U8(2).U8(3).U8(1).U8(1).U8(1).U8(5).U8(8).U8(0).U8(style).U16(0);
        bytes.U8(1).U8(0).I16(12).U8(1).U8(3).U8(1).U8(0);
        return bytes.PaddedText("Hello").Bytes();
    };
    row.expectedSize = 44;
    row.checkBack = CheckBack<TextFigureRecord>(
        [style](RecordKindServices&, const TextFigureRecord&, TextFigureRecord& back)
        {
            // Style 0x22 moves the start point by one dot in both directions, from (5, 6) to (6,
            // 7), while the end point stays at (15, 10), which is 5 + 10 and 6 + 4. Style 0x01
            // leaves the start point as stored.
            const bool moved = style == 0x22;
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(CString("Hello"), back.m_FigureText);
            EXPECT_EQ(CPoint(moved ? 6 : 5, moved ? 7 : 6), back.m_StartPoint);
            EXPECT_EQ(CPoint(15, 10), back.m_EndPoint) << "no dot is taken off the width and height";
            EXPECT_EQ(moved ? 2 : 1, back.m_HorizontalAlignment);
            EXPECT_EQ(moved ? 4 : 3, back.m_VerticalAlignment);
            EXPECT_EQ(7, back.m_AnchorX);
            EXPECT_EQ(8, back.m_AnchorY);
            // Throughout these rows a stored colour code n is expected as n times 0x010101, so
            // code 1 comes back as 0x010101 and code 3 as 0x030303. Different codes are used
            // within a row so that two exchanged colours are noticed.
            EXPECT_EQ(0x010101u, back.m_TextColour);
            EXPECT_EQ(0x020202u, back.m_BackgroundColour);
            EXPECT_EQ(0x030303u, back.m_ShadowColour);
            EXPECT_EQ(2, back.m_TextStyle);
            // A size code that 2.60 does not know falls back to 1 and is not copied: stored 5
            // gives 1, while 8 is known and stays 8. The two codes sit side by side in the header,
            // so this also catches width and height being exchanged.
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

// The 20-byte header of a tag-2 figure: the selector, line style 3, line width 5, at (10, 20) 30 by 40,
// the kept bytes 12 to 14 (0x11, 0x22, 0x01), fill on, colours 4 and 6, a kept byte, fill pattern 8.
ExpectedBytes FigureHeader(uint8_t selector)
{
    ExpectedBytes bytes;
    // Twelve bytes up to the height, then four more up to the fill flag at byte 15, the two
    // colours at 16 and 17, a kept byte and the pattern at 19: 20 bytes. FigureRow adds exactly
    // this number to the length of the body, so the two have to change together.
    bytes.U8(2).U8(selector).U8(3).U8(5).I16(10).I16(20).I16(30).I16(40);
    bytes.U8(0x11).U8(0x22).U8(0x01).U8(1).U8(4).U8(6).U8(0).U8(8);
    return bytes;
}

// A tag-2 figure of the header above and the body: its editor figure has the header's codes mapped
// (style 2, width 5, pattern 6, fill on, the colours), its own bevel (byte 14 gives none), and what the
// kind checks of its body.
template <class Base, class Editor>
RecordKindRow FigureRow(const std::string& name, int32_t typeCode, uint8_t selector, const std::string& body,
                        std::function<void(const Editor&)> checkBody)
{
    using Stored = ser260::CFigure260FileRecord<Base>;
    // The stored class is the shared figure class wrapped for 2.60, so these rows test the
    // wrapper's header together with the body the base class reads. All template arguments must be
    // written at the call, because a lambda passed as checkBody gives the compiler nothing to
    // deduce Editor from.
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.expectedBytes = [selector, body] { return FigureHeader(selector).Raw(body).Bytes(); };
    row.expectedSize = static_cast<uint32_t>(20 + body.size());
    // Header byte 14 holds 1 and the preset is 3. If the byte were taken for a bevel the check
    // would see 1, and if the field were cleared it would see 0; only a conversion that leaves the
    // field alone keeps 3.
    row.presetBack = RecordKindHarness::PresetBack<Editor>([](Editor& back) { back.m_Bevel = 3; });
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkBody](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            // The header's codes are not the editor's: line style 3 becomes 2 and fill pattern 8
            // becomes 6, while the width 5 is taken as it is. These expectations are tied to the
            // values written by FigureHeader and hold for each figure built here.
            EXPECT_EQ(2, back.m_LineStyle);
            EXPECT_EQ(5, back.m_LineWidth);
            EXPECT_EQ(6, back.m_FillPattern);
            EXPECT_EQ(1, back.m_StyleWords[0]) << "the fill flag";
            EXPECT_EQ(0x040404u, back.m_LineColour);
            EXPECT_EQ(0x060606u, back.m_SecondColour);
            EXPECT_EQ(3, back.m_Bevel) << "header byte 14 is kept, never a bevel";
            // Runs after the common checks on the same editor record. What it looks at depends on
            // the kind: some figures take their points from the body, others their rectangle from
            // the header.
            checkBody(back);
        });
    return row;
}

// Writes the single bytes of head first and then the values as 16-bit words, the order in which
// the figure bodies store a count or kind before their points. The brace lists keep a body
// readable in one line: {6, 0, 0, 0} followed by twelve words is a 28-byte body.
std::string Words(std::initializer_list<int16_t> values, std::initializer_list<uint8_t> head = {})
{
    ExpectedBytes bytes;
    for (uint8_t byte : head)
        bytes.U8(byte);
    for (int16_t value : values)
        bytes.I16(value);
    return bytes.Bytes();
}

void ExpectHeaderRectangle(const FigureRecord& back)
{
    // From the header's (10, 20) and 30 by 40, the end point is 10 + 30 - 1 = 39 and 20 + 40 - 1 =
    // 59. Only figures that keep the header's rectangle use this check; the line, for one,
    // replaces it with the points of its body.
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(39, 59), back.m_EndPoint) << "the last dot of the width and height";
}

std::vector<RecordKindRow> FigureRows()
{
    // One byte and seven words make 15 bytes, and the kind byte put in front by the polyline and
    // the polygon makes 16. The stored n is 2 although three points follow, and the two kinds read
    // this differently: the polyline gives three points, the polygon two.
    const std::string points = Words({2, 50, 51, 60, 61, 70, 71}, {0}); // a kept 0, n = 2, three points
    std::vector<RecordKindRow> rows = {
        FigureRow<CLineFigureFileRecord, ColouredFigureRecord>(
            "Line", 0, 2, Words({1, 2, 3, 4}),
            [](const ColouredFigureRecord& back)
            {
                // The body's points win over the header's rectangle, which would have given (10,
                // 20) and (39, 59).
                EXPECT_EQ(CPoint(1, 2), back.m_StartPoint);
                EXPECT_EQ(CPoint(3, 4), back.m_EndPoint);
            }),
        FigureRow<CFixedPolygon7FileRecord, MultiPointFigureRecord>(
            "Hexagon", 7, 5, Words({0, 100, 1, 101, 2, 102, 3, 103, 4, 104, 5, 105}, {6, 0, 0, 0}),
            [](const MultiPointFigureRecord& back)
            {
                // Both the count and the size of the array are checked, and with ASSERT, because
                // the next line reads element 5. With fewer points a plain EXPECT would go on and
                // index past the end of the array.
                ASSERT_EQ(6u, back.m_VertexCount);
                ASSERT_EQ(6, back.m_Vertices.GetSize());
                EXPECT_EQ(CPoint(5, 105), back.m_Vertices[5]);
            }),
        FigureRow<CEllipseFigureFileRecord, EllipseFigureRecord>("Ellipse", 10, 6, Words({9, 9, 9, 9, 9, 9, 9, 9}, {4, 7, 7, 7}),
                                                                 ExpectHeaderRectangle),
        FigureRow<CArcFileRecord, ArcFigureRecord>(
            "Arc", 11, 6, Words({0, 0, 0, 0, 1, 2, 3, 4}, {5, 0, 0, 0}),
            [](const ArcFigureRecord& back)
            {
                // The rectangle still comes from the header, although the body has four words in
                // the place where one could stand; they are 0 here. The start and end of the arc
                // are the last four words of the body.
                ExpectHeaderRectangle(back);
                EXPECT_EQ(CPoint(1, 2), back.m_ArcStart);
                EXPECT_EQ(CPoint(3, 4), back.m_ArcEnd);
            }),
        FigureRow<CPieFigureFileRecord, ArcFigureRecord>(
            "Pie", 12, 6, Words({0, 0, 0, 0, 1, 2, 3, 4}, {3, 0, 0, 0}),
            [](const ArcFigureRecord& back)
            {
                // The pie has the same body layout as the arc and the same editor class, and
                // differs in its type code 12 and its kind byte 3.
                ExpectHeaderRectangle(back);
                EXPECT_EQ(CPoint(3, 4), back.m_ArcEnd);
            }),
        FigureRow<CPolylineFigureFileRecord, MultiPointFigureRecord>(
            "Polyline", 1, 3, std::string(1, '\x01') + points,
            [](const MultiPointFigureRecord& back)
            {
                ASSERT_EQ(3, back.m_Vertices.GetSize()) << "n + 1 points";
                EXPECT_EQ(CPoint(70, 71), back.m_Vertices[2]);
            }),
        FigureRow<CPolygonFigureFileRecord, MultiPointFigureRecord>(
            "Polygon", 2, 5, std::string(1, '\x02') + points,
            [](const MultiPointFigureRecord& back)
            {
                // With n = 2 the polygon gives the points (50, 51) and (60, 61). The third stored
                // point, (70, 71), must be read so that the record has its full size, but it does
                // not become a vertex.
                ASSERT_EQ(2, back.m_Vertices.GetSize()) << "n points: the last closes the figure";
                EXPECT_EQ(CPoint(60, 61), back.m_Vertices[1]);
            }),
        FigureRow<CPaintFigureFileRecord, ColouredFigureRecord>(
            "PaintFill", 6, 7, Words({15, 25}),
            [](const ColouredFigureRecord& back) { EXPECT_EQ(CPoint(15, 25), back.m_StartPoint); }),
    };
    return rows;
}

// A rectangle (selector 4) of the corner code and value 6, its checked corner (40, 60): the header and
// the 12-byte block; codes 1 and 2 are exchanged, any other kept.
RecordKindRow RectangleRow(uint8_t corner, int32_t editorCorner)
{
    using Stored = ser260::CRectangleFigureFileRecord;
    RecordKindRow row = LoadRow<Stored, RectangleFigureRecord>("Rectangle_Corner" + std::to_string(corner), 9);
    // The 12 bytes after the header are the corner code, a zero byte, the corner value and four
    // coordinates, giving 20 + 12 = 32. The stored corner (40, 60) is 10 + 30 and 20 + 40, one dot
    // beyond the editor's end point (39, 59), which is worked out from the header.
    row.expectedBytes = [corner]
    { return FigureHeader(4).U8(corner).U8(0).I16(6).I16(10).I16(20).I16(40).I16(60).Bytes(); };
    row.expectedSize = 32;
    row.checkBack = CheckBack<RectangleFigureRecord>(
        [editorCorner](RecordKindServices&, const RectangleFigureRecord&, RectangleFigureRecord& back)
        {
            EXPECT_EQ(9, back.m_TypeCode);
            ExpectHeaderRectangle(back);
            // Corner code 1 comes back as 2, while code 3 comes back unchanged. The corner value 6
            // is taken over in both rows.
            EXPECT_EQ(editorCorner, back.m_CornerKind);
            EXPECT_EQ(6, back.m_CornerSize);
            EXPECT_EQ(2, back.m_LineStyle);
            EXPECT_EQ(0x040404u, back.m_LineColour);
        });
    return row;
}

// A picture figure (tag 1, 12 bytes) of picture 5 with flags 0x80: the rectangle without the last dot
// taken off, the picture through the picture manager (file number 5 is the editor's 70).
RecordKindRow PictureRow()
{
    using Stored = ser260::CLoadOnly260FileRecord<CPictureFigureFileRecord>;
    RecordKindRow row = LoadRow<Stored, PictureFigureRecord>("PictureFigure", 14);
    row.setUp = [](RecordKindServices& kit)
    {
        // The double plays the picture manager. It answers one question only, the one for file
        // number 5, by writing 70 through the pointer in lParam and returning 1. Any other message
        // or number gets 0 with nothing written, so a record that asks for a wrong number cannot
        // end up with 70.
        kit.representation.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_GET_PICTURE_OF_FILE_NUMBER || wParam != 5)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 70;
                return 1;
            });
        // Without this registration the question would not reach the script. It has to be in place
        // before the conversion, which is where the file number is turned into the editor's
        // number.
        kit.services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, kit.representation.Handle());
    };
    row.expectedBytes = []
    {
        ExpectedBytes bytes;
        return bytes.U8(1).U8(0x80).I16(5).I16(10).I16(20).I16(30).I16(40).Bytes();
    };
    row.expectedSize = 12;
    row.checkBack = CheckBack<PictureFigureRecord>(
        [](RecordKindServices&, const PictureFigureRecord&, PictureFigureRecord& back)
        {
            EXPECT_EQ(14, back.m_TypeCode);
            EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
            // 10 + 30 and 20 + 40: unlike the tag-2 figures, the picture figure keeps the full
            // width and height in its end point. The flag byte 0x80 is what gives the second
            // picture word 1.
            EXPECT_EQ(CPoint(40, 60), back.m_EndPoint);
            EXPECT_EQ(70, back.m_PictureNumber);
            EXPECT_EQ(1, back.m_SecondPictureWord);
        });
    return row;
}

// A screen command "Go" (object number 4, notify on) of one mode: its stored block, and the editor's
// change kind, target, position and whether the screen number comes from the address D300.
struct ScreenCommandCase
{
    const char* name;
    uint8_t mode;
    // The part between the action text and the address: 4 bytes for modes 50 and 71, 8 bytes for
    // mode 70, which alone stores a position of its own.
    std::string block;
    bool address; // the block is followed by the screen number's address
    uint32_t kind;
    uint16_t target; // checked where the kind names a screen by number or by a special value
    int16_t x, y;
    // Not the same as address above. The address bytes are present in every case of modes 70 and
    // 71 and must be read past, but the editor uses them only if the flag in the block is 1.
    bool fromAddress;
};

// The mode and the target together give the editor's kind. A plain screen number gives 1, 2 or 3
// for modes 50, 70 and 71. The value 7000 gives 4 and 5 for modes 70 and 71, and in mode 50 the
// values -2 and -1 give 0 and 10.
std::vector<ScreenCommandCase> ScreenCommandCases()
{
    // The three layouts place the target differently: first in mode 50, after the two coordinates
    // in mode 70, and after the flag in mode 71. The flag is at byte 6 of the mode-70 block but at
    // byte 1 of the mode-71 block.
    const auto direct = [](int16_t target) { return ExpectedBytes().I16(target).U16(0).Bytes(); };
    const auto popup = [](int16_t target, uint8_t flag)
    { return ExpectedBytes().I16(5).I16(6).I16(target).U8(flag).U8(0).Bytes(); };
    const auto anchored = [](int16_t target, uint8_t flag)
    { return ExpectedBytes().U8(0).U8(flag).I16(target).Bytes(); };
    return {
        {"Direct_PreviousScreen", 50, direct(-2), false, 0, 0, 0, 0, false},
        {"Direct_Screen7", 50, direct(7), false, 1, 7, 0, 0, false},
        {"Direct_Minus1", 50, direct(-1), false, 10, 0, 0, 0, false},
        {"Popup_7000_FromAddress", 70, popup(7000, 1), true, 4, 7000, 5, 6, true},
        // only the value 1 takes the number from the address; bit 1 names no position address in 2.60
        {"Popup_Screen12_Flag2", 70, popup(12, 2), true, 2, 12, 5, 6, false},
        {"Anchored_7000_FromAddress", 71, anchored(7000, 1), true, 5, 7000, 0, 0, true},
        {"Anchored_Screen9", 71, anchored(9, 0), true, 3, 9, 0, 0, false},
    };
}

RecordKindRow ScreenCommandRow(const ScreenCommandCase& command)
{
    using Stored = ser260::CScreenCommandFileRecord;
    RecordKindRow row = LoadRow<Stored, ScreenCommandRecord>(std::string("ScreenCommand_") + command.name, 523);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        kit.devices.Add(kDevice, 0, 300, 255, "D300");
    };
    // The address condition is used for every case so that the condition adds a known 12 bytes and
    // its check is the same throughout. It names D100, which is why setUp registers D100 beside
    // the command's own D300.
    const std::string condition = ConditionCases()[0].block;
    const std::string text = ExpectedBytes().PaddedText("Go").Bytes();
    row.expectedBytes = [command, condition, text]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).Raw(condition);
        // The first byte covers the 8-byte action head and the padded text: "Go" takes 4 bytes, so
        // it is 12. The mode that follows decides how the block after the text is read and whether
        // an address comes after it.
        bytes.U8(static_cast<uint8_t>(8 + text.size())).U8(command.mode).U16(4).U32(1).Raw(text);
        bytes.Raw(command.block);
        if (command.address)
            Address(bytes, kDevice, 255, 300);
        return bytes.Bytes();
    };
    // A direct command is 12 + 12 + 8 + 4 + 4 = 40 bytes. The mode-70 commands have the 8-byte
    // block and an address, 52 bytes in all, and the mode-71 commands 48.
    row.expectedSize =
        static_cast<uint32_t>(12 + condition.size() + 8 + text.size() + command.block.size() + (command.address ? 8 : 0));
    row.checkBack = CheckBack<ScreenCommandRecord>(
        [command](RecordKindServices& kit, const ScreenCommandRecord&, ScreenCommandRecord& back)
        {
            EXPECT_EQ(523, back.m_TypeCode);
            EXPECT_EQ(CString("Go"), back.m_Comment);
            EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            EXPECT_EQ(command.kind, back.ScreenOperationKind());
            // Kinds 0 and 10 name their screen by the kind alone, so the target has no defined
            // value to compare with. All other kinds, those given by 7000 included, must hand on
            // the stored target.
            if (command.kind != 0 && command.kind != 10)
            {
                EXPECT_EQ(command.target, back.TargetScreen());
            }
            EXPECT_EQ(command.x, back.PopupX());
            EXPECT_EQ(command.y, back.PopupY());
            EXPECT_EQ(command.fromAddress ? 1u : 0u, back.ScreenNumberAddressFlag());
            // The popup case with flag 2 stores the address D300 and still expects handle 0. This
            // shows the whole flag byte being compared with 1, not tested for being other than
            // zero.
            EXPECT_EQ(command.fromAddress ? kit.devices.HandleOfText("D300") : 0u, back.ScreenNumberAddressHandle());
            EXPECT_EQ(0u, back.PositionAddressFlag());
            EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
        });
    return row;
}

// A bit command "Set" (object number 6, notify on) of the operation code and flag byte, its operated bit
// M5.3 and a kept word, and the editor's operation it gives (the default 7 where none).
struct BitCommandCase
{
    const char* name;
    // The code and bit 0x20 of the flags decide the operation together: code 0 gives 1, code 1
    // gives 0, and code 1 with the bit gives 2. Code 2, and code 0 with the bit, give none.
    uint32_t operationCode;
    uint8_t flags;
    uint8_t markerByte; // byte 3 of the action block, which 2.60 keeps
    int32_t operation;
};

RecordKindRow BitCommandRow(const BitCommandCase& command)
{
    using Stored = ser260::CBitCommandFileRecord;
    RecordKindRow row = LoadRow<Stored, BitCommandRecord>(std::string("BitCommand_") + command.name, 521);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        // The only bit address of this row: number 5 and bit 3. It must match the Address call in
        // the bytes, which passes the same two values with the bit first.
        kit.devices.Add(kDevice, 0, 5, 3, "M5.3");
    };
    const std::string condition = ConditionCases()[0].block;
    const std::string text = ExpectedBytes().PaddedText("Set").Bytes();
    row.expectedBytes = [command, condition, text]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).Raw(condition);
        bytes.U8(static_cast<uint8_t>(8 + text.size())).U8(51).U16(6).U32(1).Raw(text);
        // The 12-byte action block: the flags at byte 0, the marker at byte 3, the operation code
        // at 4 and a zero value. The operated address and the 4-byte kept word follow, so the
        // record has 12 + 12 + 8 + 4 + 12 + 8 + 4 = 60 bytes.
        bytes.U8(command.flags).U8(0).U8(0).U8(command.markerByte).U32(command.operationCode).U32(0);
        Address(bytes, kDevice, 3, 5);
        return bytes.U8(9).U8(8).U16(7).Bytes();
    };
    row.expectedSize = static_cast<uint32_t>(12 + condition.size() + 8 + text.size() + 12 + 8 + 4);
    // 7 is not the result of any case that has an operation, so finding it afterwards means the
    // conversion wrote nothing. With a preset of 0 the case whose expected operation is 0 would
    // pass even if the operation were never set.
    row.presetBack = RecordKindHarness::PresetBack<BitCommandRecord>(
        [](BitCommandRecord& back) { back.OperationCode() = 7; });
    row.checkBack = CheckBack<BitCommandRecord>(
        [command](RecordKindServices& kit, const BitCommandRecord&, BitCommandRecord& back)
        {
            EXPECT_EQ(521, back.m_TypeCode);
            EXPECT_EQ(CString("Set"), back.m_Comment);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            EXPECT_EQ(command.operation, back.OperationCode());
            EXPECT_EQ(kit.devices.HandleOfText("M5.3"), back.OperationAddress()) << "the station byte is not used";
            EXPECT_EQ(1u, back.CommentCheck()) << "the notify flag";
            EXPECT_EQ(1, back.OperationOption()) << "the kept word is no option";
            EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
        });
    return row;
}

std::vector<RecordKindRow> BitCommandRows()
{
    // Each pair of neighbouring cases differs in one input only. The second and third differ in
    // the marker byte and must agree; the second and fourth differ in bit 0x20 and must not.
    const BitCommandCase cases[] = {
        {"Code0_Operation1", 0, 0x10, 0, 1},
        {"Code1_Operation0", 1, 0x10, 0, 0},
        {"Code1_Marker1_Operation0", 1, 0x10, 1, 0}, // no operation 4 in 2.60
        {"Code1_Bit20_Operation2", 1, 0x30, 0, 2},
        {"Code2_KeepsTheDefault", 2, 0x10, 0, 7},
        {"Code0_Bit20_KeepsTheDefault", 0, 0x30, 0, 7},
    };
    std::vector<RecordKindRow> rows;
    for (const BitCommandCase& command : cases)
        rows.push_back(BitCommandRow(command));
    return rows;
}

// A button at (10, 20), 40 by 30, with the value 9, the on byte and the operation address D100, colours 1
// and 2, alignment code 1, style codes 2 and 9, text flags 0x11, the labels "Off" and "On", message numbers
// 4 and 5 and the address condition, of one design: its head, the editor's state mode, design source and
// the two design values, and whether the design lists (K = 1, M = 2) reach the representation manager.
struct ButtonDesignCase
{
    const char* name;
    // The fields of the common button head, which golden260::ButtonHead turns into bytes. The rows
    // copy the case and change single fields of the copy, such as the flags or the first two
    // values of block A, and leave the rest as the shared checks expect it.
    golden260::ButtonHeadBytes head;
    int32_t stateMode;
    int32_t designSource;
    int32_t designA, designB;
    // Whether exactly one design request is expected, or none at all. The lists themselves are
    // stored in each of these heads; what decides is the design and its lists flag.
    bool listsApplied;
};

// Other rows take entry 1, the library design with its lists, as their standard head.
// ScreenButtonRows also runs through all four. New designs therefore go at the end, and a change
// to entry 1 touches the expectations of nearly every button row.
std::vector<ButtonDesignCase> ButtonDesignCases()
{
    // Everything common to the designs is set on this one head, and each design starts as a copy
    // of it. The lists have one and two items, different lengths on purpose, so that exchanged
    // counts would show.
    golden260::ButtonHeadBytes base;
    base.device = kDevice;
    base.address = 100;
    base.message1 = 4;
    base.message2 = 5;
    base.condition = ConditionCases()[0].block;
    base.firstList = {0x03000201};
    base.secondList = {0x06000504, 0x09000807};
    golden260::ButtonHeadBytes plain = base; // V1 0: state mode 1, no design drawn
    plain.v2 = 6;
    golden260::ButtonHeadBytes library = base;
    library.v1 = 5;
    library.v2 = 6;
    library.listsFlag = 0;
    golden260::ButtonHeadBytes pictures = base; // the picture manager's reference of file n is n - 100
    pictures.v1 = 105;
    pictures.v2 = 106;
    pictures.designKind = 3;
    pictures.flags = 0x10;
    // A copy of the library design with nothing changed but the lists flag. The design values 5
    // and 6 are therefore still expected, and only the request with the lists must be absent.
    golden260::ButtonHeadBytes noLists = library;
    noLists.listsFlag = 3;
    return {
        {"PlainDesign", plain, 1, 2, 0, 6, false},
        {"LibraryDesignWithLists", library, 0, 0, 5, 6, true},
        {"LibraryDesignListsOff", noLists, 0, 0, 5, 6, false},
        {"PicturesOfOwnAddress", pictures, 2, 1, 5, 6, false},
    };
}

// The common settings every 2.60 button gives its editor record from the head of ButtonDesignCases.
void ExpectButtonHead(RecordKindServices& kit, const ButtonDesignCase& design, ButtonPartsRecord& back)
{
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    // 10 + 40 and 20 + 30: buttons take no dot off their width and height, while lamps and
    // displays do.
    EXPECT_EQ(CPoint(50, 50), back.m_EndPoint) << "the anchor plus width and height";
    EXPECT_EQ(CString("Own"), CPartFileRecord::EditorName(back)) << "2.60 stores no name";
    EXPECT_EQ(design.stateMode, ButtonEditorFields::DesignFlag(back));
    // The source is 2 for the plain design, 0 for a library design and 1 for pictures. In the
    // picture case the stored 105 and 106 must come back as 5 and 6, so the design values checked
    // next also show that the picture manager was asked.
    EXPECT_EQ(design.designSource, back.m_AppearanceMode);
    EXPECT_EQ(design.designA, ButtonEditorFields::DesignA(back));
    EXPECT_EQ(design.designB, ButtonEditorFields::DesignB(back));
    EXPECT_EQ(1u, ButtonEditorFields::Code(back)) << "the on byte";
    EXPECT_EQ(9, ButtonEditorFields::Value(back));
    EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle) << "the station byte is not used";
    EXPECT_EQ(0x010101u, back.m_ButtonColour);
    EXPECT_EQ(0x020202u, back.m_OnStateColour);
    EXPECT_EQ(2u, back.TextAttribute()) << "alignment code 1";
    EXPECT_EQ(2, ButtonEditorFields::MagnificationY(back));
    EXPECT_EQ(1, ButtonEditorFields::MagnificationX(back)) << "style code 9 is none of 2.60's";
    EXPECT_EQ(1u, ButtonEditorFields::HorizontalAlignment(back));
    EXPECT_EQ(1u, ButtonEditorFields::VerticalAlignment(back));
    EXPECT_EQ(4u, back.m_OffStateMessageNumber);
    EXPECT_EQ(5u, back.m_OnStateMessageNumber);
    EXPECT_EQ(CString("Off"), back.m_OffStateText);
    EXPECT_EQ(CString("On"), back.m_OnStateText);
    EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
    const CByteTripleArrays& applied = kit.designs.m_applied;
    // ASSERT leaves only this function when it fails. The caller still goes on to the checks of
    // the button's own body, so one run can report errors in both parts.
    ASSERT_EQ(design.listsApplied ? 1 : 0, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
    if (!design.listsApplied)
        return;
    EXPECT_EQ(1, applied.m_FirstCount);
    EXPECT_EQ(2, applied.m_SecondCount);
    EXPECT_EQ(5, applied.m_FirstValue) << "V1";
    ASSERT_EQ(2, applied.m_SecondItems.GetSize());
    // The second item is stored as 0x09000807, that is the bytes 7, 8, 0 and 9. The triple's third
    // value must be 9, taken from byte 3; the 0 at byte 2 is passed over.
    EXPECT_EQ(9, applied.m_SecondItems[1].m_Bytes[2]) << "byte 3 of the item";
}

template <class Stored, class Editor>
RecordKindRow ButtonRow(const std::string& name, int32_t typeCode, const ButtonDesignCase& design,
                        const std::string& body, std::function<void(RecordKindServices&, Editor&)> checkBody)
{
    // The row name is the kind's name with the design's name after it, so one body can be run
    // under several designs and each row keeps a name of its own. The type code is compared again
    // after the conversion.
    RecordKindRow row = LoadRow<Stored, Editor>(name + "_" + design.name, typeCode);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    // These three addresses serve the head's reference, the screen number and the operated bit.
    // D200 is not among them, so a button that needs it has to extend this function, as the word
    // button below does.
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        kit.devices.Add(kDevice, 0, 300, 255, "D300");
        kit.devices.Add(kDevice, 0, 5, 3, "M5.3");
    };
    // The head is turned into bytes here, once, and both the bytes and the expected size are taken
    // from the finished strings. The size needs no list of block lengths this way and follows any
    // change of the design or the body.
    const std::string head = golden260::ButtonHead(design.head);
    row.expectedBytes = [head, body] { return head + body; };
    row.expectedSize = static_cast<uint32_t>(head.size() + body.size());
    // The common check expects the name "Own". A row that needs another preset replaces this
    // function as a whole and must therefore set the name again itself, as the bit and print
    // buttons do.
    row.presetBack = RecordKindHarness::PresetBack<Editor>([](Editor& back) { CPartFileRecord::EditorName(back) = "Own"; });
    row.checkBack = CheckBack<Editor>(
        [typeCode, design, checkBody](RecordKindServices& kit, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            ExpectButtonHead(kit, design, back);
            checkBody(kit, back);
        });
    return row;
}

// The action head (object number 4, notify on) and text "Go" of the kind code.
ExpectedBytes ButtonAction(uint8_t kindCode, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes bytes;
    // The length byte counts the head and the padded text, so it is 12 for "Go", "Key" or "Bit",
    // which each take 4 bytes. The notify flag is the 32-bit value 1, and the button's own block
    // comes straight after the text.
    bytes.U8(static_cast<uint8_t>(8 + text.size())).U8(kindCode).U16(4).U32(1).Raw(text);
    return bytes;
}

std::vector<RecordKindRow> ScreenButtonRows()
{
    const ButtonDesignCase head = ButtonDesignCases()[1];
    const auto popup = [](int16_t target, uint8_t flag)
    { return ExpectedBytes().I16(5).I16(6).I16(target).U8(flag).U8(0).Bytes(); };
    const auto anchored = [](int16_t target, uint8_t flag)
    { return ExpectedBytes().U8(0).U8(flag).I16(target).Bytes(); };
    // The -1 case must give kind 10 here just as it does for the command. The last case has the
    // flag 0 with an address stored behind it, so the handle must stay 0, and 7000 must give kind
    // 5 without help from the flag.
    const ScreenCommandCase cases[] = {
        {"Direct_Minus1", 50, ExpectedBytes().I16(-1).U16(0).Bytes(), false, 10, 0, 0, 0, false},
        {"Popup_7000_FromAddress", 70, popup(7000, 1), true, 4, 7000, 5, 6, true},
        // mode 71 takes its position from block A's first two values
        {"Anchored_7000", 71, anchored(7000, 0), true, 5, 7000, 11, 12, false},
    };
    std::vector<RecordKindRow> rows;
    for (const ScreenCommandCase& button : cases)
    {
        ButtonDesignCase design = head;
        // The values 11 and 12 are put into the head of all three cases, but only mode 71 may show
        // them as its position. The direct case still expects (0, 0) and the mode-70 case its own
        // (5, 6), so a position taken from the head too eagerly is noticed.
        design.head.a0 = 11;
        design.head.a2 = 12;
        ExpectedBytes body = ButtonAction(button.mode, "Go").Raw(button.block);
        if (button.address)
            Address(body, kDevice, 255, 300);
        rows.push_back(ButtonRow<ser260::CScreenButtonFileRecord, ScreenButtonRecord>(
            std::string("ScreenButton_") + button.name, 503, design, body.Bytes(),
            [button](RecordKindServices& kit, ScreenButtonRecord& back)
            {
                EXPECT_EQ(CString("Go"), back.m_Comment);
                EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
                EXPECT_EQ(button.kind, back.ScreenOperationKind());
                // As with the command, kinds 0 and 10 carry no target to compare.
                if (button.kind != 0 && button.kind != 10)
                {
                    EXPECT_EQ(button.target, back.TargetScreen());
                }
                EXPECT_EQ(button.x, back.PopupX());
                EXPECT_EQ(button.y, back.PopupY());
                EXPECT_EQ(button.fromAddress ? kit.devices.HandleOfText("D300") : 0u,
                          back.ScreenNumberAddressHandle());
            }));
    }
    // The body stays the same, a direct change to screen 7, and the design goes through all four
    // heads. Since heads can differ in length, a wrongly measured head would make the target at
    // the end come out as something other than 7.
    for (const ButtonDesignCase& design : ButtonDesignCases())
        rows.push_back(ButtonRow<ser260::CScreenButtonFileRecord, ScreenButtonRecord>(
            "ScreenButton_Direct_Screen7", 503, design, ButtonAction(50, "Go").I16(7).U16(0).Bytes(),
            [](RecordKindServices&, ScreenButtonRecord& back) { EXPECT_EQ(7u, back.TargetScreen()); }));
    return rows;
}

// A key button "Key" of the stored key code and data type, its value 77, and the editor's key code and
// data type it gives.
std::vector<RecordKindRow> KeyButtonRows()
{
    struct KeyCase
    {
        const char* name;
        int32_t storedCode;
        uint8_t storedType;
        int32_t keyCode;
        uint8_t dataType;
    };
    // Code 130 stays as it is, while 243 and 127 get 0xFF00 added: 243 is 0xF3 and gives 0xFFF3,
    // 127 is 0x7F and gives 0xFF7F. Data types 2 and 6 are kept, and type 7 becomes 1.
    const KeyCase cases[] = {
        {"Code130_KeptAsItIs", 130, 2, 130, 2},
        {"Code243_SpecialKey", 243, 6, 0xFFF3, 6},
        {"Code127_SpecialKey_Type7", 127, 7, 0xFF7F, 1},
    };
    std::vector<RecordKindRow> rows;
    for (const KeyCase& key : cases)
    {
        ExpectedBytes body = ButtonAction(51, "Key");
        // The key code and the value 77 are both 32-bit values, at bytes 4 and 8 of this block.
        // The address after it has device code 0 and names nothing, but its 8 bytes must be passed
        // over to reach the data type behind it.
        body.U8(0).U8(0).U8(1).U8(0).I32(key.storedCode).I32(77);
        Address(body, 0, 255, 0).U8(0).U8(key.storedType).U16(0);
        rows.push_back(ButtonRow<ser260::CKeyButtonFileRecord, KeyButtonRecord>(
            std::string("KeyButton_") + key.name, 504, ButtonDesignCases()[1], body.Bytes(),
            [key](RecordKindServices&, KeyButtonRecord& back)
            {
                EXPECT_EQ(CString("Key"), back.m_Comment);
                EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
                EXPECT_EQ(key.keyCode, back.KeyCode());
                EXPECT_EQ(77, back.KeyArgument());
                EXPECT_EQ(key.dataType, back.KeyTarget());
            }));
    }
    return rows;
}

// A bit button "Bit" of the operation code, action flags and block A flags, its operated bit M5.3, and
// the editor's operation it gives (the default 7 where none).
std::vector<RecordKindRow> BitButtonRows()
{
    struct BitCase
    {
        const char* name;
        uint32_t operationCode;
        uint8_t actionFlags;
        uint8_t headFlags;
        int32_t operation;
    };
    // The first three cases match the bit command. The fourth adds bit 0x04 of the head's flags,
    // which turns operation 2 into 3. The last case has this bit as well, but code 2 has no
    // operation, so the preset 7 stays while the button mode still changes.
    const BitCase cases[] = {
        {"Code0_Operation1", 0, 0x10, 0, 1},
        {"Code1_Operation0", 1, 0x10, 0, 0},
        {"Code1_Bit20_Operation2", 1, 0x30, 0, 2},
        {"Code1_Bit20_SecondMode_Operation3", 1, 0x30, 0x04, 3},
        {"Code2_KeepsTheDefault", 2, 0x10, 0x04, 7},
    };
    std::vector<RecordKindRow> rows;
    for (const BitCase& bit : cases)
    {
        ButtonDesignCase design = ButtonDesignCases()[1];
        // Only the flags of the copied head change, so every check of the common head holds
        // without exceptions. The picture design also sets these flags, but it is not used here.
        design.head.flags = bit.headFlags;
        ExpectedBytes body = ButtonAction(51, "Bit");
        body.U8(bit.actionFlags).U8(0).U8(0).U8(0).U32(bit.operationCode).U32(0);
        Address(body, kDevice, 3, 5).U32(0x0708);
        RecordKindRow row = ButtonRow<ser260::CBitButtonFileRecord, BitButtonRecord>(
            std::string("BitButton_") + bit.name, 501, design, body.Bytes(),
            [bit](RecordKindServices& kit, BitButtonRecord& back)
            {
                EXPECT_EQ(CString("Bit"), back.m_Comment);
                EXPECT_EQ(bit.operation, back.OperationCode());
                EXPECT_EQ(kit.devices.HandleOfText("M5.3"), back.OperationAddress());
                EXPECT_EQ(1u, back.CommentCheck()) << "the notify flag";
                // The button mode follows bit 0x04 of the head alone: 3 with it, otherwise 2. It
                // does not depend on the operation code, as the case that keeps the default
                // operation shows.
                EXPECT_EQ(bit.headFlags == 0x04 ? 3 : 2, back.m_ButtonMode);
            });
        // Replaces the preset that ButtonRow has set. Without the name in it the common check for
        // "Own" would fail, and without the 7 a kept operation could not be recognised.
        row.presetBack = RecordKindHarness::PresetBack<BitButtonRecord>(
            [](BitButtonRecord& back)
            {
                CPartFileRecord::EditorName(back) = "Own";
                back.OperationCode() = 7;
            });
        rows.push_back(row);
    }
    return rows;
}

// A word operation "Put" of one code: its layout after the 4-byte head (the multi-word code 1 or the copy
// block's range flag and constant, the comment, the blocks), and what it gives the editor's operation.
struct WordCase
{
    const char* name;
    uint8_t code;
    std::string layout; // after the head and before the comment: the multi-word code or the copy's words
    std::string blocks; // after the comment
    // Takes a WordCommandRecord, so it serves the command rows only. The word button has another
    // editor class and repeats the few checks it needs.
    std::function<void(RecordKindServices&, WordCommandRecord&)> check;
};

// Entry 0, the constants, is also the body of the word button, so it has to stay first. The three
// codes give the editor's operations 0, 5 and 7, the last one through its sub-operation 2.
std::vector<WordCase> WordCases()
{
    float real = 2.5f;
    uint32_t realBits = 0;
    // Takes the bit pattern of 2.5, 0x40200000, without converting the number. A cast to an
    // integer would store 2, and reading the float through a uint32_t pointer is not allowed by
    // the language.
    memcpy(&realBits, &real, sizeof realBits);
    ExpectedBytes constants; // type 13 (a real of two words), count byte 4: two items
    // 0xCD has 13 in its low four bits, the type code of a real, which is the editor's 6. Such a
    // value takes two words, so the count byte 4 written after the address means 4 / 2 = 2 items.
    constants.U8(0xCD).U8(1).U8(0).U8(0).U32(realBits).U32(0);
    Address(constants, kDevice, 255, 200).U8(4).U8(0).U16(0);
    ExpectedBytes copy; // mode flags 0: neither extra address; two words without the range flag
    // Four addresses are written although only two are used. The last two are empty and belong to
    // the layout all the same: leaving them out would make the record 16 bytes too short. Both
    // extra flags must come out as 0.
    copy.U8(0x80).U8(1).U8(2).U8(0);
    Address(copy, kDevice, 255, 100);
    Address(copy, kDevice, 255, 200);
    Address(copy, 0, 0, 0);
    Address(copy, 0, 0, 0);
    ExpectedBytes arithmetic; // operation 2 of an address operand (bit 6)
    // Byte 0 has bit 6 set for an operand that is an address, and byte 2 is the sub-operation. The
    // three addresses are stored as operand, source and destination, here D100, D300 and D200; the
    // numbers are out of order so that a mix-up of the last two shows.
    arithmetic.U8(0x40).U8(0).U8(2).U8(0);
    Address(arithmetic, kDevice, 255, 100);
    Address(arithmetic, kDevice, 255, 300);
    Address(arithmetic, kDevice, 255, 200);
    return {
        {"Constants_Real_TwoItems", 0x33, ExpectedBytes().U32(1).Bytes(), constants.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(0, back.OperationCode());
             EXPECT_EQ(6, back.DataType()) << "type code 13";
             EXPECT_DOUBLE_EQ(2.5, back.FirstValue());
             EXPECT_EQ(2u, back.ItemCount()) << "count byte 4 over a value of two words";
             EXPECT_EQ(1, back.HexadecimalFlag());
             EXPECT_EQ(1u, back.CommentFlag()) << "the multi-word code";
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress()) << "the station byte is not used";
         }},
        {"Copy_NoExtraAddresses", 0x34, ExpectedBytes().U16(0).U16(10).Bytes(), copy.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(5, back.OperationCode());
             EXPECT_EQ(2, back.DataType()) << "two words without the multi-word code";
             EXPECT_EQ(0, back.FirstExtraFlag());
             EXPECT_EQ(0, back.SecondExtraFlag());
             EXPECT_EQ(kit.devices.HandleOfText("D100"), back.SourceAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
         }},
        {"Arithmetic_AddressOperand", 0x38, ExpectedBytes().U32(0).Bytes(), arithmetic.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(7, back.OperationCode()) << "the sub-operation 2";
             EXPECT_EQ(1, back.OperandIsAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D100"), back.OperandAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D300"), back.SourceAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
         }},
    };
}

std::string WordBody(const WordCase& word)
{
    const std::string text = ExpectedBytes().PaddedText("Put").Bytes();
    ExpectedBytes bytes;
    // The length byte covers the 4-byte head, the layout part and the padded comment, but not the
    // blocks behind the comment. For the constants it is 4 + 4 + 4 = 12, and the 24 bytes of their
    // blocks come after that.
    bytes.U8(static_cast<uint8_t>(4 + word.layout.size() + text.size())).U8(word.code).U16(3);
    return bytes.Raw(word.layout).Raw(text).Raw(word.blocks).Bytes();
}

// Gives the three word addresses the texts D100, D200 and D300, which the checks use to ask for
// the handles. The pie, switch, meter, trend and potentiometer rows share it, so an address can be
// added here but none taken away without looking at them.
void AddWordDevices(RecordKindServices& kit)
{
    for (uint32_t number : {100u, 200u, 300u})
        kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
}

std::vector<RecordKindRow> WordRows()
{
    std::vector<RecordKindRow> rows;
    for (const WordCase& word : WordCases())
    {
        using Stored = ser260::CWordCommandFileRecord;
        RecordKindRow row = LoadRow<Stored, WordCommandRecord>(std::string("WordCommand_") + word.name, 522);
        row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
        row.setUp = AddWordDevices;
        // The condition needs D100, which AddWordDevices provides together with the addresses of
        // the operation. It has the same handle wherever it is used, so the copy's source and the
        // condition may share it.
        const std::string condition = ConditionCases()[0].block;
        const std::string body = WordBody(word);
        row.expectedBytes = [condition, body]
        { return ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).Raw(condition).Raw(body).Bytes(); };
        row.expectedSize = static_cast<uint32_t>(12 + condition.size() + body.size());
        row.checkBack = CheckBack<WordCommandRecord>(
            [word](RecordKindServices& kit, const WordCommandRecord&, WordCommandRecord& back)
            {
                EXPECT_EQ(522, back.m_TypeCode);
                EXPECT_EQ(CString("Put"), back.m_Comment);
                EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
                EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
                word.check(kit, back);
            });
        rows.push_back(row);
    }
    // One case is enough for the button, because its body is made by the same WordBody as the
    // command's. What the row adds is the combination with the button head in front of it and the
    // other editor class.
    const WordCase constants = WordCases()[0];
    RecordKindRow button = ButtonRow<ser260::CWordButtonFileRecord, WordButtonRecord>(
        std::string("WordButton_") + constants.name, 502, ButtonDesignCases()[1], WordBody(constants),
        [](RecordKindServices& kit, WordButtonRecord& back)
        {
            EXPECT_EQ(CString("Put"), back.m_Comment);
            EXPECT_EQ(0, back.OperationCode());
            EXPECT_EQ(6u, back.DataType());
            EXPECT_EQ(2u, back.ItemCount());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
        });
    // The old function has to be copied out before button.setUp is assigned anew. The new one
    // calls it first and then adds D200, which the constants write to and the button rows do not
    // register by themselves.
    const auto buttonDevices = button.setUp;
    button.setUp = [buttonDevices](RecordKindServices& kit)
    {
        buttonDevices(kit);
        kit.devices.Add(kDevice, 0, 200, 255, "D200");
    };
    rows.push_back(button);
    return rows;
}

// The 8-byte action block of a print or script operation (kind 72 or 54, object number 2, notify on) and
// its comment.
std::string KindBlock(uint8_t kindCode, const std::string& comment)
{
    // The length byte is a fixed 8 here and leaves the comment out, whereas ButtonAction counts
    // its text in. The two are therefore not interchangeable, even though both write the notify
    // flag as a 32-bit 1 and let the padded comment follow.
    return ExpectedBytes().U8(8).U8(kindCode).U16(2).U32(1).PaddedText(comment).Bytes();
}

template <class Stored, class Editor>
RecordKindRow CommandRow(const std::string& name, int32_t typeCode, const std::string& body,
                         std::function<void(Editor&)> checkBody)
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    // Only the condition's D100 is needed, since neither a print nor a script command stores an
    // address of its own.
    row.setUp = [](RecordKindServices& kit) { kit.devices.Add(kDevice, 0, 100, 255, "D100"); };
    const std::string condition = ConditionCases()[0].block;
    row.expectedBytes = [condition, body]
    { return ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).Raw(condition).Raw(body).Bytes(); };
    // A print command is 12 + 12 + 12 + 8 = 44 bytes, the third part being the 8-byte action block
    // with the 4 bytes of "Prn". A script command has a 4-byte number in place of the print block
    // and so 40 bytes.
    row.expectedSize = static_cast<uint32_t>(12 + condition.size() + body.size());
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkBody](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
            checkBody(back);
        });
    return row;
}

// Print buttons and commands of print mode 128 (the editor's 2), of mode 64 (none: the default 7 stays)
// and both flags, and a script command of script 12.
std::vector<RecordKindRow> PrintAndScriptRows()
{
    // The print block has 8 bytes: the mode at byte 0, the first flag at byte 1 and the second at
    // byte 4. Everything else in it is 0, so a flag read from a neighbouring byte would come out
    // as 0 and not 1.
    const auto print = [](uint8_t mode) { return ExpectedBytes().U8(mode).U8(1).U16(0).U8(1).U8(0).U16(0).Bytes(); };
    std::vector<RecordKindRow> rows;
    for (uint8_t mode : {uint8_t(128), uint8_t(64)})
    {
        // Mode 128 gives 2; mode 64 gives nothing, so the preset 7 must still be there afterwards.
        // The options are expected to be 1 in both cases: an unknown mode does not stop the rest
        // of the block from being taken over.
        const uint32_t expected = mode == 128 ? 2 : 7;
        const std::string suffix = mode == 128 ? "Mode128" : "Mode64_KeepsTheDefault";
        RecordKindRow button = ButtonRow<ser260::CPrintButtonFileRecord, PrintButtonRecord>(
            "PrintButton_" + suffix, 526, ButtonDesignCases()[1], KindBlock(72, "Prn") + print(mode),
            [expected](RecordKindServices&, PrintButtonRecord& back)
            {
                EXPECT_EQ(CString("Prn"), back.m_Comment);
                EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
                EXPECT_EQ(expected, back.PrintMode());
                EXPECT_EQ(1u, back.FirstPrintOption());
                EXPECT_EQ(1u, back.SecondPrintOption());
            });
        button.presetBack = RecordKindHarness::PresetBack<PrintButtonRecord>(
            [](PrintButtonRecord& back)
            {
                CPartFileRecord::EditorName(back) = "Own";
                back.PrintMode() = 7;
            });
        rows.push_back(button);
        RecordKindRow command = CommandRow<ser260::CPrintCommandFileRecord, PrintCommandRecord>(
            "PrintCommand_" + suffix, 530, KindBlock(72, "Prn") + print(mode),
            [expected](PrintCommandRecord& back)
            {
                EXPECT_EQ(CString("Prn"), back.m_Comment);
                EXPECT_EQ(expected, back.PrintMode());
                EXPECT_EQ(1u, back.SecondPrintOption());
            });
        command.presetBack =
            RecordKindHarness::PresetBack<PrintCommandRecord>([](PrintCommandRecord& back) { back.PrintMode() = 7; });
        rows.push_back(command);
    }
    // The action block's bytes 4 to 7 are the notify flag of every button's action head: any value but 1
    // leaves it off, a data type code 6 among them.
    const std::string actionValue6 = ExpectedBytes().U8(8).U8(72).U16(2).U32(6).PaddedText("Prn").Bytes();
    RecordKindRow notifyOff = ButtonRow<ser260::CPrintButtonFileRecord, PrintButtonRecord>(
        "PrintButton_ActionValue6_NotifyOff", 526, ButtonDesignCases()[1], actionValue6 + print(128),
        [](RecordKindServices&, PrintButtonRecord& back)
        {
            EXPECT_EQ(0u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(2u, back.PrintMode());
        });
    // The notify flag is set to 1 before the conversion. The expected 0 then shows that the value
    // 6 is actively turned into "off" and that the field is not just left as it was.
    notifyOff.presetBack = RecordKindHarness::PresetBack<PrintButtonRecord>(
        [](PrintButtonRecord& back)
        {
            CPartFileRecord::EditorName(back) = "Own";
            back.m_CommentFlag = 1;
        });
    rows.push_back(notifyOff);
    // The script number follows the comment directly as a 32-bit value. Apart from this and its
    // kind code the record is built like the print command, so the same row function serves both.
    rows.push_back(CommandRow<ser260::CScriptCommandFileRecord, ScriptCommandRecord>(
        "ScriptCommand_Script12", 531, KindBlock(54, "Run") + ExpectedBytes().I32(12).Bytes(),
        [](ScriptCommandRecord& back)
        {
            EXPECT_EQ(CString("Run"), back.m_Comment);
            EXPECT_EQ(12, back.m_ScriptNumber);
        }));
    return rows;
}

// A lamp "Lamp" (notify on) of the lamp kind and design mode, its address D300, 30 by 20, design values
// 105 and 106 (the pictures 5 and 6 under mode 3), one item in each design list, colours 1 and 2, font
// codes 1, 9 and 2, text flags 0x11, message numbers 4 and 5, and the texts "Off" and "On".
struct LampCase
{
    const char* name;
    // Kind 3 becomes the editor's 2, the only one here whose address is used, and kind 1 becomes
    // 0. Kind 2 is not translated, so the preset stays. This is independent of the design mode
    // beside it.
    uint8_t kind;
    uint8_t designMode;
    uint32_t editorKind; // the preset 7 where the kind names none
    int32_t designSource; // the preset 9 where the mode names none
    uint32_t first, second; // the design values, the preset 11 and 12 where the mode names none
};

RecordKindRow LampRow(const LampCase& lamp)
{
    using Stored = ser260::CLampFileRecord;
    RecordKindRow row = LoadRow<Stored, LampRecord>(std::string("Lamp_") + lamp.name, 509);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        kit.devices.Add(kDevice, 0, 100, 255, "D100");
        kit.devices.Add(kDevice, 0, 300, 255, "D300");
    };
    const std::string condition = ConditionCases()[0].block;
    row.expectedBytes = [lamp, condition]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).Raw(condition);
        // The length byte is 8 and leaves out the padded "Lamp", which takes 8 bytes itself
        // because four characters leave no room for the closing zero. The notify flag is the
        // 32-bit 1 before the text.
        bytes.U8(8).U8(12).U16(5).U32(1).PaddedText("Lamp");
        bytes.U32(0).U32(0).U8(lamp.kind).U8(1).U16(0);
        // The fixed part of the lamp: its address, the extents 30 by 20, the design values 105 and
        // 106, the design mode and a count of 1 for each list. The two items on the next line must
        // agree with these counts, otherwise the colours after them are read from the wrong place.
        Address(bytes, kDevice, 255, 300).I16(30).I16(20).I16(105).I16(106).U8(lamp.designMode).U8(0).U8(1).U8(1);
        bytes.U32(0x03000201).U32(0x06000504);
        bytes.U8(1).U8(2).U16(0).U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(9).U8(2).U8(0).U8(0x11).U16(0);
        bytes.U32(0).I16(4).I16(5).U32(0);
        return bytes.PaddedText("Off").PaddedText("On").Bytes();
    };
    row.presetBack = RecordKindHarness::PresetBack<LampRecord>(
        [](LampRecord& back)
        {
            back.NameText() = "Own";
            // Four different numbers, none of which a translated kind, mode or design value gives
            // in these cases. If a kept field is found with another field's preset, it is plain
            // which two were mixed up.
            back.LampKind() = 7;
            back.DesignKind() = 9;
            back.FirstDesignNumber() = 11;
            back.SecondDesignNumber() = 12;
        });
    row.checkBack = CheckBack<LampRecord>(
        [lamp](RecordKindServices& kit, const LampRecord&, LampRecord& back)
        {
            EXPECT_EQ(509, back.m_TypeCode);
            EXPECT_EQ(CString("Lamp"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(39, 39), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(lamp.editorKind, back.LampKind());
            // The address is stored in all three cases but becomes the lamp's reference only for
            // the editor's kind 2. The other cases must show handle 0, also the one whose preset
            // kind is kept.
            EXPECT_EQ(lamp.editorKind == 2 ? kit.devices.HandleOfText("D300") : 0u, back.m_ReferenceHandle);
            EXPECT_EQ(lamp.designSource, back.DesignKind());
            // With pictures, the stored 105 and 106 give 5 and 6, and the editor's first number is
            // the 6: the order is turned round. With designs both editor numbers come from the
            // second stored value, 106. An unknown mode leaves the presets 11 and 12.
            EXPECT_EQ(lamp.first, back.FirstDesignNumber());
            EXPECT_EQ(lamp.second, back.SecondDesignNumber());
            EXPECT_EQ(0x010101u, back.m_ButtonColour);
            EXPECT_EQ(0x020202u, back.m_OnStateColour);
            EXPECT_EQ(2u, back.TextAttribute()) << "font code 1";
            EXPECT_EQ(1u, back.HeightScale()) << "font code 9 is none of 2.60's";
            EXPECT_EQ(2u, back.WidthScale());
            EXPECT_EQ(1u, back.m_HorizontalAlignment);
            EXPECT_EQ(1u, back.m_VerticalAlignment);
            EXPECT_EQ(4u, back.FirstStateMessageNumber());
            EXPECT_EQ(5u, back.SecondStateMessageNumber());
            EXPECT_EQ(CString("Off"), back.m_OffStateText);
            EXPECT_EQ(CString("On"), back.m_OnStateText);
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no security group";
            EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)) << "the address condition";
        });
    return row;
}

std::vector<RecordKindRow> LampRows()
{
    const LampCase cases[] = {
        {"AddressKind_Pictures", 3, 3, 2, 1, 6, 5},
        {"ConditionKind_Designs", 1, 1, 0, 0, 106, 106},
        {"Kind2_DesignMode2_KeepTheEditors", 2, 2, 7, 9, 11, 12},
    };
    std::vector<RecordKindRow> rows;
    for (const LampCase& lamp : cases)
        rows.push_back(LampRow(lamp));
    return rows;
}

// A picture display "Pics" (notify on) of the switching mode, pair flags and display code, switched by
// D100, its pairs D300, D301, D302 and D303, 50 by 40, and the picture numbers: the picture manager gives
// 5 for 105 and does not answer for any other.
struct PictureDisplayCase
{
    const char* name;
    uint8_t mode;
    // Bit 0 turns on the first pair of addresses and bit 1 the second. The four addresses are
    // stored and expected in the editor whatever the flags are, so the case with flags 0 still
    // finds D300 and D303.
    uint8_t pairFlags;
    uint8_t displayCode;
    std::vector<int16_t> pictures;
    uint32_t editorMode; // the preset 2 where the mode names none
    std::vector<DWORD> editorPictures;
};

RecordKindRow PictureDisplayRow(const PictureDisplayCase& display)
{
    using Stored = ser260::CPictureDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, PictureDisplayRecord>(std::string("PictureDisplay_") + display.name, 510);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        // D100 switches the pictures and the four others are the two pairs. The loop builds each
        // text from its number, so the texts used in the checks cannot drift away from the numbers
        // registered.
        for (uint32_t number : {100u, 300u, 301u, 302u, 303u})
            kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
        // Only 105 gets an answer, the number 5. For 107 the script returns 0 and writes nothing
        // through lParam, which is what makes the second picture of the first case take the answer
        // to the first one once more.
        kit.representation.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_GET_PICTURE_OF_FILE_NUMBER || wParam != 105)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 5;
                return 1;
            });
        kit.services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, kit.representation.Handle());
    };
    row.expectedBytes = [display]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0x11111111).U32(0x22222222).U32(0x33333333);
        bytes.U8(0).U8(16).U16(7).I16(1).U16(0).PaddedText("Pics");
        // The picture count is taken from the list itself, so it cannot disagree with the 4-byte
        // entries written at the end. An empty list gives a count of 0 and a record that ends with
        // the last address.
        bytes.U8(static_cast<uint8_t>(display.pictures.size())).U8(display.mode).U8(display.pairFlags).U8(0);
        Address(bytes, kDevice, 255, 100).U8(display.displayCode).U8(0).U16(0).U32(0).I16(50).I16(40);
        for (uint32_t number : {300u, 301u, 302u, 303u})
            Address(bytes, kDevice, 255, number);
        for (int16_t picture : display.pictures)
            bytes.U16(0x0302).I16(picture);
        return bytes.Bytes();
    };
    // The header has 24 bytes, the fixed blocks 64 and the padded "Pics" 8, since four characters
    // still need a closing zero. Two pictures add 8, so the cases have 104 and 96 bytes.
    row.expectedSize = static_cast<uint32_t>(24 + 64 + 8 + 4 * display.pictures.size());
    row.presetBack = RecordKindHarness::PresetBack<PictureDisplayRecord>(
        [](PictureDisplayRecord& back)
        {
            back.NameText() = "Own";
            back.SwitchingMode() = 2;
        });
    row.checkBack = CheckBack<PictureDisplayRecord>(
        [display](RecordKindServices& kit, const PictureDisplayRecord&, PictureDisplayRecord& back)
        {
            EXPECT_EQ(510, back.m_TypeCode);
            EXPECT_EQ(CString("Pics"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(1, back.m_AppearanceMode) << "a design of pictures";
            // 10 + 50 - 1 and 20 + 40 - 1.
            EXPECT_EQ(CPoint(59, 59), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle);
            EXPECT_EQ(display.editorMode, back.SwitchingMode());
            EXPECT_EQ(display.pairFlags & 1 ? 1u : 0u, back.FirstPairFlag());
            EXPECT_EQ(display.pairFlags & 2 ? 1u : 0u, back.SecondPairFlag());
            EXPECT_EQ(kit.devices.HandleOfText("D300"), back.ExtraAddress(0));
            EXPECT_EQ(kit.devices.HandleOfText("D303"), back.ExtraAddress(3));
            // The display code is compared as a whole: 0x30 turns the flag on, while 0x20, which
            // shares one of its bits, must leave it off.
            EXPECT_EQ(display.displayCode == 0x30 ? 1u : 0u, back.DisplayFlag());
            // Copied into a vector so that one comparison covers the count, the order and the
            // values, and a failure prints both lists.
            std::vector<DWORD> pictures;
            for (int i = 0; i < back.m_PictureNumbers.GetSize(); ++i)
                pictures.push_back(back.m_PictureNumbers[i]);
            EXPECT_EQ(display.editorPictures, pictures);
        });
    return row;
}

std::vector<RecordKindRow> PictureDisplayRows()
{
    const PictureDisplayCase cases[] = {
        // the picture manager does not answer for 107: the answer for 105 is taken again
        {"Mode1_TwoPictures_SecondUnanswered", 1, 3, 0x30, {105, 107}, 1, {5, 5}},
        {"Mode5_NoPictures_KeepsTheMode", 5, 0, 0x20, {}, 2, {}},
    };
    std::vector<RecordKindRow> rows;
    for (const PictureDisplayCase& display : cases)
        rows.push_back(PictureDisplayRow(display));
    return rows;
}

// A pie chart "Pie" of the chart kind and data-type code, 60 by 50, one item in its first design list,
// and its sectors: D100 of colours 1 and 2 and pattern 7, D200 of colours 3 and 4 and pattern 5. The
// editor's kind and data type where the codes name none are the preset 9.
struct PieCase
{
    const char* name;
    uint8_t kind;
    uint8_t dataType;
    // The number of 16-byte sectors that follow the design list, 0 to 2 in these cases. The table
    // of colours in expectedBytes has two lines, so a case with more sectors needs more lines
    // there first.
    uint8_t sectors;
    uint32_t editorKind;
    uint32_t editorDataType;
};

RecordKindRow PieChartRow(const PieCase& pie)
{
    using Stored = ser260::CPieChartFileRecord;
    RecordKindRow row = LoadRow<Stored, PieChartRecord>(std::string("PieChart_") + pie.name, 518);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddWordDevices;
    row.expectedBytes = [pie]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(20).U16(3).U32(0).PaddedText("Pie");
        bytes.U8(pie.sectors).U8(pie.kind).U8(pie.dataType).U8(5).U32(0).U32(0);
        bytes.U32(0).I16(60).I16(50).I16(8).U32(0).U8(1).U8(0).U32(0x03000201);
        const uint8_t sectors[2][3] = {{1, 2, 7}, {3, 4, 5}};
        // Sector i takes the address 100 x (i + 1), so D100 and D200, its two colours and its
        // pattern. The 9 in the fourth byte belongs to no value checked, and is not 0 so that it
        // would be noticed if it slipped into one.
        for (uint8_t i = 0; i < pie.sectors; ++i)
        {
            Address(bytes, kDevice, 255, 100u * (i + 1));
            bytes.U8(sectors[i][0]).U8(sectors[i][1]).U8(sectors[i][2]).U8(9).U32(0);
        }
        return bytes.Bytes();
    };
    // Without sectors the record has 24 + 8 + 4 + 12 + 16 + 4 = 68 bytes; two sectors make it 100.
    row.expectedSize = static_cast<uint32_t>(24 + 8 + 4 + 12 + 16 + 4 + 16 * pie.sectors);
    row.presetBack = RecordKindHarness::PresetBack<PieChartRecord>(
        [](PieChartRecord& back)
        {
            back.NameText() = "Own";
            back.PieKind() = 9;
            back.DataKind() = 9;
        });
    row.checkBack = CheckBack<PieChartRecord>(
        [pie](RecordKindServices& kit, const PieChartRecord&, PieChartRecord& back)
        {
            EXPECT_EQ(518, back.m_TypeCode);
            EXPECT_EQ(CString("Pie"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(CPoint(69, 69), back.m_EndPoint) << "the last dot of the width and height";
            // Kind 3 gives 2 and data-type code 9 gives 5. Kind 4 and code 3 are not translated,
            // so both fields keep the preset 9. The design list is handed over in both cases.
            EXPECT_EQ(pie.editorKind, back.PieKind());
            EXPECT_EQ(pie.editorDataType, back.DataKind());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no security group";
            ASSERT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(1, kit.designs.m_applied.m_FirstCount);
            ASSERT_EQ(pie.sectors, back.m_Sectors.GetSize());
            // The case without sectors ends here, since the lines below read the first two
            // elements of the array.
            if (pie.sectors < 2)
                return;
            // A sector's four values are the address handle, the two colours and the pattern, in
            // this order. Comparing whole arrays shows a failure with all four values at once.
            const std::array<uint32_t, 4> first = {kit.devices.HandleOfText("D100"), 0x010101, 0x020202, 2};
            const std::array<uint32_t, 4> second = {kit.devices.HandleOfText("D200"), 0x030303, 0x040404, 1};
            EXPECT_EQ(first, back.m_Sectors[0].m_Values) << "pattern 7 is the editor's 2";
            EXPECT_EQ(second, back.m_Sectors[1].m_Values) << "pattern 5 is none of the table's";
        });
    return row;
}

std::vector<RecordKindRow> PieChartRows()
{
    const PieCase cases[] = {
        {"Kind3_Type9_TwoSectors", 3, 9, 2, 2, 5},
        {"Kind4_Type3_NoSectors_KeepTheEditors", 4, 3, 0, 9, 9},
    };
    std::vector<RecordKindRow> rows;
    for (const PieCase& pie : cases)
        rows.push_back(PieChartRow(pie));
    return rows;
}

// A message switch "Msgs" (notify on) of the switching mode, switched by D100, text colour 3, font codes 1,
// 2 and 2, message flags 0x11, texts from messages, 70 by 30, one item in its first design list, and
// its entries: "A" of colours 1 and 2 with its flag, "B" of colours 3 and 4 without; bytes 6 and 7 of
// each entry hold 0x0909, which is no message number in 2.60.
RecordKindRow MessageSwitchRow(uint8_t mode, int16_t entries, uint32_t editorMode)
{
    using Stored = ser260::CMessageSwitchFileRecord;
    RecordKindRow row = LoadRow<Stored, MessageSwitchRecord>(
        "MessageSwitch_Mode" + std::to_string(mode) + "_Entries" + std::to_string(entries), 512);
    // The end point (79, 49) comes from this anchor and the stored 70 by 30: 10 + 70 - 1 and 20 +
    // 30 - 1.
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddWordDevices;
    row.expectedBytes = [mode, entries]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(28).U16(4).U32(1).U32(0).PaddedText("Msgs");
        // The entry count is a 16-bit value in front of the mode, while most of the other kinds
        // here store theirs in one byte. It governs two loops below: the fixed parts of all
        // entries come first, and only then all their texts.
        bytes.I16(entries).U8(mode).U8(0);
        Address(bytes, kDevice, 255, 100);
        bytes.U32(0).U32(0).U32(0).U8(3).U8(4).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
        bytes.U8(1).U8(5).U8(0).U8(0).I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0);
        bytes.U32(0x03000201);
        // For each entry the two colours and its flag. The flags differ between the entries, so a
        // flag read from the wrong entry shows in the checks.
        const uint8_t colours[2][3] = {{1, 2, 1}, {3, 4, 0}};
        for (int16_t i = 0; i < entries; ++i)
            bytes.U16(0).U8(colours[i][0]).U8(colours[i][1]).U8(colours[i][2]).U8(0).U16(0x0909);
        for (int16_t i = 0; i < entries; ++i)
            bytes.PaddedText(i == 0 ? "A" : "B");
        return bytes.Bytes();
    };
    // An entry takes 8 bytes for its fixed part and 4 for its one-letter text. With two entries
    // the record is 24 + 64 + 8 + 4 + 24 = 124 bytes, without any it is 100.
    row.expectedSize = static_cast<uint32_t>(24 + 64 + 8 + 4 + 12 * entries);
    row.presetBack = RecordKindHarness::PresetBack<MessageSwitchRecord>(
        [](MessageSwitchRecord& back)
        {
            back.NameText() = "Own";
            back.SwitchKind() = 7;
        });
    row.checkBack = CheckBack<MessageSwitchRecord>(
        [entries, editorMode](RecordKindServices& kit, const MessageSwitchRecord&, MessageSwitchRecord& back)
        {
            EXPECT_EQ(512, back.m_TypeCode);
            EXPECT_EQ(CString("Msgs"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint) << "the last dot of the width and height";
            // Mode 1 is the editor's 1; mode 4 has no counterpart and leaves the preset 7.
            EXPECT_EQ(editorMode, back.SwitchKind());
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.SwitchAddressHandle());
            EXPECT_EQ(0x030303u, NumericEditorFields::TextColour(back));
            EXPECT_EQ(1u, MessagePartSteps::UseMessageNumber(back));
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no group";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            ASSERT_EQ(entries, back.m_Entries.GetSize());
            if (entries < 2)
                return;
            EXPECT_EQ(CString("A"), back.m_Entries[0].EntryText());
            EXPECT_EQ(CString("B"), back.m_Entries[1].EntryText());
            EXPECT_EQ(1u, back.m_Entries[0].EntryFlag());
            EXPECT_EQ(0u, back.m_Entries[1].EntryFlag());
            EXPECT_EQ(0x010101u, back.m_Entries[0].FirstColour());
            EXPECT_EQ(0x040404u, back.m_Entries[1].SecondColour()) << "design kinds 3 are no pictures in 2.60";
            // Expected to be 0 although bytes 6 and 7 of the entry hold 0x0909. The entries are
            // filled with this value so that reading a number there would be seen.
            EXPECT_EQ(0u, back.m_Entries[1].MessageNumber());
        });
    return row;
}

std::vector<RecordKindRow> MessageSwitchRows()
{
    // The second row has no entries and an untranslated mode at once. It covers a record that ends
    // right after its design list, with nothing for either entry loop to read.
    return {MessageSwitchRow(1, 2, 1), MessageSwitchRow(4, 0, 7)};
}

// A message display "Disp" (notify on) of two sources D100 and D200 (data kinds 1 and 2), text colour 3,
// texts from messages at number 12, 70 by 30, one item in its first design list, the second text "Txt",
// both control addresses in use (D300, D301) and the tail colours 5 and 6; level byte 5 and design kinds
// 3 are bytes 2.60 keeps, not a group or pictures.
RecordKindRow MessageDisplayRow()
{
    using Stored = ser260::CMessageDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, MessageDisplayRecord>("MessageDisplay_TwoSources", 511);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = [](RecordKindServices& kit)
    {
        for (uint32_t number : {100u, 200u, 300u, 301u})
            kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
    };
    row.expectedBytes = []
    {
        // The fixed blocks make 84 bytes: 12, 16, 16 and 12 before the design item, and 12 and 16
        // after the second text. Between them lie the comment (8), the item (4), the two 12-byte
        // sources (24) and the text "Txt" (4), which with the 24-byte header gives 148.
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(30).U16(4).U32(1).U32(0).PaddedText("Disp");
        // The number of sources is byte 2 of this block. It must be 2 to match the two source
        // entries written after the design list, each an address with its data kind.
        bytes.U8(0).U8(0).U8(2).U8(0).U32(0).U32(0).U32(0);
        bytes.U8(3).U8(4).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0).U8(1).U8(5).I16(12);
        bytes.I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
        Address(bytes, kDevice, 255, 100).U8(1).U8(0).U16(0);
        Address(bytes, kDevice, 255, 200).U8(2).U8(0).U16(0);
        // The second text is stored after the sources, and the flags of the two control addresses
        // with the tail colours 5 and 6 directly follow it. An error in the length of the text
        // would therefore show first in these colours.
        bytes.PaddedText("Txt").U8(0x07).U8(5).U8(6).U8(0).U32(0).U32(0);
        Address(bytes, kDevice, 255, 300);
        return Address(bytes, kDevice, 255, 301).Bytes();
    };
    row.expectedSize = 24 + 84 + 8 + 4 + 24 + 4;
    row.presetBack = RecordKindHarness::PresetBack<MessageDisplayRecord>(
        [](MessageDisplayRecord& back) { back.NameText() = "Own"; });
    row.checkBack = CheckBack<MessageDisplayRecord>(
        [](RecordKindServices& kit, const MessageDisplayRecord&, MessageDisplayRecord& back)
        {
            EXPECT_EQ(511, back.m_TypeCode);
            EXPECT_EQ(CString("Disp"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(0x030303u, NumericEditorFields::TextColour(back));
            EXPECT_EQ(1u, MessagePartSteps::UseMessageNumber(back));
            EXPECT_EQ(12u, back.MessageNumber());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no group";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            // Has to be an ASSERT because the following lines read element 1.
            ASSERT_EQ(2, back.m_Variables.GetSize());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.m_Variables[1].AddressHandle());
            EXPECT_EQ(2u, back.m_Variables[1].Number()) << "the source's data kind";
            EXPECT_EQ(CString("Txt"), back.DisplayText());
            EXPECT_EQ(1u, back.FirstAddressFlag());
            EXPECT_EQ(1u, back.SecondAddressFlag());
            EXPECT_EQ(0x050505u, back.FirstColour());
            EXPECT_EQ(0x060606u, back.SecondColour());
            EXPECT_EQ(kit.devices.HandleOfText("D300"), back.FirstAddressHandle());
            EXPECT_EQ(kit.devices.HandleOfText("D301"), back.SecondAddressHandle());
        });
    return row;
}

// A meter "Gauge" (display flag on) of the meter kind and data-type code, colours 1 (object block) and 2
// (meter block), its minimum 5 and maximum 0xFFFFFFFF, the value D100, the checked corner (70, 80) of
// colour 6, 60 by 50 with one item in its first design list, both scale flags, scale values 5 and 2 of
// colour 7, the text of no meaning, the range flag and the ranges (colours 3 and 4, bounds 100 and 200).
// The editor's kind and data type where the codes name none are the preset 9.
struct MeterCase
{
    const char* name;
    uint8_t kind;
    uint8_t dataType;
    // The characters without their closing zero. Nothing of this text reaches the editor; its
    // length is varied only to show that the blocks behind it are still found, with the ranges as
    // proof.
    std::string text;
    uint8_t ranges;
    uint32_t editorKind;
    uint32_t editorDataType;
    // The same stored 0xFFFFFFFF in both cases. Data-type code 10 reads it as the unsigned
    // 4294967295, code 1 as the signed -1.
    double maximum;
};

RecordKindRow MeterRow(const MeterCase& meter)
{
    using Stored = ser260::CMeterFileRecord;
    RecordKindRow row = LoadRow<Stored, MeterRecord>(std::string("Meter_") + meter.name, 519);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddWordDevices;
    row.expectedBytes = [meter]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(21).I16(3).I16(1).U16(0).U8(1).PaddedText("Gauge");
        // The colour 2 in this block is a different value from the 1 in the object block, so that
        // the check can tell which of them ends up as the plate colour. The minimum 5 comes first
        // and the maximum after it.
        bytes.Raw(std::string(20, '\0')).U8(meter.kind).U8(meter.dataType).U8(2).U8(4).I32(5).U32(0xFFFFFFFF);
        Address(bytes, kDevice, 255, 100).U32(0).I16(70).I16(80).U8(6).U8(0).U16(0);
        bytes.U32(0).I16(60).I16(50).I16(8).U32(0).U8(1).U8(0).U32(0x03000201);
        // Byte 2 holds both scale flags, followed by the division counts 5 and 2 and colour 7. The
        // rest of this block and the 24 bytes after it are filled with 9 and not 0, so a value
        // read from there by mistake does not look like an empty one.
        bytes.U8(0).U8(0).U8(0x03).U8(5).U8(2).U8(7).Raw(std::string(22, '\x09'));
        // The text is not rounded up to a multiple of four: its zero and three further bytes
        // follow whatever its length is, so "ab" takes 6 bytes and the empty text 4. The bytes 1,
        // 2 and 3 after the zero are meant to be passed over.
        bytes.Raw(std::string(24, '\x09')).Raw(meter.text).U8(0).U8(1).U8(2).U8(3);
        bytes.U16(0).U8(1).U8(meter.ranges);
        // Range i has the colour 3 + i and the bound 100 x (i + 1), so the first has colour 3 and
        // bound 100 and the second colour 4 and bound 200. Each takes 8 bytes.
        for (uint8_t i = 0; i < meter.ranges; ++i)
            bytes.U8(static_cast<uint8_t>(3 + i)).U8(0).U16(0).I32(100 * (i + 1));
        return bytes.Bytes();
    };
    // The case with two ranges has 24 + 137 + 8 + 4 + 2 + 16 = 191 bytes, the other one 173. Both
    // are odd, which follows from the 9-byte object block and the text that is not aligned.
    row.expectedSize = static_cast<uint32_t>(24 + 137 + 8 + 4 + meter.text.size() + 8 * meter.ranges);
    row.presetBack = RecordKindHarness::PresetBack<MeterRecord>(
        [](MeterRecord& back)
        {
            back.NameText() = "Own";
            back.MeterKind() = 9;
            back.DataKind() = 9;
        });
    row.checkBack = CheckBack<MeterRecord>(
        [meter](RecordKindServices& kit, const MeterRecord&, MeterRecord& back)
        {
            EXPECT_EQ(519, back.m_TypeCode);
            EXPECT_EQ(CString("Gauge"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, NumericEditorFields::HeadFlag(back)) << "the display flag";
            EXPECT_EQ(CPoint(69, 69), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(meter.editorKind, back.MeterKind());
            // Codes 10 and 1 give 2 and 4. The data type has to be known before the limits are
            // read, because the same four bytes mean different numbers under the two types.
            EXPECT_EQ(meter.editorDataType, back.DataKind());
            EXPECT_EQ(0x020202u, NumericEditorFields::PlateColour(back)) << "the meter block's colour wins";
            EXPECT_EQ(0x060606u, back.SecondPartColour());
            EXPECT_EQ(5.0, back.ScaleMinimum()) << "the minimum is at 24";
            EXPECT_EQ(meter.maximum, back.ScaleMaximum());
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle);
            ASSERT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN)) << "no pictures in 2.60";
            EXPECT_EQ(1, kit.designs.m_applied.m_FirstCount);
            EXPECT_EQ(1u, back.ScaleBlockFlag());
            EXPECT_EQ(1u, back.ScaleBlockOptionFlag());
            EXPECT_EQ(5, back.m_LimitA.m_MajorDivisionCount);
            EXPECT_EQ(2, back.m_LimitA.m_MinorDivisionCount);
            EXPECT_EQ(0x070707u, back.ScaleBlockColour());
            EXPECT_EQ(1u, back.BandFlag());
            EXPECT_EQ(meter.ranges, back.BandCount());
            // Without ranges the colour and all bounds are expected to be 0, while the range flag
            // itself stays on: the flag and the count are stored separately.
            EXPECT_EQ(meter.ranges > 0 ? 0x030303u : 0u, back.m_ZoneColour1);
            EXPECT_EQ(meter.ranges > 0 ? 100.0 : 0.0, back.BandUpperLimit(1));
            EXPECT_EQ(meter.ranges > 1 ? 200.0 : 0.0, back.BandUpperLimit(2));
            EXPECT_EQ(0.0, back.BandUpperLimit(3)) << "a cleared range";
            EXPECT_EQ(0, NumericEditorFields::LevelB(back)) << "2.60 keeps no level";
        });
    return row;
}

std::vector<RecordKindRow> MeterRows()
{
    const MeterCase cases[] = {
        // data-type code 10 is the editor's unsigned 32-bit type; the text of no meaning takes 6 bytes
        {"Kind2_Type10_TwoRanges_Unsigned", 2, 10, "ab", 2, 1, 2, 4294967295.0},
        {"Kind5_Type1_NoRanges_Signed", 5, 1, "", 0, 9, 4, -1.0},
    };
    std::vector<RecordKindRow> rows;
    for (const MeterCase& meter : cases)
        rows.push_back(MeterRow(meter));
    return rows;
}

// A trend chart "Trend" (multi-word code 1) of the chart kind, display-mode code and pens, chart colour
// 5, its source D100, the range block's values B 7 and A 8, the lower limit 1000 (at 4) and the upper
// 0xFFFFFFF0 (at 12) and the control-address flag 1, the control addresses D200, D300 and D100, 60 by 50 with the
// array entries, the limit block (from D100 and D200 when its flags have bit 2, else the values -5 and
// 50), the data address D300 and the two scale groups, the first with its caption "Up".
struct TrendCase
{
    const char* name;
    uint8_t kind;
    uint8_t displayMode;
    // The first byte of a pen is its channel number and the second its colour code. The other two
    // bytes are written to complete the 4-byte entry and are not compared.
    std::vector<std::array<uint8_t, 4>> pens;
    uint8_t firstCount, secondCount;
    // Bit 0x04 chooses what the 16 bytes of the limit block are: two addresses or two values with
    // a zero after each. The size is the same either way, so the flag changes the meaning and not
    // the position of what follows.
    uint8_t limitFlags;
    uint32_t editorDataType;
};

RecordKindRow TrendChartRow(const TrendCase& trend)
{
    using Stored = ser260::CTrendChartFileRecord;
    RecordKindRow row = LoadRow<Stored, TrendChartRecord>(std::string("TrendChart_") + trend.name, 517);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddWordDevices;
    const bool fromAddresses = (trend.limitFlags & 0x04) != 0;
    row.expectedBytes = [trend, fromAddresses]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(26).U16(2).U16(1).U16(1).PaddedText("Trend");
        bytes.U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(0).U8(0).U8(0x1B).U8(trend.kind).U8(static_cast<uint8_t>(trend.pens.size()));
        // The nested call writes the display-mode code and the colour 5 first and then the source
        // address behind them. The pen count two bytes earlier is taken from the list, so it
        // agrees with the pens written below.
        Address(bytes.U8(trend.displayMode).U8(5), kDevice, 255, 100);
        // The 32-byte range block. Value B is stored before value A, the lower limit 1000 is at
        // byte 4 and the upper at byte 12, each followed by a zero value, and the control-address
        // flag is at byte 30.
        bytes.I16(7)
            .I16(8)
            .U32(1000)
            .U32(0)
            .U32(0xFFFFFFF0)
            .U32(0)
            .I16(0)
            .I16(0)
            .I16(0)
            .I16(0)
            .U16(0)
            .U8(1)
            .U8(6);
        for (uint32_t number : {200u, 300u, 100u})
            Address(bytes, kDevice, 255, number);
        for (const auto& pen : trend.pens)
            bytes.U8(pen[0]).U8(pen[1]).U8(pen[2]).U8(pen[3]);
        bytes.I16(60).I16(50).I16(8).U32(0).U8(trend.firstCount).U8(trend.secondCount);
        for (int i = 0; i < trend.firstCount + trend.secondCount; ++i)
            bytes.U32(0x03000201);
        bytes.U8(trend.limitFlags).U8(1).U8(0).U8(0);
        if (fromAddresses)
            Address(Address(bytes, kDevice, 255, 100), kDevice, 255, 200);
        else
            bytes.I32(-5).U32(0).I32(50).U32(0);
        Address(bytes, kDevice, 255, 300);
        // The two scale groups differ only in their caption and in the flag byte 0x10 that goes
        // with it. The empty caption still takes 4 zero bytes, so both groups have 56 + 4 bytes.
        for (const char* caption : {"Up", ""})
        {
            bytes.U16(0).U8(caption[0] ? 0x10 : 0).U8(4).U8(2).U8(3).U8(3).U8(0).Raw(std::string(16, '\0'));
            bytes.U8(3).U8(4).U8(1).U8(0);
            bytes.Raw(std::string(12, '\0')).U8(6).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(1);
            bytes.U16(0).U8(0).U8(0).U16(0).PaddedText(caption);
        }
        return bytes.Bytes();
    };
    // The 248 fixed bytes include both scale groups without their captions; the last two fours are
    // "Up" and the empty caption. The first case comes to 288 bytes, and the second to 304 with
    // two pens and two list items.
    row.expectedSize = static_cast<uint32_t>(24 + 248 + 8 + 4 * trend.pens.size() +
                                             4 * (trend.firstCount + trend.secondCount) + 4 + 4);
    row.presetBack = RecordKindHarness::PresetBack<TrendChartRecord>([](TrendChartRecord& back)
                                                                     { back.NameText() = "Own"; });
    row.checkBack = CheckBack<TrendChartRecord>(
        [trend, fromAddresses](RecordKindServices& kit, const TrendChartRecord&, TrendChartRecord& back)
        {
            const uint32_t d100 = kit.devices.HandleOfText("D100"), d200 = kit.devices.HandleOfText("D200"),
                           d300 = kit.devices.HandleOfText("D300");
            EXPECT_EQ(517, back.m_TypeCode);
            EXPECT_EQ(CString("Trend"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(CPoint(69, 69), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(trend.kind, back.ChartKind());
            EXPECT_EQ(trend.editorDataType, back.DataKind());
            EXPECT_EQ(0x050505u, back.PartColour());
            // Chart kind 2 uses the single source address and none of the control addresses; kind
            // 0 does the opposite. All four are stored in both cases, so the unused ones must come
            // out as 0 because of the kind and not because the bytes were empty.
            const bool oneWord = trend.kind == 2;
            EXPECT_EQ(oneWord ? d100 : 0u, back.m_ReferenceHandle) << "the source of chart kind 2 alone";
            EXPECT_EQ(1u, back.ControlAddressFlag());
            EXPECT_EQ(oneWord ? 0u : d200, back.ControlAddress(0)) << "no control address for chart kind 2";
            EXPECT_EQ(oneWord ? 0u : d300, back.ControlAddress(1));
            EXPECT_EQ(oneWord ? 0u : d100, back.ControlAddress(2));
            EXPECT_EQ(0u, back.MinimumSource()) << "2.60 takes no range from an address";
            EXPECT_EQ(1000.0, back.ScaleMinimum()) << "the lower value at 4";
            // 0xFFFFFFF0 read as unsigned is 4294967280. Both cases expect this, although they
            // have different data types, so the type does not decide the sign here as it does for
            // the meter.
            EXPECT_EQ(4294967280.0, back.ScaleMaximum()) << "the upper value at 12, unsigned";
            EXPECT_EQ(8, back.PrimaryCount()) << "value A";
            EXPECT_EQ(7, back.SecondaryCount()) << "value B";
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no group";
            ASSERT_EQ(static_cast<INT_PTR>(trend.pens.size()), back.m_Pens.GetSize());
            for (size_t i = 0; i < trend.pens.size(); ++i)
            {
                TrendPenEntry pen = back.m_Pens[static_cast<INT_PTR>(i)];
                EXPECT_EQ(trend.pens[i][0], pen.ChannelNumber());
                EXPECT_EQ(0x010101u * trend.pens[i][1], pen.Color());
            }
            // Counted also for the case whose lists are both empty. The request must be sent
            // exactly once and then carry a count of 0.
            ASSERT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN)) << "also of no array entries";
            EXPECT_EQ(trend.firstCount, kit.designs.m_applied.m_FirstCount);
            if (fromAddresses)
            {
                EXPECT_EQ(d200, back.LowerLimitHandle()) << "the first limit, at 12";
                EXPECT_EQ(d100, back.UpperLimitHandle()) << "the second limit, at 4";
            }
            EXPECT_EQ(d300, back.DataOverAddress()) << "the data address";
            EXPECT_EQ(CString("Up"), back.FirstScale().LabelText());
            EXPECT_EQ(0x030303u, back.FirstScale().AxisColour());
        });
    return row;
}

std::vector<RecordKindRow> TrendChartRows()
{
    const TrendCase cases[] = {
        {"Kind2_NoPens_NoArrayEntries_LimitValues", 2, 2, {}, 0, 0, 0x03, 0},
        {"Kind0_TwoPens_ControlAddresses_LimitsFromAddresses",
         0,
         1,
         {{{1, 2, 3, 2}}, {{4, 5, 0, 5}}},
         1,
         1,
         0x07,
         4},
    };
    std::vector<RecordKindRow> rows;
    for (const TrendCase& trend : cases)
        rows.push_back(TrendChartRow(trend));
    return rows;
}

// A selector switch "Sel" (code 1) of the mode, design number 8, the flag and the value 6 (the kept byte
// after it 0x77), a frame of the width by 30 (design 9, one item), layer L (offsets left -2, top -3, the
// right offset of the case, bottom 35; bytes 4 and 5, which 2.60 does not use, 99; layer byte 4, design
// 11, two items) and layer R (2, 1, 45, 40; design 12, no items) where the mode uses them, the positions
// "L", "M" and "R" (colours 1 to 3, values -1, 2 and 3, the first of font code 1 and size codes 2 and 9),
// the addresses D100, D200 and D300 (the second marked initial), block D of colour 7 whose byte 10 is 1,
// a kept word and no condition.
struct SelectorCase
{
    const char* name;
    uint8_t mode;
    // The third case has its anchor at 0, which is why the anchor is part of the case and not the
    // usual (10, 20).
    int16_t anchorX;
    int16_t width;
    int16_t leftLayerRight;
    // The rectangle that encloses the frame and the layers in use. In the mode-4 case the frame is
    // (10, 20) to (49, 49), layer L (8, 17) to (60, 55) and layer R (12, 21) to (55, 60), which
    // together give (8, 17) to (60, 60).
    CPoint start, end;
    int markedAddress; // the address entry whose byte 1 is 1 (the initial position); -1 none
};

// A 32-byte design layer block of the offsets (left, top, right, bottom; the left one at byte 12, bytes 4 and
// 5, which 2.60 does not use, 99), the layer byte and design number, its two lists and 24 kept bytes.
void Layer(ExpectedBytes& bytes, std::array<int16_t, 4> offsets, uint8_t layerByte, int16_t design, uint8_t items1,
           uint8_t items2)
{
    // The offsets are passed as left, top, right, bottom but stored as top, right, bottom, left,
    // with the left one at byte 12. The 99 stands where a left offset might be looked for first:
    // read from there, the layer would start 99 dots to the right.
    bytes.U32(0).I16(99).I16(offsets[1]).I16(offsets[2]).I16(offsets[3]).I16(offsets[0]).U16(0);
    // The layer byte is at 16, the design number at 24 and the two item counts at 30 and 31, which
    // closes the 32-byte block. With the 24 kept bytes a layer takes 56 bytes and 4 more for each
    // item.
    bytes.U8(layerByte).U8(0).U16(0).U32(0).I16(design).U16(0).U16(0).U8(items1).U8(items2);
    for (int i = 0; i < items1 + items2; ++i)
        bytes.U32(0x03000201);
    bytes.Raw(std::string(24, '\x05'));
}

bool UsesLeftLayer(uint8_t mode)
{
    // Together with UsesRightLayer this decides which layer blocks are stored. The byte builder,
    // the expected size and the checks all ask these two functions, so they cannot disagree. Mode
    // 1 has layer R alone, mode 2 layer L alone and mode 4 both.
    return mode != 1;
}
bool UsesRightLayer(uint8_t mode)
{
    return mode <= 6 && mode != 2;
}

std::string SelectorSwitchBytes(const SelectorCase& selector)
{
    const bool left = UsesLeftLayer(selector.mode), right = UsesRightLayer(selector.mode);
    // Modes 1 and 2 have two positions and the higher ones three. Only the address entries below
    // follow this number; the text blocks are written three times in any mode.
    const int positions = selector.mode > 2 ? 3 : 2;
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    bytes.U8(0).U8(25).U16(5).U16(1).U16(1).I16(8).U16(0).PaddedText("Sel");
    bytes.U8(selector.mode).U8(1).U8(6).U8(0x77);
    bytes.U32(0).I16(selector.width).I16(30).I16(9).U32(0).U8(1).U8(0).U32(0x03000201);
    // Layer L comes before layer R, and a layer the mode does not use is left out completely and
    // not stored empty. A reader with the wrong idea of the mode would therefore take a text block
    // for a layer.
    if (left)
        Layer(bytes, {-2, -3, selector.leftLayerRight, 35}, 4, 11, 1, 1);
    if (right)
        Layer(bytes, {2, 1, 45, 40}, 4, 12, 0, 0);
    const int16_t values[3] = {-1, 2, 3};
    const char* texts[3] = {"L", "M", "R"};
    // Each position has a 20-byte block and its 4-byte text. The middle block is stored also for
    // two positions, where it must be skipped: the second position takes "R" and not "M".
    for (int i = 0; i < 3; ++i)
    {
        bytes.U16(0).U16(0).U8(static_cast<uint8_t>(i + 1)).U8(0).U8(0).U8(1).U8(1).U8(1).U8(2).U8(9);
        bytes.U32(0).I16(values[i]).U16(0).PaddedText(texts[i]);
    }
    // Entry i has the address 100 x (i + 1), so two positions use D100 and D200. Byte 1 marks the
    // initial position, and a markedAddress of -1 matches no i, which leaves all entries unmarked.
    for (int i = 0; i < positions; ++i)
        Address(bytes.U8(0).U8(i == selector.markedAddress ? 1 : 0).U16(0), kDevice, 255, 100u * (i + 1));
    bytes.U16(0).U16(0).I16(selector.width).I16(30).U8(7).U8(0).U8(1).U8(0).U32(0x12345678);
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0).Bytes();
}

RecordKindRow SelectorSwitchRow(const SelectorCase& selector)
{
    using Stored = ser260::CSelectorSwitchFileRecord;
    RecordKindRow row =
        LoadRow<Stored, SelectorSwitchRecord>(std::string("SelectorSwitch_") + selector.name, 505);
    const int16_t anchorX = selector.anchorX;
    row.placeLoaded = PlaceLoaded<Stored>([anchorX](Stored& loaded) { loaded.m_Anchor = {anchorX, 20}; });
    row.setUp = AddWordDevices;
    const bool left = UsesLeftLayer(selector.mode), right = UsesRightLayer(selector.mode);
    const int positions = selector.mode > 2 ? 3 : 2;
    row.expectedBytes = [selector] { return SelectorSwitchBytes(selector); };
    // Mode 1 comes to 244 bytes, mode 4 to 320 and mode 2 to 252. Layer L counts 56 + 8 for its
    // two items and layer R 56 for none.
    row.expectedSize = static_cast<uint32_t>(24 + 12 + 4 + 4 + 16 + 4 + (left ? 56 + 8 : 0) +
                                             (right ? 56 : 0) + 3 * (20 + 4) + 12 * positions + 12 + 4 + 12);
    row.presetBack = RecordKindHarness::PresetBack<SelectorSwitchRecord>(
        [](SelectorSwitchRecord& back)
        {
            back.NameText() = "Own";
            // 9 is no possible position, so in the case without a marked address it shows that the
            // field was left alone. In the others it must be replaced by 2 and 3.
            back.m_SelectionByte = 9;
        });
    row.checkBack = CheckBack<SelectorSwitchRecord>(
        [selector, left, right, positions](RecordKindServices& kit, const SelectorSwitchRecord&,
                                           SelectorSwitchRecord& back)
        {
            EXPECT_EQ(505, back.m_TypeCode);
            EXPECT_EQ(CString("Sel"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(selector.start, back.m_StartPoint)
                << "every layer reaches the rectangle on all four sides";
            EXPECT_EQ(selector.end, back.m_EndPoint);
            EXPECT_EQ(selector.mode, back.m_PositionMode);
            EXPECT_EQ(1u, back.MessageTextFlag());
            EXPECT_EQ(6u, back.m_ObjectSerial) << "the value is one byte";
            EXPECT_EQ(0x070707u, back.SecondPartColour());
            EXPECT_EQ(selector.markedAddress >= 0 ? selector.markedAddress + 1 : 9, back.m_SelectionByte)
                << "the initial position: the first marked address, 1 to 3; none marked leaves it";
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no group";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_LAYER_DESIGN));
            EXPECT_EQ(left ? 1 : 0, kit.designs.m_designs.Count(WM_REP_SET_ITEM_A1_ATTRIBUTES)) << "layer L";
            EXPECT_EQ(right ? 1 : 0, kit.designs.m_designs.Count(WM_REP_SET_ITEM_A0_ATTRIBUTES)) << "layer R";
            ASSERT_EQ(positions, back.m_Positions.GetSize());
            // The middle position of mode 4 is not compared. First and last are enough to show the
            // rule for two positions: the last one takes its text, colour and value from the third
            // block but its address from the second entry, "R" with D200.
            const StateTextRecord& first = back.m_Positions[0];
            const StateTextRecord& last = back.m_Positions[positions - 1];
            EXPECT_EQ(CString("L"), first.m_Text);
            EXPECT_EQ(0x010101u, first.m_Colour);
            // The stored value is the 16-bit -1. Widened with its sign it is 0xFFFFFFFF; without
            // it, it would be 0x0000FFFF.
            EXPECT_EQ(0xFFFFFFFFu, first.m_MessageNumber) << "the value is sign-extended";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), first.m_Address);
            EXPECT_EQ(CString("R"), last.m_Text) << "the last position takes the third block";
            EXPECT_EQ(0x030303u, last.m_Colour);
            EXPECT_EQ(3u, last.m_MessageNumber);
            EXPECT_EQ(kit.devices.HandleOfText(positions == 3 ? "D300" : "D200"), last.m_Address);
            EXPECT_EQ(2u, back.TextAttribute()) << "font code 1";
        });
    return row;
}

std::vector<RecordKindRow> SelectorSwitchRows()
{
    // For mode 1 the frame ends at (49, 49) and layer R at (55, 60), which gives the end point. In
    // mode 2 layer L spans x -2 to -1, and the frame of no width counts as x 0, so the right edge
    // is 0.
    const SelectorCase cases[] = {
        {"Mode1_RightLayerOnly_TwoPositions", 1, 10, 40, 50, {10, 20}, {55, 60}, 1},
        {"Mode4_BothLayers_ThreePositions", 4, 10, 40, 50, {8, 17}, {60, 60}, 2},
        // at x 0 a frame of width 0 ends at 0, not -1, and layer L's right edge at -1 does not move it
        {"Mode2_LeftLayerOnly_FrameOfNoWidthAtZero", 2, 0, 0, -1, {-2, 17}, {0, 55}, -1},
    };
    std::vector<RecordKindRow> rows;
    for (const SelectorCase& selector : cases)
        rows.push_back(SelectorSwitchRow(selector));
    return rows;
}

// The bytes of a potentiometer "Pot" (code 1) of design number 8, the range flag and the input-condition
// code, colour 3 and bytes 0x21 (no group in 2.60), the limits 0xFFFFFFFF (first) and 5, the value D100,
// 8 kept bytes, a 40 by 30 first layout (design 9, one item in each list), the second colour 6, the second
// layout (offsets left -3, top -4, right 45, bottom 20; bytes 4 and 5, which 2.60 does not use, 99; byte
// 16 2, design 11, one item) and the third (1, 2, 30, 35; design 12, no items), and a kept word.
std::string PotentioMeterBytes(uint8_t rangeFlag, uint8_t condition)
{
    // Used by the potentiometer row and by the test of the layout rectangles further down, so a
    // changed offset here has to be followed in the expectations of both.
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    bytes.U8(0).U8(23).U16(6).U16(1).U16(1).I16(8).U8(0).PaddedText("Pot");
    // The first limit is stored before the second and is the editor's upper one: 0xFFFFFFFF
    // against 5. The byte 0x21 must not turn up as a user group.
    bytes.U8(rangeFlag).U8(condition).U8(3).U8(0x21).U32(0xFFFFFFFF).I32(5);
    Address(bytes, kDevice, 255, 100).I16(1).I16(2).I16(3).I16(4);
    bytes.U32(0).I16(40).I16(30).I16(9).U32(0).U8(1).U8(1).U32(0x03000201).U32(0x03000201);
    bytes.U8(6).U8(0).U8(0).U8(0);
    // Both later layouts use the selector's layer block, which has the same shape and also keeps
    // its left offset at byte 12.
    Layer(bytes, {-3, -4, 45, 20}, 2, 11, 1, 0);
    Layer(bytes, {1, 2, 30, 35}, 2, 12, 0, 0);
    return bytes.U32(0x12345678).Bytes();
}

// The potentiometer of the range flag and input-condition code; the editor's flags before the load are 1.
struct PotentioCase
{
    const char* name;
    // 0 clears the editor's flag, while 7 is not translated and leaves the preset 1. The second
    // editor flag is preset as well and must stay 1 in both cases, since no byte stands for it.
    uint8_t rangeFlag;
    uint8_t condition;
    int32_t editorFlag;
    int32_t editorDataType;
    double first;
};

RecordKindRow PotentioMeterRow(const PotentioCase& pot)
{
    using Stored = ser260::CPotentioMeterFileRecord;
    RecordKindRow row = LoadRow<Stored, PotentioMeterRecord>(std::string("PotentioMeter_") + pot.name, 506);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddWordDevices;
    row.expectedBytes = [pot] { return PotentioMeterBytes(pot.rangeFlag, pot.condition); };
    // 24 + 175 + 4 + 12 = 215 bytes. The three items are the two of the first layout and the one
    // of the second.
    row.expectedSize = 24 + 175 + 4 + 4 * (2 + 1); // the header, the fixed blocks, the comment, the items
    row.presetBack = RecordKindHarness::PresetBack<PotentioMeterRecord>(
        [](PotentioMeterRecord& back)
        {
            back.NameText() = "Own";
            back.OptionFlagA() = 1;
            back.OptionFlagB() = 1;
        });
    row.checkBack = CheckBack<PotentioMeterRecord>(
        [pot](RecordKindServices& kit, const PotentioMeterRecord&, PotentioMeterRecord& back)
        {
            EXPECT_EQ(506, back.m_TypeCode);
            EXPECT_EQ(CString("Pot"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(8u, back.FirstDesignNumber());
            EXPECT_EQ(8u, back.SecondDesignNumber());
            // The second layout starts at 10 - 3 = 7 and 20 - 4 = 16, above and to the left of the
            // first. On the other side its right edge is 10 + 45 = 55, and the lowest edge is the
            // third layout's 20 + 35 = 55.
            EXPECT_EQ(CPoint(7, 16), back.m_StartPoint) << "the second layout's left at byte 12, its top";
            EXPECT_EQ(CPoint(55, 55), back.m_EndPoint) << "the second layout's right, the third's bottom";
            EXPECT_EQ(pot.editorFlag, back.OptionFlagA()) << "the range flag";
            EXPECT_EQ(1u, back.OptionFlagB()) << "2.60 stores no second flag";
            EXPECT_EQ(pot.editorDataType, back.DataType());
            EXPECT_EQ(0x030303u, back.PartColour());
            EXPECT_EQ(0x060606u, back.SecondColour());
            EXPECT_EQ(pot.first, back.UpperLimit()) << "the first limit";
            EXPECT_EQ(5.0, back.LowerLimit()) << "the second limit";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.AddressHandle());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "2.60 keeps no group";
            EXPECT_EQ(0u, back.m_SecondUserGroup);
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_LAYER_DESIGN)) << "the first layout";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_SET_ITEM_A1_ATTRIBUTES)) << "the second layout";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_SET_ITEM_A0_ATTRIBUTES)) << "the third layout";
        });
    return row;
}

std::vector<RecordKindRow> PotentioMeterRows()
{
    const PotentioCase cases[] = {
        // input-condition code 10 is the editor's unsigned data type 2
        {"RangeFlag0_Code10_UnsignedLimits", 0, 10, 0, 2, 4294967295.0},
        {"RangeFlag7_KeepsTheEditors_Code1_Signed", 7, 1, 1, 4, -1.0},
    };
    std::vector<RecordKindRow> rows;
    for (const PotentioCase& pot : cases)
        rows.push_back(PotentioMeterRow(pot));
    return rows;
}

// A numeric display "Num" (notify on) of D100, the second address D200 (format flags bit 2) and the
// third D300, 2 places of 6 digits, text colour 3, one item in its first design list, colours 5 and 6,
// and a case's data-type code, limit flags and the two 8-byte limits; the kept addresses (D900) are
// never registered and level byte 5 is no group.
struct NumLimitCase
{
    const char* name;
    uint8_t typeCode;
    uint8_t limitFlags;
    // Named in the order they are stored, the second limit before the first. The first limit is
    // the editor's lower one and the second its upper one, so the lower limit is found in the last
    // 8 of the 16 bytes.
    std::string second, first;
    uint32_t dataType;
    std::function<void(RecordKindServices&, NumDisplayRecord&)> check;
};

std::string LimitValue(uint32_t bits)
{
    // The value is followed by four zero bytes and so takes the 8 bytes of an address. A limit can
    // then be given as a value or as an address without moving anything behind it.
    return ExpectedBytes().U32(bits).U32(0).Bytes();
}

std::string LimitAddress(uint32_t number)
{
    ExpectedBytes bytes;
    return Address(bytes, kDevice, 255, number).Bytes();
}

void AddNumericDevices(RecordKindServices& kit)
{
    // Covers the addresses of the numeric, character, calendar, alarm list and bar graph rows:
    // D100 to D300 for values, D400 and D500 for limits. Each kind uses only some of them.
    for (uint32_t number : {100u, 200u, 300u, 400u, 500u, 900u})
        kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
}

RecordKindRow NumDisplayRow(const NumLimitCase& limits)
{
    using Stored = ser260::CNumDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, NumDisplayRecord>(std::string("NumDisplay_") + limits.name, 515);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    row.expectedBytes = [limits]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(18).U16(4).U32(1).U32(0).PaddedText("Num");
        Address(bytes, kDevice, 255, 100);
        Address(bytes, kDevice, 255, 900);
        Address(bytes, kDevice, 255, 900);
        // The type code comes first, and bit 2 of the next byte says that the second address is
        // used. That address is not stored here but almost at the end of the record, behind the
        // design list.
        bytes.U8(limits.typeCode).U8(0x04).U8(2).U8(6).I16(3).I16(4);
        bytes.U8(3).U8(4).U8(0).U8(1).U8(1).U8(1).U8(2).U8(9).U8(0).U8(0x11).U16(0);
        bytes.U8(limits.limitFlags).U8(5).U16(0).Raw(limits.second).Raw(limits.first);
        Address(bytes, kDevice, 255, 300);
        bytes.I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
        Address(bytes, kDevice, 255, 200);
        return bytes.U8(5).U8(6).U16(0).Bytes();
    };
    // The header, the fixed blocks, the padded "Num" and one list item: 140 bytes. The limits are
    // part of the fixed 108, because a value and an address have the same length.
    row.expectedSize = 24 + 108 + 4 + 4;
    row.presetBack = RecordKindHarness::PresetBack<NumDisplayRecord>(
        [](NumDisplayRecord& back) { back.NameText() = "Own"; });
    row.checkBack = CheckBack<NumDisplayRecord>(
        [limits](RecordKindServices& kit, const NumDisplayRecord&, NumDisplayRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(515, back.m_TypeCode);
            EXPECT_EQ(CString("Num"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(limits.dataType, DataType(back));
            EXPECT_EQ(2u, DecimalPlaces(back));
            EXPECT_EQ(6u, DigitCount(back));
            EXPECT_EQ(kit.devices.HandleOfText("D100"), ValueAddressHandle(back));
            EXPECT_EQ(kit.devices.HandleOfText("D200"), SecondAddressHandle(back));
            EXPECT_EQ(kit.devices.HandleOfText("D300"), ThirdAddressHandle(back));
            EXPECT_EQ(0x050505u, PlateColour(back));
            // The colour 6 from the last four bytes of the record is expected, not the 3 in the
            // text block. Together with the plate colour 5 it shows that the tail is read and has
            // the last word.
            EXPECT_EQ(0x060606u, TextColour(back));
            EXPECT_EQ(0, LevelB(back)) << "2.60 keeps no group";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            limits.check(kit, back);
        });
    return row;
}

std::vector<NumLimitCase> NumLimitCases()
{
    // Stored as the second limit while its flag is off. A conversion that went by the stored
    // address and not by the flag would give the handle of D500 where 0 is expected.
    const std::string unused = LimitAddress(500);
    // The limit flags are: bit 0 for the first limit, bit 1 for the second and bit 2 for limits
    // given as addresses. So 0x05 is a first limit from an address, 0x03 both as constants and
    // 0x02 the second alone.
    return {
        {"Limits5_FirstFromItsAddress_NoSecond", 1, 0x05, unused, LimitAddress(400), 4,
         [](RecordKindServices& kit, NumDisplayRecord& back)
         {
             using namespace NumericEditorFields;
             EXPECT_EQ(1u, UseLowerLimit(back));
             EXPECT_EQ(0u, UseUpperLimit(back));
             EXPECT_EQ(1u, LimitsFromAddresses(back));
             EXPECT_EQ(kit.devices.HandleOfText("D400"), LowerLimitHandle(back));
             EXPECT_EQ(0u, UpperLimitHandle(back)) << "the second limit is off";
         }},
        {"FloatType13_FirstLimitIsOne", 13, 0x01, LimitValue(0), LimitValue(0x3F800000), 6,
         [](RecordKindServices&, NumDisplayRecord& back)
         {
             EXPECT_EQ(1u, NumericEditorFields::UseLowerLimit(back));
             // 0x3F800000 is the bit pattern of the real 1.0. The next case stores the same four
             // bytes with an integer type, where they are the number 1065353216, so the type code
             // alone decides how a limit is read.
             EXPECT_DOUBLE_EQ(1.0, NumericEditorFields::LowerLimit(back));
         }},
        {"SignedType1_BothLimitsAsIntegers", 1, 0x03, LimitValue(static_cast<uint32_t>(-5)), LimitValue(0x3F800000), 4,
         [](RecordKindServices&, NumDisplayRecord& back)
         {
             EXPECT_DOUBLE_EQ(1065353216.0, NumericEditorFields::LowerLimit(back));
             EXPECT_DOUBLE_EQ(-5.0, NumericEditorFields::UpperLimit(back));
         }},
        {"UnsignedType10_SecondLimitUnsigned", 10, 0x02, LimitValue(0xFFFFFFFF), LimitValue(0), 2,
         [](RecordKindServices&, NumDisplayRecord& back)
         {
             EXPECT_EQ(0u, NumericEditorFields::UseLowerLimit(back));
             // With type code 10 the pattern 0xFFFFFFFF is the largest unsigned 32-bit number.
             // Under type code 1 it would be -1.
             EXPECT_DOUBLE_EQ(4294967295.0, NumericEditorFields::UpperLimit(back));
         }},
    };
}

std::vector<RecordKindRow> NumDisplayRows()
{
    std::vector<RecordKindRow> rows;
    for (const NumLimitCase& limits : NumLimitCases())
        rows.push_back(NumDisplayRow(limits));
    return rows;
}

// A numeric input "In" (notify on) at anchor (10, 20) of the extents 60 and 25, 2 places of 5 digits,
// data-type code 3, text colour 3, second colour 6, keypad screen 3002 at (7, 8), the data address D100,
// one item in its first design list and a case's write-address flag, limits and condition; level byte 5
// is no group.
struct NumInputCase
{
    const char* name;
    uint8_t formatFlags; // bit 2: the write address D200 is used
    uint8_t limitFlags;
    // Here the limit stored as second is the editor's upper one, as in the numeric display, and
    // stands first in the bytes. The check fixes this with D400 and 300 for the upper limit, D500
    // and -20 for the lower.
    std::string second, first;
    // The whole case and not only its bytes, because the check also needs the expected kind. In
    // this record the condition is the last block, so its length moves nothing else.
    ConditionCase condition;
};

RecordKindRow NumInputRow(const NumInputCase& input)
{
    using Stored = ser260::CNumInputFileRecord;
    RecordKindRow row = LoadRow<Stored, NumInputRecord>(std::string("NumInput_") + input.name, 507);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    row.expectedBytes = [input]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(19).U16(4).U32(1).PaddedText("In").U32(0).U32(0).U32(0).U32(0);
        bytes.U32(0).U32(0).I16(60).I16(25).U8(2).U8(5).U8(3).U8(input.formatFlags);
        bytes.U8(3).U8(4).U8(5).U8(6).U8(1).U8(1).I16(3002).I16(7).I16(8);
        bytes.U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
        Address(bytes, kDevice, 255, 100);
        Address(bytes, kDevice, 255, 200);
        bytes.I16(0).I16(0).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
        bytes.U8(0).U8(0).U8(1).U8(input.limitFlags).Raw(input.second).Raw(input.first);
        return bytes.U16(12).U16(0).Raw(input.condition.block).Bytes();
    };
    // With the 12-byte address condition the record has 164 bytes, with the 27-byte expression
    // 179. The latter ends at an odd place, which is allowed for the last block.
    row.expectedSize = static_cast<uint32_t>(24 + 120 + 4 + 4 + input.condition.block.size());
    row.presetBack = RecordKindHarness::PresetBack<NumInputRecord>(
        [](NumInputRecord& back)
        {
            back.NameText() = "Own";
            // 77 stands for a handle the editor already had. It must survive when the write
            // address is not in use, even though D200 is stored in the bytes in both cases.
            NumInputFields::SecondAddressHandle(back) = 77;
        });
    row.checkBack = CheckBack<NumInputRecord>(
        [input](RecordKindServices& kit, const NumInputRecord&, NumInputRecord& back)
        {
            using namespace NumericEditorFields;
            EXPECT_EQ(507, back.m_TypeCode);
            EXPECT_EQ(CString("In"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            // 10 + 60 and 20 + 25. The extents come from the second block; the design block's own
            // width and height are 0 here and must not be used.
            EXPECT_EQ(CPoint(70, 45), back.m_EndPoint) << "no dot is taken off the extents";
            EXPECT_EQ(1u, DataType(back));
            EXPECT_EQ(2u, NumInputFields::DecimalPlaces(back));
            EXPECT_EQ(5u, NumInputFields::DigitCount(back));
            EXPECT_EQ(0x030303u, NumInputFields::ValueTextColour(back));
            EXPECT_EQ(0x060606u, NumInputFields::SecondColour(back));
            EXPECT_EQ(3002u, NumInputFields::KeypadScreen(back));
            EXPECT_EQ(7u, NumInputFields::KeypadPositionX(back));
            EXPECT_EQ(1u, NumInputFields::OptionF(back)) << "block 11's byte 2";
            EXPECT_EQ(0, LevelB(back)) << "2.60 keeps no group";
            EXPECT_EQ(kit.devices.HandleOfText("D100"), NumInputFields::InputAddressHandle(back));
            const bool write = (input.formatFlags & 0x04) != 0;
            EXPECT_EQ(write ? kit.devices.HandleOfText("D200") : 77u, NumInputFields::SecondAddressHandle(back));
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(input.condition.editorKind, static_cast<int32_t>(back.m_Trigger.m_ConditionKind));
            // Addresses and constants are not checked together: with bit 2 set only the two
            // handles count, and the lambda returns before the comparison with 300 and -20.
            if (input.limitFlags & 0x04)
            {
                EXPECT_EQ(kit.devices.HandleOfText("D400"), NumInputFields::UpperLimitHandle(back));
                EXPECT_EQ(kit.devices.HandleOfText("D500"), NumInputFields::LowerLimitHandle(back));
                return;
            }
            EXPECT_DOUBLE_EQ(300.0, NumInputFields::UpperLimit(back));
            EXPECT_DOUBLE_EQ(-20.0, NumInputFields::LowerLimit(back));
        });
    return row;
}

std::vector<RecordKindRow> NumInputRows()
{
    const std::vector<ConditionCase> conditions = ConditionCases();
    const NumInputCase cases[] = {
        {"WriteAddress_LimitsFromAddresses_AddressCondition", 0x04, 0x07, LimitAddress(400), LimitAddress(500),
         conditions[0]},
        {"NoWriteAddress_ConstantLimits_ExpressionCondition", 0x00, 0x03, LimitValue(300),
         LimitValue(static_cast<uint32_t>(-20)), conditions[1]},
    };
    std::vector<RecordKindRow> rows;
    for (const NumInputCase& input : cases)
        rows.push_back(NumInputRow(input));
    return rows;
}

// A character input "Chr" (notify on) at anchor (10, 20) of the extents 80 and 20, 16 characters shown
// in 8, colours 3 and 4, flag 1, mode 2, value 1500, the point (7, 8), the input address D100, second
// colour 6 with its flag, one item in its first design list, the option bits 0x0F (bit 3 names no third
// address in 2.60) with flag C, and a case's second-address byte and condition; level byte 5 is no group.
RecordKindRow ChrInputRow(uint8_t useSecond, const ConditionCase& condition)
{
    using Stored = ser260::CChrInputFileRecord;
    RecordKindRow row = LoadRow<Stored, ChrInputRecord>(
        std::string("ChrInput_SecondAddress") + std::to_string(useSecond) + "_" + condition.name, 508);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    const std::string block = condition.block;
    row.expectedBytes = [useSecond, block]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(27).U16(4).U32(1).PaddedText("Chr").U32(0).U32(0).U32(0).U32(0);
        bytes.U32(0).U32(0).I16(80).I16(20).U8(16).U8(8).U8(3).U8(4).U8(1).U8(2).U16(1500).I16(7).I16(8);
        bytes.U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
        Address(bytes, kDevice, 255, 100).U8(6).U8(1).U8(5).U8(2);
        bytes.I16(0).I16(0).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201);
        // The option bits, a zero byte, flag C and the switch of the second address. All four low
        // option bits are set; three of them show in the editor, and the fourth has to be ignored.
        bytes.U8(0x0F).U8(0).U8(1).U8(useSecond);
        Address(bytes, kDevice, 255, 200);
        return bytes.U16(12).U16(0).Raw(block).Bytes();
    };
    // The 108 already contain the 4 bytes that the shortest padded text takes, so only the part
    // beyond that is added, which is 0 for three characters. With either of the conditions used
    // the record has 148 bytes.
    row.expectedSize = static_cast<uint32_t>(24 + 108 + 0 + 4 + block.size()); // "Chr": L - L mod 4 is 0
    row.presetBack = RecordKindHarness::PresetBack<ChrInputRecord>(
        [](ChrInputRecord& back)
        {
            back.NameText() = "Own";
            ChrInputFields::SecondAddressHandle(back) = 77;
        });
    row.checkBack = CheckBack<ChrInputRecord>(
        [useSecond, condition](RecordKindServices& kit, const ChrInputRecord&, ChrInputRecord& back)
        {
            using namespace ChrInputFields;
            EXPECT_EQ(508, back.m_TypeCode);
            EXPECT_EQ(CString("Chr"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(90, 40), back.m_EndPoint) << "no dot is taken off the extents";
            EXPECT_EQ(16u, DataCharacters(back));
            EXPECT_EQ(8u, DisplayCharacters(back));
            EXPECT_EQ(0x030303u, TextColour(back));
            EXPECT_EQ(0x040404u, NumericEditorFields::PlateColour(back));
            EXPECT_EQ(1u, FlagA(back));
            EXPECT_EQ(2u, Mode(back));
            EXPECT_EQ(1500u, ValueWord1(back));
            EXPECT_EQ(7u, PointX(back));
            EXPECT_EQ(kit.devices.HandleOfText("D100"), InputAddressHandle(back));
            EXPECT_EQ(0x060606u, SecondColour(back));
            EXPECT_EQ(1u, FlagB(back));
            EXPECT_EQ(0, NumericEditorFields::LevelB(back)) << "2.60 keeps no group";
            EXPECT_EQ(1, Option1(back));
            EXPECT_EQ(1, Option2(back));
            EXPECT_EQ(1u, NoAddress(back));
            EXPECT_EQ(0u, UseThirdAddress(back)) << "2.60 stores no third address";
            EXPECT_EQ(1u, FlagC(back));
            EXPECT_EQ(useSecond, UseSecondAddress(back));
            // Only the value 1 replaces the handle. With 0 the preset 77 stays, although D200 is
            // stored and registered.
            EXPECT_EQ(useSecond == 1 ? kit.devices.HandleOfText("D200") : 77u, SecondAddressHandle(back));
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(condition.editorKind, static_cast<int32_t>(back.m_Trigger.m_ConditionKind));
        });
    return row;
}

std::vector<RecordKindRow> ChrInputRows()
{
    const std::vector<ConditionCase> conditions = ConditionCases();
    // The second row takes the unknown condition kind, so its trigger ends with kind -1. The
    // input's other fields must be converted all the same.
    return {ChrInputRow(1, conditions[0]), ChrInputRow(0, conditions[3])};
}

// A calendar (notify on) of the format text and comment, back to back with their joint padding, head
// byte 9 the plate colour 5 (calendar-block byte 9, 9, is kept), display kind, text colour 3, layout
// flags 0x10, the fixed-part switches 0x03 with month 12 and year 24 as packed decimals, the address
// D100, 70 by 30 and one item in its first design list.
struct CalendarCase
{
    const char* name;
    std::string formatText, comment;
    uint8_t displayKind;
    // The two display kinds are exchanged: stored 1 gives 2 and stored 2 gives 1.
    uint32_t displayMode;
};

RecordKindRow CalendarRow(const CalendarCase& calendar)
{
    using Stored = ser260::CCalendarFileRecord;
    RecordKindRow row = LoadRow<Stored, CalendarRecord>(std::string("Calendar_") + calendar.name, 520);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    const size_t texts = calendar.formatText.size() + calendar.comment.size();
    // Brings the 10 bytes of head, the two texts and their two zeros to a multiple of four. "YMD"
    // and "Cal" have 6 characters: (6 + 3) mod 4 is 1, so 2 bytes of padding, and 10 + 6 + 2 + 2 =
    // 20. Without texts the padding is 0 and the sum 12.
    const size_t padding = 3 - (texts + 3) % 4;
    row.expectedBytes = [calendar, padding]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(17).U16(4).U32(1).U8(0).U8(5);
        // The texts are not padded one by one: the comment begins right after the zero that ends
        // the format text. PaddedText would put it at a multiple of four and cannot be used here.
        bytes.Raw(calendar.formatText + std::string(1, '\0') + calendar.comment + std::string(1 + padding, '\0'));
        bytes.U8(calendar.displayKind).U8(2).U8(0x10).U8(1).I16(3).I16(4).U8(3).U8(9).U8(0);
        bytes.U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
        // The switches 0x03 turn on the two fixed parts. The month comes before the year, each
        // digit in four bits: 0x12 is 12 and 0x24 is 24, where a plain reading would give 18 and
        // 36.
        bytes.U8(0x03).U8(0x12).U8(0x24).U8(0).U8(0).U8(0).U8(0).U8(0);
        Address(bytes, kDevice, 255, 100);
        return bytes.I16(70).I16(30).I16(6).U16(0).U8(3).U8(3).U8(1).U8(0).U32(0x03000201).Bytes();
    };
    // The 63 hold the two closing zeros and the largest padding of 3, from which (texts + 3) mod 4
    // is taken off again. This gives 96 bytes with the texts and 88 without.
    row.expectedSize = static_cast<uint32_t>(24 + 63 + texts - (texts + 3) % 4 + 4);
    row.presetBack = RecordKindHarness::PresetBack<CalendarRecord>(
        [](CalendarRecord& back) { back.NameText() = "Own"; });
    row.checkBack = CheckBack<CalendarRecord>(
        [calendar](RecordKindServices& kit, const CalendarRecord&, CalendarRecord& back)
        {
            EXPECT_EQ(520, back.m_TypeCode);
            EXPECT_EQ(CString(calendar.comment.c_str()), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, back.m_CommentFlag) << "the notify flag";
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(0x030303u, NumericEditorFields::TextColour(back));
            EXPECT_EQ(0x050505u, NumericEditorFields::PlateColour(back)) << "head byte 9";
            EXPECT_EQ(calendar.displayMode, back.AddressMode());
            EXPECT_EQ(1u, back.ItemUseFlag(0));
            // The editor keeps the year at index 0 and the month at index 1, the reverse of the
            // stored order.
            EXPECT_EQ(24u, back.FirstSetValue(0)) << "the year";
            EXPECT_EQ(12u, back.FirstSetValue(1)) << "the month";
            EXPECT_EQ(0u, back.ItemUseFlag(2));
            EXPECT_EQ(kit.devices.HandleOfText("D100"), back.ClockAddress());
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
        });
    return row;
}

std::vector<RecordKindRow> CalendarRows()
{
    // empty texts: a 12-byte head and text area (10 bytes of head, two zeros, no padding)
    const CalendarCase cases[] = {
        {"Texts_FixedParts", "YMD", "Cal", 1, 2},
        {"EmptyTexts_Kind2", "", "", 2, 1},
    };
    std::vector<RecordKindRow> rows;
    for (const CalendarCase& calendar : cases)
        rows.push_back(CalendarRow(calendar));
    return rows;
}

// An alarm list display "Alm" (notify on) of the value 7, line height 16, the display flag, colours 3, 4
// and 5 (the text-flag byte 0x02 is kept in 2.60), the address D300, first message 12, list code 2 (the
// editor's 3), 70 by 30 with one item in its first design list, the tail code 2, flag and values 5 and 6
// (its security byte 9 is kept), and n alarm words of masks 0x0005 and 0x8000 on D100 and D200, their 16
// words 100 i + k, read as the entry-bits switch says.
RecordKindRow AlarmListRow(uint8_t entries, uint8_t listOn)
{
    using Stored = ser260::CAlarmListDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, AlarmListDisplayRecord>(
        "AlarmList_Entries" + std::to_string(entries) + "_List" + std::to_string(listOn), 513);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    row.expectedBytes = [entries, listOn]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(29).U16(4).U32(1).PaddedText("Alm").U32(0).U32(0).U32(0).U32(0);
        bytes.U32(0).I16(7).I16(16).U8(entries).U8(0x01).U8(3).U8(4).I16(10).I16(20).I16(100).I16(80);
        bytes.I16(0).I16(0).U8(5).U8(3).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0x02).U16(0).U8(0);
        Address(bytes, kDevice, 255, 300).U16(12).U8(1).U8(1).U8(2).U8(0).U8(listOn).U8(0);
        // Each alarm word has its two masks and its address here, 16 bytes in all. Its 16 values
        // are not beside it: they come at the very end of the record, after the design block and
        // the tail, for all words in turn.
        for (uint8_t i = 0; i < entries; ++i)
            Address(bytes.U16(0x0005).U16(0x8000).U32(0), kDevice, 255, i == 0 ? 100 : 200);
        bytes.I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201);
        bytes.U8(0).U8(2).U8(1).U8(9).I16(5).I16(6);
        for (uint8_t i = 0; i < entries; ++i)
            for (int16_t k = 0; k < 16; ++k)
                bytes.I16(static_cast<int16_t>(100 * i + k));
        return bytes.Bytes();
    };
    // An alarm word adds 16 bytes here and 32 bytes of values at the end, which is 4 x 12. Two
    // words give 224 bytes and none gives 128.
    row.expectedSize = 24 + 100 + 4 * (1 + 12 * entries);
    row.presetBack = RecordKindHarness::PresetBack<AlarmListDisplayRecord>(
        [](AlarmListDisplayRecord& back)
        {
            back.NameText() = "Own";
            // Unlike the bar graph's security number, which stays as preset, this one is expected
            // to become 0. The 4 makes sure that the 0 is written by the conversion.
            AlarmPartFields::SecurityNumber(back) = 4;
        });
    row.checkBack = CheckBack<AlarmListDisplayRecord>(
        [entries, listOn](RecordKindServices& kit, const AlarmListDisplayRecord&, AlarmListDisplayRecord& back)
        {
            using namespace AlarmListFields;
            EXPECT_EQ(513, back.m_TypeCode);
            EXPECT_EQ(CString("Alm"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, AlarmPartFields::CommentCheck(back)) << "the notify flag";
            EXPECT_EQ(7u, back.FirstDesignNumber());
            EXPECT_EQ(7u, back.SecondDesignNumber());
            EXPECT_EQ(16u, LineHeight(back));
            EXPECT_EQ(entries, EntryCount(back));
            EXPECT_EQ(1u, DisplayFlag(back));
            EXPECT_EQ(0x030303u, AlarmPartFields::PartColour(back));
            EXPECT_EQ(0x040404u, Colour2(back));
            EXPECT_EQ(0x050505u, Colour3(back));
            EXPECT_EQ(0u, TextFlag(back)) << "2.60 keeps no text flag";
            EXPECT_EQ(kit.devices.HandleOfText("D300"), AlarmListFields::Address(back));
            EXPECT_EQ(12u, FirstNumber(back));
            EXPECT_EQ(3u, ListOption2(back));
            EXPECT_EQ(2u, DesignOption1(back));
            EXPECT_EQ(1u, DesignOption2(back));
            EXPECT_EQ(5u, DesignPointX(back));
            EXPECT_EQ(6u, DesignPointY(back));
            EXPECT_EQ(0u, AlarmPartFields::SecurityNumber(back)) << "tail byte 3 is no security number in 2.60";
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_LAYER_DESIGN));
            EXPECT_EQ(listOn, ListEnabled(back));
            ASSERT_EQ(16 * entries, back.m_Values.GetSize());
            if (entries < 2)
                return;
            // Element 31 is the last value of the second word: i = 1 and k = 15, so 100 + 15 =
            // 115.
            EXPECT_EQ(115u, back.m_Values[31]);
            ASSERT_EQ(2, back.m_FlagTables.GetSize());
            FlagTable& second = back.m_FlagTables[1];
            EXPECT_EQ(kit.devices.HandleOfText("D200"), second.WordAddressHandle());
            // The mask 0x0005 has bits 0 and 2 set, so flag 2 is on and flag 1 off. The second
            // mask 0x8000 has only its highest bit, which must arrive as flag 15.
            EXPECT_EQ(1u, second.UsedFlags()[2]);
            EXPECT_EQ(0u, second.UsedFlags()[1]);
            EXPECT_EQ(1u, second.SecondFlags()[15]);
        });
    return row;
}

std::vector<RecordKindRow> AlarmListRows()
{
    return {AlarmListRow(2, 1), AlarmListRow(0, 0)};
}

// An alarm log "Log" (notify on) of the value 9, line height 18, option 1, colours 1 to 6 (the fifth the
// part colour), 70 by 30 with one item in its first design list, and six columns "C1" to "C6": column 1
// of flags 0x19 (format 3, second setting 2), column 2 of text number 0xFFFF, column 3 of flags 0 (format
// 5), column 4 of flags 0x33 (format 6, which keeps the editor's, and second setting 0).
RecordKindRow AlarmLogRow()
{
    using Stored = ser260::CAlarmLogFileRecord;
    RecordKindRow row = LoadRow<Stored, AlarmLogRecord>("AlarmLog_SixColumns", 514);
    // This kind stores no address at all, so the row has no setUp and registers no device. The
    // anchor is still needed for the layout of the design.
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.expectedBytes = []
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(31).U16(4).U32(1).PaddedText("Log").U32(0).U32(0).U32(0).U32(0);
        bytes.U32(0).I16(9).I16(18).U8(0x01).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(0).Raw(std::string(52, '\0'));
        const uint8_t flags[] = {0x19, 0, 0, 0x33, 0, 0};
        for (uint8_t column = 0; column < 6; ++column)
        {
            // The entry begins with its own length, 16: 12 fixed bytes and the 4 of a caption such
            // as "C1". The value at byte 4 is the column number plus 1, which is why column 1 is
            // expected to have the value 2.
            bytes.U16(16).U8(static_cast<uint8_t>(column + 1)).U8(1).U8(static_cast<uint8_t>(column + 2));
            bytes.U8(flags[column]).U16(0).U16(column == 1 ? 0xFFFF : 0).U16(0);
            bytes.PaddedText("C" + std::to_string(column + 1));
        }
        return bytes.I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201).Bytes();
    };
    // The 204 include everything of fixed length together with the comment and the six 16-byte
    // columns: 28 + 68 + 96 + 12. The last 4 are the one list item, and the total is 232.
    row.expectedSize = 24 + 204 + 4;
    row.presetBack = RecordKindHarness::PresetBack<AlarmLogRecord>(
        [](AlarmLogRecord& back)
        {
            back.NameText() = "Own";
            // Column 4 is preset because the format its flags give is not taken over. The result
            // of column 1 is also 3, so the preset must be read in connection with column 4 alone.
            AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(back, 4)) = 3;
        });
    row.checkBack = CheckBack<AlarmLogRecord>(
        [](RecordKindServices& kit, const AlarmLogRecord&, AlarmLogRecord& back)
        {
            using namespace AlarmLogFields;
            EXPECT_EQ(514, back.m_TypeCode);
            EXPECT_EQ(CString("Log"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, AlarmPartFields::CommentCheck(back)) << "the notify flag";
            EXPECT_EQ(9u, back.FirstDesignNumber());
            EXPECT_EQ(9u, back.SecondDesignNumber());
            EXPECT_EQ(18u, LineHeight(back));
            EXPECT_EQ(1u, LogOption(back, 1));
            EXPECT_EQ(0x010101u, LogColour(back, 1));
            EXPECT_EQ(0x060606u, LogColour(back, 6));
            EXPECT_EQ(0x050505u, AlarmPartFields::PartColour(back));
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_LAYER_DESIGN));
            EXPECT_EQ(CString("C1"), ColumnCaption(Column(back, 1)));
            EXPECT_EQ(CString("C4"), ColumnCaption(Column(back, 4)));
            EXPECT_EQ(2u, ColumnValue(Column(back, 1)));
            EXPECT_EQ(3u, ColumnChoiceA(Column(back, 1)));
            EXPECT_EQ(2u, ColumnChoiceB(Column(back, 1)));
            // The 16-bit 0xFFFF is widened with its sign. A reader that took it as unsigned would
            // give 65535.
            EXPECT_EQ(0xFFFFFFFFu, ColumnTextNumber(Column(back, 2))) << "sign-extended";
            EXPECT_EQ(5u, ColumnChoiceA(Column(back, 3)));
            EXPECT_EQ(3u, ColumnChoiceA(Column(back, 4))) << "format 6 keeps the editor's";
            EXPECT_EQ(0u, ColumnChoiceB(Column(back, 4)));
        });
    return row;
}

// A bar graph "Bar" (notify on) of direction 2 (the editor's 1), data-type code 1 (the editor's 4), colour
// 3, the range 100, -10 and 5, the address D300 (its value 11 is kept), 70 by 30 with one item in its first design
// list, the two scale blocks and the caption "Cap", and a case's limit flags, the two limits at bytes 60
// and 68 and its bars (colours 1 to 4, pattern 7), the first on D100 and the others on D200. Byte 19 (the
// later range sources) and byte 57 (a security number) are kept in 2.60.
struct BarGraphCase
{
    const char* name;
    uint8_t limitFlags;
    // Named by their place in the record's fixed part, since their order is easy to get wrong: the
    // 8 bytes at 60 are the upper limit and those at 68 the lower one.
    std::string at60, at68;
    uint8_t bars;
};

RecordKindRow BarGraphRow(const BarGraphCase& graph)
{
    using Stored = ser260::CBarGraphFileRecord;
    RecordKindRow row = LoadRow<Stored, BarGraphRecord>(std::string("BarGraph_") + graph.name, 516);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddNumericDevices;
    row.expectedBytes = [graph]
    {
        ExpectedBytes bytes;
        bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
        bytes.U8(0).U8(14).U16(4).U32(1).U32(0).PaddedText("Bar");
        // After 16 zero bytes, byte 19 is set to 0x07 so that a reader which took it for range
        // sources would be found out. The bar count, the direction 2, the type code 1 and the
        // colour 3 follow.
        bytes.U32(0).U32(0).U32(0).U32(0).U8(0).U8(0).U8(0).U8(0x07).U8(graph.bars).U8(2).U8(1).U8(3);
        bytes.I32(100).U32(0).I32(-10).U32(0).I32(5).U32(0).I16(0).I16(0).I16(0).I16(0);
        // The limit flags are at byte 56 and the kept 9 at byte 57, so the two limits begin at 60
        // and 68. With flag bit 2 they are addresses, otherwise values, and both forms have 8
        // bytes.
        bytes.U8(graph.limitFlags).U8(9).U16(0).Raw(graph.at60).Raw(graph.at68);
        Address(bytes, kDevice, 255, 300).I16(11).U16(0);
        bytes.U8(16).U8(0).U8(0).U8(0).I16(70).I16(30).I16(6).U32(0).U8(1).U8(0).U32(0x03000201);
        for (uint8_t i = 0; i < graph.bars; ++i)
        {
            // A bar begins with its length 32: 4 bytes of head, the 12-byte address part and two
            // 8-byte parts with two colours and a pattern each. The colours 1 to 4 are therefore
            // spread over both parts.
            Address(bytes.U8(32).U8(0).U8(0).U8(0), kDevice, 255, i == 0 ? 100 : 200).U32(0);
            bytes.U8(1).U8(2).U8(0).U8(7).U32(0).U8(3).U8(4).U8(0).U8(7).U32(0);
        }
        bytes.U16(0).U8(0x01).U8(5).U8(2).U8(6).U8(3).U8(1).U32(0).U32(0).U32(0).U32(0).U8(1).U8(7).U8(1).U8(0);
        bytes.U16(0).U8(0).U8(1).U32(0).U16(0).U16(0).U8(2).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0);
        return bytes.U8(1).U8(0).U8(0).U8(0).U8(0).I16(0).PaddedText("Cap").Bytes();
    };
    // Two bars give 272 bytes and ten give 528. The ten bars make sure that the count is followed
    // beyond a small number of entries.
    row.expectedSize = 24 + 180 + 4 * (1 + 8 * graph.bars);
    row.presetBack = RecordKindHarness::PresetBack<BarGraphRecord>(
        [](BarGraphRecord& back)
        {
            back.NameText() = "Own";
            BarGraphEditorFields::SecurityNumber(back) = 4;
        });
    row.checkBack = CheckBack<BarGraphRecord>(
        [graph](RecordKindServices& kit, const BarGraphRecord&, BarGraphRecord& back)
        {
            using namespace BarGraphEditorFields;
            EXPECT_EQ(516, back.m_TypeCode);
            EXPECT_EQ(CString("Bar"), back.m_Comment);
            EXPECT_EQ(CString("Own"), back.NameText()) << "2.60 stores no name";
            EXPECT_EQ(1u, CommentCheck(back)) << "the notify flag";
            EXPECT_EQ(CPoint(79, 49), back.m_EndPoint) << "the last dot of the width and height";
            EXPECT_EQ(1u, Direction(back));
            EXPECT_EQ(4u, DataType(back));
            EXPECT_EQ(0x030303u, Colour1(back));
            EXPECT_EQ(0u, FromAddress(back, kMinimum)) << "2.60 keeps no range source";
            EXPECT_DOUBLE_EQ(-10.0, RangeConstant(back, kMinimum));
            // The preset 4 stays although byte 57 holds 9.
            EXPECT_EQ(4u, SecurityNumber(back)) << "2.60 stores no security number";
            EXPECT_EQ(kit.devices.HandleOfText("D300"), ExtraAddress(back));
            EXPECT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN));
            EXPECT_EQ(1u, LowerLimitEnabled(back));
            EXPECT_EQ(1u, UpperLimitEnabled(back));
            if (graph.limitFlags & 0x04)
            {
                EXPECT_EQ(kit.devices.HandleOfText("D500"), LowerLimitAddress(back)) << "bit 0 names bytes 68 to 75";
                EXPECT_EQ(kit.devices.HandleOfText("D400"), UpperLimitAddress(back)) << "bit 1 names bytes 60 to 67";
            }
            else
            {
                EXPECT_DOUBLE_EQ(-5.0, LowerLimit(back));
                EXPECT_DOUBLE_EQ(90.0, UpperLimit(back));
            }
            ASSERT_EQ(graph.bars, back.m_Bars.GetSize());
            // The last bar is looked up through the count, so the case with ten bars checks the
            // tenth. All bars but the first are on D200, so a wrong distance between bars would be
            // noticed here.
            EXPECT_EQ(kit.devices.HandleOfText("D200"), BarAddress(back.m_Bars[graph.bars - 1]));
            EXPECT_EQ(0x010101u, BarColour(back.m_Bars[0], 1));
            EXPECT_EQ(0x040404u, BarColour(back.m_Bars[0], 4));
        });
    return row;
}

std::vector<RecordKindRow> BarGraphRows()
{
    const BarGraphCase cases[] = {
        {"LimitsFromAddresses_TwoBars", 0x07, LimitAddress(400), LimitAddress(500), 2},
        {"ConstantLimits_TenBars", 0x03, LimitValue(90), LimitValue(static_cast<uint32_t>(-5)), 10},
    };
    std::vector<RecordKindRow> rows;
    for (const BarGraphCase& graph : cases)
        rows.push_back(BarGraphRow(graph));
    return rows;
}

std::vector<RecordKindRow> Rows()
{
    // The rows are made before any test runs, so there is no services kit yet. This is why the
    // builders only store functions that are given the kit later, and why those functions hold
    // copies of their case.
    std::vector<RecordKindRow> rows = FigureRows();
    rows.push_back(PictureRow());
    rows.push_back(RectangleRow(1, 2));
    rows.push_back(RectangleRow(3, 3));
    rows.push_back(TextFigureRow(0x22));
    rows.push_back(TextFigureRow(0x01));
    for (const ConditionCase& condition : ConditionCases())
        rows.push_back(TimerRow(condition, 1));
    // The constant interval is tried with the address condition only, since the source of the
    // interval and the kind of the condition do not influence each other in the expected values.
    rows.push_back(TimerRow(ConditionCases()[0], 2));
    for (const ScreenCommandCase& command : ScreenCommandCases())
        rows.push_back(ScreenCommandRow(command));
    for (const RecordKindRow& row : BitCommandRows())
        rows.push_back(row);
    rows.push_back(MessageDisplayRow());
    // Each call returns its own vector, and the loop appends them in this order. A new kind has to
    // be added to one of these lists, otherwise its rows are compiled but never run.
    for (const auto& kind : {ScreenButtonRows(), KeyButtonRows(), BitButtonRows(), WordRows(), PrintAndScriptRows(), LampRows(), PictureDisplayRows(), PieChartRows(), MessageSwitchRows(), NumDisplayRows(), NumInputRows(), ChrInputRows(), CalendarRows(), AlarmListRows(), BarGraphRows()})
        rows.insert(rows.end(), kind.begin(), kind.end());
    for (const auto& kind : {MeterRows(), TrendChartRows(), SelectorSwitchRows(), PotentioMeterRows()})
        rows.insert(rows.end(), kind.begin(), kind.end());
    rows.push_back(AlarmLogRow());
    return rows;
}
} // namespace RecordKindRows260Rows

// Adds nothing of its own. It gives the rows of this format a suite name and takes the services,
// with what conditions need, from the base class.
class RecordKindRows260 : public ConditionRecordKindRows
{
};

TEST_P(RecordKindRows260, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    // The harness does all the work for one row, calling its functions with the kit of the
    // fixture. Each row is a test of its own and so has a fresh fixture; the devices registered
    // for one do not carry over to the next.
    RecordKindHarness::Run(GetParam(), m_services);
}

// The last argument names each instance, so a failing kind can be seen in the test list and run
// alone.
INSTANTIATE_TEST_SUITE_P(Format260, RecordKindRows260, ::testing::ValuesIn(RecordKindRows260Rows::Rows()),
                         RecordKindRowName);

// A condition of stored kind 7 is a number: the head's value over ten, as text, which the
// trigger-condition library checks and keeps.
TEST(ConditionBlock260, ANumberConditionSendsItsValueOverTen)
{
    RecordKindServices kit;
    // Stands in for the trigger-condition library and keeps what it is sent. It must exist before
    // ToEditorObject runs, because the conversion sends the condition there and gets back the
    // number that is looked up below.
    TriggerConditionDouble conditions(kit.services.m_process, kit.devices);
    ExpectedBytes bytes;
    // The lead block, then a 12-byte condition whose first value is 125 and whose kind at byte 8
    // is 7. The interval address written later has device code 0, so this test needs no registered
    // device.
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U32(125).U32(0).U8(7).U8(0).U16(0);
    bytes.U8(16).U8(58).U16(0).U32(0).PaddedText("").U16(0).U8(0).U8(0).U16(10).U16(0);
    RecordKindRows260Rows::Address(bytes, 0, 255, 0);
    ser260::CTimerFileRecord timer;
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { timer.Serialize(ar); });
    // The size the record reports must be the number of bytes it was given, here 12 + 12 + 8 + 4 +
    // 8 + 8 = 52. A kind-7 condition read with a text part behind it would upset this.
    EXPECT_EQ(bytes.Bytes().size(), timer.GetRecordSize());
    TimerRecord editor;
    timer.ToEditorObject(editor);
    EXPECT_EQ(7u, editor.m_Trigger.m_ConditionKind);
    const auto stored = conditions.m_conditions.find(editor.m_Trigger.m_ConditionNumbers[0]);
    // Checked with ASSERT because the next line dereferences the iterator. A condition number that
    // the double does not know would otherwise lead to reading past the end of the map.
    ASSERT_NE(conditions.m_conditions.end(), stored);
    // 125 over ten is 12 in whole numbers: the remaining 5 is dropped and not shown as a decimal.
    EXPECT_EQ(CString("12"), stored->second.m_FirstConditionText);
}

namespace
{
// The rectangles a loaded record hands the representation manager after its conversion (1083).
std::vector<DesignRectItem> HandedRectangles(CPartFileRecord& record, const std::string& bytes,
                                             ScreenObjectRecord& editor)
{
    // The kit, the script and the result all live in this function, so each call starts with an
    // empty list. The caller has to set the record's anchor beforehand, since the rectangles are
    // worked out from it.
    RecordKindServices kit;
    std::vector<DesignRectItem> rects;
    kit.representation.SetScript(
        [&rects](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            if (message != WM_REP_BUILD_LAYOUT_FROM_RECTS)
                return 0;
            const auto& list = *reinterpret_cast<const DesignRectList*>(wParam);
            // The list belongs to the sender of the message and is reached through a pointer in
            // wParam, so its items are copied here while the message is being handled.
            for (INT_PTR i = 0; i < list.m_Items.GetSize(); ++i)
                rects.push_back(list.m_Items[i]);
            return 1;
        });
    // This time the double takes the place of the representation manager itself, not that of the
    // picture manager as in the picture rows. It must be registered before RegisterDesignRects,
    // which sends the list.
    kit.services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, kit.representation.Handle());
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_TRUE(record.RegisterDesignRects(editor));
    return rects;
}

std::array<int32_t, 5> Rect(const DesignRectItem& item)
{
    // Puts the five values into an array, which can be compared and printed as a whole; the order
    // is design number, left, top, right, bottom.
    return {item.m_ElementNumber, item.m_Left, item.m_Top, item.m_Right, item.m_Bottom};
}
} // namespace

// The first layout from the anchor with its size, the second and third from the anchor and their four
// offsets (the left one at byte 12), each with its design number.
TEST(PotentioMeter260, AfterItsConversionItHandsItsThreeLayoutRectangles)
{
    ser260::CPotentioMeterFileRecord meter;
    meter.m_Anchor = {10, 20};
    PotentioMeterRecord editor;
    const std::vector<DesignRectItem> rects =
        HandedRectangles(meter, RecordKindRows260Rows::PotentioMeterBytes(1, 1), editor);
    ASSERT_EQ(3u, rects.size());
    // The first layout ends at its last dot, 10 + 40 - 1 and 20 + 30 - 1. The outer parentheses
    // are needed because the commas within the braces would otherwise split the macro's arguments.
    EXPECT_EQ((std::array<int32_t, 5>{9, 10, 20, 49, 49}), Rect(rects[0]));
    // The offsets are added to the anchor as they are, with no dot taken off: 10 - 3, 20 - 4, 10 +
    // 45 and 20 + 20. The third layout follows the same rule with 1, 2, 30 and 35.
    EXPECT_EQ((std::array<int32_t, 5>{11, 7, 16, 55, 40}), Rect(rects[1]));
    EXPECT_EQ((std::array<int32_t, 5>{12, 11, 22, 40, 55}), Rect(rects[2]));
}

// Mode 1 uses the frame and layer R alone; mode 4 both layers, L first; each with its design number.
TEST(SelectorSwitch260, AfterItsConversionItHandsTheRectanglesOfItsModesLayers)
{
    // Worked out from the anchor (10, 20): layer L from the offsets -2, -3, 50 and 35, layer R
    // from 2, 1, 45 and 40. The first value of each is its design number, 9 for the frame.
    const std::array<int32_t, 5> frame = {9, 10, 20, 49, 49}, left = {11, 8, 17, 60, 55},
                                 right = {12, 12, 21, 55, 60};
    const struct
    {
        uint8_t mode;
        std::vector<std::array<int32_t, 5>> rects;
    } cases[] = {{1, {frame, right}}, {4, {frame, left, right}}};
    for (const auto& c : cases)
    {
        ser260::CSelectorSwitchFileRecord selector;
        selector.m_Anchor = {10, 20};
        SelectorSwitchRecord editor;
        // The two empty points are the expected rectangle, which only the harness row compares;
        // the byte builder does not read them. The anchor in this case is not read either, so it
        // is set on the record above.
        const RecordKindRows260Rows::SelectorCase bytesCase = {"", c.mode, 10, 40, 50, {}, {}, 1};
        std::vector<std::array<int32_t, 5>> rects;
        for (const DesignRectItem& item :
             HandedRectangles(selector, RecordKindRows260Rows::SelectorSwitchBytes(bytesCase), editor))
            rects.push_back(Rect(item));
        // Comparing the two vectors covers the number of rectangles and their order as well. The
        // mode is converted to int because a uint8_t would be printed as a character.
        EXPECT_EQ(c.rects, rects) << int(c.mode);
    }
}
