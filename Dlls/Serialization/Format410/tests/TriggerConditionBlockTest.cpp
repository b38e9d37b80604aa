// The trigger-condition block of a 4.10 part: its kind and data-type maps, its stored form and size
// for each kind of condition, and a compiled condition that runs past the end of a damaged file.
#include "Format410/Records/TriggerConditionBlock.h"

#include <gtest/gtest.h>
#include <string>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Records410.h"

namespace
{
using ser410::TriggerConditionBlock;

// Pins the trigger-condition block of a part, first its number maps and then its bytes. The
// storing cases fill the condition fields of a Command410, run the block's static Serialize over
// an archive in memory and compare the result with bytes spelled out by hand. The same Serialize
// also loads, so the expression case goes from bytes to part and back, and the damaged case
// expects the load to raise an archive error.
std::string StoreBlock(CPartFileRecord& part)
{
    return ArchiveImage::Store([&](CArchive& ar) { TriggerConditionBlock::Serialize(part, ar); });
}

TEST(TriggerConditionBlock410, MapsTheKindsBothWays)
{
    // The two numberings differ for 0 to 5 and agree for 6, 7 and 64: editor kind 4 is stored as
    // 0, and stored 4 means editor kind 1. The text id is looked up by the editor's number, not
    // the stored one.
    const struct
    {
        int32_t editor;
        int32_t stored;
        UINT textId;
    } kinds[] = {{0, 3, 20191}, {1, 4, 20192}, {2, 5, 20193}, {3, 2, 20190}, {4, 0, 20188},
                 {5, 1, 20189}, {6, 6, 20194}, {7, 7, 20195}, {64, 64, 20404}};
    for (const auto& kind : kinds)
    {
        EXPECT_EQ(kind.stored, TriggerConditionBlock::KindToRecord(kind.editor)) << kind.editor;
        EXPECT_EQ(kind.editor, TriggerConditionBlock::KindToModel(kind.stored)) << kind.stored;
        EXPECT_EQ(kind.textId, TriggerConditionBlock::KindTextId(kind.editor)) << kind.editor;
    }
    for (int32_t other : {8, 63, 65, -1})
    {
        EXPECT_EQ(255, TriggerConditionBlock::KindToRecord(other)) << other;
        EXPECT_EQ(0u, TriggerConditionBlock::KindTextId(other)) << other;
    }
    // 255, the code written for an unknown kind, does not turn back into a kind but reads as -1.
    for (int32_t other : {8, 65, 255})
        EXPECT_EQ(-1, TriggerConditionBlock::KindToModel(other)) << other;
}

TEST(TriggerConditionBlock410, MapsTheDataTypesByTheLowFourBits)
{
    // The index is the editor's type and the entry its stored code.
    const int32_t codes[] = {2, 3, 10, 11, 1, 9, 13};
    for (int32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(codes[type], TriggerConditionBlock::DataTypeToRecord(type)) << type;
        // Bits 4 and 5 are set on purpose and must be ignored: type 0 has code 2, and 0x32 still
        // reads as 0.
        EXPECT_EQ(type, TriggerConditionBlock::DataTypeToModel(codes[type] | 0x30)) << type;
    }
    EXPECT_EQ(0, TriggerConditionBlock::DataTypeToRecord(7));
    EXPECT_EQ(-1, TriggerConditionBlock::DataTypeToModel(4));
    for (int32_t kind : {0, 1, 2, 6, 64})
        EXPECT_TRUE(TriggerConditionBlock::IsSupportedKind(kind)) << kind;
    // Having a stored code is not enough: 3, 4, 5 and 7 are all in the kind map, yet are refused
    // here.
    for (int32_t kind : {3, 4, 5, 7, 65})
        EXPECT_FALSE(TriggerConditionBlock::IsSupportedKind(kind)) << kind;
}

TEST(TriggerConditionBlock410, WithoutConditionTheBlockIsItsTwelveBytes)
{
    Command410 part;
    // These fields hold stored numbers: 3 is what the editor's kind 0 becomes.
    part.m_DisplayCondition.m_Type = 3;
    ExpectedBytes expected;
    expected.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0);
    EXPECT_EQ(expected.Bytes(), StoreBlock(part));
    EXPECT_EQ(12u, TriggerConditionBlock::Size(part));
}

