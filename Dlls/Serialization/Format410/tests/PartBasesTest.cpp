// The command and extended part bases of format 4.10: their heads against the layout tables, the one
// counter of the command-and-display group they share, the reset before every screen, the padded
// texts, and the pair of index entries a part fills for its file offset.
#include <gtest/gtest.h>
#include <string>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Records410.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace
{
// Returns only the bytes the record's own Serialize writes, so an expectation must list every
// field in file order.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// A kind on the command base whose kind part opens after the head: the index entry pair of a
// display part with kind code 18 and its own number 5.
class IndexedCommand : public Command410
{
public:
    // The base helper fills both halves of the pair; this kind supplies just its code and number,
    // as a real kind's override would.
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override
    {
        FillKindIndexEntry(entry, position, 18, 5, 0);
    }
};

TEST(PartBases410, TheCommandHeadIsTwelveBytesAndTheExtendedHeadTwentyFour)
{
    Command410 command;
    Extended410 extended;
    // The counter outlives a single object, so without this reset the numbers expected below would
    // depend on which tests ran before.
    command.ResetObjectNumbers();
    command.AssignObjectNumber();
    extended.AssignObjectNumber();

    ExpectedBytes commandBytes;
    // The head is 1 + 1 + 2 + 4 + 4 = 12 bytes; the four-byte zero after it brings the record to
    // the 16 that GetRecordSize reports.
    commandBytes.U8(12).U8(2).I16(1).I32(0).I32(0).U32(0);
    EXPECT_EQ(commandBytes.Bytes(), Store(command));
    EXPECT_EQ(16u, command.GetRecordSize());

    ExpectedBytes extendedBytes;
    // The number is 2 although this is the first extended part, because the command above took 1
    // from the same counter.
    extendedBytes.U8(12).U8(2).I16(2).I32(0).I32(0);
    extendedBytes.U8(122).U8(0).U8(0).U8(0).U32(0); // the reserved address, as constructed
    extendedBytes.U8(0).I16(0).U8(0).U32(0);
    EXPECT_EQ(extendedBytes.Bytes(), Store(extended));
    EXPECT_EQ(28u, extended.GetRecordSize());
}

TEST(PartBases410, CommandsAndExtendedPartsCountInOneGroupFromOneAfterEveryReset)
{
    Command410 first;
    Extended410 second;
    Command410 third;
    for (int save = 0; save < 2; ++save)
    {
        // Both resets run before the first assignment; one placed between assignments would start
        // the shared count again and give two parts the same number.
        first.ResetObjectNumbers();
        second.ResetObjectNumbers();
        first.AssignObjectNumber();
        second.AssignObjectNumber();
        third.AssignObjectNumber();
        EXPECT_EQ(1, first.GetKindNumber()) << save;
        EXPECT_EQ(2, second.GetKindNumber()) << save;
        EXPECT_EQ(3, third.GetKindNumber()) << save;
        EXPECT_EQ(3, third.GetObjectNumber()) << save;
    }
    // without the reset the numbers go on
    first.AssignObjectNumber();
    EXPECT_EQ(4, first.GetKindNumber());
}

TEST(PartBases410, TheIndexEntryPairNamesThePartAndItsKindPart)
{
    IndexedCommand part;
    part.ResetObjectNumbers();
    part.AssignObjectNumber();
    ObjectIndexEntry entry;
    ObjectIndexEntry anchor;
    // A negative coordinate shows that the sign survives the 16-bit fields of the entry and the
    // widening to 32 bits in GetAnchorPair.
    anchor.m_Family.m_AnchorX = -3;
    anchor.m_Family.m_AnchorY = 40;
    part.SetAnchorPair(anchor);
    part.FillIndexEntry(entry, 1000);

    ExpectedBytes expected;
    expected.U8(16).U8(2).U16(1).I16(-3).I16(40).U32(1000);
    // The second half repeats the anchor but points past the 12-byte command head: 1000 + 12 =
    // 1012.
    expected.U8(48).U8(18).U16(5).I16(-3).I16(40).U32(1012);
    // The raw memory of the entry is compared next, so its two 12-byte halves must hold no
    // compiler padding.
    ASSERT_EQ(24u, sizeof entry);
    EXPECT_EQ(expected.Bytes(), std::string(reinterpret_cast<const char*>(&entry), sizeof entry));
    int32_t pair[2] = {};
    part.GetAnchorPair(pair);
    EXPECT_EQ(-3, pair[0]);
    EXPECT_EQ(40, pair[1]);
}

TEST(PartBases410, APaddedTextTakesTheNextMultipleOfFourAboveItsLength)
{
    // The size is (length / 4 + 1) * 4, so at least one byte follows the text: "abc" fits in 4,
    // while "abcd" already needs 8.
    const struct
    {
        const char* text;
        uint32_t size;
    } cases[] = {{"", 4}, {"abc", 4}, {"abcd", 8}, {"abcdefg", 8}, {"abcdefgh", 12}};
    for (const auto& c : cases)
    {
        const std::string stored =
            ArchiveImage::Store([&](CArchive& ar) { CPartFileRecord::WritePaddedString(ar, c.text); });
        EXPECT_EQ(ExpectedBytes().PaddedText(c.text).Bytes(), stored) << c.text;
        EXPECT_EQ(c.size, CPartFileRecord::PaddedSize(c.text)) << c.text;
        CString read;
        // The extra bytes stand for the field that follows in a file; a reader running past the
        // padding would pull them into the text.
        ArchiveImage::Load(stored + "next", [&](CArchive& ar) { CPartFileRecord::ReadPaddedString(ar, read); });
        EXPECT_EQ(std::string(c.text), std::string(read));
    }
}

TEST(PartBases410, ADesignListAboveTwentyEntriesFailsTheLoad)
{
    Command410 part;
    // These 84 bytes are enough for 21 four-byte entries, so the load fails on the count and not
    // on a short archive.
    const std::string entries(21 * 4, '\x01');
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(entries, [&](CArchive& ar) { part.SerializeDesignLists(ar, 0, 21); }); }, -1));
    ArchiveImage::Load(entries, [&](CArchive& ar) { part.SerializeDesignLists(ar, 1, 20); });
    // Index 19 is the last of the twenty entries allowed, and equal bytes make its value
    // independent of byte order.
    EXPECT_EQ(0x01010101u, part.m_DesignListA[19]);
}

TEST(PartBases410, AnAssignedPartTakesThePositionAndTheBaseHeadOnly)
{
    Command410 source;
    source.ResetObjectNumbers();
    source.AssignObjectNumber();
    source.m_Anchor = {12, 34};
    source.m_ObjectName = "Valve";
    source.m_DesignListA[0] = 7;
    Command410 target;
    // The cast picks the base's assignment, so members declared further down keep the target's
    // values; the number 1 arrives by copy, without an AssignObjectNumber call on the target.
    static_cast<ser410::CCommandFileRecord&>(target) = source;
    EXPECT_EQ(12, target.m_Anchor[0]);
    EXPECT_EQ(34, target.m_Anchor[1]);
    EXPECT_EQ(1, target.GetKindNumber()) << "the part head is the command base's";
    EXPECT_TRUE(target.m_ObjectName.IsEmpty()) << "the kind copies its own members";
    EXPECT_EQ(0u, target.m_DesignListA[0]);
}
} // namespace
