// The numeric display between the editor's record and its stored blocks: what the blocks take from the
// editor, an editor record that comes back from a saved and loaded record with every stored field on
// both screen kinds, the alignment and font codes, and the limits by data type.
#include <gtest/gtest.h>

#include <cstring>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace NumDisplayEditorConversionTests
{
constexpr int kTextInset = DesignDoubles::kTextInset;

class NumDisplayEditorConversion : public ::testing::Test
{
protected:
    NumDisplayEditorConversion()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        partfills::NumDisplay(m_display, m_devices);
    }

    NumDisplayRecord Reloaded(CNumDisplayFileRecord& saved)
    {
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CNumDisplayFileRecord loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        NumDisplayRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    ScriptCompilerDouble m_scripts{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    NumDisplayRecord m_display;
};

TEST_F(NumDisplayEditorConversion, TheBlocksTakeTheEditorsDisplay)
{
    CNumDisplayFileRecord record;
    record.FromEditorObject(m_display);
    EXPECT_STREQ("N1", record.m_ObjectName);
    EXPECT_STREQ("tank level", record.m_ObjectComment);
    EXPECT_EQ(1, record.m_Head.m_HeadFlag);
    EXPECT_EQ(300u, record.m_ValueAddress.m_AddressNumber);
    EXPECT_EQ(0x11, record.m_Body.m_TypeByte) << "data type 4 is code 1, with the type flag";
    EXPECT_EQ(0x02 | 0x04 | 0x08, record.m_Body.m_FormatFlags) << "option B off, second address, option C";
    EXPECT_EQ(',', record.m_Format.m_DecimalPoint);
    EXPECT_EQ(1, record.m_Format.m_DisplayMode);
    EXPECT_EQ(2, record.m_Body.m_DecimalPlaces);
    EXPECT_EQ(6, record.m_Body.m_DigitCount);
    EXPECT_EQ(34, record.m_Body.m_FontNumber) << "the font manager's number of the two font values";
    EXPECT_EQ(2, record.m_Body.m_StyleCode);
    EXPECT_EQ(0, record.m_Body.m_VerticalScale);
    EXPECT_EQ(2, record.m_Body.m_HorizontalScale);
    EXPECT_EQ(17, record.m_Body.m_AlignmentByte);
    EXPECT_EQ((kTextInset + 50 - kTextInset) / 2, record.m_Body.m_TextX) << "centred in the text area";
    EXPECT_EQ(kTextInset + 1, record.m_Body.m_TextY) << "at the top";
    EXPECT_EQ(51, record.m_Field.m_Width);
    EXPECT_EQ(21, record.m_Field.m_Height);
    EXPECT_EQ(77, record.m_Field.m_DesignWord);
    EXPECT_EQ(2, record.m_Field.m_CountB);
    EXPECT_EQ(1, record.m_Field.m_CountA) << "the display keeps both design lists";
    EXPECT_EQ(5, record.m_Body.m_TextColour);
    EXPECT_EQ(3, record.m_Body.m_PlateColour);
    EXPECT_EQ(3, record.m_Colours.m_PlateColour);
    EXPECT_EQ(5, record.m_Colours.m_TextColour);
    EXPECT_EQ(0x01 | 0x02 | 0x08 | 0x10, record.m_Body.m_LimitBits);
    EXPECT_EQ(6, record.m_Body.m_Level);
    EXPECT_EQ(400u, record.m_ThirdAddress.m_AddressNumber);
    EXPECT_EQ(310u, record.m_SecondAddress.m_AddressNumber);
    EXPECT_EQ(1, record.m_Extra.m_ExtraFlag);
    EXPECT_EQ(3, record.m_Extra.m_ExtraByte);
    EXPECT_EQ(0xFFFB, record.m_Extra.m_ExtraNumber);
    EXPECT_FALSE(record.m_Expression.IsStored());
}

TEST_F(NumDisplayEditorConversion, EveryStoredFieldComesBackOnBothScreenKinds)
{
    UseExpression(m_display, 2) = 1;
    ExpressionText(m_display, 2) = "@D300 * 2";
    for (const int screenKind : {0, 2})
    {
        CNumDisplayFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_display);
        EXPECT_EQ(screenKind == 2 ? 0 : 6, record.m_Body.m_Level) << screenKind;
        NumDisplayRecord back = Reloaded(record);
        NumDisplayRecord& d = m_display;
        EXPECT_EQ(515, back.m_TypeCode);
        EXPECT_STREQ(d.NameText(), back.NameText());
        EXPECT_STREQ(d.m_Comment, back.m_Comment);
        EXPECT_EQ(d.m_StartPoint, back.m_StartPoint) << screenKind;
        EXPECT_EQ(d.m_EndPoint, back.m_EndPoint) << screenKind;
        for (auto field : {&HeadFlag})
            EXPECT_EQ(field(d), field(back));
        for (auto field : {&TypeFlag, &DataType, &UseLowerLimit, &UseUpperLimit, &LimitOption4, &UseThirdAddress,
                           &LimitsFromAddresses, &ValueAlign, &DisplayMode, &ExtraFlag})
            EXPECT_EQ(field(d), field(back)) << screenKind;
        for (auto field : {&FormatOptionB, &DecimalPointChar, &UseSecondAddress, &UseDecimalPoint, &FormatOptionC})
            EXPECT_EQ(field(d), field(back)) << screenKind;
        EXPECT_EQ(DigitCount(d), DigitCount(back));
        EXPECT_EQ(DecimalPlaces(d), DecimalPlaces(back));
        EXPECT_EQ(ExtraByte(d), ExtraByte(back));
        EXPECT_EQ(ExtraNumber(d), ExtraNumber(back));
        EXPECT_EQ(PartFontCode(d), PartFontCode(back));
        for (auto field : {&Font1, &Font2, &StyleCode, &MagnifyX, &MagnifyY, &LevelB})
            EXPECT_EQ(field(d), field(back)) << screenKind;
        EXPECT_EQ(TextColour(d), TextColour(back));
        EXPECT_EQ(PlateColour(d), PlateColour(back));
        EXPECT_EQ(LowerLimit(d), LowerLimit(back));
        EXPECT_EQ(UpperLimit(d), UpperLimit(back));
        EXPECT_EQ(ValueAddressHandle(d), ValueAddressHandle(back));
        EXPECT_EQ(SecondAddressHandle(d), SecondAddressHandle(back));
        EXPECT_EQ(ThirdAddressHandle(d), ThirdAddressHandle(back));
        EXPECT_EQ(1u, UseExpression(back, 2));
        EXPECT_STREQ("@D300 * 2", ExpressionText(back, 2));
        ASSERT_EQ(1, ExpressionHandles(back, 2).GetSize()) << "the expression's address registered";
        EXPECT_EQ(ValueAddressHandle(d), ExpressionHandles(back, 2)[0]);
        EXPECT_EQ(77, m_designs.m_applied.m_FirstValue) << "the stored design handed back";
        EXPECT_EQ(2, m_designs.m_applied.m_FirstCount);
        EXPECT_EQ(1, m_designs.m_applied.m_SecondCount);
        EXPECT_EQ(DesignType(d), DesignType(back));
    }
}

TEST_F(NumDisplayEditorConversion, ValueAlignmentsHaveTheirBitsAndOthersStoreAsCentred)
{
    const struct
    {
        uint32_t align;
        uint8_t stored;
        uint32_t back;
    } cases[] = {{0, 16, 0}, {1, 17, 1}, {2, 18, 2}, {5, 25, 5}, {3, 17, 1}};
    for (const auto& c : cases)
    {
        ValueAlign(m_display) = c.align;
        CNumDisplayFileRecord record;
        record.FromEditorObject(m_display);
        EXPECT_EQ(c.stored, record.m_Body.m_AlignmentByte) << c.align;
        if (c.align == 5)
        {
            EXPECT_EQ(0, record.m_Body.m_TextX) << "no anchor for an alignment without a column";
        }
        EXPECT_EQ(c.back, Reloaded(record).DataPartsRecord::m_field4[1]) << c.align;
    }
}

TEST_F(NumDisplayEditorConversion, AFontSizedInDotsStoresItsSizeAndNoMagnification)
{
    PartFontCode(m_display) = 34;
    OutlineFontSize(m_display) = 200;
    CNumDisplayFileRecord record;
    record.FromEditorObject(m_display);
    EXPECT_EQ(0, record.m_Body.m_VerticalScale);
    EXPECT_EQ(128, record.m_Body.m_HorizontalScale) << "the dot size is clamped to 8..128";
    OutlineFontSize(m_display) = 24;
    record.FromEditorObject(m_display);
    EXPECT_EQ(24, record.m_Body.m_HorizontalScale);
    NumDisplayRecord back = Reloaded(record);
    EXPECT_EQ(24, OutlineFontSize(back));
}

TEST_F(NumDisplayEditorConversion, WithoutADecimalPointNoPlacesAreStored)
{
    UseDecimalPoint(m_display) = 0;
    CNumDisplayFileRecord record;
    record.FromEditorObject(m_display);
    EXPECT_EQ(0, record.m_Body.m_DecimalPlaces);
    NumDisplayRecord back = Reloaded(record);
    EXPECT_EQ(0u, UseDecimalPoint(back));
    EXPECT_EQ(0, DecimalPlaces(back));
}

TEST_F(NumDisplayEditorConversion, LimitsAreStoredByDataTypeAndUnusedOnesAreZero)
{
    const struct
    {
        const char* name;
        uint32_t dataType;
        double upper;
        double back;
    } cases[] = {
        {"unsigned word pattern", 2, 4000000000.0, 4000000000.0},
        {"same bytes as signed", 3, 4000000000.0, -294967296.0},
        {"truncated toward zero", 0, -2.7, -2.0},
        {"a float", 6, 0.1, static_cast<double>(0.1f)},
    };
    UseLowerLimit(m_display) = 0;
    for (const auto& c : cases)
    {
        DataType(m_display) = c.dataType;
        SetUpperLimit(m_display, c.upper);
        CNumDisplayFileRecord record;
        record.FromEditorObject(m_display);
        EXPECT_EQ(0, record.m_Body.m_LimitBits & 0x01) << c.name;
        EXPECT_EQ((std::array<uint8_t, 8>{}), record.m_LowerLimit) << c.name << ": an unused limit is zero";
        EXPECT_EQ(0, record.m_UpperLimit[4] | record.m_UpperLimit[5] | record.m_UpperLimit[6] | record.m_UpperLimit[7])
            << c.name;
        const NumDisplayRecord back = Reloaded(record);
        EXPECT_EQ(c.back, UpperLimit(back)) << c.name;
    }
}

TEST_F(NumDisplayEditorConversion, LimitsFromAddressesStoreAndRegisterTheirAddresses)
{
    LimitsFromAddresses(m_display) = 1;
    LowerLimitHandle(m_display) = m_devices.Add(1, 0, 500, 255, "D500");
    UpperLimitHandle(m_display) = m_devices.Add(1, 0, 501, 255, "D501");
    CNumDisplayFileRecord record;
    record.FromEditorObject(m_display);
    EXPECT_EQ(0x04, record.m_Body.m_LimitBits & 0x04);
    NumDisplayRecord back = Reloaded(record);
    EXPECT_EQ(LowerLimitHandle(m_display), LowerLimitHandle(back));
    EXPECT_EQ(UpperLimitHandle(m_display), UpperLimitHandle(back));
}

TEST_F(NumDisplayEditorConversion, APictureDesignStoresTheFirstPicturesFileNumberWithoutColour)
{
    DesignType(m_display) = 1;
    DesignPicture1(m_display) = 4;
    DesignPicture2(m_display) = 9;
    CNumDisplayFileRecord record;
    record.FromEditorObject(m_display);
    EXPECT_EQ(104, record.m_Field.m_DesignWord);
    EXPECT_EQ(3, record.m_Field.m_DesignKind1);
    EXPECT_EQ(3, record.m_Field.m_DesignKind2);
    EXPECT_EQ(0, record.m_Field.m_CountB + record.m_Field.m_CountA);
    EXPECT_EQ(248, record.m_Body.m_PlateColour);
    EXPECT_EQ(3, record.m_Colours.m_PlateColour) << "the colour block keeps the plate colour";
    NumDisplayRecord back = Reloaded(record);
    EXPECT_EQ(1, DesignType(back));
    EXPECT_EQ(4u, DesignPicture1(back));
    EXPECT_EQ(4u, DesignPicture2(back)) << "both pictures from the one stored word";

    DesignType(m_display) = 2;
    record.FromEditorObject(m_display);
    EXPECT_EQ(0, record.m_Field.m_DesignKind1 | record.m_Field.m_DesignKind2 | record.m_Field.m_DesignWord);
    back = Reloaded(record);
    EXPECT_EQ(2, DesignType(back));
}
} // namespace NumDisplayEditorConversionTests
