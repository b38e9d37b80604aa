// The format-2.30 rows of the record-kind harness: each kind's bytes from its layout table load with
// their size, give the editor record, store nothing (2.30 is only read) and are refused cut short.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "ConditionRecordKindRows.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "ExpectedBytes.h"
#include "Format230/Records/CButton230FileRecord.h"
#include "Format230/Records/CCommand230FileRecord.h"
#include "Format230/Records/CFigure230FileRecord.h"
#include "Format230/Records/CKeyButtonFileRecord.h"
#include "Format230/Records/CPictureFigureFileRecord.h"
#include "Format230/Records/CScreenButtonFileRecord.h"
#include "Format230/Records/CScreenCommandFileRecord.h"
#include "Format230/Records/CTextFigureFileRecord.h"
#include "Format230/Records/CTimerFileRecord.h"
#include "Format230/Records/CWordButtonFileRecord.h"
#include "Format230/Records/CWordCommandFileRecord.h"
#include "Format230/Records/LabelBlock230.h"
#include "Format260/Records/CBitButtonFileRecord.h"
#include "Format260/Records/CBitCommandFileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CPrintButtonFileRecord.h"
#include "Format260/Records/CPrintCommandFileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "RecordKindHarness.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace RecordKindRows230Rows
{
template <class Stored, class Editor> RecordKindRow LoadRow(const std::string& name, int32_t typeCode)
{
    RecordKindRow row{"Format230_" + name,   &ser230::kLobi230Profile, typeCode, 0,
                      IsRecordClass<Stored>, IsEditorClass<Editor>};
    row.loadsOnly = true;
    return row;
}

// A tag-2 figure of golden230::FigureBlock and its class data: the editor figure has the block's codes
// mapped (style 2, width 5, pattern 6, the colours), keeps its own fill flag and bevel (2.30 carries bytes
// 12 to 15 only), and what the kind checks of its class data.
template <class Shape, class Editor>
RecordKindRow FigureRow(const std::string& name, int32_t typeCode, const std::string& bytes,
                        std::function<void(const Editor&)> checkClassData)
{
    using Stored = ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>>;
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.expectedBytes = [bytes] { return bytes; };
    row.presetBack = RecordKindHarness::PresetBack<Editor>(
        [](Editor& back)
        {
            back.m_Bevel = 3;
            back.m_StyleWords[0] = 5;
        });
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkClassData](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(2, back.m_LineStyle);
            EXPECT_EQ(5, back.m_LineWidth);
            EXPECT_EQ(6, back.m_FillPattern);
            EXPECT_EQ(0x040404u, back.m_LineColour);
            EXPECT_EQ(0x060606u, back.m_SecondColour);
            EXPECT_EQ(5, back.m_StyleWords[0]) << "byte 15 is carried, never a fill flag";
            EXPECT_EQ(3, back.m_Bevel);
            checkClassData(back);
        });
    return row;
}

// The common block's rectangle with its width and height whole.
void ExpectBlockRectangle(const FigureRecord& back)
{
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(40, 60), back.m_EndPoint) << "right = x + width, bottom = y + height";
}

template <class Polygon> RecordKindRow FixedPolygonRow(uint8_t corners, int32_t typeCode)
{
    return FigureRow<Polygon, MultiPointFigureRecord>(
        "FixedPolygon" + std::to_string(corners), typeCode, golden230::FixedPolygon(corners),
        [corners](const MultiPointFigureRecord& back)
        {
            ExpectBlockRectangle(back);
            ASSERT_EQ(corners, back.m_VertexCount);
            ASSERT_EQ(corners, back.m_Vertices.GetSize());
            EXPECT_EQ(CPoint(0, 100), back.m_Vertices[0]);
            EXPECT_EQ(CPoint(corners - 1, 99 + corners), back.m_Vertices[corners - 1]) << "in file order";
        });
}

