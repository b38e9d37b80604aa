// The series rules read inside the shared part conversions, on the two 4.50 profiles: one table of
// (series row, kind, editor values, stored values) for each rule. A Rask numeric input magnifies every
// font and stores the default font code, where a Seva one stores a size font's code and size; a Rask lamp
// stores its area in the scaled size and its inner size one greater, where a Seva lamp stores the area as
// drawn; a Rask pie chart knows the codes of the four data types of the older panels only; a Rask
// selector switch gives an empty position the scale bytes 1 and 1, a Rask text figure reads its second
// placement code from three bits, a Rask figure scales its size with its last pixel, and a Rask timer
// stores a kind-2 address's number as it is; a Rask picture display shows the second kind on the later
// models where a Seva one shows the first on the older models; a Rask button keeps the font code 8,
// and a Rask lamp's or button's label or text figure rendered in a font the panel lacks keeps its
// scales.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace SeriesConversions450Test
{
const FormatProfile& kRask = ser450::kRask450Profile;
const FormatProfile& kSeva = ser450::kSeva450Profile;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The profile's own record of the kind, told its profile as a screen document tells it.
template <class Record> std::unique_ptr<Record> Made(const FormatProfile& profile, int32_t kind)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(kind, 0));
    record->SetProfile(profile);
    auto* typed = dynamic_cast<Record*>(record.get());
    EXPECT_NE(nullptr, typed) << profile.series->name << " " << kind;
    if (typed != nullptr)
        record.release();
    return std::unique_ptr<Record>(typed);
}

// The stored bytes loaded into a fresh record of the profile, which stores them back unchanged.
template <class Record>
std::unique_ptr<Record> LoadedBack(const FormatProfile& profile, int32_t kind, const std::string& bytes)
{
    std::unique_ptr<Record> loaded = Made<Record>(profile, kind);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(bytes, Store(*loaded)) << profile.series->name;
    return loaded;
}

class SeriesConversions450 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
};

NumInputRecord EditorInput(uint8_t fontCode)
{
    NumInputRecord input;
    input.NameText() = "I1";
    input.m_EndPoint = CPoint(60, 20);
    NumInputFields::FontCode(input) = fontCode;
    NumericEditorFields::OutlineFontSize(input) = 20;
    NumericEditorFields::MagnifyX(input) = 3;
    NumericEditorFields::MagnifyY(input) = 2;
    return input;
}

TEST_F(SeriesConversions450, ANumericInputStoresASizeFontByItsSizeOnlyOnTheSevaRow)
{
    const struct
    {
        const FormatProfile* profile;
        uint8_t editorCode;
        uint8_t code, vertical, horizontal;
    } cases[] = {{&kRask, 34, 1, 2, 3}, {&kRask, 50, 1, 2, 3},   {&kRask, 66, 1, 2, 3},
                 {&kRask, 5, 1, 2, 3},  {&kSeva, 34, 34, 0, 20}, {&kSeva, 66, 66, 0, 20},
                 {&kSeva, 5, 5, 2, 3}};
    for (const auto& c : cases)
    {
        NumInputRecord input = EditorInput(c.editorCode);
        std::unique_ptr<CNumInputFileRecord> record = Made<CNumInputFileRecord>(*c.profile, TYPE_NUM_INPUT);
        record->FromEditorObject(input);
        const char* series = c.profile->series->name;
        EXPECT_EQ(c.code, record->m_Setting.m_FontCode) << series << int(c.editorCode);
        EXPECT_EQ(c.vertical, record->m_Setting.m_VerticalScale) << series << int(c.editorCode);
        EXPECT_EQ(c.horizontal, record->m_Setting.m_HorizontalScale) << series << int(c.editorCode);
    }
}

