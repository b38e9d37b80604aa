/*
 * Builds the test rows that pin the bytes of the graphic display parts in the 2.70 format and the
 * values a load gives back. Each row function starts from KindRow, which fixes the name, profile,
 * type code and anchor, and then adds a fill for the editor's record, the golden bytes and a check
 * of the record read back. Fill, golden and check describe the same values, so a change to one has
 * to be carried through the others. The potentiometer and selector rows also depend on a setUp
 * that registers the layout double.
 */
#include "DisplayRows270Graphics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DesignLayoutDoubles.h"
#include "Format270/Records/CPictureDisplayFileRecord.h"
#include "Format330/Records/CMeterFileRecord.h"
#include "Format330/Records/CMultiLampFileRecord.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"
#include "Format330/Records/CTrendChartFileRecord.h"
#include "Format410/Records/CPieChartFileRecord.h"
#include "FormatProfile.h"
#include "GraphicParts270Goldens.h"
#include "PartRecordFills.h"
#include "RecordKindRows410.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace DisplayRows270Graphics
{
namespace
{
constexpr int32_t kLibraryScreen = 2;
// A level other than zero, so that a zero read back shows the level was dropped and not merely
// left at the value it had.
constexpr int kLevel = 5;

// Repeats one byte in all three colour bytes, so Colour(4) is 0x040404. This holds for numbers up
// to 255; above that the bytes carry into each other.
uint32_t Colour(uint32_t number)
{
    return number * 0x010101u;
}

// Gives names such as Format270_Meter_BaseScreen. Screen kinds other than kLibraryScreen count as
// base screens, and the profile is not part of the name.
std::string RowName(const char* kind, int32_t screenKind)
{
    return std::string("Format270_") + kind +
           (screenKind == kLibraryScreen ? "_LibraryScreen" : "_BaseScreen");
}

// Stored is the file record class and Editor the editor's record class of one kind. The row starts
// on the Cimo profile; a row for another series replaces it afterwards.
template <class Stored, class Editor>
RecordKindRow KindRow(const char* kind, int32_t typeCode, int32_t screenKind)
{
    RecordKindRow row{RowName(kind, screenKind), &ser270::kCimo270Profile, typeCode, screenKind,
                      IsRecordClass<Stored>,     IsEditorClass<Editor>};
    // Gives the loaded record the anchor 10, 20, the same point the fills in this namespace set as
    // m_StartPoint.
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    return row;
}

RecordKindRow MeterRow(int32_t screenKind)
{
    // The level check relies on partfills::Meter for its input, since this fill sets no level
    // itself.
    RecordKindRow row = KindRow<ser330::CMeterFileRecord, MeterRecord>("Meter", 519, screenKind);
    row.fillEditor = FillEditor<MeterRecord>(
        [](RecordKindServices& kit, MeterRecord& m)
        {
            // a signed 32-bit value without a scale text
            partfills::Meter(m, kit.devices);
            // Both changes come after the shared fill, so that it cannot overwrite them.
            m.DataKind() = 3;
            m.m_LimitA.LabelText().Empty();
        });
    // The golden has no scale text because the fill empties it; the size below therefore counts
    // only the name as text and comes to 204 bytes.
    row.expectedBytes = [] { return golden270::MeterGolden(); };
    // 24 + 145, the name's 2 and the items' 4 x (3 + 2 x 3), less the name's (2 + 1) mod 4
    row.expectedSize = 24 + 145 + 2 + 4 * (3 + 2 * 3) - 3;
    row.checkBack = CheckBack<MeterRecord>(
        [](RecordKindServices&, const MeterRecord&, MeterRecord& back)
        {
            EXPECT_EQ(519, back.m_TypeCode);
            EXPECT_EQ(3u, back.DataKind());
            EXPECT_EQ(0, NumericEditorFields::LevelB(back)) << "no level is stored";
            EXPECT_EQ(100.0, back.ScaleMaximum());
            EXPECT_EQ(-2.0, back.ScaleMinimum());
            EXPECT_EQ(3u, back.BandCount());
            EXPECT_EQ(-20.0, back.BandUpperLimit(2));
            // The limit of band 3 equals ScaleMaximum, so changing the scale in the shared fill
            // moves this value too.
            EXPECT_EQ(100.0, back.BandUpperLimit(3)) << "the last zone ends at the upper limit";
            EXPECT_EQ(CPoint(109, 79), CPoint(back.m_EndPoint));
        });
    return row;
}

RecordKindRow MultiLampRow(int32_t screenKind)
{
    using namespace MultiLampEditorFields;
    RecordKindRow row = KindRow<ser330::CMultiLampFileRecord, MultiLampRecord>("MultiLamp", 534, screenKind);
    row.setUp = [](RecordKindServices& kit)
    {
        // The two maps are inverses of each other: font 3, which the fill sets, becomes type 5 and
        // type 5 becomes font 3 again. Change them together, and with TextFontNumber below.
        kit.services.m_typeOfFont = {{3, 5}};
        kit.services.m_fontOfType = {{5, 3}};
        kit.services.m_codeOfFont = {{3, 2}}; // the code byte 51 keeps
    };
    row.fillEditor = FillEditor<MultiLampRecord>(
        [](RecordKindServices& kit, MultiLampRecord& lamp)
        {
            lamp.NameText() = "Multi";
            lamp.m_StartPoint = CPoint(10, 20);
            lamp.m_EndPoint = CPoint(109, 59);
            // Add returns a handle into the device double. The check compares this handle with the
            // one read back, so both must be resolved by the same double.
            MonitorAddressHandle(lamp) = kit.devices.Add(1, 0, 300, 255, "D300");
            TextFontNumber(lamp) = 3;
            lamp.TextAttribute() = 3;
            lamp.HeightScale() = 2;
            lamp.WidthScale() = 5; // no scale code: stored as 1
            HorizontalAlignment(lamp) = 1;
            VerticalAlignment(lamp) = 1;
            lamp.m_ApplyToFollowing = 1;
            NumericEditorFields::LevelB(lamp) = kLevel;
            // Clears whatever states the record already has, because the golden and the check
            // count exactly two.
            lamp.m_StateTexts.RemoveAll();
            const char* const texts[] = {"Off", "On\r\nnow"};
            for (uint32_t i = 0; i < 2; ++i)
            {
                LampStateRecord state;
                StateText(state) = texts[i];
                // The states get the numbers 7 and 8 and the colours 0x040404 and 0x050505. The
                // values differ between the states, so a mix-up of the two shows in the check of
                // the second one.
                StateTextNumber(state) = 7 + i;
                StateTextColour(state) = Colour(4 + i);
                lamp.m_StateTexts.Add(state);
            }
            // The count is held apart from the array and has to agree with the number of states
            // added above.
            lamp.m_StateCount = 2;
        });
    // The texts with their terminators take 4 and 8 bytes: "Off" is 3 + 1, and "On", carriage
    // return, line feed and "now" are 7 + 1. The size below comes to 156 bytes.
    row.expectedBytes = [] { return golden270::MultiLampGolden(); };
    // 24 + 92, the name's 5 and 4 x 2 offsets, less 5 mod 4; each state 8 and its padded text
    row.expectedSize = 24 + 92 + 5 - 1 + 4 * 2 + (8 + 4) + (8 + 8);
    row.checkBack = CheckBack<MultiLampRecord>(
        [](RecordKindServices&, const MultiLampRecord& given, MultiLampRecord& back)
        {
            EXPECT_EQ(534, back.m_TypeCode);
            // ASSERT instead of EXPECT, because the next lines index the second state; on a wrong
            // count it leaves this lambda before they run.
            ASSERT_EQ(2, back.m_StateTexts.GetSize());
            EXPECT_EQ(CString("On\r\nnow"), StateText(back.m_StateTexts[1]));
            EXPECT_EQ(8u, StateTextNumber(back.m_StateTexts[1]));
            EXPECT_EQ(Colour(5), StateTextColour(back.m_StateTexts[1]));
            // The cast is there because the accessor is the one the fill assigns through, while
            // the given record is const. Nothing is written here.
            EXPECT_EQ(MonitorAddressHandle(const_cast<MultiLampRecord&>(given)), MonitorAddressHandle(back));
            EXPECT_EQ(0, NumericEditorFields::LevelB(back)) << "no level is stored";
        });
    return row;
}

RecordKindRow PictureDisplayRow(int32_t screenKind)
{
    RecordKindRow row =
        KindRow<ser270::CPictureDisplayFileRecord, PictureDisplayRecord>("PictureDisplay", 510, screenKind);
    row.fillEditor = FillEditor<PictureDisplayRecord>(
        [](RecordKindServices& kit, PictureDisplayRecord& d)
        {
            d.NameText() = "V1";
            d.m_StartPoint = CPoint(10, 20);
            d.m_EndPoint = CPoint(109, 79);
            NumericEditorFields::HeadFlag(d) = 1;
            d.m_ReferenceHandle = kit.devices.Add(1, 0, 200, 255, "D200");
            d.SwitchingMode() = 1;
            d.FirstPairFlag() = 1;
            d.SecondPairFlag() = 1;
            // The four extra addresses are the words 210 to 213, named D210 to D213; the check
            // follows the last of them.
            for (int i = 0; i < 4; ++i)
                d.ExtraAddress(i) =
                    kit.devices.Add(1, 0, 210 + static_cast<uint32_t>(i), 255, "D21" + std::to_string(i));
            d.DisplayFlag() = 1;
            d.m_PictureFlag = 1;
            // The third number is 5 and not 3, so a load that counted the pictures instead of
            // reading their numbers would fail the check.
            for (DWORD picture : {1, 2, 5})
                d.m_PictureNumbers.Add(picture);
            d.m_FirstUserGroup = kLevel;
        });
    // The golden is given 101, 102 and 105 for the editor's pictures 1, 2 and 5. The check expects
    // 5 back, so the added 100 must not reach the editor's record. The size below comes to 164
    // bytes.
    row.expectedBytes = [] { return golden270::PictureDisplayGolden({101, 102, 105}); };
    // 24 + 92 and 16 a picture, the name's 2 less 2 mod 4
    row.expectedSize = 24 + 92 + 16 * 3;
    row.checkBack = CheckBack<PictureDisplayRecord>(
        [](RecordKindServices& kit, const PictureDisplayRecord&, PictureDisplayRecord& back)
        {
            EXPECT_EQ(510, back.m_TypeCode);
            ASSERT_EQ(3, back.m_PictureNumbers.GetSize());
            EXPECT_EQ(5u, back.m_PictureNumbers[2]);
            EXPECT_EQ(1u, back.m_PictureFlag);
            EXPECT_EQ(1u, back.DisplayFlag());
            EXPECT_EQ(1u, back.SecondPairFlag());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "no level is stored";
            // Handles count from 1 and m_addresses from 0, hence the minus 1. Looking up the
            // address number shows that the handle leads to the right word, here 213.
            EXPECT_EQ(213u, kit.devices.m_addresses.at(back.ExtraAddress(3) - 1).m_AddressNumber);
        });
    return row;
}

// The order of the four values matters, since the check reads them by index: 0 is the address
// handle and 3 the pattern. Slice(h, 3, 4, 2) holds h, 0x030303, 0x040404 and 2.
PieSectorEntry Slice(uint32_t handle, uint8_t colour1, uint8_t colour2, uint32_t pattern)
{
    PieSectorEntry slice;
    slice.m_Values = {handle, Colour(colour1), Colour(colour2), pattern};
    return slice;
}

RecordKindRow PieChartRow(int32_t screenKind)
{
    RecordKindRow row = KindRow<ser410::CPieChartFileRecord, PieChartRecord>("PieChart", 518, screenKind);
    row.fillEditor = FillEditor<PieChartRecord>(
        [](RecordKindServices& kit, PieChartRecord& chart)
        {
            chart.NameText() = "P1";
            chart.m_StartPoint = CPoint(10, 20);
            chart.m_EndPoint = CPoint(109, 79);
            chart.PieKind() = 2;
            chart.DataKind() = 5;
            chart.m_FirstUserGroup = kLevel;
            chart.m_Sectors.Add(Slice(kit.devices.Add(1, 0, 100, 255, "D100"), 3, 4, 2));
            // The check looks at this second slice, by its pattern 7 and word 102, so a loader
            // that repeated the first slice would be caught.
            chart.m_Sectors.Add(Slice(kit.devices.Add(1, 0, 102, 255, "D102"), 5, 6, 7));
        });
    // The size below comes to 112 bytes, of which the two slices take 32.
    row.expectedBytes = [] { return golden270::PieChartGolden(); };
    // 24 + 44, the items' 4 x 3, 16 a slice, the name's 2 less 2 mod 4
    row.expectedSize = 24 + 44 + 4 * 3 + 16 * 2;
    row.checkBack = CheckBack<PieChartRecord>(
        [](RecordKindServices& kit, const PieChartRecord& given, PieChartRecord& back)
        {
            EXPECT_EQ(518, back.m_TypeCode);
            EXPECT_EQ(5u, back.DataKind());
            ASSERT_EQ(2, back.m_Sectors.GetSize());
            EXPECT_EQ(given.m_Sectors[1].m_Values[3], back.m_Sectors[1].m_Values[3]);
            EXPECT_EQ(102u, kit.devices.m_addresses.at(back.m_Sectors[1].m_Values[0] - 1).m_AddressNumber);
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "no level is stored";
        });
    return row;
}
// The representation manager answers the potentiometer's layout double (its body, face and items).
void AnswerThePotentioMeterLayout(RecordKindServices& kit)
{
    // Returns 1 for the messages the layout double handles and 0 for the others, so an unexpected
    // request is answered as not handled.
    kit.representation.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                                 { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
    // The double is found through the slot table of the process, so its handle has to be
    // registered there before a record asks for its layout.
    kit.services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, kit.representation.Handle());
}

// The potentiometer "Flow" of the layout double (its body, face and the items A1 and A0) over word 300,
// part colour 4 and knob colour 6, as a data type of the editor with its two limits: the bytes of its
// layout table; the editor's levels are not stored.
struct PotentioMeterCase
{
    // Goes into the row name as the kind, so it has to differ between the cases.
    const char* name;
    int32_t dataType;
    double upper, lower;
    const char* comment;
    // What the golden is built from: 11 for editor type 3 or 10 for type 2, then the limits as
    // whole numbers and the comment. The lower limit -5.9 is stored as -5, so the fraction is cut
    // off and not rounded.
    golden270::PotentioMeterValue stored;
    // The lower limit after a load, which can differ from the one filled in. In the unsigned case
    // -5.9 is stored as -5, and the same 32 bits read unsigned give 4294967296 - 5 = 4294967291.
    double lowerBack;
};

// Signed 32 bits keep a negative limit; unsigned 32 bits store it in the same 32 bits and read it back
// unsigned.
const PotentioMeterCase kPotentioMeterCases[] = {
    {"PotentioMeter_Signed", 3, 100.0, -5.0, "", {11, 100, -5, ""}, -5.0},
    {"PotentioMeter_Unsigned", 2, 70000.0, -5.9, "Tank", {10, 70000, -5, "Tank"}, 4294967291.0}};

RecordKindRow PotentioMeterRow(const PotentioMeterCase& meterCase, int32_t screenKind)
{
    using Stored = ser330::CPotentioMeterFileRecord;
    RecordKindRow row = KindRow<Stored, PotentioMeterRecord>(meterCase.name, 506, screenKind);
    row.setUp = [](RecordKindServices& kit)
    {
        AnswerThePotentioMeterLayout(kit);
        // Called on a temporary that is gone at once, so it can only act on state outside that
        // object. Running it in setUp keeps numbers handed out for an earlier row from changing
        // this row's bytes.
        Stored().ResetObjectNumbers();
    };
    // The case is captured by value here and in the functions below, so each keeps its own copy
    // after this call has returned.
    row.fillEditor = FillEditor<PotentioMeterRecord>(
        [meterCase](RecordKindServices& kit, PotentioMeterRecord& meter)
        {
            meter.NameText() = "Flow";
            meter.m_Comment = meterCase.comment;
            meter.m_StartPoint = CPoint(10, 20);
            meter.m_EndPoint = CPoint(109, 59);
            meter.DataType() = meterCase.dataType;
            meter.PartColour() = Colour(4);
            meter.SecondColour() = Colour(6);
            meter.UpperLimit() = meterCase.upper;
            meter.SetLowerLimit(meterCase.lower);
            meter.AddressHandle() = kit.devices.Add(1, 0, 300, 255, "D300");
            meter.m_FirstUserGroup = kLevel;
        });
    row.expectedBytes = [meterCase] { return golden270::PotentioMeterGolden(1, meterCase.stored); };
    row.checkBack = CheckBack<PotentioMeterRecord>(
        [meterCase](RecordKindServices&, const PotentioMeterRecord& given, PotentioMeterRecord& back)
        {
            EXPECT_EQ(506, back.m_TypeCode);
            EXPECT_EQ(meterCase.dataType, back.DataType());
            EXPECT_EQ(CString(meterCase.comment), back.m_Comment);
            EXPECT_EQ(meterCase.upper, back.UpperLimit());
            // Compared with lowerBack and not with lower, because the unsigned case does not get
            // its negative limit back.
            EXPECT_EQ(meterCase.lowerBack, back.LowerLimit());
            EXPECT_EQ(Colour(6), back.SecondColour());
            EXPECT_EQ(const_cast<PotentioMeterRecord&>(given).AddressHandle(), back.AddressHandle());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "no level is stored";
        });
    return row;
}

// The three-position selector switch "Sel" made from the editor's record over the potentiometer's layout
// double (its body and the items A1 and A0): the bytes of its layout table, the levels not stored; in the
// build of each series.
struct SeriesBuild
{
    // Carries the series as a suffix, because RowName leaves the profile out; without it the four
    // builds would share one name on each screen.
    const char* kind;
    // Points to a profile the row does not own; the profile has to outlive the rows.
    const FormatProfile* profile;
};
const SeriesBuild kSelectorBuilds[] = {{"SelectorSwitch_ThreePositions", &ser270::kCimo270Profile},
                                       {"SelectorSwitch_ThreePositions_Brax", &ser270::kBrax270Profile},
                                       {"SelectorSwitch_ThreePositions_Mivo", &ser270::kMivo270Profile},
                                       {"SelectorSwitch_ThreePositions_Lobi", &ser270::kLobi270Profile}};

RecordKindRow SelectorSwitchRow(const SeriesBuild& build, int32_t screenKind)
{
    using Stored = ser330::CSelectorSwitchFileRecord;
    RecordKindRow row = KindRow<Stored, SelectorSwitchRecord>(build.kind, 505, screenKind);
    // Replaces the Cimo profile that KindRow put in.
    row.profile = build.profile;
    row.setUp = AnswerThePotentioMeterLayout;
    row.fillEditor = FillEditor<SelectorSwitchRecord>(
        [](RecordKindServices& kit, SelectorSwitchRecord& selector)
        {
            selector.NameText() = "Sel";
            selector.m_Comment = "pump";
            selector.m_CommentFlag = 1;
            selector.m_StartPoint = CPoint(10, 20);
            selector.m_EndPoint = CPoint(129, 69);
            selector.FirstDesignNumber() = 77;
            // Has to agree with the three positions added below.
            selector.m_PositionMode = 3;
            selector.m_ObjectSerial = 500;
            selector.TextAttribute() = 2;
            selector.HeightScale() = 1;
            selector.WidthScale() = 1;
            selector.SecondPartColour() = Colour(6);
            selector.m_FirstUserGroup = kLevel;
            const char* const labels[] = {"Auto", "Off", "Hand"};
            // Starts from an empty list, so that the record holds the three labelled positions and
            // no others.
            selector.m_Positions.RemoveAll();
            for (uint32_t i = 0; i < 3; ++i)
            {
                StateTextRecord position;
                position.m_Text = labels[i];
                position.m_Colour = Colour(4 + i);
                // The positions get the messages 11 to 13 and the words 100 to 102, which the
                // check works out again from the same index.
                position.m_MessageNumber = 11 + i;
                position.m_Address = kit.devices.Add(1, 0, 100 + i, 255, "D10" + std::to_string(i));
                selector.m_Positions.Add(position);
            }
        });
    // The golden takes no argument for the build: all four series have to store the same bytes.
    row.expectedBytes = [] { return golden270::SelectorSwitchOfLayoutGolden(); };
    row.checkBack = CheckBack<SelectorSwitchRecord>(
        [](RecordKindServices& kit, const SelectorSwitchRecord&, SelectorSwitchRecord& back)
        {
            EXPECT_EQ(505, back.m_TypeCode);
            EXPECT_EQ(CString("pump"), back.m_Comment);
            EXPECT_EQ(3u, back.m_PositionMode);
            EXPECT_EQ(500u, back.m_ObjectSerial);
            EXPECT_EQ(Colour(6), back.SecondPartColour());
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "no level is stored";
            // Stops here on a wrong count, since the loop below indexes three positions.
            ASSERT_EQ(3, back.m_Positions.GetSize());
            const char* const labels[] = {"Auto", "Off", "Hand"};
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(CString(labels[i]), back.m_Positions[i].m_Text) << i;
                EXPECT_EQ(static_cast<uint32_t>(11 + i), back.m_Positions[i].m_MessageNumber) << i;
                EXPECT_EQ(static_cast<uint32_t>(100 + i),
                          kit.devices.m_addresses.at(back.m_Positions[i].m_Address - 1).m_AddressNumber)
                    << i;
            }
        });
    return row;
}

RecordKindRow TrendChartRow(int32_t screenKind)
{
    RecordKindRow row =
        KindRow<ser330::CTrendChartFileRecord, TrendChartRecord>("TrendChart", 517, screenKind);
    // The fill is shared with the 4.10 rows, so a change to FillTrendChart can alter the bytes and
    // the values expected here.
    row.fillEditor =
        FillEditor<TrendChartRecord>([](RecordKindServices& kit, TrendChartRecord& chart)
                                     { rows410::FillTrendChart(chart, kit.devices, kit.services); });
    // The -100 given to the golden is the scale minimum that the check reads back in unsigned
    // form. The size below comes to 320 bytes.
    row.expectedBytes = [] { return golden270::TrendChartGolden(1, -100); };
    // the head and condition, 12 + 248, the four texts and 4 bytes a pen and a design item
    row.expectedSize = 24 + 248 + 8 + 4 + 8 + 4 + 4 * (3 + 3);
    row.checkBack = CheckBack<TrendChartRecord>(
        [](RecordKindServices&, const TrendChartRecord&, TrendChartRecord& back)
        {
            EXPECT_EQ(517, back.m_TypeCode);
            ASSERT_EQ(3, back.m_Pens.GetSize());
            EXPECT_EQ(99.0, back.m_ScaleMaximum);
            double minimum = 0.0;
            // The minimum is held as raw storage, not as a double. Copying its bytes avoids
            // reading it through a pointer of the wrong type or alignment.
            std::memcpy(&minimum, back.m_ScaleMinimum.data(), sizeof minimum);
            // The 32 bits of -100 read unsigned are 4294967296 - 100 = 4294967196.
            EXPECT_EQ(4294967196.0, minimum) << "-100 reads back as 32 unsigned bits, which a save keeps";
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "no level is stored";
            EXPECT_EQ(CString("Temp"), back.m_LimitA.LabelText());
        });
    return row;
}
} // namespace

// Returns 22 rows: five kinds on two screens, four selector builds on two screens and two
// potentiometer cases on two screens. A new row function has to be added to one of these loops to
// run.
std::vector<RecordKindRow> Rows()
{
    std::vector<RecordKindRow> rows;
    // The elements of a braced list are const, so the inner loop takes a copy of each row and
    // moves that copy into the result.
    for (int32_t screenKind : {0, kLibraryScreen})
        for (RecordKindRow row :
             {MeterRow(screenKind), MultiLampRow(screenKind), PictureDisplayRow(screenKind),
              PieChartRow(screenKind), TrendChartRow(screenKind)})
            rows.push_back(std::move(row));
    for (int32_t screenKind : {0, kLibraryScreen})
        for (const SeriesBuild& build : kSelectorBuilds)
            rows.push_back(SelectorSwitchRow(build, screenKind));
    // The loop variable refers to the static case table, and PotentioMeterRow copies the case into
    // its functions, so the rows do not depend on this loop.
    for (int32_t screenKind : {0, kLibraryScreen})
        for (const PotentioMeterCase& meterCase : kPotentioMeterCases)
            rows.push_back(PotentioMeterRow(meterCase, screenKind));
    return rows;
}
} // namespace DisplayRows270Graphics
