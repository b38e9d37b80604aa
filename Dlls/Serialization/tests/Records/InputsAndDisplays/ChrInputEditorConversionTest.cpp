// The character input between the editor's record and its stored blocks (every stored field back on
// both screen kinds, the field sizes, the picture design, the dot sizes), its CSV row by the
// no-address flag and what it hands the project check.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;
using namespace ChrInputFields;

namespace ChrInputEditorConversionTests
{
// Holds a character input with nearly every field set, mostly to values that differ from one
// another, so that a field stored in the wrong place shows up as a wrong number. The tests change
// single fields, convert with FromEditorObject and check either the stored blocks or the record
// that Reloaded returns.
class ChrInputEditorConversion : public ::testing::Test
{
protected:
    ChrInputEditorConversion()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        ChrInputRecord& in = m_input;
        in.NameText() = "C1";
        in.m_Comment = "batch name";
        in.m_StartPoint = CPoint(10, 20);
        in.m_EndPoint = CPoint(110, 40);
        HeadFlag(in) = 1;
        ChrInputFields::InputOrder(in) = 3;
        DataCharacters(in) = 16;
        DisplayCharacters(in) = 12;
        ChrInputFields::TextColour(in) = 5 * 0x010101u;
        PlateColour(in) = 3 * 0x010101u;
        ChrInputFields::SecondColour(in) = 7 * 0x010101u;
        FlagA(in) = 0;
        Mode(in) = 1;
        ValueWord1(in) = 1200;
        PointX(in) = 15;
        PointY(in) = 25;
        Font1(in) = 1;
        Font2(in) = 2;
        ChrInputFields::FontCode(in) = 1;
        StyleCode(in) = 3;
        MagnifyX(in) = 2;
        MagnifyY(in) = 4;
        ValueAlign(in) = 2;
        VerticalAlign(in) = 1;
        ChrInputFields::InputAddressHandle(in) = m_devices.Add(1, 0, 300, 255, "D300");
        FlagB(in) = 1;
        LevelA(in) = 1;
        LevelB(in) = 7;
        Option1(in) = 1;
        Option2(in) = 0;
        Option4(in) = 1;
        Option5(in) = 1;
        ChrInputFields::UseThirdAddress(in) = 1;
        ChrInputFields::ThirdAddressHandle(in) = m_devices.Add(1, 0, 400, 255, "D400");
        FlagC(in) = 1;
        ChrInputFields::NoAddress(in) = 0;
        ChrInputFields::UseSecondAddress(in) = 1;
        ChrInputFields::SecondAddressHandle(in) = m_devices.Add(1, 0, 310, 255, "D310");
    }

    ChrInputRecord Reloaded(CChrInputFileRecord& saved)
    {
        // The way back goes through the serialized bytes, not straight from the saved record, so a
        // field that the blocks hold but Serialize leaves out would be missing in the result.
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { saved.Serialize(ar); });
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CChrInputFileRecord loaded;
        // The screen kind has to match before the load, since the bytes do not bring it along.
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        ChrInputRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // The device and design doubles take m_process from the service doubles, so m_services has to
    // stay declared above them.
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TempFolder m_folder;
    ChrInputRecord m_input;
};