std::vector<RecordKindRow> FigureRows()
{
    std::vector<RecordKindRow> rows = {
        FigureRow<CLineFigureFileRecord, ColouredFigureRecord>("Line", 0, golden230::LineFigure(),
                                                               [](const ColouredFigureRecord& back)
                                                               {
                                                                   EXPECT_EQ(CPoint(1, 2), back.m_StartPoint);
                                                                   EXPECT_EQ(CPoint(3, 4), back.m_EndPoint);
                                                               }),
        FigureRow<CEllipseFigureFileRecord, EllipseFigureRecord>("Ellipse", 10, golden230::RoundFigure(4),
                                                                 ExpectBlockRectangle),
        FigureRow<CArcFileRecord, ArcFigureRecord>("Arc", 11, golden230::RoundFigure(5),
                                                   [](const ArcFigureRecord& back)
                                                   {
                                                       ExpectBlockRectangle(back);
                                                       EXPECT_EQ(CPoint(1, 2), back.m_ArcStart);
                                                       EXPECT_EQ(CPoint(3, 4), back.m_ArcEnd);
                                                   }),
        FigureRow<CPieFigureFileRecord, ArcFigureRecord>("Pie", 12, golden230::RoundFigure(3),
                                                         [](const ArcFigureRecord& back)
                                                         {
                                                             ExpectBlockRectangle(back);
                                                             EXPECT_EQ(CPoint(3, 4), back.m_ArcEnd);
                                                         }),
        FigureRow<CPaintFigureFileRecord, ColouredFigureRecord>("PaintFill", 6, golden230::PaintFigure(),
                                                                [](const ColouredFigureRecord& back)
                                                                { EXPECT_EQ(CPoint(15, 25), back.m_StartPoint); }),
        FigureRow<CPolylineFigureFileRecord, MultiPointFigureRecord>(
            "Polyline", 1, golden230::PointListFigure(1),
            [](const MultiPointFigureRecord& back)
            {
                ExpectBlockRectangle(back);
                ASSERT_EQ(3, back.m_Vertices.GetSize()) << "n + 1 points";
                EXPECT_EQ(CPoint(70, 71), back.m_Vertices[2]);
            }),
        FigureRow<CPolygonFigureFileRecord, MultiPointFigureRecord>(
            "Polygon", 2, golden230::PointListFigure(2),
            [](const MultiPointFigureRecord& back)
            {
                ASSERT_EQ(2, back.m_Vertices.GetSize()) << "n points: the last closes the figure";
                EXPECT_EQ(CPoint(60, 61), back.m_Vertices[1]);
            }),
    };
    rows.push_back(FixedPolygonRow<CFixedPolygon3FileRecord>(3, 3));
    rows.push_back(FixedPolygonRow<CFixedPolygon4FileRecord>(4, 4));
    rows.push_back(FixedPolygonRow<CFixedPolygon5FileRecord>(5, 5));
    rows.push_back(FixedPolygonRow<CFixedPolygon7FileRecord>(6, 7));
    rows.push_back(FixedPolygonRow<CFixedPolygon8FileRecord>(8, 8));
    return rows;
}

// The sizes of the layout table, and the codes the 2.30 tables map otherwise than 2.60's: line style 7
// and fill pattern 5 and 7 give -1, 1 and 1.
RecordKindRow FigureCodesRow()
{
    using Stored = ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<CLineFigureFileRecord>>;
    RecordKindRow row = LoadRow<Stored, ColouredFigureRecord>("Line_CodesOutsideTheTables", 0);
    row.expectedBytes = []
    {
        std::string bytes = golden230::LineFigure();
        bytes[2] = 7;  // line style
        bytes[19] = 7; // fill pattern
        return bytes;
    };
    row.expectedSize = 28;
    row.checkBack = CheckBack<ColouredFigureRecord>(
        [](RecordKindServices&, const ColouredFigureRecord&, ColouredFigureRecord& back)
        {
            EXPECT_EQ(-1, back.m_LineStyle);
            EXPECT_EQ(1, back.m_FillPattern) << "2.30 knows no pattern 7";
        });
    return row;
}

RecordKindRow RectangleRow()
{
    using Stored = ser230::CFigure230FileRecord<ser260::CRectangleFigureFileRecord>;
    RecordKindRow row = LoadRow<Stored, RectangleFigureRecord>("Rectangle", 9);
    row.expectedBytes = [] { return golden230::RectangleFigure(); };
    row.expectedSize = 32;
    row.checkBack = CheckBack<RectangleFigureRecord>(
        [](RecordKindServices&, const RectangleFigureRecord&, RectangleFigureRecord& back)
        {
            EXPECT_EQ(9, back.m_TypeCode);
            ExpectBlockRectangle(back);
            EXPECT_EQ(2, back.m_CornerKind);
            EXPECT_EQ(6, back.m_CornerSize);
        });
    return row;
}

