// The numeric input between the editor's record and its stored blocks (every stored field back on both
// screen kinds, the older models' address rule, the field sizes), its CSV row by address mode and
// what it hands the project check.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;
using namespace NumInputFields;

namespace NumInputEditorConversionTests
{
class NumInputEditorConversion : public ::testing::Test
{
protected:
    NumInputEditorConversion()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        NumInputRecord& in = m_input;
        in.NameText() = "I1";
        in.m_Comment = "set point";
        in.m_StartPoint = CPoint(10, 20);
        in.m_EndPoint = CPoint(60, 40);
        HeadFlag(in) = 1;
        InputOrder(in) = 4;
        DataType(in) = 1;
        TypeFlag(in) = 1;
        NumInputFields::DigitCount(in) = 6;
        NumInputFields::UseDecimalPoint(in) = 1;
        NumInputFields::DecimalPlaces(in) = 2;
        NumInputFields::DecimalPointChar(in) = 1;
        NumInputFields::FormatOptionB(in) = 0;
        NumInputFields::FormatOptionC(in) = 1;
        FormatOptionD(in) = 1;
        AddressMode(in) = 0;
        ValueTextColour(in) = 5 * 0x010101u;
        SecondColour(in) = 7 * 0x010101u;
        PlateColour(in) = 3 * 0x010101u;
        LevelA(in) = 2;
        LevelB(in) = 5;
        ModeA(in) = 0;
        KeypadMode(in) = 1;
        KeypadScreen(in) = 3005;
        KeypadPositionX(in) = 30;
        KeypadPositionY(in) = 40;
        Font1(in) = 2;
        Font2(in) = 1;
        FontCode(in) = 1;
        StyleCode(in) = 2;
        MagnifyX(in) = 3;
        MagnifyY(in) = 2;
        ValueAlign(in) = 0;
        VerticalAlign(in) = 4;
        InputAddressHandle(in) = m_devices.Add(1, 0, 300, 255, "D300");
        NumInputFields::UseSecondAddress(in) = 1;
        NumInputFields::SecondAddressHandle(in) = m_devices.Add(1, 0, 310, 255, "D310");
        OptionA(in) = 1;
        OptionB(in) = -1;
        OptionD(in) = 1;
        OptionE(in) = 1;
        OptionF(in) = 1;
        UseLowerLimit(in) = 1;
        UseUpperLimit(in) = 1;
        NumInputFields::SetLowerLimit(in, -20.0);
        NumInputFields::SetUpperLimit(in, 300.0);
        NumInputFields::UseThirdAddress(in) = 1;
        NumInputFields::ThirdAddressHandle(in) = m_devices.Add(1, 0, 400, 255, "D400");
        NumInputFields::ExtraFlag(in) = 1;
        ExtraByte(in) = 4;
        NumInputFields::ExtraNumber(in) = -7;
        UseExpression(in, 1) = 1;
        ExpressionText(in, 1) = "@D300 + 1";
        UseExpression(in, 2) = 1;
        ExpressionText(in, 2) = "@D310 * 3";
    }

