// The record kinds format 2.40 stores otherwise than 2.30, through the Lobi 2.40 profile's factory: the
// figures of the kinds 0 to 11 counting their last pixel, the screen button's address after the blocks
// of its modes 70 and 71, the word button's copy with its two extra addresses, the picture display's
// four pair addresses and a list of any count, the bar graph's 24-byte caption block and the trend
// chart's tail. Each stream comes from the layout tables: the 2.30 goldens with the blocks 2.40 adds.
#include <gtest/gtest.h>

#include <string>

#include "ConditionRecordKindRows.h"
#include "ExpectedBytes.h"
#include "Format240/Records/CBarGraphFileRecord.h"
#include "Format230/Records/CPictureDisplayFileRecord.h"
#include "Format230/Records/CScreenButtonFileRecord.h"
#include "Format230/Records/CScreenCommandFileRecord.h"
#include "Format240/Records/CTrendChartFileRecord.h"
#include "Format230/Records/CWordButtonFileRecord.h"
#include "Format230/Records/CWordCommandFileRecord.h"
#include "Format230/Records/CFigure230FileRecord.h"
#include "Format260/Records/CFigure260FileRecord.h"
#include "Format260/Records/CRectangleFigureFileRecord.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "Goldens260.h"
#include "Goldens240.h"
#include "RecordKindHarness.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace RecordKinds240Rows
{
constexpr uint8_t kDevice = 1;

template <class Stored, class Editor> RecordKindRow LoadRow(const std::string& name, int32_t typeCode)
{
    RecordKindRow row{"Format240_" + name,   &ser240::kLobi240Profile, typeCode, 0,
                      IsRecordClass<Stored>, IsEditorClass<Editor>};
    row.loadsOnly = true;
    return row;
}

void AddDevices(RecordKindServices& kit)
{
    for (uint32_t number : {100u, 200u, 300u, 400u, 500u})
        kit.devices.Add(kDevice, 0, number, 255, "D" + std::to_string(number));
}

ExpectedBytes& Address(ExpectedBytes& bytes, uint32_t number)
{
    return bytes.TagRef(kDevice, 0, 255, number);
}

// The figures at (10, 20), 30 by 40: the kinds 0 to 11 end at (39, 59), the pie (12) keeps 2.30's (40, 60).
template <class Stored, class Editor>
RecordKindRow FigureRow(const std::string& name, int32_t typeCode, const std::string& bytes, CPoint end)
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.expectedBytes = [bytes] { return bytes; };
    row.checkBack = CheckBack<Editor>(
        [end](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
            EXPECT_EQ(end, back.m_EndPoint);
        });
    return row;
}

template <class Shape> using Figure230 = ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>>;
template <class Shape> using Figure240 = ser230::CFigure230FileRecord<ser260::CFigure260FileRecord<Shape>, false>;

std::vector<RecordKindRow> FigureRows()
{
    return {
        FigureRow<ser230::CFigure230FileRecord<ser260::CRectangleFigureFileRecord, false>, RectangleFigureRecord>(
            "Rectangle_LastPixelCounted", 9, golden230::RectangleFigure(), CPoint(39, 59)),
        FigureRow<Figure240<CEllipseFigureFileRecord>, EllipseFigureRecord>(
            "Ellipse_LastPixelCounted", 10, golden230::RoundFigure(4), CPoint(39, 59)),
        FigureRow<Figure230<CPieFigureFileRecord>, ArcFigureRecord>("Pie_WholeSizeAs230", 12,
                                                                    golden230::RoundFigure(3), CPoint(40, 60)),
    };
}

// A screen change of mode 70 or 71 to screen 12, "Go", its flag byte as given, then the address D300.
std::string ScreenActionWithAddress(uint8_t mode, uint8_t flag)
{
    return golden240::ScreenAction(mode, 12, "Go", flag, {kDevice, 300});
}

// The copy (52): its block, the source D100, the destination D200, then the extras D400 and D500.
std::string CopyWithExtras()
{
    ExpectedBytes copy;
    copy.U8(8 + 4).U8(52).U16(3).U32(0).PaddedText("");
    copy.U8(0x80).U8(2).U8(0).U8(0);
    for (uint32_t number : {100u, 200u, 400u, 500u})
        Address(copy, number);
    return copy.Bytes();
}

