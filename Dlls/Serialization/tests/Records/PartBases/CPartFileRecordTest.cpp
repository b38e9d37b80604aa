// The part base and its two families: padded texts, code mappings, text helpers, the running numbers
// of a saved screen, the index entry, the family blocks against bytes built from their layout tables,
// the common part of the editor conversion, and the refusal of a block too long for its head.
#include "Records/PartBases/CPartFileRecord.h"

#include <gtest/gtest.h>
#include <mbctype.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/PartBases/ConversionScaleMode.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TestPartRecords.h"

namespace
{
// The bytes that Serialize writes, for comparison with an image put together by hand.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// A concrete record to reach the base's non-virtual members.
TestConditionPart& Base()
{
    // The record is static and shared by its callers, so use it only for questions that do not
    // depend on what an earlier test left in it.
    static TestConditionPart record;
    return record;
}
} // namespace

// The size is the length with its closing zero, rounded up to four: "abc" needs 3 + 1 = 4, while
// "abcd" needs 5 and therefore takes 8. At least one zero is always written, which is what ends
// the text when it is read.
TEST(PartFileRecord, PaddedTextsTakeOneToFourZeroBytesUpToAMultipleOfFour)
{
    const struct
    {
        const char* text;
        uint32_t size;
    } cases[] = {{"", 4}, {"a", 4}, {"abc", 4}, {"abcd", 8}, {"abcde", 8}, {"abcdefgh", 12}};
    for (const auto& c : cases)
    {
        const CString text(c.text);
        EXPECT_EQ(c.size, CPartFileRecord::PaddedSize(text)) << c.text;
        const std::string bytes =
            ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::WritePaddedString(ar, text); });
        EXPECT_EQ(ExpectedBytes().PaddedText(c.text).Bytes(), bytes) << c.text;
        // The old content makes sure that an empty text really replaces what the string held.
        CString read = "old";
        // The extra word behind the text is the probe: reading a byte too few or too many would
        // leave something other than "next" for the following read.
        ArchiveImage::Load(bytes + "next",
                           [&](CArchive& ar)
                           {
                               CPartFileRecord::ReadPaddedString(ar, read);
                               char rest[4];
                               ar.ReadExact(rest, 4);
                               EXPECT_EQ(std::string("next"), std::string(rest, 4))
                                   << c.text << ": reads exactly its padding";
                           });
        EXPECT_STREQ(c.text, read) << c.text;
    }
}

TEST(PartFileRecord, APaddedTextWithoutItsEndRaisesEndOfFile)
{
    bool raised = false;
    try
    {
        CString text;
        // The six bytes hold no zero. After the first four the reader still looks for the end, and
        // only two bytes are left.
        ArchiveImage::Load("abcdef", [&](CArchive& ar) { CPartFileRecord::ReadPaddedString(ar, text); });
    }
    catch (CArchiveException* error)
    {
        raised = error->m_cause == CArchiveException::endOfFile;
        // The exception is thrown as a pointer, so the handler that catches it has to release it.
        error->Delete();
    }
    EXPECT_TRUE(raised);
}

