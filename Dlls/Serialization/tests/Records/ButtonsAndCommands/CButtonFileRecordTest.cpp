// The button base: its blocks against bytes built from their layout tables, the library screen's
// levels, the alignment bits, the design-list counts, and labels stored with rendered bitmaps (checked
// for layout and lengths, not pixels, which differ between rasterisers).
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "ServiceDoubles.h"
#include "TestButtonRecord.h"

namespace
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

ExpectedBytes& DefaultLabelBlock(ExpectedBytes& bytes, uint8_t levels)
{
    return bytes.U8(1)
        .U8(1)
        .U16(0)
        .U16(0)
        .U16(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(1)
        .U8(1)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U16(0)
        .U8(0)
        .U8(levels)
        .U16(0)
        .U16(0)
        .U16(0)
        .U16(0)
        .U16(0);
}

ExpectedBytes& NewCondition(ExpectedBytes& bytes)
{
    return bytes.U32(0).U8(0).U8(0).U8(255).U8(0).U32(0).U8(255).U8(0).U16(0);
}

} // namespace

TEST(ButtonFileRecord, ANewButtonStoresItsDefaultBlocksIn124Bytes)
{
    for (int screenKind : {0, 2})
    {
        TestButtonRecord record;
        record.SetScreenKind(screenKind);
        record.SetLevelPair(3, 5);
        ExpectedBytes expected;
        expected.U8(16)
            .U8(7)
            .U16(0)
            .U16(0)
            .U16(10)
            .PaddedText("")
            .PaddedText("")
            .U16(0)
            .U16(0)
            .U16(0)
            .U16(0)
            .U8(0)
            .U8(0)
            .U16(0)
            .U32(0) // geometry
            .U8(0)
            .U8(0)
            .U8(255)
            .U8(0)
            .U32(0) // the button's address
            .U16(0)
            .U16(0)
            .U16(0)
            .U16(0)
            .U8(1)
            .U8(1)
            .U8(0)
            .U8(0); // design
        DefaultLabelBlock(expected, screenKind == 2 ? 0 : 0x35);
        if (screenKind == 2)
            expected.I32(5).I32(3);
        expected.PaddedText("").PaddedText("");
        NewCondition(expected);
        NewCondition(expected);
        expected.U32(0); // the kind's own word
        EXPECT_EQ(expected.Bytes(), Store(record)) << "screen kind " << screenKind;
        EXPECT_EQ(screenKind == 2 ? 132u : 124u, record.CButtonFileRecord::GetRecordSize());

        TestButtonRecord loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), Store(loaded)) << "screen kind " << screenKind;
    }
}

TEST(ButtonFileRecord, LevelsAreTwoNibblesOrTwoWordsOnALibraryScreen)
{
    const struct
    {
        int32_t second;
        int32_t first;
        uint8_t stored;
    } cases[] = {{3, 5, 0x35}, {-1, 2, 0x02}, {0, 0, 0x00}, {15, 15, 0xFF}};
    for (const auto& c : cases)
    {
        TestButtonRecord record;
        record.SetLevelPair(c.second, c.first);
        EXPECT_EQ(c.stored, record.m_ButtonLabelBlock.m_Levels) << c.second << "," << c.first;
    }
    TestButtonRecord library;
    library.SetScreenKind(2);
    library.SetLevelPair(300, 200);
    EXPECT_EQ(200, library.m_LibraryLevels[0]);
    EXPECT_EQ(300, library.m_LibraryLevels[1]);
    EXPECT_EQ(0, library.m_ButtonLabelBlock.m_Levels);
}

TEST(ButtonFileRecord, AlignmentCodesMapToTheirBitsAndBack)
{
    const struct
    {
        int horizontal;
        int vertical;
        uint8_t bits;
    } cases[] = {{0, 3, 0x00}, {1, 1, 0x11}, {2, 4, 0x22}, {5, 8, 0x99}, {1, 3, 0x01}, {0, 8, 0x90}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.bits, CButtonFileRecord::AlignmentBits(c.horizontal, c.vertical)) << c.horizontal;
        int horizontal = -1, vertical = -1;
        CButtonFileRecord::AlignmentCodes(c.bits, horizontal, vertical);
        EXPECT_EQ(c.horizontal, horizontal) << int(c.bits);
        EXPECT_EQ(c.vertical, vertical) << int(c.bits);
    }
    EXPECT_EQ(0x00, CButtonFileRecord::AlignmentBits(3, 3)) << "codes outside the table set no bit";
}