TEST_F(SeriesConversions450, ANumericInputReadsASizeFontByItsMagnificationOnTheRaskRow)
{
    // Stored: font code 34, vertical byte 2, horizontal byte 3; the editor held code 7 and size 20.
    for (const FormatProfile* profile : {&kRask, &kSeva})
    {
        NumInputRecord input = EditorInput(1);
        std::unique_ptr<CNumInputFileRecord> record = Made<CNumInputFileRecord>(*profile, TYPE_NUM_INPUT);
        record->FromEditorObject(input);
        record->m_Setting.m_FontCode = 34;
        record->m_Setting.m_VerticalScale = 2;
        record->m_Setting.m_HorizontalScale = 3;
        std::unique_ptr<CNumInputFileRecord> loaded =
            LoadedBack<CNumInputFileRecord>(*profile, TYPE_NUM_INPUT, Store(*record));
        NumInputRecord back = EditorInput(7);
        NumericEditorFields::MagnifyX(back) = NumericEditorFields::MagnifyY(back) = 1;
        loaded->ToEditorObject(back);
        const bool rask = profile == &kRask;
        const char* series = profile->series->name;
        EXPECT_EQ(rask ? 7 : 34, NumInputFields::FontCode(back)) << series;
        EXPECT_EQ(rask ? 20 : 3, NumericEditorFields::OutlineFontSize(back)) << series;
        EXPECT_EQ(rask ? 3 : 1, NumericEditorFields::MagnifyX(back)) << series;
        EXPECT_EQ(rask ? 2 : 1, NumericEditorFields::MagnifyY(back)) << series;
    }
}

TEST_F(SeriesConversions450, ALampStoresItsAreaScaledOnTheRaskRowAndAsDrawnOnTheSeva)
{
    const struct
    {
        const FormatProfile* profile;
        uint32_t conversionMode; // 1: no model conversion
        uint16_t areaWidth, areaHeight, width, height;
    } cases[] = {{&kRask, 0, 200, 100, 201, 101},
                 {&kSeva, 0, 100, 50, 201, 101},
                 {&kRask, 1, 100, 50, 101, 51},
                 {&kSeva, 1, 100, 50, 101, 51}};
    for (const auto& c : cases)
    {
        m_services.m_conversionScaleMode = c.conversionMode; // a conversion doubles every pair
        LampRecord lamp;
        lamp.NameText() = "Pilot";
        lamp.m_StartPoint = CPoint(0, 0);
        lamp.m_EndPoint = CPoint(100, 50);
        std::unique_ptr<CLampFileRecord> record = Made<CLampFileRecord>(*c.profile, TYPE_LAMP);
        record->FromEditorObject(lamp);
        const char* series = c.profile->series->name;
        EXPECT_EQ(c.areaWidth, record->m_State.m_AreaWidth) << series << c.conversionMode;
        EXPECT_EQ(c.areaHeight, record->m_State.m_AreaHeight) << series << c.conversionMode;
        EXPECT_EQ(c.width, record->m_State.m_Width) << series << c.conversionMode;
        EXPECT_EQ(c.height, record->m_State.m_Height) << series << c.conversionMode;
        EXPECT_EQ(0, record->m_State.m_AreaLeft);
        EXPECT_EQ(0, record->m_State.m_AreaTop);

        std::unique_ptr<CLampFileRecord> loaded =
            LoadedBack<CLampFileRecord>(*c.profile, TYPE_LAMP, Store(*record));
        LampRecord back;
        loaded->ToEditorObject(back);
        EXPECT_EQ(CPoint(c.width - 1, c.height - 1), back.m_EndPoint) << series << c.conversionMode;
    }
}