// Only the low byte is a code; the rest of the value passes through. So 0x1204 becomes 0x1203 by
// mapping 4 to 3, and 0x3400 becomes 0x3401 by mapping 0 to 1.
TEST(PartFileRecord, CodeMappingsKeepTheUpperBytes)
{
    using Mapping = int (*)(int);
    // A low byte without a mapping gets a fixed fallback: 0 towards the file for 1 in the first
    // table and for 3 in the second, and 1 towards the editor for 0. The flag stays 1 only for 1
    // itself: 0x501 keeps its upper byte and loses the flag.
    const struct
    {
        const char* name;
        Mapping map;
        int in;
        int out;
    } cases[] = {
        {"3 to file", CPartFileRecord::MapCode3ToFile, 2, 1},
        {"3 to file", CPartFileRecord::MapCode3ToFile, 3, 2},
        {"3 to file", CPartFileRecord::MapCode3ToFile, 4, 3},
        {"3 to file", CPartFileRecord::MapCode3ToFile, 1, 0},
        {"3 to file", CPartFileRecord::MapCode3ToFile, 0x1204, 0x1203},
        {"3 to editor", CPartFileRecord::MapCode3ToEditor, 1, 2},
        {"3 to editor", CPartFileRecord::MapCode3ToEditor, 2, 3},
        {"3 to editor", CPartFileRecord::MapCode3ToEditor, 3, 4},
        {"3 to editor", CPartFileRecord::MapCode3ToEditor, 0, 1},
        {"3 to editor", CPartFileRecord::MapCode3ToEditor, 0x3400, 0x3401},
        {"2 to file", CPartFileRecord::MapCode2ToFile, 1, 1},
        {"2 to file", CPartFileRecord::MapCode2ToFile, 2, 2},
        {"2 to file", CPartFileRecord::MapCode2ToFile, 3, 0},
        {"2 to editor", CPartFileRecord::MapCode2ToEditor, 2, 2},
        {"2 to editor", CPartFileRecord::MapCode2ToEditor, 7, 0},
        {"flag to byte", CPartFileRecord::CodeFlagToByte, 1, 1},
        {"flag to byte", CPartFileRecord::CodeFlagToByte, 2, 0},
        {"flag to byte", CPartFileRecord::CodeFlagToByte, 0x501, 0x500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, c.map(c.in)) << c.name << " of " << c.in;
}

TEST(PartFileRecord, TheBaseSupportsTheDisplayConditionTypes)
{
    // The qualified name calls the base's own version, even if the concrete record overrides it.
    for (int type : {0, 1, 2, 6, 64})
        EXPECT_TRUE(Base().CPartFileRecord::IsSupportedType(type)) << type;
    for (int type : {3, 4, 5, 7, 65, -1})
        EXPECT_FALSE(Base().CPartFileRecord::IsSupportedType(type)) << type;
}

TEST(PartFileRecord, TokenHelpersCountAndMeasureTheTokens)
{
    // Each character of the delimiters separates by itself, and neighbouring ones make no empty
    // token: the text with two line ends counts two tokens, not four. Without delimiters the
    // answer is 0 and 0, not the whole text as one token.
    const struct
    {
        const char* text;
        const char* delimiters;
        int longest;
        int count;
    } cases[] = {
        {"ab|cde", "|", 3, 2},          {"", "|", 0, 0}, {"ab|cde", "", 0, 0}, {"abc", "|", 3, 1},
        {"a\r\nbcd\r\n", "\r\n", 3, 2},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.longest, CPartFileRecord::TokenMaxLength(c.text, c.delimiters)) << c.text;
        EXPECT_EQ(c.count, CPartFileRecord::TokenCount(c.text, c.delimiters)) << c.text;
    }
}

TEST(PartFileRecord, ATrailByteEqualToADelimiterDoesNotSplitAToken)
{
    // The code page belongs to the whole process, so the old one is kept and set again at the end;
    // later tests would otherwise split their texts by page 932.
    const int previous = _getmbcp();
    // _setmbcp answers 0 on success. The rest makes sense only under page 932, where 0x83 leads a
    // double-byte character.
    ASSERT_EQ(0, _setmbcp(932));
    // The literal is in two pieces because a hexadecimal escape runs on as long as hexadecimal
    // digits follow; an a directly behind 7C would become part of the number.
    const CString text("\x83\x7C"
                       "a|b"); // a double-byte character whose trail byte is '|'
    // Lengths are in bytes: the double-byte character counts two and the a one. Searching byte by
    // byte would cut at 0x7C and count three tokens.
    EXPECT_EQ(3, CPartFileRecord::TokenMaxLength(text, "|"));
    EXPECT_EQ(2, CPartFileRecord::TokenCount(text, "|"));
    _setmbcp(previous);
}