TEST(ButtonFileRecord, DesignListsStoreTheirCountedEntriesAndACountAboveTwentyFailsTheRecord)
{
    TestButtonRecord record;
    record.m_ButtonDesign.m_CountB = 2;
    record.m_ButtonDesign.m_CountA = 1;
    record.m_DesignListB[0] = 0x11;
    record.m_DesignListB[1] = 0x22;
    record.m_DesignListA[0] = 0x33;
    record.m_DesignListA[1] = 0x44; // not counted, not stored
    std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    const size_t lists = 8 + 4 + 4 + 16 + 8 + 12;
    EXPECT_EQ(ExpectedBytes().U32(0x11).U32(0x22).U32(0x33).Bytes(), bytes.substr(lists, 12));

    bytes[lists - 2] = 21; // the count of DesignListB
    TestButtonRecord loaded;
    EXPECT_TRUE(
        ArchiveImage::RaisesArchiveError([&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); },
                           CArchiveException::badIndex));
}

TEST(ButtonFileRecord, LabelsInAWindowsFontCarryTheirRenderedBitmaps)
{
    TestButtonRecord record;
    record.m_LabelFontValid = 1;
    record.m_ButtonLabelBlock.m_FontKind = CButtonFileRecord::kDefaultSystemFontKind;
    record.m_Label1Text = "Start\r\npump";
    record.m_Label2Text = "Stop";
    lstrcpyA(record.m_Label1Font.m_LogFont.lfFaceName, "Arial");
    record.m_Label1Font.m_LogFont.lfHeight = 20;
    record.RenderLabels();
    ASSERT_GT(record.m_Label1DataLength, 48) << "a header, a palette and rows";
    ASSERT_GT(record.m_Label2DataLength, 48);

    const std::string bytes = Store(record);
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    // label 1 starts after the fixed blocks: metrics (length, width, height), the bitmap, the style
    const size_t label1 = 16 + 16 + 8 + 12 + 32;
    int32_t length = 0;
    int16_t width = 0, height = 0;
    memcpy(&length, bytes.data() + label1, 4);
    memcpy(&width, bytes.data() + label1 + 4, 2);
    memcpy(&height, bytes.data() + label1 + 6, 2);
    EXPECT_EQ(record.m_Label1DataLength, length);
    BITMAPINFOHEADER header;
    memcpy(&header, bytes.data() + label1 + 12, sizeof header);
    EXPECT_EQ(40u, header.biSize);
    EXPECT_EQ(1, header.biBitCount);
    EXPECT_EQ(width, header.biWidth);
    EXPECT_EQ(height, header.biHeight);
    const uint32_t stride = ((static_cast<uint32_t>(width) + 31) / 32) * 4;
    EXPECT_EQ(40 + 8 + stride * static_cast<uint32_t>(height), static_cast<uint32_t>(length));

    TestButtonRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(1, loaded.m_LabelFontValid) << "the system-font kind marks rendered labels";
    EXPECT_STREQ("Start\r\npump", loaded.m_Label1Text);
    EXPECT_STREQ("Stop", loaded.m_Label2Text);
    EXPECT_STREQ("Arial", loaded.m_Label1FaceName);
    EXPECT_STREQ("Arial", loaded.m_Label1Font.m_LogFont.lfFaceName);
    EXPECT_EQ(20, loaded.m_Label1Font.m_LogFont.lfHeight);
    EXPECT_EQ(length, loaded.m_Label1DataLength);
    EXPECT_EQ(width, loaded.m_Label1BitmapSize[0]);
    EXPECT_EQ(height, loaded.m_Label1BitmapSize[1]);
    EXPECT_EQ(record.GetRecordSize(), loaded.GetRecordSize());
    EXPECT_EQ(bytes, Store(loaded)) << "rendered again when saved, the same bytes on the same machine";
}

TEST(ButtonFileRecord, ALabelNeverRenderedStoresLengthZero)
{
    TestButtonRecord record;
    record.m_LabelFontValid = 1;
    record.m_Label1Text = "A";
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());
}

TEST(ButtonFileRecord, TheButtonNumberCountsOnItsOwnAfterTheObjectNumber)
{
    TestButtonRecord first, second;
    first.ResetObjectNumbers();
    EXPECT_EQ(1, first.AssignObjectNumber());
    EXPECT_EQ(2, second.AssignObjectNumber());
    EXPECT_EQ(2, second.GetKindNumber());
    EXPECT_EQ(2, second.GetObjectNumber());
    first.ResetObjectNumbers();
    EXPECT_EQ(1, second.AssignObjectNumber());
    first.ResetObjectNumbers();
}

TEST(ButtonFileRecord, ButtonBlockLengthCountsTheTwoPaddedTexts)
{
    TestButtonRecord record;
    record.m_ObjectName = "B1";
    EXPECT_EQ(16u, record.ButtonBlockLength());
    record.m_ObjectComment = "abcd";
    EXPECT_EQ(20u, record.ButtonBlockLength()) << "8 + 4 + 8";
}

TEST(ButtonFileRecord, TheFontManagerNamesTheSystemFontKindAndSixteenStandsInWithoutIt)
{
    ServiceDoubles services;
    EXPECT_EQ(16, CButtonFileRecord::SystemFontKind());
    services.m_systemFontKind = 40;
    EXPECT_EQ(40, CButtonFileRecord::SystemFontKind());

    TestButtonRecord record;
    record.m_ButtonLabelBlock.m_FontKind = 16;
    record.m_Label1Text = "A";
    const std::string bytes = Store(record);
    TestButtonRecord loaded;
    loaded.m_LabelFontValid = 1;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(0, loaded.m_LabelFontValid) << "kind 16 is no system font while the manager names 40";
    EXPECT_STREQ("A", loaded.m_Label1Text);
}