TEST(TriggerConditionBlock410, ATagConditionWithATextStoresTheLengthsAndTheText)
{
    Command410 part;
    part.m_DisplayCondition.m_Type = 4;
    part.m_DisplayCondition.m_Flags = 1;
    part.m_DisplayCondition.m_Address = {5, 2, 3, 0, 1000};
    part.m_DisplayConditionText = "D100";
    // Twelve fixed bytes and two 16-bit lengths make 16; "D100" with its terminator is padded from
    // 5 to 8. The next check relies on this call, which fills in the text length before anything
    // is stored.
    EXPECT_EQ(16u + 8, TriggerConditionBlock::Size(part));
    EXPECT_EQ(8, part.m_DisplayTextLength);
    ExpectedBytes expected;
    // The expression's length comes before the text's, and is 0 here as there is no expression.
    expected.U8(5).U8(2).U8(3).U8(0).U32(1000).U8(4).U8(1).U16(0).U16(0).U16(8).PaddedText("D100");
    EXPECT_EQ(expected.Bytes(), StoreBlock(part));
}

TEST(TriggerConditionBlock410, AValueConditionKeepsTenTimesItsWholeNumber)
{
    Command410 part;
    part.m_DisplayCondition.m_Type = 7;
    // The word takes the first four of the eight address bytes and is stored unscaled, 20 as 20.
    SetConditionWord(part.m_DisplayCondition, 20);
    ExpectedBytes expected;
    expected.U32(20).U32(0).U8(7).U8(0).U16(0);
    EXPECT_EQ(expected.Bytes(), StoreBlock(part));

    Command410 loaded;
    // Loading the hand-written bytes keeps the reader's check independent of the writer.
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { TriggerConditionBlock::Serialize(loaded, ar); });
    EXPECT_EQ(20u, ConditionWord(loaded.m_DisplayCondition));
    EXPECT_EQ(7, loaded.m_DisplayCondition.m_Type);
}

ExpectedBytes ExpressionBlock(uint32_t codeCount, const std::string& code)
{
    // The count is passed apart from the code so that a test can damage it alone. After the
    // 12-byte block come the code, both lengths, the expression and an empty text, which still
    // takes 4 bytes.
    ExpectedBytes bytes;
    bytes.U32(codeCount).U32(0).U8(6).U8(1).U16(13).Raw(code).U16(8).U16(4).PaddedText("D1+D2").PaddedText("");
    return bytes;
}

TEST(TriggerConditionBlock410, AnExpressionLoadsAndStoresBackByteForByte)
{
    // The explicit length 8 keeps the trailing zero bytes, which would otherwise end the string
    // after five.
    const std::string stored = ExpressionBlock(8, std::string("\x11\x22\x33\x44\x55\0\0\0", 8)).Bytes();
    Command410 part;
    ArchiveImage::Load(stored, [&](CArchive& ar) { TriggerConditionBlock::Serialize(part, ar); });
    EXPECT_EQ(8, part.m_DisplayConditionCode.GetSize());
    EXPECT_EQ("D1+D2", std::string(part.m_DisplayConditionExpression));
    EXPECT_EQ(stored.size(), TriggerConditionBlock::StoredSize(part));
    EXPECT_EQ(stored, StoreBlock(part));
}

TEST(TriggerConditionBlock410, ACompiledConditionPastTheEndOfTheFileFailsTheLoad)
{
    // 25 is the smallest count that cannot fit, and 0xFFFFFFFF would be -1 as a signed number.
    for (uint32_t count : {25u, 0x7FFFFFF0u, 0xFFFFFFFFu}) // 24 bytes follow the block
    {
        const std::string damaged = ExpressionBlock(count, std::string(8, '\x01')).Bytes();
        Command410 part;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(damaged, [&](CArchive& ar) { TriggerConditionBlock::Serialize(part, ar); }); },
            -1))
            << count;
        // The refused count must not have sized the code array.
        EXPECT_EQ(0, part.m_DisplayConditionCode.GetSize()) << count;
    }
}
} // namespace
