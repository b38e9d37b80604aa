// The stored conditions of the part records: the type and sub-kind tables, the block with its
// dependent code and texts against bytes built from the layout table, their sizes, and the object's
// reference to an address condition.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "TestPartRecords.h"

namespace
{
// Serializes the display condition alone, so the returned bytes hold no other part of the record
// and can be compared whole with a layout built by hand.
std::string StoreCondition(TestConditionPart& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.SerializeDisplayCondition(ar); });
}
} // namespace

TEST(PartCondition, TypesMapBetweenEditorAndFileCodes)
{
    // The mapping loses information one way: editor codes 0 and 65 both become file code 3, and
    // the reader decides which comes back, 0 for the display condition and 65 for the operation
    // condition. Codes without a counterpart, here 8 and -1, are stored as 255, and 255 reads back
    // as -1.
    const struct
    {
        int editor;
        int file;
        int display; // back from the file code
        int operation;
    } cases[] = {
        {0, 3, 0, 65}, {65, 3, 0, 65}, {1, 4, 1, 1}, {2, 5, 2, 2},     {3, 2, 3, 3},     {4, 0, 4, 4},
        {5, 1, 5, 5},  {6, 6, 6, 6},   {7, 7, 7, 7}, {64, 64, 64, 64}, {8, 255, -1, -1}, {-1, 255, -1, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.file, CPartFileRecord::EditorToFileConditionType(c.editor)) << c.editor;
        EXPECT_EQ(c.display, CPartFileRecord::FileToDisplayConditionType(c.file)) << c.file;
        EXPECT_EQ(c.operation, CPartFileRecord::FileToOperationConditionType(c.file)) << c.file;
    }
}

TEST(PartCondition, ExpressionSubKindsHaveTheirBitsAndAddressCounts)
{
    // The bits are not in sub-kind order, so they have to be looked up, not computed. Bit 3 marks
    // the forms with two addresses: 9, 10, 11 and 13 have it, while 1, 2 and 3 have one address.
    const struct
    {
        int subKind;
        uint16_t bits;
        int addresses;
    } cases[] = {{0, 2, 1}, {1, 3, 1}, {2, 10, 2}, {3, 11, 2}, {4, 1, 1}, {5, 9, 2}, {6, 13, 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.bits, CPartFileRecord::SubKindToBits(c.subKind)) << c.subKind;
        EXPECT_EQ(c.subKind, CPartFileRecord::BitsToSubKind(c.bits)) << c.subKind;
        EXPECT_EQ(c.subKind, CPartFileRecord::BitsToSubKind(c.bits | 0xF0)) << "only the low 4 bits count";
        EXPECT_EQ(c.addresses, CPartFileRecord::SubKindAddressCount(c.subKind)) << c.subKind;
    }
    // Unknown input ends in a neutral value: sub-kind 7 gives bits 0, bits 0 give sub-kind -1, and
    // -1 counts no addresses, so a failed lookup can be passed on to the next function.
    EXPECT_EQ(0, CPartFileRecord::SubKindToBits(7));
    EXPECT_EQ(-1, CPartFileRecord::BitsToSubKind(0));
    EXPECT_EQ(-1, CPartFileRecord::BitsToSubKind(4));
    EXPECT_EQ(0, CPartFileRecord::SubKindAddressCount(-1));
}