template <class Stored, class Editor>
RecordKindRow ButtonRow(const std::string& name, int32_t typeCode, const std::string& body,
                        std::function<void(RecordKindServices&, Editor&)> check,
                        const golden230::ButtonHeadBytes& head = {})
{
    RecordKindRow row = LoadRow<Stored, Editor>(name, typeCode);
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.setUp = AddDevices;
    const std::string bytes = golden230::ButtonHead(head) + body;
    row.expectedBytes = [bytes] { return bytes; };
    row.checkBack = CheckBack<Editor>([check](RecordKindServices& kit, const Editor&, Editor& back)
                                      { check(kit, back); });
    return row;
}

// The label block's stored kinds as they stand on a button: the text 2 is the editor's 3 (2.30: 6), the
// text 6 its 6 (2.30: none), the address 0 its 4, and 7 none.
struct LabelKindCase
{
    const char* name;
    std::string label;
    int32_t editorKind;
};

std::vector<LabelKindCase> LabelKindCases()
{
    std::string text6 = golden230::TextLabel();
    text6[8] = 6;
    return {{"Text2", golden230::TextLabel(), 3},
            {"Text6", text6, 6},
            {"Address0", golden230::AddressLabel(0), 4},
            {"Kind7", golden230::AddressLabel(7), -1}};
}

std::vector<RecordKindRow> ButtonRows()
{
    std::vector<RecordKindRow> rows;
    for (const LabelKindCase& label : LabelKindCases())
    {
        golden230::ButtonHeadBytes head;
        head.label = label.label;
        const int32_t kind = label.editorKind;
        rows.push_back(ButtonRow<ser230::CScreenButtonFileRecord, ScreenButtonRecord>(
            std::string("ScreenButton_Label") + label.name, 503, golden230::ScreenAction(50, 12, "Go"),
            [kind](RecordKindServices&, ScreenButtonRecord& back)
            { EXPECT_EQ(kind, static_cast<int32_t>(back.m_Trigger.m_ConditionKind)); },
            head));
    }
    for (uint8_t mode : {uint8_t(70), uint8_t(71)})
        for (uint8_t flag : {uint8_t(0), uint8_t(1)})
            rows.push_back(ButtonRow<ser230::CScreenButtonFileRecord, ScreenButtonRecord>(
                "ScreenButton_Mode" + std::to_string(mode) + "_Flag" + std::to_string(flag), 503,
                ScreenActionWithAddress(mode, flag),
                [flag](RecordKindServices& kit, ScreenButtonRecord& back)
                {
                    EXPECT_EQ(CString("Go"), back.m_Comment);
                    EXPECT_EQ(flag, back.ScreenNumberAddressFlag());
                    EXPECT_EQ(flag == 1 ? kit.devices.HandleOfText("D300") : 0u, back.ScreenNumberAddressHandle());
                }));
    RecordKindRow word = ButtonRow<ser230::CWordButtonFileRecord, WordButtonRecord>(
        "WordButton_CopyWithTwoExtraAddresses", 502, CopyWithExtras(),
        [](RecordKindServices& kit, WordButtonRecord& back)
        {
            EXPECT_EQ(kit.devices.HandleOfText("D200"), back.DestinationAddress());
            EXPECT_EQ(kit.devices.HandleOfText("D400"), back.FirstExtraAddress());
            EXPECT_EQ(kit.devices.HandleOfText("D500"), back.SecondExtraAddress());
            EXPECT_EQ(1u, back.FirstExtraFlag());
            EXPECT_EQ(1u, back.SecondExtraFlag());
        });
    word.expectedSize = static_cast<uint32_t>(golden230::ButtonHead({}).size() + 8 + 4 + 36);
    rows.push_back(word);
    return rows;
}

// The commands read the same longer bodies behind their label block: the screen change of mode 70 with the
// address in use, and the copy with its extras.
std::vector<RecordKindRow> CommandRows()
{
    RecordKindRow screen = LoadRow<ser230::CScreenCommandFileRecord, ScreenCommandRecord>("ScreenCommand_Mode70", 523);
    RecordKindRow word = LoadRow<ser230::CWordCommandFileRecord, WordCommandRecord>("WordCommand_Copy", 522);
    const std::string screenBytes = golden230::CommandOf(golden230::NoLabel(), ScreenActionWithAddress(70, 1));
    const std::string wordBytes = golden230::CommandOf(golden230::NoLabel(), CopyWithExtras());
    screen.expectedBytes = [screenBytes] { return screenBytes; };
    word.expectedBytes = [wordBytes] { return wordBytes; };
    screen.checkBack = CheckBack<ScreenCommandRecord>(
        [](RecordKindServices& kit, const ScreenCommandRecord&, ScreenCommandRecord& back)
        { EXPECT_EQ(kit.devices.HandleOfText("D300"), back.ScreenNumberAddressHandle()); });
    word.checkBack = CheckBack<WordCommandRecord>(
        [](RecordKindServices& kit, const WordCommandRecord&, WordCommandRecord& back)
        {
            EXPECT_EQ(kit.devices.HandleOfText("D400"), back.FirstExtraAddress());
            EXPECT_EQ(kit.devices.HandleOfText("D500"), back.SecondExtraAddress());
        });
    screen.setUp = word.setUp = AddDevices;
    return {screen, word};
}