// The picture number through the picture manager (file number 5 is the editor's 70); 2.30 stores no
// picture flag, so byte 1's 0x80 leaves the editor's own.
RecordKindRow PictureRow()
{
    using Stored = ser230::CPictureFigureFileRecord;
    RecordKindRow row = LoadRow<Stored, PictureFigureRecord>("PictureFigure", 14);
    row.setUp = [](RecordKindServices& kit)
    {
        kit.representation.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_GET_PICTURE_OF_FILE_NUMBER || wParam != 5)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 70;
                return 1;
            });
        kit.services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, kit.representation.Handle());
    };
    row.expectedBytes = [] { return golden230::PictureFigure(); };
    row.expectedSize = 12;
    row.presetBack = RecordKindHarness::PresetBack<PictureFigureRecord>([](PictureFigureRecord& back)
                                                                       { back.m_SecondPictureWord = 7; });
    row.checkBack = CheckBack<PictureFigureRecord>(
        [](RecordKindServices&, const PictureFigureRecord&, PictureFigureRecord& back)
        {
            EXPECT_EQ(14, back.m_TypeCode);
            ExpectBlockRectangle(back);
            EXPECT_EQ(70, back.m_PictureNumber);
            EXPECT_EQ(7, back.m_SecondPictureWord);
        });
    return row;
}

// A text of 4 characters takes the 32-byte block, the characters and 4 zero bytes; the block holds no
// frame bytes, so the editor's frame settings stay.
RecordKindRow TextFigureRow()
{
    using Stored = ser230::CTextFigureFileRecord;
    RecordKindRow row = LoadRow<Stored, TextFigureRecord>("TextFigure", 13);
    row.expectedBytes = [] { return golden230::TextFigure("abcd"); };
    row.expectedSize = 40;
    row.presetBack = RecordKindHarness::PresetBack<TextFigureRecord>(
        [](TextFigureRecord& back)
        {
            back.m_DisplayOption = 1;
            back.m_FixedFrame = 1;
        });
    row.checkBack = CheckBack<TextFigureRecord>(
        [](RecordKindServices&, const TextFigureRecord&, TextFigureRecord& back)
        {
            EXPECT_EQ(13, back.m_TypeCode);
            EXPECT_EQ(CString("abcd"), back.m_FigureText);
            EXPECT_EQ(CPoint(6, 7), back.m_StartPoint) << "right-aligned and at the bottom: one dot on";
            EXPECT_EQ(CPoint(15, 10), back.m_EndPoint);
            EXPECT_EQ(0x010101u, back.m_TextColour);
            EXPECT_EQ(1, back.m_MessageFlag);
            EXPECT_EQ(12, back.m_MessageNumber);
            EXPECT_EQ(1, back.m_DisplayOption);
            EXPECT_EQ(1, back.m_FixedFrame);
        });
    return row;
}

constexpr uint8_t kDevice = 1;

// An 8-byte device address whose station byte (9) and byte 3 hold values 2.30 does not use.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(9).U8(bit).U8(7).U32(number);
}

void AddDevices(RecordKindServices& kit)
{
    for (uint32_t number : {100u, 200u, 300u})
        kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
    kit.devices.Add(kDevice, 0, 5, 3, "M5.3");
}

// The label blocks of golden230 and the editor's label source they give on a timer and on a command
// that keeps the first text kind (the bit command), with the label format a text label gives.
struct LabelCase
{
    const char* name;
    std::string block;
    int32_t timerKind;
    int32_t commandKind;
    int32_t format; // checked for the text kinds
};

std::vector<LabelCase> LabelCases()
{
    // mode 6 is no 2.30 mode: its head's count word 4 names no text, which follows only mode 2
    const std::string mode6 = ExpectedBytes().U32(4).U32(0).U8(6).U8(0).U8(10).U8(0).Bytes();
    return {
        {"NoLabel", golden230::NoLabel(), 0, 0, 0},
        {"AddressMode0", golden230::AddressLabel(0), 1, 4, 0},
        {"AddressMode1", golden230::AddressLabel(1), 2, 5, 0},
        {"TextLabel", golden230::TextLabel(10), 6, 3, 2},
        {"TextLabel_Format13", golden230::TextLabel(13), 6, 3, -1},
        {"Mode6", mode6, -1, -1, 0},
    };
}