TEST_F(SeriesConversions450, APieChartOfTheRaskRowStoresOnlyTheFourOlderDataTypeCodes)
{
    // The editor's data types 0 to 6 are Bin16(+), Bin16(+/-), Bin32(+), Bin32(+/-), BCD4, BCD8 and
    // float; a type without a code keeps the stored bits of the record (0 in a new one, 0x35 here).
    const struct
    {
        const FormatProfile* profile;
        uint32_t dataType;
        uint8_t bitsBefore, storedBits;
    } cases[] = {
        {&kRask, 0, 0, 0x02},    {&kRask, 2, 0, 0x0A},    {&kRask, 4, 0, 0x01},    {&kRask, 5, 0, 0x09},
        {&kRask, 6, 0, 0x00},    {&kRask, 1, 0x35, 0x35}, {&kRask, 3, 0x35, 0x35}, {&kRask, 6, 0x35, 0x35},
        {&kRask, 0, 0x35, 0x32}, {&kSeva, 0, 0, 0x02},    {&kSeva, 1, 0, 0x03},    {&kSeva, 3, 0, 0x0B},
        {&kSeva, 6, 0, 0x0D},    {&kSeva, 6, 0x35, 0x3D},
    };
    for (const auto& c : cases)
    {
        PieChartRecord chart;
        chart.NameText() = "Share";
        chart.m_EndPoint = CPoint(59, 29);
        chart.DataKind() = c.dataType;
        std::unique_ptr<CPieChartFileRecord> record = Made<CPieChartFileRecord>(*c.profile, TYPE_PIE_CHART);
        record->m_Chart.m_DataTypeBits = c.bitsBefore;
        record->FromEditorObject(chart);
        EXPECT_EQ(c.storedBits, record->m_Chart.m_DataTypeBits)
            << c.profile->series->name << " type " << c.dataType << " bits " << int(c.bitsBefore);
    }
}

TEST_F(SeriesConversions450, APieChartOfTheRaskRowReadsOnlyTheFourOlderDataTypeCodes)
{
    // A code the row does not know leaves the editor's data type (here 3) as it was.
    const struct
    {
        const FormatProfile* profile;
        uint8_t storedBits;
        uint32_t dataType;
    } cases[] = {{&kRask, 0x02, 0}, {&kRask, 0x0A, 2}, {&kRask, 0x01, 4}, {&kRask, 0x09, 5},
                 {&kRask, 0x0D, 3}, {&kRask, 0x03, 3}, {&kRask, 0x0B, 3}, {&kSeva, 0x0D, 6},
                 {&kSeva, 0x03, 1}, {&kSeva, 0x39, 5}};
    for (const auto& c : cases)
    {
        PieChartRecord chart;
        chart.NameText() = "Share";
        chart.m_EndPoint = CPoint(59, 29);
        std::unique_ptr<CPieChartFileRecord> record = Made<CPieChartFileRecord>(*c.profile, TYPE_PIE_CHART);
        record->FromEditorObject(chart);
        record->m_Chart.m_DataTypeBits = c.storedBits;
        std::unique_ptr<CPieChartFileRecord> loaded =
            LoadedBack<CPieChartFileRecord>(*c.profile, TYPE_PIE_CHART, Store(*record));
        PieChartRecord back;
        back.DataKind() = 3;
        loaded->ToEditorObject(back);
        EXPECT_EQ(c.dataType, back.DataKind()) << c.profile->series->name << " bits " << int(c.storedBits);
    }
}
TEST_F(SeriesConversions450, AnEmptySelectorPositionHoldsTheScaleBytesOfItsRow)
{
    for (const FormatProfile* profile : {&kRask, &kSeva})
    {
        SelectorSwitchRecord selector;
        selector.NameText() = "Sel";
        selector.m_PositionMode = 2;
        selector.m_Positions.RemoveAll();
        for (const char* text : {"Off", "On"})
        {
            StateTextRecord position;
            position.m_Text = text;
            selector.m_Positions.Add(position);
        }
        std::unique_ptr<CSelectorSwitchFileRecord> record =
            Made<CSelectorSwitchFileRecord>(*profile, TYPE_SELECTOR_SWITCH);
        record->FromEditorObject(selector);
        // a two-position switch fills the outer blocks and leaves the middle one empty
        const uint8_t scale = profile == &kRask ? 1 : 0;
        EXPECT_EQ("", std::string(record->m_PositionTexts[1])) << profile->series->name;
        EXPECT_EQ(scale, record->m_Positions[1].m_Alignment[0]) << profile->series->name;
        EXPECT_EQ(scale, record->m_Positions[1].m_Alignment[1]) << profile->series->name;
        LoadedBack<CSelectorSwitchFileRecord>(*profile, TYPE_SELECTOR_SWITCH, Store(*record));
    }
}