TEST_F(ChrInputEditorConversion, TheBlocksTakeTheEditorsInput)
{
    CChrInputFileRecord record;
    record.FromEditorObject(m_input);
    EXPECT_EQ(1, record.m_Head.m_CodeWord);
    // The two widths follow different rules: the body takes 110 - 10 = 100, while the field counts
    // both edge dots and takes 101.
    EXPECT_EQ(100, record.m_Body.m_Width);
    EXPECT_EQ(101, record.m_Field.m_Width);
    EXPECT_EQ(16, record.m_Body.m_DataCharacters);
    EXPECT_EQ(0, record.m_Body.m_FlagA);
    EXPECT_EQ(1, record.m_Body.m_Mode);
    EXPECT_EQ(1200, record.m_Body.m_ValueWord1);
    EXPECT_EQ(12, record.m_Setting.m_FontNumber);
    EXPECT_EQ(2, record.m_Setting.m_StyleCode);
    EXPECT_EQ(18, record.m_Setting.m_AlignmentByte);
    // Both levels share one byte, the first in the upper half and the second in the lower, so 1
    // and 7 give 0x17.
    EXPECT_EQ(0x17, record.m_Colours.m_Levels);
    // The four bits come from options 1, 4 and 5 and from the third address, whose bit is 0x08.
    // Option 2 is off in the fixture and adds nothing.
    EXPECT_EQ(0x01 | 0x08 | 0x10 | 0x20, record.m_Addresses.m_OptionBits);
    EXPECT_EQ(3, record.m_Addresses.m_OrderNumber);
    EXPECT_EQ(1, record.m_Addresses.m_UseSecondAddress);
    EXPECT_EQ(310u, record.m_Addresses.m_SecondAddress.m_AddressNumber);
    EXPECT_EQ(400u, record.m_Addresses.m_ThirdAddress.m_AddressNumber);
    // The first offset is counted from the length of the head, which the record reports itself, so
    // the expected value is not tied to one name or comment.
    EXPECT_EQ(record.HeadLength() + 68, record.m_Offsets.m_Offset[0]);
}

TEST_F(ChrInputEditorConversion, EveryStoredFieldComesBackOnBothScreenKinds)
{
    for (const int screenKind : {0, 2})
    {
        CChrInputFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_input);
        ChrInputRecord back = Reloaded(record);
        ChrInputRecord& in = m_input;
        EXPECT_EQ(508, back.m_TypeCode);
        EXPECT_STREQ(in.m_Comment, back.m_Comment);
        EXPECT_EQ(in.m_EndPoint, back.m_EndPoint) << screenKind;
        EXPECT_EQ(DataCharacters(in), DataCharacters(back));
        EXPECT_EQ(DisplayCharacters(in), DisplayCharacters(back));
        EXPECT_EQ(ValueWord1(in), ValueWord1(back));
        EXPECT_EQ(PointX(in), PointX(back));
        EXPECT_EQ(PointY(in), PointY(back));
        EXPECT_EQ(ChrInputFields::FontCode(in), ChrInputFields::FontCode(back));
        // The loops run over pointers to the accessor functions. A braced list needs one type for
        // all its elements, so the fields are split into lists by the type their accessors return;
        // a new field belongs in the list of its type.
        for (auto field : {&ChrInputFields::TextColour, &ChrInputFields::SecondColour, &FlagA, &Mode, &FlagB, &FlagC,
                           &Option5, &ChrInputFields::UseThirdAddress, &ChrInputFields::ThirdAddressHandle,
                           &ChrInputFields::UseSecondAddress, &ChrInputFields::SecondAddressHandle,
                           &ChrInputFields::InputAddressHandle, &ChrInputFields::NoAddress})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        for (auto field : {&Option1, &Option2, &Option4, &ChrInputFields::InputOrder})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        for (auto field : {&Font1, &Font2, &StyleCode, &MagnifyX, &MagnifyY, &LevelA, &LevelB})
            EXPECT_EQ(field(in), field(back)) << screenKind;
        // These accessors are compared singly, outside the lists above.
        EXPECT_EQ(HeadFlag(in), HeadFlag(back));
        EXPECT_EQ(ValueAlign(in), ValueAlign(back));
        EXPECT_EQ(PlateColour(in), PlateColour(back));
    }
}

TEST_F(ChrInputEditorConversion, APictureDesignStoresTheSecondPicture)
{
    DesignType(m_input) = 1;
    DesignPicture1(m_input) = 4;
    DesignPicture2(m_input) = 9;
    CChrInputFileRecord record;
    record.FromEditorObject(m_input);
    // The design double numbers a picture's file as 100 plus the picture, so 109 is the second
    // picture. The first picture, 4, is not kept, which is why both pictures read back as 9 below.
    EXPECT_EQ(109, record.m_Field.m_DesignWord);
    EXPECT_EQ(248, record.m_Body.m_PlateColour);
    ChrInputRecord back = Reloaded(record);
    EXPECT_EQ(1, DesignType(back));
    EXPECT_EQ(9u, DesignPicture1(back));
    EXPECT_EQ(9u, DesignPicture2(back));
}