TEST(PartFileRecord, LineEndHelpersAndMultiByteCodePages)
{
    // Every carriage return goes, also the one without a line feed behind it, so a and b close up.
    EXPECT_STREQ("ab\ncd", CPartFileRecord::RemoveCarriageReturns("a\rb\r\ncd"));
    EXPECT_STREQ("a\r\nb\r\n", CPartFileRecord::ExpandLineFeeds("a\nb\n"));
    for (int page : {874, 932, 936, 949, 950, 1361})
        EXPECT_TRUE(CPartFileRecord::IsMultiByteCodePage(page)) << page;
    for (int page : {1252, 437, 0})
        EXPECT_FALSE(CPartFileRecord::IsMultiByteCodePage(page)) << page;
}

TEST(PartFileRecord, NumbersRunPerLevelInListOrderAndStartAgainAfterAReset)
{
    // Two records of one class, one of another class with a condition, and one without a
    // condition: enough to tell a counter shared by all parts from one kept for each class.
    TestConditionPart first;
    TestConditionPart second;
    TestOtherConditionPart third;
    TestNoConditionPart fourth;
    CPartFileRecord* records[] = {&first, &second, &third, &fourth};
    // The counters are shared by every record of a level: start from whatever earlier records left.
    for (CPartFileRecord* record : records)
        record->ResetObjectNumbers();
    // The second round expects the same numbers as the first. Without the reset at its end the
    // parts would go on with 5.
    for (int round = 0; round < 2; ++round)
    {
        for (CPartFileRecord* record : records)
            record->AssignObjectNumber();
        // The part number runs through both families in list order. The kind number counts within
        // a class, so only the second record, of the same class as the first, gets a 2.
        const int expectedPart[] = {1, 2, 3, 4};
        const int expectedKind[] = {1, 2, 1, 1};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(expectedPart[i], records[i]->GetObjectNumber()) << "record " << i;
            EXPECT_EQ(expectedKind[i], records[i]->GetKindNumber()) << "record " << i;
        }
        // The number handed out is also written into the part header, from where it goes into the
        // file.
        EXPECT_EQ(1, first.m_PartHeader.m_Head.m_Number);
        EXPECT_EQ(4, fourth.m_PartHeader.m_Head.m_Number);
        for (CPartFileRecord* record : records)
            record->ResetObjectNumbers();
    }
}

TEST(PartFileRecord, ThePartNumberWrapsInItsFieldWhileTheCounterGoesOn)
{
    TestConditionPart record;
    record.ResetObjectNumbers();
    // The qualified call runs the family's step only, not the override of the concrete class, so
    // it is the part number that is driven up to the limit of its field.
    for (int i = 0; i < 65535; ++i)
        record.CConditionPartFileRecord::AssignObjectNumber();
    EXPECT_EQ(65535, record.m_PartHeader.m_Head.m_Number);
    // The counter returns 65536, but the field in the header has 16 bits and keeps the remainder,
    // 0.
    EXPECT_EQ(65536, record.CConditionPartFileRecord::AssignObjectNumber());
    EXPECT_EQ(0, record.m_PartHeader.m_Head.m_Number);
    // The counter is shared by all parts; left at 65536 it would reach into any test that assigns
    // a number without a reset first.
    record.ResetObjectNumbers();
}