TEST(ButtonFileRecord, CrossReferencesNameTheAddressPicturesValueAndLevels)
{
    TestButtonRecord record;
    record.m_ObjectName = "Pump";
    record.m_ButtonAddress = {1, 0, 255, 0, 300};
    record.m_ButtonGeometry.m_Value = 41;
    record.m_ButtonLabelBlock.m_Levels = 0x30;
    record.m_ButtonDesign.m_DesignNumber1 = 5;
    record.m_ButtonDesign.m_DesignNumber2 = 6;
    for (uint8_t kind : {1, 3})
    {
        record.m_ButtonDesign.m_DesignKind = kind;
        CCrossRefRegistry registry;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        ASSERT_EQ(1u, registry.TagUses().size());
        EXPECT_EQ(300u, registry.TagUses()[0]->m_Address.m_AddressNumber);
        EXPECT_EQ(kind == 3 ? 2u : 0u, registry.PictureUses().size()) << "pictures only of a picture design";
        EXPECT_EQ(41, registry.GetHighestAob());
        ASSERT_EQ(1u, registry.SecurityUses().size()) << "level 0 is no use";
    }
}

// A button read from bytes laid out by hand, with a value of its own in every field the base keeps:
// the blocks, both design lists, the label block with a panel font's bytes, the texts and both
// conditions; saved back, the bytes are the same.
TEST(ButtonFileRecord, AButtonLoadedFromItsLayoutSavesBackTheSameBytes)
{
    ServiceDoubles services;
    ExpectedBytes golden;
    golden.U8(8 + 8 + 8).U8(7).U16(5).U16(0).U16(10).PaddedText("Pump").PaddedText("main");
    golden.U16(0).U16(0).U16(80).U16(40).U8(0x51).U8(1).U16(7).U32(0); // geometry
    golden.U8(1).U8(2).U8(3).U8(0).U32(400);                           // address
    golden.U16(81).U16(41).U16(5).U16(6).U8(1).U8(0x80).U8(1).U8(2);   // design, one B and two A entries
    golden.U32(0x01020304).U32(0x05060708).U32(0x0A0B0C0D);
    golden.U8(3).U8(5).U16(0).U16(12).U16(6).U8(0).U8(0).U8(0); // colours, reserved, position
    golden.U8(2).U8(4).U8(2).U8(3).U8(2).U8(0).U8(0x99).U16(0); // font number, kind, type; scales; align
    golden.U8(0).U8(0x35).U16(1).U16(2).U16(3).U16(4 + 32).U16(4 + 32); // stored label sizes
    golden.PaddedText("On").PaddedText("Off");
    golden.U16(12).U16(0).U8(1).U8(0).U8(255).U8(0).U32(5).U8(4).U8(0).U16(0); // display condition
    golden.U16(12 + 4 + 16).U16(0).U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(1).U16(0).U16(0).U16(16);
    golden.PaddedText("operate only").U32(77); // the operation condition's text, the kind's own word
    TestButtonRecord loaded;
    ArchiveImage::Load(golden.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_STREQ("Pump", loaded.m_ObjectName);
    EXPECT_STREQ("main", loaded.m_ObjectComment);
    EXPECT_EQ(5, loaded.m_ButtonBlock.m_Head.m_Number);
    EXPECT_EQ(40, loaded.m_ButtonGeometry.m_Height);
    EXPECT_EQ(400u, loaded.m_ButtonAddress.m_AddressNumber);
    EXPECT_EQ(0x0A0B0C0Du, loaded.m_DesignListA[1]);
    EXPECT_EQ(2, loaded.m_ButtonLabelBlock.m_FontNumber);
    EXPECT_EQ(4, loaded.m_ButtonLabelBlock.m_FontKind);
    EXPECT_EQ(2, loaded.m_ButtonLabelBlock.m_FontTypeCode);
    EXPECT_EQ(0x35, loaded.m_ButtonLabelBlock.m_Levels);
    EXPECT_EQ(3, loaded.m_ButtonLabelBlock.m_EditorValues[2]);
    EXPECT_EQ(0, loaded.m_LabelFontValid) << "kind 4 is not the system font's";
    EXPECT_STREQ("Off", loaded.m_Label2Text);
    EXPECT_EQ(5u, loaded.m_DisplayCondition.m_Address.m_AddressNumber);
    EXPECT_STREQ("operate only", loaded.m_OperationConditionText);
    EXPECT_EQ(77u, loaded.m_OwnWord);
    EXPECT_EQ(golden.Bytes(), Store(loaded));
    EXPECT_EQ(golden.Bytes().size(), loaded.GetRecordSize());
}