TEST(PartCondition, OnlyAChangeFromAPlainTypeToAnExpressionResetsTheSubKind)
{
    // Types 3 and 6 are the expressions here. Coming from 0, 1, 5 or 64 the sub-kind is reset;
    // between 3 and 6 it is kept, and so it is from type 2 to 3, so type 2 does not count as
    // plain.
    const struct
    {
        int oldType;
        int newType;
        int resets;
    } cases[] = {{1, 3, 1}, {0, 6, 1}, {64, 3, 1}, {5, 6, 1}, {3, 6, 0}, {2, 3, 0}, {3, 3, 0}, {1, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.resets, CPartFileRecord::TypeChangeResetsSubKind(c.oldType, c.newType))
            << c.oldType << " to " << c.newType;
}

TEST(PartCondition, EachKindStoresItsBlockAndTheDataItNeeds)
{
    struct Case
    {
        const char* name;
        ConditionBlock block;
        std::string code;
        const char* expression;
        // Length of the expression as stored, with terminator and padding: "ab" takes 3 bytes and
        // is padded to 4. The test sets it in the record itself, whereas the length of the text is
        // left to the record to work out.
        uint16_t expressionLength;
        const char* text;
        std::string expected;
    };
    // The first eight bytes of the block change meaning with the type code after them: the parts
    // of an address for 4, a 32-bit number for 7 (30), the byte count of the code for 6 (8). Then
    // come the text flag and the expression bits. The expression case adds up to 12 + 8 code + 2 +
    // 2 lengths + 4 + 4 texts = 32 bytes.
    const Case cases[] = {
        {"new", ConditionBlock(), "", "", 0, "",
         ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).U8(255).U8(0).U16(0).Bytes()},
        {"address",
         {{3, 1, 255, 0, 0x20000}, 4, 0, 0},
         "",
         "",
         0,
         "",
         ExpectedBytes().U8(3).U8(1).U8(255).U8(0).U32(0x20000).U8(4).U8(0).U16(0).Bytes()},
        {"number 3",
         {{30, 0, 0, 0, 0}, 7, 0, 0},
         "",
         "",
         0,
         "",
         ExpectedBytes().I32(30).U32(0).U8(7).U8(0).U16(0).Bytes()},
        {"text alone",
         {{0, 0, 255, 0, 0}, 3, 1, 0},
         "",
         "",
         0,
         "note",
         ExpectedBytes()
             .U8(0)
             .U8(0)
             .U8(255)
             .U8(0)
             .U32(0)
             .U8(3)
             .U8(1)
             .U16(0)
             .U16(0)
             .U16(8)
             .PaddedText("note")
             .Bytes()},
        {"expression",
         {{8, 0, 0, 0, 0}, 6, 1, 0xA},
         std::string("\x01\x02\x03\x04\x05\0\0\0", 8),
         "ab",
         4,
         "c",
         ExpectedBytes()
             .U32(8)
             .U32(0)
             .U8(6)
             .U8(1)
             .U16(0xA)
             .Raw(std::string("\x01\x02\x03\x04\x05\0\0\0", 8))
             .U16(4)
             .U16(4)
             .PaddedText("ab")
             .PaddedText("c")
             .Bytes()},
    };
    for (const Case& c : cases)
    {
        TestConditionPart record;
        record.m_DisplayCondition = c.block;
        for (char byte : c.code)
            record.m_DisplayConditionCode.Add(static_cast<uint8_t>(byte));
        record.m_DisplayConditionExpression = c.expression;
        record.m_DisplayExpressionLength = c.expressionLength;
        record.m_DisplayConditionText = c.text;
        // The announced size must equal the bytes really written, for "text alone" 12 + 4 + 8 =
        // 24, as "note" and its terminator are padded to 8.
        EXPECT_EQ(c.expected.size(), record.GetDisplayConditionSize()) << c.name;
        EXPECT_EQ(c.expected, StoreCondition(record)) << c.name;

        // Loading into a fresh record and storing that again shows that nothing needed for the
        // file stayed behind in the first record.
        TestConditionPart loaded;
        ArchiveImage::Load(c.expected, [&](CArchive& ar) { loaded.SerializeDisplayCondition(ar); });
        EXPECT_EQ(c.expected, StoreCondition(loaded)) << c.name;
        EXPECT_STREQ(c.text, loaded.m_DisplayConditionText) << c.name;
        EXPECT_EQ(static_cast<int>(c.code.size()), loaded.m_DisplayConditionCode.GetSize()) << c.name;
    }
}

TEST(PartCondition, TheOperationConditionUsesItsOwnMembers)
{
    TestConditionPart record;
    record.m_OperationCondition = {{0, 0, 255, 0, 0}, 3, 1, 0};
    record.m_OperationConditionText = "op";
    // Block, two 16-bit lengths, and "op" with its terminator padded from 3 to 4 bytes.
    EXPECT_EQ(12u + 4u + 4u, record.GetOperationConditionSize());
    // The display condition is still the bare block, so the operation text has not leaked into it.
    EXPECT_EQ(12u, record.GetDisplayConditionSize());
    const std::string bytes =
        ArchiveImage::Store([&](CArchive& ar) { record.SerializeOperationCondition(ar); });
    EXPECT_EQ(20u, bytes.size());
}

TEST(PartCondition, ACodeLengthBeyondTheFileRaisesEndOfFile)
{
    // File code 2 is an expression, so the first number is taken as its code length. It is still
    // positive as a signed 32-bit value, yet only 4 bytes follow the block.
    const std::string bytes = ExpectedBytes().U32(0x7FFFFFF0).U32(0).U8(2).U8(0).U16(0).U32(0).Bytes();
    TestConditionPart record;
    bool raised = false;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record.SerializeDisplayCondition(ar); });
    }
    catch (CArchiveException* error)
    {
        // MFC throws the exception as a pointer the catcher owns, so the cause is read before
        // Delete.
        raised = error->m_cause == CArchiveException::endOfFile;
        error->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST(PartCondition, OnlyAnAddressConditionIsReportedAsTheObjectsReference)
{
    // File codes 0, 1, 4 and 5 hold an address and give one use each; expressions (2), numbers (7)
    // and the codes without an operand leave the registry empty, although the call still returns
    // TRUE.
    const struct
    {
        uint8_t fileCode;
        size_t uses;
    } cases[] = {{4, 1}, {5, 1}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {7, 0}, {64, 0}, {255, 0}};
    for (const auto& c : cases)
    {
        TestConditionPart record;
        record.m_ObjectName = "Lamp1";
        record.m_DisplayCondition = {{2, 1, 255, 0, 100}, c.fileCode, 0, 0};
        CCrossRefRegistry registry;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        // Has to be an ASSERT: the lines below index the first use and must not run on an empty
        // list.
        ASSERT_EQ(c.uses, registry.TagUses().size()) << int(c.fileCode);
        if (c.uses)
        {
            EXPECT_EQ(2, registry.TagUses()[0]->m_Address.m_DeviceNumber);
            EXPECT_EQ(100u, registry.TagUses()[0]->m_Address.m_AddressNumber);
            EXPECT_EQ(CString("Lamp1"), registry.TagUses()[0]->m_Uses[0]->m_Text);
        }
    }
}