TEST(PartFileRecord, AFreshNoConditionPartStoresItsFixedFamilyBlocks)
{
    TestNoConditionPart record;
    // After the reset the next number is 1, whatever ran before. The expected bytes below depend
    // on it.
    record.ResetObjectNumbers();
    record.AssignObjectNumber();
    // The kind block's length byte covers its 8 bytes and both texts: 8 + 4 + 4 = 16, as an empty
    // text still takes four bytes.
    const std::string expected = ExpectedBytes()
                                     .U8(12)
                                     .U8(2)
                                     .U16(1)
                                     .U32(0)
                                     .U32(0) // part header
                                     .U8(122)
                                     .U8(0)
                                     .U8(0)
                                     .U8(0)
                                     .U32(0) // reserved address
                                     .U32(0) // reserved bytes
                                     .U8(16)
                                     .U8(40)
                                     .U16(1)
                                     .U16(0)
                                     .U16(10) // kind block
                                     .PaddedText("")
                                     .PaddedText("")
                                     .Bytes();
    EXPECT_EQ(expected, Store(record));
    // The family's part is 12 bytes of part header and 12 reserved ones; the kind block and the
    // texts are not in this figure.
    EXPECT_EQ(24u, record.CNoConditionPartFileRecord::GetRecordSize());
    record.ResetObjectNumbers();
}

// The reserved address and bytes of a part without a condition keep the constructor's values: a load
// reads past whatever a file holds there, and the save writes the fixed values back.
TEST(PartFileRecord, ALoadedNoConditionPartReadsPastItsReservedBlocksAndSavesTheirFixedValues)
{
    // Builds one image with free values in the reserved blocks, so the loaded and the saved bytes
    // can differ there and nowhere else. The length byte 24 is 8 for the kind block, 8 for "Meter"
    // and 8 for "tank".
    const auto bytesWith =
        [](uint8_t device, uint8_t station, uint8_t bit, uint32_t address, uint32_t reserved)
    {
        return ExpectedBytes()
            .U8(12)
            .U8(2)
            .U16(7)
            .U32(0)
            .U32(0) // part header
            .U8(device)
            .U8(station)
            .U8(bit)
            .U8(0)
            .U32(address)  // reserved address
            .U32(reserved) // reserved bytes
            .U8(24)
            .U8(40)
            .U16(3)
            .U16(1)
            .U16(10) // kind block
            .PaddedText("Meter")
            .PaddedText("tank")
            .Bytes();
    };
    TestNoConditionPart loaded;
    // The values given here differ from the fixed ones, so a load that stored them would show in
    // the members checked below.
    ArchiveImage::Load(bytesWith(5, 6, 7, 0x11223344, 0xA5A5A5A5),
                       [&](CArchive& ar) { loaded.Serialize(ar); });
    // The numbers and texts around the reserved blocks arrive correctly, which also shows that
    // exactly 12 bytes were passed over.
    EXPECT_EQ(7, loaded.m_PartHeader.m_Head.m_Number);
    EXPECT_EQ(3, loaded.m_Kind.m_Head.m_Number);
    EXPECT_EQ(1, loaded.m_Kind.m_CommentFlag);
    EXPECT_STREQ("Meter", loaded.m_ObjectName);
    EXPECT_STREQ("tank", loaded.m_ObjectComment);
    EXPECT_EQ(122, loaded.m_ReservedTagRef.m_DeviceNumber);
    EXPECT_EQ(0u, loaded.m_ReservedTagRef.m_AddressNumber);
    // The save puts back 122 and zeros for the reserved fields, so a file with other values there
    // does not come back byte for byte.
    EXPECT_EQ(bytesWith(122, 0, 0, 0, 0), Store(loaded));
}