void ExpectLabel(const TriggerConditionSetting& trigger, int32_t kind, int32_t format)
{
    EXPECT_EQ(kind, static_cast<int32_t>(trigger.m_ConditionKind));
    if (kind == 3 || kind == 6)
    {
        EXPECT_EQ(format, trigger.m_ModeWord) << "the label format from byte 10";
    }
}

// A command of the label and body at (10, 20): 20 by 20, its comment.
template <class Stored, class Editor>
RecordKindRow CommandRow(const std::string& name, int32_t typeCode, const std::string& label, const std::string& body,
                         std::function<void(RecordKindServices&, Editor&)> checkBody)
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddDevices;
    row.expectedBytes = [label, body] { return golden230::CommandOf(label, body); };
    row.expectedSize = static_cast<uint32_t>(12 + label.size() + body.size());
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkBody](RecordKindServices& kit, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            checkBody(kit, back);
        });
    return row;
}

// A timer "Cycle" of value 3 and constant 1500, the source and option bytes 1 and an address D200 in the
// bytes 2.30 carries only: the editor's source, option and address stay.
RecordKindRow TimerRow(const LabelCase& label)
{
    ExpectedBytes body;
    body.U8(16).U8(58).U16(4).U32(0).PaddedText("Cycle").U16(3).U8(1).U8(1).U16(1500).U16(0);
    Address(body, kDevice, 255, 200);
    RecordKindRow row = CommandRow<ser230::CTimerFileRecord, TimerRecord>(
        std::string("Timer_") + label.name, 524, label.block, body.Bytes(),
        [label](RecordKindServices&, TimerRecord& back)
        {
            EXPECT_EQ(CString("Cycle"), back.m_Comment);
            EXPECT_EQ(3, back.SettingA());
            EXPECT_EQ(1500u, back.ConstantTime());
            EXPECT_EQ(2u, back.TimeSource());
            EXPECT_EQ(3u, back.TimerOption());
            EXPECT_EQ(44u, back.TimeAddressHandle());
            ExpectLabel(back.m_Trigger, label.timerKind, label.format);
        });
    row.presetBack = RecordKindHarness::PresetBack<TimerRecord>(
        [](TimerRecord& back)
        {
            back.TimeSource() = 2;
            back.TimerOption() = 3;
            back.TimeAddressHandle() = 44;
        });
    return row;
}

// A bit command "Set" (object number 6, head flag 1) of the operation value and flag byte, its operated
// bit M5.3, and the editor's operation it gives (the default 7 where none).
RecordKindRow BitCommandRow(const LabelCase& label, uint32_t value, uint8_t flags, int32_t operation)
{
    using Stored = ser230::CCommand230FileRecord<ser260::CBitCommandFileRecord>;
    const std::string text = ExpectedBytes().PaddedText("Set").Bytes();
    ExpectedBytes body;
    body.U8(static_cast<uint8_t>(8 + text.size())).U8(51).U16(6).U32(1).Raw(text);
    body.U8(flags).U8(0).U8(0).U8(0).U32(value).U32(0);
    Address(body, kDevice, 3, 5).U32(0);
    RecordKindRow row = CommandRow<Stored, BitCommandRecord>(
        "BitCommand_" + std::string(label.name) + "_Value" + std::to_string(value) + "_Flags" + std::to_string(flags),
        521, label.block, body.Bytes(),
        [label, operation](RecordKindServices& kit, BitCommandRecord& back)
        {
            EXPECT_EQ(CString("Set"), back.m_Comment);
            EXPECT_EQ(operation, back.OperationCode());
            EXPECT_EQ(kit.devices.HandleOfText("M5.3"), back.OperationAddress());
            ExpectLabel(back.m_Trigger, label.commandKind, label.format);
        });
    row.presetBack = RecordKindHarness::PresetBack<BitCommandRecord>([](BitCommandRecord& back) { back.OperationCode() = 7; });
    return row;
}