TEST_F(SeriesConversions450, ATextFiguresSecondPlacementCodeComesFromTheBitsOfItsRow)
{
    // (row, stored placement byte, first code, second code); the editor held 0 and 3 before.
    const struct
    {
        const FormatProfile* profile;
        uint8_t placement;
        int32_t first, second;
    } cases[] = {{&kRask, 0x21, 1, 4}, {&kRask, 0x90, 0, 1}, {&kRask, 0x19, 5, 1},
                 {&kSeva, 0x21, 1, 4}, {&kSeva, 0x90, 0, 8}, {&kSeva, 0x19, 5, 1}};
    for (const auto& c : cases)
    {
        TextFigureRecord text;
        text.m_FigureText = "Tank";
        text.m_EndPoint = CPoint(40, 10);
        std::unique_ptr<CTextFigureFileRecord> record = Made<CTextFigureFileRecord>(*c.profile, TYPE_TEXT);
        record->FromEditorObject(text);
        record->m_Header.m_Alignment = c.placement;
        std::unique_ptr<CTextFigureFileRecord> loaded =
            LoadedBack<CTextFigureFileRecord>(*c.profile, TYPE_TEXT, Store(*record));
        TextFigureRecord back;
        back.m_HorizontalAlignment = 0;
        back.m_VerticalAlignment = 3;
        loaded->ToEditorObject(back);
        const std::string name = std::string(c.profile->series->name) + " " + std::to_string(c.placement);
        EXPECT_EQ(c.first, back.m_HorizontalAlignment) << name;
        EXPECT_EQ(c.second, back.m_VerticalAlignment) << name;
    }
}

TEST_F(SeriesConversions450, AFiguresSizeIsScaledWithItsLastPixelOnTheRaskRow)
{
    // A rectangle from (10, 10) to (19, 14); a conversion doubles every pair.
    const struct
    {
        const FormatProfile* profile;
        uint32_t conversionMode; // 1: no model conversion
        int16_t width, height;
    } cases[] = {{&kRask, 1, 10, 5}, {&kSeva, 1, 10, 5}, {&kRask, 0, 20, 10}, {&kSeva, 0, 19, 9}};
    for (const auto& c : cases)
    {
        m_services.m_conversionScaleMode = c.conversionMode;
        RectangleFigureRecord rectangle;
        rectangle.m_StartPoint = CPoint(10, 10);
        rectangle.m_EndPoint = CPoint(19, 14);
        std::unique_ptr<CRectangleFigureFileRecord> record =
            Made<CRectangleFigureFileRecord>(*c.profile, TYPE_RECTANGLE);
        record->FromEditorObject(rectangle);
        EXPECT_EQ(c.width, record->m_Block.m_Width) << c.profile->series->name << c.conversionMode;
        EXPECT_EQ(c.height, record->m_Block.m_Height) << c.profile->series->name << c.conversionMode;
    }
}