TEST(PartFileRecord, AConditionPartStoresItsHeaderThenTheDisplayCondition)
{
    TestConditionPart record;
    record.m_ObjectName = "Part1";
    // The numbers are set directly instead of being assigned, which keeps the test free of the
    // shared counters.
    record.m_PartHeader.m_Head.m_Number = 3;
    record.m_Kind.m_Head.m_Number = 2;
    // A new condition has bit 255 and type 255 and carries no text block. The length byte of the
    // kind block is 8, plus 8 for "Part1" with its padding, plus 4 for the empty comment.
    const std::string expected = ExpectedBytes()
                                     .U8(12)
                                     .U8(2)
                                     .U16(3)
                                     .U32(0)
                                     .U32(0)
                                     .U8(0)
                                     .U8(0)
                                     .U8(255)
                                     .U8(0)
                                     .U32(0)
                                     .U8(255)
                                     .U8(0)
                                     .U16(0) // new condition
                                     .U8(8 + 8 + 4)
                                     .U8(16)
                                     .U16(2)
                                     .U16(0)
                                     .U16(10)
                                     .PaddedText("Part1")
                                     .PaddedText("")
                                     .Bytes();
    EXPECT_EQ(expected, Store(record));
    // The header and the condition take 12 bytes each in the image, and this level reports 12 in
    // all. Compare whole sizes with the concrete record's GetRecordSize, as the next test does.
    EXPECT_EQ(12u, record.CConditionPartFileRecord::GetRecordSize());
}

// A condition part read from bytes laid out by hand: the part header's number, an address condition
// with its text, the kind block and the texts; saved back, the bytes are the same.
TEST(PartFileRecord, AConditionPartLoadedFromItsLayoutSavesBackTheSameBytes)
{
    // A condition with a text is followed by a four-byte head, whose second half is the padded
    // length, and then by the text: "PLC1:D0" has 7 characters and a zero, which makes 8.
    const std::string golden = ExpectedBytes()
                                   .U8(12)
                                   .U8(2)
                                   .U16(9)
                                   .U32(0)
                                   .U32(0) // part header
                                   .U8(3)
                                   .U8(1)
                                   .U8(4)
                                   .U8(0)
                                   .U32(0x10000)
                                   .U8(5)
                                   .U8(1)
                                   .U16(0) // address condition (file code 5) with a text
                                   .U16(0)
                                   .U16(8)
                                   .PaddedText("PLC1:D0")
                                   .U8(8 + 8 + 8)
                                   .U8(16)
                                   .U16(4)
                                   .U16(1)
                                   .U16(10) // kind block
                                   .PaddedText("Part1")
                                   .PaddedText("valve")
                                   .Bytes();
    TestConditionPart loaded;
    ArchiveImage::Load(golden, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(9, loaded.m_PartHeader.m_Head.m_Number);
    EXPECT_EQ(3, loaded.m_DisplayCondition.m_Address.m_DeviceNumber);
    EXPECT_EQ(4, loaded.m_DisplayCondition.m_Address.m_BitNumber);
    EXPECT_EQ(0x10000u, loaded.m_DisplayCondition.m_Address.m_AddressNumber);
    EXPECT_EQ(5, loaded.m_DisplayCondition.m_Type);
    EXPECT_STREQ("PLC1:D0", loaded.m_DisplayConditionText);
    EXPECT_EQ(4, loaded.m_Kind.m_Head.m_Number);
    EXPECT_STREQ("Part1", loaded.m_ObjectName);
    EXPECT_STREQ("valve", loaded.m_ObjectComment);
    // Every field that was read has to be kept in the record for this to hold; one that was
    // skipped or replaced by a default would change the image.
    EXPECT_EQ(golden, Store(loaded));
    // The size has to agree with the bytes really written, text of the condition included, because
    // positions in the file are worked out from sizes.
    EXPECT_EQ(golden.size(), loaded.GetRecordSize());
}

TEST(PartFileRecord, IndexEntriesNameBothBlocksAndReadBackAsTwoHalves)
{
    TestConditionPart withCondition;
    // The entry stores each coordinate in 16 bits. -3 fits; 70000 does not and keeps its low half,
    // 70000 - 65536 = 4464.
    withCondition.m_Anchor = {-3, 70000};
    withCondition.m_PartHeader.m_Head.m_Number = 5;
    // The text alone is not enough: the flag says that a text block follows the condition, and the
    // position below counts it.
    withCondition.m_DisplayCondition.m_Flags = 1;
    withCondition.m_DisplayConditionText = "abcde";
    withCondition.m_Kind.m_Head.m_Number = 9;
    ObjectIndexEntry entry;
    // 1000 is where the record begins in the file. The first half of the entry points there and
    // the second to the kind block, behind the 12 bytes of header, 12 of condition, 4 of text head
    // and 8 for "abcde": 1036.
    withCondition.FillIndexEntry(entry, 1000);
    const std::string expected = ExpectedBytes()
                                     .U8(16)
                                     .U8(2)
                                     .U16(5)
                                     .I16(-3)
                                     .I16(static_cast<int16_t>(70000))
                                     .U32(1000)
                                     .U8(48)
                                     .U8(16)
                                     .U16(9)
                                     .I16(-3)
                                     .I16(static_cast<int16_t>(70000))
                                     .U32(1000 + 12 + 12 + 4 + 8)
                                     .Bytes();
    // The bytes are taken now, because the same entry is filled again below for the other family.
    const std::string bytes =
        ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::SerializeIndexEntry(ar, entry); });
    EXPECT_EQ(expected, bytes);

    TestNoConditionPart withoutCondition;
    // Without a condition the distance to the kind block is constant: 12 bytes of header and 12
    // reserved ones, so 200 + 24 = 224.
    withoutCondition.FillIndexEntry(entry, 200);
    EXPECT_EQ(224u, entry.m_Class.m_Position);
    EXPECT_EQ(40, entry.m_Class.m_Category);

    ObjectIndexEntry read;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { CPartFileRecord::SerializeIndexEntry(ar, read); });
    // The entry in memory has the same layout as in the file, so the two can be compared as raw
    // bytes. A new member, another order or padding between members breaks this.
    EXPECT_EQ(0, memcmp(expected.data(), &read, sizeof read));
}