// The screen changes of the screen command and button: the mode, the target, and the editor's kind,
// target and position they give (no screen number from an address: 2.30 stores none).
struct ScreenCase
{
    const char* name;
    uint8_t mode;
    int16_t target;
    uint32_t kind;
    int16_t x, y; // the command's; the button's kind 71 takes the frame block's pair (11, 12)
};

const ScreenCase kScreenCases[] = {
    {"Direct_Minus1", 50, -1, 10, 0, 0},
    {"Direct_Screen7", 50, 7, 1, 0, 0},
    {"Popup_7000", 70, 7000, 4, 5, 6},
    {"Anchored_7000", 71, 7000, 5, 0, 0},
    {"Anchored_Screen9", 71, 9, 3, 0, 0},
};

void ExpectScreenChange(const ScreenCase& change, ScreenCommandRecord& back)
{
    EXPECT_EQ(change.kind, back.ScreenOperationKind());
    if (change.kind != 10)
    {
        EXPECT_EQ(static_cast<uint16_t>(change.target), back.TargetScreen());
    }
    EXPECT_EQ(change.x, back.PopupX());
    EXPECT_EQ(change.y, back.PopupY());
    EXPECT_EQ(0u, back.ScreenNumberAddressFlag());
    EXPECT_EQ(0u, back.ScreenNumberAddressHandle());
}

// A word operation "Put" of one kind code: the tail after the head and comment, and what it gives.
struct WordCase
{
    const char* name;
    uint8_t code;
    std::string tail;
    std::function<void(RecordKindServices&, WordCommandRecord&)> check;
};

std::vector<WordCase> WordCases()
{
    ExpectedBytes constant; // data format code 1 (the editor's 4), constant 42, one word
    constant.U8(0xC1).U8(0).U8(0).U8(0).U32(42).U32(0);
    Address(constant, kDevice, 255, 200).U8(1).U8(0).U16(0);
    ExpectedBytes copy; // transfer mode 2; byte 0 would name both extra addresses in 2.60
    copy.U8(0x83).U8(2).U8(0).U8(0);
    Address(copy, kDevice, 255, 100);
    Address(copy, kDevice, 255, 200);
    ExpectedBytes fromAddress; // 0x49: data format code 9, the operand an address
    fromAddress.U8(0x49).U8(0).U8(2).U8(0);
    Address(fromAddress, kDevice, 255, 100);
    Address(fromAddress, kDevice, 255, 300);
    Address(fromAddress, kDevice, 255, 200);
    ExpectedBytes fromConstant; // 0x0A: data format code 10, the operand the constant 77
    fromConstant.U8(0x0A).U8(0).U8(1).U8(0);
    Address(fromConstant, kDevice, 255, 100);
    fromConstant.U32(77).U32(0);
    Address(fromConstant, kDevice, 255, 200);
    return {
        {"Constant", 51, constant.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(0, back.OperationCode());
             EXPECT_EQ(4, back.DataType());
             EXPECT_DOUBLE_EQ(42.0, back.FirstValue());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress()) << "the station byte is not used";
         }},
        {"Copy_TransferMode2", 52, copy.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(5, back.OperationCode());
             EXPECT_EQ(2, back.DataType()) << "transfer mode 2";
             EXPECT_EQ(0, back.FirstExtraFlag()) << "2.30 stores no extra address";
             EXPECT_EQ(0, back.SecondExtraFlag());
             EXPECT_EQ(kit.devices.HandleOfText("D100"), back.SourceAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
         }},
        {"Arithmetic_0x49_OperandAddress", 56, fromAddress.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(7, back.OperationCode()) << "the stored operation 2";
             EXPECT_EQ(5, back.DataType()) << "data format code 9";
             EXPECT_EQ(1, back.OperandIsAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D100"), back.OperandAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D300"), back.SourceAddress());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
         }},
        {"Arithmetic_0x0A_Constant", 56, fromConstant.Bytes(),
         [](RecordKindServices& kit, WordCommandRecord& back)
         {
             EXPECT_EQ(6, back.OperationCode()) << "the stored operation 1";
             EXPECT_EQ(2, back.DataType()) << "data format code 10";
             EXPECT_EQ(0, back.OperandIsAddress());
             EXPECT_DOUBLE_EQ(77.0, back.FirstValue());
             EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
         }},
    };
}