    NumInputRecord Reloaded(CNumInputFileRecord& saved)
    {
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CNumInputFileRecord loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        NumInputRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    ScriptCompilerDouble m_scripts{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TempFolder m_folder;
    NumInputRecord m_input;
};

TEST_F(NumInputEditorConversion, TheBlocksTakeTheEditorsInput)
{
    CNumInputFileRecord record;
    record.FromEditorObject(m_input);
    EXPECT_EQ(4, record.m_Options.m_InputOrder);
    EXPECT_EQ(50, record.m_Body.m_Width) << "the body keeps the plain extent";
    EXPECT_EQ(20, record.m_Body.m_Height);
    EXPECT_EQ(51, record.m_Field.m_Width) << "the field block counts both edges";
    EXPECT_EQ(21, record.m_Field.m_Height);
    EXPECT_EQ(0x13, record.m_Body.m_TypeByte) << "data type 1 is code 3, with the type flag";
    EXPECT_EQ(0x02 | 0x04 | 0x08 | 0x10, record.m_Body.m_FormatFlags);
    EXPECT_EQ(':', record.m_Body.m_DecimalPoint);
    EXPECT_EQ(0x25, record.m_Body.m_Levels) << "level A high, level B low";
    EXPECT_EQ(7, record.m_Body.m_SecondColour);
    EXPECT_EQ(1, record.m_Body.m_KeypadMode);
    EXPECT_EQ(3005, record.m_Body.m_KeypadScreen);
    EXPECT_EQ(21, record.m_Setting.m_FontNumber);
    EXPECT_EQ(3, record.m_Setting.m_HorizontalScale);
    EXPECT_EQ(2, record.m_Setting.m_VerticalScale);
    EXPECT_EQ(16, record.m_Setting.m_AlignmentByte);
    EXPECT_EQ(DesignDoubles::kTextInset + 1, record.m_Setting.m_TextX);
    EXPECT_EQ(20 - DesignDoubles::kTextInset - 1, record.m_Setting.m_TextY) << "at the bottom";
    EXPECT_EQ(0x01 | 0x10 | 0x20, record.m_Options.m_OptionBits) << "option B unset is stored clear";
    EXPECT_EQ(1, record.m_Options.m_OptionF);
    EXPECT_EQ(0x01 | 0x02 | 0x08 | 0x40 | 0x80, record.m_Options.m_LimitBits);
    EXPECT_EQ(record.HeadLength() + 80, record.m_Offsets.m_Offset[0]);
}

TEST_F(NumInputEditorConversion, EveryStoredFieldComesBackOnBothScreenKinds)
{
    for (const int screenKind : {0, 2})
    {
        CNumInputFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_input);
        NumInputRecord back = Reloaded(record);
        NumInputRecord& in = m_input;
        EXPECT_EQ(507, back.m_TypeCode);
        EXPECT_STREQ(in.m_Comment, back.m_Comment);
        EXPECT_EQ(in.m_StartPoint, back.m_StartPoint) << screenKind;
        EXPECT_EQ(in.m_EndPoint, back.m_EndPoint) << screenKind;
        EXPECT_EQ(InputOrder(in), InputOrder(back));
        for (auto field : {&NumInputFields::UseDecimalPoint, &NumInputFields::DecimalPointChar,
                           &NumInputFields::FormatOptionB, &NumInputFields::FormatOptionC, &FormatOptionD,
                           &NumInputFields::UseSecondAddress, &NumInputFields::SecondAddressHandle,
                           &InputAddressHandle, &AddressMode, &ValueTextColour, &SecondColour, &ModeA, &KeypadMode,
                           &OptionE, &OptionF, &NumInputFields::UseThirdAddress, &NumInputFields::ThirdAddressHandle,
                           &NumInputFields::ExtraFlag})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        for (auto field : {&LevelA, &LevelB, &Font1, &Font2, &StyleCode, &MagnifyX, &MagnifyY})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        for (auto field : {&OptionA, &OptionD, &NumInputFields::ExtraNumber})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        EXPECT_EQ(0, OptionB(back)) << "an unset option B reads as clear";
        EXPECT_EQ(TypeFlag(in), TypeFlag(back));
        EXPECT_EQ(DataType(in), DataType(back));
        EXPECT_EQ(ValueAlign(in), ValueAlign(back));
        EXPECT_EQ(NumInputFields::DigitCount(in), NumInputFields::DigitCount(back));
        EXPECT_EQ(NumInputFields::DecimalPlaces(in), NumInputFields::DecimalPlaces(back));
        EXPECT_EQ(KeypadScreen(in), KeypadScreen(back));
        EXPECT_EQ(KeypadPositionX(in), KeypadPositionX(back));
        EXPECT_EQ(KeypadPositionY(in), KeypadPositionY(back));
        EXPECT_EQ(ExtraByte(in), ExtraByte(back));
        EXPECT_EQ(FontCode(in), FontCode(back));
        EXPECT_EQ(PlateColour(in), PlateColour(back));
        EXPECT_EQ(NumInputFields::LowerLimit(in), NumInputFields::LowerLimit(back));
        EXPECT_EQ(NumInputFields::UpperLimit(in), NumInputFields::UpperLimit(back));
        for (int expression : {1, 2})
        {
            EXPECT_EQ(1u, UseExpression(back, expression)) << expression;
            EXPECT_STREQ(ExpressionText(in, expression), ExpressionText(back, expression)) << expression;
            EXPECT_EQ(1, ExpressionHandles(back, expression).GetSize()) << expression;
        }
    }
}

TEST_F(NumInputEditorConversion, AnOlderModelsOrALockedProjectsInputAlwaysTakesItsAddress)
{
    NoAddress(m_input) = 1;
    struct Case
    {
        int32_t model;
        int32_t locked;
        bool refused;
    };
    const Case cases[] = {{21, 0, true}, {13, 0, true}, {30, 0, false}, {30, 1, true}, {-1, 1, true}};
    for (const Case& c : cases)
    {
        m_services.m_modelCode = c.model;
        m_services.m_noAddressLocked = c.locked;
        NumInputRecord input(m_input);
        CNumInputFileRecord record;
        record.FromEditorObject(input);
        EXPECT_EQ(c.refused ? 0 : 0x04, record.m_Options.m_OptionBits & 0x04) << c.model << " " << c.locked;
        EXPECT_EQ(c.refused ? 0u : 1u, NoAddress(input)) << c.model << " " << c.locked
                                                       << ": the editor record itself is corrected";
        EXPECT_EQ(c.refused ? 1 : 0, record.m_Body.m_AddressMode) << c.model << " " << c.locked;
    }
}

// A model conversion doubles every pair; the input's own width and height follow it only when the
// project does not keep part sizes, while its corners and keypad position always do.
TEST_F(NumInputEditorConversion, AConversionScalesTheInputsSizeOnlyWhenPartSizesAreNotKept)
{
    m_services.m_conversionScaleMode = 3;
    for (const int32_t keep : {1, 0})
    {
        m_services.m_keepPartSizes = keep;
        NumInputRecord input(m_input);
        CNumInputFileRecord record;
        record.FromEditorObject(input);
        EXPECT_EQ(keep == 1 ? 50 : 100, record.m_Body.m_Width) << keep;
        EXPECT_EQ(keep == 1 ? 20 : 40, record.m_Body.m_Height) << keep;
        EXPECT_EQ(60, record.m_KeypadPosition.m_X) << keep;
        EXPECT_EQ(CPoint(20, 40), input.m_StartPoint) << keep;
    }
}

TEST_F(NumInputEditorConversion, TheCsvRowHoldsTheAddressBlocksOnlyForAnAddressedInput)
{
    CNumInputFileRecord record;
    for (const uint32_t mode : {0u, 2u})
    {
        AddressMode(m_input) = mode;
        CCsvFile csv;
        CsvRows::Write(
            m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_input, 0, out, 1)); }, csv);
        EXPECT_EQ(mode == 0 ? 20 : 6, csv.GetFieldCount()) << mode << ": the fields and the row's empty end";
        NumInputRecord fresh(m_input);
        InputAddressHandle(fresh) = 0;
        NumInputFields::SetUpperLimit(fresh, 0.0);
        EXPECT_TRUE(record.ImportCsvGeneral(&fresh, 0, csv, 1)) << mode;
        EXPECT_FALSE(csv.HasErrors()) << mode;
        EXPECT_EQ(mode == 0 ? InputAddressHandle(m_input) : 0u, InputAddressHandle(fresh)) << mode;
        EXPECT_EQ(mode == 0 ? 300.0 : 0.0, NumInputFields::UpperLimit(fresh)) << mode;
    }
}