TEST_F(ChrInputEditorConversion, DotSizedFontsStoreTheirClampedSizeAndCodesMapToOne)
{
    // A size in dots is limited to 8 to 128 and leaves the vertical scale at 0, so 200 gives 128
    // and 4 gives 8. In the last row font code 1 uses the magnification instead: 12 is out of
    // range and becomes 1, while the vertical 4 comes from the fixture.
    const struct
    {
        uint8_t fontCode;
        uint8_t dots;
        int32_t magnifyX;
        uint8_t horizontal;
        uint8_t vertical;
    } cases[] = {{50, 200, 0, 128, 0}, {34, 4, 0, 8, 0}, {1, 0, 12, 1, 4}};
    for (const auto& c : cases)
    {
        ChrInputFields::FontCode(m_input) = c.fontCode;
        OutlineFontSize(m_input) = c.dots;
        MagnifyX(m_input) = c.magnifyX;
        CChrInputFileRecord record;
        record.FromEditorObject(m_input);
        EXPECT_EQ(c.horizontal, record.m_Setting.m_HorizontalScale) << int(c.fontCode);
        EXPECT_EQ(c.vertical, record.m_Setting.m_VerticalScale) << int(c.fontCode);
    }
}

TEST_F(ChrInputEditorConversion, TheCsvRowHoldsTheAddressesOnlyForAnInputWithAnAddress)
{
    CChrInputFileRecord record;
    for (const uint32_t noAddress : {0u, 1u})
    {
        ChrInputFields::NoAddress(m_input) = noAddress;
        CCsvFile csv;
        CsvRows::Write(
            m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_input, 0, out, 2)); }, csv);
        // The flag decides the shape of the row: 16 fields for an input with an address, and 6
        // without one.
        EXPECT_EQ(noAddress == 0 ? 16 : 6, csv.GetFieldCount()) << noAddress;
        // The copy keeps the no-address flag of the source, so the import expects the same shape
        // of row as the export wrote. Only the third address is cleared: it must be filled again
        // from the long row and must stay 0 after the short one.
        ChrInputRecord fresh(m_input);
        ChrInputFields::ThirdAddressHandle(fresh) = 0;
        EXPECT_TRUE(record.ImportCsvGeneral(&fresh, 0, csv, 2)) << noAddress;
        EXPECT_FALSE(csv.HasErrors()) << noAddress;
        EXPECT_EQ(noAddress == 0 ? ChrInputFields::ThirdAddressHandle(m_input) : 0u,
                  ChrInputFields::ThirdAddressHandle(fresh))
            << noAddress;
    }
}

// The stored second address is the parts record's common address with the input's own flag, the
// third the data level's extra address with its flag: the addresses the screen object checks and the
// General page edits under those names.
TEST_F(ChrInputEditorConversion, TheSecondAddressIsTheCommonAddressAndTheThirdTheExtraAddress)
{
    ChrInputRecord input = m_input;
    // The values are set through the parts record's own names and replace the fixture's D310 and
    // D400. If the conversion read any other words, the old numbers 310 and 400 would appear
    // below.
    input.m_CommonAddressFlag = 1;
    input.m_ReferenceHandle = m_devices.Add(1, 0, 500, 255, "D500");
    input.OwnAddressUsed() = 1;
    input.OwnAddressHandle() = m_devices.Add(1, 0, 510, 255, "D510");
    CChrInputFileRecord record;
    record.FromEditorObject(input);
    EXPECT_EQ(1u, record.m_Addresses.m_UseSecondAddress);
    EXPECT_EQ(500u, record.m_Addresses.m_SecondAddress.m_AddressNumber);
    EXPECT_NE(0, record.m_Addresses.m_OptionBits & 0x08) << "the third address in use";
    EXPECT_EQ(510u, record.m_Addresses.m_ThirdAddress.m_AddressNumber);
    ChrInputRecord read;
    record.ToEditorObject(read);
    EXPECT_EQ(1u, read.m_CommonAddressFlag);
    // The handle must not be 0 before it is used, because the double's handles count from one and
    // the lookup below subtracts one to index its list.
    ASSERT_NE(0u, read.m_ReferenceHandle);
    EXPECT_EQ(500u, m_devices.m_addresses.at(read.m_ReferenceHandle - 1).m_AddressNumber);
    EXPECT_EQ(1u, read.OwnAddressUsed());
    ASSERT_NE(0u, read.OwnAddressHandle());
    EXPECT_EQ(510u, m_devices.m_addresses.at(read.OwnAddressHandle() - 1).m_AddressNumber);
}

