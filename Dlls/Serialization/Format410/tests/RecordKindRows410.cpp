#include "RecordKindRows410.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DesignLayoutDoubles.h"
#include "DisplayParts410Goldens.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CNumDisplayFileRecord.h"
#include "Format410/Records/CPotentioMeterFileRecord.h"
#include "Format410/Records/CTrendChartFileRecord.h"
#include "FormatProfile.h"
#include "LampAndMessageParts410Goldens.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

using namespace NumericEditorFields;
using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;
using RecordKindHarness::PresetBack;

namespace
{
const FormatProfile* const kProfile = &ser410::kRask410Profile;

const char* ScreenName(int32_t screenKind)
{
    return screenKind == 0 ? "BaseScreen" : (screenKind == 1 ? "PopupScreen" : "LibraryScreen");
}

double Minimum(const TrendChartRecord& chart)
{
    double value = 0.0;
    std::memcpy(&value, chart.m_ScaleMinimum.data(), sizeof value);
    return value;
}

TrendPenEntry Pen(uint32_t item, uint32_t colour, uint32_t style, uint32_t width, uint32_t value)
{
    TrendPenEntry pen;
    pen.m_field1 = {item, colour * 0x010101u, style, width, value};
    return pen;
}

RecordKindRow NumDisplayRow(int32_t screenKind)
{
    using Stored = ser410::CNumDisplayFileRecord;
    RecordKindRow row{std::string("NumDisplay_") + ScreenName(screenKind),
                      kProfile,
                      515,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<NumDisplayRecord>};
    row.setUp = [](RecordKindServices& kit) { kit.services.m_colourTexts = {{3, "003"}, {5, "005"}}; };
    row.fillEditor = FillEditor<NumDisplayRecord>([](RecordKindServices& kit, NumDisplayRecord& display)
                                                  { rows410::FillNumDisplay(display, kit.devices); });
    row.expectedBytes = [screenKind] { return golden410::NumDisplayGolden(screenKind == 2); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.presetBack = PresetBack<NumDisplayRecord>(
        [](NumDisplayRecord& back)
        {
            back.m_TypeCode = 0; // the load names its kind
            DisplayMode(back) = 2;
            VerticalAlign(back) = 3; // the stored text position stands for it
        });
    row.checkBack = CheckBack<NumDisplayRecord>(
        [](RecordKindServices& kit, const NumDisplayRecord& given, NumDisplayRecord& back)
        {
            EXPECT_EQ(515, back.m_TypeCode);
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(4u, DataType(back));
            EXPECT_EQ(3u, DecimalPointChar(back));
            EXPECT_EQ(6u, DigitCount(back));
            EXPECT_EQ(4000.0, UpperLimit(back));
            EXPECT_EQ(-2.0, LowerLimit(back));
            EXPECT_EQ(0, MagnifyY(back));
            EXPECT_EQ(2, MagnifyX(back));
            EXPECT_EQ(6, LevelB(back));
            EXPECT_EQ(2u, DisplayMode(back)); // not stored, kept
            EXPECT_EQ(PlateColour(const_cast<NumDisplayRecord&>(given)), PlateColour(back));
            EXPECT_EQ(310u, kit.devices.m_addresses.at(SecondAddressHandle(back) - 1).m_AddressNumber);
        });
    return row;
}

RecordKindRow PotentioMeterRow(int32_t screenKind)
{
    using Stored = ser410::CPotentioMeterFileRecord;
    RecordKindRow row{std::string("PotentioMeter_") + ScreenName(screenKind),
                      kProfile,
                      506,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<PotentioMeterRecord>};
    row.setUp = [](RecordKindServices& kit)
    {
        kit.representation.SetScript([](UINT message, WPARAM, LPARAM lParam)
                                     { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
        kit.services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, kit.representation.Handle());
    };
    row.fillEditor = FillEditor<PotentioMeterRecord>([](RecordKindServices& kit, PotentioMeterRecord& meter)
                                                     { rows410::FillPotentioMeter(meter, kit.devices); });
    row.expectedBytes = [screenKind] { return golden410::PotentioMeterGolden(screenKind == 2); };
    row.presetBack = PresetBack<PotentioMeterRecord>([](PotentioMeterRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<PotentioMeterRecord>(
        [](RecordKindServices&, const PotentioMeterRecord& given, PotentioMeterRecord& back)
        {
            EXPECT_EQ(6, back.DataType());
            EXPECT_DOUBLE_EQ(100.0, back.UpperLimit());
            EXPECT_EQ(3u, back.m_FirstUserGroup);
            EXPECT_EQ(5u, back.m_SecondUserGroup);
            EXPECT_EQ(const_cast<PotentioMeterRecord&>(given).AddressHandle(), back.AddressHandle());
            EXPECT_EQ(506, back.m_TypeCode);
        });
    return row;
}

RecordKindRow MessageSwitchRow(int32_t screenKind)
{
    using Stored = ser410::CMessageSwitchFileRecord;
    RecordKindRow row{std::string("MessageSwitch_") + ScreenName(screenKind),
                      kProfile,
                      512,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<MessageSwitchRecord>};
    row.fillRecord = FillRecord<Stored>([](Stored& record) { partfills::MessageSwitch(record, 200); });
    row.expectedBytes = [screenKind]
    {
        golden410::MessageSwitchFields fields;
        fields.library = screenKind == 2;
        fields.level = fields.library ? 0 : 200;
        return golden410::MessageSwitchBytes(fields);
    };
    row.checkBack = CheckBack<MessageSwitchRecord>(
        [screenKind](RecordKindServices&, const MessageSwitchRecord&, MessageSwitchRecord& back)
        {
            EXPECT_EQ(screenKind == 2 ? 0x105 : 200, LevelB(back)) << "the group number, whole";
            ASSERT_EQ(2, back.m_Entries.GetSize());
            EXPECT_EQ(CString("cde"), back.m_Entries[1].EntryText());
            EXPECT_EQ(1u, back.SwitchKind());
        });
    row.storesBackAlike = false; // the stored fields hold design bytes no editor record carries
    return row;
}

// A base and a popup screen store the same layout; a library screen's reference value is its own test.
RecordKindRow TrendChartRow(int32_t screenKind)
{
    using Stored = ser410::CTrendChartFileRecord;
    RecordKindRow row{std::string("TrendChart_") + ScreenName(screenKind),
                      kProfile,
                      517,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<TrendChartRecord>};
    row.fillEditor =
        FillEditor<TrendChartRecord>([](RecordKindServices& kit, TrendChartRecord& chart)
                                     { rows410::FillTrendChart(chart, kit.devices, kit.services); });
    row.expectedBytes = [] { return golden410::TrendChartGolden(); };
    row.checkBack = CheckBack<TrendChartRecord>(
        [](RecordKindServices&, const TrendChartRecord& given, TrendChartRecord& back)
        {
            auto& chart = const_cast<TrendChartRecord&>(given);
            EXPECT_DOUBLE_EQ(-100.0, Minimum(back)) << "the minimum is signed";
            EXPECT_DOUBLE_EQ(99.0, back.m_ScaleMaximum);
            EXPECT_EQ(1u, back.m_ChartKind);
            EXPECT_EQ(1u, back.DataKind());
            EXPECT_EQ(100, back.m_CountValues[0]);
            EXPECT_EQ(40, back.m_CountValues[1]);
            ASSERT_EQ(3, back.m_Pens.GetSize());
            const TrendPenEntry& second = back.m_Pens[1];
            EXPECT_EQ(3u, second.m_field1[2]);
            EXPECT_EQ(5u, second.m_field1[3]);
            EXPECT_EQ(static_cast<uint32_t>(-16), second.m_field1[4]) << "the pen value is sign-extended";
            EXPECT_EQ(chart.ControlAddressesEnabled(), back.ControlAddressesEnabled());
            for (int n = 0; n < 3; ++n)
                EXPECT_EQ(chart.ControlAddress(n), back.ControlAddress(n)) << n;
            EXPECT_EQ(0u, back.LogSourceFlag()) << "the file holds no log source flag";
            EXPECT_EQ(CString("Temp"), back.m_LimitA.LabelText());
            EXPECT_EQ(1u, back.m_LimitA.TickKind());
            EXPECT_EQ(1u, back.m_LimitA.LabelFlag());
            EXPECT_EQ(2u, back.m_LimitB.TickKind());
            EXPECT_EQ(12u, back.m_LimitA.LabelFontIndex());
        });
    return row;
}
} // namespace

namespace rows410
{
void FillNumDisplay(NumDisplayRecord& d, DeviceManagerDouble& devices)
{
    partfills::NumDisplay(d, devices);
    DesignType(d) = 1; // a picture design: the first colour is stored all the same
}

void FillPotentioMeter(PotentioMeterRecord& meter, DeviceManagerDouble& devices)
{
    meter.NameText() = "Flow";
    meter.m_StartPoint = CPoint(200, 100);
    meter.DataType() = 6; // real
    meter.PartColour() = 4 * 0x010101u;
    meter.SecondColour() = 6 * 0x010101u;
    meter.UpperLimit() = 100.7;
    meter.SetLowerLimit(-5.5);
    meter.AddressHandle() = devices.Add(1, 0, 300, 255, "D300");
    meter.m_FirstUserGroup = 3;
    meter.m_SecondUserGroup = 5;
}

void FillTrendChart(TrendChartRecord& chart, DeviceManagerDouble& devices, ServiceDoubles& services)
{
    chart.NameText() = "Tr01";
    chart.m_StartPoint = CPoint(10, 20);
    chart.m_EndPoint = CPoint(109, 59);
    chart.m_ChartKind = 1;
    chart.DataKind() = 1; // signed 16-bit
    chart.PartColour() = 7 * 0x010101u;
    chart.m_ScaleMaximum = 99.9;
    const double minimum = -100.0;
    std::memcpy(chart.m_ScaleMinimum.data(), &minimum, sizeof minimum);
    chart.m_FirstUserGroup = 2; // the reference value
    chart.m_Pens.Add(Pen(5, 9, 2, 3, 700));
    chart.m_Pens.Add(Pen(6, 10, 3, 5, 0xFFF0)); // a negative pen value
    chart.m_Pens.Add(Pen(7, 11, 0, 1, 702));
    chart.m_field5 = {1, 1, devices.Add(1, 0, 100, 255, "D100"), devices.Add(1, 0, 101, 255, "D101"),
                      devices.Add(1, 0, 102, 255, "D102")};
    DataLimitBlock& scale = chart.m_LimitA;
    scale.ShownFlag() = 1;
    scale.TickKind() = 1; // option 4 = 1: bit 3 clear
    scale.m_MajorDivisionCount = 5;
    scale.m_MinorDivisionCount = 2;
    scale.AxisColour() = 3 * 0x010101u;
    scale.TickSize() = 2;
    scale.TickColour() = 4 * 0x010101u;
    scale.LabelFlag() = 1;
    scale.LabelText() = "Temp";
    scale.LabelColour() = 6 * 0x010101u;
    scale.LabelFontIndex() = 12;
    services.m_typeOfFont[12] = 5;
    services.m_fontOfType[5] = 12;
    chart.m_LimitB.TickKind() = 2;
    chart.m_LimitB.LabelFlag() = 0;
}

std::vector<RecordKindRow> Rows()
{
    return {NumDisplayRow(0),    NumDisplayRow(1),    NumDisplayRow(2),    PotentioMeterRow(0),
            PotentioMeterRow(2), MessageSwitchRow(0), MessageSwitchRow(2), TrendChartRow(0),
            TrendChartRow(1)};
}
} // namespace rows410