TEST_F(SeriesConversions450, ATimerStoresAKind2AddressAsItIsOnTheRaskRow)
{
    const struct
    {
        const FormatProfile* profile;
        uint32_t stored;
    } cases[] = {{&kRask, 5}, {&kSeva, 0x50000}};
    for (const auto& c : cases)
    {
        TimerRecord timer;
        timer.NameText() = "T1";
        timer.TimeAddressHandle() = m_devices.Add(2, 0, 5, 255, "T5");
        std::unique_ptr<CTimerFileRecord> record = Made<CTimerFileRecord>(*c.profile, TYPE_TIMER);
        record->FromEditorObject(timer);
        EXPECT_EQ(c.stored, record->m_TimeAddress.m_AddressNumber) << c.profile->series->name;
        std::unique_ptr<CTimerFileRecord> loaded =
            LoadedBack<CTimerFileRecord>(*c.profile, TYPE_TIMER, Store(*record));
        TimerRecord back;
        loaded->ToEditorObject(back);
        ASSERT_NE(0u, back.TimeAddressHandle()) << c.profile->series->name;
        EXPECT_EQ(5u, m_devices.m_addresses[back.TimeAddressHandle() - 1].m_AddressNumber)
            << c.profile->series->name;
    }
}
TEST_F(SeriesConversions450, APictureDisplaysKindFollowsTheModelsOfItsRow)
{
    // (row, project model, editor kind, bit 1 of the stored flags: the first kind)
    const struct
    {
        const FormatProfile* profile;
        int32_t model;
        uint32_t kind;
        bool firstKind;
    } cases[] = {{&kRask, 52, 1, false}, {&kRask, 48, 1, false}, {&kRask, 54, 2, false},
                 {&kRask, 13, 2, false}, {&kRask, -1, 1, true},  {&kSeva, 52, 1, true},
                 {&kSeva, 13, 2, true},  {&kSeva, -1, 2, false}, {&kSeva, -1, 0, true}};
    for (const auto& c : cases)
    {
        m_services.m_modelCode = c.model;
        PictureDisplayRecord display;
        display.NameText() = "P1";
        display.m_EndPoint = CPoint(39, 19);
        display.DisplayOption() = c.kind;
        std::unique_ptr<CPictureDisplayFileRecord> record =
            Made<CPictureDisplayFileRecord>(*c.profile, TYPE_PICTURE_DISPLAY);
        record->FromEditorObject(display);
        EXPECT_EQ(c.firstKind, (record->m_Pictures.m_DisplayFlags & 0x02) != 0)
            << c.profile->series->name << " model " << c.model << " kind " << c.kind;
    }
}
TEST_F(SeriesConversions450, AButtonKeepsTheFontCodeEightOnTheRaskRow)
{
    m_services.m_typeOfFont[6] = 2;
    m_services.m_codeOfFont[6] = 8;
    m_services.m_typeOfFont[7] = 2;
    m_services.m_codeOfFont[7] = 5;
    const struct
    {
        const FormatProfile* profile;
        int32_t font;
        uint8_t stored;
    } cases[] = {{&kRask, 6, 8}, {&kSeva, 6, 2}, {&kRask, 7, 5}, {&kSeva, 7, 5}};
    for (const auto& c : cases)
    {
        BitButtonRecord button;
        button.NameText() = "B1";
        button.m_EndPoint = CPoint(40, 20);
        button.PanelFontNumber() = static_cast<uint32_t>(c.font);
        std::unique_ptr<CBitButtonFileRecord> record = Made<CBitButtonFileRecord>(*c.profile, TYPE_BIT_BUTTON);
        record->FromEditorObject(button);
        EXPECT_EQ(c.stored, record->m_ButtonLabelBlock.m_FontNumber) << c.profile->series->name << " font " << c.font;
        LoadedBack<CBitButtonFileRecord>(*c.profile, TYPE_BIT_BUTTON, Store(*record));
    }
}
// Both labels in a Windows font, scaled 2 high and 3 wide.
void RenderedLabelOf(PartsRecord& part)
{
    for (FontRecord* font : {&part.m_Font, &part.m_SecondFont})
    {
        lstrcpyA(font->m_LogFont.lfFaceName, "Arial");
        font->m_LogFont.lfHeight = 20;
    }
    part.HeightScale() = 2;
    part.WidthScale() = 3;
}