// The word tail behind the head (object number 3, head flag 0) and the padded comment.
std::string WordBody(uint8_t code, const std::string& comment, const std::string& tail)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + text.size())).U8(code).U16(3).U32(0);
    return bytes.Raw(text).Raw(tail).Bytes();
}

// The print settings block of the mode, its two switches on.
std::string PrintBody(uint8_t mode)
{
    ExpectedBytes bytes;
    bytes.U8(8).U8(72).U16(2).U32(1).PaddedText("Prn");
    return bytes.U8(mode).U8(1).U16(0).U8(1).U8(0).U16(0).Bytes();
}

std::vector<RecordKindRow> CommandRows()
{
    std::vector<RecordKindRow> rows;
    for (const LabelCase& label : LabelCases())
    {
        rows.push_back(TimerRow(label));
        rows.push_back(BitCommandRow(label, 1, 0x30, 2));
    }
    rows.push_back(BitCommandRow(LabelCases()[1], 0, 0x10, 1));
    rows.push_back(BitCommandRow(LabelCases()[1], 2, 0x10, 7));
    for (const ScreenCase& change : kScreenCases)
        rows.push_back(CommandRow<ser230::CScreenCommandFileRecord, ScreenCommandRecord>(
            std::string("ScreenCommand_") + change.name, 523, golden230::TextLabel(),
            golden230::ScreenAction(change.mode, change.target, "Go"),
            [change](RecordKindServices&, ScreenCommandRecord& back)
            {
                EXPECT_EQ(CString("Go"), back.m_Comment);
                ExpectScreenChange(change, back);
                ExpectLabel(back.m_Trigger, 3, 2);
            }));
    for (const WordCase& word : WordCases())
        rows.push_back(CommandRow<ser230::CWordCommandFileRecord, WordCommandRecord>(
            std::string("WordCommand_") + word.name, 522, golden230::AddressLabel(0), WordBody(word.code, "Put", word.tail),
            [word](RecordKindServices& kit, WordCommandRecord& back)
            {
                EXPECT_EQ(CString("Put"), back.m_Comment);
                EXPECT_EQ(4, static_cast<int32_t>(back.m_Trigger.m_ConditionKind));
                word.check(kit, back);
            }));
    for (uint8_t mode : {uint8_t(128), uint8_t(64)})
    {
        const uint32_t expected = mode == 128 ? 2 : 7;
        RecordKindRow print = CommandRow<ser230::CCommand230FileRecord<ser260::CPrintCommandFileRecord>, PrintCommandRecord>(
            "PrintCommand_Mode" + std::to_string(mode), 530, golden230::NoLabel(), PrintBody(mode),
            [expected](RecordKindServices&, PrintCommandRecord& back)
            {
                EXPECT_EQ(CString("Prn"), back.m_Comment);
                EXPECT_EQ(expected, back.PrintMode()) << "mode 64 keeps the editor's";
                EXPECT_EQ(1u, back.FirstPrintOption());
                EXPECT_EQ(1u, back.SecondPrintOption());
            });
        print.presetBack = RecordKindHarness::PresetBack<PrintCommandRecord>([](PrintCommandRecord& back) { back.PrintMode() = 7; });
        rows.push_back(print);
    }
    return rows;
}

// A button at (10, 20), 40 by 30, value 9, the flag byte 1 and the operation address D100, a library
// design (state display kind 1) of V1 5 and V2 6 whose lists (one and two items) are applied although
// block C's byte 8 is 3, colours 1 and 2, font code 1, the texts "Off" and "On", and a text label.
golden230::ButtonHeadBytes ButtonHeadOf(uint8_t mode = 0)
{
    golden230::ButtonHeadBytes head;
    head.a0 = 11;
    head.a2 = 12;
    head.mode = mode;
    head.device = kDevice;
    head.address = 100;
    head.v1 = 5;
    head.v2 = 6;
    head.firstList = {0x03000201};
    head.secondList = {0x06000504, 0x09000807};
    head.label = golden230::TextLabel();
    return head;
}