// The 2.30 picture display with the four pair addresses (D100 to D400) before its list; its editor's pair
// addresses stay none.
RecordKindRow PictureDisplayRow(uint8_t pictures)
{
    using Stored = ser230::CPictureDisplayFileRecord;
    RecordKindRow row = LoadRow<Stored, PictureDisplayRecord>("PictureDisplay_" + std::to_string(pictures), 510);
    row.setUp = AddDevices;
    const golden240::StoredAddress pairs[4] = {{kDevice, 100}, {kDevice, 200}, {kDevice, 300}, {kDevice, 400}};
    const std::string bytes = golden240::PictureDisplay("Pic", pictures, pairs);
    row.expectedBytes = [bytes] { return bytes; };
    row.placeLoaded = PlaceLoaded<Stored>(
        [pictures](Stored& loaded)
        {
            EXPECT_EQ(pictures, loaded.m_Entries.size());
            EXPECT_EQ(400u, loaded.m_ExtraRefs[3].m_AddressNumber) << "the pairs carried";
        });
    row.checkBack = CheckBack<PictureDisplayRecord>(
        [](RecordKindServices&, const PictureDisplayRecord&, PictureDisplayRecord& back)
        {
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(0u, back.ExtraAddress(i)) << i;
        });
    return row;
}

// The graph of the 2.40 table: its 24-byte caption block and the caption "B".
RecordKindRow BarGraphRow()
{
    using Stored = ser240::CBarGraphFileRecord;
    RecordKindRow row = LoadRow<Stored, BarGraphRecord>("BarGraph_CaptionBlockOf24Bytes", 516);
    const std::string bytes = golden240::BarGraph("Bar");
    row.expectedBytes = [bytes] { return bytes; };
    row.placeLoaded = PlaceLoaded<Stored>(
        [](Stored& loaded)
        {
            EXPECT_EQ(CString("B"), loaded.m_Caption);
            EXPECT_EQ(7, loaded.m_CaptionBlock.m_Colour) << "offset 12";
            EXPECT_EQ(6, loaded.m_CaptionBlock.m_FontCode) << "offset 16";
            EXPECT_EQ(0, loaded.m_CaptionBlock.m_TextNumber) << "not stored: a new graph's";
        });
    return row;
}

// The 2.30 chart, then the limit block (flags 3, the items 40 and 90), the alarm address D100 and two
// scale groups of 28 + 24 bytes and the captions "Up" and "Low".
RecordKindRow TrendChartRow()
{
    using Stored = ser240::CTrendChartFileRecord;
    RecordKindRow row = LoadRow<Stored, TrendChartRecord>("TrendChart_Tail", 517);
    row.setUp = AddDevices;
    const std::string bytes = golden240::TrendChart("Pen", 1, {kDevice, 100});
    row.expectedBytes = [bytes] { return bytes; };
    row.placeLoaded = PlaceLoaded<Stored>(
        [](Stored& loaded)
        {
            EXPECT_EQ(CString("Up"), loaded.m_ScaleGroups[0].m_Text);
            EXPECT_EQ(CString("Low"), loaded.m_ScaleGroups[1].m_Text);
            EXPECT_EQ(100u, loaded.m_AlarmAddress.m_AddressNumber);
        });
    return row;
}

std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows = FigureRows();
    for (const auto& kind : {ButtonRows(), CommandRows()})
        rows.insert(rows.end(), kind.begin(), kind.end());
    for (uint8_t pictures : {uint8_t(0), uint8_t(1), uint8_t(200)})
        rows.push_back(PictureDisplayRow(pictures));
    rows.push_back(BarGraphRow());
    rows.push_back(TrendChartRow());
    return rows;
}
} // namespace RecordKinds240Rows

class RecordKindRows240 : public ConditionRecordKindRows
{
};

TEST_P(RecordKindRows240, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format240, RecordKindRows240, ::testing::ValuesIn(RecordKinds240Rows::Rows()),
                         RecordKindRowName);