TEST(PartFileRecord, AnAnchorOfAllOnesReadsAsMinusOne)
{
    ObjectIndexEntry entry;
    // As a signed 16-bit value this is -1. It has to be widened with its sign, as otherwise the
    // pair would hold 65535 and no longer match the -1 that means no anchor.
    entry.m_Family.m_AnchorX = static_cast<int16_t>(0xFFFF);
    entry.m_Family.m_AnchorY = 12;
    TestNoConditionPart record;
    record.SetAnchorPair(entry);
    int32_t pair[2] = {};
    record.GetAnchorPair(pair);
    EXPECT_EQ(-1, pair[0]);
    EXPECT_EQ(12, pair[1]);
}

TEST(PartFileRecord, ACopyThroughTheBaseTakesOnlyTheAnchor)
{
    TestConditionPart source;
    source.m_Anchor = {4, 5};
    source.m_ObjectName = "Named";
    source.m_DisplayCondition.m_Type = 4;
    TestConditionPart target;
    // The cast selects the base's assignment, which is not virtual. The concrete assignment would
    // be chosen without it.
    static_cast<CPartFileRecord&>(target) = source;
    EXPECT_EQ(4, target.m_Anchor[0]);
    EXPECT_EQ(5, target.m_Anchor[1]);
    // The name and the condition type still have the values of a new record.
    EXPECT_TRUE(target.m_ObjectName.IsEmpty());
    EXPECT_EQ(255, target.m_DisplayCondition.m_Type);
}

TEST(PartFileRecord, TheCommonPartTakesTheNameAndScalesTheAnchorOnlyDuringAModelConversion)
{
    ServiceDoubles services;
    PartsRecord editor;
    editor.NameText() = "Lamp7";
    editor.m_StartPoint = CPoint(30, 40);
    // Mode 1 converts without scaling and mode 3 scales by the double's factor.
    for (uint32_t mode : {1u, 3u})
    {
        services.m_conversionScaleMode = mode;
        TestNoConditionPart record;
        record.FromEditorObject(editor);
        EXPECT_STREQ("Lamp7", record.m_ObjectName);
        const int factor = mode == 1 ? 1 : services.m_conversionFactor;
        EXPECT_EQ(30 * factor, record.m_Anchor[0]) << "mode " << mode;
        EXPECT_EQ(40 * factor, record.m_Anchor[1]) << "mode " << mode;

        // The way back does not divide by the factor: the editor object gets the anchor as the
        // record holds it, so under mode 3 a round trip ends at the scaled point.
        PartsRecord back;
        record.ToEditorObject(back);
        EXPECT_STREQ("Lamp7", back.NameText());
        EXPECT_EQ(record.m_Anchor[0], back.m_StartPoint.x);
        EXPECT_EQ(record.m_Anchor[1], back.m_StartPoint.y);
    }
}