void ExpectButtonHead(RecordKindServices& kit, ButtonPartsRecord& back)
{
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(50, 50), back.m_EndPoint) << "the anchor plus width and height";
    EXPECT_EQ(0, ButtonEditorFields::DesignFlag(back)) << "V1 is not 0";
    EXPECT_EQ(0, back.m_AppearanceMode) << "state display kind 1 of state mode 0";
    EXPECT_EQ(5, ButtonEditorFields::DesignA(back));
    EXPECT_EQ(6, ButtonEditorFields::DesignB(back));
    EXPECT_EQ(1u, ButtonEditorFields::Code(back)) << "the flag byte";
    EXPECT_EQ(9, ButtonEditorFields::Value(back));
    EXPECT_EQ(kit.devices.HandleOfText("D100"), back.m_ReferenceHandle);
    EXPECT_EQ(0x010101u, back.m_ButtonColour);
    EXPECT_EQ(0x020202u, back.m_OnStateColour);
    EXPECT_EQ(2u, back.TextAttribute()) << "font code 1";
    EXPECT_EQ(5u, ButtonEditorFields::HorizontalAlignment(back));
    EXPECT_EQ(8u, ButtonEditorFields::VerticalAlignment(back));
    EXPECT_EQ(0u, back.m_OffStateMessageNumber);
    EXPECT_EQ(CString("Off"), back.m_OffStateText);
    EXPECT_EQ(CString("On"), back.m_OnStateText);
    ExpectLabel(back.m_Trigger, 6, 2);
    ASSERT_EQ(1, kit.designs.m_designs.Count(WM_REP_APPLY_DESIGN)) << "2.30 always applies the lists";
    EXPECT_EQ(2, kit.designs.m_applied.m_SecondCount);
    EXPECT_EQ(5, kit.designs.m_applied.m_FirstValue) << "V1";
}

template <class Stored, class Editor>
RecordKindRow ButtonRow(const std::string& name, int32_t typeCode, const golden230::ButtonHeadBytes& head,
                        const std::string& body, std::function<void(RecordKindServices&, Editor&)> checkBody)
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddDevices;
    const std::string bytes = golden230::ButtonHead(head) + body;
    row.expectedBytes = [bytes] { return bytes; };
    row.checkBack = CheckBack<Editor>(
        [typeCode, checkBody](RecordKindServices& kit, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            ExpectButtonHead(kit, back);
            checkBody(kit, back);
        });
    return row;
}

// The key, bit or word body: the head (object number 4, head flag 1) and comment, then the tail.
ExpectedBytes OperationBody(uint8_t kindCode, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    return ExpectedBytes().U8(static_cast<uint8_t>(8 + text.size())).U8(kindCode).U16(4).U32(1).Raw(text);
}