TEST_F(SeriesConversions450, ARenderedLampLabelKeepsItsScalesOnTheRaskRow)
{
    m_services.m_typeOfFont[7] = RecordLabelSteps::kDefaultSystemFontKind; // a font the panel lacks
    for (const FormatProfile* profile : {&kRask, &kSeva})
    {
        LampRecord lamp;
        lamp.NameText() = "Pilot";
        lamp.m_EndPoint = CPoint(39, 19);
        lamp.PanelFontNumber() = 7;
        lamp.SystemFontFlag() = 1;
        lamp.m_OffStateText = "Run";
        lamp.m_OnStateText = "Stop";
        RenderedLabelOf(lamp);
        std::unique_ptr<CLampFileRecord> record = Made<CLampFileRecord>(*profile, TYPE_LAMP);
        record->FromEditorObject(lamp);
        const bool rask = profile == &kRask;
        EXPECT_EQ(rask ? 2 : 255, record->m_Label.m_VerticalScale) << profile->series->name;
        EXPECT_EQ(rask ? 3 : 255, record->m_Label.m_HorizontalScale) << profile->series->name;
        EXPECT_LT(0, record->m_Label1DataLength) << profile->series->name << ": the label is rendered";
        LoadedBack<CLampFileRecord>(*profile, TYPE_LAMP, Store(*record));
    }
}
TEST_F(SeriesConversions450, ARenderedButtonLabelKeepsItsScalesOnTheRaskRow)
{
    for (const FormatProfile* profile : {&kRask, &kSeva})
    {
        BitButtonRecord button;
        button.NameText() = "B1";
        button.m_EndPoint = CPoint(40, 20);
        button.m_OffStateText = "Go";
        RenderedLabelOf(button);
        button.WindowsFontFlag() = 1; // a label of a font the panel lacks
        std::unique_ptr<CBitButtonFileRecord> record = Made<CBitButtonFileRecord>(*profile, TYPE_BIT_BUTTON);
        record->FromEditorObject(button);
        const bool rask = profile == &kRask;
        EXPECT_EQ(rask ? 2 : 255, record->m_ButtonLabelBlock.m_VerticalScale) << profile->series->name;
        EXPECT_EQ(rask ? 3 : 255, record->m_ButtonLabelBlock.m_HorizontalScale) << profile->series->name;
        EXPECT_LT(0, record->m_Label1DataLength) << profile->series->name << ": the label is rendered";
        LoadedBack<CBitButtonFileRecord>(*profile, TYPE_BIT_BUTTON, Store(*record));
    }
}

// A text in a Windows font keeps the system font kind on both rows, as a read takes the rendered part
// by it; its scales are the editor's on the Rask row (a width of 0 counts as a half), 255 on the Seva.
TEST_F(SeriesConversions450, AWindowsFontTextKeepsItsScalesOnTheRaskRow)
{
    for (const FormatProfile* profile : {&kRask, &kSeva})
    {
        TextFigureRecord text;
        text.m_FigureText = "Tank";
        text.m_EndPoint = CPoint(40, 10);
        text.m_WindowsFontFlag = 1;
        lstrcpyA(text.m_TextFont.m_LogFont.lfFaceName, "Arial");
        text.m_TextFont.m_LogFont.lfHeight = 16;
        text.m_WidthMagnification = 0;
        text.m_HeightMagnification = 3;
        std::unique_ptr<CTextFigureFileRecord> record = Made<CTextFigureFileRecord>(*profile, TYPE_TEXT);
        record->FromEditorObject(text);
        const bool rask = profile == &kRask;
        const std::string name = profile->series->name;
        EXPECT_EQ(RecordLabelSteps::kDefaultSystemFontKind, record->m_Header.m_FontNumber) << name;
        EXPECT_EQ(rask ? 0 : 255, record->m_Header.m_WidthMagnification) << name;
        EXPECT_EQ(rask ? 3 : 255, record->m_Header.m_HeightMagnification) << name;
        std::unique_ptr<CTextFigureFileRecord> loaded =
            LoadedBack<CTextFigureFileRecord>(*profile, TYPE_TEXT, Store(*record));
        TextFigureRecord back;
        loaded->ToEditorObject(back);
        EXPECT_EQ(1, back.m_WindowsFontFlag) << name;
        EXPECT_STREQ("Arial", back.m_TextFont.m_LogFont.lfFaceName) << name;
        EXPECT_EQ("Tank", std::string(back.m_FigureText)) << name;
        if (rask)
        {
            EXPECT_EQ(0, back.m_WidthMagnification);
            EXPECT_EQ(3, back.m_HeightMagnification);
        }
    }
}
} // namespace SeriesConversions450Test