TEST(PartFileRecord, EveryConversionFetchesTheSettingsAnewAndAnUnansweredFetchKeepsTheConstructedMode)
{
    ServiceDoubles services;
    PartsRecord editor;
    editor.m_StartPoint = CPoint(30, 40);
    // Mode 3 comes again after 1, so a mode remembered from an earlier conversion would be wrong
    // at least once.
    for (uint32_t mode : {3u, 1u, 3u})
    {
        services.m_conversionScaleMode = mode;
        // The counts below are for this round alone; the fetch at the end of the round before
        // would otherwise be included.
        services.m_projects.Clear();
        TestNoConditionPart record;
        record.FromEditorObject(editor);
        // One fetch of the settings serves the whole conversion, and in mode 3 a single scaling
        // message does for both coordinates.
        EXPECT_EQ(1, services.m_projects.Count(WM_PM_GET_PROJECT_SETTINGS)) << "mode " << mode;
        EXPECT_EQ(mode == 1 ? 0 : 1, services.m_projects.Count(WM_PM_SCALE_FOR_CONVERSION)) << "mode " << mode;
        // This asks for the settings itself and therefore has to come after the counts are
        // checked.
        EXPECT_EQ(mode, ConversionScaleMode::Fetch());
    }
    // The mode fetched last was 3: without a manager the fetch answers what a new record holds.
    services.m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    // The expected value is taken from a new settings record rather than written as a number, so
    // the test follows if that default changes.
    EXPECT_EQ(ProjectSettings().m_ConversionScaleMode, ConversionScaleMode::Fetch());
    TestNoConditionPart record;
    record.FromEditorObject(editor);
    // The coordinate stays 30: the constructed mode does not scale, even though the last one
    // fetched would have.
    EXPECT_EQ(30, record.m_Anchor[0]);
}

TEST(PartFileRecord, ABlockTooLongForItsHeadRefusesTheSaveNamingThePart)
{
    ServiceDoubles services;
    // It has to exist before the save, as the refusal shows a message box; it keeps the text for
    // the check below.
    MessageBoxAnswerer boxes;
    TestNoConditionPart record;
    record.m_ObjectName = "Tank level";
    // The block would need 8 bytes, 12 for "Tank level" and 244 for the comment, 264 together,
    // while the length in its head is a single byte and ends at 255.
    record.m_ObjectComment = CString('x', 240);
    bool refused = false;
    try
    {
        Store(record);
    }
    catch (CArchiveException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(1u, boxes.Count());
    // The box must name the part, since that is how a user finds which object to shorten.
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Tank level")) << boxes.Last().text;

    // One more character would take the comment to 236 bytes and the block to 256, just past what
    // the byte can hold.
    record.m_ObjectComment = CString('x', 231); // 8 + 12 + 232 = 252 still fits the head
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());
    // The count is still the one from the refused save, so the save that fits shows no box.
    EXPECT_EQ(1u, boxes.Count());
}