// The stored input address is the one the part reads and writes (the record's own address), the stored
// second address the parts record's common address, in use while its flag is set: the addresses the
// screen object checks and the property pages show under those names.
TEST_F(NumInputEditorConversion, TheInputAddressIsThePartsOwnAddressAndTheSecondItsCommonAddress)
{
    NumInputRecord input = m_input;
    input.Address3004() = m_devices.Add(1, 0, 500, 255, "D500");
    input.Flag3170() = 1;
    input.m_ReferenceHandle = m_devices.Add(1, 0, 510, 255, "D510");
    CNumInputFileRecord record;
    record.FromEditorObject(input);
    EXPECT_EQ(500u, record.m_InputAddress.m_AddressNumber);
    EXPECT_EQ(510u, record.m_SecondAddress.m_AddressNumber);
    NumInputRecord read;
    record.ToEditorObject(read);
    ASSERT_NE(0u, read.Address3004());
    ASSERT_NE(0u, read.m_ReferenceHandle);
    EXPECT_EQ(500u, m_devices.m_addresses.at(read.Address3004() - 1).m_AddressNumber);
    EXPECT_EQ(1u, read.Flag3170());
    EXPECT_EQ(510u, m_devices.m_addresses.at(read.m_ReferenceHandle - 1).m_AddressNumber);
}