std::vector<RecordKindRow> ButtonRows()
{
    std::vector<RecordKindRow> rows;
    for (const ScreenCase& change : kScreenCases)
        rows.push_back(ButtonRow<ser230::CScreenButtonFileRecord, ScreenButtonRecord>(
            std::string("ScreenButton_") + change.name, 503, ButtonHeadOf(),
            golden230::ScreenAction(change.mode, change.target, "Go"),
            [change](RecordKindServices&, ScreenButtonRecord& back)
            {
                ScreenCase button = change;
                if (change.mode == 71)
                {
                    button.x = 11;
                    button.y = 12;
                }
                EXPECT_EQ(CString("Go"), back.m_Comment);
                EXPECT_EQ(button.kind, back.ScreenOperationKind());
                EXPECT_EQ(button.x, back.PopupX());
                EXPECT_EQ(button.y, back.PopupY());
                EXPECT_EQ(0u, back.ScreenNumberAddressHandle());
            }));
    for (const auto& [stored, editor] : {std::pair<int32_t, int32_t>{130, 130}, {242, 0xFFF2}, {243, 0xFFF3}})
    {
        ExpectedBytes body = OperationBody(51, "Key");
        body.U8(0).U8(0).U8(1).U8(0).I32(stored).I32(77);
        Address(body, 0, 255, 0).U8(0).U8(6).U16(0); // byte 1 of the word: 2.60's data type 6
        rows.push_back(ButtonRow<ser230::CKeyButtonFileRecord, KeyButtonRecord>(
            "KeyButton_Code" + std::to_string(stored), 504, ButtonHeadOf(), body.Bytes(),
            [editor](RecordKindServices&, KeyButtonRecord& back)
            {
                EXPECT_EQ(CString("Key"), back.m_Comment);
                EXPECT_EQ(editor, back.KeyCode());
                EXPECT_EQ(1, back.KeyTarget()) << "the key flag";
            }));
    }
    for (const auto& [mode, operation] : {std::pair<uint8_t, int32_t>{0x00, 2}, {0x04, 3}})
    {
        ExpectedBytes body = OperationBody(51, "Bit");
        body.U8(0x30).U8(0).U8(0).U8(0).U32(1).U32(0);
        Address(body, kDevice, 3, 5).U32(0);
        rows.push_back(ButtonRow<ser230::CButton230FileRecord<ser260::CBitButtonFileRecord>, BitButtonRecord>(
            "BitButton_Value1_Bit20_Mode" + std::to_string(mode), 501, ButtonHeadOf(mode), body.Bytes(),
            [operation](RecordKindServices& kit, BitButtonRecord& back)
            {
                EXPECT_EQ(CString("Bit"), back.m_Comment);
                EXPECT_EQ(operation, back.OperationCode());
                EXPECT_EQ(kit.devices.HandleOfText("M5.3"), back.OperationAddress());
            }));
    }
    // kind 52 of an empty comment: the button head and 32 bytes (head 8, comment 4, tail 20)
    RecordKindRow word = ButtonRow<ser230::CWordButtonFileRecord, WordButtonRecord>(
        "WordButton_Copy_EmptyComment", 502, ButtonHeadOf(), WordBody(52, "", WordCases()[1].tail),
        [](RecordKindServices& kit, WordButtonRecord& back)
        {
            EXPECT_EQ(5, back.OperationCode());
            EXPECT_EQ(2u, back.DataType());
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
        });
    word.expectedSize = static_cast<uint32_t>(golden230::ButtonHead(ButtonHeadOf()).size() + 32);
    rows.push_back(word);
    RecordKindRow print = ButtonRow<ser230::CButton230FileRecord<ser260::CPrintButtonFileRecord>, PrintButtonRecord>(
        "PrintButton_Mode64_KeepsTheEditors", 526, ButtonHeadOf(), PrintBody(64),
        [](RecordKindServices&, PrintButtonRecord& back)
        {
            EXPECT_EQ(CString("Prn"), back.m_Comment);
            EXPECT_EQ(7u, back.PrintMode());
            EXPECT_EQ(1u, back.SecondPrintOption());
        });
    print.presetBack = RecordKindHarness::PresetBack<PrintButtonRecord>([](PrintButtonRecord& back) { back.PrintMode() = 7; });
    rows.push_back(print);
    return rows;
}

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = FigureRows();
    for (const RecordKindRow& row : {FigureCodesRow(), RectangleRow(), PictureRow(), TextFigureRow()})
        rows.push_back(row);
    for (const auto& kind : {CommandRows(), ButtonRows()})
        rows.insert(rows.end(), kind.begin(), kind.end());
    return rows;
}
} // namespace RecordKindRows230Rows

class RecordKindRows230 : public ConditionRecordKindRows
{
};

TEST_P(RecordKindRows230, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format230, RecordKindRows230, ::testing::ValuesIn(RecordKindRows230Rows::Rows()),
                         RecordKindRowName);

// A text label's code and text are read whole (12 + 4 code bytes + 4 + 11 characters), its zero bytes
// dropped, and the user-interface text 5290 in it becomes text 5192 ("T5290" and "T5192" from the string
// double).
TEST(LabelBlock230, ATextLabelTakesTheEditorsTextForTheStoredOne)
{
    ServiceDoubles services;
    ExpectedBytes bytes;
    bytes.U32(4).U32(0).U8(2).U8(0).U8(10).U8(0).Raw("ABCD").U16(11).U16(0).Raw(std::string("D100 \0T5290", 11));
    ser260::ConditionBlock260 block;
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { ser230::ReadLabelBlock(ar, block, TYPE_BIT_COMMAND); });
    EXPECT_EQ(CString("D100 T5192"), block.m_Text);
    EXPECT_EQ(bytes.Bytes().size(), block.Size());
    EXPECT_EQ(2, block.m_Head.m_Kind) << "a bit command keeps the first text kind";
    EXPECT_EQ(10, block.m_Head.m_DataType) << "the format code of byte 10";
}