TEST(PartFileRecord, DesignListsTakeNoMoreEntriesThanAListHoldsOrTheAnswerCarries)
{
    // Each count is the smallest of three: the number answered, the entries really present and the
    // 20 a list holds. So 25 answered with 30 entries gives 20, 5 answered with 2 entries gives 2,
    // and 0 answered gives 0 although 4 are there.
    const struct
    {
        uint8_t answeredFirst;
        int firstItems;
        uint8_t answeredSecond;
        int secondItems;
        uint8_t countB;
        uint8_t countA;
    } cases[] = {{2, 2, 1, 1, 2, 1}, {25, 30, 3, 3, 20, 3}, {5, 2, 0, 4, 2, 0}, {20, 20, 20, 20, 20, 20}};
    for (const auto& c : cases)
    {
        CByteTripleArrays design;
        design.m_FirstCount = c.answeredFirst;
        design.m_SecondCount = c.answeredSecond;
        design.m_FirstItems.SetSize(c.firstItems);
        design.m_SecondItems.SetSize(c.secondItems);
        for (int i = 0; i < c.firstItems; ++i)
            design.m_FirstItems[i] = {{static_cast<uint8_t>(i + 1), 0xB0, 0xC0}};
        TestConditionPart record;
        uint8_t countB = 0, countA = 0;
        // The first list of the attributes goes to B and the second to A, which is why the counts
        // come out in this order.
        record.DesignListsFromAttributes(design, countB, countA);
        EXPECT_EQ(c.countB, countB) << int(c.answeredFirst) << " of " << c.firstItems;
        EXPECT_EQ(c.countA, countA) << int(c.answeredSecond) << " of " << c.secondItems;
        // The bytes 01, B0 and C0 go to places 0, 1 and 3 of the value, lowest first, and place 2
        // stays 0.
        EXPECT_EQ(0xC000B001u, record.m_DesignListB[0]) << "bytes 0, 1 and 3 of the entry";

        const CByteTripleArrays back = record.DesignAttributesFromLists(countB, countA, 9);
        EXPECT_EQ(countB, back.m_FirstCount);
        ASSERT_EQ(countB, back.m_FirstItems.GetSize());
        // Each entry's first byte is its own position counted from one, so the last entry kept
        // must carry the count itself.
        EXPECT_EQ(countB, back.m_FirstItems[countB - 1].m_Bytes[0]);
        EXPECT_EQ(0xC0, back.m_FirstItems[0].m_Bytes[2]);
        // The third argument comes back as the value that belongs to the first list.
        EXPECT_EQ(9, back.m_FirstValue);
    }
}

TEST(PartFileRecord, ALabelFontScalesOnlyDuringAModelConversionWithItsSpacingsKeptWithin100)
{
    ServiceDoubles services;
    TestNoConditionPart record;
    FontRecord font;
    font.m_LogFont.lfHeight = -12;
    font.m_CharacterSpacing = 30;
    font.m_LineSpacing = 70;

    record.m_LabelFontValid = 1;
    // ScaleLabelFont changes the font it is given, so each case works on a fresh copy of the same
    // original.
    FontRecord unconverted(font);
    record.ScaleLabelFont(unconverted);
    EXPECT_EQ(-12, unconverted.m_LogFont.lfHeight) << "no conversion runs";
    EXPECT_EQ(30, unconverted.m_CharacterSpacing);

    // Mode 2 is a model conversion, and the double answers with twice the value: the height -12
    // becomes -24 with its sign kept, and the spacing 30 becomes 60.
    services.m_conversionScaleMode = 2;
    FontRecord converted(font);
    record.ScaleLabelFont(converted);
    EXPECT_EQ(-24, converted.m_LogFont.lfHeight);
    EXPECT_EQ(60, converted.m_CharacterSpacing);
    EXPECT_EQ(100, converted.m_LineSpacing) << "140 is cut to 100";

    // The conversion mode is still 2 here, so it is the cleared flag alone that keeps the height
    // at -12.
    record.m_LabelFontValid = 0;
    FontRecord plain(font);
    record.ScaleLabelFont(plain);
    EXPECT_EQ(-12, plain.m_LogFont.lfHeight) << "only labels in a rendered font scale";
}