TEST_F(NumInputEditorConversion, TheCheckCountsTheInputsAddressesAndLevels)
{
    CNumInputFileRecord record;
    record.FromEditorObject(m_input);
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 100;
    registry.m_ScreenSummary.ScreenHeight() = 100;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    EXPECT_EQ(1u, summary.CountedInputCount()) << "option F counts the input against the input limit";
    EXPECT_EQ(1u, summary.InputCommonAddressCount()) << "the second address of a flagged head";
    EXPECT_EQ(0u, summary.m_field1[COUNT_CLD]);
    EXPECT_EQ(0u, summary.ExtraAddressCount()) << "the character inputs' count";
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ(2, summary.m_FirstAddresses.GetCount()) << "input and second address";
    EXPECT_EQ(2, summary.m_SecondAddresses.GetCount()) << "input and third address";
    EXPECT_EQ(2u, registry.SecurityUses().size()) << "both levels";

    record.m_Options.m_OptionBits |= 0x04; // no address: only the size is checked
    record.m_Anchor = {70, 20};
    CCrossRefRegistry unaddressed;
    unaddressed.m_ScreenSummary.ScreenWidth() = 100;
    unaddressed.m_ScreenSummary.ScreenHeight() = 100;
    record.AddCrossReferences(0, unaddressed);
    EXPECT_EQ(1u, unaddressed.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(0, unaddressed.m_ScreenSummary.m_SecondAddresses.GetCount());
}

// The stored fields are the words the screen object draws and the pages edit: the Format page's first
// colour is the value's colour, and the General page's first option flag is the counted flag that
// the project check counts on both sides.
TEST_F(NumInputEditorConversion, TheFormatColourAndTheCountedFlagAreTheWordsThePagesEdit)
{
    struct Case
    {
        uint32_t firstColour;
        int32_t counted;
        uint8_t storedColour;
        uint8_t storedOptionF;
    };
    const Case cases[] = {{5 * 0x010101u, 1, 5, 1}, {7 * 0x010101u, 0, 7, 0}};
    for (const Case& c : cases)
    {
        NumInputRecord input = m_input;
        input.FirstColour() = c.firstColour;
        input.OptionFlagA() = c.counted;
        CNumInputFileRecord record;
        record.FromEditorObject(input);
        EXPECT_EQ(c.storedColour, record.m_Body.m_TextColour) << c.storedColour;
        EXPECT_EQ(c.storedOptionF, record.m_Options.m_OptionF) << c.storedColour;
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 100;
        registry.m_ScreenSummary.ScreenHeight() = 100;
        record.AddCrossReferences(0, registry);
        EXPECT_EQ(static_cast<uint32_t>(c.counted), registry.m_ScreenSummary.CountedInputCount()) << c.storedColour;
        NumInputRecord back = Reloaded(record);
        EXPECT_EQ(c.firstColour, back.FirstColour()) << c.storedColour;
        EXPECT_EQ(c.counted, back.OptionFlagA()) << c.storedColour;
    }
}

// The limits and the third address are the words the data-over page edits.
TEST_F(NumInputEditorConversion, TheDataOverPagesLimitsAndAddressAreTheStoredOnes)
{
    struct Case
    {
        uint32_t source; // the page's limit source: 0 constants, 1 addresses
        uint8_t limitBits;
    };
    for (const Case& c : {Case{0, 0x01 | 0x02 | 0x08}, Case{1, 0x01 | 0x02 | 0x04 | 0x08}})
    {
        NumInputRecord input = m_input;
        DataType(input) = 1;
        UseExpression(input, 1) = 0;
        UseExpression(input, 2) = 0;
        input.SetLowerLimitConstant(-20.0);
        input.SetUpperLimitConstant(300.0);
        input.LimitSource() = c.source;
        input.LowerLimitHandle() = m_devices.Add(1, 0, 600, 255, "D600");
        input.UpperLimitHandle() = m_devices.Add(1, 0, 610, 255, "D610");
        input.DataOverAddressOn() = 1;
        input.DataOverAddress() = m_devices.Add(1, 0, 620, 255, "D620");
        CNumInputFileRecord record;
        record.FromEditorObject(input);
        EXPECT_EQ(c.limitBits, record.m_Options.m_LimitBits) << c.source;
        EXPECT_EQ(620u, record.m_ThirdAddress.m_AddressNumber) << c.source;
        int32_t value = 0;
        uint32_t address = 0;
        std::memcpy(&value, record.m_LowerLimit.data(), sizeof value);
        std::memcpy(&address, record.m_LowerLimit.data() + 4, sizeof address);
        if (c.source == 0)
            EXPECT_EQ(-20, value) << "a constant";
        else
            EXPECT_EQ(600u, address) << "the address's number";
        NumInputRecord back = Reloaded(record);
        EXPECT_EQ(c.source, back.LimitSource());
        EXPECT_EQ(1u, back.DataOverAddressOn());
        if (c.source == 0)
        {
            EXPECT_EQ(-20.0, back.LowerLimitConstant());
            EXPECT_EQ(300.0, back.UpperLimitConstant());
        }
        else
        {
            ASSERT_NE(0u, back.UpperLimitHandle());
            EXPECT_EQ(610u, m_devices.m_addresses.at(back.UpperLimitHandle() - 1).m_AddressNumber);
        }
    }
}

TEST_F(NumInputEditorConversion, NoTwoStoredFieldsShareAnEditorWord)
{
    NumInputRecord& r = m_input;
    const std::vector<std::pair<const char*, const void*>> words = {
        {"HeadFlag", &HeadFlag(r)}, {"DesignType", &DesignType(r)}, {"PlateColour", &PlateColour(r)},
        {"LevelA", &LevelA(r)}, {"LevelB", &LevelB(r)}, {"TypeFlag", &TypeFlag(r)}, {"DataType", &DataType(r)},
        {"UseLowerLimit", &UseLowerLimit(r)}, {"UseUpperLimit", &UseUpperLimit(r)}, {"ValueAlign", &ValueAlign(r)},
        {"ExtraByte", &ExtraByte(r)}, {"FontCode", &FontCode(r)}, {"PartFontCode", &PartFontCode(r)},
        {"UseDecimalPoint", &NumInputFields::UseDecimalPoint(r)},
        {"DecimalPointChar", &NumInputFields::DecimalPointChar(r)}, {"FormatOptionB", &NumInputFields::FormatOptionB(r)},
        {"InputAddressHandle", &InputAddressHandle(r)}, {"UseSecondAddress", &NumInputFields::UseSecondAddress(r)},
        {"FormatOptionC", &NumInputFields::FormatOptionC(r)}, {"NoAddress", &NoAddress(r)},
        {"AddressMode", &AddressMode(r)}, {"SecondAddressHandle", &NumInputFields::SecondAddressHandle(r)},
        {"InputOrder", &InputOrder(r)}, {"UseThirdAddress", &NumInputFields::UseThirdAddress(r)},
        {"ThirdAddressHandle", &NumInputFields::ThirdAddressHandle(r)},
        {"LimitsFromAddresses", &NumInputFields::LimitsFromAddresses(r)},
        {"LowerLimitHandle", &NumInputFields::LowerLimitHandle(r)},
        {"UpperLimitHandle", &NumInputFields::UpperLimitHandle(r)}, {"FormatOptionD", &FormatOptionD(r)},
        {"ValueTextColour", &ValueTextColour(r)}, {"SecondColour", &SecondColour(r)}, {"ModeA", &ModeA(r)},
        {"KeypadMode", &KeypadMode(r)}, {"OptionA", &OptionA(r)}, {"OptionD", &OptionD(r)}, {"OptionB", &OptionB(r)},
        {"OptionE", &OptionE(r)}, {"OptionF", &OptionF(r)}, {"ExtraFlag", &NumInputFields::ExtraFlag(r)},
        {"ExtraNumber", &NumInputFields::ExtraNumber(r)}};
    std::map<const void*, const char*> owners;
    for (const auto& [name, word] : words)
    {
        const auto [at, added] = owners.emplace(word, name);
        EXPECT_TRUE(added) << name << " shares its word with " << at->second;
    }
}
} // namespace NumInputEditorConversionTests