TEST_F(ChrInputEditorConversion, TheCheckCollectsTheDataCharactersWords)
{
    CChrInputFileRecord record;
    record.FromEditorObject(m_input);
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 200;
    registry.m_ScreenSummary.ScreenHeight() = 200;
    EXPECT_TRUE(record.AddCrossReferences(0, registry));
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // Sixteen characters take 16 / 2 = 8 words and one more is counted, which makes 9. The second
    // and the third address add one each, so the first list holds 11 while the second list holds
    // the 9 words of the input only.
    EXPECT_EQ(16 / 2 + 1 + 2, summary.m_FirstAddresses.GetCount()) << "the input's words, second and third";
    EXPECT_EQ(16 / 2 + 1, summary.m_SecondAddresses.GetCount());
    EXPECT_EQ(2u, summary.ExtraAddressCount());
    EXPECT_EQ(0u, summary.InputCommonAddressCount()) << "the numeric inputs' count";
    EXPECT_EQ(1u, summary.CountedChrInputCount()) << "flag C counts the input against the input limit";
    EXPECT_EQ(3u, registry.TagUses().size());
    EXPECT_EQ(2u, registry.SecurityUses().size());
}

// The stored fields are the words the screen object draws and the pages edit: the Format page's first
// colour is the value's colour, and the General page's first option flag is the counted flag that
// the project check counts on both sides.
TEST_F(ChrInputEditorConversion, TheFormatColourAndTheCountedFlagAreTheWordsThePagesEdit)
{
    struct Case
    {
        uint32_t firstColour;
        int32_t counted;
        uint8_t storedColour;
        uint8_t storedFlagC;
    };
    // The two rows differ in both values, so neither a fixed colour nor a fixed flag could pass.
    // The first stores 0x050505 as 5 and is counted once; the second stores 0x070707 as 7 and is
    // not counted.
    const Case cases[] = {{5 * 0x010101u, 1, 5, 1}, {7 * 0x010101u, 0, 7, 0}};
    for (const Case& c : cases)
    {
        ChrInputRecord input = m_input;
        input.FirstColour() = c.firstColour;
        input.OptionFlagA() = c.counted;
        CChrInputFileRecord record;
        record.FromEditorObject(input);
        EXPECT_EQ(c.storedColour, record.m_Body.m_TextColour) << c.storedColour;
        EXPECT_EQ(c.storedFlagC, record.m_Addresses.m_FlagC) << c.storedColour;
        // Each row gets a new registry, since its counts add up and the first row's input would
        // otherwise still be counted in the second.
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 200;
        registry.m_ScreenSummary.ScreenHeight() = 200;
        record.AddCrossReferences(0, registry);
        EXPECT_EQ(static_cast<uint32_t>(c.counted), registry.m_ScreenSummary.CountedChrInputCount())
            << c.storedColour;
        // The same two values must also return through the bytes, under the names that the pages
        // use.
        ChrInputRecord back = Reloaded(record);
        EXPECT_EQ(c.firstColour, back.FirstColour()) << c.storedColour;
        EXPECT_EQ(c.counted, back.OptionFlagA()) << c.storedColour;
    }
}
} // namespace ChrInputEditorConversionTests
